// The date control as the user meets it: typed dates are the form's when committed, steps and
// calendar picks at once; the calendar is reached from the keyboard.
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "TestApp.h"

#include "core/Formats.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/Form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

const QDate kShown(2026, 12, 15);
const QDate kEarliest(2026, 12, 10);

// A picker, showing kShown with kEarliest as its earliest date, between two boxes in a window.
struct Window {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    DatePicker* picker = new DatePicker(&window);
    QLineEdit* after = new QLineEdit(&window);
    std::unique_ptr<QSignalSpy> committed;
    std::unique_ptr<QSignalSpy> picked;
    std::unique_ptr<QSignalSpy> changed;

    explicit Window(bool withEarliest = true) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
        if (withEarliest) picker->setMinimumDate(kEarliest);
        picker->setDate(kShown);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) qFatal("the window did not become active");
        committed = std::make_unique<QSignalSpy>(picker, &DatePicker::dateCommitted);
        picked = std::make_unique<QSignalSpy>(picker, &DatePicker::calendarDayPicked);
        changed = std::make_unique<QSignalSpy>(picker, &QDateEdit::dateChanged);
        before->setFocus();
        QVERIFY(keyboard::press(Qt::Key_Tab)); // as the user enters it: the month part chosen
    }

    QList<QDate> dates(const QSignalSpy& spy) const {
        QList<QDate> out;
        for (const QList<QVariant>& args : spy)
            out << args.at(0).toDate();
        return out;
    }
    QCalendarWidget* calendar() const { return picker->calendarWidget(); }
    bool calendarOpen() const { return calendar()->isVisible(); }
};

// A form of the program holding a picker showing kShown between two boxes.
struct PickerForm : Form {
    explicit PickerForm(App& app) : Form(app, QStringLiteral("PickerForm")) {
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(new QLineEdit(this));
        layout->addWidget(picker);
        layout->addWidget(new QLineEdit(this));
        picker->setDate(kShown);
    }
    DatePicker* picker = new DatePicker(this);
};

} // namespace

