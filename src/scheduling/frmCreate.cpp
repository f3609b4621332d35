/*
 * Builds the create-appointment form by stacking seven controls in one vertical layout, in the
 * order the header declares them. They are the assignment and services lists, the services cost
 * and time boxes, the categories list, and the item and item-price boxes. Each control is a child
 * of the form and takes an object name equal to its member name.
 */
#include "scheduling/frmCreate.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

frmCreate::frmCreate(App& app) : Form(app, QStringLiteral("frmCreate")) {
    setWindowTitle(QStringLiteral("Create Appointment"));
    auto* layout = new QVBoxLayout(this);
    lstAssignments = new QListWidget(this);
    lstAssignments->setObjectName(QStringLiteral("lstAssignments"));
    layout->addWidget(lstAssignments);
    lstServices = new QListWidget(this);
    lstServices->setObjectName(QStringLiteral("lstServices"));
    layout->addWidget(lstServices);
    cboServicesCost = new QComboBox(this);
    cboServicesCost->setObjectName(QStringLiteral("cboServicesCost"));
    layout->addWidget(cboServicesCost);
    cboTime = new QComboBox(this);
    cboTime->setObjectName(QStringLiteral("cboTime"));
    layout->addWidget(cboTime);
    lstCategories = new QListWidget(this);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    layout->addWidget(lstCategories);
    cboItems = new QComboBox(this);
    cboItems->setObjectName(QStringLiteral("cboItems"));
    layout->addWidget(cboItems);
    cboItemPrices = new QComboBox(this);
    cboItemPrices->setObjectName(QStringLiteral("cboItemPrices"));
    layout->addWidget(cboItemPrices);
}
