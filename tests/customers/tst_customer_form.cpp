// The customer form driven as the user drives it, on a whole application.
#include "Controls.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "ProgramFlags.h"
#include "Settle.h"
#include "TabChain.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerEntry.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerLists.h"
#include "customers/forms/frmContract.h"
#include "customers/forms/frmNewCustomer.h"
#include "platform/FlexGrid.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/DataFolder.h"
#include "state/MainMenu.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Builds a business customer. The city fills both City and ServiceCity. The telephone is "555-01"
// followed by the account number's last two characters, so "A3" gives "555-01A3" and "12" gives
// "555-0112". Every record built here therefore has a telephone even when its number is blanked.
CustomerRecord business(const QString& acct, const QString& name, const QString& city = QString()) {
    CustomerRecord r;
    r.AcctNo = acct;
    r.AcctName = name;
    r.AcctType = QStringLiteral("Business");
    r.City = city;
    r.ServiceCity = city;
    r.Telephone = QStringLiteral("555-01") + acct.right(2);
    return r;
}

// Builds an individual with only the name parts set. AcctName and Telephone stay empty, so the
// name the form shows is composed from Title, First, MI and Last, as
// loadShowsTheRecordInEitherStyle checks.
CustomerRecord individual(const QString& acct, const QString& first, const QString& mi, const QString& last) {
    CustomerRecord r;
    r.AcctNo = acct;
    r.AcctType = QStringLiteral("Individual");
    r.FirstName = first;
    r.MI = mi;
    r.LastName = last;
    return r;
}

// A started application with a customer file of the given records.
class Fixture {
  public:
    // Encodes the records one after another into a single customer file before the application
    // starts, so the form reads them when it is first shown. With no records, no file is written
    // at all. menuFromAnEmptyFileNeedsNoCustomer relies on this when it checks that the file still
    // does not exist afterwards.
    explicit Fixture(const QList<CustomerRecord>& customers = {}) {
        QByteArray file;
        for (const CustomerRecord& r : customers)
            file += r.encode();
        if (!customers.isEmpty()) t.data.put(CustomerRecord::kFile, file);
        // Every fixture gets the same three service areas. An Assignment of 5, as in
        // assignmentOutOfRangeAndKeptFieldsSurviveASave, lies beyond them.
        t.data.put(QStringLiteral("/ServiceAreas.txt"), "\"Bay 1\"\r\n\"Bay 2\"\r\n\"Bay 3\"\r\n");
        t.start();
        programflags::setPrompts(t, true);
        BusinessData business;
        // The business city is set after start and before the form is first shown. An empty form
        // puts it in its city box, which the empty-file and delete tests check as "Macon".
        business.items[BusinessData::City] = QStringLiteral("Macon");
        t.app.data().settings().setBusiness(business);
        f = &t.app.form<frmNewCustomer>();
        // Messages raised while the application starts are dropped, so a test's shown() holds only
        // what the form itself put up.
        t.prompter.shown.clear();
    }
    // The main menu opens the form in this mode.
    void open(int mode = mainmenu::kAccounts) {
        // The caption, and the form that a leaving button leads to, both depend on MenuMode, so it
        // is set before Show. frmStartup is shown first so that leaving the form has it to return
        // to, which the activeForm() checks expect. Calling open() again after leaving shows the
        // form anew on the file as it is then.
        t.app.data().shared().MenuMode = mode;
        t.app.form<frmStartup>().Show();
        f->Show();
    }
    // Raw bytes of a data file, by default the customer file. Records have a fixed length, so an
    // offset such as CustomerRecord::kLength + 263 addresses a field of record 2.
    QByteArray file(const QString& name = CustomerRecord::kFile) const { return t.data.bytes(name); }
    // Record numbers start at 1: record(1) is the first in the file, and with six records
    // record(6) is the last. Each call builds a fresh CustomerFiles over the store, so it reads
    // what is written at that moment.
    CustomerRecord record(qint64 n) const { return CustomerFiles(t.data.store()).read(n); }
    qint64 count() const { return CustomerFiles(t.data.store()).count(); }
    // Texts of the messages put up so far, in order. prompter.shown also keeps their titles and
    // default answers.
    QStringList shown() const { return t.prompter.texts(); }
    // The account number and the name the form shows.
    QString account() const { return control<QLineEdit>(f, "txtCustomer", CustomerEntry::AcctNo)->text(); }
    // Both helpers read the text boxes, not the file, so they report what the user sees, unsaved
    // typing included.
    QString name() const { return control<QLineEdit>(f, "txtCustomer", CustomerEntry::Name)->text(); }
    // Types `text` over what box `box` holds, as the user does; an empty text deletes it.
    void type(int box, const QString& text) {
        // An empty text leaves the box empty. This is how tests blank the account number or
        // telephone before a save. Unlike enter(), this never leaves the box.
        QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtCustomer", box), text));
    }
    // Pastes `text` by Ctrl+V over what box `box` holds.
    void paste(int box, const QString& text) {
        QVERIFY(keyboard::pasteOver(control<QLineEdit>(f, "txtCustomer", box), text));
    }
    // Types `text` over what box `box` holds and leaves the box with Tab, as the user does.
    void enter(int box, const QString& text) {
        // Real mouse and key events go to the active window, so the wait comes first. Ctrl+A
        // selects what the box holds, so the keys typed replace it. Tab then takes the focus away,
        // which is when the form asks about a duplicate number. type() and paste() never trigger
        // that question.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QLineEdit* edit = control<QLineEdit>(f, "txtCustomer", box);
        QVERIFY(mouse::click(edit));
        QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
        QTest::keyClicks(edit, text);
        QVERIFY(keyboard::press(Qt::Key_Tab));
    }

    // The whole started application, with its data store and its prompter. Each test builds its
    // own.
    TestApp t;
    // Points at the application's own customer form. It is set once in the constructor and never
    // owned here.
    frmNewCustomer* f = nullptr;
};

// Presses `key` in the pop-up menu once it is open; `answered` tells whether one opened within
// five seconds and the key closed it. A pop-up the key leaves open is closed by Escape.
void answerPopup(Qt::Key key, bool& answered) {
    // Polls every 10 ms from a heap timer, because the action that opens the pop-up may not return
    // until the pop-up closes; callers start this first, then act. The clock and pressedAt are
    // shared pointers so the lambda keeps them after this function returns. pressedAt stays -1
    // until the key has been pressed.
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    auto pressedAt = std::make_shared<qint64>(-1);
    clock->start();
    // Example: the pop-up opens at 30 ms and the key is pressed then. If it has closed by the next
    // tick, pressedAt is set and no pop-up is open, so the timer stops with answered true. If it
    // is still open 2000 ms after the press, answered turns false, Escape closes it, and the timer
    // stops.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, pressedAt, key, &answered] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && *pressedAt < 0) {
            QTest::keyClick(popup, key);
            answered = true;
            *pressedAt = clock->elapsed();
            return;
        }
        // Still open after the key: it gets up to two seconds to close before the key counts as
        // not taken.
        if (popup && clock->elapsed() - *pressedAt < 2000) return;
        if (popup) {
            answered = false;
            QTest::keyClick(popup, Qt::Key_Escape);
        } else if (*pressedAt < 0 && clock->elapsed() < 5000) {
            // Nothing pressed yet and under five seconds: keep waiting. Past five seconds with no
            // pop-up, polling stops and answered keeps the caller's value.
            return;
        }
        // Every path that reaches this point ends the polling. deleteLater lets the running slot
        // finish before the timer is destroyed.
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
}

// Asked when the user leaves the account number box holding another customer's number.
const QString kDuplicateQuestion =
    QStringLiteral("The Account Number is a duplicate\nClick Yes to Replace it\nEnter a different Number");

// Five businesses, "A1" to "A5", named "Firm 1" to "Firm 5" in file order, so record n holds
// account "An". Many tests move with the buttons and check these values.
QList<CustomerRecord> five() {
    QList<CustomerRecord> list;
    for (int i = 1; i <= 5; ++i)
        list << business(QStringLiteral("A%1").arg(i), QStringLiteral("Firm %1").arg(i));
    return list;
}
} // namespace

// Each private slot is one test. A slot ending in _data fills the rows that its namesake runs once
// each. Every test builds its own Fixture, so files and form state start fresh.
class TestCustomerForm : public QObject {
    Q_OBJECT
  private slots:
    void captionByMenuMode_data();
    void captionByMenuMode();
    void emptyFileThenFirstCustomers();
    void activationRebuildsMissingContractAndCycleFiles();
    void loadShowsTheRecordInEitherStyle();
    void assignmentOutOfRangeAndKeptFieldsSurviveASave();
    void navigationWrapsAndRefusedSaveStays();
    void refusedAccountNumbersWriteNothing_data();
    void refusedAccountNumbersWriteNothing();
    void accountNumberFromTelephone();
    void duplicateQuestionWhenLeavingTheBox();
    void tabFollowsTheLayout();
    void panelsHoldTheirControlsInTabOrder_data();
    void panelsHoldTheirControlsInTabOrder();
    void numbersSharedInTheFileDoNotTrapTheUser();
    void newIndividualSavedAtOnceGetsItsFullName();
    void titleIsStoredOnlyAsShown_data();
    void titleIsStoredOnlyAsShown();
    void addNewStopsWhenTheSaveFails();
    void cancelAddNewKeepsWhatWasSaved();
    void pendingNewCustomerIsKeptWhenLeaving_data();
    void pendingNewCustomerIsKeptWhenLeaving();
    void menuFromAnEmptyFileNeedsNoCustomer();
    void deleteMiddleAndOnlyCustomer();
    void fileShrunkSinceLastVisitLeavesNoHole_data();
    void fileShrunkSinceLastVisitLeavesNoHole();
    void contractRecordsOfTheCustomerAreKept();
    void searchOneManyNone();
    void searchResultsChosenByKeyboard_data();
    void searchResultsChosenByKeyboard();
    void completeListToggles();
    void typeAheadCompletesAndBackspaceDoesNot();
    void auxiliaryScreen();
    void largerDataScreenByKeyboard();
    void searchTakesTheDataScreensPlace();
    void retainCarriesBoxesToTheNextAccount();
    void accountLabelNamesTheAccountShown();
    void usersTextShowsAsTypedInCaptions();
    void boxesFilledByTheProgramShowTheirStart();
    void searchResultsFillTheWindow();
    void headingsShowWholeOrAsTooltip();
    void mustIsClearedOnFocus();
    void typingIsLimited();
    void pastedAndDroppedTextIsLimited();
};

