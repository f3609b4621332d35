/*
 * Creates the completed-invoices form with its title, its layout keys and an empty vertical
 * layout.
 */
#include "invoicing/frmReprint.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmReprint::frmReprint(App& app) : Form(app, QStringLiteral("frmReprint")) {
    setWindowTitle(QStringLiteral("Completed Invoices"));
    setLayoutKeys({LayoutStore::kInvoicer, QString(), LayoutStore::kInvoicer});
    new QVBoxLayout(this);
}
