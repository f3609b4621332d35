#pragma once

#include "Controls.h"
#include "Mouse.h"
#include "platform/App.h"
#include "setup/frmStartup.h"

#include <QRadioButton>

// Opens main-menu routine `index` (mainmenu::k...) as the user does: a double click on its
// button (the menu shown first when the start-up left it hidden behind the splash); false when
// the button cannot be reached.
[[nodiscard]] inline bool openRoutine(App& app, int index) {
    frmStartup& menu = app.form<frmStartup>();
    if (!menu.isVisible()) menu.Show();
    return mouse::doubleClick(control<QRadioButton>(menu, "optMainMenuSub", index));
}
