/*
 * Drives the setup form the way a user does, with clicks, keys and tab pages. It checks what the
 * form shows at start-up, what each save writes to the data folder, and when a change reaches the
 * Settings object the rest of the program reads. Most tests seed files with t.data.put before
 * start(), act on the form, and then compare files byte for byte with t.data.bytes. A second
 * TestApp, given the first run's files by carry, plays the next start. t.prompter records prompts
 * and answers them from its queue, and t.beeper counts beeps. The file, colour and font dialogs
 * return whatever is set in t.dialogs before the click that opens them.
 */
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "RecordedJobs.h"
#include "ServiceAreaLists.h"
#include "TabChain.h"
#include "TestApp.h"
#include "state/DataFolder.h"
#include "state/MainMenu.h"

#include "core/BusinessData.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmSales.h"
#include "platform/PictureBox.h"
#include "platform/UpDown.h"
#include "printing/PrintOptionsFromSettings.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {
// This is the program settings file. kDefaultLine is what a first start writes there: one
// comma-separated line ending in CRLF, with #TRUE#/#FALSE# flags and quoted money amounts.
const QString kSettings = "/appointmentsSettings.txt";
// Several tests compare the file against this line to show that a refused save left it untouched,
// or to pick out the one field that a tick box changed.
const QByteArray kDefaultLine = "1,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n";

// Builds the layout of the points-of-service file and its backup: each name in double quotes on
// its own CRLF line. An empty list gives an empty array, which is what pointsOfServiceDelete
// expects once the last name is gone.
QByteArray quotedLines(const QStringList& names) {
    QByteArray b;
    for (const QString& n : names)
        b += "\"" + n.toLatin1() + "\"\r\n";
    return b;
}
// Clicks a button of a form as the user gets to it: the form brought up where it is not the
// active one, the pages that hold the button brought up by clicks on their tabs.
bool pressOnForm(Form& form, QAbstractButton* button) {
    return byhand::onForm(form, button, [button] { return mouse::press(button); });
}
// Copies data files of one run into the folder of the next.
void carry(const TestApp& from, TestApp& to, const QStringList& names) {
    // Files the first run never wrote are skipped, so the next run finds them missing, just as a
    // real folder would.
    for (const QString& n : names)
        if (from.data.exists(n)) to.data.put(n, from.data.bytes(n));
}
// Types over line `index` of the business data, as the user does.
bool typeBusiness(frmSetup& s, int index, const QString& text) {
    // The index chooses a txtBusiness box by its BusinessData field. In the saved file, as
    // saveAndReturnWritesEveryFile shows, the name is the first value and the tax id the ninth.
    return byhand::typeOver(s, controlName("txtBusiness", index), text);
}
bool fillNameAndPhone(frmSetup& s) {
    // The form refuses to save without both of these, so every test that ends with cmdQuit calls
    // this first. The && stops at the first box that cannot be typed into.
    return typeBusiness(s, BusinessData::Name, "Hill Repairs") &&
           typeBusiness(s, BusinessData::Phone, "555-0100");
}
// Clicks entry `index` of the points-of-service list as the user does: Alt+Down in the box
// opens the list, and a click on the entry picks it; false when the list does not open.
bool clickEntry(frmSetup& s, int index) {
    // The box gets focus first so that Alt+Down reaches it. The click must both land on the centre
    // of the entry and close the popup, so a list that stays open counts as a failed pick.
    QComboBox* box = control<QComboBox>(s, "cboAssignments");
    box->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = box->view();
    // Waiting for the popup window to be exposed makes sure visualRect gives real screen positions
    // before the click.
    if (!view->isVisible() || !QTest::qWaitForWindowExposed(view->window())) return false;
    const QRect place = view->visualRect(view->model()->index(index, 0));
    return mouse::click(view->viewport(), place.center()) && !view->isVisible();
}
// Types a name over the one the points-of-service box shows.
bool typeName(frmSetup& s, const QString& name) {
    return keyboard::typeOver(control<QComboBox>(s, "cboAssignments"), name);
}
// The program settings file alone, as the invoice's return to the menu writes it.
void saveProgramSettings(TestApp& t) {
    // Writes only Settings::Files::Program and leaves the business, tax and print files alone.
    // That is what makes it different from the form's own save in
    // invoiceSaveWritesProgramSettingsOnly and storedSettingsApplied.
    t.app.data().settings().save(t.app.store(), "appointments", Settings::Files::Program);
}
// The settings form shown on its Points of Service page; the data folder holds `areas` (no
// list file where there are none) and, where given, a backup copy of the list.
struct PointsOfServicePage {
    // The files are written before start(), so the list is read at start-up. The form is then
    // shown, made active and paged by mouse so its buttons can be pressed. A QVERIFY that fails
    // here returns from the constructor and marks the test failed.
    explicit PointsOfServicePage(const QStringList& areas = {}, const QStringList& backup = {}) {
        if (!areas.isEmpty()) serviceareafile::write(t.data.store(), areas);
        if (!backup.isEmpty()) t.data.put("/Backup/ServiceAreas.txt", quotedLines(backup));
        QVERIFY(t.start());
        frmSetup& s = form();
        s.Show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::PointsOfServicePage));
        nameBox = control<QComboBox>(s, "cboAssignments");
        add = control<QPushButton>(s, "cmdSave");
        change = control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton);
        remove = control<QPushButton>(s, "cmdDelete");
    }
    frmSetup& form() { return t.app.form<frmSetup>(); }
    // The page owns the TestApp, so each test takes a reference to page.t instead of building its
    // own.
    TestApp t;
    QComboBox* nameBox = nullptr;
    QPushButton* add = nullptr;    // cmdSave
    QPushButton* change = nullptr; // cmdChange(3)
    QPushButton* remove = nullptr; // cmdDelete
};
// Gives the logo tests a real picture file once it is saved as BMP. Its pixel size sets the twips
// the form reports: 40 pixels wide shows as 600 twips in logoFindStoreClear.
QPixmap picture(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::red);
    return p;
}
} // namespace

// QtTest runs the slots in the order they are declared here. The definitions below follow a
// different order.
class TestSetupForm : public QObject {
    Q_OBJECT
  private slots:
    void firstStartDefaults();
    void settingsReadWithoutTheForm_data();
    void settingsReadWithoutTheForm();
    void printOptionsFollowTheShownSettings();
    void sampleLetterheadTakesBusinessDataAtSave_data();
    void whenSettingsTakeEffect_data();
    void whenSettingsTakeEffect();
    void sampleLetterheadTakesBusinessDataAtSave();
    void formLoadedLaterShowsThePointsOfService();
    void storedSettingsApplied();
    void workWeekCodes_data();
    void workWeekCodes();
    void switchingBusinessTypes();
    void saveRefusesMissingNameOrPhone_data();
    void saveRefusesMissingNameOrPhone();
    void saveAndReturnWritesEveryFile();
    void saveRefusesBadAmountsAndCopies_data();
    void saveRefusesBadAmountsAndCopies();
    void invoiceSaveWritesProgramSettingsOnly();
    void promptsChangeAtNextStart();
    void filesMenuOpensBusinessInfo();
    void pageStepping();
    void addressStyleFromStoredData();
    void clearAndReloadBusinessData();
    void taxSettings();
    void taxBoxesKeepWhatIsTyped_data();
    void taxBoxesKeepWhatIsTyped();
    void secondTaxFromTaxFile();
    void graduatedScheme();
    void operationsPanels_data();
    void operationsPanels();
    void pointsOfServiceAdd();
    void pointsOfServiceAddRefusals();
    void pointsOfServiceChange();
    void pointsOfServiceChangeRefusals();
    void pointsOfServiceDelete();
    void pointsOfServiceTypedNames_data();
    void pointsOfServiceTypedNames();
    void pointsOfServicePicks_data();
    void pointsOfServicePicks();
    void pointsOfServiceTip();
    void printColorsRoundTrip();
    void logoFindStoreClear();
    void logoSizeSteps();
    void logoFoundIsSavedOnReturn();
    void logoWithMissingPicture();
    void returnPartsText();
};

void TestSetupForm::firstStartDefaults() {
    // A first start with an empty data folder writes only the program settings file. Every other
    // setup file stays absent until a save. The checks below go through each page's starting state
    // in turn.
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QCOMPARE(t.data.bytes(kSettings), kDefaultLine);
    for (const char* f : {"/MyBusinessData.txt", "/TaxSettings.txt", "/PrintColors.txt", "/CompanyLogo.txt",
                          "/LogoSettings.txt", "/ReturnPartsInstructions.txt", "/ServiceAreas.txt"})
        QVERIFY2(!t.data.exists(f), f);
    QCOMPARE(s.windowTitle(), QString("Appointment Scheduler Setup"));
    // Business.
    QVERIFY(control<QRadioButton>(s, "optBusinessType", frmSetup::ShopRepairOption)->isChecked());
    // Shop repair and USA style are the starting choices. With shop repair chosen, the start-up
    // menu's sales-report entry is disabled.
    QCOMPARE(control<QPushButton>(s, "cmdAddress")->text(), QString("USA Style Address"));
    QVERIFY(t.app.data().settings().usaStyle());
    QVERIFY(!control<QRadioButton>(t.app.form<frmStartup>(), "optMainMenuSub", mainmenu::kSalesReport)
                 ->isEnabled());
    // Options.
    QVERIFY(!control<QGroupBox>(s, "fraWorkOrders")->isHidden());
    QVERIFY(control<QCheckBox>(s, "ckEstimate")->isChecked() &&
            control<QCheckBox>(s, "ckReturnParts")->isChecked() &&
            control<QCheckBox>(s, "ckTerms")->isChecked());
    // The work order's instructions box follows ckReturnParts, which starts ticked.
    QVERIFY(control<QCheckBox>(t.app.form<frmWorkOrders>(), "ckInstructions")->isChecked());
    QCOMPARE(control<QPlainTextEdit>(s, "txtReturnParts")->toPlainText(),
             QString()); // loaded from a missing file
    QVERIFY(!control<QCheckBox>(s, "ckShipping")->isChecked() &&
            !control<QCheckBox>(s, "ckMisc")->isChecked() &&
            !control<QCheckBox>(s, "ckManualInvoiceNo")->isChecked());
    QVERIFY(control<QRadioButton>(s, "optMF")->isChecked());
    QCOMPARE(t.app.data().settings().workWeek(), 5);
    // Taxation.
    QVERIFY(control<QCheckBox>(s, "ckSalesItems")->isChecked());
    QVERIFY(!control<QCheckBox>(s, "ckServices")->isChecked() &&
            !control<QCheckBox>(s, "ckLabor")->isChecked());
    QVERIFY(control<QCheckBox>(s, "ckCustom")->isChecked() && control<QCheckBox>(s, "ckCustom")->isHidden());
    QCOMPARE(control<QComboBox>(s, "cboTaxHeading1")->currentText(), QString("Sales Tax"));
    QCOMPARE(control<QComboBox>(s, "cboTaxHeading2")->currentText(), QString("Tax"));
    QCOMPARE(control<QComboBox>(s, "cboRate1")->currentText(), QString("4.0"));
    QCOMPARE(control<QComboBox>(s, "cboRate2")->currentText(), QString("4.0"));
    // The rate list holds both decimal-point and decimal-comma forms, so either style can be
    // picked. taxSettings picks "6,0" from it and saves it as shown.
    QCOMPARE(entries(control<QComboBox>(s, "cboRate2")),
             (QStringList{"4.0", "5.0", "6.0", "7.0", "5,0", "6,0", "7,0"}));
    QCOMPARE(entries(control<QComboBox>(s, "cboTaxHeading1")),
             (QStringList{"Sales Tax", "State Tax", "Taxes", "VAT Tax", "Provincial Tax", "Tax Surcharge",
                          "GST"}));
    QVERIFY(!control<QCheckBox>(s, "ckApply1stTax")->isChecked() &&
            !control<QCheckBox>(s, "ckApply2ndTax")->isChecked());
    QVERIFY(!control<QCheckBox>(s, "ckApplyGraduated")->isChecked());
    QCOMPARE(control<QLineEdit>(s, "txtGradulated", frmSetup::GraduatedLimitBox)->text(), QString("$0.00"));
    QCOMPARE(control<QLineEdit>(s, "txtGradulated", frmSetup::GraduatedSurchargeBox)->text(),
             QString("$0.00"));
    // The graduated frame starts hidden and only opens from its View/Create button, as
    // graduatedScheme does.
    QVERIFY(control<QGroupBox>(s, "fraGraduated")->isHidden());
    // Printing.
    QVERIFY(control<QRadioButton>(s, "optPlain")->isChecked() &&
            !control<QRadioButton>(s, "optReturn")->isChecked());
    // Both colours start at 0, and printColor in the settings is taken from the border colour at
    // save time, as printColorsRoundTrip shows.
    QCOMPARE(s.BorderColor(), 0);
    QCOMPARE(s.TextColor(), 0);
    QCOMPARE(t.app.data().settings().printColor(), 0);
    QCOMPARE(control<QLabel>(s, "lblFont")->text(), QString("Arial"));
    QVERIFY(control<QCheckBox>(s, "ckColor")->isChecked());
    QCOMPARE(control<QComboBox>(s, "cboCopies")->currentText(), QString("3"));
    // Logo: nothing to show, nothing written.
    QVERIFY(control<PictureBox>(s, "Image2")->pixmap().isNull() &&
            control<PictureBox>(s, "Image3")->pixmap().isNull());
    // With no logo, the print box keeps its default of 1440 twips, which is 96 pixels at the 15
    // twips per pixel that logoSizeSteps shows.
    QCOMPARE(control<PictureBox>(s, "Image3")->widthTwips(), 1440.0);
    // Store has nothing to store yet, but Print Sample works without a logo.
    QVERIFY(!control<QPushButton>(s, "cmdLogo", frmSetup::StoreLogoButton)->isEnabled());
    QVERIFY(control<QPushButton>(s, "cmdLogo", frmSetup::PrintSampleButton)->isEnabled());
    // Phone and assistance.
    QVERIFY(!control<QCheckBox>(s, "ckPhone")->isChecked()); // no modem answered and no "/Phone.txt"
    QCOMPARE(control<QLineEdit>(s, "txtModemPort")->text(), QString("0"));
    QVERIFY(control<QCheckBox>(s, "ckPrompts")->isChecked() &&
            control<QCheckBox>(s, "ckAlarms")->isChecked());
    QVERIFY(t.app.data().settings().showPrompts() && t.app.data().settings().beepOnError());
    // The six pages and their sub-pages.
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->count(), 6);
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->tabText(4), QString("Points of Service"));
    QCOMPARE(control<QTabWidget>(s, "SSTab2")->tabText(2), QString("Work DayScheduling"));
    QCOMPARE(control<QTabWidget>(s, "SSTab1")->tabText(2), QString("Phone and Modem"));
    QCOMPARE(control<QPushButton>(s, "cmdQuit")->text(), QString("&Save Settings / Return to Menu"));
}

