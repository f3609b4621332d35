#include "dialer/frmDialer.h"

#include "core/DataError.h"
#include "platform/App.h"
#include "platform/Captions.h"
#include "platform/LayoutStore.h"
#include "platform/SerialLine.h"
#include "platform/TabOrder.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {
const QString kNotDetected = QStringLiteral("Modem Not Detected Or In Use.");
const QString kNotSent = QStringLiteral("The dial command could not be sent to the modem");
const QString kConnectionLost = QStringLiteral("The connection to the modem was lost");

// Replies that end a dial without a call to pick up.
const QStringList kFailedReplies = {QStringLiteral("BUSY"), QStringLiteral("NO CARRIER"),
                                    QStringLiteral("NO DIALTONE"), QStringLiteral("NO ANSWER"),
                                    QStringLiteral("ERROR")};

// A speed-dial button shows the entry's name, which a screen reader says as typed; an empty one
// shows nothing, and the reader hears its place instead, so that the empty ones are told apart.
void showSpeedDialEntry(QPushButton* button, int slot, const QString& name) {
    button->setText(asCaption(name));
    button->setAccessibleName(name.isEmpty() ? QStringLiteral("Speed Dial %1, empty").arg(slot + 1)
                                             : QString());
}
} // namespace

frmDialer::frmDialer(App& app) : Form(app, QStringLiteral("frmDialer")) {
    setWindowTitle(QStringLiteral("Call ..............."));
    setLayoutKeys({LayoutStore::kProposal, QString(), LayoutStore::kProposal});
    auto* layout = new QHBoxLayout(this);

    // The call: whom, the number, its state and the buttons.
    auto* call = new QVBoxLayout;
    layout->addLayout(call);
    lblName = named(new QLabel(this), QStringLiteral("lblName"));
    lblName->setToolTip(QStringLiteral("Customer that you are Calling"));
    lblNumber = named(new QLabel(this), QStringLiteral("lblNumber"));
    lblStatus = named(new QLabel(this), QStringLiteral("lblStatus"));
    ckDial1 = named(new QCheckBox(QStringLiteral("Dial a Prefix  1-"), this), QStringLiteral("ckDial1"));
    ckDial1->setToolTip(QStringLiteral("Click for Long Distance Calls"));
    cmdNewDial = named(new QPushButton(QStringLiteral("&Dial"), this), QStringLiteral("cmdNewDial"));
    cmdCancel = named(new QPushButton(QStringLiteral("Pick up the receiver then &Click to Talk"), this),
                      QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Disconnect the Call"));
    cmdHangup =
        named(new QPushButton(QStringLiteral("D&isconnect/Cancel"), this), QStringLiteral("cmdHangup"));
    cmdHangup->setToolTip(QStringLiteral("Return to previous Screen"));
    const QStringList speedCaptions = {
        QStringLiteral("&Save"), QStringLiteral("Ca&ncel"), QStringLiteral("Delete Selected Speed Dial &No"),
        QStringLiteral("&Restore Original Call Recipient"), QStringLiteral("&Load Current Player")};
    for (int i = SaveSpeedDialButton; i <= LoadCurrentButton; ++i)
        cmdSpeedDialer[i] =
            named(new QPushButton(speedCaptions[i], this), controlName(QStringLiteral("cmdSpeedDialer"), i));
    cmdHelp = named(new QPushButton(QStringLiteral("Show Help"), this), QStringLiteral("cmdHelp"));
    Image2 = named(new QLabel(this), QStringLiteral("Image2"));
    Image2->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblName, lblNumber, ckDial1, lblStatus, cmdNewDial, cmdCancel, cmdHangup,
             cmdSpeedDialer[DeleteSpeedDialButton], cmdSpeedDialer[RestoreRecipientButton], cmdHelp})
        call->addWidget(w);
    call->addStretch();

    // Speed dialing.
    auto* speed = new QVBoxLayout;
    layout->addLayout(speed);
    speed->addWidget(new QLabel(QStringLiteral("Speed Dialing"), this));
    speed->addWidget(new QLabel(QStringLiteral("Click to Select and Dial"), this));
    speed->addWidget(new QLabel(QStringLiteral("Click Empty Column to Add"), this));
    auto* buttons = new QGridLayout;
    speed->addLayout(buttons);
    for (int i = 0; i < SpeedNumbers::kSlots; ++i) {
        cmdDialer[i] = named(new QPushButton(this), controlName(QStringLiteral("cmdDialer"), i));
        showSpeedDialEntry(cmdDialer[i], i, QString()); // filled when the dialer opens
        cmdDialer[i]->setMinimumWidth(cmdDialer[i]->fontMetrics().averageCharWidth() * 18);
        buttons->addWidget(cmdDialer[i], i % 5, i / 5);
        connect(cmdDialer[i], &QPushButton::clicked, this, [this, i] { cmdDialer_Click(i); });
    }
    fraSpeedDial = named(new QGroupBox(QStringLiteral("Add Speed Dial Name and No."), this),
                         QStringLiteral("fraSpeedDial"));
    auto* add = new QGridLayout(fraSpeedDial);
    add->addWidget(new QLabel(QStringLiteral("Enter a Speed Dial Name and Number Click Save"), fraSpeedDial),
                   0, 0, 1, 3);
    const QStringList boxLabels = {QStringLiteral("Name"), QStringLiteral("Number")};
    for (int i = 0; i < 2; ++i) {
        txtDialer[i] = named(new QLineEdit(fraSpeedDial), controlName(QStringLiteral("txtDialer"), i));
        auto* label = new QLabel(boxLabels[i], fraSpeedDial);
        label->setBuddy(txtDialer[i]);
        add->addWidget(label, 1 + i, 0);
        add->addWidget(txtDialer[i], 1 + i, 1, 1, 2);
        // A pasted line break would split the entry over two lines of the file.
        connect(txtDialer[i], &QLineEdit::textChanged, this, [box = txtDialer[i]](const QString& text) {
            const QString clean = WithoutLineBreaks(text);
            if (clean != text) box->setText(clean);
        });
    }
    int col = 0;
    for (int i : {SaveSpeedDialButton, CancelSpeedDialButton, LoadCurrentButton}) {
        cmdSpeedDialer[i]->setParent(fraSpeedDial);
        add->addWidget(cmdSpeedDialer[i], 3, col++);
    }
    fraSpeedDial->hide();
    speed->addWidget(fraSpeedDial);
    speed->addStretch();

    // The modem and the hints.
    auto* modem = new QVBoxLayout;
    layout->addLayout(modem);
    modem->addWidget(new QLabel(QStringLiteral("Modem is connected to"), this));
    Label2[PortLabel] = named(new QLabel(QStringLiteral("COM Port #"), this),
                              controlName(QStringLiteral("Label2"), PortLabel));
    modem->addWidget(Label2[PortLabel]);
    Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Modem status"));
    // Wide enough for the longest status it shows, as the box measures its text; the column of
    // the modem is as wide.
    {
        QStyleOptionFrame option;
        option.initFrom(Text1);
        option.lineWidth = Text1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Text1);
        const QMargins margins = Text1->textMargins();
        const QSize text(Text1->fontMetrics().horizontalAdvance(kNotDetected) + 1 + 2 * 2 + margins.left() +
                             margins.right(),
                         Text1->fontMetrics().height());
        Text1->setMinimumWidth(
            Text1->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, Text1).width());
    }
    modem->addWidget(Text1);
    for (const QString& text :
         {QStringLiteral("Daisy-Chain a Telephone downstream from your Computers Modem"),
          QStringLiteral("(Used to auto-dial Players)"),
          QStringLiteral(
              "Not all MODEMS can perform dialing operations. Some UPS Units may use the same port as your "
              "modem and a dialing error may occur.")}) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        // The window takes its height from its controls' least heights, which know nothing of
        // wrapping: each hint keeps the height of its lines at the column's least width (as
        // wide or wider, it needs no more), so that none is cut or laid over another.
        label->setMinimumHeight(label->heightForWidth(Text1->minimumWidth()));
        modem->addWidget(label);
    }
    fraHelp = named(new QGroupBox(QStringLiteral("Help!"), this), QStringLiteral("fraHelp"));
    auto* help = new QVBoxLayout(fraHelp);
    for (const QString& text :
         {QStringLiteral("Hints"),
          QStringLiteral("Connect Your Computers Modem to the Telephone Wall Outlet"),
          QStringLiteral("Customers Name and Number were loaded Automatically"),
          QStringLiteral("Or Select from Speed Dial"), QStringLiteral("Click the Dial Button"),
          QStringLiteral("Click the Pick up the receiver Button"), QStringLiteral("Talk -------------"),
          QStringLiteral("You can add anyone to the Speed Dial names and numbers")})
        help->addWidget(new QLabel(text, fraHelp));
    fraHelp->hide();
    modem->addWidget(fraHelp);
    modem->addStretch();

    connect(cmdNewDial, &QPushButton::clicked, this, &frmDialer::cmdNewDial_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDialer::cmdCancel_Click);
    connect(cmdHangup, &QPushButton::clicked, this, &frmDialer::cmdHangup_Click);
    connect(ckDial1, &QCheckBox::clicked, this, &frmDialer::ckDial1_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDialer::cmdHelp_Click);
    for (int i = SaveSpeedDialButton; i <= LoadCurrentButton; ++i)
        connect(cmdSpeedDialer[i], &QPushButton::clicked, this, [this, i] { cmdSpeedDialer_Click(i); });
    connect(&app.serial(), &SerialLine::readyRead, this, &frmDialer::MSComm1_ReadyRead);
    connect(&app.serial(), &SerialLine::failed, this, &frmDialer::MSComm1_Failed);
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

