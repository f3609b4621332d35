/*
 * Tests BookingRows, which turns a customer name, the booked services, whether items were sold and
 * the booking's slot total into the texts of the booked rows. lines() builds ServiceLine values
 * with no charge from "Description:slots" texts. Each row's expected texts are written with F for
 * filler and kItems for the sold-items line.
 */
#include "scheduling/BookingLayout.h"

#include <QtTest>

using namespace scheduling;

namespace {
// The filler text the layout writes into booked rows that no service text fills, leading spaces
// included.
const QString F = QStringLiteral("   ------Scheduled------");
const QString kItems = QStringLiteral("See Items Required List");

// "Description:slots" texts.
QList<ServiceLine> lines(const QStringList& entries) {
    QList<ServiceLine> out;
    for (const QString& s : entries)
        out.append(ServiceLine{s.section(':', 0, 0), Money(), s.section(':', 1).toInt()});
    return out;
}
} // namespace

class TestBookingLayout : public QObject {
    Q_OBJECT
  private slots:
    void rows_data() {
        QTest::addColumn<QStringList>("services");
        QTest::addColumn<bool>("soldItems");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("rows");
        // Four slots with items: row 1 holds the trimmed name joined to the first description by a
        // hyphen, row 2 the items line, and rows 3 and 4 filler.
        QTest::newRow("one service, items")
            << QStringList{"Tune Up:4"} << true << 4 << QStringList{"Jane Doe-Tune Up", kItems, F, F};
        // Without sold items the items line is left out and filler starts at row 2; the
        // description is not repeated over the service's slots.
        QTest::newRow("one service, no items")
            << QStringList{"Tune Up:3"} << false << 3 << QStringList{"Jane Doe-Tune Up", F, F};
        QTest::newRow("one slot") << QStringList{"Tune Up:1"} << true << 1 << QStringList{"Jane Doe-Tune Up"};
        QTest::newRow("two slots") << QStringList{"Tune Up:2"} << true << 2
                                   << QStringList{"Jane Doe-Tune Up", kItems};
        // Short lines are not written over by the next one, and no filler runs past the booking.
        QTest::newRow("three services") << QStringList{"Wash:1", "Wax:2", "Polish:3"} << true << 6
                                        << QStringList{"Jane Doe-Wash", kItems, "Wax", "Polish", F, F};
        // Three rows have no room for Polish, so texts past the total are dropped.
        QTest::newRow("more texts than rows") << QStringList{"Wash:1", "Wax:1", "Polish:1"} << true << 3
                                              << QStringList{"Jane Doe-Wash", kItems, "Wax"};
        // A missing services file still holds the whole booking.
        QTest::newRow("no services") << QStringList{} << true << 4 << QStringList{"Jane Doe", kItems, F, F};
        // A total of 0 gives no rows even with a service listed.
        QTest::newRow("no slots") << QStringList{"Wash:1"} << false << 0 << QStringList{};
    }
    void rows() {
        QFETCH(QStringList, services);
        QFETCH(bool, soldItems);
        QFETCH(int, total);
        QFETCH(QStringList, rows);
        QCOMPARE(BookingRows(QStringLiteral("  Jane Doe   "), lines(services), soldItems, total), rows);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestBookingLayout)
#include "tst_bookinglayout.moc"