// The data folder's settings are read when it is opened: the work-order and invoice forms
// take them from their files where the settings form was never loaded, and the invoice's
// return to the menu writes the program settings file as they were read.
void TestSetupForm::settingsReadWithoutTheForm_data() {
    // In the row data, a null array means the file is not created. An empty but non-null array
    // would still be written as an empty file.
    QTest::addColumn<QByteArray>("program"); // a null array: no such file
    QTest::addColumn<QByteArray>("taxes");
    QTest::addColumn<bool>("instructions"); // the work order's return-parts box
    QTest::addColumn<QString>("tax1");      // the invoice's tax labels
    QTest::addColumn<QString>("tax2");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray none;
    // The order is heading 1, heading 2, the two rates, then the two apply flags, the same order
    // taxSettings writes. Here the last flag, for the second tax, is 1.
    const QByteArray gst = "\"VAT Tax\",\"GST\",\"4.0\",\"4.0\",0,1\r\n";
    QTest::newRow("no files") << none << none << true << "Sales Tax"
                              << "2nd Tax " << kDefaultLine;
    // The stored line asks for the second tax (its eighth field is 1), but the tax file's last
    // flag is 0. The invoice keeps "2nd Tax " for its second label, and the line is written back
    // as kDefaultLine with that field at 0.
    QTest::newRow("second tax stored, not in the tax file")
        << QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,1,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n")
        << QByteArray("\"VAT Tax\",\"GST\",\"4.0\",\"4.0\",0,0\r\n") << true << "VAT Tax"
        << "2nd Tax " << kDefaultLine;
    // The reverse of the row above: the default line plus a tax file that applies the second tax.
    // The invoice shows GST, and the line is written back with the eighth field set to 1.
    QTest::newRow("second tax from the tax file")
        << kDefaultLine << gst << true << "VAT Tax"
        << "GST" << QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,1,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n");
    // This line sets the graduated fields and its second-to-last field to 0, which leaves the work
    // order's return-parts box unticked. The invoice then labels its second tax Tax Surcharge, and
    // the line is written back unchanged.
    const QByteArray graduated =
        "1,0,0,0,0,#TRUE#,#FALSE#,1,0,1,\"$500.00\",\"$7.50\",5,1,1,#TRUE#,1,0,1\r\n";
    QTest::newRow("graduated scheme, no return parts") << graduated << gst << false << "VAT Tax"
                                                       << "Tax Surcharge" << graduated;
}
void TestSetupForm::settingsReadWithoutTheForm() {
    using namespace scheduling;
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, taxes);
    TestApp t;
    if (!program.isNull()) t.data.put(kSettings, program);
    if (!taxes.isNull()) t.data.put("/TaxSettings.txt", taxes);
    // Opening the data folder is enough to read every setup file. The last check confirms that
    // frmSetup was never loaded.
    t.app.data().open("appointments");
    QTEST(control<QCheckBox>(t.app.form<frmWorkOrders>(), "ckInstructions")->isChecked(), "instructions");

    // The invoice needs a complete job on disk: the appointment, its services, its empty sold
    // items and its hand-over file, all filed under this key. The three folders have to exist
    // before the writes.
    const QString key = "3 - 31-1";
    AppointmentRecord rec =
        NewAppointmentRecord(true, QDate(2024, 2, 1), 3, "31-1", 6, 9, AppointmentCustomer(), "");
    rec.ApptNo = key;
    for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
        t.data.mkdir(folder);
    WriteAppointmentFile(t.data.store(), rec);
    WriteServicesFile(t.data.store(), key, {{"Oil Change", Money::fromCents(4000), 6}});
    WriteSoldItemsFile(t.data.store(), key, {});
    WriteHandOverFile(t.data.store(), key);
    frmInvoice& f = t.app.form<frmInvoice>();
    f.Show();
    QTEST(control<QLabel>(f, "Label1(2)")->text(), "tax1");
    QTEST(control<QLabel>(f, "Label1(0)")->text(), "tax2");
    // Emptying the settings file first means the comparison below sees only what cmdExit wrote.
    t.data.put(kSettings, "");
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdExit")));
    QTEST(t.data.bytes(kSettings), "saved");
    QVERIFY(!t.app.isLoaded<frmSetup>());
}

void TestSetupForm::storedSettingsApplied() {
    TestApp t;
    // Most fields differ from kDefaultLine, so each check below ties one stored value to the form
    // or the settings.
    const QByteArray line = "0,1,1,1,1,#FALSE#,#TRUE#,1,1,1,\"$500.00\",\"$7.50\",62,0,0,#FALSE#,0,1,0\r\n";
    t.data.put(kSettings, line);
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QCOMPARE(t.data.bytes(kSettings), line); // read, not rewritten
    QVERIFY(!control<QCheckBox>(s, "ckSalesItems")->isChecked());
    QVERIFY(control<QCheckBox>(s, "ckServices")->isChecked() &&
            control<QCheckBox>(s, "ckLabor")->isChecked() &&
            control<QCheckBox>(s, "ckShipping")->isChecked() && control<QCheckBox>(s, "ckMisc")->isChecked());
    QVERIFY(!control<QRadioButton>(s, "optPlain")->isChecked() &&
            control<QRadioButton>(s, "optReturn")->isChecked());
    // Read straight from the file: the stored value really is 1, so the unticked box below comes
    // from the tax step and not from this line.
    QCOMPARE(ProgramSettings::read(t.data.store(), "appointments")->Apply2ndTax, 1);
    QVERIFY(!control<QCheckBox>(s, "ckApply2ndTax")->isChecked()); // the missing tax file has the last word
    QVERIFY(control<QCheckBox>(s, "ckManualInvoiceNo")->isChecked() &&
            control<QCheckBox>(s, "ckApplyGraduated")->isChecked());
    QCOMPARE(control<QLineEdit>(s, "txtGradulated", frmSetup::GraduatedLimitBox)->text(), QString("$500.00"));
    QCOMPARE(control<QLineEdit>(s, "txtGradulated", frmSetup::GraduatedSurchargeBox)->text(),
             QString("$7.50"));
    QVERIFY(control<QRadioButton>(s, "optSF")->isChecked());
    QCOMPARE(t.app.data().settings().workWeek(), 62);
    QVERIFY(!t.app.data().settings().showPrompts() && !t.app.data().settings().beepOnError());
    QVERIFY(!control<QCheckBox>(s, "ckPrompts")->isChecked() &&
            !control<QCheckBox>(s, "ckAlarms")->isChecked());
    QVERIFY(control<QRadioButton>(s, "optBusinessType", frmSetup::AssociateSalesOption)->isChecked() &&
            !control<QRadioButton>(s, "optBusinessType", frmSetup::ShopRepairOption)->isChecked());
    // The associate-sales type hides the work-order frame, shows the no-options label, and enables
    // the start-up menu's sales-report entry.
    QVERIFY(control<QGroupBox>(s, "fraWorkOrders")->isHidden());
    QVERIFY(!control<QLabel>(s, "lblNoBusinessOptions")->isHidden());
    QVERIFY(control<QRadioButton>(t.app.form<frmStartup>(), "optMainMenuSub", mainmenu::kSalesReport)
                ->isEnabled());
    // The stored work-order flags stay in force.
    QVERIFY(!control<QCheckBox>(s, "ckEstimate")->isChecked() &&
            control<QCheckBox>(s, "ckReturnParts")->isChecked() &&
            !control<QCheckBox>(s, "ckTerms")->isChecked());
    QVERIFY(control<QCheckBox>(t.app.form<frmWorkOrders>(), "ckInstructions")->isChecked());
    QCOMPARE(t.app.data().settings().program().PrintEstimate, 0);
    QCOMPARE(t.app.data().settings().program().PrintTerms, 0);
    // Saved again unchanged, bar the second tax box now unticked by the tax file.
    saveProgramSettings(t);
    // Compared with the stored line, only the eighth field changes, from 1 to 0. Everything else
    // comes back as read.
    QCOMPARE(t.data.bytes(kSettings),
             QByteArray("0,1,1,1,1,#FALSE#,#TRUE#,0,1,1,\"$500.00\",\"$7.50\",62,0,0,#FALSE#,0,1,0\r\n"));
}

void TestSetupForm::workWeekCodes_data() {
    // Four codes map to the four options. Any other code, such as 3, ticks none of them, yet it is
    // kept as read and written back unchanged.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("option"); // empty: none
    QTest::newRow("5") << 5 << "optMF";
    QTest::newRow("61") << 61 << "optMS";
    QTest::newRow("62") << 62 << "optSF";
    QTest::newRow("7") << 7 << "optSS";
    QTest::newRow("unknown 3") << 3 << "";
}