// The fourth row stands for any mode other than the three named: kScheduleAppointments gets the
// general caption.
void TestCustomerForm::captionByMenuMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("contract") << mainmenu::kCreateContract << "Creating a Contract";
    QTest::newRow("appointment") << mainmenu::kCreateAppointment << "Creating an Appointment";
    QTest::newRow("accounts") << mainmenu::kAccounts << "Managing Accounts";
    QTest::newRow("other") << mainmenu::kScheduleAppointments << "Customer Selection";
}

// One customer is on file, so the caption checked is the one the mode sets, with no empty-file
// notice involved.
void TestCustomerForm::captionByMenuMode() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    Fixture x({business(QStringLiteral("A1"), QStringLiteral("Firm"))});
    x.open(mode);
    QCOMPARE(x.f->windowTitle(), caption);
}

// No fixture records, so no customer file. Opening puts up one notice with its own title. Next,
// the search button and Delete are disabled, since there is no record to move to, search or
// delete.
void TestCustomerForm::emptyFileThenFirstCustomers() {
    Fixture x;
    x.open();
    QCOMPARE(x.shown(), QStringList{"Your Customer File is Empty\nCreate your First Customer Now"});
    QCOMPARE(x.t.prompter.shown[0].title, QStringLiteral("Create Customers"));
    QVERIFY(!control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)->isEnabled());
    QVERIFY(!control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton)->isEnabled());
    QVERIFY(!control<QAction>(x.f, "mnuDelete")->isEnabled());
    QCOMPARE(control<QComboBox>(x.f, "cboCity")->currentText(), QStringLiteral("Macon"));
    // A first customer starts as an individual. The press on cmdAcctType below makes it a
    // business, so the Name box takes the name.
    QCOMPARE(control<QLabel>(x.f, "lbLType")->text(), QStringLiteral("Individual"));

    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdAcctType")));
    x.type(CustomerEntry::AcctNo, QStringLiteral("1001"));
    x.type(CustomerEntry::Name, QStringLiteral("Acme"));
    // Add New saves the typed customer as record 1 and opens a pending record 2 with empty boxes.
    // The caption names record 2, Cancel Add New shows, and mnuAdd is disabled while the new
    // customer is pending.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(x.count(), 1);
    QCOMPARE(x.account(), QString()); // the new customer, record 2
    QCOMPARE(x.f->windowTitle(), QStringLiteral("Account Information for Customer No 2"));
    QVERIFY(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)->isEnabled());
    QVERIFY(!control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::CancelAddNewButton)->isHidden());
    QVERIFY(!control<QAction>(x.f, "mnuAdd")->isEnabled());
    QCOMPARE(x.record(1).AcctName.trimmed(), QStringLiteral("Acme"));
    // The service city was never typed, so the saved record takes the city box's default.
    QCOMPARE(x.record(1).ServiceCity.trimmed(), QStringLiteral("Macon"));
    // The contract and cycle files grow with the customer file: one record each for one customer.
    QCOMPARE(x.file(ContractInfoRecord::kFile).size(), ContractInfoRecord::kLength);
    QCOMPARE(x.file(CycleInfoRecord::kFile).size(), CycleInfoRecord::kLength);

    // The second one is written as record 2 when the user moves on.
    x.type(CustomerEntry::AcctNo, QStringLiteral("1002"));
    x.type(CustomerEntry::Name, QStringLiteral("Bolt"));
    // Moving to the first record saves the pending second one. That gives two customers and two
    // contract records, and the boxes show record 1 again.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    QCOMPARE(x.count(), 2);
    QCOMPARE(x.account(), QStringLiteral("1001"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("Acme"));
    QCOMPARE(x.file(ContractInfoRecord::kFile).size(), 2 * ContractInfoRecord::kLength);
}

// Three customers but no contract or cycle file. Opening the form writes both files, each with one
// fresh record per customer. The contract record is reset with the application's today(), so the
// expected bytes are built the same way rather than from a fixed date.
void TestCustomerForm::activationRebuildsMissingContractAndCycleFiles() {
    Fixture x({business("A1", "One"), business("A2", "Two"), business("A3", "Three")});
    x.open();
    ContractInfoRecord fresh;
    fresh.reset(x.t.app.today());
    QCOMPARE(x.file(ContractInfoRecord::kFile), fresh.encode().repeated(3));
    CycleInfoRecord cycle;
    cycle.reset();
    QCOMPARE(x.file(CycleInfoRecord::kFile), cycle.encode().repeated(3));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("One"));
    // After the rebuild the boxes show record 1, and Last still reaches record 3.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton)));
    QCOMPARE(x.name(), QStringLiteral("Three"));
}

// An individual with Zip blank and the postal code in Address4. The international address style is
// set on the settings before open(), so the first load already uses it.
void TestCustomerForm::loadShowsTheRecordInEitherStyle() {
    CustomerRecord r = individual("1001", "John", "Q", "Smith");
    r.Title = QStringLiteral("Mr");
    r.City = QStringLiteral("Atlanta");
    r.State = QStringLiteral("GA");
    r.Address4 = QStringLiteral("30301");
    Fixture x({r});
    x.t.app.data().settings().setAddressStyle(AddressStyle::International);
    x.open();
    // In the international style its own frame shows and the US frame hides. An individual shows
    // the First box instead of the Name box.
    QVERIFY(control<QGroupBox>(x.f, "fraUSAddress")->isHidden());
    QVERIFY(!control<QGroupBox>(x.f, "fraIntAddress")->isHidden());
    QCOMPARE(control<QLabel>(x.f, "lbLType")->text(), QStringLiteral("Individual"));
    QVERIFY(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->isHidden());
    QVERIFY(!control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::First)->isHidden());
    QCOMPARE(control<QLineEdit>(x.f, "txtAdd3")->text(), QStringLiteral("Atlanta"));
    QCOMPARE(control<QLineEdit>(x.f, "txtAdd4")->text(), QStringLiteral("30301"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Postal)->text(),
             QStringLiteral("30301")); // Zip blank: Address4 shown
    // The hidden Name box still holds the composed name: Title, First, MI with a period, Last.
    // "Mr", "John", "Q", "Smith" gives "Mr John Q. Smith". The application's current customer and
    // the data screen's frame take the same text.
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(),
             QStringLiteral("Mr John Q. Smith"));
    QCOMPARE(x.t.app.data().CurrentCustomer(), QStringLiteral("Mr John Q. Smith"));
    QCOMPARE(control<QGroupBox>(x.f, "fraAux")->title(), QStringLiteral("Data for Mr John Q. Smith"));

    // Saved again: the full name becomes the business name, the postal code fills Zip.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    // First, pressed while on record 1, still saves it. The saved record gets the composed name as
    // AcctName and the postal box's text as Zip, and State is written blank.
    QCOMPARE(x.record(1).AcctName.trimmed(), QStringLiteral("Mr John Q. Smith"));
    QCOMPARE(x.record(1).Zip.trimmed(), QStringLiteral("30301"));
    QCOMPARE(x.record(1).State.trimmed(), QString());
}

// A 45-character name, an Assignment beyond the three service areas, and a Spare1 value whose
// survival through a save is checked below.
void TestCustomerForm::assignmentOutOfRangeAndKeptFieldsSurviveASave() {
    CustomerRecord r = business("A1", QString(45, QLatin1Char('N')));
    r.Assignment = 5;
    r.Spare1 = 77;
    Fixture x({r});
    x.open();
    // The out-of-range assignment loads as index 0, both in the box and in the application's
    // current record.
    QCOMPARE(control<QComboBox>(x.f, "cboAssignments")->currentIndex(), 0);
    QCOMPARE(x.t.app.data().CustRec().Assignment, 0);
    QComboBox* areas = control<QComboBox>(x.f, "cboAssignments");
    QVERIFY(keyboard::chooseInCombo(areas, areas->itemText(2)));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    QCOMPARE(x.record(1).Assignment, 0);
    // Spare1 comes through the save unchanged. The name, longer than anyone can type into the box,
    // is written back whole, not cut.
    QCOMPARE(x.record(1).Spare1, 77);
    QCOMPARE(x.record(1).AcctName, QString(45, QLatin1Char('N'))); // longer than can be typed, kept whole
}

void TestCustomerForm::navigationWrapsAndRefusedSaveStays() {
    Fixture x(five());
    x.open();
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton)));
    QCOMPARE(x.account(), QStringLiteral("A5"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    // Next from the last record wraps to the first. Previous from the first stays there. Neither
    // puts up a message.
    QCOMPARE(x.account(), QStringLiteral("A1"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("Firm 1"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::PreviousButton)));
    QCOMPARE(x.account(), QStringLiteral("A1"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::QuarterButton)));
    QCOMPARE(x.account(), QStringLiteral("A1")); // a quarter of five records
    QCOMPARE(x.shown(), QStringList());

    // A blank account number together with a blank telephone leaves nothing to use as the number,
    // so the save before moving is refused. The message shows, the form stays on the record with
    // the typed changes, and the file is byte for byte what it was.
    const QByteArray before = x.file();
    x.type(CustomerEntry::AcctNo, QString());
    x.type(CustomerEntry::Telephone, QString());
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    QCOMPARE(x.shown(), QStringList{"The Telephone Number cannot be blank"});
    QCOMPARE(x.name(), QStringLiteral("Firm 1"));
    QCOMPARE(x.file(), before);
}

// How a number reaches its box: typed, pasted where the box's key filter refuses some of its
// keys (or the test keyboard has none for them), or not at all: the box cannot hold it.
enum Entry { Typed, Pasted, CannotEnter };

// Each row sets: acct for the number box, phone for the telephone box, entry for how both reach
// their boxes, the refusal's expected title, and asked for whether leaving the number box raises
// the duplicate question first.
void TestCustomerForm::refusedAccountNumbersWriteNothing_data() {
    QTest::addColumn<QString>("acct");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("asked"); // leaving the number box asks about the duplicate first
    // Rows refused as invalid numbers. "Typed" rows reach the box by keys and "Pasted" rows by
    // Ctrl+V.
    QTest::newRow("slash") << "55/01"
                           << "" << int(Typed) << "Invalid Account Number" << false;
    QTest::newRow("dot dot") << "a..b"
                             << "" << int(Pasted) << "Invalid Account Number" << false;
    QTest::newRow("the folder itself") << "."
                                       << "" << int(Pasted) << "Invalid Account Number" << false;
    QTest::newRow("colon") << "a:b"
                           << "" << int(Typed) << "Invalid Account Number" << false;
    // Checked as the record will keep it: at most 20 characters, Windows-1252 only. The box
    // itself takes no more than 20.
    QTest::newRow("21 characters") << "ABCDEFGHIJKLMNOPQRSTU"
                                   << "" << int(CannotEnter) << "" << false;
    QTest::newRow("omega") << QString::fromUtf8("\u03A912") << "" << int(Pasted) << "Invalid Account Number"
                           << false;
    QTest::newRow("cyrillic from telephone")
        << "" << QString::fromUtf8("\u041612") << int(Pasted) << "Invalid Account Number" << false;
    // Only an exact match raises the question on leaving the box. The other-case row and the
    // telephone row are refused later, by the save, without it.
    QTest::newRow("another customer's") << "A3"
                                        << "" << int(Typed) << "Duplicate Account Number" << true;
    QTest::newRow("another's, other case") << "a3"
                                           << "" << int(Typed) << "Duplicate Account Number" << false;
    QTest::newRow("another's, from telephone") << ""
                                               << "A3" << int(Typed) << "Duplicate Account Number" << false;
}

