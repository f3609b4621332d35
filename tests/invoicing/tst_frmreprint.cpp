// Completed invoices: the list, the detail view, deletion, the memo, the reprint and the
// invoices report.
#include "Controls.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "RecordedJobs.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"

#include "core/Cp1252.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "platform/FlexGrid.h"
#include "printrun/PaperPrinter.h"
#include "scheduling/AppointmentFiles.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>

namespace {
completedinvoice::Invoice invoice(const QString& number, const QString& name, const QString& date,
                                  int lines = 1) {
    completedinvoice::Invoice v;
    v.number = v.headerNumber = number;
    v.account = v.headerAccount = "1001";
    v.soldTo = name;
    v.date = v.shipDate = date;
    v.grandTotal = "$10.70";
    v.billTo = v.shipTo = {name, "1 Main St", "", "Springfield", "IL", "62701"};
    v.shipVia = "None";
    // The reference and the attention carry commas and quotes, so what the file writer quotes has
    // to read back whole; showsAnInvoice expects both texts unchanged in the detail view.
    v.reference = "PO 7, \"rush\"";
    v.attention = "Front desk, Bob";
    for (int i = 1; i <= lines; ++i)
        v.lines.append({QString::number(i), QString("Item %1").arg(i), date, "$10.00", "$10.00", "True"});
    // The sixth total is a bare number that the detail view shows as money: "12.5" appears in the
    // handling label as "$12.50".
    v.totals = {"$10.00", "$0.70", "$0.00", "$10.70", "$0.00", "12.5", "$0.00"};
    return v;
}
// Stores the written invoice under the file name made from the invoice's own number, or from a
// separate name when one is given. A separate name lets a file's name differ from the number on
// its first line, as in listOrder, deletesBeforeTheDate and showingMissingOrForeign.
void put(TestApp& t, const completedinvoice::Invoice& v, const QString& file = {}) {
    t.data.put(completedinvoice::fileName(file.isEmpty() ? v.number : file), completedinvoice::write(v));
}
// Collects one column's texts from row 1 down, so the grid's heading row 0 is never part of the
// result.
QStringList column(FlexGrid* g, int c) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}
// Returns the first row whose number column matches, or -1 when no row does; with duplicate
// numbers only the upper row is found, which is why showingMissingOrForeign searches by name
// instead.
int rowOf(FlexGrid* g, const QString& number) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 0) == number) return r;
    return -1;
}
// Types over the text of a box, as the user does after a click into it and selecting it all:
// line by line, a letter beyond the keyboard's own sent as its text alone. False when the click
// does not give the box the focus.
[[nodiscard]] bool typeOver(QWidget* box, const QString& text) {
    // The helper hands back the box that actually took the focus, or null when the click did not
    // give it the focus.
    box = keyboard::clickAndSelectAll(box);
    if (!box) return false;
    // Delete removes the selected old text first, so an empty text leaves the box empty rather
    // than unchanged.
    QTest::keyClick(box, Qt::Key_Delete);
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // A newline in the text becomes a Return between lines, so "a\nb" ends up as two lines in
        // a plain-text box.
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        for (const QChar c : lines[i]) {
            // ASCII goes through keyClick as a key; anything else, such as "é" or "€", is sent as
            // a press and release with no key code and the character as the event's text.
            if (c.unicode() < 128) {
                QTest::keyClick(box, c.toLatin1());
                continue;
            }
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    return true;
}
} // namespace

// Each test slot runs against a fresh TestApp built by init and destroyed by cleanup, so files,
// prompts and dialog settings never carry from one test to the next.
class TestFrmReprint : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void listsInNumberOrderWithDateKeys();
    void longestNumbersInSight();
    void sorts_data();
    void sorts();
    void listOrder_data();
    void listOrder();
    void noInvoices();
    void unreadableFolderIsAFileError();
    void unreadableInvoiceIsAFileError_data();
    void unreadableInvoiceIsAFileError();
    void folderInAnInvoicesPlace();
    void deletesBeforeTheDate();
    void deletionDateByKeys_data();
    void deletionDateByKeys();
    void keyboardOpensAndReprints_data();
    void keyboardOpensAndReprints();
    void openedInvoiceCoversTheList_data();
    void openedInvoiceCoversTheList();
    void twoDigitYearsSortAndDeleteByTheirDates();
    void damagedFilesListedNotDeleted();
    void showsAnInvoice();
    void detailShowsItsLinesWhole();
    void showingMissingOrForeign_data();
    void showingMissingOrForeign();
    void showingUnreadable_data();
    void showingUnreadable();
    void memo_data();
    void memo();
    void altWithACharacterTypesNothing_data();
    void altWithACharacterTypesNothing();
    void clearMemoRemovesTheBackup();
    void memoThatCannotBeWrittenStopsTheReprint();
    void reprint_data();
    void reprint();
    void reprintPrintsTheInvoiceFile_data();
    void reprintPrintsTheInvoiceFile();
    void invoicesReport_data();
    void invoicesReport();
    void reportCancelled_data();
    void reportCancelled();

  private:
    // Owned here and rebuilt for every test; its clock, data store, prompter and dialogs are what
    // the tests set up and inspect.
    std::unique_ptr<TestApp> t;
    // Points into the application's own form; it is valid only after show() and only until cleanup
    // resets the app.
    frmReprint* f = nullptr;
    // Fetches the reprint form from the running app and shows it; the tests that need a second app
    // build their own form instead of calling this.
    void show() {
        f = &t->app.form<frmReprint>();
        f->Show();
    }
    // Types a whole date over the deletion date and commits it with Enter, as the user does.
    void typeDeletionDate(const QString& date) {
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(keyboard::tabTo(control<QDateEdit>(f, "DTPicker1")));
        QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
        QTest::keyClicks(QApplication::focusWidget(), date);
        QVERIFY(keyboard::press(Qt::Key_Return));
    }
    // Clicks the list row holding the given invoice number; a number with no row gives rowOf's -1
    // to the click helper.
    void click(const QString& number) {
        FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
        QVERIFY(mouse::clickCell(list, rowOf(list, number)));
    }
};

// The clock is fixed at 10:00 on 12 March 2017, so the deletion picker starts on 13 March and the
// report is named for 2017-03-12. Five invoices of differing number lengths are stored, so "9"
// tests numeric rather than text order.
void TestFrmReprint::init() {
    t = std::make_unique<TestApp>();
    t->clock.current = QDateTime(QDate(2017, 3, 12), QTime(10, 0));
    QVERIFY(t->start());
    // The only invoice with three lines; the detail and reprint tests open it to see more than one
    // line.
    put(*t, invoice("20170003", "Carol", "3/10/2017", 3));
    put(*t, invoice("9", "Ann", "1/5/2017"));
    put(*t, invoice("20160100", "Bob", "12/31/2016"));
    put(*t, invoice("20160002", "Dave", "2/2/2016"));
    put(*t, invoice("20170002", "Eve", "3/9/2017"));
}

void TestFrmReprint::cleanup() {
    t.reset();
}

// Opening the form lists every stored invoice, sorted by number, with the sort key in column 5 and
// the grand total in column 4; the detail frame stays hidden until an invoice is opened.
void TestFrmReprint::listsInNumberOrderWithDateKeys() {
    show();
    QCOMPARE(f->windowTitle(), QString("Completed Invoices Details and Reprint Routine"));
    FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
    // Numeric order puts the one-digit "9" ahead of the eight-digit numbers, although as text it
    // would sort last.
    QCOMPARE(column(list, 0), (QStringList{"9", "20160002", "20160100", "20170002", "20170003"}));
    // Each row's sort key comes from that invoice's date and follows the row, not the date order.
    QCOMPARE(column(list, 5), (QStringList{"2017105", "2016133", "2016466", "2017168", "2017169"}));
    QCOMPARE(column(list, 4).first(), QString("$10.70"));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2017, 3, 13)); // tomorrow, no handler run
    QVERIFY(!control<QGroupBox>(f, "fraInvoice")->isVisible());
}

