// The contract form driven as the user drives it: from the main menu through the customer
// form to the written contract.
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/BusinessData.h"
#include "customers/RtfDocument.h"
#include "customers/forms/frmContract.h"
#include "customers/forms/frmNewCustomer.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// The file name carries "1001" with no blanks although the default account number is "1001  ", so
// the name is built from the trimmed number.
const QString kContract = QStringLiteral("/Templates/Contracts/Contract - 1001.rtf");

QByteArray shippedTemplate() {
    // TEMPLATE_FILE is set by the build; if it cannot be opened the template stored for the test
    // is empty.
    QFile f(QStringLiteral(TEMPLATE_FILE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected bytes; UPDATE_GOLDEN=1 writes what the program wrote instead.
QByteArray golden(const QString& name, const QByteArray& actual) {
    QFile f(QStringLiteral(GOLDEN_DIR "/") + name);
    // Writing happens only when UPDATE_GOLDEN is set and the file opens; returning the actual
    // bytes then makes that run's comparison pass.
    if (qEnvironmentVariableIsSet("UPDATE_GOLDEN") && f.open(QIODevice::WriteOnly)) {
        f.write(actual);
        return actual;
    }
    // A missing golden file gives empty bytes, so the comparison fails instead of passing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The plain text of a written contract.
QString plainOf(const QByteArray& rtf) {
    // A contract that does not parse gives an empty string, so the contains checks fail rather
    // than dereference nothing.
    const std::optional<RtfDocument> doc = RtfDocument::parse(rtf);
    return doc ? doc->plainText() : QString();
}

// A started application: one customer, the business data, two catalogue services and the
// delivered template; the main menu has opened the customer form for a contract and the
// customer form has handed its customer on.
class Road {
  public:
    // The clock is fixed at 31 January 2024, 09:30, so the calendar's starting day and the
    // "commencing on 1/31/2024" text are the same on every run.
    explicit Road(const QString& acctNo = QStringLiteral("1001  "),
                  const QString& name = QStringLiteral("Acme Garage")) {
        t.clock.current = QDateTime(QDate(2024, 1, 31), QTime(9, 30));
        CustomerRecord c;
        c.AcctNo = acctNo;
        c.AcctName = name;
        c.Address1 = QStringLiteral("12 Elm St");
        c.Address2 = QStringLiteral("Suite 5");
        c.City = QStringLiteral("Springfield");
        c.ServiceCity = QStringLiteral("Springfield");
        c.State = QStringLiteral("IL");
        c.Zip = QStringLiteral("62704");
        c.Address4 = QStringLiteral("62704");
        c.Telephone = QStringLiteral("(555)123-4567");
        c.AcctType = QStringLiteral("Business");
        t.data.put(CustomerRecord::kFile, c.encode());
        BusinessData b;
        // Order: business name, street, an empty second street line, city, state, zip, telephone;
        // the contractor block comes out "Velvet Lawns\n1 Main St\nMacon, GA 31201", leaving the
        // empty line out.
        b.items = {QStringLiteral("Velvet Lawns"), QStringLiteral("1 Main St"), QString(),
                   QStringLiteral("Macon"),        QStringLiteral("GA"),        QStringLiteral("31201"),
                   QStringLiteral("(555)987-6543")};
        b.write(t.data.store());
        // The second price is stored as "$120.5", and the form is expected to show it as
        // "$120.50".
        catalogfiles::write<ServiceRecord>(t.data.store(),
                                           {{"Mowing", "$45.00", 4}, {"Hedge Trimming", "$120.5", 8}});
        // The delivered template is put at the data folder's root, where Build reads it; tests
        // that change it must do so before open().
        t.data.put(QStringLiteral("/GenericContract.rtf"), shippedTemplate());
    }
    // Main menu routine 0, then "Select this &Account and Start  Routine".
    void open() {
        // Starting the test application must succeed before any form is reached.
        QVERIFY(t.start());
        QVERIFY(openRoutine(t.app, mainmenu::kCreateContract));
        auto& customers = t.app.form<frmNewCustomer>();
        QCOMPARE(t.app.activeForm(), &customers);
        // The caption has two spaces before "Routine", and the check keeps them.
        QCOMPARE(control<QPushButton>(customers, "cmdCustomer", frmNewCustomer::StartRoutineButton)->text(),
                 QStringLiteral("Select this &Account and Start  Routine"));
        QVERIFY(
            mouse::press(control<QPushButton>(customers, "cmdCustomer", frmNewCustomer::StartRoutineButton)));
        f = &t.app.form<frmContract>();
        QCOMPARE(t.app.activeForm(), f);
        // Messages shown on the way in are cleared, so each test sees only those from its own
        // steps.
        t.prompter.shown.clear();
    }
    // Build, the first service, Create.
    void create(int service = 0) {
        // Build loads the template; only after it is Create enabled.
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdGeneric")));
        QVERIFY(control<QPushButton>(f, "cmdAddServicetoBody")->isEnabled());
        QComboBox* services = control<QComboBox>(f, "cboServices");
        // The chosen service is picked by its text at the given index, 0 being Mowing and 1 Hedge
        // Trimming.
        QVERIFY(keyboard::chooseInCombo(services, services->itemText(service)));
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdAddServicetoBody")));
    }
    QStringList shown() const { return t.prompter.texts(); }
    // value() gives an empty entry when index i has no message, so a missing message fails the
    // comparison instead of crashing.
    QString title(int i) const { return t.prompter.shown.value(i).title; }
    // Back on the menu means the startup form is the active form and the contract form is hidden.
    bool onMenu() { return t.app.activeForm() == &t.app.form<frmStartup>() && f->isHidden(); }

    TestApp t;
    // Set by open(), or by hand in tests that skip the customer form.
    frmContract* f = nullptr;
};

} // namespace

class TestContractForm : public QObject {
    Q_OBJECT
  private slots:
    void controls();
    void menuToWrittenContract();
    void existingContract();
    void unusableTemplate_data();
    void unusableTemplate();
    void unsafeAccountNumber();
    void noServiceChosen();
    void failedSave();
    void fileErrors_data();
    void fileErrors();
    void manualService();
    void typedDuration();
    void priceBox();
    void earlierCommencementDate();
    void readBackByAnotherReader();
    void longPathAndNamesFitTheScreen();
    void businessDataFromBothSidesOfTheSave();
    void accentsReadBackByAnotherReader();
    void customerNamedInFull_data();
    void customerNamedInFull();
};

// Checks captions, starting state, the filled blocks and lists, the linked price and service
// boxes, manual mode, and both ways out of the form.
void TestContractForm::controls() {
    Road r;
    r.open();
    frmContract& f = *r.f;
    QGroupBox* manual = control<QGroupBox>(f, "fraManual");
    QCOMPARE(f.windowTitle(), QStringLiteral("Contract Creation Form"));
    QCOMPARE(control<QGroupBox>(f, "fraStart")->title(), QStringLiteral("Account Information"));
    QCOMPARE(control<QGroupBox>(f, "fraServices")->title(), QStringLiteral("Create from Services"));
    QCOMPARE(manual->title(), QStringLiteral("Create Manually"));
    QCOMPARE(control<QPushButton>(f, "cmdGeneric")->toolTip(), QStringLiteral("Loads the Default template"));
    QCOMPARE(control<QPushButton>(f, "cmdMenu")->toolTip(), QStringLiteral("Returns to the main menu"));
    QCOMPARE(control<QMenu>(f, "mnuShow")->title(), QStringLiteral("&Show Services"));
    QVERIFY(control<QAction>(f, "mnuServices")->isEnabled());
    QVERIFY(manual->isHidden());
    QVERIFY(!control<QPushButton>(f, "cmdAddServicetoBody")->isEnabled());
    // What the label shows: the zero-width spaces that let the path break anywhere show as nothing.
    const QString instructions = control<QLabel>(f, "lblInstructions")->text().remove(QChar(0x200B));
    // Ten line breaks give eleven lines; section 9 takes everything from the tenth line on, the
    // last two lines naming the folder.
    QCOMPARE(instructions.count('\n'), 10);
    QCOMPARE(instructions.section('\n', 9),
             "You will find it on your " + QDir(r.t.data.path()).absolutePath() +
                 "/Templates/Contracts Folder.\nUse Microsoft Word or WordPad to alter or Print it.");
    // The blocks and the lists.
    QCOMPARE(control<QLabel>(f, "lblCustomerName")->text(), QStringLiteral("Acme Garage"));
    QCOMPARE(control<QLabel>(f, "lblCustomerTel")->text(), QStringLiteral("(555)123-4567"));
    QCOMPARE(control<QPlainTextEdit>(f, "txtCustomerInfo")->toPlainText(),
             QStringLiteral("Acme Garage\n12 Elm St\nSuite 5\nSpringfield, IL 62704"));
    QCOMPARE(control<QPlainTextEdit>(f, "txtContractor")->toPlainText(),
             QStringLiteral("Velvet Lawns\n1 Main St\nMacon, GA 31201"));
    QCOMPARE(control<QComboBox>(f, "cboPrices")->itemText(1), QStringLiteral("$120.50"));
    // No service is chosen at first, so Create has nothing to write until one is picked.
    QCOMPARE(control<QComboBox>(f, "cboServices")->currentIndex(), -1);
    QVERIFY(keyboard::chooseInCombo(control<QComboBox>(f, "cboPrices"), QStringLiteral("$120.50")));
    // Choosing a price picks the service stored with it, so the two boxes follow each other.
    QCOMPARE(control<QComboBox>(f, "cboServices")->currentText(), QStringLiteral("Hedge Trimming"));
    QCOMPARE(control<QListWidget>(f, "lstFrequency")->currentItem()->text(), QStringLiteral("Monthly"));
    QCOMPARE(control<QComboBox>(f, "cboDuration")->currentText(), QStringLiteral("1 Year"));
    QCOMPARE(control<QCalendarWidget>(f, "Calendar1")->selectedDate(), QDate(2024, 1, 31));
    // Manual mode hides the services frame and shows the manual one with a zero price.
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuManual")));
    QVERIFY(control<QGroupBox>(f, "fraServices")->isHidden());
    QVERIFY(!manual->isHidden());
    QCOMPARE(control<QLineEdit>(f, "txtPrice")->text(), QStringLiteral("$0.00"));
    // Return to the menu and the close box.
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdMenu")));
    QVERIFY(r.onMenu());
    // Shown again after Return to Menu, the form's close box ends the application, which Return to
    // Menu does not.
    r.f->Show();
    r.f->close();
    QVERIFY(r.t.quitCalled);
}

void TestContractForm::menuToWrittenContract() {
    Road r;
    r.open();
    QTextEdit* body = control<QTextEdit>(r.f, "txtBody");
    // The contracts folder does not exist yet; Create must make it.
    QVERIFY(!r.t.data.isDir("/Templates/Contracts"));
    // The clipboard is set to a known value to show at the end that writing the contract leaves it
    // alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    QVERIFY(r.shown().isEmpty());
    QVERIFY(body->toPlainText().startsWith(QStringLiteral("Service Agreement\n")));
    QComboBox* services = control<QComboBox>(r.f, "cboServices");
    // Index 1 is Hedge Trimming; renewal, frequency entry 1 and duration entry 2 change the text
    // from its defaults.
    QVERIFY(keyboard::chooseInCombo(services, services->itemText(1)));
    QVERIFY(mouse::tick(control<QCheckBox>(r.f, "ckRenew")));
    QVERIFY(mouse::clickEntry(control<QListWidget>(r.f, "lstFrequency"), 1));
    QComboBox* duration = control<QComboBox>(r.f, "cboDuration");
    QVERIFY(keyboard::chooseInCombo(duration, duration->itemText(2)));
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdAddServicetoBody")));
    // The message names the absolute data folder path, so it is built from the test's own folder.
    QCOMPARE(r.shown(), QStringList{"The Contract has been Created\n"
                                    "You can modify and Print it Using MicroSoft Word or WordPad\n"
                                    "It is named Contract - 1001.rtf and is Located in \n"
                                    "Directory " +
                                    QDir(r.t.data.path()).absolutePath() +
                                    "/Templates/Contracts\n"
                                    "Do not create another Contract for this Customer\n"
                                    "until you have printed this Contract"});
    QCOMPARE(r.title(0), QStringLiteral("Contract Created"));
    // With UPDATE_GOLDEN set this records the bytes written; otherwise they must match the
    // recorded contract byte for byte.
    QCOMPARE(r.t.data.bytes(kContract),
             golden(QStringLiteral("Contract - 1001.rtf"), r.t.data.bytes(kContract)));
    // Create turns itself off once the contract is written, so a second press cannot write again.
    QVERIFY(!control<QPushButton>(r.f, "cmdAddServicetoBody")->isEnabled());
    QVERIFY(body->toPlainText().contains(QStringLiteral("Hedge Trimming - $120.50")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    // Focus puts the caret one line down, at the end of that line.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(body, &focus);
    QCOMPARE(body->textCursor().blockNumber(), 1);
    QVERIFY(body->textCursor().atBlockEnd());
    QCOMPARE(r.t.app.activeForm(), r.f);
}

void TestContractForm::existingContract() {
    Road r;
    r.open();
    r.create();
    const QByteArray first = r.t.data.bytes(kContract);
    QVERIFY(plainOf(first).contains(QStringLiteral("Mowing - $45.00")));

    // No: back to the menu, the file untouched.
    r.t.prompter.shown.clear();
    // The queued answer is No to the prompt that Build raises because a contract already exists.
    r.t.prompter.answers.enqueue(false);
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    QCOMPARE(r.shown(), QStringList{QStringLiteral("A Contract Exists for this Account\n"
                                                   "Click Yes to Delete it and create a new Contract")});
    QCOMPARE(r.title(0), QStringLiteral("Replace Existing Contract"));
    QCOMPARE(r.t.prompter.shown.value(0).byDefault, DefaultAnswer::No); // Enter keeps the contract
    QVERIFY(r.onMenu());
    // Answering No leaves the first contract's bytes unchanged.
    QCOMPARE(r.t.data.bytes(kContract), first);

    // Yes: replaced.
    r.f->Show();
    // The form is shown and activated again, as a user would return to it, before the Yes path.
    QVERIFY(keyboard::activate(r.f));
    r.t.prompter.answers.enqueue(true);
    // With Yes queued, create(1) passes the prompt at Build and writes Hedge Trimming over the
    // Mowing contract.
    r.create(1);
    const QString second = plainOf(r.t.data.bytes(kContract));
    QVERIFY(second.contains(QStringLiteral("Hedge Trimming - $120.50")));
    QVERIFY(!second.contains(QStringLiteral("Mowing")));
}

// A template that is absent, not rich text, or with unclosed groups must all be refused the same
// way.
void TestContractForm::unusableTemplate_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not rich text") << QByteArray("Service Agreement CUSTOMERADDRESS\r\n") << true;
    QTest::newRow("groups do not close") << QByteArray("{\\rtf1 {\\b Service Agreement}") << true;
}

void TestContractForm::unusableTemplate() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    Road r;
    // The template is replaced or deleted before open(), so the form meets it only at Build.
    if (present)
        r.t.data.put(QStringLiteral("/GenericContract.rtf"), bytes);
    else
        QFile::remove(r.t.data.full(QStringLiteral("/GenericContract.rtf")));
    r.open();
    // Beeps are counted from after open(), so only the Build press's beep is measured.
    const int beeps = r.t.beeper.count;
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    QCOMPARE(r.shown(), QStringList{QStringLiteral("The Generic Contract File could not be Found\n"
                                                   "Contact Velmarsoft for a Replacement")});
    // This message uses the application's title instead of a title of its own.
    QCOMPARE(r.title(0), r.t.app.title());
    QCOMPARE(r.t.beeper.count, beeps + 1);
    // A refused template sends the user back to the menu with Create still off and no contract
    // written.
    QVERIFY(r.onMenu());
    QVERIFY(!control<QPushButton>(r.f, "cmdAddServicetoBody")->isEnabled());
    QVERIFY(!r.t.data.exists(kContract));
}

void TestContractForm::unsafeAccountNumber() {
    // The account number "../x" holds a relative path step; the test checks that it is refused
    // before any file name is made from it.
    Road r(QStringLiteral("../x"));
    QVERIFY(r.t.start());
    // Stored by another program: the customer form hands it on as it is.
    r.t.app.data().CustRec() = CustomerRecord::decode(r.t.data.bytes(CustomerRecord::kFile));
    r.f = &r.t.app.form<frmContract>();
    r.f->Show();
    QVERIFY(keyboard::activate(r.f));
    r.t.prompter.shown.clear();
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    QCOMPARE(r.title(0), QStringLiteral("Invalid Account Number"));
    QVERIFY(r.shown().value(0).startsWith(QStringLiteral("The Account Number ../x cannot be used.")));
    QCOMPARE(r.shown().size(), 1);
    QVERIFY(!control<QPushButton>(r.f, "cmdAddServicetoBody")->isEnabled());
    QVERIFY(control<QTextEdit>(r.f, "txtBody")->toPlainText().isEmpty());
    QVERIFY(!r.t.data.isDir("/Templates/Contracts"));
    // No file may appear at the data folder's root where the "../" step could have led.
    QVERIFY(!QFile::exists(r.t.data.full("/x.rtf")));
}

void TestContractForm::noServiceChosen() {
    Road r;
    r.open();
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    // Beeps are counted after Build, so only the refused Create is measured.
    const int beeps = r.t.beeper.count;
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdAddServicetoBody")));
    QCOMPARE(r.shown(), QStringList{QStringLiteral("Select a Service")});
    QCOMPARE(r.title(0), r.t.app.title());
    QCOMPARE(r.t.beeper.count, beeps + 1);
    QVERIFY(control<QPushButton>(r.f, "cmdAddServicetoBody")->isEnabled());
    // The template's CUSTOMERADDRESS placeholder is still in the body, showing the refused Create
    // filled nothing in.
    QVERIFY(r.f->body()->plainText().contains(QStringLiteral("CUSTOMERADDRESS")));
    QVERIFY(!r.t.data.exists(kContract));
}

void TestContractForm::failedSave() {
    Road r;
    r.open();
    // Something that is not a file stands where the contract goes.
    r.t.data.mkdir(kContract);
    r.create();
    QCOMPARE(r.shown().size(), 1);
    QCOMPARE(r.title(0), QStringLiteral("File Error"));
    QVERIFY(r.shown()[0].contains(QStringLiteral("Contract - 1001.rtf")));
    // The folder standing at the path is left in place.
    QVERIFY(r.t.data.isDir(kContract));
}

// A data file that cannot be read or written is told through the one file-error path: the
// beep, the message naming the file, the title "File Error"; nothing is written.
void TestContractForm::fileErrors_data() {
    QTest::addColumn<QString>("step"); // "load", "build" or "create"
    QTest::addColumn<QString>("file"); // a folder stands there
    QTest::addColumn<bool>("backup");  // beside a backup copy that cannot be put back over it
    // The services list fails when the form is made; the template fails at Build; the contract
    // fails at Create.
    QTest::newRow("services list at load") << "load"
                                           << "/Services.txt" << true;
    QTest::newRow("template") << "build"
                              << "/GenericContract.rtf" << true;
    QTest::newRow("template, no backup copy") << "build"
                                              << "/GenericContract.rtf" << false;
    QTest::newRow("contract") << "create"
                              << "/Templates/Contracts/Contract - 1001.rtf" << false;
}

void TestContractForm::fileErrors() {
    QFETCH(QString, step);
    QFETCH(QString, file);
    QFETCH(bool, backup);
    Road r;
    QVERIFY(r.t.start());
    // The backup copy holds the file's current bytes, but the folder made next stands where it
    // would be put back.
    if (backup) r.t.data.put("/Backup" + file, r.t.data.bytes(file));
    // For load and build the real file is removed so a folder can take its place; the contract
    // file does not exist yet before Create.
    if (step != "create") QFile::remove(r.t.data.full(file));
    r.t.data.mkdir(file);
    const int beeps = r.t.beeper.count;
    r.t.prompter.shown.clear();
    // Making the form reads the services list, so in the load row the single message must come
    // from this line alone.
    r.f = &r.t.app.form<frmContract>();
    if (step != "load") {
        // In the other rows the services list is sound and making the form shows nothing.
        QCOMPARE(r.shown(), QStringList());
        r.f->Show();
        QVERIFY(keyboard::activate(r.f));
        QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    }
    if (step == "create") {
        QComboBox* services = control<QComboBox>(r.f, "cboServices");
        QVERIFY(keyboard::chooseInCombo(services, services->itemText(0)));
        QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdAddServicetoBody")));
    }
    QCOMPARE(r.shown().size(), 1);
    QCOMPARE(r.title(0), QStringLiteral("File Error"));
    // The message must name the file, for example "Services.txt"; on failure the message itself is
    // printed.
    QVERIFY2(r.shown()[0].contains(QFileInfo(file).fileName()), qPrintable(r.shown()[0]));
    QCOMPARE(r.t.beeper.count, beeps + 1);
    QVERIFY(r.t.data.isDir(file));
    // In the create row the folder itself stands at the contract's path, so exists is true there.
    QVERIFY(!r.t.data.exists(kContract) || step == "create");
}

void TestContractForm::manualService() {
    Road r;
    r.open();
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    QVERIFY(mouse::chooseAction(control<QAction>(r.f, "mnuManual")));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(r.f, "txtService"), QStringLiteral("Window cleaning")));
    // The typed "45" is written to the contract as "$45.00".
    QVERIFY(keyboard::typeOver(control<QLineEdit>(r.f, "txtPrice"), QStringLiteral("45")));
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdAddServicetoBody")));
    const QString plain = plainOf(r.t.data.bytes(kContract));
    QVERIFY(plain.contains(QStringLiteral("Window cleaning - $45.00\n")));
    // With no frequency chosen, Monthly is the default that reaches the contract text.
    QVERIFY(plain.contains(QStringLiteral("will pay $45.00, billed Monthly. The price of $45.00 per")));
}

void TestContractForm::typedDuration() {
    Road r;
    r.open();
    QComboBox* duration = control<QComboBox>(r.f, "cboDuration");
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdGeneric")));
    QComboBox* services = control<QComboBox>(r.f, "cboServices");
    QVERIFY(keyboard::chooseInCombo(services, services->itemText(0)));
    QVERIFY(keyboard::chooseInCombo(duration, duration->itemText(0)));
    duration->setFocus();
    // Selecting all the text first makes the typed words replace the chosen entry instead of
    // adding to it.
    duration->lineEdit()->selectAll();
    QTest::keyClicks(duration, QStringLiteral("2 Years"));
    QTest::keyClick(duration, Qt::Key_Return);
    // Return adds the typed duration to the list, which now holds four entries.
    QCOMPARE(duration->count(), 4);
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdAddServicetoBody")));
    const QString plain = plainOf(r.t.data.bytes(kContract));
    QVERIFY(plain.contains(
        QStringLiteral("runs for 2 Years, commencing on 1/31/2024 and ending on _____________________.")));
}

void TestContractForm::priceBox() {
    Road r;
    r.open();
    QLineEdit* price = control<QLineEdit>(r.f, "txtPrice");
    QVERIFY(mouse::chooseAction(control<QAction>(r.f, "mnuManual")));
    QCOMPARE(price->text(), QStringLiteral("$0.00"));
    QVERIFY(keyboard::activate(r.f));
    QVERIFY(mouse::click(price));
    QCOMPARE(QApplication::focusWidget(), price);
    QTest::keyClicks(price, QStringLiteral("12.5"));
    // While the box is being edited the text stays as typed, with no formatting.
    QCOMPARE(price->text(), QStringLiteral("12.5"));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    // Leaving with Tab formats 12.5 as "$12.50".
    QCOMPARE(price->text(), QStringLiteral("$12.50"));
    // Text pasted in that is no amount: the box goes back to zero with a beep when left.
    const int beeps = r.t.beeper.count;
    QVERIFY(mouse::click(price));
    QGuiApplication::clipboard()->setText(QStringLiteral("twelve"));
    QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(keyboard::press(Qt::Key_V, Qt::ControlModifier));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QCOMPARE(price->text(), QStringLiteral("$0.00"));
    QCOMPARE(r.t.beeper.count, beeps + 1);
}

void TestContractForm::earlierCommencementDate() {
    Road r;
    r.open();
    QCalendarWidget* calendar = control<QCalendarWidget>(r.f, "Calendar1");
    // The form must be the active window, or the key presses would not reach the calendar.
    QVERIFY(QTest::qWaitForWindowActive(r.f));
    // By the keyboard: the arrows move the day, Enter picks it.
    calendar->setFocus();
    // Left moves the selection to 30 January, a day before the fixed clock's 31 January, and Enter
    // picks it.
    QVERIFY(keyboard::press(Qt::Key_Left));
    QVERIFY(keyboard::press(Qt::Key_Return));
    QCOMPARE(r.shown(), QStringList{QStringLiteral("Your Calendar Selection is Invalid")});
    QCOMPARE(calendar->selectedDate(), QDate(2024, 1, 30)); // the date picked stays
    r.t.prompter.shown.clear();
    // Right returns to 31 January, which is accepted with no message.
    QVERIFY(keyboard::press(Qt::Key_Right));
    QVERIFY(keyboard::press(Qt::Key_Return));
    QVERIFY(r.shown().isEmpty());
}

void TestContractForm::readBackByAnotherReader() {
    // The test needs the unrtf program and is skipped where it is not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) QSKIP("unrtf is not installed");
    // The name holds braces and a backslash, which RTF uses as control characters, plus letters
    // outside ASCII; the literal text must come back from another reader.
    Road r(QStringLiteral("1001"), QStringLiteral("Smith }{\\fs96 X \u00e9\u03a9"));
    r.open();
    r.create();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), r.t.data.full(kContract)});
    QVERIFY(unrtf.waitForFinished(10000));
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    QVERIFY2(html.contains(QStringLiteral("Service Agreement")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("Mowing - $45.00")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("Smith }{\\fs96 X")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("Velvet Lawns")), qPrintable(html));
    // The template's placeholder must have been replaced everywhere.
    QVERIFY2(!html.contains(QStringLiteral("UNDERSIGNEDCUSTOMER")), qPrintable(html));
}