// Five records. The test edits record 1 and presses Next, which saves before moving.
void TestCustomerForm::refusedAccountNumbersWriteNothing() {
    QFETCH(QString, acct);
    QFETCH(QString, phone);
    QFETCH(int, entry);
    QFETCH(QString, title);
    QFETCH(bool, asked);
    Fixture x(five());
    x.open();
    const QByteArray before = x.file();
    // A 21-character number is cut to 20 whether typed or pasted, so there is nothing to refuse,
    // and the row ends here before any save.
    if (entry == CannotEnter) {
        x.type(CustomerEntry::AcctNo, acct);
        QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo)->text(), acct.left(20));
        x.paste(CustomerEntry::AcctNo, acct);
        QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo)->text(), acct.left(20));
        return;
    }
    // The account number box is filled last: each leaving of it may ask about a duplicate, and
    // the click on the button is the one leaving here.
    const auto enter = [&](int box, const QString& text) {
        entry == Pasted ? x.paste(box, text) : x.type(box, text);
    };
    enter(CustomerEntry::Telephone, phone);
    x.type(CustomerEntry::Name, QStringLiteral("Changed"));
    enter(CustomerEntry::AcctNo, acct);
    // The answer is queued before the click that raises the question. No keeps the typed number,
    // so the save goes on to refuse it.
    if (asked) x.t.prompter.answers.enqueue(false); // No: the number typed stays
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    if (asked) QCOMPARE(x.t.prompter.shown.takeFirst().text, kDuplicateQuestion);
    // After the optional question there is exactly one message: the refusal. It has the row's
    // title and names the number, or names the telephone when the number box was blank and the
    // telephone stood in for it.
    QCOMPARE(x.t.prompter.shown.size(), 1);
    QCOMPARE(x.t.prompter.shown[0].title, title);
    QVERIFY(x.shown()[0].contains(acct.isEmpty() ? phone : acct));
    // Refused, the form keeps the user on the record typed over, and the customer file is
    // unchanged.
    QCOMPARE(x.name(), QStringLiteral("Changed")); // still the record typed over
    QCOMPARE(x.file(), before);
    // Account numbers name folders under /AuxFiles, as auxiliaryScreen shows. The slash row must
    // not have created a folder from the part before the slash.
    QVERIFY(!x.t.data.exists(QStringLiteral("/AuxFiles/55")));
}

// A blank account number with a telephone: the save puts up a notice, then uses the trimmed
// telephone as the number, both in the box and in record 1.
void TestCustomerForm::accountNumberFromTelephone() {
    Fixture x({business("A1", "One")});
    x.open();
    x.type(CustomerEntry::AcctNo, QString());
    x.type(CustomerEntry::Telephone, QStringLiteral("  555-0101 "));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    QCOMPARE(x.shown(), QStringList{"Telephone Number will be used as Acct No."});
    QCOMPARE(x.t.prompter.shown[0].title, QStringLiteral("Account not Entered"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo)->text(),
             QStringLiteral("555-0101"));
    QCOMPARE(x.record(1).AcctNo.trimmed(), QStringLiteral("555-0101"));
}

// Record 2's number is stored with a trailing blank. Yes is queued for the question, and answering
// Yes leaves the number box empty.
void TestCustomerForm::duplicateQuestionWhenLeavingTheBox() {
    Fixture x({business("A1", "One"), business("A2 ", "Two")});
    x.open();
    x.t.prompter.answers.enqueue(true);
    x.enter(CustomerEntry::AcctNo, QStringLiteral("A2"));
    QCOMPARE(x.shown(), QStringList{kDuplicateQuestion});
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo)->text(), QString());
    x.t.prompter.shown.clear();
    x.enter(CustomerEntry::AcctNo, QStringLiteral("A2 ")); // a typed trailing blank is another number here
    QCOMPARE(x.shown(), QStringList());
}

// An individual, so the First, Initial and Last boxes are in the chain and the Name box is not.
// Sixteen Tab stops from the number box cover the entry panel and end on the first navigation
// button. A box out of layout order, or a stop added or lost, shows up here.
void TestCustomerForm::tabFollowsTheLayout() {
    Fixture x({individual("A1", "Ann", "K", "Lee")});
    x.open();
    QCOMPARE(tabChain(x.f, control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo), 16),
             (QStringList{controlName("txtCustomer", CustomerEntry::AcctNo), "cmdAcctType", "cboTitle",
                          controlName("txtCustomer", CustomerEntry::First),
                          controlName("txtCustomer", CustomerEntry::Initial),
                          controlName("txtCustomer", CustomerEntry::Last),
                          controlName("txtCustomer", CustomerEntry::Address1),
                          controlName("txtCustomer", CustomerEntry::Address2), "cboCity", "cboStates",
                          controlName("txtCustomer", CustomerEntry::Postal),
                          controlName("txtCustomer", CustomerEntry::Telephone),
                          controlName("txtCustomer", CustomerEntry::Cell),
                          controlName("txtCustomer", CustomerEntry::Email), "cboAssignments",
                          control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)->objectName()}));
}

// Each panel of the form, as the user meets it in each state: the controls Tab reaches in it, in
// order, from its first.
void TestCustomerForm::panelsHoldTheirControlsInTabOrder_data() {
    // The navigation row visits cmdNav(6) before cmdNav(5): the order follows the layout, not the
    // control indexes.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("navigation and leaving")
        << "cmdNav(0)"
        << QStringList{"cmdNav(0)",   "cmdNav(1)", "cmdNav(2)",      "cmdNav(3)",     "cmdNav(4)",
                       "cmdNav(6)",   "cmdNav(5)", "Command1(0)",    "Command1(1)",   "Command1(2)",
                       "Command1(3)", "cmdNew",    "cmdCustomer(0)", "cmdCustomer(1)"};
    QTest::newRow("search") << "optSearch(0)"
                            << QStringList{"optSearch(0)", "optSearch(1)", "optSearch(2)",   "optSearch(3)",
                                           "optSearch(4)", "optSearch(5)", "optSearch(6)",   "optSearch(7)",
                                           "optSearch(8)", "txtSearchfor", "cmdStartSearch", "cmdClearSearch",
                                           "cmdHideSearch"};
    QTest::newRow("found customers") << "cmdRetry" << QStringList{"cmdRetry", "fgCustomersFound"};
    // The data screen's chain skips cmdSaveAux(4) to (6). Those are the larger data screen's
    // buttons, as its own row lists.
    QTest::newRow("data screen") << "txtHeading(0)"
                                 << QStringList{"txtHeading(0)", "txtHeading(1)", "txtHeading(2)",
                                                "txtHeading(3)", "txtHeading(4)", "txtHeading(5)",
                                                "txtAux(0)",     "txtAux(1)",     "txtAux(2)",
                                                "txtAux(3)",     "txtAux(4)",     "txtAux(5)",
                                                "ckSaveAux",     "cmdSaveAux(0)", "cmdSaveAux(2)",
                                                "cmdSaveAux(3)", "cmdSaveAux(7)", "cmdSaveAux(8)"};
    QTest::newRow("larger data screen")
        << "txtBig" << QStringList{"txtBig", "cmdSaveAux(4)", "cmdSaveAux(5)", "cmdSaveAux(6)"};
}

// Each panel is opened as the user opens it before the chain is walked: search by its button, the
// found list by the Locate button, the data screen by its menu entry, and the larger screen by a
// double-click on the first data box.
void TestCustomerForm::panelsHoldTheirControlsInTabOrder() {
    QFETCH(QString, panel);
    QFETCH(QStringList, chain);
    Fixture x(five());
    x.open();
    if (panel == "optSearch(0)")
        QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton)));
    if (panel == "cmdRetry")
        QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::LocateInNameListButton)));
    if (panel.startsWith("txt")) QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    // A plain-text box takes mouse events on its viewport, so the double-click is sent there.
    if (panel == "txtBig") QVERIFY(mouse::doubleClick(control<QPlainTextEdit>(x.f, "txtAux", 0)->viewport()));
    // The walk starts on the panel's first control and takes as many Tab stops as the row lists.
    QWidget* first = control<QWidget>(x.f, panel);
    const QStringList reached = tabChain(x.f, first, int(chain.size()));
    QCOMPARE(reached, chain);
}

void TestCustomerForm::numbersSharedInTheFileDoNotTrapTheUser() {
    // Another program may write two customers with one number: leaving either unchanged is quiet.
    Fixture x({business("100", "One"), business("100", "Two"), business("A3", "Three")});
    x.open();
    const QByteArray before = x.file();
    // Leaving an unchanged record whose number another record shares saves with no question and no
    // refusal. The same holds for the Menu button, which leads back to frmStartup.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    QCOMPARE(x.shown(), QStringList());
    QCOMPARE(x.name(), QStringLiteral("Two"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::MenuButton)));
    QCOMPARE(x.shown(), QStringList());
    QCOMPARE(x.t.app.activeForm()->objectName(), QStringLiteral("frmStartup"));
    // The file holds the same bytes: saving unchanged records wrote nothing different.
    QCOMPARE(x.file(), before);

    // A number changed to one of them is still refused.
    x.open();
    QVERIFY(mouse::click(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton))); // the last record
    QCOMPARE(x.name(), QStringLiteral("Three"));
    // Changing record 3's number to the shared one is still a duplicate. Leaving the box raises
    // the question, answered No; the save then puts up the refusal naming the number, and the file
    // stays unchanged.
    x.type(CustomerEntry::AcctNo, QStringLiteral("100"));
    x.t.prompter.answers.enqueue(false); // leaving the box: No, the number typed stays
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    QCOMPARE(x.shown(),
             (QStringList{kDuplicateQuestion,
                          "The Account Number 100 belongs to another Customer.\nEnter a different Number"}));
    QCOMPARE(x.name(), QStringLiteral("Three"));
    QCOMPARE(x.file(), before);
}

