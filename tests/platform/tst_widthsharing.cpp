// Controls of one window that wish for more width than its screen leaves share that room: each
// takes its whole width where the window still fits, descriptions give way before any grid
// scrolls sideways, a list cuts its entries, and the share comes to rest.
#include "Settle.h"
#include "UnseenParts.h"

#include "platform/FlexGrid.h"
#include "platform/ListWidth.h"
#include "platform/ScreenWidth.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A grid of a description as long as given beside a quantity and an amount, whose description
// gives way.
FlexGrid* grid(QWidget* parent, int descriptionLength) {
    auto* g = new FlexGrid(parent);
    g->setFormatString(QStringLiteral("<Description|>Quantity|>Amount"));
    g->setRows(2);
    g->setRowTexts(1, {QString(descriptionLength, QLatin1Char('m')), QStringLiteral("9999"),
                       QStringLiteral("$12,345.67")});
    FitGridColumns(*g, 0, StretchColumn::GivesWay);
    return g;
}

// A list of entries as long as given, fitted to them.
QListWidget* list(QWidget* parent, int entryLength) {
    auto* l = new QListWidget(parent);
    for (int i = 0; i < 3; ++i)
        l->addItem(QString(entryLength, QLatin1Char('m')));
    FitListToEntries(l);
    return l;
}

// The columns of a grid that do not lie whole in its view.
QStringList columnsOutside(const FlexGrid& g) {
    QStringList outside;
    const QHeaderView* header = g.horizontalHeader();
    for (int c = 0; c < g.Cols(); ++c)
        if (header->sectionViewportPosition(c) < 0 ||
            header->sectionViewportPosition(c) + header->sectionSize(c) > g.viewport()->width())
            outside << g.TextMatrix(0, c);
    return outside;
}

// The width the description's text needs.
int descriptionNeeds(const FlexGrid& g) {
    return g.fontMetrics().horizontalAdvance(g.TextMatrix(1, 0));
}

