// The associate sales report: range, associates, totals, deletion and the printout.
#include "Controls.h"
#include "FormByHand.h"
#include "JournalOnFile.h"
#include "Keyboard.h"
#include "ModalAnswers.h"
#include "Mouse.h"
#include "RecordedJobs.h"
#include "TestApp.h"

#include "core/ServiceAreaFile.h"
#include "invoicing/LedgerRecords.h"
#include "invoicing/forms/frmSales.h"
#include "platform/FlexGrid.h"
#include "platform/QtServices.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using ledger::JournalRecord;

namespace {
// Builds one journal record for the fixtures. The invoice number is padded with a space on each
// side, which the grid drops ("2024A"). Tax is a tenth of the subtotal, using integer division,
// and the total is the sum of the two. For example, 1000 cents gives a tax of 100 and a total of
// 1100, which the grid shows as "$11.00".
JournalRecord rec(const QString& customer, const QDate& d, const QString& associate, qint64 cents) {
    JournalRecord j;
    j.customer = customer;
    j.invoice = " 2024" + customer.left(1) + " ";
    j.date = d;
    j.associate = associate;
    j.subtotal = Money::fromCents(cents);
    j.tax = Money::fromCents(cents / 10);
    j.total = Money::fromCents(cents + cents / 10);
    return j;
}
// Replaces the whole journal file with the records encoded back to back, in list order. An empty
// list writes an empty journal.
void putJournal(TestApp& t, const QList<JournalRecord>& records) {
    QByteArray all;
    for (const auto& r : records)
        all += r.encode();
    t.data.put(ledger::kJournal, all);
}
// Row 0 is the grid's heading, so reading starts at row 1. A grid holding only its heading gives
// an empty list.
QStringList column(FlexGrid* g, int c) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}
// Longer than 25 characters. The associates test expects such a name to match only when stored in
// full, as Delta's record is.
const QString kLong = "North Side Service Centre 1"; // 27 characters
const int kClickYes = 0;                             // in a list of keys: a click on the question's Yes
} // namespace

class TestFrmSales : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void activationListsTheMonth();
    void quickRanges_data();
    void quickRanges();
    void associates_data();
    void associates();
    void dateMessages_data();
    void dateMessages();
    void deletesTheRange_data();
    void deletesTheRange();
    void enterKeepsTheRecords_data();
    void enterKeepsTheRecords();
    void noJournal();
    void unreadableJournal();
    void printout_data();
    void printout();
    void menuReturnsToTheMainMenu();

  private:
    // Rebuilt by init before each test and destroyed by cleanup, so no data folder, clock or form
    // state carries from one test to the next.
    std::unique_ptr<TestApp> t;
    // Points at the application's own form and is not owned here. It is set only by show, so each
    // test calls show before touching f.
    frmSales* f = nullptr;
    // The business-type option is ticked on the setup form before the sales form is fetched and
    // shown. Index 1 means associate sales and index 0 means shop or repair, so the form opens
    // under the chosen type.
    void show(bool associateSales = true) {
        QVERIFY(byhand::tick(t->app.form<frmSetup>(), controlName("optBusinessType", associateSales ? 1 : 0),
                             true));
        f = &t->app.form<frmSales>();
        f->Show();
    }
};

// The clock is set and the service areas are written before start, so the program starts on 15
// March 2024 with these areas. The journal is written after start. Its five records fall on 1
// March, 29 February, 15 March, 31 December 2023 and 1 January 1990. Charlie's associate "South"
// differs from the stored "south" only in letter case.
void TestFrmSales::init() {
    t = std::make_unique<TestApp>();
    t->clock.current = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
    serviceareafile::write(t->data.store(), {"North", "south", kLong});
    QVERIFY(t->start());
    putJournal(
        *t, {rec("Alpha", QDate(2024, 3, 1), "North", 1000), rec("Bravo", QDate(2024, 2, 29), "south", 2000),
             rec("Charlie", QDate(2024, 3, 15), "South", 3000),
             rec("Delta", QDate(2023, 12, 31), kLong, 4000), rec("Echo", QDate(1990, 1, 1), "North", 500)});
}

