#include "PrintFixture.h"
#include "core/Formats.h"
#include "printing/SchedulePrint.h"

#include <QTest>

using namespace printing;

namespace {

// A page shorter than Letter, to see the body made to fit.
class ShortPage : public RecordingPrinter {
  public:
    double pageHeight() const override { return 12000; }
};

// 48 rows: Jane Doe from 6:00 (slots 1-4), Bob Roe from 8:00 (9-12), the rest free.
WorkSchedulePage sampleDay() {
    WorkSchedulePage page;
    page.Date = QDate(2024, 2, 1);
    page.pointOfService = QStringLiteral("South");
    const QString times[] = {"00", "15", "30", "45"};
    for (int r = 1; r <= 48; ++r) {
        const int hour = r <= 24 ? 6 + (r - 1) / 4 : 1 + (r - 25) / 4;
        page.Rows.append(
            {QString::number(hour) + ":" + times[(r - 1) % 4], QString(), QStringLiteral("S%1").arg(r)});
    }
    page.Rows[0][1] = "Jane Doe";
    page.Rows[1][1] = "Tel.  (555)123-4567";
    page.Rows[8][1] = "Bob Roe";
    page.Rows[9][1] = "Tel.  (555)765-4321";
    return page;
}

// Line heights of the heading (15 points) and the body (10 points) in the page's font.
double lineHeight(int size) {
    RecordingPrinter measure;
    measure.FontName = QStringLiteral("Ariel");
    measure.FontSize = size;
    return measure.textHeight();
}

QList<const RecordingPrinter::Call*> textsAt(const RecordingPrinter& rec, double x) {
    QList<const RecordingPrinter::Call*> out;
    for (const auto& c : rec.calls)
        if (c.kind == RecordingPrinter::Text && qAbs(c.x - x) < 0.5) out << &c;
    return out;
}

} // namespace

class TestSchedulePrint : public QObject {
    Q_OBJECT
  private slots:
    void header();
    void businessBlock_data();
    void businessBlock();
    void body();
    void rules();
    void shortPage();
};

void TestSchedulePrint::header() {
    PrintFixture f;
    const WorkSchedulePage page = sampleDay();
    PrintSchedulePage(f.start(), page, 0);
    const double h15 = lineHeight(15), h10 = lineHeight(10);
    QVERIFY(!f.rec.landscape);
    QVERIFY(!f.rec.color);
    struct Expected {
        QString text;
        double x, y;
        int size;
    };
    const double headings = 3 * h15 + 4 * h10;
    const QList<Expected> expected{
        {"APPOINTMENTS SCHEDULED FOR:", 1440, h15, 15},
        {formats::shortDate(page.Date), 1440, 2 * h15, 15},
        {"Acme Repair", 7200, 2 * h15, 15},
        {"South", 1440, 3 * h15, 15},
        {"12 Main Street", 7200, 3 * h15, 10},
        {"Springfield, IL. 62701", 7200, 3 * h15 + h10, 10},
        {"Tel No 555-0100", 7200, 3 * h15 + 2 * h10, 10},
        {"START", 1440, headings, 10},
        {"ACCOUNT", 2880, headings, 10},
        {"SERVICE", 6840, headings, 10},
        {"REMARKS", 9360, headings, 10},
    };
    for (const Expected& e : expected) {
        const RecordingPrinter::Call* c = f.rec.find(e.text);
        QVERIFY2(c, qPrintable(e.text));
        QCOMPARE(RecordingPrinter::describe(*c), QStringLiteral("text %1,%2 %3 #000000 %4")
                                                     .arg(qRound(e.x))
                                                     .arg(qRound(e.y))
                                                     .arg(e.size)
                                                     .arg(e.text));
        QCOMPARE(c->fontName, QString("Ariel"));
    }
    // The headings are ruled off in black across the page, the first row 50 twips below.
    const QStringList lines = f.rec.lines({RecordingPrinter::Line});
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines[0], QStringLiteral("line 1440,%1-10800,%1 w1 #000000").arg(qRound(headings + h10)));
    QCOMPARE(qRound(f.rec.find("S1")->y), qRound(headings + h10 + 50));
    QVERIFY(f.rec.find("S1")->y > f.rec.find("START")->y);
}

void TestSchedulePrint::businessBlock_data() {
    QTest::addColumn<bool>("usa");
    QTest::addColumn<QString>("address2");
    QTest::addColumn<QStringList>("block");
    QTest::newRow("usa") << true << "Suite 4"
                         << QStringList{"Acme Repair", "12 Main Street", "Suite 4", "Springfield, IL. 62701",
                                        "Tel No 555-0100"};
    QTest::newRow("usa, no second line")
        << true << ""
        << QStringList{"Acme Repair", "12 Main Street", "Springfield, IL. 62701", "Tel No 555-0100"};
    QTest::newRow("international") << false << "Suite 4"
                                   << QStringList{"Acme Repair", "12 Main Street", "Suite 4", "Springfield",
                                                  "IL",          "Tel No 555-0100"};
    QTest::newRow("international, no second line")
        << false << ""
        << QStringList{"Acme Repair", "12 Main Street", "Springfield", "IL", "Tel No 555-0100"};
}

