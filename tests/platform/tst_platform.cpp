/*
 * These tests drive the platform layer through TestApp. Forms load on first touch through
 * app.form<T>() and unload in reverse, and activation follows the active form. Enter works the
 * same on every control, and FlexGrid keeps its headings, clears and sorts. Sorted lists, wheel
 * paging, error messages, key filters, the single running copy and stored layouts are covered too.
 * LogForm subclasses write their events into the shared g_log, which init() clears before each
 * test function, so each expected sequence holds only that test's events. fill and dump move data
 * between FlexGrid data rows and lists of strings, leaving heading row 0 alone. The checks read
 * TestApp's prompter and beeper to see each message shown and each beep.
 */
#include "ModalAnswers.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "core/DataError.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ItemChoice.h"
#include "platform/KeyFilter.h"
#include "platform/LayoutStore.h"
#include "platform/PanelColumn.h"
#include "platform/PictureBox.h"
#include "platform/SingleInstance.h"
#include "platform/SortedList.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Records its own events into a shared log.
class LogForm : public Form {
  public:
    // The log is held by reference, so it must outlive the form; every subclass below passes the
    // file-level g_log.
    LogForm(App& app, const QString& name, QStringList& log) : Form(app, name), m_log(log) {}

  protected:
    void Form_Load() override { m_log << objectName() + " load"; }
    void Form_Activate() override { m_log << objectName() + " activate"; }
    void Form_Deactivate() override { m_log << objectName() + " deactivate"; }
    // byUser tells the close box ("close") apart from a query made while the program ends
    // ("query"); the expected logs below rely on both words.
    void Form_QueryUnload(bool byUser) override { m_log << objectName() + (byUser ? " close" : " query"); }
    void Form_Unload() override { m_log << objectName() + " unload"; }

  private:
    QStringList& m_log;
};

// Shared by FormA, FormB and FormC, so their events interleave in one ordered list.
QStringList g_log;
struct FormA : LogForm {
    explicit FormA(App& app) : LogForm(app, "A", g_log) {}
};
struct FormB : LogForm {
    explicit FormB(App& app) : LogForm(app, "B", g_log) {}
    void Form_Load() override {
        LogForm::Form_Load();
        app().form<FormA>(); // touching another form during load loads it after this one
    }
};
struct FormC : LogForm {
    explicit FormC(App& app) : LogForm(app, "C", g_log) {}
};

// The column count comes from the first row's size, and one extra row is added for the heading, so
// list row r lands in grid row r + 1. An empty list gives 0 columns and 1 row.
void fill(FlexGrid& g, const QList<QStringList>& rows) {
    g.setCols(int(rows.value(0).size()));
    g.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setTextMatrix(r + 1, c, rows[r][c]);
}

// Reads every row from 1 up and skips heading row 0, so dump returns what fill wrote when all rows
// have the same length.
QList<QStringList> dump(const FlexGrid& g) {
    QList<QStringList> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.Cols(); ++c)
            row << g.TextMatrix(r, c);
        rows << row;
    }
    return rows;
}
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void init() { g_log.clear(); }
    void formsLoadOnFirstTouchAndUnloadInReverse();
    void closeBoxEndsProgramOnce();
    void activationFollowsTheActiveForm();
    void modalFormReactivatesCaller();
    void homeFormLoadsAndShowsWhenAFormIsDone();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void oneEnterRule_data();
    void oneEnterRule();
    void gridHeadingsAndCells();
    void clearGrid();
    void sortCodes();
    void sortedListIgnoresCaseAndKeepsTheBoxText();
    void wheelPagesOnlyTheHookedGrid_data();
    void wheelPagesOnlyTheHookedGrid();
    void fileErrorsTold_data();
    void fileErrorsTold();
    void programErrorsTold_data();
    void programErrorsTold();
    void keyFilterRefusesWithMessage();
    void quoteFilterKeepsPastedQuotesOut();
    void keyFilterBeepsOnlyWithAlarm();
    void keyFilterLetsShortcutsThrough_data();
    void keyFilterLetsShortcutsThrough();
    void secondCopyIsRefused();
    void layoutRoundTrip();
};