// Right after Add New the pending customer is a business, so one click makes it an individual.
void TestCustomerForm::newIndividualSavedAtOnceGetsItsFullName() {
    Fixture x(five());
    x.open();
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QVERIFY(mouse::click(control<QPushButton>(x.f, "cmdAcctType")));
    QCOMPARE(control<QLabel>(x.f, "lbLType")->text(), QStringLiteral("Individual"));
    x.type(CustomerEntry::AcctNo, QStringLiteral("B7"));
    QVERIFY(keyboard::chooseInCombo(control<QComboBox>(x.f, "cboTitle"), QStringLiteral("Mrs")));
    x.type(CustomerEntry::First, QStringLiteral("Ann"));
    x.type(CustomerEntry::Initial, QStringLiteral("K"));
    x.type(CustomerEntry::Last, QStringLiteral("Lee"));
    QVERIFY(mouse::click(
        control<QPushButton>(x.f, "cmdNav", customerlists::LastButton))); // saved, then the last record shown
    // Six records. Last shows the one just saved, whose stored name is composed from the chosen
    // title and the name boxes, with a period after the initial.
    QCOMPARE(x.count(), 6);
    QCOMPARE(x.account(), QStringLiteral("B7"));
    QCOMPARE(x.record(6).AcctName.trimmed(), QStringLiteral("Mrs Ann K. Lee"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(),
             QStringLiteral("Mrs Ann K. Lee"));
}

// Add New after an individual: the title box keeps that individual's title. The record takes
// the title the box shows for an individual, and none for a business, whose box is hidden.
void TestCustomerForm::titleIsStoredOnlyAsShown_data() {
    QTest::addColumn<int>("typeClicks"); // presses of the type button after Add New
    QTest::addColumn<QString>("chosen"); // a title chosen in the box first; empty: none
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("title"); // offsets 263 to 272 of the new record
    // Business rows store ten blanks in the title field, even when a title was chosen before the
    // switch. Individual rows store the box's text padded with blanks to ten bytes.
    QTest::newRow("business") << 1 << ""
                              << "Business" << QByteArray("          ");
    QTest::newRow("business, title chosen first") << 1 << "Miss"
                                                  << "Business" << QByteArray("          ");
    QTest::newRow("individual") << 0 << ""
                                << "Individual" << QByteArray("Ms        ");
    QTest::newRow("individual, title chosen") << 0 << "Mr."
                                              << "Individual" << QByteArray("Mr.       ");
    QTest::newRow("individual, back from business") << 2 << ""
                                                    << "Individual" << QByteArray("Ms        ");
}

// The one customer on file is Ms Anna Smith. After Add New the title box still shows "Ms" and the
// pending customer starts as an individual. Each press of cmdAcctType switches the type, so two
// presses come back to an individual.
void TestCustomerForm::titleIsStoredOnlyAsShown() {
    QFETCH(int, typeClicks);
    QFETCH(QString, chosen);
    QFETCH(QString, type);
    QFETCH(QByteArray, title);
    CustomerRecord ms =
        individual(QStringLiteral("A1"), QStringLiteral("Anna"), QString(), QStringLiteral("Smith"));
    ms.Title = QStringLiteral("Ms");
    Fixture x({ms});
    x.open();
    QComboBox* titleBox = control<QComboBox>(x.f, "cboTitle");
    QCOMPARE(titleBox->currentText(), QStringLiteral("Ms"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(x.f->windowTitle(), QStringLiteral("Account Information for Customer No 2"));
    if (!chosen.isEmpty()) QVERIFY(keyboard::chooseInCombo(titleBox, chosen));
    for (int i = 0; i < typeClicks; ++i)
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdAcctType")));
    QCOMPARE(control<QLabel>(x.f, "lbLType")->text(), type);
    // The title box shows only for an individual.
    QCOMPARE(titleBox->isVisible(), type == QLatin1String("Individual"));
    x.type(CustomerEntry::AcctNo, QStringLiteral("B2"));
    if (type == QLatin1String("Business")) {
        x.type(CustomerEntry::Name, QStringLiteral("Heating & Air"));
    } else {
        x.type(CustomerEntry::First, QStringLiteral("Bo"));
        x.type(CustomerEntry::Last, QStringLiteral("Lee"));
    }
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton))); // saves record 2
    QCOMPARE(x.count(), 2);
    // Record 2 starts kLength bytes into the file. Its title takes offsets 263 to 272 and its type
    // offsets 314 to 323, both padded with blanks to ten bytes.
    QCOMPARE(x.file().mid(CustomerRecord::kLength + 263, 10), title);
    QCOMPARE(x.file().mid(CustomerRecord::kLength + 314, 10), type.toLatin1().leftJustified(10, ' '));
}

// A business with its name blanked cannot be saved, so Add New, which saves first, opens nothing.
// The checks: two messages, still on A1 with the Managing Accounts caption, the typed street kept,
// and five records.
void TestCustomerForm::addNewStopsWhenTheSaveFails() {
    Fixture x(five());
    x.open();
    x.type(CustomerEntry::Name, QString()); // a business without a name cannot be saved
    x.type(CustomerEntry::Address1, QStringLiteral("typed street"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(x.shown().size(), 2);
    QCOMPARE(x.account(), QStringLiteral("A1")); // no new customer opened
    QCOMPARE(x.f->windowTitle(), QStringLiteral("Managing Accounts"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Address1)->text(),
             QStringLiteral("typed street"));
    QCOMPARE(x.count(), 5);

    // Add New with an empty account number: only the notice.
    x.t.prompter.shown.clear();
    // A blank account number stops Add New before the blank name is checked: only the number
    // notice is shown.
    x.type(CustomerEntry::AcctNo, QString());
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(x.shown(), QStringList{"Enter an Account Number"});
    QCOMPARE(x.f->windowTitle(), QStringLiteral("Managing Accounts"));
    // Cancel Add New leads back to record 1; the records counted are still the five.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::CancelAddNewButton)));
    // Cancel Add New with nothing pending returns to record 1, and Last still reaches A5, so the
    // record count is unchanged.
    QCOMPARE(x.account(), QStringLiteral("A1"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton)));
    QCOMPARE(x.account(), QStringLiteral("A5"));
}

// Add New from record 2 opens a pending record 6: the new customer goes after the last record, not
// after the one shown.
void TestCustomerForm::cancelAddNewKeepsWhatWasSaved() {
    Fixture x(five());
    x.open();
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton))); // record 2
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(x.f->windowTitle(), QStringLiteral("Account Information for Customer No 6"));
    x.type(CustomerEntry::AcctNo, QStringLiteral("A6"));
    x.type(CustomerEntry::Name, QStringLiteral("Firm 6"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew"))); // saves 6, opens 7
    // Add New on a pending customer saves it and opens the next one. Cancel then drops only the
    // unsaved record 7 and returns to record 1, not to record 2 where the user began.
    QCOMPARE(x.count(), 6);
    QCOMPARE(x.f->windowTitle(), QStringLiteral("Account Information for Customer No 7"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::CancelAddNewButton)));
    QCOMPARE(x.account(), QStringLiteral("A1"));
    QVERIFY(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::CancelAddNewButton)->isHidden());
    QVERIFY(control<QAction>(x.f, "mnuAdd")->isEnabled());
    QCOMPARE(x.record(6).AcctName.trimmed(), QStringLiteral("Firm 6"));
    // The file is exactly six records long: the cancelled customer left no bytes behind.
    QCOMPARE(x.file().size(), 6 * CustomerRecord::kLength);
    // The cancelled customer is no record: the last is the one saved.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton)));
    QCOMPARE(x.name(), QStringLiteral("Firm 6"));
}

// The Menu button leads back to frmStartup. The Start Routine button leads by mode: appointments
// to frmCreate, contracts to frmContract, accounts back to frmStartup.
void TestCustomerForm::pendingNewCustomerIsKeptWhenLeaving_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("next");
    QTest::newRow("menu") << int(frmNewCustomer::MenuButton) << mainmenu::kCreateAppointment << "frmStartup";
    QTest::newRow("appointment") << int(frmNewCustomer::StartRoutineButton) << mainmenu::kCreateAppointment
                                 << "frmCreate";
    QTest::newRow("contract") << int(frmNewCustomer::StartRoutineButton) << mainmenu::kCreateContract
                              << "frmContract";
    QTest::newRow("accounts") << int(frmNewCustomer::StartRoutineButton) << mainmenu::kAccounts
                              << "frmStartup";
}

// A pending new customer with a telephone and a name but no account number is saved as record 6
// when the user leaves by either button, and the telephone becomes its number. The application's
// current record and current customer are set to it, the form hides, and nothing is left pending.
void TestCustomerForm::pendingNewCustomerIsKeptWhenLeaving() {
    QFETCH(int, button);
    QFETCH(int, mode);
    QFETCH(QString, next);
    Fixture x(five());
    x.open(mode);
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    x.type(CustomerEntry::Telephone, QStringLiteral("555-0106"));
    x.type(CustomerEntry::Name, QStringLiteral("New Firm"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdCustomer", button)));
    QCOMPARE(x.count(), 6);
    QCOMPARE(x.record(6).AcctNo.trimmed(), QStringLiteral("555-0106"));
    QCOMPARE(x.t.app.data().CustRec().AcctName.trimmed(), QStringLiteral("New Firm"));
    QCOMPARE(x.t.app.data().CurrentCustomer(), QStringLiteral("New Firm"));
    QVERIFY(x.f->isHidden());
    QCOMPARE(x.t.app.activeForm()->objectName(), next);
    QVERIFY(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::CancelAddNewButton)->isHidden());
}

// No records, so no file. Menu leaves with no message and creates no customer file.
void TestCustomerForm::menuFromAnEmptyFileNeedsNoCustomer() {
    Fixture x;
    x.open();
    x.t.prompter.shown.clear();
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::MenuButton)));
    QCOMPARE(x.shown(), QStringList());
    QCOMPARE(x.t.app.activeForm()->objectName(), QStringLiteral("frmStartup"));
    QVERIFY(!x.t.data.exists(CustomerRecord::kFile));

    // A pending new customer left blank is dropped; one refused keeps the user on the form.
    Fixture y(five());
    y.open();
    // This pending customer has a name but neither a number nor a telephone, so the save on Menu
    // is refused. The form stays up with the typed name, and the file keeps five records.
    QVERIFY(mouse::press(control<QPushButton>(y.f, "cmdNew")));
    y.type(CustomerEntry::Name, QStringLiteral("No number"));
    QVERIFY(mouse::press(control<QPushButton>(y.f, "cmdCustomer", frmNewCustomer::MenuButton)));
    QCOMPARE(y.shown().last(), QStringLiteral("The Telephone Number cannot be blank"));
    QVERIFY(!y.f->isHidden());
    QCOMPARE(control<QLineEdit>(y.f, "txtCustomer", CustomerEntry::Name)->text(),
             QStringLiteral("No number"));
    QCOMPARE(y.count(), 5);
}

