#include "printing/frmTerms.h"

#include "platform/App.h"
#include "printing/frmWorkOrders.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmTerms::frmTerms(App& app) : Form(app, QStringLiteral("frmTerms")) {
    setWindowTitle(QStringLiteral("Terms and Disclaimers"));
    new QVBoxLayout(this);
}

void frmTerms::Form_Load() {
    // Loading the terms sets an option of the work-order form, which loads it.
    app().form<frmWorkOrders>();
}