void TestSetupForm::workWeekCodes() {
    QFETCH(int, code);
    QFETCH(QString, option);
    TestApp t;
    // Writing through ProgramSettings means only WorkWeek differs from the defaults.
    ProgramSettings stored = ProgramSettings::defaults();
    stored.WorkWeek = code;
    stored.write(t.data.store(), "appointments");
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QCOMPARE(t.app.data().settings().workWeek(), code);
    // Only the option named in the row is ticked. An empty name matches none of them.
    for (QRadioButton* o : {control<QRadioButton>(s, "optMF"), control<QRadioButton>(s, "optMS"),
                            control<QRadioButton>(s, "optSF"), control<QRadioButton>(s, "optSS")})
        QCOMPARE(o->isChecked(), o->objectName() == option);
    saveProgramSettings(t);
    QCOMPARE(ProgramSettings::read(t.data.store(), "appointments")->WorkWeek, code);
    // Choosing an option sets the code at once.
    QVERIFY(byhand::tick(s, "optMS"));
    QCOMPARE(t.app.data().settings().workWeek(), 61);
    QVERIFY(byhand::tick(s, "optSS"));
    QCOMPARE(t.app.data().settings().workWeek(), 7);
}

void TestSetupForm::switchingBusinessTypes() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QRadioButton* sales =
        control<QRadioButton>(t.app.form<frmStartup>(), "optMainMenuSub", mainmenu::kSalesReport);
    QCheckBox* instructions = control<QCheckBox>(t.app.form<frmWorkOrders>(), "ckInstructions");
    // The work-order boxes cleared while they show, then the other business type.
    QVERIFY(byhand::tick(s, "ckEstimate", false));
    QVERIFY(byhand::tick(s, "ckReturnParts", false));
    QVERIFY(byhand::tick(s, "ckTerms", false));
    QVERIFY(byhand::tick(s, controlName("optBusinessType", frmSetup::AssociateSalesOption)));
    QVERIFY(control<QGroupBox>(s, "fraWorkOrders")->isHidden());
    QVERIFY(sales->isEnabled());
    // Leaving shop repair clears the work order's instructions box and PrintReturnParts at once.
    QVERIFY(!instructions->isChecked());
    QCOMPARE(t.app.data().settings().program().PrintReturnParts, 0);
    // Back on shop repair, estimate and return parts are ticked again, and the instructions box
    // with them. Terms stays as the user cleared it, and the save below writes exactly that.
    QVERIFY(byhand::tick(s, controlName("optBusinessType", frmSetup::ShopRepairOption)));
    QVERIFY(!control<QGroupBox>(s, "fraWorkOrders")->isHidden());
    QVERIFY(!sales->isEnabled());
    QVERIFY(control<QCheckBox>(s, "ckEstimate")->isChecked() &&
            control<QCheckBox>(s, "ckReturnParts")->isChecked());
    QVERIFY(!control<QCheckBox>(s, "ckTerms")->isChecked());
    QVERIFY(instructions->isChecked());
    saveProgramSettings(t);
    const auto saved = ProgramSettings::read(t.data.store(), "appointments");
    QVERIFY(saved->ShopRepair);
    QCOMPARE(saved->PrintEstimate, 1);
    QCOMPARE(saved->PrintReturnParts, 1);
    QCOMPARE(saved->PrintTerms, 0);
}

void TestSetupForm::saveRefusesMissingNameOrPhone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    // A name made only of spaces counts as missing, just like an empty name or phone.
    QTest::newRow("no name") << ""
                             << "555-0100";
    QTest::newRow("no phone") << "Hill Repairs"
                              << "";
    QTest::newRow("blank name") << "   "
                                << "555-0100";
}

void TestSetupForm::saveRefusesMissingNameOrPhone() {
    QFETCH(QString, name);
    QFETCH(QString, phone);
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(typeBusiness(s, BusinessData::Name, name));
    QVERIFY(typeBusiness(s, BusinessData::Phone, phone));
    // A change on another page is made so the checks can show that a refused save writes none of
    // it.
    QVERIFY(byhand::tick(s, "ckServices", true));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    // There is exactly one prompt, with the required-fields text and its own title. The form stays
    // active, the menu stays hidden, the settings file keeps its first-start line, and the other
    // files are not created.
    QCOMPARE(t.prompter.texts(), QStringList{"Name and Telephone are Required"});
    QCOMPARE(t.prompter.shown[0].title, QString("Missing Name or Telphone"));
    QVERIFY(s.isActiveForm());
    QVERIFY(!t.app.form<frmStartup>().isVisible());
    QCOMPARE(t.data.bytes(kSettings), kDefaultLine);
    for (const char* f : {"/MyBusinessData.txt", "/TaxSettings.txt", "/PrintColors.txt"})
        QVERIFY2(!t.data.exists(f), f);
}

void TestSetupForm::saveAndReturnWritesEveryFile() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(typeBusiness(s, BusinessData::Address1, "1 Main St"));
    QVERIFY(typeBusiness(s, BusinessData::City, "Springfield"));
    QVERIFY(typeBusiness(s, BusinessData::State, "IL"));
    QVERIFY(typeBusiness(s, BusinessData::Zip, "62701"));
    QVERIFY(typeBusiness(s, BusinessData::TaxId, "FEIN 12-3456789"));
    QVERIFY(byhand::typeOver(s, "cboTaxHeading1", "State Tax"));
    QVERIFY(byhand::tick(s, "ckApply1stTax", true));
    QVERIFY(byhand::tick(s, "ckServices", true));
    // One press writes the business, tax, program settings and print colour files, and shows no
    // prompt. No logo file is written because there is no picture.
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QVERIFY(t.prompter.shown.isEmpty());
    QCOMPARE(
        t.data.bytes("/MyBusinessData.txt"),
        QByteArray("\"Hill Repairs\",\"1 Main St\",\"\",\"Springfield\",\"IL\",\"62701\",\"555-0100\",\"\","
                   "\"FEIN 12-3456789\"\r\n"));
    // The typed heading replaces Sales Tax, and ckApply1stTax sets the fifth value to 1.
    QCOMPARE(t.data.bytes("/TaxSettings.txt"), QByteArray("\"State Tax\",\"Tax\",\"4.0\",\"4.0\",1,0\r\n"));
    // Compared with kDefaultLine, only the second field changes, from 0 to 1, because of
    // ckServices.
    QCOMPARE(t.data.bytes(kSettings),
             QByteArray("1,1,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n"));
    // One value per line: border colour, text colour, quoted font name, colour flag and copies.
    // Here they are all the first-start values.
    QCOMPARE(t.data.bytes("/PrintColors.txt"), QByteArray("0\r\n0\r\n\"Arial\"\r\n#TRUE#\r\n3\r\n"));
    QVERIFY(!t.data.exists("/CompanyLogo.txt"));
    QVERIFY(!t.data.exists("/LogoSettings.txt")); // no picture, no size
    // The in-memory business data is replaced when the save runs, not while typing.
    // whenSettingsTakeEffect shows the same thing for the name.
    QCOMPARE(t.app.data().settings().business().items[BusinessData::Name], QString("Hill Repairs"));
    QCOMPARE(t.app.data().settings().business().items[BusinessData::Zip], QString("62701"));
    // A save that succeeds hides the form and makes the start-up menu the active form.
    QVERIFY(!s.isVisible());
    QVERIFY(t.app.form<frmStartup>().isActiveForm());

    // The next start reads it all back.
    TestApp next;
    carry(t, next, {"/MyBusinessData.txt", "/TaxSettings.txt", kSettings, "/PrintColors.txt"});
    QVERIFY(next.start());
    frmSetup& n = next.app.form<frmSetup>();
    QCOMPARE(control<QLineEdit>(n, "txtBusiness", BusinessData::TaxId)->text(), QString("FEIN 12-3456789"));
    QCOMPARE(control<QLineEdit>(n, "txtBusiness", BusinessData::Zip)->text(), QString("62701"));
    QCOMPARE(control<QComboBox>(n, "cboTaxHeading1")->currentText(), QString("State Tax"));
    QVERIFY(control<QCheckBox>(n, "ckApply1stTax")->isChecked());
    QVERIFY(control<QCheckBox>(n, "ckServices")->isChecked());
}

// The box of the copies in the tables of boxes of txtGradulated.
constexpr int kCopiesBox = -1;

void TestSetupForm::saveRefusesBadAmountsAndCopies_data() {
    QTest::addColumn<int>("box"); // a graduated amount (txtGradulated) or kCopiesBox
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted"); // keys the box refuses come in by a paste
    QTest::addColumn<QString>("reset");
    // Each row leaves a value the files cannot hold: a word or an empty string as an amount,
    // letters in copies, or 300 copies. Copies refuses letter keys, so that row pastes them in.
    // reset is what the box holds after the refusal.
    QTest::newRow("first amount") << int(frmSetup::GraduatedLimitBox) << "ten" << false << "$0.00";
    QTest::newRow("surcharge") << int(frmSetup::GraduatedSurchargeBox) << "" << false << "$0.00";
    QTest::newRow("copies letters") << kCopiesBox << "x" << true << "3";
    QTest::newRow("copies too many") << kCopiesBox << "300" << false << "3";
}

// Values that the files cannot take stop the save before anything is written.
void TestSetupForm::saveRefusesBadAmountsAndCopies() {
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, reset);
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(fillNameAndPhone(s));
    // A graduated amount can only be typed once the scheme's frame is open. Copies is on another
    // tab and only needs paging to.
    if (box != kCopiesBox) {
        // The amounts are in sight once the scheme is shown.
        QPushButton* viewScheme = control<QPushButton>(s, "cmdGraduatedTax", frmSetup::ShowGraduatedButton);
        QVERIFY(mouse::pageToControl(viewScheme));
        QVERIFY(mouse::press(viewScheme));
        QVERIFY(keyboard::typeOver(control<QLineEdit>(s, "txtGradulated", box), text));
    } else {
        QComboBox* copies = control<QComboBox>(s, "cboCopies");
        QVERIFY(mouse::pageToControl(copies));
        QVERIFY(pasted ? keyboard::pasteOver(copies, text) : keyboard::typeOver(copies, text));
        // Checking the text first proves the bad value really got into the box before the save.
        QCOMPARE(copies->currentText(), text);
    }
    // A refused save beeps once and shows no prompt. It puts the reset value back and pages to the
    // offending box: Operations, then Taxation with the graduated frame open for an amount, or
    // Printing for copies.
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QCOMPARE(t.beeper.count, 1);
    QVERIFY(t.prompter.shown.isEmpty());
    QCOMPARE(box != kCopiesBox ? control<QLineEdit>(s, "txtGradulated", box)->text()
                               : control<QComboBox>(s, "cboCopies")->currentText(),
             reset);
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->currentIndex(), int(frmSetup::OperationsPage));
    QCOMPARE(control<QTabWidget>(s, "SSTab1")->currentIndex(),
             int(box != kCopiesBox ? frmSetup::TaxationTab : frmSetup::PrintingTab));
    QCOMPARE(control<QGroupBox>(s, "fraGraduated")->isHidden(), box == kCopiesBox);
    QVERIFY(s.isActiveForm());
    // Nothing is written, not even the business data the test filled in correctly.
    QVERIFY(!t.data.exists("/MyBusinessData.txt"));
    QVERIFY(!t.data.exists("/PrintColors.txt"));
    // The reset value saves.
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QVERIFY(!s.isVisible());
    // With copies back at 3, the print file matches the first-start defaults.
    QCOMPARE(t.data.bytes("/PrintColors.txt"), QByteArray("0\r\n0\r\n\"Arial\"\r\n#TRUE#\r\n3\r\n"));
}