// The contractor block is built from the settings form's boxes as they stand when the form
// is activated; the contractor's name in the text is the business name in force (saved).
void TestContractForm::businessDataFromBothSidesOfTheSave() {
    Road r;
    r.open();
    QCOMPARE(control<QPlainTextEdit>(r.f, "txtContractor")->toPlainText(),
             QStringLiteral("Velvet Lawns\n1 Main St\nMacon, GA 31201"));
    QVERIFY(mouse::press(control<QPushButton>(r.f, "cmdMenu")));
    frmSetup& s = r.t.app.form<frmSetup>();
    // The setup form's boxes are typed into but not saved; index 0 is the business name and index
    // 3 the city.
    QVERIFY(
        byhand::typeOver(s, controlName(QStringLiteral("txtBusiness"), 0), QStringLiteral("Green Acres")));
    QVERIFY(byhand::typeOver(s, controlName(QStringLiteral("txtBusiness"), 3), QStringLiteral("Athens")));
    QVERIFY(openRoutine(r.t.app, mainmenu::kCreateContract));
    QVERIFY(mouse::press(control<QPushButton>(r.t.app.form<frmNewCustomer>(), "cmdCustomer",
                                              frmNewCustomer::StartRoutineButton)));
    QCOMPARE(r.t.app.activeForm(), r.f);
    // The block shows the unsaved typing, so it is built from the boxes when the contract form is
    // activated again.
    QCOMPARE(control<QPlainTextEdit>(r.f, "txtContractor")->toPlainText(),
             QStringLiteral("Green Acres\n1 Main St\nAthens, GA 31201"));
    r.create();
    // The raw RTF bytes are searched as Latin-1 text; the saved business name must still be the
    // one in the contract.
    const QString body = QString::fromLatin1(r.t.data.bytes(kContract));
    QVERIFY2(body.contains(QStringLiteral("Velvet Lawns")), qPrintable(body));
}