void TestFrmSales::cleanup() {
    t.reset();
}

// The form opens on month to date, 1 to 15 March, so only Alpha and Charlie are listed. Their
// subtotals are 1000 and 3000 cents, giving $40.00, with taxes of $4.00 and revenue of $44.00. The
// discount is $0.00 because rec sets none. Column 0 holds the trimmed invoice, column 1 the date
// as M/d/yyyy, and column 6 the total.
void TestFrmSales::activationListsTheMonth() {
    show();
    QCOMPARE(f->windowTitle(), QString("Associate Sales Report"));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::StartPicker)->date(), QDate(2024, 3, 1));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::EndPicker)->date(), QDate(2024, 3, 15));
    FlexGrid* sales = control<FlexGrid>(f, "fgSales");
    QCOMPARE(column(sales, 2), (QStringList{"Alpha", "Charlie"}));
    QCOMPARE(column(sales, 0), (QStringList{"2024A", "2024C"}));
    QCOMPARE(column(sales, 1), (QStringList{"3/1/2024", "3/15/2024"}));
    QCOMPARE(column(sales, 6), (QStringList{"$11.00", "$33.00"}));
    QCOMPARE(control<QLabel>(f, "lblTotal", frmSales::SubTotal)->text(), QString("$40.00"));
    QCOMPARE(control<QLabel>(f, "lblTotal", frmSales::DiscountTotal)->text(), QString("$0.00"));
    QCOMPARE(control<QLabel>(f, "lblTotal", frmSales::TaxTotal)->text(), QString("$4.00"));
    QCOMPARE(control<QLabel>(f, "lblTotal", frmSales::RevenueTotal)->text(), QString("$44.00"));
    QVERIFY(t->prompter.shown.isEmpty()); // the dates the form sets run no handler
}

// Each row gives the day the form treats as today, the quick-range button pressed, the range it
// should set, and the customers then listed.
void TestFrmSales::quickRanges_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("listed");
    // 2024 is a leap year, so February ends on the 29th and Bravo, dated that day, is listed.
    QTest::newRow("last month in March of a leap year")
        << QDate(2024, 3, 15) << int(frmSales::LastMonthButton) << QDate(2024, 2, 1) << QDate(2024, 2, 29)
        << QStringList{"Bravo"};
    // Last month wraps to December of the previous year, which holds only Delta.
    QTest::newRow("last month in January")
        << QDate(2024, 1, 10) << int(frmSales::LastMonthButton) << QDate(2023, 12, 1) << QDate(2023, 12, 31)
        << QStringList{"Delta"};
    QTest::newRow("month to date") << QDate(2024, 3, 15) << int(frmSales::MonthToDateButton)
                                   << QDate(2024, 3, 1) << QDate(2024, 3, 15)
                                   << QStringList{"Alpha", "Charlie"};
    QTest::newRow("year to date") << QDate(2024, 3, 15) << int(frmSales::YearToDateButton)
                                  << QDate(2024, 1, 1) << QDate(2024, 3, 15)
                                  << QStringList{"Alpha", "Bravo", "Charlie"};
    // Echo, dated 1 January 1990, and Charlie, dated today, show that both ends of the range are
    // included.
    QTest::newRow("since 1990, both ends included")
        << QDate(2024, 3, 15) << int(frmSales::EternityButton) << QDate(1990, 1, 1) << QDate(2024, 3, 15)
        << QStringList{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
}

// The clock is set before show, so the form's idea of today follows the row. The listed customers
// are read from grid column 2.
void TestFrmSales::quickRanges() {
    QFETCH(QDate, today);
    QFETCH(int, index);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, listed);
    t->clock.current = QDateTime(today, QTime(10, 0));
    show();
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdIncome", index)));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::StartPicker)->date(), from);
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::EndPicker)->date(), to);
    QCOMPARE(column(control<FlexGrid>(f, "fgSales"), 2), listed);
    QVERIFY(t->prompter.shown.isEmpty());
}

