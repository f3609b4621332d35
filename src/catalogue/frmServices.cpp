/*
 * Creates the catalogue form under its object name, titled, with an empty vertical layout.
 */
#include "catalogue/frmServices.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmServices::frmServices(App& app) : Form(app, QStringLiteral("frmServices")) {
    setWindowTitle(QStringLiteral("Catalogue"));
    new QVBoxLayout(this);
}
