// The grid's own model: sorting, a hundred thousand rows, bulk filling, column fitting and
// the keyboard.
#include "Mouse.h"

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <functional>

using Fill = std::function<void(FlexGrid&, const QList<QStringList>&)>;
Q_DECLARE_METATYPE(Fill)

namespace {

// A window that counts the keys its controls passed on to it.
class KeyCatcher : public QWidget {
  public:
    int passedOn = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++passedOn; }
};

QList<QStringList> dump(const FlexGrid& g) {
    QList<QStringList> rows;
    for (int r = 1; r < g.Rows(); ++r)
        rows << g.rowTexts(r);
    return rows;
}

// The ways forms fill a grid.
Fill allAtOnce() {
    return [](FlexGrid& g, const QList<QStringList>& rows) { g.setAllRowTexts(rows); };
}
Fill rowByRow() {
    return [](FlexGrid& g, const QList<QStringList>& rows) {
        g.setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            g.setRowTexts(r + 1, rows[r]);
    };
}
Fill rowByRowRedrawOff() {
    return [](FlexGrid& g, const QList<QStringList>& rows) {
        g.setRedraw(false);
        g.setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            g.setRowTexts(r + 1, rows[r]);
        g.setRedraw(true);
    };
}
Fill cellByCell() {
    return [](FlexGrid& g, const QList<QStringList>& rows) {
        g.setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g.setTextMatrix(r + 1, c, rows[r][c]);
    };
}
Fill addItems() {
    return [](FlexGrid& g, const QList<QStringList>& rows) {
        g.setRows(1);
        for (const QStringList& r : rows)
            g.AddItem(r.join('\t'));
    };
}

// With the most texts-changed signals each may cost on a grid whose view already shows one row:
// one, or one per cell written into that row.
void addFills(bool withChanges = false) {
    QTest::addColumn<Fill>("fill");
    if (withChanges) QTest::addColumn<int>("changes");
    auto row = [withChanges](const char* name, const Fill& fill, int changes) {
        auto& r = QTest::newRow(name) << fill;
        if (withChanges) r << changes;
    };
    row("all at once", allAtOnce(), 1);
    row("row by row", rowByRow(), 1);
    row("row by row, redraw off", rowByRowRedrawOff(), 1);
    row("cell by cell", cellByCell(), 3);
    row("AddItem", addItems(), 0);
}

// Widths of every kind of character, so that a text's character count says little of its width.
QList<QStringList> varied(int n) {
    const QStringList words{"iiii",  "WWW",       "Mm",      "lil", "Quartz",
                            "12.50", "$1,234.56", "Ünïcödé", "—",   "a b c"};
    QList<QStringList> rows;
    quint32 seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int r = 0; r < n; ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c) {
            QString t;
            const int parts = 1 + int(next() >> 16) % (c + 3);
            for (int p = 0; p < parts; ++p)
                t += words[int(next() >> 16) % words.size()];
            row << t;
        }
        rows << row;
    }
    // A long row of narrow letters and a shorter one of wide letters.
    rows[n / 3][0] = QString(40, QLatin1Char('i'));
    rows[n / 2][0] = QString(18, QLatin1Char('W'));
    return rows;
}

// The view's own full measure of a column: every row, no estimate.
class FullMeasure : public FlexGrid {
  public:
    int full(int column) {
        horizontalHeader()->setResizeContentsPrecision(-1);
        verticalHeader()->setResizeContentsPrecision(-1);
        return QTableView::sizeHintForColumn(column);
    }
};

} // namespace

