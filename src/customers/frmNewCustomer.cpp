/*
 * Builds the customer form as a window titled Customers whose vertical layout holds a single
 * assignments combo box.
 */
#include "customers/frmNewCustomer.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QComboBox>
#include <QVBoxLayout>

frmNewCustomer::frmNewCustomer(App& app) : Form(app, QStringLiteral("frmNewCustomer")) {
    setWindowTitle(QStringLiteral("Customers"));
    setLayoutKeys({LayoutStore::kInvoicer, LayoutStore::kAppointment, LayoutStore::kAppointment});
    auto* layout = new QVBoxLayout(this);
    cboAssignments = new QComboBox(this);
    // The object name is set by hand so that code looking the box up by name finds it.
    cboAssignments->setObjectName(QStringLiteral("cboAssignments"));
    layout->addWidget(cboAssignments);
}