void TestSetupForm::invoiceSaveWritesProgramSettingsOnly() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(byhand::tick(s, "ckMisc", true));
    QVERIFY(byhand::tick(s, "optReturn", true));
    // Compared with kDefaultLine, ckMisc sets the fifth field to 1 and optReturn swaps the
    // #TRUE#,#FALSE# pair. The business and tax files stay absent even though a name and phone
    // were typed.
    saveProgramSettings(t);
    QCOMPARE(t.data.bytes(kSettings),
             QByteArray("1,0,0,0,1,#FALSE#,#TRUE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n"));
    QVERIFY(!t.data.exists("/MyBusinessData.txt"));
    QVERIFY(!t.data.exists("/TaxSettings.txt"));
}

void TestSetupForm::promptsChangeAtNextStart() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(byhand::tick(s, "ckPrompts", false));
    QVERIFY(byhand::tick(s, "ckAlarms", false));
    // The save writes both cleared flags to the file but leaves the running settings as they were.
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QVERIFY(t.app.data().settings().showPrompts() &&
            t.app.data().settings().beepOnError()); // until the next start
    TestApp next;
    carry(t, next, {kSettings});
    QVERIFY(next.start());
    // Only a new start reads the saved flags.
    QVERIFY(!next.app.data().settings().showPrompts() && !next.app.data().settings().beepOnError());
}

void TestSetupForm::filesMenuOpensBusinessInfo() {
    TestApp t;
    QVERIFY(t.start());
    frmStartup& menu = t.app.form<frmStartup>();
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::OperationsPage));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "SSTab1"),
                          frmSetup::AssistanceTab)); // the phone page is off without a modem
    // The form is left on the Operations page and its Assistance tab, so the menu command can be
    // seen putting every tab back.
    menu.Show();
    // mnuCreate hides the menu and brings up the setup form on the business page. The operations
    // tabs go back to Printing and the options tabs to work-day scheduling.
    QVERIFY(mouse::chooseAction(control<QAction>(menu, "mnuCreate")));
    QVERIFY(s.isActiveForm());
    QVERIFY(!menu.isVisible());
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->currentIndex(), int(frmSetup::BusinessPage));
    QCOMPARE(control<QTabWidget>(s, "SSTab1")->currentIndex(), int(frmSetup::PrintingTab));
    QCOMPARE(control<QTabWidget>(s, "SSTab2")->currentIndex(), int(frmSetup::WorkDaySchedulingTab));
    // The menu's picture does the same, and saving returns to the menu.
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QVERIFY(menu.isActiveForm());
    // The menu's setup picture opens the same form after the save has returned to the menu.
    QVERIFY(mouse::click(control<PictureBox>(menu, "Image1", frmStartup::SetupPicture)));
    QVERIFY(s.isActiveForm());
}

void TestSetupForm::pageStepping() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::PointsOfServicePage));
    // Each picture moves its own tab widget to another page. The info picture goes from Points of
    // Service to Operations to Business. The options picture goes from work-day scheduling to work
    // orders. The operations picture goes from Assistance to Printing to Taxation, passing over
    // the phone page, which is disabled without a modem.
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::StepInfoPicture)));
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->currentIndex(), int(frmSetup::OperationsPage));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::StepInfoPicture)));
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->currentIndex(), int(frmSetup::BusinessPage));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::OptionsPage));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "SSTab2"), frmSetup::WorkDaySchedulingTab));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::StepOptionsPicture)));
    QCOMPARE(control<QTabWidget>(s, "SSTab2")->currentIndex(), int(frmSetup::WorkOrdersTab));
    QTabWidget* operations = control<QTabWidget>(s, "SSTab1");
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::OperationsPage));
    QVERIFY(mouse::pageTo(operations, frmSetup::AssistanceTab));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::StepOperationsPicture)));
    QCOMPARE(operations->currentIndex(), int(frmSetup::PrintingTab));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::StepOperationsPicture)));
    QCOMPARE(operations->currentIndex(), int(frmSetup::TaxationTab));
    // The logos beside the points of service step nothing.
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::PointsOfServicePage));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::FirstLogoPicture)));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::SecondLogoPicture)));
    QCOMPARE(control<QTabWidget>(s, "tabInfo")->currentIndex(), int(frmSetup::PointsOfServicePage));
}

void TestSetupForm::addressStyleFromStoredData() {
    TestApp t;
    // The stored line has an empty postal code, and the form shows the international style for it.
    t.data.put("/MyBusinessData.txt",
               "\"Hill Repairs\",\"1 High St\",\"\",\"Leeds\",\"West Yorkshire\",\"\",\"0113 496\","
               "\"\",\"VAT 123\"\r\n");
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QPushButton* addressStyle = control<QPushButton>(s, "cmdAddress");
    QLineEdit* address4 = control<QLineEdit>(s, "txtBusiness", BusinessData::State);
    QLineEdit* postalCode = control<QLineEdit>(s, "txtBusiness", BusinessData::Zip);
    QLineEdit* phone = control<QLineEdit>(s, "txtBusiness", BusinessData::Phone);
    QCOMPARE(addressStyle->text(), QString("International Style Address"));
    QVERIFY(!t.app.data().settings().usaStyle());
    QVERIFY(postalCode->isHidden() && control<QLabel>(s, "lblAddress", BusinessData::Zip)->isHidden() &&
            control<QLabel>(s, "lblPostal")->isHidden());
    QCOMPARE(control<QLabel>(s, "lblAddress", BusinessData::City)->text(), QString("Address 3"));
    QCOMPARE(control<QLabel>(s, "lblAddress", BusinessData::State)->text(), QString("Address 4"));
    QCOMPARE(address4->text(), QString("West Yorkshire"));

    // Switching to USA style brings back the stored postal code, not what the box held.
    QVERIFY(mouse::press(addressStyle));
    QCOMPARE(addressStyle->text(), QString("USA Style Address"));
    QVERIFY(t.app.data().settings().usaStyle());
    QVERIFY(!postalCode->isHidden());
    QCOMPARE(address4->text(),
             QString("West Yorkshire")); // a limit never cuts stored text
    QCOMPARE(control<QLabel>(s, "lblAddress", BusinessData::City)->text(), QString("City"));
    QVERIFY(keyboard::typeOver(postalCode, "LS1 1AA"));
    // Leaving USA style empties the postal box, and coming back fills it from the stored data,
    // which is empty here. The typed LS1 1AA is lost both ways.
    QVERIFY(mouse::press(addressStyle));
    QCOMPARE(postalCode->text(), QString());
    QVERIFY(mouse::press(addressStyle));
    QCOMPARE(postalCode->text(), QString()); // the stored code is empty

    // Saving in USA style with a code, then the style is derived from it at the next activation.
    QVERIFY(keyboard::typeOver(address4, "ILL"));
    QCOMPARE(address4->text(), QString("IL"));
    QVERIFY(keyboard::typeOver(phone, "0113 496 0000 1"));
    QCOMPARE(phone->text(), QString("0113 496 000"));
    QVERIFY(keyboard::typeOver(postalCode, "62701"));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QCOMPARE(t.app.data().settings().business().items[BusinessData::Zip], QString("62701"));
    // Showing the form again works out the style from the saved postal code, so it stays USA with
    // 62701 in the box.
    s.Show();
    QCOMPARE(addressStyle->text(), QString("USA Style Address"));
    QCOMPARE(postalCode->text(), QString("62701"));
    QCOMPARE(t.data.bytes("/MyBusinessData.txt"),
             QByteArray("\"Hill Repairs\",\"1 High St\",\"\",\"Leeds\",\"IL\",\"62701\",\"0113 496 "
                        "000\",\"\",\"VAT 123\"\r\n"));
    // In the international style the fourth line takes 55 characters.
    QVERIFY(mouse::press(addressStyle));
    QVERIFY(keyboard::typeOver(address4, QString(60, QLatin1Char('x'))));
    QCOMPARE(address4->text(), QString(55, QLatin1Char('x')));
}

void TestSetupForm::clearAndReloadBusinessData() {
    TestApp t;
    t.data.put("/MyBusinessData.txt", "\"Hill\",\"a1\",\"a2\",\"c\",\"IL\",\"1\",\"555\",\"i\",\"t\"\r\n");
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    // The queued answer goes to the next prompt. No leaves every box as it was.
    t.prompter.answers.enqueue(false);
    QVERIFY(mouse::click(control<PictureBox>(s, "Image4"))); // answered No
    QCOMPARE(control<QLineEdit>(s, "txtBusiness", BusinessData::Name)->text(), QString("Hill"));
    QCOMPARE(t.prompter.shown.last().title, QString("Reset Business Data"));
    QCOMPARE(t.prompter.shown.last().byDefault, DefaultAnswer::No);
    t.prompter.answers.enqueue(true);
    // Yes empties every business box but not the in-memory data. Image5 then reloads the boxes
    // from that data.
    QVERIFY(mouse::click(control<PictureBox>(s, "Image4")));
    for (QLineEdit* box : controls<QLineEdit>(s, "txtBusiness"))
        QCOMPARE(box->text(), QString());
    QCOMPARE(t.app.data().settings().business().items[BusinessData::Name], QString("Hill"));
    QVERIFY(mouse::click(control<PictureBox>(s, "Image5")));
    QCOMPARE(control<QLineEdit>(s, "txtBusiness", BusinessData::Name)->text(), QString("Hill"));
    QCOMPARE(control<QLineEdit>(s, "txtBusiness", BusinessData::TaxId)->text(), QString("t"));
}

void TestSetupForm::taxSettings() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::OperationsPage));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "SSTab1"), frmSetup::TaxationTab));
    // Picking from the list puts the comma form into the file exactly as listed.
    QVERIFY(keyboard::chooseInCombo(control<QComboBox>(s, "cboRate1"), "6,0")); // picked from the list
    QVERIFY(keyboard::chooseInCombo(control<QComboBox>(s, "cboTaxHeading2"), "GST"));
    // A rate that is not in the list is kept as typed.
    QVERIFY(keyboard::typeOver(control<QComboBox>(s, "cboRate2"), "2.5"));
    QVERIFY(byhand::tick(s, "ckApply2ndTax", true));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    // The file holds headings, rates, then the apply flags. Only the second tax is applied, so the
    // flags are 0,1, and the program settings record Apply2ndTax as 1.
    QCOMPARE(t.data.bytes("/TaxSettings.txt"), QByteArray("\"Sales Tax\",\"GST\",\"6,0\",\"2.5\",0,1\r\n"));
    QCOMPARE(ProgramSettings::read(t.data.store(), "appointments")->Apply2ndTax, 1);
    TestApp next;
    carry(t, next, {"/TaxSettings.txt", kSettings});
    QVERIFY(next.start());
    frmSetup& n = next.app.form<frmSetup>();
    QCOMPARE(control<QComboBox>(n, "cboRate1")->currentText(), QString("6,0"));
    QCOMPARE(control<QComboBox>(n, "cboTaxHeading2")->currentText(), QString("GST"));
    QCOMPARE(control<QComboBox>(n, "cboRate2")->currentText(), QString("2.5"));
    QVERIFY(control<QCheckBox>(n, "ckApply2ndTax")->isChecked());
}

// What is typed into a heading or rate box is saved as typed, also where it begins an entry of
// the box's list.
void TestSetupForm::taxBoxesKeepWhatIsTyped_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item"); // its item in the tax file's line, from 0
    QTest::newRow("first heading, beginning of Taxes") << "cboTaxHeading1"
                                                       << "Tax" << 0;
    QTest::newRow("second heading, beginning of State Tax") << "cboTaxHeading2"
                                                            << "State" << 1;
    QTest::newRow("first rate, beginning of 5.0") << "cboRate1"
                                                  << "5" << 2;
    QTest::newRow("second rate, beginning of 7,0") << "cboRate2"
                                                   << "7" << 3;
    QTest::newRow("first heading in small letters") << "cboTaxHeading1"
                                                    << "gst" << 0;
}