// Invoices and accounts numbered with 20 digits, names of 45 capitals and the largest amounts, more
// invoices than the list shows at once, on the 1024x768 screen: every column lies in sight, and
// only the account name gives way, so the numbers, dates, amounts and sort keys show whole.
void TestFrmReprint::longestNumbersInSight() {
    // Forty invoices are more than the list shows at once. Each number is an 18-digit prefix plus
    // i padded to two digits, so i = 7 gives a 20-digit number ending in "07"; the accounts are
    // built the same way.
    for (int i = 1; i <= 40; ++i) {
        completedinvoice::Invoice v =
            invoice(QStringLiteral("202612345678901234%1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("NORTHSIDE PLUMBING, HEATING & AIR CONDITIONIN"), "12/31/2016");
        v.account = v.headerAccount = QStringLiteral("400123456789012345%1").arg(i, 2, 10, QLatin1Char('0'));
        v.grandTotal = QStringLiteral("$123,444,354.33");
        put(*t, v);
    }
    f = &t->app.form<frmReprint>();
    // The form goes on the screen that the helper calls "projector", which the comment above gives
    // as 1024x768, before it is shown and measured.
    unseen::placeOn(*f, QStringLiteral("projector"));
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Waits for layout and column sizing to finish, so the widths checked below are the final
    // ones.
    settle();
    FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
    // The whole window, frame included, must fit the screen's available width.
    QVERIFY(f->frameGeometry().width() <= f->screen()->availableGeometry().width());
    const QHeaderView* header = list->horizontalHeader();
    for (int c = 0; c < list->Cols(); ++c) {
        // Hidden columns take no room, so they are left out of the checks.
        if (list->isColumnHidden(c)) continue;
        const QString heading = list->TextMatrix(0, c).trimmed();
        // Every visible column must end inside the viewport, measured from the scrolled position;
        // the message names the heading and its numbers when one does not.
        QVERIFY2(header->sectionViewportPosition(c) + header->sectionSize(c) <= list->viewport()->width(),
                 qPrintable(QStringLiteral("\"%1\" at %2 + %3 past %4")
                                .arg(heading)
                                .arg(header->sectionViewportPosition(c))
                                .arg(header->sectionSize(c))
                                .arg(list->viewport()->width())));
        // Column 2 holds the account name (listOrder reads the invoice's name there), the one
        // column allowed to be narrower than its content; every other column must be at least as
        // wide as its size hint.
        if (c != 2)
            QVERIFY2(header->sectionSize(c) >= list->sizeHintForColumn(c),
                     qPrintable(QStringLiteral("\"%1\" %2 < %3")
                                    .arg(heading)
                                    .arg(header->sectionSize(c))
                                    .arg(list->sizeHintForColumn(c))));
    }
}

// col selects an optCol button and dir an optSort button; judging by the row names, dir 0 is
// ascending and 1 descending. Each order is traced from the invoices init stores.
void TestFrmReprint::sorts_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QStringList>("order");
    // Descending by date: 3/10/2017, 3/9/2017, 1/5/2017, 12/31/2016, 2/2/2016.
    QTest::newRow("date descending") << 1 << 1
                                     << QStringList{"20170003", "20170002", "9", "20160100", "20160002"};
    QTest::newRow("date ascending") << 1 << 0
                                    << QStringList{"20160002", "20160100", "9", "20170002", "20170003"};
    // By name ascending: Ann (9), Bob, Carol, Dave, Eve.
    QTest::newRow("name") << 2 << 0 << QStringList{"9", "20160100", "20170003", "20160002", "20170002"};
    QTest::newRow("number descending")
        << 0 << 1 << QStringList{"20170003", "20170002", "20160100", "20160002", "9"};
}

// Alt+T opens the sort options through the menu's access key; the two radio choices take effect
// when cmdMode is pressed, which also closes the options.
void TestFrmReprint::sorts() {
    QFETCH(int, col);
    QFETCH(int, dir);
    QFETCH(QStringList, order);
    show();
    // The menu entry by its access key, as the keyboard reaches it.
    QVERIFY(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f, Qt::Key_T, Qt::AltModifier);
    QVERIFY(control<QGroupBox>(f, "fraSort")->isVisible());
    QVERIFY(mouse::press(control<QRadioButton>(f, "optCol", col)));
    QVERIFY(mouse::press(control<QRadioButton>(f, "optSort", dir)));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdMode")));
    QVERIFY(!control<QGroupBox>(f, "fraSort")->isVisible());
    QCOMPARE(column(control<FlexGrid>(f, "fgReceivables"), 0), order);
}

// Each entry is split at the colon into a file name and an invoice number; the file name is also
// stored as the invoice's name, so column 2 shows which file a row came from.
void TestFrmReprint::listOrder_data() {
    // Files "<file>:<number>", listed by file name; rows "<number> <file>" as the grid lists them.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("named in number order")
        << QStringList{"1:1", "2:2", "3:3"} << QStringList{"1 1", "2 2", "3 3"};
    // When two numbers are equal, the rows keep the order of their file names, so a before b both
    // here and in the next row.
    QTest::newRow("equal numbers keep the file order")
        << QStringList{"a:5", "b:5", "c:4"} << QStringList{"4 c", "5 a", "5 b"};
    QTest::newRow("equal numbers, in order")
        << QStringList{"a:4", "b:5", "c:5"} << QStringList{"4 a", "5 b", "5 c"};
    // Numbers compare by value: 010 is ten, so it comes after 9.
    QTest::newRow("leading zeros") << QStringList{"a:010", "b:9"} << QStringList{"9 b", "010 a"};
    // A number that is not all digits goes after the numeric ones.
    QTest::newRow("text after numbers")
        << QStringList{"a:X1", "b:2", "c:3"} << QStringList{"2 b", "3 c", "X1 a"};
    // Two sixteen-digit numbers that differ only in their last digit must still come out in
    // numeric order.
    QTest::newRow("sixteen digits") << QStringList{"a:1234567890123457", "b:1234567890123456"}
                                    << QStringList{"1234567890123456 b", "1234567890123457 a"};
}

// A separate app with none of init's invoices, so the list shows only the files named in the row.
void TestFrmReprint::listOrder() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, rows);
    TestApp other;
    QVERIFY(other.start());
    for (const QString& f : files) {
        const QStringList parts = f.split(u':');
        put(other, invoice(parts[1], parts[0], "3/10/2017"), parts[0]);
    }
    frmReprint& form = other.app.form<frmReprint>();
    form.Show();
    QStringList shown;
    FlexGrid* list = control<FlexGrid>(form, "fgReceivables");
    for (int r = 1; r < list->Rows(); ++r)
        shown << list->TextMatrix(r, 0) + u' ' + list->TextMatrix(r, 2);
    QCOMPARE(shown, rows);
}

// An empty invoices folder gives one prompt, leaves the startup form on screen and never shows the
// reprint form.
void TestFrmReprint::noInvoices() {
    TestApp other;
    QVERIFY(other.start());
    other.app.form<frmReprint>().Show();
    QCOMPARE(other.prompter.texts(), QStringList{"No Completed Invoices Exist"});
    QVERIFY(other.app.form<frmStartup>().isVisible());
    QVERIFY(!shownWindows().contains("frmReprint"));
}

