/*
 * Builds the contract form: a window titled Service Contract holding an empty vertical layout.
 */
#include "customers/frmContract.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmContract::frmContract(App& app) : Form(app, QStringLiteral("frmContract")) {
    setWindowTitle(QStringLiteral("Service Contract"));
    new QVBoxLayout(this);
}
