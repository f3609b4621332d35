#include "customers/frmDialer.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmDialer::frmDialer(App& app) : Form(app, QStringLiteral("frmDialer")) {
    setWindowTitle(QStringLiteral("Dialer"));
    setLayoutKeys({LayoutStore::kProposal, QString(), LayoutStore::kProposal});
    new QVBoxLayout(this);
}