void TestPlatform::formsLoadOnFirstTouchAndUnloadInReverse() {
    TestApp t;
    QVERIFY(!t.app.isLoaded<FormA>());
    t.app.form<FormB>();
    t.app.form<FormC>();
    t.app.form<FormA>(); // already loaded: no second load
    // The loaded windows are expected as A, B, C here, although their load order is B, A, C.
    QCOMPARE(loadedFormWindows(), (QStringList{"A", "B", "C"}));
    t.app.EndProgram();
    QVERIFY(t.quitCalled);
    // B loads first, and its Form_Load touches A, so A loads after B; C follows. Unloading runs in
    // reverse load order, C, A, B, with each form queried before it is unloaded.
    QCOMPARE(g_log, (QStringList{"B load", "A load", "C load", "C query", "C unload", "A query", "A unload",
                                 "B query", "B unload"}));
    QVERIFY(loadedFormWindows().isEmpty());
}

void TestPlatform::closeBoxEndsProgramOnce() {
    TestApp t;
    t.app.form<FormA>();
    FormB& b = t.app.form<FormB>();
    b.Show();
    // Clearing after Show drops the load and activate entries, so the log holds only what the
    // close box causes.
    g_log.clear();
    b.close(); // the user's close box
    QVERIFY(t.quitCalled);
    // B, whose close box was used, is queried, deactivated and unloaded first. Only then is the
    // remaining form A queried and unloaded, and quit is called.
    QCOMPARE(g_log, (QStringList{"B close", "B query", "B deactivate", "B unload", "A query", "A unload"}));
}

void TestPlatform::activationFollowsTheActiveForm() {
    TestApp t;
    FormA& a = t.app.form<FormA>();
    FormC& c = t.app.form<FormC>();
    g_log.clear();
    a.Show();
    a.Show(); // already active: no second activation
    a.Hide();
    c.Show();
    c.Hide();
    a.Show();
    QCOMPARE(g_log, (QStringList{"A activate", "A deactivate", "C activate", "C deactivate", "A activate"}));
    // A message box is no change of the active form.
    t.app.MsgBox("note");
    QCOMPARE(t.app.activeForm(), &a);
}

void TestPlatform::modalFormReactivatesCaller() {
    TestApp t;
    FormA& a = t.app.form<FormA>();
    FormC& c = t.app.form<FormC>();
    a.Show();
    g_log.clear();
    // The one queued answer hides C while it is shown modally, so ShowModal returns within the
    // test; A is then expected to be active again.
    ModalAnswers answers({[&](QWidget*) { c.Hide(); }});
    c.ShowModal();
    QCOMPARE(g_log, (QStringList{"A deactivate", "C activate", "C deactivate", "A activate"}));
}

// A form that is done goes back to the home form the application names, loading it on first
// touch, without knowing which form that is: it hides itself first, so that one window is in
// front and the menu ends up the active window.
void TestPlatform::homeFormLoadsAndShowsWhenAFormIsDone() {
    TestApp t;
    t.app.setHomeForm<FormC>();
    FormA& a = t.app.form<FormA>();
    a.Show();
    // Waiting until A is the active window puts its activation before the clear, so the log holds
    // only what ReturnToMenu causes.
    QVERIFY(QTest::qWaitForWindowActive(&a));
    g_log.clear();
    a.ReturnToMenu();
    QCOMPARE(g_log, (QStringList{"A deactivate", "C load", "C activate"}));
    QCOMPARE(t.app.activeForm(), &t.app.form<FormC>());
    QVERIFY(!a.isVisible());
    QVERIFY(t.app.form<FormC>().isVisible());
    // Activation by the window system can lag behind the calls, so this check polls for up to 5000
    // ms instead of comparing once.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &t.app.form<FormC>(), 5000);
    t.app.form<FormC>().Hide();
    g_log.clear();
    t.app.showHome(); // loaded already: shown again
    QCOMPARE(g_log, (QStringList{"C activate"}));
}