// A folder that cannot be listed is told as the failure it is, not as a folder without invoices.
void TestFrmReprint::unreadableFolderIsAFileError() {
    TestApp other;
    QVERIFY(other.start());
    // A plain file stands at the folder's path, so listing the folder fails.
    other.data.put("/CompletedInvoices", "not a folder");
    other.app.form<frmReprint>().Show();
    // Exactly one prompt is shown, with the full path in its text.
    QCOMPARE(other.prompter.shown.size(), 1);
    QCOMPARE(other.prompter.shown[0].title, QString("File Error"));
    QCOMPARE(other.prompter.shown[0].text, "Cannot read " + other.data.full("/CompletedInvoices"));
    QVERIFY(other.app.form<frmStartup>().isVisible());
    QVERIFY(!shownWindows().contains("frmReprint"));
}

// An invoice that cannot be read (a name the data store takes for a path into a folder that
// is not there) is told once and left out; the others are listed.
void TestFrmReprint::unreadableInvoiceIsAFileError_data() {
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<QString>("message");
    // Backslash names become a subfolder path in the message (a\1.txt is read as a/1.txt); %1 is
    // filled in with the data folder's full path.
    QTest::newRow("one") << QStringList{"a\\1.txt"} << "Cannot read %1/CompletedInvoices/a/1.txt";
    // With three failures, the message names the first and counts the rest, so there is still only
    // one prompt.
    QTest::newRow("three") << QStringList{"a\\1.txt", "b\\2.txt", "c\\3.txt"}
                           << "Cannot read %1/CompletedInvoices/a/1.txt (and 2 more invoices cannot be read)";
}

void TestFrmReprint::unreadableInvoiceIsAFileError() {
    QFETCH(QStringList, unreadable);
    QFETCH(QString, message);
    for (const QString& name : unreadable) {
        // Empty files are created straight on disk under names with a backslash, bypassing the
        // data store's own writer.
        QFile file(t->data.full("/CompletedInvoices") + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    show();
    QCOMPARE(t->prompter.shown.size(), 1);
    QCOMPARE(t->prompter.shown[0].title, QString("File Error"));
    QCOMPARE(t->prompter.shown[0].text, message.arg(t->data.full("")));
    // Only the unreadable files are left out; all five good invoices are listed in the usual
    // order.
    QCOMPARE(column(control<FlexGrid>(f, "fgReceivables"), 0),
             (QStringList{"9", "20160002", "20160100", "20170002", "20170003"}));
    QVERIFY(f->isVisible());
}

// A folder where a completed invoice belongs is told with its place; the invoices are listed.
void TestFrmReprint::folderInAnInvoicesPlace() {
    // A folder is made at the exact path where invoice 20170004's file would be.
    t->data.mkdir(completedinvoice::fileName("20170004"));
    show();
    QCOMPARE(t->prompter.texts(),
             QStringList{"Cannot read " + t->data.full(completedinvoice::fileName("20170004")) +
                         ": a folder is in its place"});
    QCOMPARE(t->prompter.shown[0].title, QString("File Error"));
    QCOMPARE(column(control<FlexGrid>(f, "fgReceivables"), 0),
             (QStringList{"9", "20160002", "20160100", "20170002", "20170003"}));
    QVERIFY(f->isVisible());
}

void TestFrmReprint::deletesBeforeTheDate() {
    t->data.put("/CustomerData.txt", "customers");
    put(*t, invoice("..\\CustomerData", "Mallory", "1/1/2017"), "20170050"); // line 1 names another file
    for (const QString& n : QStringList{"20170002", "20170003"}) {
        // Each invoice gets a narrative and a backup narrative; deleting an invoice removes both,
        // so 20170002's go, while 20170003's stay because it is not deleted.
        t->data.put("/VelmarInvoicer/Narratives/" + n + ".txt", "n");
        t->data.put("/Backup/VelmarInvoicer/Narratives/" + n + ".txt", "n");
    }
    show();
    typeDeletionDate("3/10/2017");
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2017, 3, 10));
    // The Yes answer is queued before the press, because the question is asked while the press is
    // being handled.
    t->prompter.answers.enqueue(true);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdKill")));
    QCOMPARE(t->prompter.shown[0].text, QString("This will Delete All Invoices before 3/10/2017"));
    QCOMPARE(t->prompter.shown[0].title, QString("Delete Invoice Records"));
    // No is the default answer, so Enter on the question keeps the invoices.
    QCOMPARE(t->prompter.shown[0].byDefault, DefaultAnswer::No);
    const QStringList left = t->data.store().fileNames("/CompletedInvoices");
    // "Before" is strict: the invoice dated 3/10/2017 stays, and the one dated 3/9/2017 and all
    // older ones go.
    QCOMPARE(left, (QStringList{"20170003.txt"}));
    QVERIFY(t->data.exists("/CustomerData.txt"));
    QVERIFY(!t->data.exists("/VelmarInvoicer/Narratives/20170002.txt"));
    QVERIFY(!t->data.exists("/Backup/VelmarInvoicer/Narratives/20170002.txt"));
    QVERIFY(t->data.exists("/VelmarInvoicer/Narratives/20170003.txt"));
    // After the deletion, the startup form is on screen again.
    QVERIFY(t->app.form<frmStartup>().isVisible());
}

// The deletion date by the keyboard: typed (over the date shown, or over a selection), with a
// two-digit year, stepped by the arrows or picked in the calendar opened by F4. A date after today
// (12 March) goes back to today. The question names the date, and Yes deletes the invoices
// dated before it: 3/10/2017, 3/9/2017, 1/5/2017, 12/31/2016 and 2/2/2016.
void TestFrmReprint::deletionDateByKeys_data() {
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // after the typing
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QStringList>("left");
    // The files left after deleting everything before 1/1/2017 (the three from 2017), and before
    // March 2017 (the two March invoices).
    const QStringList from2017{"20170002.txt", "20170003.txt", "9.txt"};
    const QStringList fromMarch{"20170002.txt", "20170003.txt"};
    QTest::newRow("two-digit year typed, Tab")
        << false << "1/1/17" << QList<int>{Qt::Key_Tab} << QDate(2017, 1, 1) << from2017;
    QTest::newRow("two-digit year over a selection, Tab")
        << true << "1/1/17" << QList<int>{Qt::Key_Tab} << QDate(2017, 1, 1) << from2017;
    // Two-digit years from 00 on: the years 2000 to 2029.
    QTest::newRow("two-digit year 05 typed, Tab")
        << false << "1/1/05" << QList<int>{Qt::Key_Tab} << QDate(2005, 1, 1)
        << QStringList{"20160002.txt", "20160100.txt", "20170002.txt", "20170003.txt", "9.txt"};
    QTest::newRow("two-digit year 16 over a selection, Enter")
        << true << "12/31/16" << QList<int>{Qt::Key_Return} << QDate(2016, 12, 31)
        << QStringList{"20160100.txt", "20170002.txt", "20170003.txt", "9.txt"};
    QTest::newRow("typed over a selection, Enter") << true << "3/10/2017" << QList<int>{Qt::Key_Return}
                                                   << QDate(2017, 3, 10) << QStringList{"20170003.txt"};
    // 3/20/2017 is after today, so the picker shows 3/12/2017, and every invoice, all dated before
    // it, is deleted.
    QTest::newRow("typed after today")
        << true << "3/20/2017" << QList<int>{Qt::Key_Tab} << QDate(2017, 3, 12) << QStringList{};
    // Down on the month field steps 13 March back to 13 February; only the March invoices are
    // left.
    QTest::newRow("arrow down on the month")
        << false << "" << QList<int>{Qt::Key_Down} << QDate(2017, 2, 13) << fromMarch;
    // Up moves 13 March to 13 April, which is after today, so the date goes back to 12 March.
    QTest::newRow("arrow up past today")
        << false << "" << QList<int>{Qt::Key_Up} << QDate(2017, 3, 12) << QStringList{};
    // In the calendar, Up moves back a week, from 13 to 6 March, and Enter picks the date.
    QTest::newRow("calendar by F4, a week back, Enter")
        << false << "" << QList<int>{Qt::Key_F4, Qt::Key_Up, Qt::Key_Return} << QDate(2017, 3, 6)
        << fromMarch;
    // Right moves to 14 March; once picked, it is held to 12 March.
    QTest::newRow("calendar, a day after today")
        << false << "" << QList<int>{Qt::Key_F4, Qt::Key_Right, Qt::Key_Return} << QDate(2017, 3, 12)
        << QStringList{};
}