// A3 has a file under /VNActiveAccounts, which must go when A3 is deleted.
void TestCustomerForm::deleteMiddleAndOnlyCustomer() {
    Fixture x(five());
    x.t.data.put(QStringLiteral("/VNActiveAccounts/A3.txt"), "ledger");
    x.open();
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    QCOMPARE(x.account(), QStringLiteral("A3"));
    // Yes is queued for the confirmation, whose own default is No.
    x.t.prompter.answers.enqueue(true);
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuDelete")));
    QCOMPARE(x.shown().last(), QStringLiteral("Delete this Customer"));
    QCOMPARE(x.t.prompter.shown.last().byDefault, DefaultAnswer::No);
    // Deleting record 3 removes one record from each of the three files and moves the later
    // records down, so record 3 now holds A4. The form goes back to record 1.
    QCOMPARE(x.count(), 4);
    QCOMPARE(x.file(ContractInfoRecord::kFile).size(), 4 * ContractInfoRecord::kLength);
    QCOMPARE(x.file(CycleInfoRecord::kFile).size(), 4 * CycleInfoRecord::kLength);
    QCOMPARE(x.record(3).AcctNo.trimmed(), QStringLiteral("A4"));
    QVERIFY(!x.t.data.exists(QStringLiteral("/VNActiveAccounts/A3.txt")));
    QCOMPARE(x.account(), QStringLiteral("A1"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("Firm 1"));
    // The name list is rebuilt. Each entry's UserRole holds its current record number, so "Firm 4"
    // now carries 3.
    QStringList names;
    QComboBox* accounts = control<QComboBox>(x.f, "cboAccounts");
    for (int i = 0; i < accounts->count(); ++i)
        names << accounts->itemText(i);
    QCOMPARE(names, (QStringList{"Firm 1", "Firm 2", "Firm 4", "Firm 5"}));
    QCOMPARE(accounts->itemData(2, Qt::UserRole).toLongLong(), 3);

    // The only customer has its own contract and cycle records and nonzero Spare1 and Assignment,
    // so a later first customer can be checked for carrying none of them over.
    CustomerRecord only = business("A1", "Only", "Atlanta");
    only.Spare1 = 7;
    only.Assignment = 2;
    Fixture y({only});
    ContractInfoRecord own;
    own.reset(QDate(2020, 5, 5));
    own.Field1 = QStringLiteral("Lawn care");
    y.t.data.put(ContractInfoRecord::kFile, own.encode());
    CycleInfoRecord ownCycle;
    ownCycle.reset();
    ownCycle.Field3 = 12;
    y.t.data.put(CycleInfoRecord::kFile, ownCycle.encode());
    y.open();
    // Answered No, nothing is deleted. Answered Yes, the three files stay but are emptied.
    y.t.prompter.answers.enqueue(false);
    QVERIFY(mouse::chooseAction(control<QAction>(y.f, "mnuDelete")));
    QCOMPARE(y.count(), 1);
    y.t.prompter.answers.enqueue(true);
    QVERIFY(mouse::chooseAction(control<QAction>(y.f, "mnuDelete")));
    for (const QString& name : {CustomerRecord::kFile, ContractInfoRecord::kFile, CycleInfoRecord::kFile}) {
        QVERIFY(y.t.data.exists(name));
        QCOMPARE(y.file(name).size(), 0);
    }
    // No customer is left to delete: Delete asks nothing.
    const qsizetype asked = y.t.prompter.shown.size();
    QVERIFY(mouse::chooseAction(control<QAction>(y.f, "mnuDelete")));
    QCOMPARE(y.t.prompter.shown.size(), asked);
    // The boxes are emptied, and the city box goes back to the business city.
    QCOMPARE(control<QLineEdit>(y.f, "txtCustomer", CustomerEntry::Name)->text(), QString());
    QCOMPARE(control<QComboBox>(y.f, "cboCity")->currentText(), QStringLiteral("Macon"));

    // The next first customer gets a new customer's contract and cycle, not the deleted one's.
    QCOMPARE(control<QLabel>(y.f, "lbLType")->text(), QStringLiteral("Business"));
    // Unlike an empty file at start, the form emptied by a delete keeps the business type. Add New
    // then writes record 1 with a fresh contract dated today, a fresh cycle, and zeros for Spare1
    // and Assignment.
    y.type(CustomerEntry::AcctNo, QStringLiteral("B1"));
    y.type(CustomerEntry::Name, QStringLiteral("Next"));
    QVERIFY(mouse::press(control<QPushButton>(y.f, "cmdNew")));
    QCOMPARE(y.count(), 1);
    ContractInfoRecord fresh;
    fresh.reset(y.t.app.today());
    QCOMPARE(y.file(ContractInfoRecord::kFile), fresh.encode());
    CycleInfoRecord freshCycle;
    freshCycle.reset();
    QCOMPARE(y.file(CycleInfoRecord::kFile), freshCycle.encode());
    QCOMPARE(y.record(1).Spare1, qint16(0)); // nothing carried over from the deleted customer
    QCOMPARE(y.record(1).Assignment, qint16(0));
}

void TestCustomerForm::fileShrunkSinceLastVisitLeavesNoHole_data() {
    QTest::addColumn<int>("kept"); // records left in the customer file between two visits
    QTest::newRow("file removed") << 0;
    QTest::newRow("file cut to 2") << 2;
}

// The form is left showing record 5. While the form is hidden, the file is removed or cut to two
// records, and then the form is opened again.
void TestCustomerForm::fileShrunkSinceLastVisitLeavesNoHole() {
    QFETCH(int, kept);
    Fixture x(five());
    x.open();
    QVERIFY(mouse::press(control<QPushButton>(
        x.f, "cmdNav", customerlists::LastButton))); // record 5 shown when the user leaves
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdCustomer", frmNewCustomer::MenuButton)));
    if (kept == 0)
        x.t.data.store().DeleteDataFile(CustomerRecord::kFile);
    else
        x.t.data.put(CustomerRecord::kFile, x.file().left(kept * CustomerRecord::kLength));
    x.open();
    // Reopened, the form starts on the first record. When no file is left, it starts on empty
    // boxes with Next disabled.
    QCOMPARE(x.account(), kept > 0 ? QStringLiteral("A1") : QString());
    if (kept > 0) {
        QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(),
                 QStringLiteral("Firm 1"));
        // The form counts the records the file holds now: the last is the last kept.
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton)));
        QCOMPARE(x.name(), QStringLiteral("Firm %1").arg(kept));
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    } else {
        QVERIFY(!control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)->isEnabled());
    }
    // With no file, the pending first customer is an individual, so one press makes it a business
    // that takes the name.
    if (kept == 0)
        QVERIFY(mouse::press(
            control<QPushButton>(x.f, "cmdAcctType"))); // a first customer starts as an individual

    // B9 is typed over record 1, or into the new first record. Add New saves it as record 1, so
    // the file holds the kept records, or one record when none was kept. With two kept, it is two
    // records long, not five.
    x.type(CustomerEntry::AcctNo, QStringLiteral("B9"));
    x.type(CustomerEntry::Name, QStringLiteral("Typed"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(x.file().size(), qMax(kept, 1) * CustomerRecord::kLength);
    QCOMPARE(x.record(1).AcctName.trimmed(), QStringLiteral("Typed"));
}

// Record 1 has its own contract record and record 2 has none, so the contract file is one record
// long. The cycle file has records for both.
void TestCustomerForm::contractRecordsOfTheCustomerAreKept() {
    Fixture x({business("A1", "One"), business("A2", "Two")});
    ContractInfoRecord own;
    own.reset(QDate(2020, 5, 5));
    own.Field1 = QStringLiteral("Lawn care");
    own.Field14 = QStringLiteral("own note");
    x.t.data.put(ContractInfoRecord::kFile, own.encode()); // record 2 is missing
    CycleInfoRecord cycle;
    cycle.reset();
    cycle.Field3 = 12;
    x.t.data.put(CycleInfoRecord::kFile, cycle.encode().repeated(2));
    x.open();

    QVERIFY(mouse::press(
        control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton))); // saves record 1 ...
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdHideSearch")));
    QVERIFY(mouse::press(
        control<QPushButton>(x.f, "cmdNav", customerlists::NextButton))); // ... and again before the move
    // Two saves of record 1 leave its contract bytes as they were, note included, and the cycle
    // file is untouched.
    QCOMPARE(x.file(ContractInfoRecord::kFile).left(ContractInfoRecord::kLength), own.encode());
    QCOMPARE(x.file(CycleInfoRecord::kFile), cycle.encode().repeated(2));

    // Record 2 had no contract record: it gets the values of a new customer, nothing of record 1.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    // Moving off record 2 saves it, and its contract record is appended with a new customer's
    // values dated today.
    ContractInfoRecord fresh;
    fresh.reset(x.t.app.today());
    QCOMPARE(x.file(ContractInfoRecord::kFile).mid(ContractInfoRecord::kLength), fresh.encode());
}

