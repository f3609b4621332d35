/*
 * Qt Test suite that drives the dialer through a started test application, mostly with a fake
 * modem on port 3, and checks what the user sees and what bytes reach the modem or the
 * speed-number file. ModemApp sets up the temporary directory, the fake modem and the application,
 * and reports in `ok` whether start-up reached the modem. Each test opens the dialer modally,
 * either through frmDialer::Call or by clicking the customer form's dial picture. A ModalAnswers
 * callback runs inside that modal loop, presses buttons and stores what it reads into locals,
 * which are checked once the call returns. The ModalAnswers object must therefore exist before the
 * call that opens the dialer.
 */
#include "Controls.h"
#include "DrawnCaption.h"
#include "FakeModem.h"
#include "Keyboard.h"
#include "ModalAnswers.h"
#include "Mouse.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "customers/CustomerRecord.h"
#include "customers/SpeedNumbers.h"
#include "customers/forms/frmNewCustomer.h"
#include "dialer/frmDialer.h"
#include "platform/Captions.h"
#include "platform/PictureBox.h"
#include "state/DataFolder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Polls `done` and pumps events for up to 10 ms per pass until it holds or more than `ms`
// milliseconds have passed. The predicate is checked before the clock, so a condition already true
// returns at once without processing events. With ms = 700, a condition that never becomes true
// returns false shortly after 700 ms.
bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        // Pumping events here is what lets serial replies and the dialer's own timers move on
        // while the test is blocked inside a modal callback.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A started application with a fake modem on COM3.
struct ModemApp {
    // `phoneFile`, when not empty, is put as "/Phone.txt" before the start.
    explicit ModemApp(const QStringList& args, const QByteArray& phoneFile = {}) : com3(dir.path(), 3, args) {
        // Maps port number 3 to the fake modem's link before start-up, so the application's modem
        // search at start finds it there.
        t.serial.setDevices({{3, com3.link()}});
        // Written before t.start() so the application reads it during start-up.
        if (!phoneFile.isEmpty()) t.data.put("/Phone.txt", phoneFile);
        // Short-circuits: if the fake modem did not start, the application is never started.
        // Otherwise it waits until the modem has received that exact command from the application.
        ok = com3.started() && t.start() && com3.waitFor("AT#CID=1\r");
    }
    // Declaration order is construction order: `dir` must come before `com3` because com3's
    // initializer uses dir.path().
    QTemporaryDir dir;
    FakeModem com3;
    TestApp t;
    bool ok = false;
};

// Runs `inside` once the modal dialer is up and has the focus, then lets the call return; a dialer
// that does not come up in time, or stays open, fails the test instead of hanging it.
[[nodiscard]] ModalAnswers whileDialerShows(App& app, const std::function<void(frmDialer&)>& inside) {
    // Captures `app` by reference and `inside` by copy, so the App must outlive the returned
    // object. The result must be kept in a named variable for the whole call, which [[nodiscard]]
    // enforces.
    return ModalAnswers({[&app, inside](QWidget*) {
        frmDialer& d = app.form<frmDialer>();
        inside(d);
        // Hang-up is pressed only if `inside` left the dialer open, for example after Cancel it is
        // skipped; that press closes the form and lets the modal call return.
        if (app.isLoaded<frmDialer>()) QVERIFY(mouse::press(control<QPushButton>(d, "cmdHangup")));
    }});
}
} // namespace

