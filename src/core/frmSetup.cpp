/*
 * Builds the settings form: a window titled Settings that holds one combo box, cboAssignments, in
 * a vertical layout, with the appointment layout key in the second and third of its layout slots.
 */
#include "core/frmSetup.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QComboBox>
#include <QVBoxLayout>

frmSetup::frmSetup(App& app) : Form(app, QStringLiteral("frmSetup")) {
    setWindowTitle(QStringLiteral("Settings"));
    setLayoutKeys({QString(), LayoutStore::kAppointment, LayoutStore::kAppointment});
    auto* layout = new QVBoxLayout(this);
    cboAssignments = new QComboBox(this);
    cboAssignments->setObjectName(QStringLiteral("cboAssignments"));
    layout->addWidget(cboAssignments);
}
