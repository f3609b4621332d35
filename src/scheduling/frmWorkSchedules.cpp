/*
 * Builds the day schedules form with one list, lstAssociates, named like its member and placed
 * alone in a vertical layout.
 */
#include "scheduling/frmWorkSchedules.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QListWidget>
#include <QVBoxLayout>

frmWorkSchedules::frmWorkSchedules(App& app) : Form(app, QStringLiteral("frmWorkSchedules")) {
    setWindowTitle(QStringLiteral("Day Schedules"));
    auto* layout = new QVBoxLayout(this);
    lstAssociates = new QListWidget(this);
    lstAssociates->setObjectName(QStringLiteral("lstAssociates"));
    layout->addWidget(lstAssociates);
}