// Enter on the focused push button presses it, as Space does, wherever on the form the button
// is; a box keeps Enter for itself, and a key held down presses once.
void TestPlatform::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("pressed");  // clicks of the focused button
    QTest::addColumn<int>("returned"); // Enter taken by the box
    // Held as an int so that every row's modifiers column has the same type as the combined flags.
    const int none = Qt::NoModifier;
    QTest::newRow("Return") << "button" << int(Qt::Key_Return) << none << false << 1 << 0;
    QTest::newRow("keypad Enter") << "button" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1
                                  << 0;
    QTest::newRow("in a scrolling panel") << "panel button" << int(Qt::Key_Return) << none << false << 1 << 0;
    QTest::newRow("Ctrl+Return") << "button" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0
                                 << 0;
    QTest::newRow("held down") << "button" << int(Qt::Key_Return) << none << true << 0 << 0;
    QTest::newRow("a box keeps Enter") << "box" << int(Qt::Key_Return) << none << false << 0 << 1;
    QTest::newRow("a letter") << "button" << int(Qt::Key_A) << none << false << 0 << 0;
}

void TestPlatform::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    TestApp t;
    FormA& a = t.app.form<FormA>();
    auto* layout = new QVBoxLayout(&a);
    auto* button = new QPushButton("Save", &a);
    auto* box = new QLineEdit(&a);
    auto* column = new PanelColumn(&a);
    auto* panelButton = new QPushButton("Load", column->widget());
    column->panels()->addWidget(panelButton);
    layout->addWidget(box);
    layout->addWidget(button);
    layout->addWidget(column);
    int pressed = 0;
    int others = 0;
    int returned = 0;
    QPushButton* focused = focus == "panel button" ? panelButton : button;
    for (QPushButton* b : {button, panelButton})
        QObject::connect(b, &QPushButton::clicked, &a, [&, b] { ++(b == focused ? pressed : others); });
    QObject::connect(box, &QLineEdit::returnPressed, &a, [&] { ++returned; });
    a.Show();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    (focus == "box" ? static_cast<QWidget*>(box) : focused)->setFocus();
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    if (autoRepeat) {
        // A hand-built KeyPress marked as autorepeat stands for a key held down; that row expects
        // no press at all.
        QKeyEvent held(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString("\r"), true);
        QApplication::sendEvent(target, &held);
    } else {
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QTEST(pressed, "pressed");
    QTEST(returned, "returned");
    QCOMPARE(others, 0);
    // Focus must still be on the control that took the key, whether it acted or not.
    QCOMPARE(QApplication::focusWidget(), target);
}