void TestSetupForm::taxBoxesKeepWhatIsTyped() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, item);
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::OperationsPage));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "SSTab1"), frmSetup::TaxationTab));
    auto* c = s.findChild<QComboBox*>(box);
    QVERIFY(c);
    // An editable box could complete typed text to a list entry that begins with it. Every row
    // types text that starts an entry, or matches one apart from letter case, and checks that the
    // typed text is kept.
    c->setFocus();
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), typed);
    QTest::keyClick(c->lineEdit(), Qt::Key_Tab); // the box is left
    QVERIFY(!c->hasFocus());
    QCOMPARE(c->currentText(), typed);
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QVERIFY(t.prompter.shown.isEmpty());
    // The tax file is a single comma-separated line, so splitting on commas and taking the row's
    // item gives its quoted value. None of the typed or default values contain a comma.
    QCOMPARE(t.data.bytes("/TaxSettings.txt").split(',').value(item), '"' + typed.toLatin1() + '"');
}

// The tax file is read after the program settings file and decides the second tax's box.
void TestSetupForm::secondTaxFromTaxFile() {
    TestApp t;
    ProgramSettings stored = ProgramSettings::defaults();
    stored.Apply2ndTax = 0;
    stored.write(t.data.store(), "appointments");
    // Only a backup copy of the tax file exists, with both apply flags set. Start-up restores it,
    // and its last flag overrides the 0 in the program settings.
    t.data.put("/Backup/TaxSettings.txt", "\"Sales Tax\",\"Tax\",\"4.0\",\"4.0\",1,1\r\n");
    QVERIFY(t.start());
    QVERIFY(control<QCheckBox>(t.app.form<frmSetup>(), "ckApply2ndTax")->isChecked());
    QVERIFY(control<QCheckBox>(t.app.form<frmSetup>(), "ckApply1stTax")->isChecked());
    QVERIFY(t.data.exists("/TaxSettings.txt")); // put back from the backup mirror
}

// Each panel of the Operations page as the user meets it: its tab, what it shows, and the
// controls Tab reaches on it in order, each with the name it is spoken by (its own text, or the
// label that names it). The graduated levels are shown by their button.
void TestSetupForm::operationsPanels_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts"); // sorted
    QTest::addColumn<QStringList>("chain");
    // The texts are sorted before comparing, so the three Change buttons appear as three equal
    // entries next to each other. The trailing space in "Print Remittance Slip " is part of that
    // button's text. Each chain entry is the control's object name, a colon, and the name it is
    // known by.
    QTest::newRow("printing") << int(frmSetup::PrintingTab) << "Printing"
                              << QStringList{"Arial", // the document font, as the settings hold it
                                             "Border / Frame Color",
                                             "Change",
                                             "Change",
                                             "Change",
                                             "Color",
                                             "Document Font",
                                             "Invoice Document Form",
                                             "No Remittance Slip",
                                             "Print",
                                             "Print Copies",
                                             "Print Remittance Slip ",
                                             "Text Color"}
                              << QStringList{controlName("cmdChange", frmSetup::BorderColorButton) +
                                                 ": Change Border / Frame Color",
                                             controlName("cmdChange", frmSetup::TextColorButton) +
                                                 ": Change Text Color",
                                             controlName("cmdChange", frmSetup::FontButton) +
                                                 ": Change Document Font",
                                             "ckColor: Print",
                                             "cboCopies: Print Copies",
                                             "optPlain: No Remittance Slip",
                                             "optReturn: Print Remittance Slip "};
    QTest::newRow("taxation") << int(frmSetup::TaxationTab) << "Taxation"
                              << QStringList{"Apply 1st Tax",
                                             "Apply 2nd Tax",
                                             "Apply Graduated Tax Scheme",
                                             "Apply Primary Tax Rate to all Sales up to  a Total of:",
                                             "Apply Secondary Tax Rate when exceeded",
                                             "Apply a Surcharge of:",
                                             "Clear/Redo",
                                             "Graduated Tax Levels",
                                             "Primary Tax",
                                             "Save Graduated Tax Scheme and Close Window",
                                             "Secondary Tax",
                                             "Tax Heading",
                                             "Tax Labor",
                                             "Tax Rate (%)",
                                             "Tax Sales Items",
                                             "Tax Services",
                                             "View/Create a Graduated Tax Scheme",
                                             "when Primary Amount is exceeded"}
                              << QStringList{"cboTaxHeading1: Primary Tax Heading",
                                             "cboRate1: Primary Tax Rate (%)",
                                             "ckApply1stTax: Apply 1st Tax",
                                             "cboTaxHeading2: Secondary Tax Heading",
                                             "cboRate2: Secondary Tax Rate (%)",
                                             "ckApply2ndTax: Apply 2nd Tax",
                                             "ckServices: Tax Services",
                                             "ckSalesItems: Tax Sales Items",
                                             "ckLabor: Tax Labor",
                                             "ckApplyGraduated: Apply Graduated Tax Scheme",
                                             controlName("cmdGraduatedTax", frmSetup::ShowGraduatedButton) +
                                                 ": View/Create a Graduated Tax Scheme",
                                             controlName("txtGradulated", frmSetup::GraduatedLimitBox) +
                                                 ": Apply Primary Tax Rate to all Sales up to  a Total of:",
                                             controlName("txtGradulated", frmSetup::GraduatedSurchargeBox) +
                                                 ": Apply a Surcharge of:",
                                             controlName("cmdGraduatedTax", frmSetup::SaveGraduatedButton) +
                                                 ": Save Graduated Tax Scheme and Close Window",
                                             controlName("cmdGraduatedTax", frmSetup::ClearGraduatedButton) +
                                                 ": Clear/Redo"};
    // Without a modem the panel shows, but Tab reaches none of its controls.
    QTest::newRow("phone and modem")
        << int(frmSetup::PhoneTab) << "Phone and Modem"
        << QStringList{"A Phone is Daisy-Chained  downstream from the Computer", "COM Port #",
                       "Modem Supports Caller ID  Check with your Phone Co for support for this feature",
                       "Using Caller ID"}
        << QStringList{};
    QTest::newRow("assistance") << int(frmSetup::AssistanceTab) << "Assistance"
                                << QStringList{"Program Assistance", "Show Prompts and Confirmations",
                                               "Sound Alarm on Errors"}
                                << QStringList{"ckPrompts: Show Prompts and Confirmations",
                                               "ckAlarms: Sound Alarm on Errors"};
}

void TestSetupForm::operationsPanels() {
    QFETCH(int, tab);
    QFETCH(QString, title);
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::OperationsPage));
    QTabWidget* panels = control<QTabWidget>(s, "SSTab1");
    // The phone panel is off without a modem; the picture beside the tabs steps to it all the same.
    for (int i = 0; i < panels->count() && panels->currentIndex() != tab; ++i)
        QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSetup::StepOperationsPicture)));
    QCOMPARE(panels->currentIndex(), tab);
    QCOMPARE(panels->tabText(tab), title);
    // The graduated frame is opened only on Taxation. Its controls are then visible and are
    // counted, both in the texts and in the chain.
    if (tab == frmSetup::TaxationTab)
        QVERIFY(mouse::press(control<QPushButton>(s, "cmdGraduatedTax", frmSetup::ShowGraduatedButton)));
    QWidget* panel = panels->widget(tab);

    QStringList texts;
    QHash<QWidget*, QString> labelled;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        // isVisibleTo(panel) keeps widgets that would show with the panel, whether or not the
        // panel's own tab is on screen.
        if (!w->isVisibleTo(panel)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts << label->text();
            // A label with a buddy gives its text as that control's name. The & is removed so
            // mnemonic markers do not appear in the name.
            if (label->buddy()) labelled[label->buddy()] = label->text().remove('&');
        } else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
    }
    texts.sort();
    // An accessible name comes first, then a buddy label's text, then a button's own text without
    // its &. Any other widget gets an empty name.
    const auto spoken = [&labelled](QWidget* w) {
        if (!w->accessibleName().isEmpty()) return w->accessibleName();
        if (labelled.contains(w)) return labelled[w];
        auto* button = qobject_cast<QAbstractButton*>(w);
        return button ? button->text().remove('&') : QString();
    };
    // From the panel's tab on, the controls of the panel.
    QStringList chain;
    // tabChain gives up to 40 control names starting from the tab widget. Names outside the panel
    // are dropped, which leaves the panel's part of the chain in its order.
    for (const QString& name : tabChain(&s, panels, 40)) {
        QWidget* w = s.findChild<QWidget*>(name);
        if (w && panel->isAncestorOf(w)) chain << name + ": " + spoken(w);
    }
    QTEST(texts, "texts");
    QTEST(chain, "chain");
}

void TestSetupForm::graduatedScheme() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QPushButton* viewScheme = control<QPushButton>(s, "cmdGraduatedTax", frmSetup::ShowGraduatedButton);
    QPushButton* saveScheme = control<QPushButton>(s, "cmdGraduatedTax", frmSetup::SaveGraduatedButton);
    QGroupBox* levels = control<QGroupBox>(s, "fraGraduated");
    QLineEdit* upTo = control<QLineEdit>(s, "txtGradulated", frmSetup::GraduatedLimitBox);
    QLineEdit* surcharge = control<QLineEdit>(s, "txtGradulated", frmSetup::GraduatedSurchargeBox);
    QCheckBox* applyGraduated = control<QCheckBox>(s, "ckApplyGraduated");
    QVERIFY(mouse::pageToControl(viewScheme));
    QVERIFY(mouse::press(viewScheme));
    QVERIFY(!levels->isHidden());
    // A key in a box that shows zero replaces the zero.
    QTest::keyClicks(upTo, "1000");
    QCOMPARE(upTo->text(), QString("1000"));
    // The letters in the surcharge make the first save beep once with no prompt. The surcharge
    // goes back to $0.00, the limit is formatted as $1,000.00, and the frame stays open.
    QVERIFY(keyboard::typeOver(surcharge, "letters"));
    QVERIFY(byhand::tick(s, applyGraduated->objectName(), true));
    QVERIFY(mouse::press(saveScheme));
    QCOMPARE(t.beeper.count, 1);
    QVERIFY(t.prompter.shown.isEmpty());
    QCOMPARE(upTo->text(), QString("$1,000.00"));
    QCOMPARE(surcharge->text(), QString("$0.00"));
    QVERIFY(!levels->isHidden());
    // A second save with valid amounts closes the frame and keeps the scheme applied.
    QVERIFY(mouse::press(saveScheme));
    QVERIFY(levels->isHidden());
    QVERIFY(applyGraduated->isChecked());
    // A first amount of zero switches the scheme off.
    QVERIFY(mouse::press(viewScheme));
    // Clear/Redo sets both amounts to $0.00. Saving a zero limit then unticks the scheme and
    // closes the frame.
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdGraduatedTax", frmSetup::ClearGraduatedButton)));
    QCOMPARE(upTo->text(), QString("$0.00"));
    QCOMPARE(surcharge->text(), QString("$0.00"));
    QVERIFY(mouse::press(saveScheme));
    QVERIFY(!applyGraduated->isChecked());
    QVERIFY(levels->isHidden());
    // The count is still 1, from the letters, so a zero scheme saves without a beep.
    QCOMPARE(t.beeper.count, 1);
}