// Records 1, 4 and 5 get street addresses; the others have none.
void TestCustomerForm::searchOneManyNone() {
    QList<CustomerRecord> list = five();
    list[0].Address1 = QStringLiteral("12 Main St");
    list[3].Address1 = QStringLiteral("40 Germain Ave");
    list[4].Address1 = QStringLiteral("9 Oak Rd");
    Fixture x(list);
    x.open();
    QPushButton* searchBy = control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton);
    QLineEdit* criteria = control<QLineEdit>(x.f, "txtSearchfor");
    QPushButton* startSearch = control<QPushButton>(x.f, "cmdStartSearch");
    QGroupBox* foundPanel = control<QGroupBox>(x.f, "fraCustomersFound");
    FlexGrid* found = control<FlexGrid>(x.f, "fgCustomersFound");
    QVERIFY(mouse::press(searchBy));
    QVERIFY(!control<QGroupBox>(x.f, "fraSearch")->isHidden());
    QVERIFY(mouse::press(control<QRadioButton>(x.f, "optSearch", customerlists::ByAddress1)));
    // The criteria carry blanks and lower case. "main" matches both "12 Main St" and "40 Germain
    // Ave", so the search trims blanks, ignores case and matches inside the text.
    QVERIFY(keyboard::typeOver(criteria, QStringLiteral("  main ")));
    QVERIFY(mouse::press(startSearch));
    QVERIFY(control<QGroupBox>(x.f, "fraSearch")->isHidden());
    QVERIFY(!foundPanel->isHidden());
    // A heading row plus two matches. Column 0 holds the name and column 2 the record number.
    QCOMPARE(found->Rows(), 3);
    QCOMPARE(found->TextMatrix(2, 0), QStringLiteral("Firm 4"));
    QCOMPARE(found->TextMatrix(2, 2), QStringLiteral("4"));
    // Keys go to the active window, and arrowTo makes the second match the current row.
    QVERIFY(QTest::qWaitForWindowActive(x.f));
    found->setFocus();
    QVERIFY(keyboard::arrowTo(found, 2));
    bool answered = false;
    // Started before Return, since Return opens the pop-up and "L" then chooses Load Customer.
    answerPopup(Qt::Key_L, answered); // "&Load Customer"
    QVERIFY(keyboard::press(Qt::Key_Return));
    QVERIFY(answered);
    QCOMPARE(x.account(), QStringLiteral("A4"));
    QVERIFY(foundPanel->isHidden());

    QVERIFY(mouse::press(searchBy));
    QVERIFY(keyboard::typeOver(criteria, QStringLiteral("oak")));
    QVERIFY(mouse::press(startSearch));
    QCOMPARE(x.account(), QStringLiteral("A5")); // one match: loaded at once, the one-row list shown too
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("Firm 5"));
    QVERIFY(!foundPanel->isHidden());
    QCOMPARE(found->Rows(), 2);

    QVERIFY(mouse::press(searchBy));
    QVERIFY(keyboard::typeOver(criteria, QStringLiteral("nowhere")));
    QVERIFY(mouse::press(startSearch));
    // No match: a message appears, the customer shown stays A5, and no list shows.
    QCOMPARE(x.shown(), QStringList{"No Customer Record meets this Criteria"});
    QCOMPARE(x.account(), QStringLiteral("A5"));
    QVERIFY(foundPanel->isHidden());

    x.t.prompter.shown.clear();
    QVERIFY(mouse::press(searchBy));
    QVERIFY(keyboard::typeOver(criteria, QString()));
    QVERIFY(mouse::press(startSearch));
    // Empty criteria are refused with their own message.
    QCOMPARE(x.shown(), QStringList{"You must enter some criteria data for the Search"});
}

// A found customer is chosen as a click chooses it: by Enter or Space on the current row, and
// the pop-up also opens by the right or middle button, the context-menu key and Shift+F10;
// "Load Customer" loads that row.
void TestCustomerForm::searchResultsChosenByKeyboard_data() {
    QTest::addColumn<int>("key"); // 0: a click on the row with `button`
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    // Key rows press the key with row 3 current. Button rows click the first cell of row 3 with
    // that button.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 0;
    QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 0;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("click") << 0 << int(Qt::NoModifier) << int(Qt::LeftButton);
    QTest::newRow("right-click") << 0 << int(Qt::NoModifier) << int(Qt::RightButton);
    QTest::newRow("middle click") << 0 << int(Qt::NoModifier) << int(Qt::MiddleButton);
}
// The complete customer list, opened from the menu, holds a heading row and the five customers, so
// row 3 is A3.
void TestCustomerForm::searchResultsChosenByKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    Fixture x(five());
    x.open();
    QVERIFY(QTest::qWaitForWindowActive(x.f));
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuPrint"))); // the complete list
    FlexGrid* found = control<FlexGrid>(x.f, "fgCustomersFound");
    QCOMPARE(found->Rows(), 6);
    bool answered = false;
    // Opened by a key, the pop-up has its first entry highlighted: Enter chooses it.
    answerPopup(key ? Qt::Key_Return : Qt::Key_L, answered);
    // A click needs no focus. A key needs the grid focused and its current row moved to 3 first.
    if (key == 0) {
        QVERIFY(mouse::clickCell(found, 3, 0, Qt::MouseButton(button)));
    } else {
        found->setFocus();
        QVERIFY(keyboard::arrowTo(found, 3));
        QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    }
    // After loading, the list closes and its menu entry reads View again.
    QVERIFY(answered);
    QCOMPARE(x.account(), QStringLiteral("A3"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("Firm 3"));
    QVERIFY(control<QGroupBox>(x.f, "fraCustomersFound")->isHidden());
    QCOMPARE(control<QAction>(x.f, "mnuPrint")->text(), QStringLiteral("&View Customer List"));
}

// Four records, so the list has a heading row plus four rows, with record numbers 1 to 4 in column
// 2. The menu entry reads Close while the list shows. The Locate button closes the list, and the
// entry reads View again.
void TestCustomerForm::completeListToggles() {
    Fixture x(five().mid(0, 4));
    x.open();
    QAction* listToggle = control<QAction>(x.f, "mnuPrint");
    QVERIFY(mouse::chooseAction(listToggle));
    QCOMPARE(listToggle->text(), QStringLiteral("&Close Customer List"));
    QCOMPARE(control<QGroupBox>(x.f, "fraCustomersFound")->title(), QStringLiteral("Complete Customer List"));
    QCOMPARE(control<FlexGrid>(x.f, "fgCustomersFound")->Rows(), 5);
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(control<FlexGrid>(x.f, "fgCustomersFound")->TextMatrix(r, 2), QString::number(r));
    QCOMPARE(x.shown(), QStringList());
    QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::LocateInNameListButton)));
    QVERIFY(control<QGroupBox>(x.f, "fraCustomersFound")->isHidden());
    QCOMPARE(listToggle->text(), QStringLiteral("&View Customer List"));
}

// The Find button swaps the Name box for the editable list of names.
void TestCustomerForm::typeAheadCompletesAndBackspaceDoesNot() {
    Fixture x({business("A1", "Acme"), individual("A2", "Anna", "A", "Smith"),
               individual("A3", "Bob", "", "Smyth")});
    x.open();
    QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::FindInNameListButton)));
    QComboBox* accounts = control<QComboBox>(x.f, "cboAccounts");
    QVERIFY(!accounts->isHidden());
    QVERIFY(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->isHidden());
    QLineEdit* edit = accounts->lineEdit();
    // "smi", typed in lower case, is completed from "Smith, Anna A". The typed letters stay as
    // typed and the rest is selected, so Backspace removes only the completion.
    QTest::keyClicks(edit, QStringLiteral("smi"));
    QCOMPARE(edit->text(), QStringLiteral("smith, Anna A"));
    QCOMPARE(edit->selectedText(), QStringLiteral("th, Anna A"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("smi"));

    // Leaving the list with a name typed without the trailing blanks finds the entry.
    QVERIFY(QTest::qWaitForWindowActive(x.f));
    QVERIFY(mouse::click(edit));
    QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(edit, QStringLiteral("Smyth, Bob"));
    // Tab leaves the list. The entry typed without trailing blanks still finds Bob Smyth, who has
    // no initial, and the list gives way to that record's boxes.
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QCOMPARE(x.account(), QStringLiteral("A3"));
    QVERIFY(accounts->isHidden());
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::First)->text(), QStringLiteral("Bob"));
}

// Three headings on file. The six heading boxes fill the rest with "Heading #n", counting n from
// 1.
void TestCustomerForm::auxiliaryScreen() {
    Fixture x({business("A1", "Smith Garage"), business("A2", "Two")});
    x.t.data.put(QStringLiteral("/AuxHeadings.txt"), "Gate\r\nDog\r\nAlarm\r\n");
    x.open();
    QGroupBox* auxPanel = control<QGroupBox>(x.f, "fraAux");
    QPlainTextEdit* alarmBox = control<QPlainTextEdit>(x.f, "txtAux", 2);
    QCOMPARE(control<QLineEdit>(x.f, "txtHeading", 2)->text(), QStringLiteral("Alarm"));
    QCOMPARE(control<QLineEdit>(x.f, "txtHeading", 3)->text(), QStringLiteral("Heading #4"));
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    QVERIFY(!auxPanel->isHidden());
    // The account label names record 1.
    QCOMPARE(control<QLabel>(x.f, "lblAccount")->text(), QStringLiteral("Smith Garage"));
    QString hints;
    for (const QLabel* l : auxPanel->findChildren<QLabel*>())
        hints += l->text() + QLatin1Char('|');
    for (const char* hint : {"Headings apply to all Accounts", "You can create six different Headings",
                             "Enter unique data in each box for each account."})
        QVERIFY2(hints.contains(QLatin1String(hint)), hint);

    // A double-click on a data box opens the larger screen on that box's text. The caption counts
    // boxes from 1, so box index 2 shows as "# 3".
    QVERIFY(keyboard::typeOver(alarmBox, QStringLiteral("code 1234")));
    QVERIFY(mouse::doubleClick(alarmBox->viewport()));
    QCOMPARE(control<QLabel>(x.f, "lblEditing")->text(),
             QStringLiteral("Editing Data Box # 3 - Alarm - for Smith Garage"));
    QVERIFY(
        keyboard::typeOver(control<QPlainTextEdit>(x.f, "txtBig"), QStringLiteral("side door, blue gate")));
    // Return in the larger screen starts a new line.
    QVERIFY(keyboard::press(Qt::Key_Return));
    QVERIFY(keyboard::type(QStringLiteral("dog in yard")));
    // The larger screen's buttons are in sight once the event loop has laid the screen out.
    QPushButton* hide = control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::HideBigButton);
    QVERIFY(QTest::qWaitFor([hide] { return !hide->visibleRegion().isEmpty(); }, 5000));
    // Hide puts the larger screen's text back into its box, with lines joined by "\n".
    QVERIFY(mouse::press(hide));
    QCOMPARE(alarmBox->toPlainText(), QStringLiteral("side door, blue gate\ndog in yard"));

    // The Next Account button saves the boxes and loads account 2, whose boxes are empty.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux",
                                              frmNewCustomer::NextAccountButton))); // saves, shows account 2
    QCOMPARE(x.account(), QStringLiteral("A2"));
    QCOMPARE(control<QLabel>(x.f, "lblAccount")->text(), QStringLiteral("Two"));
    QCOMPARE(alarmBox->toPlainText(), QString());
    QVERIFY(mouse::press(control<QPushButton>(
        x.f, "cmdSaveAux", frmNewCustomer::NextAccountButton))); // the last account: saved, no move
    QCOMPARE(x.account(), QStringLiteral("A2"));
    // Back on A1, the text read from the file ends with a line break, since the file ends each
    // line with CRLF. The save on Close writes it without adding another line.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::PreviousAccountButton)));
    QCOMPARE(alarmBox->toPlainText(), QStringLiteral("side door, blue gate\ndog in yard\n"));
    QVERIFY(mouse::press(control<QPushButton>(
        x.f, "cmdSaveAux", frmNewCustomer::CloseAuxButton))); // saved again: no line is added
    QVERIFY(auxPanel->isHidden());
    // A box is written as lines ending in CRLF. An empty box is written as a single CRLF.
    QCOMPARE(x.t.data.bytes(QStringLiteral("/AuxFiles/A1/AuxFile2/Data.txt")),
             QByteArray("side door, blue gate\r\ndog in yard\r\n"));
    QCOMPARE(x.t.data.bytes(QStringLiteral("/AuxFiles/A2/AuxFile0/Data.txt")), QByteArray("\r\n"));

    // The headings are changed on the screen opened again.
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    // The double-click empties heading 2. Saving then writes all six headings, the three defaults
    // included.
    QVERIFY(mouse::doubleClick(control<QLineEdit>(x.f, "txtHeading", 1)));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::SaveHeadingsButton)));
    QCOMPARE(x.t.data.bytes(QStringLiteral("/AuxHeadings.txt")),
             QByteArray("Gate\r\n\r\nAlarm\r\nHeading #4\r\nHeading #5\r\nHeading #6\r\n"));
}

