/*
 * Builds the day display form: a window title and an empty vertical layout.
 */
#include "scheduling/frmDisplay.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmDisplay::frmDisplay(App& app) : Form(app, QStringLiteral("frmDisplay")) {
    setWindowTitle(QStringLiteral("Day Display"));
    new QVBoxLayout(this);
}
