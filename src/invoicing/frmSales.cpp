/*
 * Creates a minimal sales report form. Its only control is the named associates box, which it
 * hands to FollowServiceAreas.
 */
#include "invoicing/frmSales.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"
#include "setup/ServiceAreas.h"

#include <QComboBox>
#include <QVBoxLayout>

frmSales::frmSales(App& app) : Form(app, QStringLiteral("frmSales")) {
    setWindowTitle(QStringLiteral("Sales Report"));
    auto* layout = new QVBoxLayout(this);
    cboAssociates = new QComboBox(this);
    cboAssociates->setObjectName(QStringLiteral("cboAssociates"));
    layout->addWidget(cboAssociates);
    FollowServiceAreas(app, cboAssociates);
}