void TestFrmReprint::deletionDateByKeys() {
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QDate, shown);
    QFETCH(QStringList, left);
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* picker = control<QDateEdit>(f, "DTPicker1");
    QVERIFY(keyboard::tabTo(picker));
    // With selectAll, the typing replaces the whole selected date; without it, the typing starts
    // in the field that has the cursor.
    if (selectAll) QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(QApplication::focusWidget(), typed);
    for (int key : keys)
        QVERIFY(keyboard::press(Qt::Key(key)));
    QCOMPARE(picker->date(), shown);
    // Choosing a date alone never asks anything; only Delete does.
    QVERIFY(t->prompter.shown.isEmpty());
    t->prompter.answers.enqueue(true);
    QVERIFY(keyboard::tabTo(control<QPushButton>(f, "cmdKill")));
    QVERIFY(keyboard::press(Qt::Key_Return));
    // The question gives the date as M/d/yyyy, four-digit year even when two digits were typed.
    QCOMPARE(t->prompter.texts(),
             QStringList{"This will Delete All Invoices before " + shown.toString("M/d/yyyy")});
    QCOMPARE(t->data.store().fileNames("/CompletedInvoices"), left);
    QVERIFY(t->app.form<frmStartup>().isVisible());
}

// By the keyboard alone: the arrows to an invoice in the list, Enter or Space opens it, Tab
// reaches RePrint, which prints it; Re-Select and the sort menu by their access keys.
void TestFrmReprint::keyboardOpensAndReprints_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The list takes the arrows without opening anything; the chosen key then opens the invoice, and
// the same key presses RePrint once Tab has reached it.
void TestFrmReprint::keyboardOpensAndReprints() {
    QFETCH(int, key);
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
    QVERIFY(keyboard::tabTo(list));
    QVERIFY(keyboard::arrowTo(list, rowOf(list, "20170002")));
    QVERIFY(keyboard::arrowTo(list, rowOf(list, "20160002")));
    QVERIFY(!control<QGroupBox>(f, "fraInvoice")->isVisible()); // the arrows open nothing
    QVERIFY(keyboard::arrowTo(list, rowOf(list, "20170003")));
    QVERIFY(keyboard::press(Qt::Key(key)));
    QVERIFY(control<QGroupBox>(f, "fraInvoice")->isVisible());
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::InvoiceNumberLabel)->text(), QString("20170003"));
    // Three item lines under the heading row.
    QCOMPARE(control<FlexGrid>(f, "fgItems")->Rows(), 4);
    // Set up just before RePrint is pressed, so the one job found is this reprint.
    RecordedJobs jobs;
    QVERIFY(keyboard::tabTo(control<QPushButton>(f, "cmdPrint")));
    QVERIFY(keyboard::press(Qt::Key(key)));
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].name, QString("Invoice 20170003"));
    QVERIFY(jobs[0].texts().contains("Item 3"));
    // Re-&Select: a button's access key shows it pressed a moment before it clicks.
    QVERIFY(keyboard::press(Qt::Key_S, Qt::AltModifier));
    // Waits up to ten seconds for the list to come back, since the pressed look comes before the
    // click.
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 10000);
    QVERIFY(!control<QGroupBox>(f, "fraSort")->isVisible());
    // The sort menu opens from the list by its access key once the detail view is gone.
    QVERIFY(keyboard::press(Qt::Key_T, Qt::AltModifier)); // &Toggle Sort Column
    QVERIFY(control<QGroupBox>(f, "fraSort")->isVisible());
    // Neither the opening nor the reprint asked anything.
    QVERIFY(t->prompter.shown.isEmpty());
}

void TestFrmReprint::openedInvoiceCoversTheList_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Enter") << true;
    QTest::newRow("click") << false;
}

// An invoice opened from the list has the focus on its RePrint, and the list's controls (the
// deletion date, Delete, the list's Menu) neither show nor take the focus until Re-Select brings
// the list back: what is typed next never changes the date invoices are deleted before.
void TestFrmReprint::openedInvoiceCoversTheList() {
    QFETCH(bool, byKey);
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
    // The sort options open beside the list are covered too, and come back with it.
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSort")));
    QVERIFY(control<QGroupBox>(f, "fraSort")->isVisible());
    if (byKey) {
        QVERIFY(keyboard::tabTo(list));
        QVERIFY(keyboard::arrowTo(list, rowOf(list, "20170003")));
        QVERIFY(keyboard::press(Qt::Key_Return));
    } else {
        click("20170003");
    }
    QVERIFY(control<QGroupBox>(f, "fraInvoice")->isVisible());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(f, "cmdPrint"));
    // The controls that belong to the list alone, including the list's own Menu button, picked
    // from the shared name by ListMenuButton.
    const QList<QWidget*> listOnly{list,
                                   control<QDateEdit>(f, "DTPicker1"),
                                   control<QPushButton>(f, "cmdKill"),
                                   control<QPushButton>(f, "cmdReport"),
                                   control<QPushButton>(f, "cmdExit", frmReprint::ListMenuButton),
                                   control<QGroupBox>(f, "fraSort")};
    for (QWidget* w : listOnly)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    // One Menu in sight, and Tab round the window never lands on the list's controls.
    QStringList reached;
    // At most sixty Tabs round the window; each new focus must lie outside all the list's
    // controls, and the loop stops when the focus is back on RePrint.
    for (int i = 0; i < 60; ++i) {
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        for (QWidget* w : listOnly)
            QVERIFY2(now != w && !w->isAncestorOf(now), qPrintable(w->objectName()));
        reached << now->objectName();
        if (now == control<QPushButton>(f, "cmdPrint")) break;
    }
    // The detail view's own Menu button, picked from the same name by DetailMenuButton, is among
    // the places Tab reaches.
    QVERIFY2(reached.contains(controlName("cmdExit", frmReprint::DetailMenuButton)),
             qPrintable(reached.join(", ")));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(f, "cmdPrint"));
    // The deletion date is still tomorrow, 13 March, after all the Tab presses.
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2017, 3, 13));
    // Re-Select shows every list control again, hides the detail frame and puts the focus back on
    // the list.
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdHide")));
    for (QWidget* w : listOnly)
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!control<QGroupBox>(f, "fraInvoice")->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
}

