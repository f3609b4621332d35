// A row is chosen, and what the right button does is asked for, alike by the mouse and by the
// keyboard: in the grid (rowChosen, contextRequested) and in other lists and controls
// (onItemChosen, onContextRequested).
#include "Mouse.h"
#include "platform/FlexGrid.h"
#include "platform/ItemChoice.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A grid or a list of four rows (the third current, as the arrows leave it) and a box, each
// telling what it heard as the item's index from 0.
struct Window {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    FlexGrid* grid = nullptr;
    QListWidget* list = nullptr;
    QFrame* panel = nullptr;
    QAbstractItemView* view = nullptr;
    // Each entry is {item from 0, column}. The list always reports column 0.
    QList<QList<int>> chosen; // item, column (the grid's)
    QList<QPoint> asked;      // where a menu would go
    // The row is -1 when the frame asks, since it has no rows.
    QList<int> askedRows;     // the grid's row for each ask

    // Builds one of three kinds: "grid" makes a FlexGrid, "list" a QListWidget, and any other kind
    // a focusable frame with no rows. keysChoose reaches only the grid.
    Window(const QString& kind, bool keysChoose) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        if (kind == QLatin1String("grid")) {
            grid = new FlexGrid(&window);
            grid->setCols(3);
            grid->setAllRowTexts(QList<QStringList>(4, QStringList{"a", "b", "c"}));
            grid->setKeysChooseRow(keysChoose);
            // The grid's rows are counted so that its row 1 is the first item, so row - 1 gives
            // the index from 0. For example, grid row 3 is recorded as item 2.
            QObject::connect(grid, &FlexGrid::rowChosen, &window, [this](int row, int column) {
                chosen.append({row - 1, column});
            });
            QObject::connect(grid, &FlexGrid::contextRequested, &window,
                             [this](int row, int, const QPoint& at) {
                                 askedRows << row - 1;
                                 asked << at;
                             });
            view = grid;
        } else if (kind == QLatin1String("list")) {
            list = new QListWidget(&window);
            list->addItems({"a", "b", "c", "d"});
            onItemChosen(list, &window, [this](int row) { chosen.append({row, 0}); });
            onContextRequested(list, &window, [this](const QPoint& at) {
                // The list's ask carries only a position, so the row recorded is whatever is
                // current when the ask arrives, not necessarily the row under the pointer.
                askedRows << list->currentRow();
                asked << at;
            });
            view = list;
        } else {
            panel = new QFrame(&window);
            panel->setMinimumSize(100, 60);
            panel->setFocusPolicy(Qt::StrongFocus);
            onContextRequested(panel, &window, [this](const QPoint& at) {
                askedRows << -1;
                asked << at;
            });
        }
        // view is null only for the frame, so exactly one of view and panel goes into the layout.
        layout->addWidget(view ? static_cast<QWidget*>(view) : panel);
        window.show();
        window.activateWindow();
        // A constructor cannot end the test through QVERIFY, so qFatal stops the whole run
        // instead.
        if (!QTest::qWaitForWindowActive(&window)) qFatal("the window did not become active");
        if (view) {
            view->setFocus();
            // Row 2 is made current without selecting it (column 1 in the grid, 0 in the list).
            // Keyboard actions then act on item 2, and the expected "current" of 2 means the
            // action left it there.
            view->selectionModel()->setCurrentIndex(view->model()->index(2, grid ? 1 : 0),
                                                    QItemSelectionModel::NoUpdate);
            view->clearSelection();
        } else {
            panel->setFocus();
        }
    }

    // Mouse events go to an item view's viewport, whose coordinates visualRect uses, or to the
    // frame itself.
    QWidget* surface() const { return view ? view->viewport() : panel; }
    // Valid only when view is set; the frame has no items.
    QPoint itemCentre(int row) const {
        return view->visualRect(view->model()->index(row, grid ? 1 : 0)).center();
    }
    // -1 for the frame matches the "control" rows of choose_data.
    int current() const { return view ? view->currentIndex().row() : -1; }
};

} // namespace