// Each row gives the business type, the associate entry chosen, and the customers the reloaded
// grid should list.
void TestFrmSales::associates_data() {
    QTest::addColumn<bool>("associateSales");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("entry 0 lists every associate")
        << true << 0 << QStringList{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    // The only record matched is Bravo's, whose associate is "south". Charlie's "South" is not
    // matched.
    QTest::newRow("entry 1, letter case counts") << true << 1 << QStringList{"Bravo"};
    QTest::newRow("a name over 25 characters matches as stored") << true << 2 << QStringList{"Delta"};
    QTest::newRow("shop or repair: hidden, every record")
        << false << 0 << QStringList{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
}

// The widest range is set first, so the associate choice alone decides which records are listed.
// The choice is made by keyboard, as a user would make it. When the list is hidden it stays on
// entry 0, and Load then lists every record.
void TestFrmSales::associates() {
    QFETCH(bool, associateSales);
    QFETCH(int, entry);
    QFETCH(QStringList, listed);
    show(associateSales);
    QCOMPARE(control<QComboBox>(f, "cboAssociates")->isVisible(), associateSales);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdIncome", frmSales::EternityButton)));
    // The list is there to choose from only where associates sell.
    if (associateSales) {
        QVERIFY(keyboard::activate(f));
        QVERIFY(keyboard::tabTo(control<QComboBox>(f, "cboAssociates")));
        QVERIFY(keyboard::chooseEntry(control<QComboBox>(f, "cboAssociates"), entry));
    }
    QCOMPARE(control<QComboBox>(f, "cboAssociates")->currentIndex(), entry);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdSales", frmSales::LoadGridButton)));
    QCOMPARE(column(control<FlexGrid>(f, "fgSales"), 2), listed);
}

// Each picker by the keyboard: typed (over the date shown, or over a selection), with a two-digit
// year, stepped by the arrows on its month or picked in the calendar opened by F4. Today is
// 15 March 2024 and the range starts as 1 to 15 March: a day after today is refused with a beep,
// an end before the start without one; neither reloads the grid.
void TestFrmSales::dateMessages_data() {
    // The selectAll column decides whether Ctrl+A selects the field before the text is typed. The
    // messages column counts "Your Calendar Selection is Invalid" prompts, and beeps counts the
    // beeps added during the row.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // after the typing
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("beeps");
    const QDate first(2024, 3, 1), today(2024, 3, 15);
    const QList<int> tab{Qt::Key_Tab}, enter{Qt::Key_Return};
    QTest::newRow("start typed, Tab")
        << int(frmSales::StartPicker) << false << "2/1/2024" << tab << QDate(2024, 2, 1) << today << 0 << 0;
    QTest::newRow("start typed over a selection, Enter")
        << int(frmSales::StartPicker) << true << "2/1/2024" << enter << QDate(2024, 2, 1) << today << 0 << 0;
    QTest::newRow("start two-digit year")
        << int(frmSales::StartPicker) << true << "12/31/23" << tab << QDate(2023, 12, 31) << today << 0 << 0;
    // Two-digit years from 00 on: the years 2000 to 2029, not future dates.
    QTest::newRow("start two-digit year 01")
        << int(frmSales::StartPicker) << false << "3/4/01" << tab << QDate(2001, 3, 4) << today << 0 << 0;
    QTest::newRow("start two-digit year 16") << int(frmSales::StartPicker) << true << "12/31/16" << enter
                                             << QDate(2016, 12, 31) << today << 0 << 0;
    // A refused end stays on today.
    QTest::newRow("end after today") << int(frmSales::EndPicker) << true << "3/16/2024" << enter << first
                                     << today << 1 << 1;
    // April 1 is after today, so the start is put to today rather than kept at 1 March.
    QTest::newRow("start after today, two-digit year")
        << int(frmSales::StartPicker) << true << "4/1/24" << tab << today << today << 1 << 1;
    // An end before the start is set to the start, 1 March, with a message but no beep.
    QTest::newRow("end before start, two-digit year")
        << int(frmSales::EndPicker) << true << "2/1/24" << enter << first << first << 1 << 0;
    // Arrow down on the month steps the start from 1 March to 1 February.
    QTest::newRow("start arrow down") << int(frmSales::StartPicker) << false << "" << QList<int>{Qt::Key_Down}
                                      << QDate(2024, 2, 1) << today << 0 << 0;
    // Arrow up would make the end 15 April, which is refused, so the end stays on today.
    QTest::newRow("end arrow up past today")
        << int(frmSales::EndPicker) << false << "" << QList<int>{Qt::Key_Up} << first << today << 1 << 1;
    // Arrow down would make the end 15 February, before the start, so it becomes 1 March.
    QTest::newRow("end arrow down before start")
        << int(frmSales::EndPicker) << false << "" << QList<int>{Qt::Key_Down} << first << first << 1 << 0;
    QTest::newRow("end in the calendar by F4, a day back, Enter")
        << int(frmSales::EndPicker) << false << "" << QList<int>{Qt::Key_F4, Qt::Key_Left, Qt::Key_Return}
        << first << QDate(2024, 3, 14) << 0 << 0;
    QTest::newRow("end in the calendar, a day after today")
        << int(frmSales::EndPicker) << false << "" << QList<int>{Qt::Key_F4, Qt::Key_Right, Qt::Key_Return}
        << first << today << 1 << 1;
}

// The grid's row count and the beep count are taken once the window is active, so the test
// measures only what the keys change. Text goes to whichever widget has focus after the Tab, which
// is the chosen picker.
void TestFrmSales::dateMessages() {
    QFETCH(int, index);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, messages);
    QFETCH(int, beeps);
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    const int rows = control<FlexGrid>(f, "fgSales")->Rows();
    const int before = t->beeper.count;
    QVERIFY(keyboard::tabTo(control<QDateEdit>(f, "DTPicker1", index)));
    if (selectAll) QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(QApplication::focusWidget(), typed);
    for (int key : keys)
        QVERIFY(keyboard::press(Qt::Key(key)));
    // Builds a list holding the message text once per expected prompt, so both the number and the
    // wording of the prompts are checked.
    QCOMPARE(t->prompter.texts(), QStringList(messages, "Your Calendar Selection is Invalid"));
    QCOMPARE(t->beeper.count - before, beeps);
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::StartPicker)->date(), start);
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::EndPicker)->date(), end);
    QCOMPARE(control<FlexGrid>(f, "fgSales")->Rows(), rows); // nothing reloads
    // The range taken is what the grid loads and the report names.
    RecordedJobs jobs;
    // Printing names the job after the range the pickers hold, which shows that a refused date
    // never entered that range.
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdSales", frmSales::PrintReportButton)));
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].name,
             QString("Sales Report %1 to %2").arg(start.toString(Qt::ISODate), end.toString(Qt::ISODate)));
}