// Accented letters of the customer's name come back whole from another reader, as the
// template's own characters do (it declares Windows-1252).
void TestContractForm::accentsReadBackByAnotherReader() {
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) QSKIP("unrtf is not installed");
    Road r(QStringLiteral("1001"), QStringLiteral("\u00c9t\u00e9 Caf\u00e9"));
    r.open();
    r.create();
    const QByteArray bytes = r.t.data.bytes(kContract);
    // The contract declares code page 1252, as the template does.
    QVERIFY(bytes.contains("\\ansicpg1252"));
    // Each accented letter is written as an RTF \' hex escape, not as a raw byte.
    QVERIFY2(bytes.contains("\\'c9t\\'e9 Caf\\'e9"), bytes.constData());
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), r.t.data.full(kContract)});
    QVERIFY(unrtf.waitForFinished(10000));
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // unrtf writes the letters as HTML entities, which shows it decoded them whole.
    QVERIFY2(html.contains(QStringLiteral("&Eacute;t&eacute; Caf&eacute;")), qPrintable(html));
}

// The customer is named the same in the name label, the address block and the written
// contract: an individual whose full name is longer than the stored account name by the name
// parts, a business by its account name.
void TestContractForm::customerNamedInFull_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // The full name has 47 characters, so its first 45 end at "Vandenberg-Oyelaran-Smi", which is
    // what a business account shows.
    const QString full = QStringLiteral("Ms Anastasia-Marie R. Vandenberg-Oyelaran-Smith");
    QTest::newRow("individual") << "Individual" << full << full;
    QTest::newRow("business") << "Business" << full << full.left(45);
}