// Enter is one key on every control: Enter or the keypad's Enter, with Shift at most. Each
// control does with it what it always does (a button is pressed, a picture clicked, a typed date
// committed, a list's or a grid's current entry chosen); Ctrl or Alt with it is no Enter anywhere.
void TestPlatform::oneEnterRule_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("acts");
    // Each press has a row name, a key, modifiers and whether it counts as Enter. The loop below
    // crosses the 8 presses with 5 controls, 40 rows in all.
    struct Press {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool acts;
    };
    const QList<Press> presses{
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, true},
        {"Shift+keypad Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, true},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, false},
        {"Ctrl+Shift+Return", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    // addRow names each row "control: press", as in "grid: Ctrl+Return".
    for (const char* control : {"button", "picture", "date", "list", "grid"})
        for (const Press& p : presses)
            QTest::addRow("%s: %s", control, p.name) << control << int(p.key) << int(p.modifiers) << p.acts;
}

void TestPlatform::oneEnterRule() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestApp t;
    FormA& a = t.app.form<FormA>();
    auto* layout = new QVBoxLayout(&a);
    int acted = 0;
    QWidget* target = nullptr;
    if (control == "button") {
        auto* button = new QPushButton("Save", &a);
        QObject::connect(button, &QPushButton::clicked, &a, [&] { ++acted; });
        target = button;
    } else if (control == "picture") {
        auto* picture = new PictureBox(&a);
        picture->setPicture(ProductLogo(32));
        // Strong focus lets setFocus put the key on the picture; the focus check below would fail
        // without it.
        picture->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(picture, &PictureBox::clicked, &a, [&] { ++acted; });
        target = picture;
    } else if (control == "date") {
        auto* picker = new DatePicker(&a);
        // A starting date is set, and another date is typed before the key, so Enter has a typed
        // date to commit.
        picker->setDate(QDate(2026, 12, 15));
        QObject::connect(picker, &DatePicker::dateCommitted, &a, [&] { ++acted; });
        target = picker;
    } else if (control == "list") {
        auto* list = new QListWidget(&a);
        list->addItems({"a", "b"});
        list->setCurrentRow(1);
        // Row 1 is made current above, so Enter has an entry for onItemChosen to report.
        onItemChosen(list, &a, [&](int) { ++acted; });
        target = list;
    } else {
        auto* grid = new FlexGrid(&a);
        fill(*grid, {{"a", "b"}, {"c", "d"}});
        // fill makes rows 1 and 2 the data rows; row 1 is made current for Enter to choose.
        grid->setRow(1);
        QObject::connect(grid, &FlexGrid::rowChosen, &a, [&] { ++acted; });
        target = grid;
    }
    layout->addWidget(target);
    a.Show();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    if (control == "date") QTest::keyClicks(target, "1/25/2027"); // typed, to be committed
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(acted > 0, "acts");
    // Every signal raises acted, so one Enter handled twice fails this check.
    QVERIFY(acted <= 1);
}

void TestPlatform::gridHeadingsAndCells() {
    FlexGrid g;
    // The parts between | become the three column headings without their leading marks. Column 1's
    // mark is expected to read back as ColAlignment 7.
    g.setFormatString("<Description|>Charge|^Time");
    QCOMPARE(g.Cols(), 3);
    QCOMPARE(g.TextMatrix(0, 1), QString("Charge"));
    QCOMPARE(g.ColAlignment(1), 7);
    QCOMPARE(g.Rows(), 2); // a new grid has its heading row and one data row
    // With only the heading row left, AddItem splits its text at tabs into cells of a new row 1,
    // giving 2 rows.
    g.setRows(1);
    g.AddItem("Oil change\t$25.00\t0:30");
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.TextMatrix(1, 0), QString("Oil change"));
    g.RemoveItem(1);
    QCOMPARE(g.Rows(), 1);
    g.RemoveItem(0); // the heading row stays
    QCOMPARE(g.TextMatrix(0, 0), QString("Description"));
}

void TestPlatform::clearGrid() {
    FlexGrid g;
    g.setCols(4);
    g.setTextMatrix(0, 0, "Heading");
    // With no data row at all, ClearGrid is expected to leave 2 rows: the heading and one empty
    // data row.
    g.setRows(1);
    ClearGrid(g);
    QCOMPARE(g.Rows(), 2);
    // fill writes only rows 1 to 9, so "Heading" in cell (0, 0) is still there for the last check,
    // and ClearGrid cuts the 10 rows back to 2.
    fill(g, QList<QStringList>(9, QStringList{"a", "b", "c", "d"}));
    ClearGrid(g);
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(dump(g), (QList<QStringList>{{"", "", "", ""}}));
    QCOMPARE(g.TextMatrix(0, 0), QString("Heading"));
}

