#include "invoicing/frmInvoice.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QComboBox>
#include <QVBoxLayout>

frmInvoice::frmInvoice(App& app) : Form(app, QStringLiteral("frmInvoice")) {
    setWindowTitle(QStringLiteral("Invoice"));
    auto* layout = new QVBoxLayout(this);
    cboAssignments = new QComboBox(this);
    cboAssignments->setObjectName(QStringLiteral("cboAssignments"));
    layout->addWidget(cboAssignments);
}
