/*
 * Builds the appointments form as a vertical layout holding one list, lstAssignments, whose object
 * name is the same as its member name.
 */
#include "scheduling/frmAppointments.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QListWidget>
#include <QVBoxLayout>

frmAppointments::frmAppointments(App& app) : Form(app, QStringLiteral("frmAppointments")) {
    setWindowTitle(QStringLiteral("Appointments"));
    auto* layout = new QVBoxLayout(this);
    lstAssignments = new QListWidget(this);
    lstAssignments->setObjectName(QStringLiteral("lstAssignments"));
    layout->addWidget(lstAssignments);
}