void TestPlatform::sortCodes() {
    FlexGrid g;
    fill(g, {{"banana", "10"}, {"Apple", "9"}, {"cherry", "100"}});
    g.setCol(0);
    // Sort(5) on column 0 is expected to put "Apple" first, ahead of lowercase "banana". Sort(1)
    // on column 1 is expected to give 9, 10, 100, an order by number; by text, "100" would come
    // before "9".
    g.Sort(5);
    QCOMPARE(dump(g)[0][0], QString("Apple"));
    g.setCol(1);
    g.Sort(1);
    QCOMPARE(dump(g)[0][1], QString("9"));
    QCOMPARE(dump(g)[2][1], QString("100"));
}

// A sorted list takes an entry after every entry not above it, ignoring case; the text typed
// in its box stays as it was.
void TestPlatform::sortedListIgnoresCaseAndKeepsTheBoxText() {
    // "banana" equals "Banana" when case is ignored, so it goes after it at index 2. "Aardvark"
    // comes before "apple" at 0, and an empty list gives 0.
    QCOMPARE(sortedPosition({"apple", "Banana", "cherry"}, "banana"), 2);
    QCOMPARE(sortedPosition({"apple", "Banana", "cherry"}, "Aardvark"), 0);
    QCOMPARE(sortedPosition({}, "x"), 0);
    QComboBox box;
    box.setEditable(true);
    box.setEditText("typed"); // an empty box would show its first entry
    addSorted(&box, "pear", 7);
    addSorted(&box, "Apple", 8);
    // "apple" ties with "Apple" and lands after it, so equal entries keep the order they were
    // added in, each with its own data.
    addSorted(&box, "apple", 9);
    QCOMPARE(box.currentText(), QString("typed"));
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i) + "=" + box.itemData(i).toString();
    QCOMPARE(entries, (QStringList{"Apple=8", "apple=9", "pear=7"}));
}

// A notch pages by the rows in sight: the row below the last one wholly in sight comes on top,
// so that none is passed over; with fewer than 10 rows in sight, by 10.
void TestPlatform::wheelPagesOnlyTheHookedGrid_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("few rows in sight") << 150;
    QTest::newRow("a day grid's height") << 291;
    QTest::newRow("a tall grid") << 520;
}