// Both Yes delete the records of 1 to 15 March, Alpha and Charlie. A No to either question keeps
// every record, and a No to the first means the second is never asked.
void TestFrmSales::deletesTheRange_data() {
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("both Yes") << QList<bool>{true, true} << QStringList{"Bravo", "Delta", "Echo"};
    QTest::newRow("first No") << QList<bool>{false}
                              << QStringList{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    QTest::newRow("second No") << QList<bool>{true, false}
                               << QStringList{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
}

// A left-over temporary file is planted so the test can see that Delete removes it, whatever the
// answers. The range is widened first and the start then typed as 1 March, so the range reaches
// the deletion by the keyboard path. Answers are queued in the order the questions come.
void TestFrmSales::deletesTheRange() {
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, kept);
    t->data.put("/TempFile.txt", "left over");
    show();
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdIncome", frmSales::EternityButton)));
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(keyboard::tabTo(control<QDateEdit>(f, "DTPicker1", frmSales::StartPicker)));
    QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(QApplication::focusWidget(), "3/1/2024");
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::StartPicker)->date(), QDate(2024, 3, 1));
    for (bool a : answers)
        t->prompter.answers.enqueue(a);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdSales", frmSales::DeleteRecordsButton)));
    QCOMPARE(t->prompter.shown.first().text,
             QString("This will delete all Sales Records \nfrom 3/1/2024 to 3/15/2024"));
    QCOMPARE(t->prompter.shown.first().title, QString("Delete Sales Records"));
    // Both questions delete on Yes: Enter answers No.
    QCOMPARE(t->prompter.questionTitles(DefaultAnswer::No),
             QStringList({"Delete Sales Records", "Delete Verification"}).mid(0, answers.size()));
    // Neither question offers Yes as its default.
    QCOMPARE(t->prompter.questionTitles(DefaultAnswer::Yes), QStringList());
    QVERIFY(!t->data.exists("/TempFile.txt"));
    QStringList names;
    for (const auto& j : journalOnFile(t->data.bytes(ledger::kJournal)))
        names << j.customer.trimmed();
    QCOMPARE(names, kept);
    // The journal is exactly as long as the kept records, so deleted records are removed from the
    // file and not just blanked.
    QCOMPARE(t->data.bytes(ledger::kJournal).size(), kept.size() * JournalRecord::kLength);
    if (answers.size() == 2 && answers[1]) {
        // After a confirmed deletion the backup copy matches the shortened journal. The form then
        // returns to month to date, where no records remain to list.
        QCOMPARE(t->data.bytes("/Backup" + ledger::kJournal), t->data.bytes(ledger::kJournal));
        QCOMPARE(control<QDateEdit>(f, "DTPicker1", frmSales::StartPicker)->date(),
                 QDate(2024, 3, 1)); // back to the month to date
        QCOMPARE(column(control<FlexGrid>(f, "fgSales"), 2), QStringList{});
    }
}