// Invoices another program wrote with two-digit years are dated 1930 to 2029: they sort by
// those dates, and the deletion before 1/1/2017 keeps those of 2017 and later.
void TestFrmReprint::twoDigitYearsSortAndDeleteByTheirDates() {
    TestApp other;
    // With today set to 31 December 2016, the picker starts on 1 January 2017, the date the
    // deletion below uses.
    other.clock.current = QDateTime(QDate(2016, 12, 31), QTime(10, 0)); // the picker shows tomorrow
    QVERIFY(other.start());
    // Years 17, 29 and 16 read as 2017, 2029 and 2016, and 30 reads as 1930, which the sort keys
    // below show.
    const QStringList dates = {"1/5/17", "3/3/29", "12/31/16", "6/1/30", "1/1/17"};
    for (int i = 0; i < dates.size(); ++i)
        put(other, invoice(QString::number(i + 1), "Ann", dates[i]));
    frmReprint& form = other.app.form<frmReprint>();
    form.Show();
    QCOMPARE(control<QDateEdit>(form, "DTPicker1")->date(), QDate(2017, 1, 1));
    FlexGrid* list = control<FlexGrid>(form, "fgReceivables");
    QCOMPARE(column(list, 5), (QStringList{"2017105", "2029162", "2016466", "1930252", "2017101"}));

    QVERIFY(mouse::chooseAction(control<QAction>(form, "mnuSort")));
    QVERIFY(mouse::press(control<QRadioButton>(form, "optCol", frmReprint::ByDateOption)));
    QVERIFY(mouse::press(control<QRadioButton>(form, "optSort", frmReprint::AscendingOption)));
    QVERIFY(mouse::press(control<QPushButton>(form, "cmdMode")));
    // Ascending by date: 4 (1930), 3 (2016), 5 (1/1/2017), 1 (1/5/2017), 2 (2029).
    QCOMPARE(column(list, 0), (QStringList{"4", "3", "5", "1", "2"}));

    other.prompter.answers.enqueue(true);
    QVERIFY(mouse::press(control<QPushButton>(form, "cmdKill")));
    QCOMPARE(other.prompter.texts(), QStringList{"This will Delete All Invoices before 1/1/2017"});
    // Deleting before 1/1/2017 removes 3 and 4 and keeps 5, dated on that day itself.
    QCOMPARE(other.data.store().fileNames("/CompletedInvoices"), (QStringList{"1.txt", "2.txt", "5.txt"}));
}

void TestFrmReprint::damagedFilesListedNotDeleted() {
    // A file too short to be an invoice, one whose date is not a date, and, below, a full invoice
    // whose tax is not an amount.
    t->data.put("/CompletedInvoices/short.txt", "1\r\n2\r\n");
    t->data.put("/CompletedInvoices/nodate.txt", "3\r\n1001\r\nX\r\nsoon\r\n$1.00\r\n");
    QByteArray bad = completedinvoice::write(invoice("4", "Y", "1/1/2017"));
    bad.replace("\"$0.70\"", "\"lots\"");
    t->data.put("/CompletedInvoices/4.txt", bad);
    show();
    FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
    // A heading row plus five good and three damaged invoices: the damaged ones are listed too.
    QCOMPARE(list->Rows(), 9);
    const int r = rowOf(list, "4");
    // Invoice 4 shows its date but gets no sort key.
    QCOMPARE(list->TextMatrix(r, 5), QString());
    QCOMPARE(list->TextMatrix(r, 3), QString("1/1/2017"));
    // Opening invoice 4 reports its file and the line that failed under the "Invoice Image Not
    // Found" title, and the detail view stays closed.
    click("4");
    QCOMPARE(t->prompter.shown.size(), 1);
    QVERIFY(t->prompter.shown[0].text.contains("4.txt"));
    QVERIFY(t->prompter.shown[0].text.contains("Line 31"));
    QCOMPARE(t->prompter.shown[0].title, QString("Invoice Image Not Found"));
    QVERIFY(!control<QGroupBox>(f, "fraInvoice")->isVisible());
    typeDeletionDate("3/12/2017");
    t->prompter.answers.enqueue(true);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdKill")));
    const QStringList left = t->data.store().fileNames("/CompletedInvoices");
    QVERIFY(left.contains("4.txt"));
    QVERIFY(left.contains("short.txt"));
    QVERIFY(left.contains("nodate.txt"));
    QVERIFY(!left.contains("9.txt"));
}

// Opening an invoice hides the list and disables the sort menu; Re-Select brings both back.
void TestFrmReprint::showsAnInvoice() {
    show();
    click("20170003");
    QVERIFY(control<QGroupBox>(f, "fraInvoice")->isVisible());
    QVERIFY(!control<FlexGrid>(f, "fgReceivables")->isVisible());
    QVERIFY(!control<QAction>(f, "mnuSort")->isEnabled());
    QCOMPARE(control<QGroupBox>(f, "fraInvoice")->title(), QString("Details for Invoice 20170003"));
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::InvoiceNumberLabel)->text(), QString("20170003"));
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::AccountNumberLabel)->text(), QString("1001"));
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::CreationDateLabel)->text(), QString("3/10/2017"));
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::ReferenceLabel)->text(), QString("PO 7, \"rush\""));
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::ShipViaLabel)->text(), QString("None"));
    QCOMPARE(control<QLabel>(f, "Label1", frmReprint::ShipDateLabel)->text(), QString("3/10/2017"));
    QCOMPARE(control<QLineEdit>(f, "txtAttn")->text(), QString("Front desk, Bob"));
    QCOMPARE(control<QLabel>(f, "lblBillTo", 0)->text(), QString("Carol"));
    QCOMPARE(control<QLabel>(f, "lblShipTo", 3)->text(), QString("Springfield"));
    FlexGrid* items = control<FlexGrid>(f, "fgItems");
    QCOMPARE(items->Rows(), 4);
    QCOMPARE(items->TextMatrix(3, 1), QString("Item 3"));
    QCOMPARE(control<QLabel>(f, "lblInvoice", frmReprint::SubTotalAmount)->text(), QString("$10.00"));
    QCOMPARE(control<QLabel>(f, "lblInvoice", frmReprint::TaxAmount)->text(), QString("$0.70"));
    QCOMPARE(control<QLabel>(f, "lblInvoice", frmReprint::GrandTotalAmount)->text(), QString("$10.70"));
    // The bare "12.5" in the totals appears as money.
    QCOMPARE(control<QLabel>(f, "lblInvoice", frmReprint::HandlingAmount)->text(), QString("$12.50"));
    QCOMPARE(control<QLabel>(f, "lblInvoice", frmReprint::DiscountAmount)->text(), QString("$0.00"));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdHide")));
    QVERIFY(control<FlexGrid>(f, "fgReceivables")->isVisible());
    QVERIFY(control<QAction>(f, "mnuSort")->isEnabled());
    // Opening another invoice replaces the lines: invoice 9 has one line under the heading.
    click("9");
    QCOMPARE(items->Rows(), 2);
    QCOMPARE(control<QLabel>(f, "lblBillTo", 0)->text(), QString("Ann"));
}

void TestFrmReprint::showingMissingOrForeign_data() {
    QTest::addColumn<bool>("removeFile");
    QTest::newRow("deleted since the list was read") << true;
    QTest::newRow("line 1 names another invoice") << false;
}

// Either the file under a listed row is deleted after the list was read, or a second file,
// 20170077.txt, carries 20170002 on its first line under the name "Other". Both open to the
// "Invoice Image Not Found" prompt with the detail view closed.
void TestFrmReprint::showingMissingOrForeign() {
    QFETCH(bool, removeFile);
    put(*t, invoice("20170002", "Other", "1/1/2017"), "20170077");
    show();
    // Removed after show(), so the row is still in the list when it is clicked.
    if (removeFile) QFile::remove(t->data.full("/CompletedInvoices/9.txt"));
    FlexGrid* list = control<FlexGrid>(f, "fgReceivables");
    // For a foreign file, the row is found by its name "Other", since rowOf would return the upper
    // of the two "20170002" rows.
    int row = removeFile ? rowOf(list, "9") : 5; // the second "20170002" row
    if (!removeFile)
        for (int r = 1; r < list->Rows(); ++r)
            if (list->TextMatrix(r, 2) == "Other") row = r;
    QVERIFY(mouse::clickCell(list, row));
    QCOMPARE(t->prompter.shown.size(), 1);
    QCOMPARE(t->prompter.shown[0].title, QString("Invoice Image Not Found"));
    QVERIFY(t->prompter.shown[0].text.startsWith("An Image does not exist for this Transaction\r\n"));
    QVERIFY(!control<QGroupBox>(f, "fraInvoice")->isVisible());
}