class TestDatePicker : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A typed date is the form's once committed, never on the way; over a selection too. Any whole
    // date the short date reader takes: a two-digit year in 1930-2029, a four-digit one as typed.
    void typed_data() {
        QTest::addColumn<bool>("withEarliest");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("commitKey");
        QTest::addColumn<QList<QDate>>("committed");
        QTest::addColumn<QDate>("shown"); // after the commit
        const QDate later(2027, 1, 25);
        const int enter = Qt::Key_Return, tab = Qt::Key_Tab;
        QTest::newRow("Enter") << true << false << "1/25/2027" << enter << QList<QDate>{later} << later;
        QTest::newRow("keypad Enter")
            << true << false << "1/25/2027" << int(Qt::Key_Enter) << QList<QDate>{later} << later;
        QTest::newRow("Tab") << true << false << "1/25/2027" << tab << QList<QDate>{later} << later;
        QTest::newRow("two-digit parts") << true << false << "12/28/2026" << enter
                                         << QList<QDate>{QDate(2026, 12, 28)} << QDate(2026, 12, 28);
        QTest::newRow("two-digit year")
            << true << false << "3/4/28" << enter << QList<QDate>{QDate(2028, 3, 4)} << QDate(2028, 3, 4);
        QTest::newRow("two-digit year, Tab")
            << true << false << "3/4/29" << tab << QList<QDate>{QDate(2029, 3, 4)} << QDate(2029, 3, 4);
        // Years that begin with a nought, and the last ones of the window.
        for (const auto& [typed, date] :
             std::initializer_list<std::pair<const char*, QDate>>{{"1/1/05", QDate(2005, 1, 1)},
                                                                  {"1/1/00", QDate(2000, 1, 1)},
                                                                  {"3/4/01", QDate(2001, 3, 4)},
                                                                  {"12/31/16", QDate(2016, 12, 31)},
                                                                  {"10/10/09", QDate(2009, 10, 10)},
                                                                  {"6/30/99", QDate(1999, 6, 30)},
                                                                  {"2/29/2024", QDate(2024, 2, 29)},
                                                                  {"2/29/00", QDate(2000, 2, 29)}}) {
            QTest::addRow("%s, Enter", typed)
                << false << false << typed << enter << QList<QDate>{date} << date;
            QTest::addRow("%s, Tab", typed) << false << false << typed << tab << QList<QDate>{date} << date;
        }
        QTest::newRow("four-digit year of the 1900s")
            << false << false << "1/1/1905" << enter << QList<QDate>{QDate(1905, 1, 1)} << QDate(1905, 1, 1);
        QTest::newRow("four-digit year 100")
            << false << false << "1/1/0100" << enter << QList<QDate>{QDate(100, 1, 1)} << QDate(100, 1, 1);
        // Text that reads as no date leaves the date as it was.
        QTest::newRow("three-digit year") << false << false << "1/1/202" << enter << QList<QDate>{} << kShown;
        // Committed as typed for the form to refuse; the earliest date then holds again, and the
        // form hears of the date it moves to.
        QTest::newRow("two-digit year of the 1900s")
            << true << false << "3/4/30" << enter << QList<QDate>{QDate(1930, 3, 4), kEarliest} << kEarliest;
        QTest::newRow("two-digit year 05, before the earliest date")
            << true << false << "1/1/05" << tab << QList<QDate>{QDate(2005, 1, 1), kEarliest} << kEarliest;
        QTest::newRow("before the earliest date") << true << false << "12/2/2026" << enter
                                                  << QList<QDate>{QDate(2026, 12, 2), kEarliest} << kEarliest;
        QTest::newRow("the date shown") << true << false << "12/15/2026" << enter << QList<QDate>{} << kShown;
        QTest::newRow("over a selection")
            << true << true << "1/25/2027" << enter << QList<QDate>{later} << later;
        QTest::newRow("over a selection, Tab")
            << true << true << "1/25/2027" << tab << QList<QDate>{later} << later;
        QTest::newRow("over a selection, two-digit year")
            << true << true << "3/4/28" << enter << QList<QDate>{QDate(2028, 3, 4)} << QDate(2028, 3, 4);
        QTest::newRow("over a selection, year 00")
            << false << true << "2/29/00" << enter << QList<QDate>{QDate(2000, 2, 29)} << QDate(2000, 2, 29);
    }
    void typed() {
        QFETCH(bool, withEarliest);
        QFETCH(bool, selectAll);
        QFETCH(QString, typed);
        QFETCH(int, commitKey);
        QFETCH(QList<QDate>, committed);
        Window w(withEarliest);
        if (selectAll) QTest::keyClick(w.picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.picker, typed);
        QCOMPARE(w.committed->count(), 0);
        QCOMPARE(w.changed->count(), 0);
        QVERIFY(keyboard::press(Qt::Key(commitKey)));
        QCOMPARE(w.dates(*w.committed), committed);
        QCOMPARE(w.picked->count(), 0);
        QTEST(w.picker->date(), "shown");
        QCOMPARE(w.picker->minimumDate(), withEarliest ? kEarliest : QDate(100, 1, 1));
        if (commitKey == Qt::Key_Tab) QCOMPARE(QApplication::focusWidget(), w.after);
    }

    // A step on a part of the date is the user's date at once; the earliest date holds.
    void steps_data() {
        QTest::addColumn<bool>("withEarliest");
        QTest::addColumn<int>("part"); // 0 month, 1 day, 2 year
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("month down, not before the earliest") << true << 0 << int(Qt::Key_Down) << kShown;
        QTest::newRow("year up") << true << 2 << int(Qt::Key_Up) << QDate(2027, 12, 15);
        QTest::newRow("day down") << true << 1 << int(Qt::Key_Down) << QDate(2026, 12, 14);
        QTest::newRow("day up") << true << 1 << int(Qt::Key_Up) << QDate(2026, 12, 16);
        QTest::newRow("year PageUp") << true << 2 << int(Qt::Key_PageUp) << QDate(2036, 12, 15);
        QTest::newRow("day PageDown, not before the earliest")
            << true << 1 << int(Qt::Key_PageDown) << kEarliest;
        QTest::newRow("year down, not before the earliest") << true << 2 << int(Qt::Key_Down) << kShown;
        QTest::newRow("year down, no earliest date")
            << false << 2 << int(Qt::Key_Down) << QDate(2025, 12, 15);
    }
    void steps() {
        QFETCH(bool, withEarliest);
        QFETCH(int, part);
        QFETCH(int, key);
        QFETCH(QDate, shown);
        Window w(withEarliest);
        w.picker->setCurrentSectionIndex(part);
        QVERIFY(keyboard::press(Qt::Key(key)));
        QCOMPARE(w.picker->date(), shown);
        QCOMPARE(w.dates(*w.committed), shown == kShown ? QList<QDate>{} : QList<QDate>{shown});
        QCOMPARE(w.picked->count(), 0);
    }

    // F4 and Alt+Down open the calendar; its arrows move the day, Enter picks it, Escape closes it
    // with the date as before.
    void calendar_data() {
        QTest::addColumn<int>("openKey");
        QTest::addColumn<int>("openModifiers");
        QTest::addColumn<QList<int>>("keys"); // in the open calendar
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QList<QDate>>("committed");
        QTest::addColumn<QList<QDate>>("picked");
        const QDate next(2026, 12, 16);
        QTest::newRow("F4, Right, Enter")
            << int(Qt::Key_F4) << int(Qt::NoModifier) << QList<int>{Qt::Key_Right, Qt::Key_Return} << next
            << QList<QDate>{next} << QList<QDate>{next};
        QTest::newRow("Alt+Down, Down, keypad Enter")
            << int(Qt::Key_Down) << int(Qt::AltModifier) << QList<int>{Qt::Key_Down, Qt::Key_Enter}
            << QDate(2026, 12, 22) << QList<QDate>{QDate(2026, 12, 22)} << QList<QDate>{QDate(2026, 12, 22)};
        QTest::newRow("the day it opened on")
            << int(Qt::Key_F4) << int(Qt::NoModifier) << QList<int>{Qt::Key_Return} << kShown
            << QList<QDate>{} << QList<QDate>{kShown};
        QTest::newRow("not before the earliest date")
            << int(Qt::Key_F4) << int(Qt::NoModifier) << QList<int>{Qt::Key_Up, Qt::Key_Return} << kEarliest
            << QList<QDate>{kEarliest} << QList<QDate>{kEarliest};
        QTest::newRow("Escape") << int(Qt::Key_F4) << int(Qt::NoModifier)
                                << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape} << kShown
                                << QList<QDate>{} << QList<QDate>{};
    }
    void calendar() {
        QFETCH(int, openKey);
        QFETCH(int, openModifiers);
        QFETCH(QList<int>, keys);
        Window w;
        QVERIFY(keyboard::press(Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers)));
        QTRY_VERIFY_WITH_TIMEOUT(w.calendarOpen(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(w.calendar()->isAncestorOf(QApplication::focusWidget()), 5000);
        QCOMPARE(w.calendar()->selectedDate(), kShown);
        for (int key : keys)
            QVERIFY(keyboard::press(Qt::Key(key)));
        QVERIFY(!w.calendarOpen());
        QTEST(w.picker->date(), "shown");
        QTEST(w.dates(*w.committed), "committed");
        QTEST(w.dates(*w.picked), "picked");
    }

    // A day clicked in the calendar opened by the mouse is picked at once, as Enter picks it.
    void dayClicked() {
        Window w;
        QStyleOptionComboBox option;
        option.initFrom(w.picker);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect button = w.picker->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxArrow, w.picker);
        QVERIFY(mouse::click(w.picker, button.center()));
        QTRY_VERIFY_WITH_TIMEOUT(w.calendarOpen(), 5000);
        auto* days = w.calendar()->findChild<QAbstractItemView*>();
        QVERIFY(days);
        QModelIndex day20;
        for (int r = 0; r < days->model()->rowCount() && !day20.isValid(); ++r)
            for (int c = 0; c < days->model()->columnCount(); ++c) {
                const QModelIndex i = days->model()->index(r, c);
                if (r > 2 && i.data().toString() == QLatin1String("20")) day20 = i;
            }
        QVERIFY(day20.isValid());
        QVERIFY(mouse::click(days->viewport(), days->visualRect(day20).center()));
        QVERIFY(!w.calendarOpen());
        QCOMPARE(w.picker->date(), QDate(2026, 12, 20));
        QCOMPARE(w.dates(*w.committed), QList<QDate>{QDate(2026, 12, 20)});
        QCOMPARE(w.dates(*w.picked), QList<QDate>{QDate(2026, 12, 20)});
    }

    // Tab and Shift+Tab leave the picker from any part of the date, after a calendar pick too;
    // Right and a separator move to the next part, Left to the one before (there Down steps).
    void parts_data() {
        QTest::addColumn<QList<int>>("keys"); // from the month of 12/15/2026, as Tab enters
        QTest::addColumn<QString>("typed");   // then
        QTest::addColumn<QDate>("stepped");   // by Down on the part reached, when no Tab left
        QTest::addColumn<int>("leaves");      // 0 stays, 1 to the box after, -1 to the one before
        // Right and Left choose the next part and the one before; the first and the last keep it.
        const QList<int> toDay{Qt::Key_Right}, toYear{Qt::Key_Right, Qt::Key_Right};
        QTest::newRow("Down on the month") << QList<int>{} << "" << QDate(2026, 11, 15) << 0;
        QTest::newRow("Right to the day") << toDay << "" << QDate(2026, 12, 14) << 0;
        QTest::newRow("Right to the year") << toYear << "" << QDate(2025, 12, 15) << 0;
        QTest::newRow("Right on the year stays")
            << toYear + QList<int>{Qt::Key_Right} << "" << QDate(2025, 12, 15) << 0;
        QTest::newRow("Right, Left back to the month")
            << toDay + QList<int>{Qt::Key_Left} << "" << QDate(2026, 11, 15) << 0;
        QTest::newRow("Left on the month stays")
            << QList<int>{Qt::Key_Left} << "" << QDate(2026, 11, 15) << 0;
        QTest::newRow("Right, Right, Left back to the day")
            << toYear + QList<int>{Qt::Key_Left} << "" << QDate(2026, 12, 14) << 0;
        // What is typed then replaces the part chosen.
        QTest::newRow("Right, a day typed") << toDay << "28" << QDate(2026, 12, 28) << 0;
        QTest::newRow("Home, Right, Right, a two-digit year typed")
            << QList<int>{Qt::Key_Home} + toYear << "28" << QDate(2028, 12, 15) << 0;
        QTest::newRow("Right, Right, Left, a day typed")
            << toYear + QList<int>{Qt::Key_Left} << "9" << QDate(2026, 12, 9) << 0;
        QTest::newRow("a separator to the day, typed") << QList<int>{} << "/20" << QDate(2026, 12, 20) << 0;
        QTest::newRow("Tab from the month") << QList<int>{Qt::Key_Tab} << "" << QDate() << 1;
        QTest::newRow("Tab from the day") << toDay + QList<int>{Qt::Key_Tab} << "" << QDate() << 1;
        QTest::newRow("Tab from the year") << toYear + QList<int>{Qt::Key_Tab} << "" << QDate() << 1;
        QTest::newRow("Shift+Tab from the month") << QList<int>{Qt::Key_Backtab} << "" << QDate() << -1;
        QTest::newRow("Shift+Tab from the day") << toDay + QList<int>{Qt::Key_Backtab} << "" << QDate() << -1;
        QTest::newRow("Tab after a calendar pick")
            << QList<int>{Qt::Key_F4, Qt::Key_Right, Qt::Key_Return, Qt::Key_Tab} << "" << QDate() << 1;
        QTest::newRow("Shift+Tab after a calendar pick")
            << QList<int>{Qt::Key_F4, Qt::Key_Right, Qt::Key_Return, Qt::Key_Backtab} << "" << QDate() << -1;
        QTest::newRow("Tab after a typed day") << toDay << "2" << QDate() << 1; // then Tab, below
        // Home chooses the first part and End the last, from any part: what is typed replaces it.
        QTest::newRow("Home, a month typed") << QList<int>{Qt::Key_Home} << "3" << QDate(2026, 3, 15) << 0;
        QTest::newRow("Home, a two-digit month typed")
            << QList<int>{Qt::Key_Home} << "03" << QDate(2026, 3, 15) << 0;
        QTest::newRow("Right, Home, a month typed")
            << toDay + QList<int>{Qt::Key_Home} << "3" << QDate(2026, 3, 15) << 0;
        QTest::newRow("End, a year typed") << QList<int>{Qt::Key_End} << "2027" << QDate(2027, 12, 15) << 0;
        QTest::newRow("End, Left, a day typed")
            << QList<int>{Qt::Key_End, Qt::Key_Left} << "9" << QDate(2026, 12, 9) << 0;
        QTest::newRow("Down after Home")
            << QList<int>{Qt::Key_Right, Qt::Key_Home} << "" << QDate(2026, 11, 15) << 0;
        QTest::newRow("Down after End") << QList<int>{Qt::Key_End} << "" << QDate(2025, 12, 15) << 0;
    }
    void parts() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QDate, stepped);
        QFETCH(int, leaves);
        Window w(false);
        for (int key : keys) {
            QVERIFY(keyboard::press(Qt::Key(key)));
            if (key == Qt::Key_F4) {
                QTRY_VERIFY_WITH_TIMEOUT(w.calendarOpen(), 5000);
                QTRY_VERIFY_WITH_TIMEOUT(w.calendar()->isAncestorOf(QApplication::focusWidget()), 5000);
            }
        }
        if (!typed.isEmpty()) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            if (!stepped.isValid()) QVERIFY(keyboard::press(Qt::Key_Tab));
        }
        if (stepped.isValid()) {
            QCOMPARE(QApplication::focusWidget(), w.picker);
            if (typed.isEmpty())
                QVERIFY(keyboard::press(Qt::Key_Down));
            else
                QVERIFY(keyboard::press(Qt::Key_Return));
            QCOMPARE(w.picker->date(), stepped);
        }
        QCOMPARE(QApplication::focusWidget(), leaves > 0   ? static_cast<QWidget*>(w.after)
                                              : leaves < 0 ? static_cast<QWidget*>(w.before)
                                                           : static_cast<QWidget*>(w.picker));
    }

    // A pasted text is read as a typed date is, by each way of pasting, over the whole date shown
    // (a selection, or none) and over a date half typed; it is committed as a typed date (Enter);
    // text that reads as no date leaves the date as it was.
    void pasted_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("before"); // typed, or "select all", before the paste
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QList<QDate>>("committed");
        QTest::addColumn<QDate>("shown");
        const QDate date(2027, 3, 4);
        for (const char* way : {"Ctrl+V", "Shift+Insert", "menu"}) {
            const auto row = [way](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", way, what) << way;
            };
            row("two-digit year") << ""
                                  << "3/4/27" << QList<QDate>{date} << date;
            row("two-digit year over a selection") << "select all"
                                                   << "3/4/27" << QList<QDate>{date} << date;
            row("four-digit year") << ""
                                   << "3/4/2027" << QList<QDate>{date} << date;
            // (The menu takes the focus, and with it a date being typed, before anything is pasted.)
            if (QByteArray(way) != "menu")
                row("over a date half typed") << "1/2"
                                              << " 3/4/2027 " << QList<QDate>{date} << date;
            row("no date") << ""
                           << "soon" << QList<QDate>{} << kShown;
            row("a part only") << "select all"
                               << "28" << QList<QDate>{} << kShown;
            // Before the earliest date: committed as typed, then the earliest date holds.
            row("before the earliest date")
                << ""
                << "12/2/26" << QList<QDate>{QDate(2026, 12, 2), kEarliest} << kEarliest;
        }
    }
    void pasted() {
        QFETCH(QString, way);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        Window w;
        QGuiApplication::clipboard()->setText(pasted);
        if (before == "select all")
            QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
        else if (!before.isEmpty())
            QVERIFY(keyboard::type(before));
        if (way == "Ctrl+V") {
            QVERIFY(keyboard::press(Qt::Key_V, Qt::ControlModifier));
        } else if (way == "Shift+Insert") {
            QVERIFY(keyboard::press(Qt::Key_Insert, Qt::ShiftModifier));
        } else {
            // The box's menu, asked for as the window system asks for it on a right-click (offscreen
            // the click itself reaches the box as a bare mouse event), its Paste clicked.
            QWidget* box = w.picker->findChild<QLineEdit*>();
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                        box->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(box, &menuEvent);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QStringLiteral("&Paste"))) paste = a;
            QVERIFY(mouse::chooseInMenu(menu, paste));
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 5000);
        }
        QCOMPARE(w.committed->count(), 0); // not before it is committed
        QVERIFY(keyboard::press(Qt::Key_Return));
        QTEST(w.dates(*w.committed), "committed");
        QTEST(w.picker->date(), "shown");
        QCOMPARE(QApplication::focusWidget(), w.picker);
    }

    // A character the date cannot take where it is typed is refused with the program's beep (by
    // the form's alarm setting), never dropped silently; what makes a date sounds nothing.
    void refusedKeys_data() {
        QTest::addColumn<QList<int>>("keys"); // from the month of 12/15/2026, as Tab enters
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text"); // the box's text then
        QTest::addColumn<int>("beeps");
        QTest::newRow("a letter") << QList<int>{} << "a"
                                  << "12/15/2026" << 1;
        QTest::newRow("a month digit that makes no month") << QList<int>{} << "13"
                                                           << "1/15/2026" << 1;
        QTest::newRow("a digit past the year") << QList<int>{Qt::Key_End} << "20275"
                                               << "12/15/2027" << 1;
        QTest::newRow("a separator after the year") << QList<int>{Qt::Key_End} << "/"
                                                    << "12/15/2026" << 1;
        QTest::newRow("Home, a month") << QList<int>{Qt::Key_Home} << "3"
                                       << "3/15/2026" << 0;
        QTest::newRow("End, a year") << QList<int>{Qt::Key_End} << "2027"
                                     << "12/15/2027" << 0;
        QTest::newRow("a whole date") << QList<int>{} << "1/25/2027"
                                      << "1/25/2027" << 0;
        QTest::newRow("a separator after a filled part") << QList<int>{} << "12/28/2026"
                                                         << "12/28/2026" << 0;
    }
    void refusedKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        TestApp t;
        auto& f = t.app.form<PickerForm>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(keyboard::tabTo(f.picker));
        for (int key : keys)
            QVERIFY(keyboard::press(Qt::Key(key)));
        QVERIFY(keyboard::type(typed));
        QCOMPARE(f.picker->findChild<QLineEdit*>()->text(), text);
        QCOMPARE(t.beeper.count, beeps);
        QVERIFY(t.prompter.shown.isEmpty());
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(f.picker->date(), formats::parseShortDate(text));
    }

    // What the program sets is not the user's date.
    void programSetsNoCommit() {
        Window w;
        w.picker->setDate(QDate(2027, 5, 1));
        QCOMPARE(w.changed->count(), 1);
        QCOMPARE(w.committed->count(), 0);
        QCOMPARE(w.picked->count(), 0);
        // Nor is it the date a later commit compares with: typing the date shown commits nothing.
        QTest::keyClicks(w.picker, "5/1/2027");
        QVERIFY(keyboard::press(Qt::Key_Return));
        QCOMPARE(w.committed->count(), 0);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
