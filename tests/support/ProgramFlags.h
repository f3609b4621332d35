#pragma once

#include "TestApp.h"
#include "core/ProgramSettings.h"
#include "state/DataFolder.h"
#include "state/Settings.h"

// The alarm ("Sound Alarm on Errors") and prompt ("Show Prompts and Confirmations") settings take
// effect when the program settings file is read at a start. These write the setting into that
// file, as the settings form's save does, and read the settings again as a start does.
namespace programflags {

inline void set(TestApp& t, int ProgramSettings::*flag, bool on) {
    const QString exe = t.app.config().exeName;
    ProgramSettings s = ProgramSettings::read(t.app.store(), exe).value_or(ProgramSettings::defaults());
    s.*flag = on ? 1 : 0;
    s.write(t.app.store(), exe);
    t.app.data().settings().load(t.app.store(), exe);
}

inline void setAlarms(TestApp& t, bool on) {
    set(t, &ProgramSettings::Alarms, on);
}

inline void setPrompts(TestApp& t, bool on) {
    set(t, &ProgramSettings::Prompts, on);
}

} // namespace programflags