// A file that is there but cannot be read is told as such, not as an invoice without an image.
void TestFrmReprint::showingUnreadable_data() {
    QTest::addColumn<bool>("fromBackup");
    QTest::addColumn<QString>("message"); // %1: the file's full path
    QTest::newRow("the read fails") << false << "Cannot read %1";
    QTest::newRow("its backup copy cannot be put back") << true << "Cannot write %1";
}

// The invoice's file is removed after the list is read, then made unreadable in one of two ways;
// either way one "File Error" prompt gives the full path, and the list stays on screen.
void TestFrmReprint::showingUnreadable() {
    QFETCH(bool, fromBackup);
    QFETCH(QString, message);
    const QString file = completedinvoice::fileName("20170003");
    show();
    QVERIFY(QFile::remove(t->data.full(file)));
    if (fromBackup) {
        // A backup copy exists to restore from, but the fault hook makes writing the invoice's own
        // path throw, so putting it back fails.
        t->data.put("/Backup" + file, completedinvoice::write(invoice("20170003", "Carol", "3/10/2017")));
        DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
            if (op == FileOp::Write && path == t->data.full(file))
                throw DataError("Cannot write " + path, path);
        });
    } else {
        // Reading this fails at once (nothing is mapped at its start).
        QVERIFY(QFile::link("/proc/self/mem", t->data.full(file)));
    }
    click("20170003");
    // The hook is cleared straight after the click, so later file writes in this test and in
    // others run normally.
    DataStore::setFaultHook({});
    QCOMPARE(t->prompter.shown.size(), 1);
    QCOMPARE(t->prompter.shown[0].title, QString("File Error"));
    QCOMPARE(t->prompter.shown[0].text, message.arg(t->data.full(file)));
    QVERIFY(!control<QGroupBox>(f, "fraInvoice")->isVisible());
    QVERIFY(control<FlexGrid>(f, "fgReceivables")->isVisible());
}

void TestFrmReprint::memo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("printOk");
    QTest::addColumn<QByteArray>("stored"); // "-" no file
    // The two lines are stored with CRLF endings, and "é" as its single CP1252 byte 0xE9.
    QTest::newRow("two lines, comma and quote") << "Thank you, \"friend\"\nCaf\u00e9 open" << true
                                                << QByteArray("Thank you, \"friend\"\r\nCaf\xe9 open\r\n");
    // An empty box leaves the stored memo as it was: "old".
    QTest::newRow("empty box keeps the old memo") << "" << true << QByteArray("old\r\n");
    // Cancelling the print dialog still keeps the typed memo, and a prompt says nothing will be
    // printed.
    QTest::newRow("cancelled dialog, memo stored") << "New" << false << QByteArray("New\r\n");
}

void TestFrmReprint::memo() {
    QFETCH(QString, typed);
    QFETCH(bool, printOk);
    QFETCH(QByteArray, stored);
    // A memo and an older backup memo already exist before the form opens.
    t->data.put("/InvoiceMemo.txt", "old\r\n");
    t->data.put("/Backup/InvoiceMemo.txt", "older\r\n");
    show();
    click("20170003");
    QVERIFY(typeOver(control<QPlainTextEdit>(f, "txtMemo"), typed));
    // Whether the print dialog is accepted; false cancels it.
    t->dialogs.printOk = printOk;
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    QCOMPARE(t->data.bytes("/InvoiceMemo.txt"), stored);
    QCOMPARE(jobs.size(), printOk ? 1 : 0);
    if (!printOk) QCOMPARE(t->prompter.texts(), QStringList{"The Document will not be Printed"});
    // The printout carries the stored memo's first line.
    if (printOk) QVERIFY(jobs[0].texts().contains(QString(stored).split("\r\n").first()));
}

// Alt with a character that is no access key types nothing into a box, so that RePrint does not
// keep it as the standing memo; AltGr (Ctrl and Alt together) types its character.
void TestFrmReprint::altWithACharacterTypesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    // Alt with Control, which AltGr sends.
    const int alt = Qt::AltModifier;
    const int altGr = Qt::ControlModifier | Qt::AltModifier;
    const QString attention = "Front desk, Bob";
    // Alt+P is no access key here and leaves the memo box empty.
    QTest::newRow("memo: Alt+P") << "txtMemo" << int(Qt::Key_P) << "p" << alt << "";
    QTest::newRow("memo: Alt+Shift+Q")
        << "txtMemo" << int(Qt::Key_Q) << "Q" << int(alt | Qt::ShiftModifier) << "";
    QTest::newRow("memo: Alt+1") << "txtMemo" << int(Qt::Key_1) << "1" << alt << "";
    QTest::newRow("memo: AltGr+E") << "txtMemo" << int(Qt::Key_E) << "\u20ac" << altGr << "\u20ac";
    QTest::newRow("memo: P alone") << "txtMemo" << int(Qt::Key_P) << "p" << 0 << "p";
    // The attention box keeps its text "Front desk, Bob" after Alt+P.
    QTest::newRow("attention: Alt+P") << "txtAttn" << int(Qt::Key_P) << "p" << alt << attention;
    QTest::newRow("attention: AltGr+E") << "txtAttn" << int(Qt::Key_E) << "\u20ac" << altGr << "\u20ac";
}

void TestFrmReprint::altWithACharacterTypesNothing() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    click("20170003");
    auto* memo = control<QPlainTextEdit>(f, "txtMemo");
    QCOMPARE(memo->toPlainText(), QString());
    QWidget* target = f->findChild<QWidget*>(box);
    QVERIFY(target);
    QVERIFY(keyboard::tabTo(target));
    // One press and release carrying the character's text and the row's modifiers.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box == "txtMemo" ? memo->toPlainText() : control<QLineEdit>(f, box)->text(), shown);
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    QCOMPARE(jobs.size(), 1);
    const QString memoShown = box == "txtMemo" ? shown : QString();
    // A memo file exists only when the memo box ends non-empty; AltGr+E stores the CP1252 encoding
    // of "€" followed by CRLF.
    QCOMPARE(t->data.exists("/InvoiceMemo.txt"), !memoShown.isEmpty());
    if (!memoShown.isEmpty()) QCOMPARE(t->data.bytes("/InvoiceMemo.txt"), cp1252::encode(memoShown) + "\r\n");
}

// Clear Memo empties the box and removes both the memo and its backup; a second press with nothing
// on disk only clears the box and asks nothing.
void TestFrmReprint::clearMemoRemovesTheBackup() {
    t->data.put("/InvoiceMemo.txt", "old\r\n");
    t->data.put("/Backup/InvoiceMemo.txt", "old\r\n");
    show();
    click("9");
    QVERIFY(typeOver(control<QPlainTextEdit>(f, "txtMemo"), "typed"));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdMemo")));
    QCOMPARE(control<QPlainTextEdit>(f, "txtMemo")->toPlainText(), QString());
    QVERIFY(!t->data.exists("/InvoiceMemo.txt"));
    QVERIFY(!t->data.exists("/Backup/InvoiceMemo.txt"));
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    // The printout no longer carries the old memo.
    QVERIFY(!jobs[0].texts().contains("old"));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdMemo"))); // nothing on disk: only the box
    QVERIFY(t->prompter.shown.isEmpty());
}

