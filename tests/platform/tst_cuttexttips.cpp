// A text its cell shows cut, in a grid or a list of any window, shows whole as the tooltip where
// the pointer rests on it; over a text shown whole, or no text, the control's own tooltip shows
// (or the tooltip of what holds it). A cell counts as far as it is in sight.
#include "Mouse.h"
#include "TestApp.h"

#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

const QString kLong = "Heavy duty serpentine belt tensioner & idler pulley";
const QString kGridTip = "The lines of the invoice";
const QString kFrameTip = "Services that can be added";
const QString kBoxTip = "Select a Service";

// A window with a grid of a quantity and a narrow description column, and in a frame with a
// tooltip of its own a list of entries with tick boxes and one of plain entries.
struct Window {
    QWidget window;
    FlexGrid* grid = new FlexGrid;
    QListWidget* ticks = new QListWidget;
    QListWidget* plain = new QListWidget;
    QComboBox* box = new QComboBox;
    QComboBox* typed = new QComboBox;
    QComboBox* shortBox = new QComboBox;

    Window() {
        grid->setObjectName("grid");
        ticks->setObjectName("ticks");
        plain->setObjectName("plain");
        grid->setToolTip(kGridTip);
        grid->setCols(2);
        grid->setFormatString("^Qty|<Description");
        grid->setAllRowTexts({{"1", kLong}, {"2", "Belt"}, {"", ""}});
        grid->setColumnWidth(0, 60);
        grid->setColumnWidth(1, 150);
        auto* frame = new QGroupBox("Services to Add");
        frame->setToolTip(kFrameTip);
        auto* lists = new QHBoxLayout(frame);
        lists->addWidget(ticks);
        lists->addWidget(plain);
        const QFontMetrics fm(ticks->font());
        // Wide enough for the short text beside its tick box; the tick box leaves too little
        // room for a text that would fit the list's width alone.
        const QString fitsWithoutTick = "Brake fluid flush & bleed";
        for (const QString& text : {QString("Oil"), fitsWithoutTick}) {
            auto* entry = new QListWidgetItem(text, ticks);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Unchecked);
        }
        ticks->setFixedWidth(fm.horizontalAdvance(fitsWithoutTick) + 12 + 2 * ticks->frameWidth());
        // An entry running on past the list's edge: the list scrolls sideways to it.
        plain->addItems({"Oil", kLong});
        plain->setFixedWidth(fm.horizontalAdvance(kLong) / 2);
        // List boxes narrower than their entries, and one wide enough.
        for (auto [combo, name, typing] :
             {std::tuple{box, "box", false}, {typed, "typed", true}, {shortBox, "short", false}}) {
            combo->setObjectName(name);
            combo->setEditable(typing);
            combo->setToolTip(kBoxTip);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(12);
            combo->addItem(combo == shortBox ? QString("Oil") : kLong);
        }
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(frame);
        for (QComboBox* combo : {box, typed, shortBox})
            layout->addWidget(combo);
        window.resize(1200, 300);
    }
};

} // namespace

class TestCutTextTips : public QObject {
    Q_OBJECT
  private slots:
    void tipOverACell_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row"); // from 0, the first data row or entry
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        QTest::newRow("grid: a cut description") << "grid" << 0 << 1 << kLong;
        QTest::newRow("grid: a description shown whole") << "grid" << 1 << 1 << kGridTip;
        QTest::newRow("grid: a quantity") << "grid" << 0 << 0 << kGridTip;
        QTest::newRow("grid: an empty cell") << "grid" << 2 << 1 << kGridTip;
        QTest::newRow("ticks: a text cut by its tick box")
            << "ticks" << 1 << 0 << "Brake fluid flush & bleed";
        QTest::newRow("ticks: a short text") << "ticks" << 0 << 0 << kFrameTip;
        QTest::newRow("list: past its edge") << "plain" << 1 << 0 << kLong;
        QTest::newRow("list: a short text") << "plain" << 0 << 0 << kFrameTip;
        // A list box: the entry it shows (row -1: anywhere on the box).
        QTest::newRow("list box: a cut entry") << "box" << -1 << 0 << kLong;
        QTest::newRow("list box: a cut entry in its typing box") << "typed" << -1 << 0 << kLong;
        QTest::newRow("list box: a short entry") << "short" << -1 << 0 << kBoxTip;
    }
    void tipOverACell() {
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, tip);
        TestApp t; // the program's tooltips are the application's
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        if (row < 0) {
            auto* box = w.window.findChild<QComboBox*>(control);
            QVERIFY(box);
            QWidget* under = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
            const std::optional<QString> shown = mouse::tipAt(under, under->rect().center());
            QVERIFY2(shown, "the box is out of sight");
            QCOMPARE(*shown, tip);
            return;
        }
        auto* view = w.window.findChild<QAbstractItemView*>(control);
        QVERIFY(view);
        const QRect cell =
            view->visualRect(view->model()->index(row, column)).intersected(view->viewport()->rect());
        QVERIFY(!cell.isEmpty());
        if (control == "plain") QVERIFY(view->horizontalScrollBar()->isVisible());
        const std::optional<QString> shown = mouse::tipAt(view->viewport(), cell.center());
        QVERIFY2(shown, "the cell is out of sight");
        QCOMPARE(*shown, tip);
    }
};

QTEST_MAIN(TestCutTextTips)
#include "tst_cuttexttips.moc"