void TestContractForm::customerNamedInFull() {
    QFETCH(QString, type);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Road r;
    CustomerRecord c = CustomerRecord::decode(r.t.data.bytes(CustomerRecord::kFile));
    c.AcctType = type;
    c.AcctName = stored; // the record keeps its first 45 characters
    c.Title = QStringLiteral("Ms");
    // For an individual the full name is built from Title, FirstName, MI with a full stop, and
    // LastName, which here gives back the same 47 characters.
    c.FirstName = QStringLiteral("Anastasia-Marie");
    c.MI = QStringLiteral("R");
    c.LastName = QStringLiteral("Vandenberg-Oyelaran-Smith");
    r.t.data.put(CustomerRecord::kFile, c.encode());
    r.open();
    QCOMPARE(control<QLabel>(r.f, "lblCustomerName")->text(), expected);
    QCOMPARE(control<QPlainTextEdit>(r.f, "txtCustomerInfo")->toPlainText().section(QLatin1Char('\n'), 0, 0),
             expected);
    r.create();
    const QString text = plainOf(r.t.data.bytes(kContract));
    QVERIFY2(text.contains(QStringLiteral("Signed by ") + expected + QStringLiteral(": ")), qPrintable(text));
    QVERIFY2(text.contains(expected + QStringLiteral("\n12 Elm St\n")), qPrintable(text));
    // The 45-character start must appear exactly twice, in the signature line and the address
    // block, whether the name is shown in full or cut.
    QCOMPARE(text.count(expected.left(45)), 2);
}