void TestFrmReprint::memoThatCannotBeWrittenStopsTheReprint() {
    // A folder at the memo's path makes writing the memo fail.
    t->data.mkdir("/InvoiceMemo.txt"); // a folder in the memo's place
    show();
    click("9");
    QVERIFY(typeOver(control<QPlainTextEdit>(f, "txtMemo"), "New memo"));
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    // The reprint stops before any printer dialog opens: no job is recorded and one prompt is
    // shown, and the folder is left in place.
    QCOMPARE(jobs.size(), 0);
    QCOMPARE(t->dialogs.printerDialogs, 0);
    QCOMPARE(t->prompter.shown.size(), 1);
    QVERIFY(t->data.isDir("/InvoiceMemo.txt"));
}

void TestFrmReprint::reprint_data() {
    QTest::addColumn<bool>("invoiceLoaded");
    QTest::newRow("invoice form not loaded") << false;
    QTest::newRow("invoice form loaded, another attention typed") << true;
}

void TestFrmReprint::reprint() {
    QFETCH(bool, invoiceLoaded);
    // An appointment is handed to the invoice form, and "Front desk" is typed into its attention
    // line before the reprint.
    if (invoiceLoaded) {
        // An appointment handed over to the invoice form, whose attention box the user fills.
        const QString key = "3 - 31-1";
        scheduling::AppointmentCustomer who;
        who.AcctNo = "1001";
        who.CustomerName = "Acme Garage";
        scheduling::AppointmentRecord appointment = scheduling::NewAppointmentRecord(
            true, QDate(2017, 3, 1), 3, key.section(" - ", 1), 6, 9, who, "");
        appointment.ApptNo = key;
        // The appointment, services and sold-items folders are made before their files are
        // written.
        for (const QString folder : {"/Appointments", "/Services", "/SoldItems"})
            t->data.mkdir(folder);
        scheduling::WriteAppointmentFile(t->data.store(), appointment);
        // One service line, "Oil Change", at 4000 cents.
        scheduling::WriteServicesFile(t->data.store(), key, {{"Oil Change", Money::fromCents(4000), 6}});
        scheduling::WriteSoldItemsFile(t->data.store(), key, {});
        scheduling::WriteHandOverFile(t->data.store(), key);
        frmInvoice& invoiceForm = t->app.form<frmInvoice>();
        invoiceForm.Show();
        QVERIFY(
            typeOver(control<QLineEdit>(invoiceForm, "txtShipto", frmInvoice::AttentionLine), "Front desk"));
        QCOMPARE(control<QLineEdit>(invoiceForm, "txtShipto", frmInvoice::AttentionLine)->text(),
                 QString("Front desk"));
    }
    // In both rows the reprint ends with the invoice form loaded and holding the attention typed
    // here, even when the form was not loaded before.
    show();
    click("20170003");
    QVERIFY(typeOver(control<QLineEdit>(f, "txtAttn"), "Shop manager"));
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    QCOMPARE(jobs.size(), 1);
    RecordingPrinter& p = jobs[0];
    QVERIFY(p.ended);
    QCOMPARE(p.name, QString("Invoice 20170003"));
    // The invoice prints upright.
    QVERIFY(!p.landscape);
    const QStringList texts = p.texts();
    for (const QString& s : QStringList{"INVOICE", "Item 1", "Item 2", "Item 3", "$10.70", "$12.50", "Carol"})
        QVERIFY2(texts.contains(s), qPrintable(s));
    // The attention line goes on into the invoice, which the invoice form shows.
    QVERIFY(t->app.isLoaded<frmInvoice>());
    QCOMPARE(t->app.form<frmInvoice>().document().attention(), QString("Shop manager"));
    QCOMPARE(control<QLineEdit>(t->app.form<frmInvoice>(), "txtShipto", frmInvoice::AttentionLine)->text(),
             QString("Shop manager"));
    QVERIFY(t->prompter.shown.isEmpty());
}

void TestFrmReprint::reprintPrintsTheInvoiceFile_data() {
    // Where each field of the file lands: its text, page and position ("x,y" in twips).
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("at");
    QTest::newRow("date") << "Date 3/10/2017" << 1 << "7200,1296";
    QTest::newRow("number") << "INVOICE NO: 20170010" << 1 << "7200,1526";
    QTest::newRow("account") << "Acct: 1001" << 1 << "7200,1756";
    QTest::newRow("reference") << "PO 9" << 1 << "1644,6264";
    QTest::newRow("bill-to") << "Carol" << 1 << "1440,3312";
    QTest::newRow("bill-to city") << "Springfield, IL 62701" << 1 << "1440,3772";
    QTest::newRow("ship-to") << "Dock 4" << 1 << "7200,3038";
    QTest::newRow("ship-to apartment") << "Unit 2" << 1 << "7200,3498";
    QTest::newRow("ship-to city") << "Peoria,IL 61602" << 1 << "7200,3728";
    QTest::newRow("ship via") << "UPS" << 1 << "4032,6192";
    QTest::newRow("ship date") << "Sheduled - 3/20/2017" << 1 << "9360,6192";
    QTest::newRow("first line") << "Item 1" << 1 << "3312,7056";
    QTest::newRow("continued line") << "Item 30" << 2 << "3312,9126";
    QTest::newRow("continuation date") << "Date 3/10/2017" << 2 << "7200,1296";
    QTest::newRow("sub-total") << "$100.00" << 2 << "10797,12312";
    QTest::newRow("tax") << "$7.00" << 2 << "11020,12672";
    QTest::newRow("second tax") << "$1.50" << 2 << "11020,13032";
    QTest::newRow("row 4") << "$4.00" << 2 << "11020,13392";
    QTest::newRow("row 5") << "$6.00" << 2 << "11020,13752";
    QTest::newRow("total") << "$118.50" << 2 << "10653,14112";
}

void TestFrmReprint::reprintPrintsTheInvoiceFile() {
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, at);
    // Thirty lines make the printout run onto a second page, which "Item 30" and the totals land
    // on; positions are in twips.
    completedinvoice::Invoice v = invoice("20170010", "Carol", "3/10/2017", 30);
    v.headerAccount = "1001";
    v.shipTo = {"Dock 4", "9 Mill Rd", "Unit 2", "Peoria", "IL", "61602"};
    v.shipVia = "UPS";
    v.shipDate = "3/20/2017";
    v.reference = "PO 9";
    // Fields 3 and 4 of the thirtieth line are set to $3.00.
    v.lines[29][3] = v.lines[29][4] = "$3.00";
    v.totals = {"$100.00", "$7.00", "$1.50", "$118.50", "$4.00", "6", "$0.00"};
    put(*t, v);
    show();
    click("20170010");
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    QCOMPARE(jobs.size(), 1);
    const RecordingPrinter& p = jobs[0];
    QVERIFY(p.ended);
    QString found;
    // Takes the first text call on the expected page with exactly that text, and rounds its
    // position to whole twips.
    for (const RecordingPrinter::Call& c : p.calls)
        if (c.kind == RecordingPrinter::Text && c.page == page && c.text == text) {
            found = QStringLiteral("%1,%2").arg(qRound(c.x)).arg(qRound(c.y));
            break;
        }
    QCOMPARE(found, at);
    // The reference stands once, under its heading: the shipping line does not repeat it.
    QCOMPARE(std::count_if(p.calls.begin(), p.calls.end(),
                           [](const RecordingPrinter::Call& c) { return c.page == 1 && c.text == "PO 9"; }),
             1);
}