void TestPlatform::wheelPagesOnlyTheHookedGrid() {
    QFETCH(int, height);
    GridWheelHook hook;
    QWidget form;
    FlexGrid g(&form);
    g.setCols(1);
    g.setRows(100);
    g.resize(200, height);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int lastInSight = 0; // counted as Row() counts
    for (int r = 0; r < 99; ++r)
        if (g.rowViewportPosition(r) >= 0 &&
            g.rowViewportPosition(r) + g.rowHeight(r) <= g.viewport()->height())
            lastInSight = r + 1;
    // A y delta of -120 is one wheel notch scrolling down; the positive delta below is one notch
    // up.
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // The hook is set after the event is built and before it is sent, and it names both the form
    // and the grid it pages.
    hook.hook(&form, &g);
    QApplication::sendEvent(g.viewport(), &down);
    // If the rows wholly in sight end at lastInSight 14, the notch puts row 15 on top. If they end
    // at 6, max gives 11, paging by 10 from row 1.
    QCOMPARE(g.TopRow(), std::max(lastInSight + 1, 11));
    QWheelEvent up(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(g.viewport(), &up);
    // One notch up from there is expected to bring back the first data row.
    QCOMPARE(g.TopRow(), 1);
    QWheelEvent sideways(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(-120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g.viewport(), &sideways);
    QCOMPARE(g.TopRow(), 1); // a sideways scroll is no notch down
    hook.unhook();
    // After unhook, the hook no longer holds any grid.
    QCOMPARE(hook.grid(), nullptr);
}

void TestPlatform::fileErrorsTold_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("nothingChanged");
    QTest::addColumn<bool>("unhandled"); // through the last safety net
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("times"); // of two reports

    const QString msg = "Cannot write /x/Ledger.txt";
    // A plain failure is told on both reports. Damaged records are told once, unless context is
    // given, which puts the context line before the message. The unhandled path adds its own first
    // sentence, which depends on setNothingChanged, under "File Error".
    QTest::newRow("failure") << false << false << false << QString() << QString() << msg << "File Error" << 2;
    QTest::newRow("damaged, once") << true << false << false << QString() << QString() << msg << "File Error"
                                   << 1;
    QTest::newRow("damaged, with context every time")
        << true << false << false << "Invoice 7 was not posted: nothing of it was saved."
        << "Posting Error"
        << "Invoice 7 was not posted: nothing of it was saved.\n" + msg << "Posting Error" << 2;
    QTest::newRow("own title") << false << false << false << QString() << "Invoice Image Not Found" << msg
                               << "Invoice Image Not Found" << 2;
    QTest::newRow("unhandled, change put back")
        << false << true << true << QString() << QString()
        << "A data file could not be read or written; nothing further was changed.\n" + msg << "File Error"
        << 2;
    QTest::newRow("unhandled, not known")
        << false << false << true << QString() << QString()
        << "A data file could not be read or written.\n" + msg << "File Error" << 2;
    QTest::newRow("unhandled damage")
        << true << false << true << QString() << QString()
        << "A data file could not be read or written.\n" + msg << "File Error" << 2;
}

// Every file failure goes through the one routine: the beep, the message with its line of
// context, and a damaged place told once where nothing more is said of it.
void TestPlatform::fileErrorsTold() {
    QFETCH(bool, damaged);
    QFETCH(bool, nothingChanged);
    QFETCH(bool, unhandled);
    QFETCH(QString, context);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shownTitle);
    QFETCH(int, times);
    TestApp t;
    const QString msg = "Cannot write /x/Ledger.txt";
    // Both constructors take the message and the file path; the error made by damagedRecords is
    // the kind expected to be told only once.
    DataError e = damaged ? DataError::damagedRecords(msg, "/x/Ledger.txt") : DataError(msg, "/x/Ledger.txt");
    if (nothingChanged) e.setNothingChanged();
    // Two identical reports let times tell a damaged place told once from a failure told each
    // time.
    for (int i = 0; i < 2; ++i) {
        if (unhandled)
            t.app.ShowUnhandledError(e);
        else
            t.app.ShowFileError(e, context, title);
    }
    QCOMPARE(t.prompter.shown.size(), times);
    // Each shown message comes with one beep, so the beep count is checked against the same times.
    QCOMPARE(t.beeper.count, times);
    for (const Shown& s : t.prompter.shown) {
        QCOMPARE(s.text, text);
        QCOMPARE(s.title, shownTitle);
    }
}

void TestPlatform::programErrorsTold_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    const QString told = "An unexpected error occurred; what was being done was not finished.";
    // The exception text goes on its own line after the fixed sentence; an empty what leaves only
    // that sentence.
    QTest::newRow("with what it said") << "vector::_M_range_check" << told + "\nvector::_M_range_check";
    QTest::newRow("saying nothing") << QString() << told;
}

// A failure that is no file error is told as a program error, never as a file that could not
// be read or written.
void TestPlatform::programErrorsTold() {
    QFETCH(QString, what);
    QFETCH(QString, text);
    TestApp t;
    t.app.ShowProgramError(what);
    QCOMPARE(t.prompter.texts(), QStringList{text});
    QCOMPARE(t.prompter.shown[0].title, QString("Program Error"));
    QCOMPARE(t.beeper.count, 1);
}

void TestPlatform::keyFilterRefusesWithMessage() {
    TestApp t;
    QLineEdit box;
    KeyFilter::install(t.app, KeyFilter::Kind::FileName, &box);
    box.setText("Smith");
    // '/' is refused in a file-name box: the text stays, one message with its own title is shown,
    // and the 'x' that follows is still taken.
    QTest::keyClick(&box, '/');
    QCOMPARE(box.text(), QString("Smith"));
    QCOMPARE(t.prompter.shown.size(), 1);
    QCOMPARE(t.prompter.shown[0].text, QString("This character, (/) is invalid for this field"));
    QCOMPARE(t.prompter.shown[0].title, QString("Invalid Key entry"));
    QTest::keyClick(&box, 'x');
    QCOMPARE(box.text(), QString("Smithx"));
}