// QtTest runs each private slot as a test. A slot's `_data` twin supplies rows that it reads
// through QFETCH.
class TestDialer : public QObject {
    Q_OBJECT
  private slots:
    // From the customer form: prefix, dial, "OK", talk; the typed boxes stay.
    void callFromTheCustomerForm() {
        ModemApp m({"modem", "ok"});
        QVERIFY(m.ok);
        App& app = m.t.app;
        frmNewCustomer& customers = app.form<frmNewCustomer>();
        customers.Show();
        // The name box is a business's: the type is toggled to it.
        QLineEdit* nameBox = control<QLineEdit>(customers, "txtCustomer", CustomerEntry::Name);
        // Toggling the account type makes the business name box visible; the next line checks that
        // before typing into it.
        QVERIFY(mouse::press(control<QPushButton>(customers, "cmdAcctType")));
        QVERIFY(nameBox->isVisible());
        app.data().CustRec().Telephone = " 555-1234 ";
        app.data().CustRec().Cell.clear();
        app.data().CurrentCustomer() = "Anna Smith";
        QVERIFY(keyboard::typeOver(nameBox, "typed, not saved"));
        bool pickedUp = false;
        QString name;
        ModalAnswers answers({[&](QWidget*) {
            frmDialer& d = app.form<frmDialer>();
            name = control<QLabel>(d, "lblName")->text();
            QVERIFY(mouse::press(control<QCheckBox>(d, "ckDial1")));
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdNewDial")));
            // The fake modem was started with "ok", which moves the dialer to PickUp.
            pickedUp = waitUntil([&] { return d.state() == frmDialer::State::PickUp; });
            QCOMPARE(control<QLabel>(d, "lblStatus")->text(), QString("Pickup Receiver - Then Click Hangup"));
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdCancel")));
        }});
        // Opens the dialer modally; the callback above runs before this returns.
        QVERIFY(mouse::click(control<PictureBox>(customers, "Image1", frmNewCustomer::DialPicture)));
        QVERIFY(pickedUp);
        QCOMPARE(name, QString("Anna Smith"));
        QVERIFY(!app.isLoaded<frmDialer>());
        QVERIFY(!m.t.serial.isOpen());
        // Dial command first, then the hang-up, as one byte sequence.
        QVERIFY(m.com3.waitFor("ATDT1-555-1234;\rATH\r"));
        QCOMPARE(nameBox->text(), QString("typed, not saved"));
    }

    // Each call ends with Talk, which closes the port; the next opening opens the port the
    // modem answered on at start-up again, whatever port "/Phone.txt" keeps.
    void dialsTwiceInOneRun_data() {
        QTest::addColumn<QByteArray>("phoneFile"); // empty: missing
        QTest::newRow("no phone file") << QByteArray();
        QTest::newRow("file names the modem's port") << QByteArray("#TRUE#\r\n3\r\n");
        QTest::newRow("file names another port") << QByteArray("#TRUE#\r\n5\r\n");
        QTest::newRow("file names no port") << QByteArray("#FALSE#\r\n0\r\n");
    }
    void dialsTwiceInOneRun() {
        QFETCH(QByteArray, phoneFile);
        ModemApp m({"modem", "ok"}, phoneFile);
        QVERIFY(m.ok);
        App& app = m.t.app;
        const QStringList numbers = {"555-1234", "555-9876"};
        // A fresh dialer opens for each number. `answers` lives only for one pass, so each call
        // gets its own callback and its own captured values.
        for (const QString& number : numbers) {
            bool pickedUp = false;
            bool dialEnabled = false;
            QString status;
            ModalAnswers answers({[&](QWidget*) {
                frmDialer& d = app.form<frmDialer>();
                dialEnabled = control<QPushButton>(d, "cmdNewDial")->isEnabled();
                status = control<QLineEdit>(d, "Text1")->text();
                QVERIFY(mouse::press(control<QPushButton>(d, "cmdNewDial")));
                pickedUp = waitUntil([&] { return d.state() == frmDialer::State::PickUp; });
                QVERIFY(mouse::press(control<QPushButton>(d, "cmdCancel")));
            }});
            frmDialer::Call(app, "Anna Smith", number);
            QVERIFY2(dialEnabled, qPrintable(number));
            QCOMPARE(status, QString("Your Modem Comm Port Is 3."));
            QVERIFY2(pickedUp, qPrintable(number));
            QVERIFY(!app.isLoaded<frmDialer>());
            QVERIFY(!m.t.serial.isOpen());
            // The dial string is converted to Latin-1 bytes to compare with what the fake modem
            // received.
            QVERIFY(m.com3.waitFor(("ATDT" + number + ";\rATH\r").toLatin1()));
        }
        // The stored port still only passes through the file.
        QCOMPARE(app.data().settings().phone().detectedPort, 3);
    }