class TestFlexGrid : public QObject {
    Q_OBJECT
  private slots:
    void sorts_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("order"); // the rows given, in the order they end up
        QTest::newRow("generic: numbers by value")
            << QStringList{"10", "9", "100", "-2.5"} << 1 << QList<int>{3, 1, 0, 2};
        QTest::newRow("generic descending")
            << QStringList{"10", "9", "100", "-2.5"} << 2 << QList<int>{2, 0, 1, 3};
        QTest::newRow("generic: text without regard to case")
            << QStringList{"banana", "Apple", "cherry", "apple"} << 1 << QList<int>{1, 3, 0, 2};
        QTest::newRow("generic: blanks, numbers, then text")
            << QStringList{"b", "", "3", "a", "20", " "} << 1 << QList<int>{1, 5, 2, 4, 3, 0};
        QTest::newRow("generic: ties keep their order")
            << QStringList{"x", "y", "X", "y", "x"} << 1 << QList<int>{0, 2, 4, 1, 3};
        QTest::newRow("generic descending: ties keep their order")
            << QStringList{"x", "y", "X", "y", "5", "5.0"} << 2 << QList<int>{1, 3, 0, 2, 4, 5};
        QTest::newRow("text: digits as text") << QStringList{"10", "9", "100"} << 5 << QList<int>{0, 2, 1};
        QTest::newRow("text: without regard to case, ties kept")
            << QStringList{"b", "A", "a", "B"} << 5 << QList<int>{1, 2, 0, 3};
        QTest::newRow("one row") << QStringList{"z"} << 1 << QList<int>{0};
    }
    void sorts() {
        QFETCH(QStringList, texts);
        QFETCH(int, code);
        QFETCH(QList<int>, order);
        FlexGrid g;
        g.setCols(2);
        QList<QStringList> rows;
        for (int i = 0; i < texts.size(); ++i)
            rows << QStringList{texts[i], QString::number(i)};
        g.setAllRowTexts(rows);
        for (int r = 1; r < g.Rows(); ++r)
            g.setCellData(r, 0, Qt::UserRole, r - 1); // what a cell carries moves with its row
        g.setRow(2 < g.Rows() ? 2 : 1);
        const int current = g.Row();
        g.setCol(0);
        g.Sort(code);
        QList<int> got, carried;
        for (int r = 1; r < g.Rows(); ++r) {
            got << g.TextMatrix(r, 1).toInt();
            carried << g.cellData(r, 0, Qt::UserRole).toInt();
        }
        QCOMPARE(got, order);
        QCOMPARE(carried, order);
        QCOMPARE(g.Row(), current); // the current row stays where it was
    }

    // A hundred thousand rows, filled each way the forms fill, sorted on a column of numbers
    // and read back cell by cell.
    void hundredThousandRows_data() { addFills(); }
    void hundredThousandRows() {
        QFETCH(Fill, fill);
        const int n = 100000;
        QList<QStringList> rows;
        rows.reserve(n);
        for (int i = 0; i < n; ++i)
            rows << QStringList{QString::number((i * 7919) % 50000), QStringLiteral("Customer %1").arg(i),
                                QStringLiteral("$%1.%2").arg(i % 997).arg(i % 100, 2, 10, QLatin1Char('0'))};
        FlexGrid g;
        g.setFormatString("<Number|<Name|>Amount");
        g.resize(400, 300);
        g.show();
        fill(g, rows);
        QApplication::processEvents();
        QCOMPARE(g.Rows(), n + 1);
        QCOMPARE(g.model()->rowCount(), n); // the view knows every row
        QCOMPARE(dump(g), rows);
        g.setCol(0);
        g.Sort(1);
        QList<QStringList> sorted = rows;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QStringList& a, const QStringList& b) {
            return a[0].toInt() < b[0].toInt();
        });
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < 3; ++c)
                if (g.TextMatrix(r, c) != sorted[r - 1][c])
                    QFAIL(qPrintable(QStringLiteral("row %1, column %2: %3, expected %4")
                                         .arg(r)
                                         .arg(c)
                                         .arg(g.TextMatrix(r, c), sorted[r - 1][c])));
        QCOMPARE(g.TextMatrix(0, 2), QString("Amount"));
        QCOMPARE(g.model()->data(g.model()->index(n - 1, 1)).toString(), sorted.last()[1]);
    }

    // However a grid is filled, the view hears of the new rows once, and of their texts not row by row.
    void bulkFillSignalsOnce_data() { addFills(true); }
    void bulkFillSignalsOnce() {
        QFETCH(Fill, fill);
        QFETCH(int, changes);
        FlexGrid g;
        g.setCols(3);
        g.setAllRowTexts({{"a", "b", "c"}});
        QApplication::processEvents();
        QSignalSpy inserted(g.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(g.model(), &QAbstractItemModel::modelReset);
        fill(g, varied(2000));
        QApplication::processEvents();
        QVERIFY2(inserted.size() <= 1, qPrintable(QString::number(inserted.size())));
        QVERIFY2(changed.size() <= changes, qPrintable(QString::number(changed.size())));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(g.model()->rowCount(), 2000);
        QCOMPARE(dump(g), varied(2000));
    }

    // Fitted columns are as wide as the view's full measure of every text and heading.
    void fittedColumnsMatchAFullMeasure_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("stretch");
        QTest::newRow("a few rows") << 5 << -1;
        QTest::newRow("20,000 rows") << 20000 << -1;
        QTest::newRow("20,000 rows, the last column stretching") << 20000 << 2;
    }
    void fittedColumnsMatchAFullMeasure() {
        QFETCH(int, rows);
        QFETCH(int, stretch);
        FullMeasure g;
        g.setFormatString("<Name|>Amount|<Notes");
        g.resize(300, 200);
        g.show();
        FitGridColumns(g, stretch);
        g.setAllRowTexts(varied(rows));
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        for (int c = 0; c < 3; ++c) {
            const int full = std::max(g.full(c), g.horizontalHeader()->sectionSizeHint(c));
            QCOMPARE(g.sizeHintForColumn(c), g.full(c));
            if (c == stretch)
                QVERIFY(g.columnWidth(c) >= full);
            else
                QCOMPARE(g.columnWidth(c), full);
        }
    }

    // Tab and Shift+Tab go on to the next and previous control; the arrow keys move the cell.
    void tabLeavesTheGrid_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "after" << 2 << 1;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "before" << 2 << 1;
        QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "grid" << 3 << 1;
        QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << "grid" << 1 << 1;
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << "grid" << 2 << 2;
        QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << "grid" << 2 << 0;
    }
    void tabLeavesTheGrid() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(int, row);
        QFETCH(int, col);
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* before = new QLineEdit(&w);
        before->setObjectName("before");
        auto* g = new FlexGrid(&w);
        g->setObjectName("grid");
        auto* after = new QLineEdit(&w);
        after->setObjectName("after");
        for (QWidget* c :
             {static_cast<QWidget*>(before), static_cast<QWidget*>(g), static_cast<QWidget*>(after)})
            layout->addWidget(c);
        g->setCols(3);
        g->setAllRowTexts(QList<QStringList>(4, QStringList{"a", "b", "c"}));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        g->setFocus();
        g->setRow(2);
        g->setCol(1);
        QTest::keyClick(g, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(g->Row(), row);
        QCOMPARE(g->Col(), col);
    }

    // Reached by the keyboard, a grid that names its entry row starts there, in view and shown
    // chosen, whatever row was current before and out of sight; a click keeps the row clicked,
    // and a grid that names none keeps its current row.
    void keyboardEntryRow_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key"); // 0: a click on the top row in view
        QTest::addColumn<bool>("entrySet");
        QTest::addColumn<int>("row"); // -1: the row clicked
        QTest::newRow("Tab") << "before" << int(Qt::Key_Tab) << true << 5;
        QTest::newRow("Shift+Tab") << "after" << int(Qt::Key_Backtab) << true << 5;
        QTest::newRow("click") << "before" << 0 << true << -1;
        QTest::newRow("Tab, no entry row named") << "before" << int(Qt::Key_Tab) << false << 40;
    }
    void keyboardEntryRow() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(bool, entrySet);
        QFETCH(int, row);
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* before = new QLineEdit(&w);
        before->setObjectName("before");
        auto* g = new FlexGrid(&w);
        auto* after = new QLineEdit(&w);
        after->setObjectName("after");
        for (QWidget* c :
             {static_cast<QWidget*>(before), static_cast<QWidget*>(g), static_cast<QWidget*>(after)})
            layout->addWidget(c);
        g->setFixedHeight(g->horizontalHeader()->sizeHint().height() +
                          8 * g->verticalHeader()->defaultSectionSize());
        g->setCols(2);
        QList<QStringList> rows;
        for (int r = 1; r <= 48; ++r)
            rows << QStringList{QString::number(r), r < 5 ? "taken" : ""};
        g->setAllRowTexts(rows);
        if (entrySet)
            g->setKeyboardEntryRow([](const FlexGrid& grid) {
                int r = 1;
                while (grid.TextMatrix(r, 1) == "taken")
                    ++r;
                return r;
            });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Row 40 chosen earlier and shown; then the focus went elsewhere.
        g->setFocus();
        g->setRow(40);
        g->scrollTo(g->currentIndex());
        w.findChild<QLineEdit*>(from)->setFocus();
        QVERIFY(g->rowViewportPosition(4) < 0);
        const int top = g->TopRow();
        if (key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            QVERIFY(mouse::clickCell(g, top, 1));
            row = top;
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        QCOMPARE(g->Row(), row);
        const int y = g->rowViewportPosition(row - 1);
        QVERIFY(y >= 0 && y + g->rowHeight(row - 1) <= g->viewport()->height());
        QCOMPARE(g->selectionModel()->selectedRows(), QModelIndexList{g->model()->index(row - 1, 0)});
    }

    // Enter and Space on the current cell choose its row, as a click does (as the form's handler
    // reads the row: the current one, shown chosen); a held key chooses once. Other keys and
    // modifiers, an empty grid, and a grid set to keep the keys' usual meaning, choose nothing.
    // Whether anything listens changes nothing: a spy is heard as a form's handler is.
    void enterAndSpaceChooseTheCurrentRow_data() {
        QTest::addColumn<bool>("keysChoose");
        QTest::addColumn<bool>("listened");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("passedOn");
        const int none = Qt::NoModifier;
        QTest::newRow("Return") << true << true << 4 << int(Qt::Key_Return) << none << false << true << false;
        QTest::newRow("keypad Enter")
            << true << true << 4 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true << false;
        QTest::newRow("Space") << true << true << 4 << int(Qt::Key_Space) << none << false << true << false;
        // (The Shift key's own press goes on to the window.)
        QTest::newRow("Shift+Return")
            << true << true << 4 << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << true << true;
        QTest::newRow("Ctrl+Return") << true << true << 4 << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                     << false << false << true;
        QTest::newRow("held down") << true << true << 4 << int(Qt::Key_Return) << none << true << false
                                   << false;
        QTest::newRow("a letter") << true << true << 4 << int(Qt::Key_X) << none << false << false << false;
        QTest::newRow("no data rows")
            << true << true << 0 << int(Qt::Key_Return) << none << false << false << false;
        QTest::newRow("nothing listens: Return")
            << true << false << 4 << int(Qt::Key_Return) << none << false << false << false;
        QTest::newRow("keys off: Return")
            << false << true << 4 << int(Qt::Key_Return) << none << false << false << true;
        QTest::newRow("keys off: Space")
            << false << true << 4 << int(Qt::Key_Space) << none << false << false << false;
    }
    void enterAndSpaceChooseTheCurrentRow() {
        QFETCH(bool, keysChoose);
        QFETCH(bool, listened);
        QFETCH(int, rows);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, chosen);
        KeyCatcher w;
        auto* layout = new QVBoxLayout(&w);
        auto* g = new FlexGrid(&w);
        layout->addWidget(g);
        g->setCols(3);
        g->setAllRowTexts(QList<QStringList>(rows, QStringList{"a", "b", "c"}));
        g->setKeysChooseRow(keysChoose);
        QList<QList<int>> heard; // the signal's row and column, and the row the handler reads
        if (listened)
            connect(g, &FlexGrid::rowChosen, &w, [&](int row, int column) {
                heard.append({row, column, g->Row()});
            });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        g->setFocus();
        if (rows > 0) {
            // The current cell as Tab and the arrows leave it: current, not yet chosen.
            g->selectionModel()->setCurrentIndex(g->model()->index(2, 1), QItemSelectionModel::NoUpdate);
            g->clearSelection();
        }
        if (autoRepeat) {
            QKeyEvent held(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
            QApplication::sendEvent(g, &held);
        } else {
            QTest::keyClick(g, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        if (chosen) {
            QCOMPARE(heard, (QList<QList<int>>{{3, 1, 3}}));
            QCOMPARE(g->selectionModel()->selectedRows(), QModelIndexList{g->model()->index(2, 0)});
        } else {
            QCOMPARE(heard.size(), 0);
        }
        QTEST(w.passedOn > 0, "passedOn");
        QCOMPARE(g->Row(), rows > 0 ? 3 : 0);
    }

    // A grid that keeps its current row under the right button asks for that row wherever the
    // button is used over the rows, on its press or on its release as set, and a quick second
    // click asks again; the left button and the keys keep their meaning. By default the press
    // makes the row under the mouse current and the release over it asks for it.
    void rightButtonKeepsTheRow_data() {
        using Mode = FlexGrid::RightButton;
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("onPress");   // the rows asked for once the button is down
        QTest::addColumn<QList<int>>("onRelease"); // and once it is up again
        QTest::addColumn<int>("current");
        const QList<int> none;
        const QList<int> current{3};
        const QList<int> twice{3, 3};
        QTest::newRow("default: right-click on row 1")
            << int(Mode::ChoosesRow) << "right 1" << none << QList<int>{1} << 1;
        QTest::newRow("default: below the rows")
            << int(Mode::ChoosesRow) << "right below" << none << none << 3;
        for (const auto& [mode, name] : {std::pair{Mode::KeepsRowAsksOnRelease, "on release"},
                                         std::pair{Mode::KeepsRowAsksOnPress, "on press"}}) {
            const bool press = mode == Mode::KeepsRowAsksOnPress;
            auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s: %s", name, what) << int(mode);
            };
            row("right-click on row 1") << "right 1" << (press ? current : none) << current << 3;
            row("right-click below the rows") << "right below" << (press ? current : none) << current << 3;
            row("right double click on row 4") << "right twice 4" << (press ? twice : current) << twice << 3;
            row("left click on row 1") << "left 1" << none << none << 1;
            row("context-menu key") << "Menu" << current << current << 3;
            row("Shift+F10") << "Shift+F10" << current << current << 3;
        }
    }
    void rightButtonKeepsTheRow() {
        QFETCH(int, mode);
        QFETCH(QString, action);
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* g = new FlexGrid(&w);
        layout->addWidget(g);
        g->setCols(3);
        g->setAllRowTexts(QList<QStringList>(4, QStringList{"a", "b", "c"}));
        g->setRightButton(FlexGrid::RightButton(mode));
        QList<int> asked;
        connect(g, &FlexGrid::contextRequested, &w, [&](int row, int column) {
            QCOMPARE(column, 1);
            asked << row;
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        g->setFocus();
        // The current cell as the arrows leave it.
        g->selectionModel()->setCurrentIndex(g->model()->index(2, 1), QItemSelectionModel::NoUpdate);
        QWidget* viewport = g->viewport();
        const QStringList words = action.split(' ');
        QPoint at;
        if (words.size() > 1)
            at = words.last() == "below" ? QPoint(5, viewport->height() - 3)
                                         : g->visualItemRect(g->item(words.last().toInt() - 1, 1)).center();
        if (action == "Menu" || action == "Shift+F10") {
            const bool menu = action == "Menu";
            QTest::keyPress(g, menu ? Qt::Key_Menu : Qt::Key_F10, menu ? Qt::NoModifier : Qt::ShiftModifier);
            QTEST(asked, "onPress");
            QTest::keyRelease(g, menu ? Qt::Key_Menu : Qt::Key_F10,
                              menu ? Qt::NoModifier : Qt::ShiftModifier);
        } else {
            const Qt::MouseButton button = words[0] == "left" ? Qt::LeftButton : Qt::RightButton;
            if (words.size() > 2) {
                // Raw: a double click as the window system gives it, a click then a second press.
                QTest::mouseClick(viewport, button, {}, at);
                QTest::mouseDClick(viewport, button, {}, at);
            } else {
                QTest::mousePress(viewport, button, {}, at);
            }
            QTEST(asked, "onPress");
            QTest::mouseRelease(viewport, button, {}, at);
        }
        QTEST(asked, "onRelease");
        QTEST(g->Row(), "current");
    }
};

QTEST_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