void TestPlatform::quoteFilterKeepsPastedQuotesOut() {
    TestApp t;
    QLineEdit line;
    KeyFilter::install(t.app, KeyFilter::Kind::Quote, &line);
    line.setText("kept \"as loaded\""); // the program's own text is left alone
    QCOMPARE(line.text(), QString("kept \"as loaded\""));
    line.clear();
    line.insert("say \"hi\""); // what a paste does
    QCOMPARE(line.text(), QString("say hi"));
    // After the quotes are taken out of "say \"hi\"", the cursor stands at 6, the end of "say hi".
    QCOMPARE(line.cursorPosition(), 6);
    QPlainTextEdit text;
    KeyFilter::install(t.app, KeyFilter::Kind::Quote, &text);
    // A plain text edit is filtered the same way, and its newline is kept; no message is shown for
    // a removed quote.
    text.insertPlainText("a \"b\"\nc");
    QCOMPARE(text.toPlainText(), QString("a b\nc"));
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestPlatform::keyFilterBeepsOnlyWithAlarm() {
    TestApp t;
    QLineEdit box;
    KeyFilter::install(t.app, KeyFilter::Kind::Money, &box);
    box.setText("12.5");
    // The cursor at 4 is the end of "12.5", so the '.' that follows would be a second point and is
    // refused with a beep.
    box.setCursorPosition(4);
    QTest::keyClick(&box, '.');
    QCOMPARE(t.beeper.count, 1);
    // With alarms off, the same refused key gives no further beep, and the count stays 1.
    programflags::setAlarms(t, false);
    QTest::keyClick(&box, '.');
    QCOMPARE(t.beeper.count, 1);
    QTest::keyClick(&box, Qt::Key_Backspace); // editing keys pass the money filter
    // Backspace removes the 5 at the end. The result "12." shows that neither refused '.' was
    // added.
    QCOMPARE(box.text(), QString("12."));
}

void TestPlatform::keyFilterLetsShortcutsThrough_data() {
    QTest::addColumn<KeyFilter::Kind>("kind");
    QTest::newRow("digits") << KeyFilter::Kind::Digit;
    QTest::newRow("money") << KeyFilter::Kind::Money;
    QTest::newRow("file name") << KeyFilter::Kind::FileName;
}

// Select All and Paste are shortcuts, not the letters of their keys: the box takes them silently.
void TestPlatform::keyFilterLetsShortcutsThrough() {
    QFETCH(KeyFilter::Kind, kind);
    TestApp t;
    QLineEdit box;
    KeyFilter::install(t.app, kind, &box);
    box.setText("Smith");
    // Ctrl+A selects "Smith" and Ctrl+V replaces it with "12" in every kind of box. No beep or
    // message is expected, although 'a' and 'v' typed as text are not digits.
    QGuiApplication::clipboard()->setText("12");
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("12"));
    QCOMPARE(t.beeper.count, 0);
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestPlatform::secondCopyIsRefused() {
    // A temporary folder gives this run a place of its own; while first lives, a second
    // SingleInstance on the same path sees it.
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QVERIFY(!first.anotherIsRunning());
    SingleInstance second(dir.path());
    QVERIFY(second.anotherIsRunning());
}

void TestPlatform::layoutRoundTrip() {
    // Only the object name and the layout kind link b to a. The size saved from a's geometry is
    // expected back on b; its position is not compared.
    UsePrivateSettings();
    QWidget a;
    a.setObjectName("frmLayoutTest");
    a.setGeometry(100, 120, 321, 234);
    LayoutStore::save(&a, LayoutStore::kAppointment);
    QWidget b;
    b.setObjectName("frmLayoutTest");
    LayoutStore::restore(&b, LayoutStore::kAppointment);
    QCOMPARE(b.size(), QSize(321, 234));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