// QTEST_MAIN makes a full QApplication, which the forms need; slots defined further down still run
// because the class declares them.
QTEST_MAIN(TestContractForm)
// A data folder deep in a user's home, with one folder named with 70 characters and no blank,
// and catalogue services named as long as their records hold: the window still fits a 1024x768
// screen, the path shows whole over the lines it needs, and a service shows whole as the box's
// tooltip and in its list.
void TestContractForm::longPathAndNamesFitTheScreen() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString deep =
        home.path() + QStringLiteral("/Documents and Settings/Owner/") +
        QStringLiteral("MainStreetLawnAndGardenServices_AppointmentScheduler_DataFolder_2026xy") +
        QStringLiteral("/Data");
    // The second-to-last path segment is the 70-character folder name.
    QCOMPARE(deep.section(QLatin1Char('/'), -2, -2).size(), 70);
    QVERIFY(QDir().mkpath(deep));
    const QByteArray tmp = qgetenv("TMPDIR");
    // TMPDIR is changed only while the Road is built, then put back; a previously empty value is
    // removed rather than restored as empty.
    qputenv("TMPDIR", deep.toLocal8Bit()); // where the data folder of the test is made
    Road r;
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    QVERIFY(r.t.data.path().startsWith(deep));
    // At least 150 characters of path must fit over the label's lines.
    QVERIFY(r.t.data.path().size() >= 150);
    const QString longest = QStringLiteral("Seasonal irrigation start-up, backflow test & zone adjusting");
    QCOMPARE(longest.size(), 60); // as long as its record holds
    catalogfiles::write<ServiceRecord>(
        r.t.data.store(),
        {{QStringLiteral("Weekly mowing, edging & blowing of all lawns, front and rear"), "$45.00", 4},
         {longest, "$120.50", 8}});
    r.open();
    // The form is hidden before it is placed on the small screen and shown again there.
    r.f->hide();
    QScreen* small = unseen::placeOn(*r.f, QStringLiteral("projector"));
    r.f->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.f));
    // The whole frame must lie inside the screen's usable area; on failure the frame's width is
    // printed.
    QVERIFY2(small->availableGeometry().contains(r.f->frameGeometry()),
             qPrintable(QStringLiteral("%1 px wide").arg(r.f->frameGeometry().width())));
    QLabel* instructions = control<QLabel>(r.f, "lblInstructions");
    QVERIFY(r.f->rect().contains(QRect(instructions->mapTo(r.f, QPoint(0, 0)), instructions->size())));
    QVERIFY(
        instructions->text()
            .remove(QChar(0x200B))
            .contains(QDir(r.t.data.path()).absolutePath() + QStringLiteral("/Templates/Contracts Folder.")));
    QComboBox* services = control<QComboBox>(r.f, "cboServices");
    QVERIFY(r.f->rect().contains(QRect(services->mapTo(r.f, QPoint(0, 0)), services->size())));
    // The box is narrower than the longest name, so the tooltip is where the whole name can be
    // read.
    QVERIFY(services->width() < services->fontMetrics().horizontalAdvance(longest));
    QVERIFY(keyboard::chooseInCombo(services, longest));
    QCOMPARE(services->toolTip(), longest);
    // Choosing the service picks its stored price, shown as "$120.50".
    QCOMPARE(control<QComboBox>(r.f, "cboPrices")->currentText(), QStringLiteral("$120.50"));
}

#include "tst_contract_form.moc"