// The larger data screen from the keyboard: F2 in a data box opens it for that box with the
// focus in it, its "Hi&de" puts the text back, and "Close Screen" writes the file.
void TestCustomerForm::largerDataScreenByKeyboard() {
    // Two headings, so data box 1 is "Dog".
    Fixture x({business("A1", "Smith Garage")});
    x.t.data.put(QStringLiteral("/AuxHeadings.txt"), "Gate\r\nDog\r\n");
    x.open();
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    // The menu returns the focus elsewhere, so the form is made active again before keys are sent.
    QVERIFY(keyboard::activate(x.f)); // the window the menu closed back to
    QPlainTextEdit* dogBox = control<QPlainTextEdit>(x.f, "txtAux", 1);
    QPlainTextEdit* big = control<QPlainTextEdit>(x.f, "txtBig");
    QVERIFY(mouse::click(dogBox->viewport()));
    QTest::keyClicks(dogBox, QStringLiteral("dog in yard"));
    // F2 in a data box opens the larger screen on that box, with the focus in it and the box's
    // text.
    QVERIFY(keyboard::press(Qt::Key_F2));
    QVERIFY(!control<QGroupBox>(x.f, "fraBig")->isHidden());
    QCOMPARE(QApplication::focusWidget(), big);
    QCOMPARE(big->toPlainText(), QStringLiteral("dog in yard"));
    QCOMPARE(control<QLabel>(x.f, "lblEditing")->text(),
             QStringLiteral("Editing Data Box # 2 - Dog - for Smith Garage"));
    // Ctrl+End puts the caret at the end, so the added words follow the existing text.
    QVERIFY(keyboard::press(Qt::Key_End, Qt::ControlModifier));
    QTest::keyClicks(big, QStringLiteral(", side door"));
    // Hide is reached by Tab and pressed with Space, as a keyboard user does it.
    QVERIFY(keyboard::tabTo(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::HideBigButton)));
    QVERIFY(keyboard::press(Qt::Key_Space));
    QVERIFY(control<QGroupBox>(x.f, "fraBig")->isHidden());
    QCOMPARE(dogBox->toPlainText(), QStringLiteral("dog in yard, side door"));
    // Enter in a data box still starts a new line of the box.
    QTest::keyClick(dogBox, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(dogBox, Qt::Key_Return);
    QVERIFY(control<QGroupBox>(x.f, "fraBig")->isHidden());
    QCOMPARE(dogBox->toPlainText(), QStringLiteral("dog in yard, side door\n"));
    // Close writes the box, ending it with CRLF.
    QVERIFY(mouse::click(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::CloseAuxButton)));
    QCOMPARE(x.t.data.bytes(QStringLiteral("/AuxFiles/A1/AuxFile1/Data.txt")),
             QByteArray("dog in yard, side door\r\n"));
}

// The search and what it found take the data screen's place while they show; it comes back as
// it was, its larger data screen open with the text being edited, when they go.
void TestCustomerForm::searchTakesTheDataScreensPlace() {
    // The data screen is opened with its larger screen on box 1, holding unsaved text.
    Fixture x(five());
    x.open();
    QGroupBox* aux = control<QGroupBox>(x.f, "fraAux");
    QGroupBox* big = control<QGroupBox>(x.f, "fraBig");
    QGroupBox* search = control<QGroupBox>(x.f, "fraSearch");
    QGroupBox* found = control<QGroupBox>(x.f, "fraCustomersFound");
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    QVERIFY(keyboard::activate(x.f));
    QVERIFY(mouse::doubleClick(control<QPlainTextEdit>(x.f, "txtAux", 0)->viewport()));
    QTest::keyClicks(control<QPlainTextEdit>(x.f, "txtBig"), QStringLiteral("side door"));
    // The search panel takes the data screen's place. Hiding it brings the data screen back, with
    // the larger screen and its text as they were.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton)));
    QVERIFY(search->isVisible());
    QVERIFY(!aux->isVisible());
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdHideSearch")));
    QVERIFY(!search->isVisible());
    QVERIFY(aux->isVisible() && big->isVisible());
    QCOMPARE(control<QPlainTextEdit>(x.f, "txtBig")->toPlainText(), QStringLiteral("side door"));
    // What a search found, likewise.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton)));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(x.f, "txtSearchfor"), QStringLiteral("A")));
    // A search for "A" finds customers, so the found list shows in place of the data screen.
    // cmdRetry closes the list, and the data screen returns the same way.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdStartSearch")));
    QVERIFY(found->isVisible());
    QVERIFY(!aux->isVisible());
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdRetry")));
    QVERIFY(aux->isVisible() && big->isVisible());
}

// Six boxes are typed on A1 with RETAIN ticked. Next Account carries the text to B2, and Close
// writes it to B2's six files.
void TestCustomerForm::retainCarriesBoxesToTheNextAccount() {
    Fixture x({business("A1", "One"), business("B2", "Two")});
    x.open();
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    for (int i = 0; i < 6; ++i)
        QVERIFY(
            keyboard::typeOver(control<QPlainTextEdit>(x.f, "txtAux", i), QStringLiteral("same %1").arg(i)));
    QVERIFY(mouse::tick(control<QCheckBox>(x.f, "ckSaveAux")));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::NextAccountButton)));
    QCOMPARE(x.account(), QStringLiteral("B2"));
    QCOMPARE(control<QPlainTextEdit>(x.f, "txtAux", 5)->toPlainText(), QStringLiteral("same 5"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::CloseAuxButton)));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(x.t.data.bytes(QStringLiteral("/AuxFiles/B2/AuxFile%1/Data.txt").arg(i)),
                 QStringLiteral("same %1\r\n").arg(i).toLatin1());
}

// The data screen names the account the form shows, whose files a save of its boxes writes, however
// the form came to it: a navigation button, a search, the data screen's own buttons, Add New; the
// larger data screen's caption repeats it while it is open.
void TestCustomerForm::accountLabelNamesTheAccountShown() {
    // The label composes Title, First and Last: "Ms Ann Lee".
    CustomerRecord ann = individual("A1", "Ann", "K", "Lee");
    ann.Title = QStringLiteral("Ms");
    Fixture x({ann, business("1001", "Able Brothers Plumbing"), business("B3", "Corner Shop")});
    x.open();
    QLabel* account = control<QLabel>(x.f, "lblAccount");
    QLabel* editing = control<QLabel>(x.f, "lblEditing");
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    QCOMPARE(account->text(), QStringLiteral("Ms Ann Lee"));
    // The label follows Next. The larger screen's caption follows First while the larger screen
    // stays open.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    QCOMPARE(x.account(), QStringLiteral("1001"));
    QCOMPARE(account->text(), QStringLiteral("Able Brothers Plumbing"));
    QVERIFY(mouse::doubleClick(control<QPlainTextEdit>(x.f, "txtAux", 0)->viewport()));
    QCOMPARE(editing->text(),
             QStringLiteral("Editing Data Box # 1 - Heading #1 - for Able Brothers Plumbing"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::FirstButton)));
    QCOMPARE(x.account(), QStringLiteral("A1"));
    QCOMPARE(account->text(), QStringLiteral("Ms Ann Lee"));
    QCOMPARE(editing->text(), QStringLiteral("Editing Data Box # 1 - Heading #1 - for Ms Ann Lee"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::HideBigButton)));

    // A search that finds one customer loads it.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton)));
    // "b3" finds only B3, which loads at once. cmdRetry closes the one-row list.
    QVERIFY(keyboard::typeOver(control<QLineEdit>(x.f, "txtSearchfor"), QStringLiteral("b3")));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdStartSearch")));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdRetry")));
    QCOMPARE(x.account(), QStringLiteral("B3"));
    QCOMPARE(account->text(), QStringLiteral("Corner Shop"));
    // The data screen's Previous Account moves from record 3 to record 2.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::PreviousAccountButton)));
    QCOMPARE(account->text(), QStringLiteral("Able Brothers Plumbing"));
    // A name typed is the name the next save stores.
    x.type(CustomerEntry::Name, QStringLiteral("Able Brothers"));
    // The label takes the typed name before any save.
    QCOMPARE(account->text(), QStringLiteral("Able Brothers"));
    // RETAIN keeps the boxes' text, which the next save writes into the account now shown.
    QVERIFY(keyboard::typeOver(control<QPlainTextEdit>(x.f, "txtAux", 1), QStringLiteral("blue gate")));
    QVERIFY(mouse::tick(control<QCheckBox>(x.f, "ckSaveAux")));
    // Last moves to B3 with the box text kept, and Close writes it into B3's box 2 file.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::LastButton)));
    QCOMPARE(account->text(), QStringLiteral("Corner Shop"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSaveAux", frmNewCustomer::CloseAuxButton)));
    QCOMPARE(x.t.data.bytes(QStringLiteral("/AuxFiles/B3/AuxFile1/Data.txt")), QByteArray("blue gate\r\n"));
    // A new customer has no name yet.
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    QCOMPARE(account->text(), QStringLiteral("Corner Shop"));
    // Add New shows an empty label, since the pending customer has no name.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNew")));
    QCOMPARE(account->text(), QString());
}

// A user's "&" shows as typed wherever the user's text is a caption: here the data screen's
// frame and the larger data screen's caption. What shows is what assistive technology reads.
void TestCustomerForm::usersTextShowsAsTypedInCaptions() {
    // A name with "&" and angle brackets, which a caption could take as a shortcut marker or as
    // markup.
    Fixture x({business("1001", "Able Brothers Plumbing, Heating & Air <East>")});
    x.open();
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    // Reads the name that assistive technology gets. A widget without an interface yields a text
    // that no expected value matches.
    const auto shown = [](QWidget* w) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
    };
    QCOMPARE(shown(control<QGroupBox>(x.f, "fraAux")),
             QStringLiteral("Data for Able Brothers Plumbing, Heating & Air <East>"));
    QCOMPARE(shown(control<QLabel>(x.f, "lblAccount")),
             QStringLiteral("Able Brothers Plumbing, Heating & Air <East>"));
    QVERIFY(mouse::doubleClick(control<QPlainTextEdit>(x.f, "txtAux", 2)->viewport()));
    QCOMPARE(shown(control<QLabel>(x.f, "lblEditing")),
             QStringLiteral(
                 "Editing Data Box # 3 - Heading #3 - for Able Brothers Plumbing, Heating & Air <East>"));
}

