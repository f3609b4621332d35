#pragma once

#include "Controls.h"
#include "Mouse.h"
#include "platform/App.h"
#include "setup/frmStartup.h"

#include <QRadioButton>

// Opens main-menu routine `index` (mainmenu::k...) as the user does: a double click on its
// button.
inline void openRoutine(App& app, int index) {
    mouse::doubleClick(control<QRadioButton>(app.form<frmStartup>(), "optMainMenuSub", index));
}