void TestFrmReprint::invoicesReport_data() {
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("sortByName");
    QTest::addColumn<int>("pages");
    // The printer's unprintable border as it gives it, for the sheet upright (points), and the
    // printable area of the landscape page (twips).
    QTest::addColumn<QMarginsF>("border");
    QTest::addColumn<QRectF>("area");
    // The whole US Letter page in landscape, 11 by 8.5 inches, is 15840 by 12240 twips.
    const QRectF page(0, 0, 15840, 12240);
    QTest::newRow("one page, after a sort by name") << 0 << true << 1 << QMarginsF() << page;
    QTest::newRow("page breaks") << 60 << false << 2 << QMarginsF() << page;
    // On a printer with a border everything is measured from the printable area's corner and
    // pages break at its foot.
    const QMarginsF quarterInch(18, 18, 18, 18);
    QTest::newRow("printer margins, one page")
        << 0 << true << 1 << quarterInch << page - QMarginsF(360, 360, 360, 360);
    QTest::newRow("printer margins, page breaks")
        << 60 << false << 2 << quarterInch << page - QMarginsF(360, 360, 360, 360);
    // The sheet's sides are the landscape page's top and bottom.
    const QMarginsF uneven(18, 36, 18, 36);
    QTest::newRow("uneven margins, one page") << 0 << true << 1 << uneven << QRectF(720, 360, 14400, 11520);
    QTest::newRow("uneven margins, page breaks")
        << 60 << false << 2 << uneven << QRectF(720, 360, 14400, 11520);
}

void TestFrmReprint::invoicesReport() {
    QFETCH(int, extra);
    QFETCH(bool, sortByName);
    QFETCH(int, pages);
    QFETCH(QMarginsF, border);
    QFETCH(QRectF, area);
    // Sixty more invoices numbered from 30000000, named "Z", make 65 rows, enough to need a second
    // page.
    for (int i = 0; i < extra; ++i)
        put(*t, invoice(QString::number(30000000 + i), "Z", "1/2/2017"));
    show();
    if (sortByName) {
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSort")));
        QVERIFY(mouse::press(control<QRadioButton>(f, "optCol", frmReprint::ByNameOption)));
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdMode")));
    }
    RecordedJobs jobs;
    // The printable area as the printer back end takes it from the printer's border.
    jobs.area = [border](bool landscape) {
        QPageLayout layout(QPageSize(QPageSize::Letter),
                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                           QPageLayout::Point, border);
        layout.setMode(QPageLayout::FullPageMode);
        return printing::PaperPrinter::printableArea(layout, false);
    };
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdReport")));
    // Two printer dialogs open, and both carry the report's name with the fixed clock's date.
    QCOMPARE(t->dialogs.printerDialogs, 2);
    QCOMPARE(t->dialogs.docNames, (QStringList{"Invoices Report 2017-03-12", "Invoices Report 2017-03-12"}));
    QCOMPARE(jobs.size(), 1);
    RecordingPrinter& p = jobs[0];
    QCOMPARE(p.name, QString("Invoices Report 2017-03-12"));
    QVERIFY(p.landscape);
    QCOMPARE(p.printableArea(), area);
    int last = 0;
    QStringList numbers;
    QList<const RecordingPrinter::Call*> lastRows; // the last row's number on each page
    for (const auto& c : p.calls) {
        last = qMax(last, c.page);
        // Every text lies on the printable area, its line ending above the foot.
        QVERIFY2(c.kind != RecordingPrinter::Text ||
                     (c.x >= area.left() && c.y >= area.top() && c.y + 240 < area.bottom()),
                 qPrintable(p.describe(c)));
        // Invoice numbers stand 1440 twips right of the area's left edge, with rows from 2880
        // twips below its top; they are gathered in printed order, along with the lowest row on
        // each page.
        if (c.kind == RecordingPrinter::Text && qRound(c.x - area.left()) == 1440 &&
            c.y - area.top() >= 2880) {
            numbers << c.text;
            // Grows the list so that each page reached has a slot.
            if (lastRows.size() < c.page) lastRows.resize(c.page);
            lastRows[c.page - 1] = &c;
        }
        // The grand total is right-aligned: its text ends 10800 twips from the area's left edge.
        if (c.kind == RecordingPrinter::Text && c.text == "$10.70")
            QCOMPARE(qRound(c.x + p.textWidth(c.text) - area.left()), 10800);
    }
    QCOMPARE(last, pages);
    for (int page = 1; page <= pages; ++page) {
        QVERIFY(p.texts(page).contains("Invoices Report"));
        QVERIFY(p.texts(page).contains("Comment/Action"));
    }
    // Rows print in the list's current order, so a name sort shows on paper too.
    QCOMPARE(numbers, column(control<FlexGrid>(f, "fgReceivables"), 0));
    QCOMPARE(qRound(p.find(numbers.first())->y - area.top()), 2880);
    // A page ends with the last row that fits above the printable area's foot.
    const double rowHeight = p.textHeight(); // 10 point regular, as the rows are drawn
    // A page breaks only when the next row would not fit: the last row plus room for two more rows
    // reaches the area's foot.
    for (int page = 1; page < pages; ++page)
        QVERIFY2(lastRows[page - 1]->y + 2 * rowHeight >= area.bottom(),
                 qPrintable(p.describe(*lastRows[page - 1])));
    // The title stands at the top of the printable area, centred on it.
    const auto* title = p.find("Invoices Report");
    // A fresh printer set to the title's font measures the title's width.
    RecordingPrinter measure;
    measure.FontName = title->fontName;
    measure.FontSize = title->size;
    measure.FontBold = title->bold;
    const double titleWidth = measure.textWidth(title->text);
    QCOMPARE(qRound(title->y), qRound(area.top()));
    QCOMPARE(qRound(title->x - area.left()), qRound((area.width() - titleWidth) / 2));
    QVERIFY(title->x + titleWidth <= area.right());
}

// cancelAt names which of the report's two printer dialogs is cancelled; each has its own message.
void TestFrmReprint::reportCancelled_data() {
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QString>("message");
    QTest::newRow("first dialog") << 1 << "The Document will not be Printed";
    QTest::newRow("second dialog") << 2 << "The Report will not be Printed";
}

void TestFrmReprint::reportCancelled() {
    QFETCH(int, cancelAt);
    QFETCH(QString, message);
    show();
    t->dialogs.cancelAt = cancelAt;
    RecordedJobs jobs;
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdReport")));
    // Dialogs open up to the cancelled one, and no job starts.
    QCOMPARE(t->dialogs.printerDialogs, cancelAt);
    QCOMPARE(jobs.size(), 0);
    QCOMPARE(t->prompter.texts(), QStringList{message});
}

// The invoice's lines show whole: every heading and cell within its column, and room for a dozen
// lines before the grid scrolls.
void TestFrmReprint::detailShowsItsLinesWhole() {
    show();
    click("20170003");
    FlexGrid& g = *control<FlexGrid>(f, "fgItems");
    const QFontMetrics fm = g.fontMetrics();
    const QFontMetrics hm = g.horizontalHeader()->fontMetrics();
    for (int c = 0; c < g.Cols(); ++c) {
        // Each heading, measured with the header's font, and each cell, measured with the grid's
        // font, is narrower than its column.
        QVERIFY2(hm.horizontalAdvance(g.TextMatrix(0, c)) < g.columnWidth(c), qPrintable(g.TextMatrix(0, c)));
        for (int r = 1; r < g.Rows(); ++r)
            QVERIFY2(fm.horizontalAdvance(g.TextMatrix(r, c)) < g.columnWidth(c),
                     qPrintable(g.TextMatrix(r, c)));
    }
    // The viewport fits at least twelve rows of the default row height.
    QVERIFY(g.viewport()->height() >= 12 * g.verticalHeader()->defaultSectionSize());
}

// Runs every slot with a QApplication.
QTEST_MAIN(TestFrmReprint)
#include "tst_frmreprint.moc"
