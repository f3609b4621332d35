#include "printing/frmWorkOrders.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

frmWorkOrders::frmWorkOrders(App& app) : Form(app, QStringLiteral("frmWorkOrders")) {
    setWindowTitle(QStringLiteral("Work Orders"));
    auto* layout = new QVBoxLayout(this);
    lstAssignments = new QListWidget(this);
    lstAssignments->setObjectName(QStringLiteral("lstAssignments"));
    layout->addWidget(lstAssignments);
    ckInstructions = new QCheckBox(QStringLiteral("Return Parts Instructions"), this);
    ckInstructions->setObjectName(QStringLiteral("ckInstructions"));
    layout->addWidget(ckInstructions);
}
