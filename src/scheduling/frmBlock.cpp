/*
 * Builds the days-off form: one list, lstAssignto, named like its member and placed alone in a
 * vertical layout.
 */
#include "scheduling/frmBlock.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QListWidget>
#include <QVBoxLayout>

frmBlock::frmBlock(App& app) : Form(app, QStringLiteral("frmBlock")) {
    setWindowTitle(QStringLiteral("Days Off"));
    auto* layout = new QVBoxLayout(this);
    lstAssignto = new QListWidget(this);
    lstAssignto->setObjectName(QStringLiteral("lstAssignto"));
    layout->addWidget(lstAssignto);
}