// Counts the times the window lays itself out anew.
class LayoutCount : public QObject {
  public:
    explicit LayoutCount(QWidget* window) { window->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

} // namespace

class TestWidthSharing : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        for (const char* name : {"desk", "projector"})
            QVERIFY2(unseen::screenNamed(QString::fromLatin1(name)), name);
    }

    void shared_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("grids"); // description lengths, the grids side by side
        QTest::addColumn<int>("listEntry");    // the length of a list's entries beside them; 0: no list
        QTest::addColumn<bool>("whole");       // each grid and list shows all it holds
        QTest::addColumn<bool>("givenWay");    // each description at least as wide as its heading
        QTest::newRow("room for both") << "desk" << QList<int>{20, 20} << 0 << true << true;
        QTest::newRow("two grids too wide") << "projector" << QList<int>{60, 60} << 0 << false << true;
        QTest::newRow("a grid below an overview") << "projector" << QList<int>{60} << 0 << false << true;
        QTest::newRow("a grid and a list too wide") << "projector" << QList<int>{60} << 60 << false << true;
        QTest::newRow("four grids narrower than their least")
            << "projector" << QList<int>{60, 60, 60, 60} << 0 << false << false;
    }

    // After the window shows on its screen and settles: it fits the screen, no column but a
    // description leaves its grid while the descriptions can still give way, and nothing more
    // happens.
    void shared() {
        QFETCH(QString, screen);
        QFETCH(QList<int>, grids);
        QFETCH(int, listEntry);
        QFETCH(bool, whole);
        QFETCH(bool, givenWay);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // The overview row: one grid across the window, wishing for as much as it is given.
        FlexGrid* overview = nullptr;
        if (grids.size() == 1 && listEntry == 0) {
            overview = grid(&window, 90);
            column->addWidget(overview);
        }
        auto* row = new QHBoxLayout();
        column->addLayout(row);
        QList<FlexGrid*> shown;
        for (int length : std::as_const(grids))
            row->addWidget(shown.emplace_back(grid(&window, length)));
        QListWidget* entries = listEntry > 0 ? list(&window, listEntry) : nullptr;
        if (entries) row->addWidget(entries);
        QScreen* on = unseen::screenNamed(screen);
        window.setScreen(on);
        window.move(on->availableGeometry().topLeft() + QPoint(10, 40));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        if (overview) shown << overview;

        const int room = WindowRoom(&window).width();
        QVERIFY2(
            window.layout()->totalMinimumSize().width() <= room,
            qPrintable(QStringLiteral("%1 > %2").arg(window.layout()->totalMinimumSize().width()).arg(room)));
        for (FlexGrid* g : std::as_const(shown)) {
            const QStringList outside = columnsOutside(*g);
            if (givenWay) {
                QCOMPARE(outside.join(", "), QString());
                QVERIFY(g->columnWidth(0) >= g->horizontalHeader()->sectionSizeHint(0));
            }
            if (whole) QVERIFY(g->columnWidth(0) >= descriptionNeeds(*g));
        }
        if (entries && !whole)
            QVERIFY(entries->width() < entries->fontMetrics().horizontalAdvance(entries->item(0)->text()));

        // At rest: no share asks for another.
        LayoutCount layouts(&window);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(layouts.count, 0);
    }

    void columnsGiveWayWidestFirst_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("customer"); // the lengths of the texts of the two columns that give way
        QTest::addColumn<int>("point");
        QTest::newRow("room for both") << "desk" << 20 << 20;
        QTest::newRow("the wider gives way") << "projector" << 90 << 20;
        QTest::newRow("both give way, to one width") << "projector" << 90 << 80;
        QTest::newRow("the second column the wider") << "projector" << 30 << 90;
    }

    // Two columns of a grid give way together beside a wide panel: every column stays in sight;
    // a column is cut only as far as the other is, or where the other shows whole; none is
    // narrower than its heading.
    void columnsGiveWayWidestFirst() {
        QFETCH(QString, screen);
        QFETCH(int, customer);
        QFETCH(int, point);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* panel = new QWidget(&window);
        panel->setMinimumWidth(400);
        row->addWidget(panel);
        auto* g = new FlexGrid(&window);
        g->setFormatString(QStringLiteral("<Customer|^Service Point|^Status"));
        g->setRows(2);
        g->setRowTexts(1, {QString(customer, QLatin1Char('M')), QString(point, QLatin1Char('M')),
                           QStringLiteral("Scheduled")});
        FitGridColumns(*g, 0, StretchColumn::GivesWay, {1});
        row->addWidget(g, 1);
        QScreen* on = unseen::screenNamed(screen);
        window.setScreen(on);
        window.move(on->availableGeometry().topLeft() + QPoint(10, 40));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QVERIFY(window.frameGeometry().width() <= on->availableGeometry().width());
        QCOMPARE(columnsOutside(*g).join(", "), QString());
        const QHeaderView* header = g->horizontalHeader();
        const auto needs = [&](int c) { return g->fontMetrics().horizontalAdvance(g->TextMatrix(1, c)); };
        for (int c : {0, 1}) {
            QVERIFY(header->sectionSize(c) >= header->sectionSizeHint(c));
            const int other = 1 - c;
            // Cut: the other column is cut as far, or shows whole, or is at its least.
            if (header->sectionSize(c) < needs(c))
                QVERIFY2(header->sectionSize(other) <= header->sectionSize(c) + 2 ||
                             header->sectionSize(other) >= needs(other),
                         qPrintable(QStringLiteral("%1 and %2")
                                        .arg(header->sectionSize(c))
                                        .arg(header->sectionSize(other))));
        }
        if (screen == QLatin1String("desk"))
            for (int c : {0, 1})
                QVERIFY(header->sectionSize(c) >= needs(c));
        else
            QVERIFY(header->sectionSize(0) < needs(0) || header->sectionSize(1) < needs(1));
    }
};

QTEST_MAIN(TestWidthSharing)
#include "tst_widthsharing.moc"