void TestSetupForm::pointsOfServiceAdd() {
    PointsOfServicePage page;
    TestApp& t = page.t;
    frmSetup& s = page.form();
    QPushButton* add = control<QPushButton>(s, "cmdSave");
    // With no entry picked, only Add can be pressed.
    QVERIFY(add->isEnabled() &&
            !control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton)->isEnabled() &&
            !control<QPushButton>(s, "cmdDelete")->isEnabled());
    QVERIFY(typeName(s, "Front Desk"));
    QVERIFY(mouse::press(add));
    QVERIFY(typeName(s, "Bay 2, rear"));
    QVERIFY(mouse::press(add));
    QVERIFY(typeName(s, "front desk")); // another case is another name
    QVERIFY(mouse::press(add));
    QVERIFY(t.prompter.shown.isEmpty());
    const QStringList names{"Front Desk", "Bay 2, rear", "front desk"};
    // The file lists the names in the order they were added, each quoted on its own line.
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines(names));
    // The shared list begins with a "populated" entry before the names.
    QCOMPARE(t.app.data().shared().ServiceAreas, QStringList{"populated"} + names);
    // nineLists gives nine lists from the app. Each one equals the names, and the one at index 7
    // also ends with All Assignments.
    const QList<QStringList> lists = nineLists(t.app);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(lists[i], i == 7 ? names + QStringList{"All Assignments"} : names);
    // The box is cleared after each add.
    QCOMPARE(control<QComboBox>(s, "cboAssignments")->currentText(), QString());
    // Adding also creates three numbered DaySchedules folders.
    for (int n = 1; n <= 3; ++n)
        QVERIFY(t.data.isDir(QString("/2024/DaySchedules%1").arg(n)));
}

void TestSetupForm::pointsOfServiceAddRefusals() {
    const QStringList eight{"A", "B", "C", "D", "E", "F", "G", "H"};
    // Seven names are seeded. The eighth add is accepted and the ninth is refused with MaxPOS
    // Names Created, which puts the limit at eight names.
    PointsOfServicePage page(eight.mid(0, 7));
    TestApp& t = page.t;
    frmSetup& s = page.form();
    QPushButton* add = control<QPushButton>(s, "cmdSave");
    // An empty name gets a prompt and a beep. The duplicate C that follows gets its prompt without
    // another beep, and the box is cleared.
    QVERIFY(typeName(s, ""));
    QVERIFY(mouse::press(add));
    QCOMPARE(t.prompter.texts().last(), QString("Enter a Point of Service"));
    QCOMPARE(t.prompter.shown.last().title, QString("Appointment Scheduler"));
    QCOMPARE(t.beeper.count, 1);
    QVERIFY(typeName(s, "C"));
    QVERIFY(mouse::press(add));
    QCOMPARE(t.prompter.texts().last(), QString("This Point of Service already Exists"));
    QCOMPARE(t.beeper.count, 1);
    QCOMPARE(control<QComboBox>(s, "cboAssignments")->currentText(), QString());
    QVERIFY(typeName(s, "H"));
    QVERIFY(mouse::press(add));
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines(eight));
    QVERIFY(typeName(s, "I"));
    QVERIFY(mouse::press(add));
    QCOMPARE(t.prompter.texts().last(), QString("MaxPOS Names Created"));
    // The ninth name adds the second beep and leaves both the file and the box list at the eight
    // names.
    QCOMPARE(t.beeper.count, 2);
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines(eight));
    QCOMPARE(entries(control<QComboBox>(s, "cboAssignments")), eight);
}

void TestSetupForm::pointsOfServiceChange() {
    PointsOfServicePage page(QStringList{"Front", "Back", "Side"});
    TestApp& t = page.t;
    frmSetup& s = page.form();
    // Picking an entry turns Add off and turns Change and Delete on.
    QVERIFY(clickEntry(s, 1));
    QVERIFY(!control<QPushButton>(s, "cmdSave")->isEnabled() &&
            control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton)->isEnabled() &&
            control<QPushButton>(s, "cmdDelete")->isEnabled());
    QVERIFY(typeName(s, "Bay 2"));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton)));
    QVERIFY(t.prompter.shown.isEmpty());
    // The renamed entry keeps its place, and each of the nine lists shows it at index 1.
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines({"Front", "Bay 2", "Side"}));
    for (const QStringList& list : nineLists(t.app))
        QCOMPARE(list.value(1), QString("Bay 2"));
}

// Change refuses what Add refuses, so the lists and the file keep one name per point.
void TestSetupForm::pointsOfServiceChangeRefusals() {
    PointsOfServicePage page(QStringList{"Front", "Back"});
    TestApp& t = page.t;
    frmSetup& s = page.form();
    QPushButton* change = control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton);
    QVERIFY(clickEntry(s, 1));
    QVERIFY(typeName(s, ""));
    QVERIFY(mouse::press(change));
    // An empty rename gets the same prompt and beep as an empty add.
    QCOMPARE(t.prompter.texts(), QStringList{"Enter a Point of Service"});
    QCOMPARE(t.beeper.count, 1);
    QVERIFY(typeName(s, "Front"));
    QVERIFY(mouse::press(change));
    QCOMPARE(t.prompter.texts().last(), QString("This Point of Service already Exists"));
    QCOMPARE(control<QComboBox>(s, "cboAssignments")->currentText(), QString());
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines({"Front", "Back"}));
    QCOMPARE(entries(control<QComboBox>(s, "cboAssignments")), (QStringList{"Front", "Back"}));
    // Its own name again is no duplicate.
    QVERIFY(typeName(s, "Back"));
    QVERIFY(mouse::press(change));
    // No third prompt is shown, and the file keeps its two names.
    QCOMPARE(t.prompter.shown.size(), 2);
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines({"Front", "Back"}));
}

void TestSetupForm::pointsOfServiceDelete() {
    // A backup list is seeded as well, and the check further down shows that a delete removes that
    // backup file.
    PointsOfServicePage page(QStringList{"Front", "Back", "Side"}, {"Old"});
    TestApp& t = page.t;
    frmSetup& s = page.form();
    QPushButton* remove = control<QPushButton>(s, "cmdDelete");
    // An entry whose text was edited after the click is no longer selected.
    QVERIFY(clickEntry(s, 0));
    QVERIFY(typeName(s, "Fro"));
    // Delete on the edited text removes nothing, and all three names stay listed.
    QVERIFY(mouse::press(remove));
    QCOMPARE(entries(control<QComboBox>(s, "cboAssignments")), (QStringList{"Front", "Back", "Side"}));
    QVERIFY(clickEntry(s, 0));
    QVERIFY(mouse::press(remove));
    QVERIFY(!remove->isEnabled());
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines({"Back", "Side"}));
    // Change has no entry left to rename until another one is clicked.
    QVERIFY(!control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton)->isEnabled());
    QVERIFY(typeName(s, "New"));
    // With Change off, the press is expected to fail, and the file keeps its two names.
    QVERIFY(!mouse::press(control<QPushButton>(s, "cmdChange", frmSetup::ServiceAreaButton)));
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines({"Back", "Side"}));
    QVERIFY(!t.data.exists("/Backup/ServiceAreas.txt"));
    QCOMPARE(t.app.data().shared().ServiceAreas, (QStringList{"populated", "Back", "Side"}));
    // The list at index 7 keeps All Assignments after the remaining names.
    QCOMPARE(nineLists(t.app)[7], (QStringList{"Back", "Side", "All Assignments"}));
    // Deleting the last name leaves an empty file.
    QVERIFY(clickEntry(s, 0));
    QVERIFY(mouse::press(remove));
    QVERIFY(clickEntry(s, 0));
    QVERIFY(mouse::press(remove));
    QVERIFY(t.data.exists("/ServiceAreas.txt"));
    // The file still exists but is empty, and the list at index 7 keeps only All Assignments.
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), QByteArray());
    QCOMPARE(nineLists(t.app)[7], QStringList{"All Assignments"});
}

// A name typed beside the list, however much it resembles an entry, is the name Add takes:
// leaving the box (by Tab, Enter, or by clicking Add) picks no entry, so Change and Delete stay
// off.
void TestSetupForm::pointsOfServiceTypedNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // pressed in the box before Add is clicked; 0: none
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("message"); // empty: none
    const QStringList listed{"Front Counter", "Bay 2"};
    const QStringList withTyped = listed + QStringList{"front counter"};
    QTest::newRow("another case, Tab") << "front counter" << int(Qt::Key_Tab) << withTyped << "";
    QTest::newRow("another case, Add clicked") << "front counter" << 0 << withTyped << "";
    QTest::newRow("beginning of a name, Tab")
        << "Bay" << int(Qt::Key_Tab) << listed + QStringList{"Bay"} << "";
    QTest::newRow("beginning of a name, Enter")
        << "Bay" << int(Qt::Key_Return) << listed + QStringList{"Bay"} << "";
    QTest::newRow("beginning of a name, Add clicked") << "Bay" << 0 << listed + QStringList{"Bay"} << "";
    QTest::newRow("a listed name, Tab")
        << "Front Counter" << int(Qt::Key_Tab) << listed << "This Point of Service already Exists";
    QTest::newRow("a listed name, Enter")
        << "Front Counter" << int(Qt::Key_Return) << listed << "This Point of Service already Exists";
    QTest::newRow("a listed name, Add clicked")
        << "Bay 2" << 0 << listed << "This Point of Service already Exists";
}

void TestSetupForm::pointsOfServiceTypedNames() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, after);
    QFETCH(QString, message);
    PointsOfServicePage page(QStringList{"Front Counter", "Bay 2"});
    TestApp& t = page.t;
    // The page leaves focus in the name box, so the keys go straight to it.
    QVERIFY(page.nameBox->hasFocus());
    QTest::keyClicks(page.nameBox->lineEdit(), typed);
    QCOMPARE(page.nameBox->currentText(), typed);
    // Tab and Enter must not turn the typed text into a list entry. A key of 0 means Add is
    // clicked with the text still in the box.
    if (key != 0) {
        QTest::keyClick(page.nameBox->lineEdit(), Qt::Key(key));
        QCOMPARE(page.nameBox->currentText(), typed);
    }
    QVERIFY(page.add->isEnabled() && !page.change->isEnabled() && !page.remove->isEnabled());
    QVERIFY(mouse::press(page.add));
    // A new name, whether a different case or the start of a listed name, is added to the end. A
    // listed name is refused with its single prompt. In every row, Change and Delete stay off
    // afterwards.
    QCOMPARE(t.prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(entries(page.nameBox), after);
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines(after));
    QVERIFY(!page.change->isEnabled() && !page.remove->isEnabled());
    // Delete, pressed now, removes nothing.
    QVERIFY(!mouse::press(page.remove));
    QCOMPARE(entries(page.nameBox), after);
}

// A pick from the list, by the arrow keys or a click in the open list, arms Change and Delete
// on the entry picked.
void TestSetupForm::pointsOfServicePicks_data() {
    QTest::addColumn<bool>("arrowKey");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("changed"); // the name typed over and changed, else the entry deleted
    QTest::newRow("arrow key") << true << 0 << false;
    QTest::newRow("click in the list") << false << 1 << false;
    QTest::newRow("arrow key, changed") << true << 0 << true;
    QTest::newRow("click in the list, changed") << false << 1 << true;
}

void TestSetupForm::pointsOfServicePicks() {
    QFETCH(bool, arrowKey);
    QFETCH(int, entry);
    QFETCH(bool, changed);
    PointsOfServicePage page(QStringList{"Front Counter", "Bay 2"});
    TestApp& t = page.t;
    frmSetup& s = page.form();
    if (arrowKey) {
        // Down in the line edit picks the first entry, which is why the arrow-key rows use entry
        // 0.
        QTest::keyClick(page.nameBox->lineEdit(), Qt::Key_Down);
    } else {
        QVERIFY(clickEntry(s, entry));
    }
    // Whichever way the entry is picked, Add turns off and Change and Delete turn on, with the box
    // showing the picked name.
    QVERIFY(!page.add->isEnabled() && page.change->isEnabled() && page.remove->isEnabled());
    QStringList names{"Front Counter", "Bay 2"};
    QCOMPARE(page.nameBox->currentText(), names[entry]);
    if (changed) {
        QVERIFY(typeName(s, "Bay 9"));
        QVERIFY(mouse::press(page.change));
        // The rename keeps the entry's position in the file.
        names[entry] = "Bay 9";
        QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines(names));
        return;
    }
    QVERIFY(mouse::press(page.remove));
    // With two names, 1 - entry is the one left after the delete.
    QCOMPARE(t.data.bytes("/ServiceAreas.txt"), quotedLines({names[1 - entry]}));
}