class TestChoosing : public QObject {
    Q_OBJECT
  private slots:
    void choose_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keysChoose");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<QList<int>>>("chosen");
        // -1 is an ask from the frame, which has no row.
        QTest::addColumn<int>("asked"); // the item asked for; -2 none
        QTest::addColumn<int>("current");
        for (const QString kind : {"grid", "list"}) {
            const int column = kind == "grid" ? 1 : 0;
            // Names each row "<kind>: <name>" and pushes the kind as the first column, so the
            // calls below start at keysChoose.
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(kind + ": " + name)) << kind;
            };
            // A click chooses item 1 and makes it current. Enter, keypad Enter and Space choose
            // the current item 2. A right-click on 3 asks for 3 and moves the current item there.
            // The Menu key and Shift+F10 ask for the current item 2, and F10 alone does nothing.
            row("click") << true << "click 1" << QList<QList<int>>{{1, column}} << -2 << 1;
            row("Enter") << true << "Return" << QList<QList<int>>{{2, column}} << -2 << 2;
            row("keypad Enter") << true << "Enter" << QList<QList<int>>{{2, column}} << -2 << 2;
            row("Space") << true << "Space" << QList<QList<int>>{{2, column}} << -2 << 2;
            row("right-click") << true << "right-click 3" << QList<QList<int>>{} << 3 << 3;
            row("Menu key") << true << "Menu" << QList<QList<int>>{} << 2 << 2;
            row("Shift+F10") << true << "Shift+F10" << QList<QList<int>>{} << 2 << 2;
            row("F10 alone") << true << "F10" << QList<QList<int>>{} << -2 << 2;
        }
        // With keys off, Enter and Space choose nothing, while a click still chooses and the Menu
        // key still asks.
        QTest::newRow("grid: keys off: Enter")
            << "grid" << false << "Return" << QList<QList<int>>{} << -2 << 2;
        QTest::newRow("grid: keys off: Space")
            << "grid" << false << "Space" << QList<QList<int>>{} << -2 << 2;
        QTest::newRow("grid: keys off: click")
            << "grid" << false << "click 0" << QList<QList<int>>{{0, 1}} << -2 << 0;
        QTest::newRow("grid: keys off: Menu key")
            << "grid" << false << "Menu" << QList<QList<int>>{} << 2 << 2;
        QTest::newRow("control: right-click")
            << "control" << true << "right-click" << QList<QList<int>>{} << -1 << -1;
        QTest::newRow("control: Menu key") << "control" << true << "Menu" << QList<QList<int>>{} << -1 << -1;
        QTest::newRow("control: Shift+F10")
            << "control" << true << "Shift+F10" << QList<QList<int>>{} << -1 << -1;
    }
    void choose() {
        QFETCH(QString, kind);
        QFETCH(bool, keysChoose);
        QFETCH(QString, action);
        QFETCH(int, asked);
        Window w(kind, keysChoose);
        QPoint expectedAt;
        // Read after the Window has set focus, so key clicks go to the grid, the list or the
        // frame.
        QWidget* focus = QApplication::focusWidget();
        if (action.startsWith("click ")) {
            // "click " is 6 characters long, so mid(6) is the item number.
            QVERIFY(mouse::click(w.surface(), w.itemCentre(action.mid(6).toInt())));
        } else if (action.startsWith("right-click")) {
            // "right-click " is 12 characters long. The frame's action carries no number, so it is
            // clicked at a fixed point instead.
            const QPoint at = w.view ? w.itemCentre(action.mid(12).toInt()) : QPoint(20, 20);
            expectedAt = w.surface()->mapToGlobal(at);
            QVERIFY(mouse::click(w.surface(), at, Qt::RightButton));
        } else {
            // Enter here is the keypad key, so it carries KeypadModifier.
            const QHash<QString, QPair<int, int>> keys{{"Return", {Qt::Key_Return, Qt::NoModifier}},
                                                       {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
                                                       {"Space", {Qt::Key_Space, Qt::NoModifier}},
                                                       {"Menu", {Qt::Key_Menu, Qt::NoModifier}},
                                                       {"Shift+F10", {Qt::Key_F10, Qt::ShiftModifier}},
                                                       {"F10", {Qt::Key_F10, Qt::NoModifier}}};
            QTest::keyClick(focus, Qt::Key(keys[action].first), Qt::KeyboardModifiers(keys[action].second));
            // An ask made from the keyboard is expected at the centre of the current item 2, or at
            // the frame's centre, in global coordinates.
            expectedAt = w.view ? w.surface()->mapToGlobal(w.itemCentre(2))
                                : w.panel->mapToGlobal(w.panel->rect().center());
        }
        QTEST(w.chosen, "chosen");
        if (asked == -2) {
            QCOMPARE(w.asked.size(), 0);
        } else {
            // Exactly one ask, with both its row and its position checked.
            QCOMPARE(w.askedRows, QList<int>{asked});
            QCOMPARE(w.asked, QList<QPoint>{expectedAt});
        }
        QTEST(w.current(), "current");
    }

    // A list's entry is chosen by a click, Enter or Space also when it is the current one, and
    // once for each action, whatever else its rules let choose: a move of the current entry,
    // a tick. In a list of ticked entries Space ticks.
    void listRules_data() {
        using Space = ItemChoiceRules::Space;
        QTest::addColumn<bool>("moveChooses");
        // The ItemChoiceRules::Space value, carried as an int.
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("ticked"); // the entry ticked afterwards; -1 none
        QTest::addColumn<int>("current");
        struct Rules {
            const char* name;
            bool moves;
            Space space;
        };
        // Four rule sets: clicks only; a move of the current entry chooses; Space ticks; Space
        // ticks and chooses.
        for (const Rules r :
             {Rules{"clicks", false, Space::Chooses}, Rules{"moves", true, Space::Chooses},
              Rules{"ticks", false, Space::Ticks}, Rules{"ticks choose", false, Space::TicksAndChooses}}) {
            const bool ticks = r.space != Space::Chooses;
            auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s: %s", r.name, what) << r.moves << int(r.space);
            };
            row("click on the current entry") << "click 2" << QList<int>{2} << -1 << 2;
            row("click on another entry") << "click 1" << QList<int>{1} << -1 << 1;
            row("double click on another entry") << "double 1" << QList<int>{1} << -1 << 1;
            row("Enter") << "Return" << QList<int>{2} << -1 << 2;
            // Down moves the current entry from 2 to 3, which chooses 3 only when moves choose.
            row("Down") << "Down" << (r.moves ? QList<int>{3} : QList<int>{}) << -1 << 3;
            // Code changes the current entry while the list's signals are blocked, so nothing may
            // be chosen.
            row("set in code, its signals blocked") << "blocked 0" << QList<int>{} << -1 << 0;
            // Without ticks, Space chooses the current entry and no tick box exists, so the box
            // rows are skipped.
            if (!ticks) {
                row("Space") << "Space" << QList<int>{2} << -1 << 2;
                continue;
            }
            const QList<int> ticking = r.space == Space::TicksAndChooses ? QList<int>{2} : QList<int>{};
            row("Space") << "Space" << ticking << 2 << 2;
            row("tick box of the current entry") << "box 2" << QList<int>{2} << 2 << 2;
            // A click on a box makes its entry current as well, and ticks it once: Space then
            // unticks that entry.
            row("tick box of another entry") << "box 1" << QList<int>{1} << 1 << 1;
            // The box click chooses 1 once. The Space that follows unticks it, leaving nothing
            // ticked, and under TicksAndChooses it chooses 1 a second time.
            const QList<int> thenSpace = r.space == Space::TicksAndChooses ? QList<int>{1, 1} : QList<int>{1};
            row("tick box of another entry, then Space") << "box+Space 1" << thenSpace << -1 << 1;
        }
    }
    void listRules() {
        QFETCH(bool, moveChooses);
        QFETCH(int, space);
        QFETCH(QString, action);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* list = new QListWidget(&window);
        layout->addWidget(list);
        list->addItems({"a", "b", "c", "d"});
        // Setting a check state gives every entry a tick box, and this is done only for the
        // ticking rules.
        if (space != int(ItemChoiceRules::Space::Chooses)) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Unchecked);
        }
        // Made current before onItemChosen connects, so this is never recorded as a choice.
        list->setCurrentRow(2);
        QList<int> chosen;
        onItemChosen(list, &window, [&](int row) { chosen << row; },
                     {.moveChooses = moveChooses, .space = ItemChoiceRules::Space(space)});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
        // For key actions there is no second field, so entry is 0; it and centre are then unused.
        const int entry = action.section(' ', 1).toInt();
        const QPoint centre = list->visualItemRect(list->item(entry)).center();
        if (action.startsWith("click")) {
            QVERIFY(mouse::clickEntry(list, entry));
        } else if (action.startsWith("double")) {
            // Raw, as the window system gives it: a click, then a second press as a double click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            // The second press arrives as a double-click event, and a release follows it.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
        } else if (action.startsWith("box")) {
            QVERIFY(mouse::clickTick(list, list->item(entry)->text()));
            if (action.startsWith("box+Space")) QTest::keyClick(list, Qt::Key_Space);
        } else if (action.startsWith("blocked")) {
            // The blocker lasts only for the setCurrentRow below.
            const QSignalBlocker block(list);
            list->setCurrentRow(entry);
        } else {
            const QHash<QString, Qt::Key> keys{
                {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Down", Qt::Key_Down}};
            QTest::keyClick(list, keys[action]);
        }
        QTEST(chosen, "chosen");
        int ticked = -1;
        // Records the last ticked entry, which at most one entry can be here.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked) ticked = i;
        QTEST(ticked, "ticked");
        QTEST(list->currentRow(), "current");
    }

    // A held key acts once; a right-click below the rows asks for nothing.
    void heldKeysAndEmptyPlaces() {
        for (const QString kind : {"grid", "list"}) {
            Window w(kind, true);
            for (const auto& [key, modifiers] :
                 {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
                // The last argument marks the press as auto-repeated, which is what a held key
                // sends.
                QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
                // Sent straight to the view, with no release.
                QApplication::sendEvent(w.view, &held);
            }
            QCOMPARE(w.chosen.size(), 0);
            QCOMPARE(w.asked.size(), 0);
        }
        Window w("grid", true);
        // x = 5, 3 pixels above the viewport's bottom, which is the place the test treats as lying
        // below the four rows.
        QVERIFY(mouse::click(w.surface(), QPoint(5, w.surface()->height() - 3), Qt::RightButton));
        QCOMPARE(w.asked.size(), 0);
    }
};

// Creates the application and runs each private slot, with its _data rows, in turn.
QTEST_MAIN(TestChoosing)
#include "tst_choosing.moc"