// The platform's own message boxes, answered by the keyboard: Enter on either question keeps
// every record, and a deliberate Yes (a click) on the first still needs the second.
void TestFrmSales::enterKeepsTheRecords_data() {
    // A kClickYes entry becomes a click on the box's Yes button. Any other entry is a key sent to
    // the box.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("questions");
    QTest::newRow("Enter on the first question") << QList<int>{Qt::Key_Return} << 1;
    QTest::newRow("Yes clicked, then the keypad's Enter on the second")
        << QList<int>{kClickYes, Qt::Key_Enter} << 2;
}

// The real message boxes replace the recorded answers, and ModalAnswers answers each box in turn
// and records its title. Every row ends with the journal's bytes exactly as they were.
void TestFrmSales::enterKeepsTheRecords() {
    QFETCH(QList<int>, keys);
    QFETCH(int, questions);
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    const QByteArray before = t->data.bytes(ledger::kJournal);
    MessageBoxPrompter boxes;
    t->prompter.real = &boxes;
    // As the user meets it: the key goes to the box's focused button.
    QList<ModalAnswers::Answer> answers;
    for (int key : keys)
        answers << (key == kClickYes ? ModalAnswers::click(QMessageBox::Yes)
                                     : ModalAnswers::key(Qt::Key(key)));
    ModalAnswers answering(answers);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdSales", frmSales::DeleteRecordsButton)));
    QCOMPARE(answering.titles(),
             QStringList({"Delete Sales Records", "Delete Verification"}).mid(0, questions));
    QCOMPARE(t->data.bytes(ledger::kJournal), before);
}

// With no journal the grid holds only its heading and all four totals show $0.00. The journal is
// removed again before Delete, so the test can show that Delete then asks nothing and makes no
// journal.
void TestFrmSales::noJournal() {
    QFile::remove(t->data.full(ledger::kJournal));
    show();
    QCOMPARE(control<FlexGrid>(f, "fgSales")->Rows(), 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control<QLabel>(f, "lblTotal", i)->text(), QString("$0.00"));
    QVERIFY(t->data.exists(ledger::kJournal)); // loading leaves an empty journal
    QFile::remove(t->data.full(ledger::kJournal));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdSales", frmSales::DeleteRecordsButton)));
    QVERIFY(t->prompter.shown.isEmpty());
    QVERIFY(!t->data.exists(ledger::kJournal));
}