void TestSetupForm::pointsOfServiceTip() {
    PointsOfServicePage page;
    frmSetup& s = page.form();
    QLabel* tip = control<QLabel>(s, "Label3", frmSetup::ShopTipLabel);
    // With shop repair, the tip on the points-of-service page is shown.
    QVERIFY(!tip->isHidden());
    QVERIFY(
        byhand::tick(s, controlName("optBusinessType", frmSetup::AssociateSalesOption))); // on the first page
    QVERIFY(!tip->isHidden()); // until the page is entered anew
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::PointsOfServicePage));
    QVERIFY(tip->isHidden());
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdOops"))); // enters the page anew
    QVERIFY(tip->isHidden());
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::BusinessPage));
    QVERIFY(byhand::tick(s, controlName("optBusinessType", frmSetup::ShopRepairOption)));
    QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::PointsOfServicePage));
    // Going back to shop repair shows the tip again the next time the page is entered.
    QVERIFY(!tip->isHidden());
}

void TestSetupForm::printColorsRoundTrip() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(fillNameAndPhone(s));
    // The fake dialog's colour is set before each click that opens it. reset() makes the next
    // dialog cancel, and the cancelled click leaves the text colour red.
    t.dialogs.color = QColor(0, 0, 255);
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdChange", frmSetup::BorderColorButton)));
    t.dialogs.color = QColor(255, 0, 0);
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdChange", frmSetup::TextColorButton)));
    t.dialogs.color.reset(); // cancelled: nothing changes
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdChange", frmSetup::TextColorButton)));
    t.dialogs.font = QFont("Courier New", 20);
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdChange", frmSetup::FontButton)));
    QVERIFY(byhand::tick(s, "ckColor", false));
    QVERIFY(byhand::typeOver(s, "cboCopies", "2"));
    // Colours are held as integers with blue in the high byte. Blue (0,0,255) becomes 0xFF0000,
    // written as 16711680, and red (255,0,0) becomes 0x0000FF, written as 255.
    QCOMPARE(s.BorderColor(), 0xFF0000);
    QCOMPARE(s.TextColor(), 0x0000FF);
    QCOMPARE(control<QLabel>(s, "lblFont")->text(), QString("Courier New"));
    QCOMPARE(t.app.data().settings().printColor(), 0); // set at save
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QCOMPARE(t.data.bytes("/PrintColors.txt"),
             QByteArray("16711680\r\n255\r\n\"Courier New\"\r\n#FALSE#\r\n2\r\n"));
    // Once saved, printColor takes the border colour.
    QCOMPARE(t.app.data().settings().printColor(), 0xFF0000);
    TestApp next;
    carry(t, next, {"/PrintColors.txt"});
    QVERIFY(next.start());
    frmSetup& n = next.app.form<frmSetup>();
    QCOMPARE(n.BorderColor(), 0xFF0000);
    QCOMPARE(n.TextColor(), 0x0000FF);
    QCOMPARE(next.app.data().settings().printColor(), 0xFF0000);
    QCOMPARE(control<QLabel>(n, "lblFont")->text(), QString("Courier New"));
    QVERIFY(!control<QCheckBox>(n, "ckColor")->isChecked());
    QCOMPARE(control<QComboBox>(n, "cboCopies")->currentText(), QString("2"));
}

void TestSetupForm::logoFindStoreClear() {
    TestApp t;
    // The business name is read in for the logo name label checked after Store.
    t.data.put("/MyBusinessData.txt", "\"Hill Repairs\",\"\",\"\",\"\",\"\",\"\",\"555\",\"\",\"\"\r\n");
    const QString path = t.data.full("/logo.bmp");
    QVERIFY(picture(40, 20).save(path, "BMP"));
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QPushButton* find = control<QPushButton>(s, "cmdLogo", frmSetup::FindLogoButton);
    QPushButton* store = control<QPushButton>(s, "cmdLogo", frmSetup::StoreLogoButton);
    QPushButton* clear = control<QPushButton>(s, "cmdLogo", frmSetup::ClearLogoButton);
    PictureBox* logo = control<PictureBox>(s, "Image2");
    PictureBox* printedLogo = control<PictureBox>(s, "Image3");
    QVERIFY(pressOnForm(s, find)); // cancelled
    QVERIFY(logo->pixmap().isNull());
    QVERIFY(!store->isEnabled());
    // A file that is no picture is told as a file error, with the beep, and nothing is taken.
    programflags::setAlarms(t, true);
    const QString notPicture = t.data.full("/notes.txt");
    t.data.put("/notes.txt", "not a picture");
    t.dialogs.openFile = notPicture;
    const int beeps = t.beeper.count;
    QVERIFY(mouse::click(find));
    QCOMPARE(t.prompter.shown.size(), 1);
    QCOMPARE(t.prompter.shown.last().text, "This file cannot be shown as a picture:\n" + notPicture);
    QCOMPARE(t.prompter.shown.last().title, QString("File Error"));
    QCOMPARE(t.beeper.count, beeps + 1);
    QVERIFY(logo->pixmap().isNull());
    QVERIFY(!store->isEnabled());
    t.prompter.shown.clear();
    t.dialogs.openFile = path;
    QVERIFY(mouse::press(find));
    // A picture 40 pixels wide shows as 600 twips, which is 15 twips per pixel. The printed box
    // keeps its 1440-twip size.
    QVERIFY(!logo->pixmap().isNull() && !printedLogo->pixmap().isNull());
    QCOMPARE(logo->widthTwips(), 600.0);         // the picture's own size
    QCOMPARE(printedLogo->widthTwips(), 1440.0); // the print size
    QVERIFY(store->isEnabled());
    // One step down on the width takes 50 twips off, so the stored size is 1390 wide by 1440 high,
    // width first.
    QVERIFY(mouse::click(control<UpDown>(s, "UpDown2")->downButton()));
    QVERIFY(mouse::press(store));
    QCOMPARE(t.prompter.texts(), QStringList{"Your Logo has been Stored"});
    QCOMPARE(t.data.bytes("/CompanyLogo.txt"), "\"" + path.toLocal8Bit() + "\"\r\n");
    QCOMPARE(t.data.bytes("/LogoSettings.txt"), QByteArray("1390,1440\r\n"));
    QCOMPARE(control<QLabel>(s, "Label2", frmSetup::LogoNameLabel)->text(), QString("Hill Repairs"));
    // After storing, Store turns off until another picture is found.
    QVERIFY(!store->isEnabled());

    // The next start shows the stored logo at its stored size.
    TestApp next;
    carry(t, next, {"/CompanyLogo.txt", "/LogoSettings.txt"});
    QVERIFY(next.start());
    QVERIFY(!control<PictureBox>(next.app.form<frmSetup>(), "Image3")->pixmap().isNull());
    // The new start shows the stored picture at the stored width of 1390.
    QCOMPARE(control<PictureBox>(next.app.form<frmSetup>(), "Image3")->widthTwips(), 1390.0);

    // Clear asks first; Yes forgets the logo but keeps the size.
    t.prompter.answers.enqueue(false);
    QVERIFY(mouse::press(clear));
    // Answering No keeps the picture.
    QVERIFY(!printedLogo->pixmap().isNull());
    QCOMPARE(t.prompter.shown.last().title, QString("Delete Logo"));
    QCOMPARE(t.prompter.shown.last().byDefault, DefaultAnswer::No);
    QCOMPARE(t.prompter.shown.last().text, QString("This will Delete your Company Logo"));
    t.prompter.answers.enqueue(true);
    QVERIFY(mouse::press(clear));
    QVERIFY(logo->pixmap().isNull() && printedLogo->pixmap().isNull());
    QVERIFY(!t.data.exists("/CompanyLogo.txt"));
    QVERIFY(t.data.exists("/LogoSettings.txt"));
    // The on-screen box goes back to 1440 twips, while LogoSettings.txt stays.
    QCOMPARE(logo->widthTwips(), 1440.0);
    QVERIFY(t.app.data().settings().foundLogoFile().isEmpty());
    QVERIFY(fillNameAndPhone(s));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    // A later save does not write the logo file again.
    QVERIFY(!t.data.exists("/CompanyLogo.txt"));
}

void TestSetupForm::logoSizeSteps() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    PictureBox* printedLogo = control<PictureBox>(s, "Image3");
    UpDown* width = control<UpDown>(s, "UpDown2");
    UpDown* height = control<UpDown>(s, "UpDown1");
    auto size = [&] { return QPair<double, double>(printedLogo->widthTwips(), printedLogo->heightTwips()); };
    s.Show();
    QVERIFY(mouse::pageToControl(width));
    // Each click moves the size by 50 twips, so width up gives 1490.
    QVERIFY(mouse::click(width->upButton()));
    QCOMPARE(size(), (QPair<double, double>(1490, 1440)));
    QVERIFY(mouse::click(height->upButton())); // the height's up event lowers it
    QCOMPARE(size(), (QPair<double, double>(1490, 1390)));
    QVERIFY(mouse::click(height->downButton()));
    QVERIFY(mouse::click(height->downButton()));
    // Two steps down on the height from 1390 reach 1490.
    QCOMPARE(size(), (QPair<double, double>(1490, 1490)));
    // Seven more steps reach 1840. One more wraps the width to 360, and one step down from there
    // wraps it to 1800.
    for (int i = 0; i < 7; ++i)
        QVERIFY(mouse::click(width->upButton()));
    QCOMPARE(printedLogo->widthTwips(), 1840.0);
    QVERIFY(mouse::click(width->upButton()));
    QCOMPARE(printedLogo->widthTwips(), 360.0);
    QVERIFY(mouse::click(width->downButton()));
    QCOMPARE(printedLogo->widthTwips(), 1800.0);
    // Set directly so the height's up step starts at 360, which wraps to 1800. 1440 by 1800 twips
    // is 96 by 120 pixels at 15 twips per pixel.
    printedLogo->setSizeTwips(1440, 360);
    QVERIFY(mouse::click(height->upButton()));
    QCOMPARE(printedLogo->heightTwips(), 1800.0);
    QCOMPARE(printedLogo->size(), QSize(96, 120));
}

void TestSetupForm::logoFoundIsSavedOnReturn() {
    TestApp t;
    const QString path = t.data.full("/logo.bmp");
    QVERIFY(picture(10, 10).save(path, "BMP"));
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(fillNameAndPhone(s));
    t.dialogs.openFile = path;
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdLogo", frmSetup::FindLogoButton)));
    // The height's down step raises it to 1490, the reverse of the width. cmdQuit then writes the
    // found logo and its size without Store being pressed.
    QVERIFY(mouse::click(control<UpDown>(s, "UpDown1")->downButton()));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QCOMPARE(t.data.bytes("/CompanyLogo.txt"), "\"" + path.toLocal8Bit() + "\"\r\n");
    QCOMPARE(t.data.bytes("/LogoSettings.txt"), QByteArray("1440,1490\r\n"));
}

void TestSetupForm::logoWithMissingPicture() {
    TestApp t;
    // A stored path to a missing file loads no picture and shows no prompt at start-up.
    t.data.put("/CompanyLogo.txt", "\"" + t.data.full("/gone.bmp").toLocal8Bit() + "\"\r\n");
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QVERIFY(control<PictureBox>(s, "Image2")->pixmap().isNull() &&
            control<PictureBox>(s, "Image3")->pixmap().isNull());
    QVERIFY(t.prompter.shown.isEmpty());
    // A chosen file that is no picture is refused with a message; nothing changes.
    t.data.put("/notes.bmp", "not a picture");
    t.dialogs.openFile = t.data.full("/notes.bmp");
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdLogo", frmSetup::FindLogoButton)));
    QCOMPARE(t.prompter.shown.size(), 1);
    QVERIFY(!control<QPushButton>(s, "cmdLogo", frmSetup::StoreLogoButton)->isEnabled());
    // The refused file is not remembered as the found logo.
    QVERIFY(t.app.data().settings().foundLogoFile().isEmpty());
}

