/*
 * Builds the work-order window as one column: the assignment list, a three-column grid of services
 * to add and the return-parts tick box, each given an object name. The box starts from the
 * settings' return-parts value and is set again only when that setting itself changes, by a
 * connection that lasts as long as the form.
 */
#include "printing/frmWorkOrders.h"

#include "platform/App.h"
#include "state/DataFolder.h"
#include "platform/FlexGrid.h"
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
    fgAddServices = new FlexGrid(this);
    fgAddServices->setObjectName(QStringLiteral("fgAddServices"));
    fgAddServices->setFormatString(QStringLiteral("^Services to Add|^Time|^Price"));
    layout->addWidget(fgAddServices);
    ckInstructions = new QCheckBox(QStringLiteral("Return Parts Instructions"), this);
    ckInstructions->setObjectName(QStringLiteral("ckInstructions"));
    layout->addWidget(ckInstructions);
    // The return-parts box follows the setting whenever the setting changes.
    const Settings& settings = app.data().settings();
    m_printReturnParts = settings.printReturnParts();
    ckInstructions->setChecked(m_printReturnParts);
    // Any setting change emits this, so the check against the value last seen lets only a real
    // return-parts change reset the box, and a user's own tick survives edits to other settings.
    connect(&settings, &Settings::changed, this, [this, &settings] {
        if (settings.printReturnParts() == m_printReturnParts) return;
        m_printReturnParts = settings.printReturnParts();
        ckInstructions->setChecked(m_printReturnParts);
    });
}
