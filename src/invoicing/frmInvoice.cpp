/*
 * Builds the invoice form's controls, stacked vertically: an assignments box, three pairs of
 * editable description and price boxes, and a category list. Each control gets an object name by
 * which other code finds it.
 */
#include "invoicing/frmInvoice.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QComboBox>
#include <QCompleter>
#include <QListWidget>
#include <QVBoxLayout>

frmInvoice::frmInvoice(App& app) : Form(app, QStringLiteral("frmInvoice")) {
    setWindowTitle(QStringLiteral("Invoice"));
    auto* layout = new QVBoxLayout(this);
    cboAssignments = new QComboBox(this);
    cboAssignments->setObjectName(QStringLiteral("cboAssignments"));
    layout->addWidget(cboAssignments);
    for (int i = 0; i < 3; ++i) {
        // Typing into a description box completes it from its list.
        cboDescription[i] = new QComboBox(this);
        // The object name carries the index in parentheses, such as cboDescription(1).
        cboDescription[i]->setObjectName(QStringLiteral("cboDescription(%1)").arg(i));
        cboDescription[i]->setEditable(true);
        // Typed text is never added to the list as a new entry.
        cboDescription[i]->setInsertPolicy(QComboBox::NoInsert);
        cboDescription[i]->completer()->setCompletionMode(QCompleter::InlineCompletion);
        cboDescription[i]->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        layout->addWidget(cboDescription[i]);
        cboPrice[i] = new QComboBox(this);
        cboPrice[i]->setObjectName(QStringLiteral("cboPrice(%1)").arg(i));
        // Price boxes accept typed text but get no inline completion.
        cboPrice[i]->setEditable(true);
        cboPrice[i]->setInsertPolicy(QComboBox::NoInsert);
        layout->addWidget(cboPrice[i]);
    }
    lstCategories = new QListWidget(this);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    layout->addWidget(lstCategories);
}