// Saving and reloading the instructions keeps the text as it was (no growing line breaks).
void TestSetupForm::returnPartsText() {
    TestApp t;
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    QPlainTextEdit* instructions = control<QPlainTextEdit>(s, "txtReturnParts");
    // Typed as the user types it: each line ended by Enter.
    QVERIFY(byhand::onForm(s, instructions, [instructions] {
        if (!keyboard::typeOver(instructions, "Return all parts")) return false;
        QTest::keyClick(instructions, Qt::Key_Return);
        QTest::keyClicks(instructions, "in the box");
        QTest::keyClick(instructions, Qt::Key_Return);
        return true;
    }));
    // The box holds newline-separated text. The file stores it as one quoted value with CRLF line
    // breaks inside.
    QCOMPARE(instructions->toPlainText(), QString("Return all parts\nin the box\n"));
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdReturn", frmSetup::SaveInstructionsButton)));
    QCOMPARE(t.data.bytes("/ReturnPartsInstructions.txt"),
             QByteArray("\"Return all parts\r\nin the box\r\n\"\r\n"));
    // Three rounds of reload and save would show any line break that one round added.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdReturn", frmSetup::ReloadInstructionsButton)));
        QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdReturn", frmSetup::SaveInstructionsButton)));
    }
    QCOMPARE(instructions->toPlainText(), QString("Return all parts\nin the box\n"));
    // A shop loads the instructions with its settings.
    TestApp next;
    carry(t, next, {"/ReturnPartsInstructions.txt"});
    QVERIFY(next.start());
    QCOMPARE(control<QPlainTextEdit>(next.app.form<frmSetup>(), "txtReturnParts")->toPlainText(),
             QString("Return all parts\nin the box\n"));
    // A double quote would cut the text short in its file: the key is refused.
    QTest::keyClicks(instructions, "\"");
    // The text is unchanged, so the quote key had no effect.
    QCOMPARE(instructions->toPlainText(), QString("Return all parts\nin the box\n"));
}

// What the settings form shows, saved or not, is what documents print with.
void TestSetupForm::printOptionsFollowTheShownSettings() {
    TestApp t;
    const QString path = t.data.full("/logo.bmp");
    QVERIFY(picture(20, 10).save(path, "BMP"));
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QCheckBox* colour = control<QCheckBox>(s, "ckColor");
    QVERIFY(typeBusiness(s, BusinessData::Name, "Corner Shop")); // in force only once saved
    QVERIFY(byhand::tick(s, colour->objectName(), false));
    QVERIFY(byhand::tick(s, colour->objectName(), true));
    QVERIFY(byhand::typeOver(s, "cboTaxHeading1", "VAT"));
    QVERIFY(byhand::tick(s, "optReturn", true));
    t.dialogs.openFile = path;
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdLogo", frmSetup::FindLogoButton))); // Find
    // PrintOptionsFromSettings reads the live settings, so the colour, heading, remittance slip
    // and found logo appear here before any save. The business name does not.
    printing::PrintOptions o = printing::PrintOptionsFromSettings(t.app.data().settings());
    QCOMPARE(o.BusinessName, QString());
    QVERIFY(o.Color);
    QCOMPARE(o.TaxHeading1, QString("VAT"));
    QVERIFY(o.RemittanceSlip);
    // The logo is the found picture at its own 20-by-10 pixel size.
    QCOMPARE(o.Logo.size(), QSize(20, 10));
    QVERIFY(byhand::tick(s, colour->objectName(), false));
    QVERIFY(byhand::tick(s, "optPlain", true));
    // The queued Yes lets Clear drop the logo, so the options below have no logo.
    t.prompter.answers.enqueue(true);
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdLogo", frmSetup::ClearLogoButton))); // Clear
    o = printing::PrintOptionsFromSettings(t.app.data().settings());
    QVERIFY(!o.Color);
    QVERIFY(!o.RemittanceSlip);
    QVERIFY(o.Logo.isNull());
    // The phone is filled in only now so the save can go through, after which the typed name is in
    // force.
    QVERIFY(typeBusiness(s, BusinessData::Phone, "555-0100"));
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    o = printing::PrintOptionsFromSettings(t.app.data().settings());
    QCOMPARE(o.BusinessName, QString("Corner Shop"));
}

// The sample work order's letterhead carries the business data as saved, while its colours
// follow the boxes at once.
void TestSetupForm::sampleLetterheadTakesBusinessDataAtSave_data() {
    QTest::addColumn<QString>("step"); // after typing over the stored data
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("city");
    // Only a save puts the typed name and city on the letterhead. Clear (answered Yes) and reload
    // leave the stored Hill Repairs and Springfield.
    QTest::newRow("typed, not saved") << "none"
                                      << "Hill Repairs"
                                      << "Springfield";
    QTest::newRow("saved") << "save"
                           << "Corner Shop"
                           << "Leeds";
    QTest::newRow("cleared, not saved") << "clear"
                                        << "Hill Repairs"
                                        << "Springfield";
    QTest::newRow("reloaded") << "reload"
                              << "Hill Repairs"
                              << "Springfield";
}
void TestSetupForm::sampleLetterheadTakesBusinessDataAtSave() {
    QFETCH(QString, step);
    QFETCH(QString, name);
    QFETCH(QString, city);
    TestApp t;
    t.data.put("/MyBusinessData.txt", "\"Hill Repairs\",\"1 Main St\",\"\",\"Springfield\",\"IL\",\"62701\","
                                      "\"555-0100\",\"\",\"\"\r\n");
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    QVERIFY(typeBusiness(s, BusinessData::Name, "Corner Shop"));
    QVERIFY(typeBusiness(s, BusinessData::City, "Leeds"));
    QVERIFY(byhand::tick(s, "ckColor", false));
    if (step == "save") {
        QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    } else {
        // The pictures are on the business page, which the tick left.
        if (step == "clear") t.prompter.answers.enqueue(true);
        // Image4 is clear and Image5 is reload. Both are on the business page, which the colour
        // tick left.
        PictureBox* picture = control<PictureBox>(s, step == "clear" ? "Image4" : "Image5");
        QVERIFY(mouse::pageToControl(picture));
        QVERIFY(mouse::click(picture));
    }
    RecordedJobs jobs;
    // One sample print gives one job, whose texts are joined into a single string for the checks.
    QVERIFY(pressOnForm(s, control<QPushButton>(s, "cmdLogo", frmSetup::PrintSampleButton)));
    QCOMPARE(jobs.size(), 1);
    const QString printed = jobs[0].texts().join('\n');
    QVERIFY2(printed.contains(name), qPrintable(printed));
    QVERIFY2(printed.contains(city), qPrintable(printed));
    // The name that is not expected must be absent, so a letterhead showing both names fails.
    for (const QString& other : {QString("Corner Shop"), QString("Hill Repairs")})
        if (other != name) QVERIFY2(!printed.contains(other), qPrintable(printed));
    QVERIFY(!t.app.data().settings().printColors().Color); // unticked: in force at once
}

// A change on the form reaches the value the rest of the program uses at once, at save and
// return, or at the next start.
void TestSetupForm::whenSettingsTakeEffect_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("when"); // "now", "save" or "restart"
    QTest::newRow("business name") << "business name"
                                   << "save";
    QTest::newRow("work week") << "work week"
                               << "now";
    QTest::newRow("tax heading") << "tax heading"
                                 << "now";
    QTest::newRow("business type") << "business type"
                                   << "now";
    QTest::newRow("colour printing") << "colour printing"
                                     << "now";
    QTest::newRow("show prompts") << "show prompts"
                                  << "restart";
    QTest::newRow("beep on error") << "beep on error"
                                   << "restart";
}
void TestSetupForm::whenSettingsTakeEffect() {
    QFETCH(QString, setting);
    QFETCH(QString, when);
    // change holds the user's action for each row, and changed tests the Settings object for it.
    // Both are looked up by the row's setting.
    const QHash<QString, std::function<void(frmSetup&)>> change{
        {"business name", [](frmSetup& s) { QVERIFY(typeBusiness(s, BusinessData::Name, "Corner Shop")); }},
        {"work week", [](frmSetup& s) { QVERIFY(byhand::tick(s, "optSS")); }},
        {"tax heading", [](frmSetup& s) { QVERIFY(byhand::typeOver(s, "cboTaxHeading1", "VAT")); }},
        {"business type",
         [](frmSetup& s) {
             QVERIFY(byhand::tick(s, controlName("optBusinessType", frmSetup::AssociateSalesOption)));
         }},
        {"colour printing", [](frmSetup& s) { QVERIFY(byhand::tick(s, "ckColor", false)); }},
        {"show prompts", [](frmSetup& s) { QVERIFY(byhand::tick(s, "ckPrompts", false)); }},
        {"beep on error", [](frmSetup& s) { QVERIFY(byhand::tick(s, "ckAlarms", false)); }},
    };
    const QHash<QString, std::function<bool(const Settings&)>> changed{
        {"business name", [](const Settings& m) { return m.business().items[0] == "Corner Shop"; }},
        {"work week", [](const Settings& m) { return m.workWeek() == 7; }},
        {"tax heading", [](const Settings& m) { return m.taxes().Heading1 == "VAT"; }},
        {"business type", [](const Settings& m) { return !m.shopRepair(); }},
        {"colour printing", [](const Settings& m) { return !m.printColors().Color; }},
        {"show prompts", [](const Settings& m) { return !m.showPrompts(); }},
        {"beep on error", [](const Settings& m) { return !m.beepOnError(); }},
    };
    TestApp t;
    t.data.put("/MyBusinessData.txt", "\"Hill Repairs\",\"\",\"\",\"\",\"\",\"\",\"555-0100\",\"\",\"\"\r\n");
    QVERIFY(t.start());
    frmSetup& s = t.app.form<frmSetup>();
    s.Show();
    // The value is checked as unchanged first, so a true result afterwards can only come from the
    // action.
    QVERIFY(!changed[setting](t.app.data().settings()));
    change[setting](s);
    // Only the rows marked now have changed before the save.
    QCOMPARE(changed[setting](t.app.data().settings()), when == "now");
    QVERIFY(mouse::press(control<QPushButton>(s, "cmdQuit")));
    QVERIFY(t.prompter.shown.isEmpty());
    // After the save, only the restart rows are still unchanged.
    QCOMPARE(changed[setting](t.app.data().settings()), when != "restart");
    TestApp next;
    // Every row is in force at the next start, which reads the carried files.
    carry(t, next, {"/MyBusinessData.txt", "/TaxSettings.txt", kSettings, "/PrintColors.txt"});
    QVERIFY(next.start());
    QVERIFY(changed[setting](next.app.data().settings()));
}

void TestSetupForm::formLoadedLaterShowsThePointsOfService() {
    TestApp t;
    t.data.put("/ServiceAreas.txt", quotedLines({"Bay 1", "Bay 2"}));
    QVERIFY(t.start());
    // Loaded again once the list is read, as the user then opens it from the menu.
    t.app.unload(&t.app.form<frmBlock>());
    // The days-off routine loads frmBlock again after the list has been read.
    QVERIFY(openRoutine(t.app, mainmenu::kDaysOff));
    // The assignment list shows the stored names followed by All Assignments.
    QCOMPARE(entries(control<QListWidget>(t.app.form<frmBlock>(), "lstAssignto")),
             (QStringList{"Bay 1", "Bay 2", "All Assignments"}));
}

QTEST_MAIN(TestSetupForm)
#include "tst_setupform.moc"
