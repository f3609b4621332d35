#include "printing/frmWorkOrders.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QListWidget>
#include <QVBoxLayout>

frmWorkOrders::frmWorkOrders(App& app) : Form(app, QStringLiteral("frmWorkOrders")) {
    setWindowTitle(QStringLiteral("Work Orders"));
    auto* layout = new QVBoxLayout(this);
    lstAssignments = new QListWidget(this);
    lstAssignments->setObjectName(QStringLiteral("lstAssignments"));
    layout->addWidget(lstAssignments);
}