    void replies_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("pickUp");
        QTest::addColumn<QString>("status");
        // The `reply` text becomes the fake modem's second start argument and selects how it
        // answers the dial.
        QTest::newRow("OK") << "ok" << true << "Pickup Receiver - Then Click Hangup";
        QTest::newRow("OK in two pieces") << "split" << true << "Pickup Receiver - Then Click Hangup";
        QTest::newRow("BUSY") << "busy" << false << "BUSY";
        QTest::newRow("NO CARRIER") << "nocarrier" << false << "NO CARRIER";
        // With no reply the status stays on the dialing text, which includes the number.
        QTest::newRow("silence") << "silent" << false << "Dialing..... 555-1234";
    }
    void replies() {
        QFETCH(QString, reply);
        QFETCH(bool, pickUp);
        QFETCH(QString, status);
        ModemApp m({"modem", reply});
        QVERIFY(m.ok);
        App& app = m.t.app;
        QString shown;
        frmDialer::State state{};
        bool dialVisible = false;
        const auto answers = whileDialerShows(app, [&](frmDialer& d) {
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdNewDial")));
            // For "silent" the wait is cut to 700 ms and its result is ignored, so the values read
            // next are taken while still Dialing.
            waitUntil([&] { return d.state() != frmDialer::State::Dialing; },
                      reply == "silent" ? 700 : 10000);
            state = d.state();
            shown = control<QLabel>(d, "lblStatus")->text();
            dialVisible = !control<QPushButton>(d, "cmdNewDial")->isHidden();
        });
        frmDialer::Call(app, "Anna Smith", "555-1234");
        QCOMPARE(shown, status);
        QCOMPARE(state == frmDialer::State::PickUp, pickUp);
        // Dial is offered again only after a reply that ends the dial without pickup (BUSY, NO
        // CARRIER). It stays hidden on pickup and while silence keeps the dial going.
        QCOMPARE(dialVisible, !pickUp && reply != "silent");
        // Leaving ends the wait: the hang-up goes out and the port is closed.
        QVERIFY(m.com3.waitFor("ATDT555-1234;\rATH\r"));
        QVERIFY(!m.t.serial.isOpen());
    }

    // A dial command the line does not take (its port has gone) ends the dial as a failed
    // dial does: no reply is waited for, and Dial is offered again.
    void dialCommandNotTaken() {
        ModemApp m({"modem", "ok"});
        QVERIFY(m.ok);
        QString status;
        frmDialer::State state{};
        bool dialVisible = false;
        const auto answers = whileDialerShows(m.t.app, [&](frmDialer& d) {
            // Closing the application's port from inside the open dialer makes the dial command's
            // write fail.
            m.t.serial.close();
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdNewDial")));
            // Read straight after the press with no wait: the failed send has already put the
            // dialer back to Ready.
            state = d.state();
            status = control<QLabel>(d, "lblStatus")->text();
            dialVisible = !control<QPushButton>(d, "cmdNewDial")->isHidden();
        });
        frmDialer::Call(m.t.app, "Anna Smith", "555-1234");
        QCOMPARE(state, frmDialer::State::Ready);
        QCOMPARE(status, QString("The dial command could not be sent to the modem"));
        QVERIFY(dialVisible);
        // Checks the whole received log: no dial command reached the modem at any point.
        QVERIFY(!m.com3.received().contains("ATDT"));
    }

    // A modem that goes away, before the dial or while its reply is awaited: the line's reads
    // and writes fail. Before the dial, the command is not sent; while the reply is awaited,
    // the connection is lost. Either way the dial ends, the line is closed (nothing retries the
    // bytes) and Dial is offered again; a second dial cannot send its command.
    void modemGoesAway_data() {
        QTest::addColumn<bool>("whileWaiting");
        QTest::newRow("before the dial") << false;
        QTest::newRow("while the reply is awaited") << true;
    }
    void modemGoesAway() {
        QFETCH(bool, whileWaiting);
        // "silent" means no reply would end the wait by itself; only the modem going away can.
        ModemApp m({"modem", "silent"});
        QVERIFY(m.ok);
        bool ended = false;
        bool lineOpen = true;
        QStringList statuses;
        bool dialOffered = false;
        const auto answers = whileDialerShows(m.t.app, [&](frmDialer& d) {
            auto* dial = control<QPushButton>(d, "cmdNewDial");
            auto* status = control<QLabel>(d, "lblStatus");
            // Stopped before Dial is pressed, so the dial command cannot be written.
            if (!whileWaiting) m.com3.stop();
            QVERIFY(mouse::press(dial));
            if (whileWaiting) {
                if (!m.com3.waitFor("ATDT555-1234;\r")) return;
                QCOMPARE(status->text(), QString("Dialing..... 555-1234"));
                // Stopped only after the command arrived, so the failure falls on the awaited
                // reply.
                m.com3.stop();
            }
            ended = waitUntil([&] { return d.state() != frmDialer::State::Dialing; });
            lineOpen = m.t.serial.isOpen();
            statuses << status->text();
            dialOffered = !dial->isHidden() && dial->isEnabled();
            // Dial again: the line is gone, and the dial ends at once.
            status->clear();
            QVERIFY(mouse::press(dial));
            statuses << status->text();
            QCOMPARE(d.state(), frmDialer::State::Ready);
        });
        frmDialer::Call(m.t.app, "Anna Smith", "555-1234");
        QVERIFY(ended);
        QVERIFY(!lineOpen);
        const QString notSent = "The dial command could not be sent to the modem";
        QCOMPARE(statuses,
                 (QStringList{whileWaiting ? "The connection to the modem was lost" : notSent, notSent}));
        QVERIFY(dialOffered);
        // Failures are reported in the status label only; no prompt is raised for them.
        QVERIFY(m.t.prompter.shown.isEmpty());
    }

    void numbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("dialable");
        // Rows with ";", a carriage return or a line feed anywhere must be refused, since they
        // could add further modem commands after the number.
        QTest::newRow("command after ;") << "555-1234;ATH" << false;
        QTest::newRow("line break") << "555-1234\rATZ" << false;
        QTest::newRow("final line feed") << "555-1234\n" << false;
        QTest::newRow("final carriage return") << "555-1234\r" << false;
        QTest::newRow("letters") << "1-800-FLOWERS" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no digit") << "-( )" << false;
        // Digits with parentheses, blanks and dashes are accepted.
        QTest::newRow("written") << "(555) 123-4567" << true;
        QTest::newRow("codes and pause") << "*67,555-1234#" << true;
        // Accepted characters include w, p, T, "+", "." and blanks besides digits, "*", "," and
        // "#".
        QTest::newRow("wait letters") << "9w555.1234 p+T" << true;
    }
    void numbers() {
        QFETCH(QString, number);
        QFETCH(bool, dialable);
        QCOMPARE(frmDialer::IsDialable(number), dialable);
        // Accepted numbers are only checked through IsDialable; refused ones go on to a real dial
        // attempt.
        if (dialable) return;
        ModemApp m({"modem", "ok"});
        QVERIFY(m.ok);
        QString status;
        const auto answers = whileDialerShows(m.t.app, [&](frmDialer& d) {
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdNewDial")));
            status = control<QLabel>(d, "lblStatus")->text();
        });
        frmDialer::Call(m.t.app, "X", number);
        QCOMPARE(status, QString("This number cannot be dialed"));
        // A refused number beeps exactly once.
        QCOMPARE(m.t.beeper.count, 1);
        // The hang-up still reaches the modem when the dialer closes, but no dial command ever
        // does.
        QVERIFY(m.com3.waitFor("ATH\r"));
        QVERIFY(!m.com3.received().contains("ATDT"));
    }

    // Which number the dial picture takes from the stored customer. The picture shows only
    // where a modem answered at start-up.
    void dialPicture_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("asked");
        // Phone and cell are trimmed ("555-9876 " is shown as "555-9876"). With both present the
        // user is asked: Yes takes the phone, No the cell. With neither, the number is empty.
        QTest::newRow("phone only") << " 555-1234 "
                                    << "" << false << "555-1234" << false;
        QTest::newRow("cell only") << ""
                                   << "555-9876 " << false << "555-9876" << false;
        QTest::newRow("both, Yes") << "555-1234"
                                   << "555-9876" << true << "555-1234" << true;
        QTest::newRow("both, No") << "555-1234"
                                  << "555-9876" << false << "555-9876" << true;
        QTest::newRow("neither") << ""
                                 << "" << false << "" << false;
    }
    void dialPicture() {
        QFETCH(QString, phone);
        QFETCH(QString, cell);
        QFETCH(bool, answer);
        QFETCH(QString, number);
        QFETCH(bool, asked);
        ModemApp m({"modem", "ok"});
        QVERIFY(m.ok);
        TestApp& t = m.t;
        frmNewCustomer& customers = t.app.form<frmNewCustomer>();
        customers.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&customers));
        PictureBox* dial = control<PictureBox>(customers, "Image1", frmNewCustomer::DialPicture);
        QVERIFY(dial->isVisible());
        t.prompter.shown.clear();
        t.app.data().CustRec().Telephone = phone;
        t.app.data().CustRec().Cell = cell;
        // An answer is queued only for rows where the question is expected.
        if (asked) t.prompter.answers.enqueue(answer);
        QString shown;
        bool dialEnabled = true;
        QString status;
        const auto answers = whileDialerShows(t.app, [&](frmDialer& d) {
            shown = control<QLabel>(d, "lblNumber")->text();
            dialEnabled = control<QPushButton>(d, "cmdNewDial")->isEnabled();
            status = control<QLineEdit>(d, "Text1")->text();
        });
        // The dialer's Hang-up is pressed by whileDialerShows, so nothing is dialed here.
        QVERIFY(mouse::click(dial));
        QCOMPARE(shown, number);
        QCOMPARE(t.prompter.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(t.prompter.shown[0].text, QString("Click YES to dial Phone,\nClick NO to dial Cell"));
            QCOMPARE(t.prompter.shown[0].title, QString("Select Phone or Cell"));
        }
        QVERIFY(!m.com3.received().contains("ATDT")); // nothing dialed unless the user dials
    }

    // Without a modem the customer form offers no dial picture.
    void noDialPictureWithoutModem() {
        // A TestApp with no serial devices registered, so no modem answers at start-up.
        TestApp t;
        QVERIFY(t.start());
        frmNewCustomer& customers = t.app.form<frmNewCustomer>();
        customers.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&customers));
        QVERIFY(!control<PictureBox>(customers, "Image1", frmNewCustomer::DialPicture)->isVisible());
    }

    // A port held by someone else: the dialer opens without the dial button.
    void portInUse() {
        ModemApp m({"modem", "ok"});
        QVERIFY(m.ok);
        // The application's port is closed so a second QSerialPort can take the link; the dialer
        // then finds it taken.
        m.t.serial.close();
        QSerialPort other(m.com3.link());
        QVERIFY(other.open(QIODevice::ReadWrite));
        bool enabled = true;
        QString status;
        const auto answers = whileDialerShows(m.t.app, [&](frmDialer& d) {
            enabled = control<QPushButton>(d, "cmdNewDial")->isEnabled();
            status = control<QLineEdit>(d, "Text1")->text();
        });
        frmDialer::Call(m.t.app, "X", "555-1234");
        QVERIFY(!enabled);
        QCOMPARE(status, QString("Modem Not Detected Or In Use."));
    }

    void speedNumbersFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("numbers");
        // The file alternates name and number lines, each ended by CRLF.
        QTest::newRow("three") << QByteArray("A\r\n1\r\nB\r\n2\r\nC\r\n3\r\n") << QStringList{"A", "B", "C"}
                               << QStringList{"1", "2", "3"};
        // An odd line count leaves the last name with an empty number.
        QTest::newRow("odd") << QByteArray("A\r\n1\r\nB\r\n") << QStringList{"A", "B"}
                             << QStringList{"1", ""};
        QByteArray twelve;
        QStringList names, numbers;
        // Twelve entries are written, but only the first ten are expected.
        for (int i = 0; i < 12; ++i) {
            twelve += "N" + QByteArray::number(i) + "\r\n" + QByteArray::number(i) + "\r\n";
            // The comma operator runs both appends under the one `if`.
            if (i < 10) names << QString("N%1").arg(i), numbers << QString::number(i);
        }
        QTest::newRow("over ten") << twelve << names << numbers;
        QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{};
    }
    void speedNumbersFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, numbers);
        const SpeedNumbers s = SpeedNumbers::decode(bytes);
        for (int i = 0; i < SpeedNumbers::kSlots; ++i) {
            // QStringList::value returns an empty string past the end, so slots beyond the
            // expected list must be empty.
            QCOMPARE(s.SpeedName[i], names.value(i));
            QCOMPARE(s.SpeedNumber[i], numbers.value(i));
        }
    }

    // Entries saved into buttons 0, 3 and 7; deleting 3 closes them up. Pasted breaks become blanks.
    void speedDial() {
        TestApp t;
        QVERIFY(t.start());
        const auto answers = whileDialerShows(t.app, [&](frmDialer& d) {
            QGroupBox* entryPanel = control<QGroupBox>(d, "fraSpeedDial");
            QLabel* number = control<QLabel>(d, "lblNumber");
            // Each slot is opened, filled and saved in turn; the entry panel shows while editing
            // and hides after Save.
            for (int slot : {0, 3, 7}) {
                QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", slot)));
                QVERIFY(!entryPanel->isHidden());
                QVERIFY(keyboard::typeOver(control<QLineEdit>(d, "txtDialer", frmDialer::NameBox),
                                           QString("Name %1").arg(slot)));
                QLineEdit* numberBox = control<QLineEdit>(d, "txtDialer", frmDialer::NumberBox);
                // Slot 7's number is pasted with a CRLF: "555\r\n0107" is stored as "555 0107",
                // one blank for the pair.
                QVERIFY(slot == 7 ? keyboard::pasteOver(numberBox, "555\r\n0107")
                                  : keyboard::typeOver(numberBox, QString("555-010%1").arg(slot)));
                QVERIFY(
                    mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::SaveSpeedDialButton)));
                QVERIFY(entryPanel->isHidden());
            }
            // The file holds only the filled slots, in button order, with no blank records for the
            // empty buttons 1, 2 and 4 to 6.
            QCOMPARE(t.data.bytes("/SpeedNumbers.txt"),
                     QByteArray("Name 0\r\n555-0100\r\nName 3\r\n555-0103\r\nName 7\r\n555 0107\r\n"));
            // Queued before the delete press, so the confirmation is answered Yes.
            t.prompter.answers.enqueue(true);
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", 3)));
            QVERIFY(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::DeleteSpeedDialButton)->isEnabled());
            QVERIFY(
                mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::DeleteSpeedDialButton)));
            QCOMPARE(t.prompter.shown.last().text,
                     QString("This will delete SpeedDial entry  Name 3\nAre you Sure"));
            QCOMPARE(t.prompter.shown.last().byDefault, DefaultAnswer::No);
            // After the delete the two remaining entries sit on buttons 0 and 1: Name 7 has moved
            // up from 3 to 1, and button 2 is empty.
            QCOMPARE(control<QPushButton>(d, "cmdDialer", 1)->text(), QString("Name 7"));
            QVERIFY(control<QPushButton>(d, "cmdDialer", 2)->text().isEmpty());
            // Restore brings back the recipient the deleted entry's click replaced: the call's.
            QVERIFY(
                mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::RestoreRecipientButton)));
            QCOMPARE(control<QLabel>(d, "lblName")->text(), QString("Anna"));
            QCOMPARE(number->text(), QString("555-1234"));
            // Restore after two speed-dial clicks brings back the first one's entry.
            QVERIFY(mouse::press(control<QCheckBox>(d, "ckDial1")));
            // The checkbox puts "1-" in front of the call's number.
            QCOMPARE(number->text(), QString("1-555-1234"));
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", 0)));
            QCOMPARE(number->text(), QString("555-0100"));
            // A speed-dial entry loads its number without the prefix, though the checkbox stays
            // ticked.
            QVERIFY(control<QCheckBox>(d, "ckDial1")->isChecked());
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", 1)));
            QVERIFY(
                mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::RestoreRecipientButton)));
            QCOMPARE(control<QLabel>(d, "lblName")->text(), QString("Name 0"));
            // A free button and "Load Current Player" store the recipient at once.
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", 5)));
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::LoadCurrentButton)));
            QVERIFY(entryPanel->isHidden());
            // The free button 5 takes the current recipient at once, without opening the entry
            // panel.
            QCOMPARE(control<QPushButton>(d, "cmdDialer", 5)->text(), QString("Name 0"));
        });
        frmDialer::Call(t.app, "Anna", "555-1234");
        // After the call, Name 0 stored from button 5 follows the two other entries in the file.
        QCOMPARE(t.data.bytes("/SpeedNumbers.txt"),
                 QByteArray("Name 0\r\n555-0100\r\nName 7\r\n555 0107\r\nName 0\r\n555-0100\r\n"));
    }

    // A speed-dial name shows on its button as typed, "&" and all (what assistive technology
    // reads is what shows), whether read from the file or typed in.
    void speedNamesShowAsTyped() {
        TestApp t;
        // The name contains "&" followed by a blank.
        t.data.put("/SpeedNumbers.txt", "Smith & Sons\r\n555-0100\r\n");
        QVERIFY(t.start());
        // Reads the name that assistive technology gets. An unescaped "&" in a Qt button text
        // marks a shortcut and is dropped from that name, so an unchanged name shows the ampersand
        // was kept as text.
        const auto shown = [](QWidget* w) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
        };
        const auto answers = whileDialerShows(t.app, [&](frmDialer& d) {
            QCOMPARE(shown(control<QPushButton>(d, "cmdDialer", 0)), QStringLiteral("Smith & Sons"));
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", 1)));
            QVERIFY(keyboard::typeOver(control<QLineEdit>(d, "txtDialer", frmDialer::NameBox),
                                       QStringLiteral("Bob &Jo")));
            QVERIFY(keyboard::typeOver(control<QLineEdit>(d, "txtDialer", frmDialer::NumberBox),
                                       QStringLiteral("555-0101")));
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::SaveSpeedDialButton)));
            QCOMPARE(shown(control<QPushButton>(d, "cmdDialer", 1)), QStringLiteral("Bob &Jo"));
        });
        frmDialer::Call(t.app, "Anna", "555-1234");
        QCOMPARE(t.data.bytes("/SpeedNumbers.txt"),
                 QByteArray("Smith & Sons\r\n555-0100\r\nBob &Jo\r\n555-0101\r\n"));
    }

    // Ten names of 45 capitals that differ at their end, on the least screen: each button draws the
    // start of its name and "…" (a button that drew the middle of each would look like the others),
    // and shows the whole name as its tooltip; the modem's hint and status show whole beside them.
    void longSpeedNamesOnTheLeastScreen() {
        TestApp t;
        QByteArray file;
        QStringList names;
        for (int i = 1; i <= SpeedNumbers::kSlots; ++i) {
            // Each name is 45 characters. The two-digit, zero-padded suffix (01 to 10) is the only
            // part that differs.
            names << QStringLiteral("NORTHSIDE WAREHOUSE & MAINTENANCE DEPOT NO %1")
                         .arg(i, 2, 10, QLatin1Char('0'));
            // Numbers run 555-0111 to 555-0120, since 10 + i for i = 1..10.
            file += names.back().toLatin1() + "\r\n555-01" + QByteArray::number(10 + i) + "\r\n";
        }
        t.data.put("/SpeedNumbers.txt", file);
        QVERIFY(t.start());
        frmDialer& d = t.app.form<frmDialer>();
        // Placed before Show so the layout uses that screen's size.
        unseen::placeOn(d, QStringLiteral("projector"));
        d.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        settle();
        unseen::saveShot(d, QStringLiteral("dialer-long-speed-names"));
        // unseen::parts must find nothing; joining an empty list gives the empty string, while any
        // entry fails the compare with its names.
        QCOMPARE(unseen::parts(d).join("; "), QString());
        QTest::mouseMove(&d, QPoint(1, 1)); // drawn under the pointer, a button would look hovered
        for (int i = 0; i < SpeedNumbers::kSlots; ++i) {
            auto* button = control<QPushButton>(d, "cmdDialer", i);
            // Precondition: each button is narrower than its full name, otherwise no elision is
            // being tested.
            QVERIFY2(button->width() < button->fontMetrics().horizontalAdvance(names[i]), "the name fits");
            const std::optional<QString> start = drawn::startBeforeEllipsis(button, asCaption(names[i]));
            QVERIFY2(start, qPrintable(QStringLiteral("button %1 draws no start of its name").arg(i)));
            const QString shown = drawnCaption(*start);
            // At least four characters are drawn, and they are the start of the name, not a middle
            // part.
            QVERIFY2(shown.size() >= 4 && names[i].startsWith(shown), qPrintable(shown));
        }
        for (int i = 0; i < SpeedNumbers::kSlots; ++i) {
            auto* button = control<QPushButton>(d, "cmdDialer", i);
            // The tooltip at the button's centre is the whole name.
            QCOMPARE(mouse::tipAt(button, button->rect().center()), std::optional<QString>(names[i]));
        }
        // The hint shows every line it wraps into, over no other text.
        QLabel* hint = nullptr;
        for (QLabel* label : d.findChildren<QLabel*>())
            if (label->text().startsWith(QLatin1String("Not all MODEMS"))) hint = label;
        QVERIFY(hint && hint->isVisible());
        // A height below heightForWidth would cut off a wrapped line.
        QVERIFY2(hint->height() >= hint->heightForWidth(hint->width()),
                 qPrintable(QStringLiteral("%1 px high, needs %2")
                                .arg(hint->height())
                                .arg(hint->heightForWidth(hint->width()))));
        for (QWidget* other : d.findChildren<QWidget*>())
            if (other != hint && other->isVisible() && other->parentWidget() == hint->parentWidget())
                QVERIFY2(!other->geometry().intersects(hint->geometry()), qPrintable(unseen::nameOf(other)));
        // The status box is wide enough for its text, inside its frame and margins.
        auto* status = control<QLineEdit>(d, "Text1");
        QVERIFY(!status->text().isEmpty());
        QStyleOptionFrame frame;
        frame.initFrom(status);
        frame.lineWidth = status->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, status);
        const int room =
            status->style()->subElementRect(QStyle::SE_LineEditContents, &frame, status).width() - 4;
        QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) < room, qPrintable(status->text()));
    }

    // The delete question names the entry as typed, "&" and all; Yes deletes that entry only.
    void deleteQuestionNamesTheEntryAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::newRow("one &, Yes") << QStringLiteral("Heating & Air") << true;
        QTest::newRow("one &, No") << QStringLiteral("Heating & Air") << false;
        // Covers "&&", "&" before a letter and a trailing "&"; each must appear in the label and
        // the question unchanged.
        QTest::newRow("&& and a letter after &") << QStringLiteral("R&&D &Sons &") << true;
    }
    void deleteQuestionNamesTheEntryAsTyped() {
        QFETCH(QString, name);
        QFETCH(bool, yes);
        TestApp t;
        // The entry under test is the second one, so it sits on button 1 after "Plumbing".
        const QByteArray file = "Plumbing\r\n555-0100\r\n" + name.toLatin1() + "\r\n555-0101\r\n";
        t.data.put("/SpeedNumbers.txt", file);
        QVERIFY(t.start());
        const auto answers = whileDialerShows(t.app, [&](frmDialer& d) {
            QVERIFY(mouse::press(control<QPushButton>(d, "cmdDialer", 1)));
            QCOMPARE(control<QLabel>(d, "lblName")->text(), name);
            t.prompter.answers.enqueue(yes);
            QVERIFY(
                mouse::press(control<QPushButton>(d, "cmdSpeedDialer", frmDialer::DeleteSpeedDialButton)));
            // Exactly one question, with two blanks after "entry".
            QCOMPARE(t.prompter.texts(),
                     QStringList{"This will delete SpeedDial entry  " + name + "\nAre you Sure"});
            QCOMPARE(t.prompter.shown.last().title, QStringLiteral("Delete Speed Dial"));
            // After No, the delete button is disabled again.
            if (!yes)
                QVERIFY(!control<QPushButton>(d, "cmdSpeedDialer", frmDialer::DeleteSpeedDialButton)
                             ->isEnabled());
        });
        frmDialer::Call(t.app, "Anna", "555-1234");
        // Yes removes only the second entry; No leaves the file byte for byte as it was.
        QCOMPARE(t.data.bytes("/SpeedNumbers.txt"), yes ? QByteArray("Plumbing\r\n555-0100\r\n") : file);
    }
};

// Creates the application object and runs every slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDialer)
#include "tst_dialer.moc"