void frmDialer::Call(App& app, const QString& name, const QString& number) {
    frmDialer& dialer = app.form<frmDialer>();
    dialer.lblName->setText(name);
    dialer.lblNumber->setText(number);
    dialer.ShowModal(false);
}

bool frmDialer::IsDialable(const QString& number) {
    // \z, not $: $ also matches before a final line feed, which would reach the modem.
    static const QRegularExpression allowed(QStringLiteral("\\A[0-9*#,WwPpTt \\-().+]*\\z"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    return allowed.match(number).hasMatch() && digit.match(number).hasMatch();
}

void frmDialer::Form_Load() {
    showModemStatus();
}

void frmDialer::showModemStatus() {
    const PhoneSettings& phone = app().data().settings().phone();
    Text1->setText(phone.ModemStatus);
    if (phone.modemFound())
        Label2[PortLabel]->setText(QStringLiteral("COM Port # %1").arg(phone.detectedPort));
}

void frmDialer::Form_Activate() {
    Image2->hide();
    ResetDialer();
    SerialLine& line = app().serial();
    if (!line.isOpen()) {
        // The port of the settings form's port box (the one the modem answered on at
        // start-up), not the one "/Phone.txt" keeps.
        const int port = app().data().settings().phone().dialerPort;
        if (port > 0) line.open(port);
    }
    // Without the modem's line nothing can be dialed; speed dial still works.
    cmdNewDial->setEnabled(line.isOpen());
    if (line.isOpen())
        showModemStatus();
    else
        Text1->setText(kNotDetected);
    LoadSpeedNumbers();
}

void frmDialer::Form_Unload() {
    m_state = State::Ready;
    SerialLine& line = app().serial();
    if (line.isOpen()) {
        line.write(QByteArrayLiteral("ATH\r"));
        line.close();
    }
}

void frmDialer::ResetDialer() {
    m_state = State::Ready;
    cmdSpeedDialer[DeleteSpeedDialButton]->setEnabled(false);
    cmdNewDial->show();
    cmdCancel->hide();
    lblStatus->setText(QStringLiteral("Ready to Dial......"));
    CancelRequested = false;
}

void frmDialer::cmdNewDial_Click() {
    const QString number = lblNumber->text();
    // A stored or pasted ";" or line break would send further modem commands.
    if (!IsDialable(number)) {
        app().Beep();
        lblStatus->setText(QStringLiteral("This number cannot be dialed"));
        return;
    }
    cmdNewDial->hide();
    lblStatus->setText(QStringLiteral("Dialing..... ") + number);
    SerialLine& line = app().serial();
    line.clear();
    ModemReply.clear();
    m_state = State::Dialing;
    // A command the line did not take (the modem gone, the port closed) ends the dial as a
    // failed dial does: no reply will come.
    if (!line.write(QByteArrayLiteral("ATDT") + number.toLatin1() + QByteArrayLiteral(";\r")))
        DialFailed(kNotSent);
}

void frmDialer::DialFailed(const QString& status) {
    m_state = State::Ready;
    lblStatus->setText(status);
    cmdNewDial->show();
}

// The line failed after it took the dial command (the modem went away while its reply was
// awaited): no reply will come, and the dial ends. A modem that is there and simply does not
// answer keeps the dialer waiting.
void frmDialer::MSComm1_Failed() {
    if (m_state == State::Dialing) DialFailed(kConnectionLost);
}

// The dial wait: the reply's lines are gathered as they come, after the echo of the command.
void frmDialer::MSComm1_ReadyRead() {
    if (m_state != State::Dialing) return;
    ModemReply += QString::fromLatin1(app().serial().readAll());
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]"));
    QStringList lines = ModemReply.split(breaks);
    lines.removeLast(); // not ended yet
    for (const QString& raw : lines) {
        const QString reply = raw.trimmed();
        if (reply.isEmpty() || reply.startsWith(QLatin1String("AT"), Qt::CaseInsensitive)) continue;
        if (reply == QLatin1String("OK")) {
            m_state = State::PickUp;
            lblStatus->setText(QStringLiteral("Pickup Receiver - Then Click Hangup"));
            cmdCancel->show();
            cmdCancel->setFocus();
            return;
        }
        if (kFailedReplies.contains(reply)) {
            m_state = State::Ready;
            lblStatus->setText(reply);
            cmdNewDial->show();
            return;
        }
    }
    if (CancelRequested) CancelDial();
}

void frmDialer::cmdCancel_Click() {
    CancelRequested = true;
    CancelDial();
}

void frmDialer::CancelDial() {
    CancelRequested = false;
    ResetDialer();
    HangUp();
}

void frmDialer::cmdHangup_Click() {
    HangUp();
}

void frmDialer::HangUp() {
    // Ends a dial wait too: no reply is looked for once the user leaves.
    m_state = State::Ready;
    SerialLine& line = app().serial();
    line.write(QByteArrayLiteral("ATH\r"));
    line.close();
    Image2->hide();
    app().unload(this);
}

void frmDialer::ckDial1_Click() {
    const QString number = lblNumber->text();
    if (ckDial1->isChecked())
        lblNumber->setText(QStringLiteral("1-") + number);
    else if (number.startsWith(QLatin1String("1-")))
        lblNumber->setText(number.mid(2));
}

void frmDialer::cmdDialer_Click(int index) {
    SelectedSlot = index;
    SavedName = lblName->text();
    SavedNumber = lblNumber->text();
    cmdSpeedDialer[DeleteSpeedDialButton]->setEnabled(false);
    if (SpeedName[index].isEmpty()) {
        fraSpeedDial->show();
        txtDialer[NameBox]->setFocus();
    } else {
        lblName->setText(SpeedName[index]);
        lblNumber->setText(SpeedNumber[index]);
        cmdSpeedDialer[DeleteSpeedDialButton]->setEnabled(true);
    }
}

void frmDialer::cmdSpeedDialer_Click(int index) {
    switch (index) {
    case LoadCurrentButton:
        txtDialer[NameBox]->setText(lblName->text());
        txtDialer[NumberBox]->setText(lblNumber->text());
        [[fallthrough]];
    case SaveSpeedDialButton:
        showSpeedDialEntry(cmdDialer[SelectedSlot], SelectedSlot, txtDialer[NameBox]->text());
        SpeedName[SelectedSlot] = txtDialer[NameBox]->text();
        SpeedNumber[SelectedSlot] = txtDialer[NumberBox]->text();
        SaveSpeedNumbers();
        [[fallthrough]];
    case CancelSpeedDialButton:
        txtDialer[NameBox]->clear();
        txtDialer[NumberBox]->clear();
        fraSpeedDial->hide();
        break;
    case DeleteSpeedDialButton:
        // The entry is named as typed: the button's caption doubles each "&" so that it shows.
        if (!app().AskBeforeLoss(QStringLiteral("This will delete SpeedDial entry  ") +
                                     SpeedName[SelectedSlot] + QStringLiteral("\nAre you Sure"),
                                 QStringLiteral("Delete Speed Dial"))) {
            cmdSpeedDialer[DeleteSpeedDialButton]->setEnabled(false);
            break;
        }
        SpeedName[SelectedSlot].clear();
        SpeedNumber[SelectedSlot].clear();
        SaveSpeedNumbers();
        LoadSpeedNumbers();
        break;
    case RestoreRecipientButton:
        lblName->setText(SavedName);
        lblNumber->setText(SavedNumber);
        break;
    default:
        break;
    }
}

void frmDialer::LoadSpeedNumbers() {
    SpeedNumbers s;
    try {
        s = SpeedNumbers::read(app().store());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    for (int i = 0; i < SpeedNumbers::kSlots; ++i) {
        SpeedName[i] = s.SpeedName[i];
        SpeedNumber[i] = s.SpeedNumber[i];
        showSpeedDialEntry(cmdDialer[i], i, SpeedName[i]);
    }
}

void frmDialer::SaveSpeedNumbers() {
    SpeedNumbers s;
    s.SpeedName = SpeedName;
    s.SpeedNumber = SpeedNumber;
    try {
        s.write(app().store());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmDialer::cmdHelp_Click() {
    const bool show = fraHelp->isHidden();
    fraHelp->setVisible(show);
    cmdHelp->setText(show ? QStringLiteral("Hide Help") : QStringLiteral("Show Help"));
}