void TestSchedulePrint::businessBlock() {
    QFETCH(bool, usa);
    QFETCH(QString, address2);
    QFETCH(QStringList, block);
    PrintFixture f;
    f.options.USAStyle = usa;
    f.options.BusinessAddress2 = address2;
    PrintSchedulePage(f.start(), sampleDay(), 1);
    QVERIFY(f.rec.color);
    QStringList printed;
    const auto at5 = textsAt(f.rec, 7200);
    for (const auto* c : at5)
        printed << c->text;
    QCOMPARE(printed, block);
    // One line each, the lines below the name at 10 points.
    const double h10 = lineHeight(10);
    for (int i = 2; i < at5.size(); ++i)
        QCOMPARE(qRound(at5[i]->y - at5[i - 1]->y), qRound(h10));
}

void TestSchedulePrint::body() {
    PrintFixture f;
    const WorkSchedulePage page = sampleDay();
    PrintSchedulePage(f.start(), page, 0);
    const double h10 = lineHeight(10);
    // Every time label ends at 1.4 in, at 10 points, on its row's line.
    const double first = f.rec.find("S1")->y;
    for (int r = 1; r <= 48; ++r) {
        const RecordingPrinter::Call* service = f.rec.find(QStringLiteral("S%1").arg(r));
        QVERIFY(service);
        // 6:00 to 6:45 come twice a day: the label on the service's line.
        const RecordingPrinter::Call* time = nullptr;
        for (const auto& c : f.rec.calls)
            if (c.text == page.Rows[r - 1][0] && c.y == service->y) time = &c;
        QVERIFY2(time, qPrintable(page.Rows[r - 1][0]));
        QCOMPARE(time->size, 10);
        QCOMPARE(qRound(service->x), 6840);
        QVERIFY2(qAbs(time->x + f.rec.textWidth(time->text) - 2016) < 0.5, qPrintable(time->text));
        QVERIFY(service->y >= first + (r - 1) * h10);
    }
    // The account column only where it changes: the customer of the 6:00 booking on its line,
    // as every other.
    QStringList accounts;
    for (const auto* c : textsAt(f.rec, 2880))
        if (c->text != "ACCOUNT") accounts << c->text;
    QCOMPARE(accounts,
             (QStringList{"Jane Doe", "Tel.  (555)123-4567", "", "Bob Roe", "Tel.  (555)765-4321", ""}));
    QCOMPARE(f.rec.find("Jane Doe")->y, f.rec.find("S1")->y);
    QCOMPARE(f.rec.find("Tel.  (555)123-4567")->y, f.rec.find("S2")->y);
    QCOMPARE(f.rec.find("Bob Roe")->y, f.rec.find("S9")->y);
    QCOMPARE(textsAt(f.rec, 9360).size(), 1); // the remarks column stays empty
    for (const auto& c : f.rec.calls)
        QCOMPARE(c.page, 1);
}

void TestSchedulePrint::rules() {
    PrintFixture f;
    PrintSchedulePage(f.start(), sampleDay(), 0);
    const double h10 = lineHeight(10);
    const double y0 = f.rec.find("S1")->y;
    QStringList expected;
    for (int hour = 1; hour <= 12; ++hour) {
        // Below the hour's last row: 50 twips, the rule, 50 twips; after the morning a second rule.
        const double y = y0 + 4 * hour * h10 + 100 * hour - 50 + (hour > 6 ? 50 : 0);
        expected << QStringLiteral("line 1440,%1-10800,%1 w1 #000000").arg(qRound(y));
        if (hour == 6) expected << QStringLiteral("line 1440,%1-10800,%1 w1 #000000").arg(qRound(y + 50));
    }
    QStringList lines = f.rec.lines({RecordingPrinter::Line});
    lines.removeFirst(); // under the headings
    QCOMPARE(lines, expected);
    // The rule after 6:45 lies between the 6:45 and the 7:00 rows.
    QVERIFY(f.rec.find("S4")->y < y0 + 4 * h10 + 50 && f.rec.find("S5")->y > y0 + 4 * h10 + 50);
    // Everything on the page, above its printable bottom.
    QVERIFY(f.rec.calls.last().y <= 15840 - kScheduleBottomMargin);
}

void TestSchedulePrint::shortPage() {
    // A page that cannot hold the rows at 10 points: a smaller body font, every row kept.
    ShortPage rec;
    PrintFixture f;
    Printout p(rec, f.options, f.data.store(), f.today);
    const WorkSchedulePage page = sampleDay();
    PrintSchedulePage(p, page, 0);
    const RecordingPrinter::Call* s48 = rec.find("S48");
    QVERIFY(s48);
    QVERIFY(s48->size < 10);
    QCOMPARE(rec.find("12 Main Street")->size, 10); // the heading keeps its sizes
    QCOMPARE(rec.find("Acme Repair")->size, 15);
    for (int r = 1; r <= 48; ++r)
        QVERIFY(rec.find(QStringLiteral("S%1").arg(r)));
    QVERIFY(s48->y + rec.textHeight() <= 12000 - kScheduleBottomMargin);
    for (const auto& c : rec.calls)
        QVERIFY(c.y <= 12000 - kScheduleBottomMargin);
}

QTEST_MAIN(TestSchedulePrint)
#include "tst_schedule_print.moc"
