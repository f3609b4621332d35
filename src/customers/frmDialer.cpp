/*
 * Builds a small dialer window with a name label, a number label and a hang-up button, all named
 * so they can be found by object name; it never talks to a modem.
 */
#include "customers/frmDialer.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmDialer::frmDialer(App& app) : Form(app, QStringLiteral("frmDialer")) {
    setWindowTitle(QStringLiteral("Dialer"));
    setLayoutKeys({LayoutStore::kProposal, QString(), LayoutStore::kProposal});
    auto* layout = new QVBoxLayout(this);
    lblName = named(new QLabel(this), QStringLiteral("lblName"));
    lblNumber = named(new QLabel(this), QStringLiteral("lblNumber"));
    layout->addWidget(lblName);
    layout->addWidget(lblNumber);
    // Until the modem dialing is built, hanging up only closes the window.
    cmdHangup =
        named(new QPushButton(QStringLiteral("D&isconnect/Cancel"), this), QStringLiteral("cmdHangup"));
    cmdHangup->setToolTip(QStringLiteral("Return to previous Screen"));
    layout->addWidget(cmdHangup);
    // Hanging up passes this form to the App's unload rather than hiding the window itself.
    connect(cmdHangup, &QPushButton::clicked, this, [this] { this->app().unload(this); });
}
