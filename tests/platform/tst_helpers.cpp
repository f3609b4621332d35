// The test helpers act only on what the user can reach: a cell, an entry or a control that is
// missing, hidden or disabled is refused, and nothing is clicked.
#include "Mouse.h"

#include "platform/FlexGrid.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class TestHelpers : public QObject {
    Q_OBJECT
  private slots:
    void clickCellRefusesWhatIsNotThere_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("row 1") << 1 << 0 << true;
        QTest::newRow("row 2, column 1") << 2 << 1 << true;
        QTest::newRow("row 7 of two") << 7 << 0 << false;
        QTest::newRow("the heading row") << 0 << 0 << false;
        QTest::newRow("column 5 of two") << 1 << 5 << false;
    }
    // The grid has 2 columns and 3 rows: heading row 0 and data rows 1 and 2. Only cells in rows
    // 1–2 and columns 0–1 are expected to be clicked, so row 7, column 5 and the heading row are
    // all refused.
    void clickCellRefusesWhatIsNotThere() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, clicked);
        QWidget window;
        auto* grid = new FlexGrid(&window);
        (new QVBoxLayout(&window))->addWidget(grid);
        grid->setCols(2);
        grid->setRows(3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The spy counts pressed signals, so a refused cell is shown to get no mouse press at all,
        // not only a false return.
        QSignalSpy pressed(grid, &QAbstractItemView::pressed);
        QCOMPARE(mouse::clickCell(grid, row, column), clicked);
        QCOMPARE(pressed.count(), clicked ? 1 : 0);
        // Row() is read only after a real click, where the current row must have moved to the
        // clicked row.
        if (clicked) QCOMPARE(grid->Row(), row);
    }

    void refusesHiddenOrDisabled_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("shown") << false << false;
        QTest::newRow("hidden") << true << false;
        QTest::newRow("disabled") << false << true;
    }
    void refusesHiddenOrDisabled() {
        QFETCH(bool, hidden);
        QFETCH(bool, disabled);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton("Go", &window);
        auto* list = new QListWidget(&window);
        list->addItems({"one", "two"});
        layout->addWidget(button);
        layout->addWidget(list);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both widgets get the same hidden and disabled state after the window is exposed, so each
        // row checks click and clickEntry against one state.
        for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(list)}) {
            w->setHidden(hidden);
            w->setDisabled(disabled);
        }
        const bool reachable = !hidden && !disabled;
        // When the click is refused, the current row must still be whatever it was before.
        const int rowBefore = list->currentRow();
        QSignalSpy clicks(button, &QPushButton::clicked);
        QCOMPARE(mouse::click(button), reachable);
        QCOMPARE(clicks.count(), reachable ? 1 : 0);
        QCOMPARE(mouse::clickEntry(list, 1), reachable);
        QCOMPARE(list->currentRow(), reachable ? 1 : rowBefore);
        // Index 2 is past the two entries, so it is refused even in the shown row.
        QVERIFY(!mouse::clickEntry(list, 2)); // no third entry
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