// A journal that cannot be read is told through the file-error path, with its beep, and
// the list stays empty.
void TestFrmSales::unreadableJournal() {
    QFile::remove(t->data.full(ledger::kJournal));
    QVERIFY(QDir().mkpath(t->data.full(ledger::kJournal)));
    const int before = t->beeper.count;
    show();
    QCOMPARE(t->prompter.shown.size(), 1);
    QCOMPARE(t->prompter.shown[0].title, QString("File Error"));
    QCOMPARE(t->beeper.count - before, 1);
    QCOMPARE(control<FlexGrid>(f, "fgSales")->Rows(), 1);
}

namespace {
// How many rows the printout's first page holds, counted from the page and line heights in
// the document font as this machine draws it: the rows start 2.5 inches below the top of the
// printable area; a row goes on the page while its line ends above the printable area's foot;
// the totals (two empty lines, a rule 100 twips down and four bold lines) stay on the page
// while they end above it.
struct SalesPageRoom {
    int rows = 0;          // rows that fit the first page
    int rowsAndTotals = 0; // rows that leave room for the totals below them
};
SalesPageRoom salesPageRoom(double margin) {
    RecordingPrinter measure;
    measure.margin = margin;
    measure.FontName = QStringLiteral("Arial"); // the document font of a first start
    measure.FontSize = 10;
    const double row = measure.textHeight();
    measure.FontBold = true;
    const double totals = 6 * measure.textHeight() + 100;
    const double top = 2.5 * 1440, foot = measure.printableArea().height();
    SalesPageRoom room;
    while (top + (room.rows + 1) * row < foot)
        ++room.rows;
    while (top + room.rowsAndTotals * row + totals < foot)
        ++room.rowsAndTotals;
    --room.rowsAndTotals;
    return room;
}
} // namespace

// In the quick column, 3 is the cmdIncome button that sets the range from 1990 to today. The rows
// column is read by printout and turned into a count of records.
void TestFrmSales::printout_data() {
    QTest::addColumn<int>("quick");    // -1: an empty journal
    QTest::addColumn<QString>("rows"); // how many journal records replace the fixture's
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("margin"); // the printer's unprintable border, twips
    QTest::newRow("empty grid") << -1 << "none" << 1 << 0.0;
    QTest::newRow("two pages") << 3 << "more than a page" << 2 << 0.0;
    QTest::newRow("last rows leave room for the totals") << 3 << "rows and totals" << 1 << 0.0;
    QTest::newRow("totals moved to a new page") << 3 << "a full page" << 2 << 0.0;
    // On a printer with a quarter-inch border everything is measured from the printable
    // area's corner and pages break at its foot.
    QTest::newRow("printer margins, empty grid") << -1 << "none" << 1 << 360.0;
    QTest::newRow("printer margins, two pages") << 3 << "more than a page" << 2 << 360.0;
    QTest::newRow("printer margins, room for the totals") << 3 << "rows and totals" << 1 << 360.0;
    QTest::newRow("printer margins, totals on a new page") << 3 << "a full page" << 2 << 360.0;
}