// A customer's texts longer than their boxes show from their start when a customer is loaded,
// also one loaded over another (a box given a text again).
void TestCustomerForm::boxesFilledByTheProgramShowTheirStart() {
    // Name, address and email are each wider than their boxes. b repeats a's long texts under
    // another number and name, so the second pass loads long texts over long texts.
    CustomerRecord a = business("1001", "Able Brothers Plumbing, Heating & Air Conditioning Co",
                                "Springfield Township North");
    a.Address1 = QStringLiteral("12345 North Old Springfield Industrial Parkway");
    a.Email = QStringLiteral("accounts.receivable@ablebrothersplumbing.example.com");
    CustomerRecord b = a;
    b.AcctNo = QStringLiteral("1002");
    b.AcctName = QStringLiteral("Brown Brothers Plumbing, Heating & Air Conditioning Co");
    Fixture x({a, b});
    x.open();
    QList<QLineEdit*> boxes{control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name),
                            control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Address1),
                            control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Email)};
    // Pass one checks record 1 as loaded. Pass two checks record 2, loaded over it by Next.
    for (int step = 0; step < 2; ++step) {
        for (QLineEdit* box : boxes) {
            // The text must overflow for the check to mean anything. A caret at 0 whose rectangle
            // sits in the box's left quarter shows that the start is scrolled into view.
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->width(),
                     qPrintable(box->text()));
            QVERIFY2(box->cursorPosition() == 0, qPrintable(box->text()));
            // The start shows: the caret's place, at the text's start, is at the box's left.
            QVERIFY2(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < box->width() / 4,
                     qPrintable(box->text()));
        }
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdNav", customerlists::NextButton)));
    }
    // A box the user types in keeps the caret where the typing goes.
    QLineEdit* name = boxes.first();
    // After typing, the box holds the text as typed.
    QVERIFY(keyboard::typeOver(name, QStringLiteral("Brown Brothers Heating & Co")));
    QCOMPARE(name->text(), QStringLiteral("Brown Brothers Heating & Co"));
}

// The customers found fill the room the window gives them: on a 1024x768 screen not fewer than
// the ten rows a wheel notch moves, all in sight with the window within the screen.
void TestCustomerForm::searchResultsFillTheWindow() {
    // Thirty-six customers, "A1" to "A36". The search below lists them all: a heading row plus 36.
    QList<CustomerRecord> many;
    for (int i = 1; i <= 36; ++i)
        many << business(QStringLiteral("A%1").arg(i), QStringLiteral("Firm %1").arg(i));
    Fixture x(many);
    // The form is placed on the smaller screen before it opens, so its first layout has to fit
    // that screen.
    QScreen* small = unseen::placeOn(*x.f, QStringLiteral("projector"));
    x.open();
    // The data screen open first: the list takes its place.
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "Command1", frmNewCustomer::SearchCriteriaButton)));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(x.f, "txtSearchfor"), QStringLiteral("A")));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdStartSearch")));
    FlexGrid* grid = control<FlexGrid>(x.f, "fgCustomersFound");
    QCOMPARE(grid->Rows(), 37);
    // settle() lets the layout finish before rows are measured.
    settle();
    int whole = 0;
    // A row counts only when both its top and its bottom lie inside the viewport.
    for (int r = 0; r < grid->rowCount(); ++r) {
        const int top = grid->rowViewportPosition(r);
        if (top >= 0 && top + grid->rowHeight(r) <= grid->viewport()->height()) ++whole;
    }
    QVERIFY2(whole >= 10, qPrintable(QString::number(whole)));
    QVERIFY(small->availableGeometry().contains(x.f->frameGeometry()));
    // In sight: the grid whole inside the window, with no column of panels to scroll.
    const QRect inWindow(grid->mapTo(x.f, QPoint(0, 0)), grid->size());
    QVERIFY(x.f->rect().contains(inWindow));
    // A visible vertical bar other than the grid's own would mean the panels scroll as a column.
    // The grid's bars sit in a container whose parent is the grid, hence the grandparent check.
    for (QScrollBar* bar : x.f->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical && bar->parentWidget() != grid && bar->isVisible())
            QVERIFY2(bar->parentWidget()->parentWidget() == grid, "a column of panels scrolls");
    // Closes the list again.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdRetry")));
}

// The data screen's headings show whole where the window has room; a longer one shows whole as
// its tooltip, above the box's own.
void TestCustomerForm::headingsShowWholeOrAsTooltip() {
    // Five short headings and a sixth too long for its box.
    Fixture x({business("1001", "Able")});
    x.t.data.put(QStringLiteral("/AuxHeadings.txt"),
                 "Make and Model\r\nSecurity Information\r\nSpecial Instructions\r\nGate\r\nDog\r\n"
                 "Directions from the nearest highway exit and where to park the truck\r\n");
    QScreen* small = unseen::placeOn(*x.f, QStringLiteral("projector"));
    x.open();
    QVERIFY(mouse::chooseAction(control<QAction>(x.f, "mnuAux")));
    settle();
    QVERIFY(small->availableGeometry().contains(x.f->frameGeometry()));
    for (int i = 0; i < 6; ++i) {
        QLineEdit* h = control<QLineEdit>(x.f, "txtHeading", i);
        // Eight pixels are allowed for the box's frame and margins.
        const bool whole = h->fontMetrics().horizontalAdvance(h->text()) + 8 <= h->width();
        if (i < 5) {
            QVERIFY2(whole, qPrintable(QStringLiteral("%1 in %2 px").arg(h->text()).arg(h->width())));
            QCOMPARE(h->toolTip(), QStringLiteral("Applies to All Accounts"));
        } else {
            QVERIFY(!whole);
            QCOMPARE(h->toolTip(), h->text() + QStringLiteral("\nApplies to All Accounts"));
        }
        // Each heading shows from its start.
        QCOMPARE(h->cursorPosition(), 0);
    }
}

// Clicking the Name box that holds "Mustang Garage" leaves it empty. The address box keeps "Must
// St" when clicked after typing.
void TestCustomerForm::mustIsClearedOnFocus() {
    Fixture x({business("A1", "Mustang Garage")});
    x.open();
    QVERIFY(QTest::qWaitForWindowActive(x.f));
    QVERIFY(mouse::click(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QString());
    x.type(CustomerEntry::Address1, QStringLiteral("Must St"));
    QVERIFY(mouse::click(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Address1)));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Address1)->text(),
             QStringLiteral("Must St"));
}

// Of 26 letters typed into the emptied number box, only the first 20 are kept.
void TestCustomerForm::typingIsLimited() {
    Fixture x({business("A1", "One")});
    x.open();
    x.type(CustomerEntry::AcctNo, QString());
    QTest::keyClicks(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo),
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo)->text(),
             QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    // Individual: the initial box takes one letter.
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdAcctType")));
    QTest::keyClicks(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Initial), QStringLiteral("QR"));
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Initial)->text(), QStringLiteral("Q"));
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdAcctType"))); // the business name box again
    QVERIFY(mouse::click(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name))); // after its text
    QTest::keyClicks(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name),
                     QStringLiteral("x\"")); // the double quote is refused
    QCOMPARE(control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::Name)->text(), QStringLiteral("Onex"));
    // The double quote is refused with a message. The letter typed before it goes in.
    QCOMPARE(x.shown(), QStringList{"This character, (\") is invalid for this field"});
}

// Text pasted through the box's own menu or dropped on it is cut to the room left, as typed
// and Ctrl+V-pasted text is.
void TestCustomerForm::pastedAndDroppedTextIsLimited() {
    // The box holds "ABC" with the caret at its end, and the clipboard holds 60 digits, so a paste
    // has room for 17 characters.
    Fixture x({business("A1", "One")});
    x.open();
    QLineEdit* box = control<QLineEdit>(x.f, "txtCustomer", CustomerEntry::AcctNo);
    x.type(CustomerEntry::AcctNo, QStringLiteral("ABC"));
    box->setCursorPosition(3);
    QApplication::clipboard()->setText(QString(60, QLatin1Char('9')));
    // A right-click offscreen reaches the box as a bare mouse event: the menu it brings is asked
    // for as the window system asks for it.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &menuEvent);
    // The menu the box opens is a visible top-level QMenu, and its Paste entry is found by its
    // text.
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QStringLiteral("&Paste"))) paste = a;
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    // Clicking the entry pastes. The wait lets the menu close before the box is read.
    QVERIFY(mouse::click(menu, menu->actionGeometry(paste).center()));
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
    // 3 typed characters plus 17 pasted make 20.
    QCOMPARE(box->text(), QStringLiteral("ABC") + QString(17, QLatin1Char('9')));

    // Everything is selected, so the drop replaces the whole text and has all 20 places.
    box->selectAll();
    QMimeData mime;
    mime.setText(QString(60, QLatin1Char('8')) + QLatin1Char('"'));
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Offscreen there is no drag in progress to deliver the drop: it goes through the box's
    // event filters as Qt would send it, then to the box.
    bool filtered = false;
    // The loop stops at the first filter that takes the event.
    for (QObject* filter : box->children())
        filtered = filtered || filter->eventFilter(box, &drop);
    QVERIFY(filtered);
    // Twenty of the dropped characters are kept; the rest, the quote among them, are cut.
    QCOMPARE(box->text(), QString(20, QLatin1Char('8')));
}

// Creates the application object and runs each test slot in declaration order. The moc include
// below compiles this file's Q_OBJECT class.
QTEST_MAIN(TestCustomerForm)
#include "tst_customer_form.moc"
