/*
 * Builds the main-menu form, a window titled Main Menu with an empty vertical layout.
 */
#include "core/frmStartup.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmStartup::frmStartup(App& app) : Form(app, QStringLiteral("frmStartup")) {
    setWindowTitle(QStringLiteral("Main Menu"));
    new QVBoxLayout(this);
}