// The room is measured with the printer's own margin. Requiring 0 < rowsAndTotals < rows keeps the
// one-page and two-page cases apart. "A full page" fills every row, so the totals move to page 2,
// and "more than a page" adds nine rows beyond that.
void TestFrmSales::printout() {
    QFETCH(int, quick);
    QFETCH(QString, rows);
    QFETCH(int, pages);
    QFETCH(double, margin);
    const SalesPageRoom room = salesPageRoom(margin);
    QVERIFY(room.rowsAndTotals > 0 && room.rowsAndTotals < room.rows);
    const int extraRecords = rows == "more than a page"  ? room.rows + 9
                             : rows == "rows and totals" ? room.rowsAndTotals
                             : rows == "a full page"     ? room.rows
                                                         : 0;
    // An empty journal is written only for the empty-grid rows. Otherwise, when there are extra
    // records, they replace the fixture's records.
    if (quick < 0) t->data.put(ledger::kJournal, {});
    QList<JournalRecord> many;
    for (int i = 0; i < extraRecords; ++i)
        many << rec(QString("Row %1").arg(i), QDate(2020, 1, 1), "North", 100);
    if (extraRecords) putJournal(*t, many);
    // Colour is ticked in setup, yet the report is expected to print in black.
    QVERIFY(byhand::tick(t->app.form<frmSetup>(), "ckColor", true));
    show();
    if (quick >= 0) QVERIFY(mouse::press(control<QPushButton>(f, "cmdIncome", quick)));
    RecordedJobs jobs;
    jobs.margin = margin;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdSales", frmSales::PrintReportButton)));
    QCOMPARE(jobs.size(), 1);
    RecordingPrinter& p = jobs[0];
    if (quick == 3) QCOMPARE(p.name, QString("Sales Report 1990-01-01 to 2024-03-15")); // its range
    QVERIFY(!p.color);
    QVERIFY(!p.landscape);
    QVERIFY(p.ended);
    const QRectF area = p.printableArea();
    int last = 0;
    for (const auto& c : p.calls) {
        last = qMax(last, c.page);
        QCOMPARE(c.color, 0); // black throughout
        // Every text lies on the printable area, its line ending above the foot.
        QVERIFY2(c.kind != RecordingPrinter::Text ||
                     (c.x >= area.left() && c.y >= area.top() && c.y + 240 < area.bottom()),
                 qPrintable(p.describe(c)));
    }
    // The highest page any call used must equal the expected page count.
    QCOMPARE(last, pages);
    for (int page = 1; page <= pages; ++page) {
        QVERIFY(p.texts(page).contains("General Sales Report"));
        QVERIFY(p.texts(page).contains("Sales Report for North"));
        QVERIFY(p.texts(page).contains("Transaction"));
    }
    const auto* label = p.find("Goods Sub Total");
    QVERIFY(label);
    QCOMPARE(label->page, pages);
    // The totals labels start 6480 twips, 4.5 inches, from the printable area's left edge.
    QCOMPARE(qRound(label->x - margin), 6480);
    const QStringList lastTexts = p.texts(pages);
    QCOMPARE(lastTexts.last(), control<QLabel>(f, "lblTotal", frmSales::RevenueTotal)->text());
    if (!extraRecords) {
        QCOMPARE(lastTexts.mid(lastTexts.size() - 8),
                 (QStringList{"Goods Sub Total", "$0.00", "Discounts Taken", "$0.00", "Tax Collected",
                              "$0.00", "Sales Total(before Discounts)", "$0.00"}));
    } else {
        const auto* row = p.find("$1.10");
        QVERIFY(row);
        // Each row's total is right-aligned to end 11088 twips in, and the first row starts 3600
        // twips, 2.5 inches, down.
        QCOMPARE(qRound(row->x + p.textWidth("$1.10") - margin), 11088);
        QCOMPARE(qRound(p.find("Row 0")->y - margin), 3600);
    }
    // The title stands on the first line of the printable area, centred on it; the header
    // starts one empty line below the area's top.
    const auto* title = p.find("General Sales Report");
    // The title's width is measured in its own font, size and weight, so the centring check
    // follows the font the report actually used.
    RecordingPrinter measure;
    measure.FontName = title->fontName;
    measure.FontSize = title->size;
    measure.FontBold = title->bold;
    const double titleWidth = measure.textWidth(title->text);
    QCOMPARE(qRound(title->x - area.left()), qRound((area.width() - titleWidth) / 2));
    QVERIFY(title->x + titleWidth <= area.right());
    QVERIFY(title->y > area.top() && title->y < area.top() + 480);
}

// QTEST_MAIN supplies main. It builds the application and runs each private slot in declaration
// order, calling init before each slot and cleanup after it.
QTEST_MAIN(TestFrmSales)
// Menu, reached by Tab and pressed with Space, hides the report and shows the main menu.
void TestFrmSales::menuReturnsToTheMainMenu() {
    // Tab reaches the Menu button and Space presses it. The report must be hidden and the main
    // menu shown and active, without any prompt.
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(keyboard::tabTo(control<QPushButton>(f, "cmdSales", frmSales::MenuButton)));
    QVERIFY(keyboard::press(Qt::Key_Space));
    QVERIFY(!f->isVisible());
    QVERIFY(t->app.form<frmStartup>().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&t->app.form<frmStartup>()));
    QVERIFY(t->prompter.shown.isEmpty());
}

#include "tst_frmsales.moc"
