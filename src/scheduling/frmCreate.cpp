#include "scheduling/frmCreate.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QListWidget>
#include <QVBoxLayout>

frmCreate::frmCreate(App& app) : Form(app, QStringLiteral("frmCreate")) {
    setWindowTitle(QStringLiteral("Create Appointment"));
    auto* layout = new QVBoxLayout(this);
    lstAssignments = new QListWidget(this);
    lstAssignments->setObjectName(QStringLiteral("lstAssignments"));
    layout->addWidget(lstAssignments);
}
