/*
 * Checks the work-order printouts by running PrintWorkOrder, PrintSummaryReport and PrintPicklist
 * against a RecordingPrinter from PrintFixture. The printer records every text, line and box call
 * with its position in twips, page, font size and colour. Each test builds data from sample() and
 * options from texts(), prints through the fixture's Printout, and then searches or filters the
 * recorded calls. Positions are written as inches times 1440, so 8.1 in is 11664 twips. Subclasses
 * of RecordingPrinter make page starts or chosen texts fail, to show how a failed page and a
 * failed drawing are handled.
 */
#include "PrintFixture.h"
#include "printing/WorkOrderPrint.h"

#include <QFontMetricsF>
#include <QTest>

#include <algorithm>

using namespace printing;
using R = RecordingPrinter;
using Extra = WorkOrderOptions::Extra;

// Registers Extra with the meta-type system, so it can be used as a QTest data column and fetched
// with QFETCH.
Q_DECLARE_METATYPE(Extra)

namespace {
// The name, address, city and zip are padded with spaces, so the tests can see them printed
// trimmed, as "Ann Lee" and "Dayton, OH 45402". Service i has time "0:30" and price i*5: for
// example, service 2 has "10", which prints as "$10.00".
WorkOrderData sample(int services) {
    WorkOrderData d;
    d.SchedDate = QDate(2024, 2, 5);
    d.AcctNo = "5550100";
    d.Number = "3 - 36-1";
    d.CustomerName = "  Ann Lee   ";
    d.Address = "5 Oak Rd  ";
    d.City = "Dayton ";
    d.St = "OH";
    d.Zip = "45402 ";
    for (int i = 1; i <= services; ++i)
        d.Services.append({QString("Service %1").arg(i), "0:30", QString("%1").arg(i * 5)});
    return d;
}

// Each text gets its own short string, so a test can tell from the recorded calls which text
// printed.
WorkOrderOptions texts() {
    WorkOrderOptions o;
    o.returnParts = "Return parts";
    o.GenericDisclaimer = "Generic disclaimer";
    o.CustomDisclaimer = "Custom disclaimer";
    o.GenericTerms = "Generic terms";
    o.CustomTerms = "Custom terms";
    return o;
}
} // namespace

class TestWorkOrderPrint : public QObject {
    Q_OBJECT
  private slots:
    void lowerArea_data();
    void lowerArea();
    void lineBreaksStartAtTheLeftEdge_data();
    void lineBreaksStartAtTheLeftEdge();
    void longTextsKeepApart_data();
    void longTextsKeepApart();
    void serviceRows_data();
    void serviceRows();
    void pageThatCannotStart();
    void partsNotDrawn_data();
    void partsNotDrawn();
    void colours_data();
    void colours();
    void priceThatIsNoAmount();
    void summaryReport_data();
    void summaryReport();
    void picklist_data();
    void picklist();
    void picklistContinuationPage();
};

void TestWorkOrderPrint::lowerArea_data() {
    QTest::addColumn<bool>("shop");
    QTest::addColumn<Extra>("choice");
    QTest::addColumn<bool>("instructions");
    QTest::addColumn<bool>("emptyCustom");
    QTest::addColumn<QStringList>("printed"); // "y text" of the texts at 8.1, 8.25 and 9.0 in
    // With ShopRepair false nothing of the lower area prints, even with instructions set and a
    // choice made.
    QTest::newRow("associate sales: nothing")
        << false << Extra::GenericTerms << true << false << QStringList{};
    // Return parts print at 11664 only when Instructions is set, with or without a disclaimer or
    // terms.
    QTest::newRow("shop, none, instructions")
        << true << Extra::None << true << false << QStringList{"11664 Return parts"};
    QTest::newRow("shop, none") << true << Extra::None << false << false << QStringList{};
    QTest::newRow("custom disclaimer") << true << Extra::CustomDisclaimer << true << false
                                       << QStringList{"11664 Return parts", "11880 Custom disclaimer"};
    QTest::newRow("generic disclaimer")
        << true << Extra::GenericDisclaimer << false << false << QStringList{"11880 Generic disclaimer"};
    QTest::newRow("custom terms") << true << Extra::CustomTerms << false << false
                                  << QStringList{"12960 Custom terms"};
    QTest::newRow("generic terms") << true << Extra::GenericTerms << true << false
                                   << QStringList{"11664 Return parts", "12960 Generic terms"};
    // An empty custom text prints nothing; the generic text is not used in its place.
    QTest::newRow("custom terms empty: nothing")
        << true << Extra::CustomTerms << false << true << QStringList{};
    QTest::newRow("custom disclaimer empty: nothing")
        << true << Extra::CustomDisclaimer << false << true << QStringList{};
}

void TestWorkOrderPrint::lowerArea() {
    QFETCH(bool, shop);
    QFETCH(Extra, choice);
    QFETCH(bool, instructions);
    QFETCH(bool, emptyCustom);
    QFETCH(QStringList, printed);
    PrintFixture f;
    WorkOrderOptions o = texts();
    o.ShopRepair = shop;
    o.choice = choice;
    o.Instructions = instructions;
    if (emptyCustom) o.CustomTerms = o.CustomDisclaimer = "";
    PrintWorkOrder(f.start(), sample(1), o);
    QStringList got;
    // Only texts at x 720 (0.5 in) between 11664 and 12960 twips are kept, in the order they were
    // drawn, and each is written as its rounded y and text.
    for (const R::Call& c : f.rec.calls)
        if (c.kind == R::Text && c.y >= 11664 && c.y <= 12960 && c.x == 720)
            got << QString("%1 %2").arg(qRound(c.y)).arg(c.text);
    QCOMPARE(got, printed);
    for (const R::Call& c : f.rec.calls) {
        // Return parts print at 10 pt and the disclaimer or terms at 8 pt. The lowercase match
        // picks out the texts() strings and leaves out "Return parts".
        if (c.text == "Return parts") QCOMPARE(c.size, 10);
        if (c.text.contains("disclaimer") || c.text.contains("terms")) QCOMPARE(c.size, 8);
    }
    // The rule, "Completion Comments:" and its write-in line print for every business.
    QVERIFY(f.rec.lines({R::Line}).contains("line 360,13320-11880,13320 w5 #000000"));
    const R::Call* comments = f.rec.find("Completion Comments:");
    QVERIFY(comments);
    // "Completion Comments:" is at 9.35 in, 13464 twips, below the rule at 13320. Its write-in
    // line is one text height plus 288 twips (0.2 in) lower.
    QCOMPARE(comments->y, 9.35 * 1440);
    const double writeIn = 9.35 * 1440 + f.rec.textHeight() + 288;
    QVERIFY(f.rec.lines({R::Line}).contains(QString("line 360,%1-11880,%1 w5 #000000").arg(qRound(writeIn))));
}

// The terms boxes hold several lines: each line of the printed text starts at the text's left
// edge (720), one line below the other, whatever the line break.
void TestWorkOrderPrint::lineBreaksStartAtTheLeftEdge_data() {
    QTest::addColumn<Extra>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("top");
    // Each row's text uses one kind of line break: CR LF, LF or a lone CR. top is where the text's
    // first line must be drawn.
    QTest::newRow("custom terms, CR LF")
        << Extra::CustomTerms << "Custom terms line one.\r\nCustom terms line two."
        << QStringList{"Custom terms line one.", "Custom terms line two."} << 12960;
    // The empty middle line still counts as a printed line, with empty text.
    QTest::newRow("custom disclaimer, LF and an empty line")
        << Extra::CustomDisclaimer << "First.\n\nThird." << QStringList{"First.", "", "Third."} << 11880;
    QTest::newRow("return parts, CR")
        << Extra::None << "Keep parts\rfor 30 days" << QStringList{"Keep parts", "for 30 days"} << 11664;
}

void TestWorkOrderPrint::lineBreaksStartAtTheLeftEdge() {
    QFETCH(Extra, choice);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(int, top);
    PrintFixture f;
    WorkOrderOptions o = texts();
    o.ShopRepair = true;
    o.choice = choice;
    o.Instructions = choice == Extra::None;
    if (choice == Extra::CustomTerms) o.CustomTerms = text;
    if (choice == Extra::CustomDisclaimer) o.CustomDisclaimer = text;
    if (choice == Extra::None) o.returnParts = text;
    PrintWorkOrder(f.start(), sample(1), o);
    QList<const R::Call*> printed;
    // y < 13320 keeps only the texts above the rule, so "Completion Comments:" is left out.
    for (const R::Call& c : f.rec.calls)
        if (c.kind == R::Text && c.y >= top && c.y < 13320) printed << &c; // above the rule
    QCOMPARE(printed.size(), lines.size());
    // The step is taken from the first two lines. Every line must then sit at top + i*step, so the
    // spacing is even; with a single line the step is 0.
    const double step = printed.size() > 1 ? printed[1]->y - printed[0]->y : 0;
    QVERIFY(printed.size() < 2 || step > 0);
    for (qsizetype i = 0; i < printed.size(); ++i) {
        QCOMPARE(printed[i]->text, lines[i]);
        QCOMPARE(printed[i]->x, 720.0);
        QCOMPARE(printed[i]->y, top + i * step);
    }
}

// Texts too long for their places: none runs into the next or past the rule above the
// comments, and each keeps as many of its lines as the area has room for.
void TestWorkOrderPrint::longTextsKeepApart_data() {
    QTest::addColumn<Extra>("choice");
    QTest::addColumn<int>("returnParts"); // lines of return parts, 0 for none
    QTest::addColumn<int>("extra");       // lines of the disclaimer or terms
    // The first line of each text: where it starts; and the lines printed of each.
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("printed");
    // The fixture's font: 10 pt lines 233 twips apart, 8 pt lines 186.
    QTest::newRow("three lines of return parts push the disclaimer down")
        << Extra::CustomDisclaimer << 3 << 2 << QList<int>{11664, 11880 + 2 * 233} << QList<int>{3, 2};
    QTest::newRow("one line leaves it in its place")
        << Extra::CustomDisclaimer << 1 << 2 << QList<int>{11664, 11880} << QList<int>{1, 2};
    // Six 8 pt terms lines start four lines above 12960, at 12216, so that the last one ends above
    // the rule.
    QTest::newRow("long terms rise to end above the rule")
        << Extra::CustomTerms << 0 << 6 << QList<int>{12960 - 4 * 186} << QList<int>{6};
    // Thirty lines of terms start no higher than 11880, and only the 7 lines that fit above the
    // rule are printed.
    QTest::newRow("terms rise no higher than the disclaimer's place")
        << Extra::CustomTerms << 0 << 30 << QList<int>{11880} << QList<int>{7};
    QTest::newRow("below three lines of return parts")
        << Extra::CustomTerms << 3 << 30 << QList<int>{11664, 11880 + 2 * 233} << QList<int>{3, 5};
    QTest::newRow("a long disclaimer stops at the rule")
        << Extra::CustomDisclaimer << 0 << 30 << QList<int>{11880} << QList<int>{7};
    QTest::newRow("long return parts stop at the rule")
        << Extra::None << 30 << 0 << QList<int>{11664} << QList<int>{7};
}

void TestWorkOrderPrint::longTextsKeepApart() {
    QFETCH(Extra, choice);
    QFETCH(int, returnParts);
    QFETCH(int, extra);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, printed);
    // Builds n lines "word 1" to "word n" joined by "\n", or an empty string for n = 0. The first
    // word tells which text each printed line came from.
    auto lines = [](const QString& word, int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QString("%1 %2").arg(word).arg(i);
        return l.join('\n');
    };
    PrintFixture f;
    WorkOrderOptions o = texts();
    o.choice = choice;
    // Instructions is set only when there are lines of return parts to print.
    o.Instructions = returnParts > 0;
    o.returnParts = lines("Return", returnParts);
    // Both custom texts are filled in, so only choice decides which of them prints.
    o.CustomDisclaimer = lines("Disclaimer", extra);
    o.CustomTerms = lines("Terms", extra);
    PrintWorkOrder(f.start(), sample(1), o);

    QList<const R::Call*> area; // the lower area's lines, top to bottom
    for (const R::Call& c : f.rec.calls)
        if (c.kind == R::Text && c.x == 720 && c.y >= 11664 && c.y < 9.35 * 1440) area << &c;
    std::sort(area.begin(), area.end(), [](const R::Call* a, const R::Call* b) { return a->y < b->y; });
    // This second recorder is only used for measuring: it takes the fixture's font name, and its
    // size is set for each line in turn.
    RecordingPrinter font; // measures in the font each line was printed in
    font.FontName = f.rec.FontName;
    QList<int> gotTops, gotPrinted;
    QString word;
    for (qsizetype i = 0; i < area.size(); ++i) {
        const R::Call& c = *area[i];
        font.FontSize = c.size;
        // Every line's letters stand above the rule, and the next line starts below them.
        const double baseline = c.y + QFontMetricsF(font.font()).ascent();
        QVERIFY2(baseline <= 13320, qPrintable(c.text));
        if (i + 1 < area.size()) QVERIFY2(area[i + 1]->y >= baseline, qPrintable(area[i + 1]->text));
        // A change of first word starts a new text: its rounded top is recorded and its line count
        // starts again from zero.
        if (c.text.section(' ', 0, 0) != word) {
            word = c.text.section(' ', 0, 0);
            gotTops << qRound(c.y);
            gotPrinted << 0;
        }
        ++gotPrinted.last();
    }
    QCOMPARE(gotTops, tops);
    QCOMPARE(gotPrinted, printed);
}

// A page the printer cannot start is not passed over like a failed drawing step: the document
// stops there and the print run reports it ("A Print Error has occurred").
void TestWorkOrderPrint::pageThatCannotStart() {
    // Every page start throws. Thirteen services need a second page, so printing cannot go past
    // page 1.
    struct NoSecondPage : RecordingPrinter {
        void startNewPage() override { throw PageError("The printer could not start a new page"); }
    };
    PrintFixture f;
    NoSecondPage rec;
    // The Printout is built over the failing recorder rather than the fixture's own; the fixture
    // supplies the options, the data store and today's date.
    Printout p(rec, f.options, f.data.store(), f.today);
    // The call must end with a PrintError, and service 13, which belongs on page 2, must never be
    // drawn.
    QVERIFY_THROWS_EXCEPTION(PrintError, PrintWorkOrder(p, sample(13), texts()));
    QCOMPARE(rec.Page(), 1);
    QVERIFY(!rec.find("_____   Service 13"));
}

// A drawing that fails is passed over, and the part of the page it leaves out is noted with
// its page: a block of the page's heading leaves out the rest of that heading with it, a step
// of the body or of a service row only itself.
void TestWorkOrderPrint::partsNotDrawn_data() {
    QTest::addColumn<int>("services");
    QTest::addColumn<QString>("failing"); // every drawing of this text fails
    QTest::addColumn<QStringList>("notDrawn");
    QTest::addColumn<QStringList>("missing"); // texts left out with it
    QTest::addColumn<QStringList>("drawn");   // texts drawn all the same
    // When "Acme Repair" fails, the rest of that heading is left out with it, while the body and
    // the service rows still print.
    QTest::newRow("letterhead") << 2 << "Acme Repair"
                                << QStringList{"the letterhead and what follows it on page 1"}
                                << QStringList{"Work Order No 3 - 36-1", "Completion Comments:", "Ann Lee"}
                                << QStringList{"Work Order", "_____   Service 1", "$10.00"};
    QTest::newRow("identification block")
        << 2 << "Scheduled Date 2/5/2024"
        << QStringList{"the work order number, date and account and what follows it on page 1"}
        << QStringList{"Customer AcctNo 5550100", "Service", "Ann Lee"}
        << QStringList{"Work Order No 3 - 36-1", "Acme Repair", "_____   Service 2"};
    QTest::newRow("a step of the body")
        << 2 << "Completion Comments:" << QStringList{"\"Completion Comments:\" on page 1"} << QStringList{}
        << QStringList{"Service", "Ann Lee", "_____   Service 2"};
    QTest::newRow("a service's description")
        << 2 << "_____   Service 2" << QStringList{"the description of service 2 on page 1"} << QStringList{}
        << QStringList{"_____   Service 1", "0:30", "$10.00"};
    // "$5.00" is the price of service 1 (1*5). Only that price is noted as not drawn, and service
    // 2's "$10.00" still prints.
    QTest::newRow("a service's price") << 2 << "$5.00" << QStringList{"the price of service 1 on page 1"}
                                       << QStringList{} << QStringList{"_____   Service 1", "$10.00"};
    // Service 13 is the first row on page 2, so the note names page 2.
    QTest::newRow("a service on the second page")
        << 13 << "_____   Service 13" << QStringList{"the description of service 13 on page 2"}
        << QStringList{} << QStringList{"_____   Service 12", "$65.00"};
    // An empty failing text makes nothing fail, so PartsNotDrawn stays empty.
    QTest::newRow("nothing fails") << 2 << "" << QStringList{} << QStringList{}
                                   << QStringList{"Acme Repair", "Ann Lee", "$10.00"};
}

void TestWorkOrderPrint::partsNotDrawn() {
    QFETCH(int, services);
    QFETCH(QString, failing);
    QFETCH(QStringList, notDrawn);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, drawn);
    struct FailingText : RecordingPrinter {
        QString failing;
        // The matching text throws before it is passed on to be recorded, so it never appears in
        // rec.
        void drawText(double x, double y, const QString& text) override {
            if (!failing.isEmpty() && text == failing) throw PrintError("cannot draw");
            RecordingPrinter::drawText(x, y, text);
        }
    };
    PrintFixture f;
    FailingText rec;
    rec.failing = failing;
    Printout p(rec, f.options, f.data.store(), f.today);
    // The printout is set up here, in portrait, before printing, because it is not the one from
    // f.start().
    p.SetupPrinter("Portrait", 0);
    PrintWorkOrder(p, sample(services), texts());
    // The notes are compared as a whole list, in order, word for word.
    QCOMPARE(p.PartsNotDrawn, notDrawn);
    for (const QString& text : missing)
        QVERIFY2(!rec.find(text), qPrintable(text));
    for (const QString& text : drawn)
        QVERIFY2(rec.find(text), qPrintable(text));
}

void TestWorkOrderPrint::serviceRows_data() {
    QTest::addColumn<int>("services");
    QTest::addColumn<int>("pages");
    // With no services the form still prints, on a single page.
    QTest::newRow("no services") << 0 << 1;
    // With exactly twelve services a second page is printed with the form but without any service
    // rows.
    QTest::newRow("twelve: a second page with the form and no rows") << 12 << 2;
    QTest::newRow("thirteen: the last row on page 2") << 13 << 2;
}

void TestWorkOrderPrint::serviceRows() {
    QFETCH(int, services);
    QFETCH(int, pages);
    PrintFixture f;
    PrintWorkOrder(f.start(), sample(services), texts());
    QCOMPARE(f.rec.Page(), pages);
    for (int i = 1; i <= services; ++i) {
        const R::Call* row = f.rec.find(QString("_____   Service %1").arg(i));
        QVERIFY(row);
        // Rows start at 4.2 in and are 0.3 in apart, and the row number starts again on page 2.
        // Service 13 is at 4.2*1440 = 6048 on page 2, and service 12 at (4.2 + 3.3)*1440 = 10800
        // on page 1.
        const int onPage = i <= 12 ? i : i - 12;
        QCOMPARE(row->page, i <= 12 ? 1 : 2);
        QCOMPARE(qRound(row->y), qRound((4.2 + 0.3 * (onPage - 1)) * 1440));
        QCOMPARE(row->x, 720.0);
        QCOMPARE(row->size, 10);
        QVERIFY(!row->bold);
    }
    for (int page = 1; page <= pages; ++page) {
        const QStringList t = f.rec.texts(page);
        // Every page repeats the heading and footer texts. The name and address are trimmed, and
        // the city, state and zip are joined as "Dayton, OH 45402".
        for (const char* s : {"Work Order", "Acme Repair", "Work Order No 3 - 36-1",
                              "Scheduled Date 2/5/2024", "Customer AcctNo 5550100", "Service", "Time",
                              "Price", "Ann Lee", "5 Oak Rd", "Dayton, OH 45402", "Completion Comments:"})
            QVERIFY2(t.contains(s), s);
    }
    if (services == 12) QVERIFY(f.rec.texts(2).filter("_____").isEmpty());
}

void TestWorkOrderPrint::colours_data() {
    QTest::addColumn<bool>("color");
    QTest::newRow("colour") << true;
    QTest::newRow("mono") << false;
}

void TestWorkOrderPrint::colours() {
    QFETCH(bool, color);
    PrintFixture f;
    f.options.Color = color;
    // The expected lines are the same in both rows: the heading box is drawn in 0x0000C0 and the
    // four frame lines in the leftover 0x00AA00.
    f.options.PrintColor = 0x00AA00; // left by whatever printed before
    PrintWorkOrder(f.start(), sample(2), texts());
    // The heading texts take 0x0000C0 in colour mode and black in mono, while the customer and
    // service texts are black in both modes.
    const qint32 ordinary = color ? 0x0000C0 : 0;
    QCOMPARE(f.rec.lines({R::Line, R::Box}).mid(0, 5),
             (QStringList{"box 360,504-11880,5040 w5 #0000c0", "line 360,5760-11880,5760 w5 #00aa00",
                          "line 360,14400-11880,14400 w5 #00aa00", "line 360,5760-360,14400 w5 #00aa00",
                          "line 11880,5760-11880,14400 w5 #00aa00"}));
    for (const char* s :
         {"Work Order", "Acme Repair", "Work Order No 3 - 36-1", "Price", "Completion Comments:"})
        QCOMPARE(f.rec.find(s)->color, ordinary);
    for (const char* s : {"Ann Lee", "_____   Service 1", "0:30", "$5.00"})
        QCOMPARE(f.rec.find(s)->color, 0);
    // The rule above the comments is drawn in the ordinary colour. Its hex digits are padded to
    // six, so black is written as "#000000".
    QVERIFY(f.rec.lines({R::Line}).contains(
        QString("line 360,13320-11880,13320 w5 #%1").arg(quint32(ordinary), 6, 16, QChar('0'))));
}

void TestWorkOrderPrint::priceThatIsNoAmount() {
    PrintFixture f;
    WorkOrderData d = sample(2);
    // "call" is not an amount, so no price prints for service 1, but its description still prints.
    d.Services[0][2] = "call";
    PrintWorkOrder(f.start(), d, texts());
    const QStringList t = f.rec.texts();
    QVERIFY(t.contains("_____   Service 1"));
    QVERIFY(!t.contains("call"));
    const R::Call* second = f.rec.find("_____   Service 2");
    QVERIFY(second);
    // Service 2 stays in its own place, 4.2 + 0.3 = 4.5 in, so the row without a price still takes
    // up its space.
    QCOMPARE(qRound(second->y), qRound(4.5 * 1440));
    QVERIFY(t.contains("$10.00"));
    // Prices are right-aligned: the text's x plus its width ends at 11520 twips (8 in).
    QCOMPARE(qRound(f.rec.find("$10.00")->x + f.rec.textWidth("$10.00")), 11520);
    QCOMPARE(f.out->PartsNotDrawn, QStringList()); // a price left out is no failure
}

void TestWorkOrderPrint::summaryReport_data() {
    QTest::addColumn<bool>("color");
    QTest::newRow("colour") << true;
    QTest::newRow("mono") << false;
}

void TestWorkOrderPrint::summaryReport() {
    QFETCH(bool, color);
    PrintFixture f;
    f.options.Color = color;
    WorkOrderData d = sample(3);
    // The padded number is printed untrimmed: the label and the leading space give "WO No.  3 -
    // 36-1 ".
    d.Number = " 3 - 36-1 ";
    Printout& p = f.start();
    f.rec.setLandscape(true); // left by an earlier job: the report sets up nothing
    PrintSummaryReport(p, d);
    QVERIFY(f.rec.landscape);
    QCOMPARE(f.rec.Page(), 1);
    const QString hi = color ? "#ff0000" : "#000000";
    const QStringList texts = f.rec.lines({R::Text});
    QVERIFY(texts.contains("text 7200,2160 10b " + hi + " Date 1/31/2024")); // today, not the scheduled date
    QVERIFY(f.rec.texts().contains("WO No.  3 - 36-1 "));                    // untrimmed
    for (const char* s :
         {"Start Time:", "Completion Time:", "Service Time:", "Starting Odometer:", "Ending Odometer:"})
        QCOMPARE(f.rec.find(s)->color, color ? 0xFF0000 : 0);
    QCOMPARE(f.rec.find("Ann Lee")->color, 0);
    // Two lists of nine write-in lines each, in black, one text line plus 144 twips apart.
    QList<double> ys;
    // Write-in lines are the horizontal lines running the full width from 360 to 11880; every one
    // must be black.
    for (const R::Call& c : f.rec.calls)
        if (c.kind == R::Line && c.x == 360 && c.x2 == 11880 && c.y == c.y2) {
            QCOMPARE(c.color, 0);
            ys << c.y;
        }
    QCOMPARE(ys.size(), 18);
    const double h = f.rec.textHeight();
    const double anomalies = f.rec.find("List any Anomalies prior to Commencement")->y;
    QCOMPARE(anomalies, 4.3 * 1440);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(ys[i], anomalies + h + (i + 1) * h + i * 144 + 72);
    const double notPerformed = f.rec.find("List any Services not Performed and the Reason")->y;
    // The second heading is 72 + h below the last line of the first list, and its first line is 2h
    // + 72 below that heading.
    QCOMPARE(notPerformed, ys[8] + 72 + h);
    QCOMPARE(ys[9], notPerformed + 2 * h + 72);
    const QString signature = "Service performed by: " + QString(46, '_');
    // The signature line is 72 + 2h below the last write-in line and starts at x 720.
    QCOMPARE(f.rec.find(signature)->y, ys[17] + 72 + 2 * h);
    QCOMPARE(f.rec.find(signature)->x, 720.0);
}

void TestWorkOrderPrint::picklist_data() {
    QTest::addColumn<bool>("color");
    QTest::addColumn<QString>("comments");
    QTest::newRow("mono, comments blue all the same") << false << "Gate code 1234";
    QTest::newRow("colour, no comments") << true << "";
}

void TestWorkOrderPrint::picklist() {
    QFETCH(bool, color);
    QFETCH(QString, comments);
    PrintFixture f;
    f.options.Color = color;
    WorkOrderData d = sample(0);
    d.Number = " 3 - 36-1 ";
    d.Comments = comments;
    // Of the quantities "2", "0", "00" and "0.0", only the plain "0" item is left out. "00" and
    // "0.0" still print.
    d.SoldItems = {{"2", "Filter"}, {"0", "Not taken"}, {"00", "Double zero"}, {"0.0", "Zero point zero"}};
    Printout& p = f.start();
    PrintPicklist(p, d);
    QVERIFY(f.rec.color); // colour mode whatever the setting
    QVERIFY(!f.rec.landscape);
    QCOMPARE(p.DocumentKind, QString("Picklist"));
    const QStringList t = f.rec.texts();
    QVERIFY(t.contains("For Work Order No 3 - 36-1"));
    QCOMPARE(f.rec.find("Picklist")->size, 24);
    QCOMPARE(f.rec.find("Picklist")->x, 7200.0);
    QVERIFY(!t.contains("Not taken"));
    const double top = 4.3 * 1440;
    const double h = f.rec.textHeight();
    int row = 0;
    for (const char* s : {"Filter", "Double zero", "Zero point zero"}) {
        const R::Call* c = f.rec.find(s);
        QVERIFY2(c, s);
        QCOMPARE(c->x, 3600.0);
        // Descriptions are at x 3600 from 4.3 in, one text height apart, and the left-out item
        // takes no row.
        QCOMPARE(c->y, top + row++ * h);
    }
    // Quantities are right-aligned and end at 1296 twips (0.9 in).
    QCOMPARE(qRound(f.rec.find("00")->x + f.rec.textWidth("00")), 1296);
    QCOMPARE(f.rec.find("QTY")->y, 4.05 * 1440);
    QCOMPARE(f.rec.find("QTY")->color, 0);
    // The "Customer Comments:" heading prints only when there are comments.
    if (comments.isEmpty()) {
        QVERIFY(!t.contains("Customer Comments:"));
    } else {
        QCOMPARE(f.rec.find("Customer Comments:")->color, 0);
        QCOMPARE(f.rec.find("Customer Comments:")->size, 12);
        const R::Call* c = f.rec.find(comments);
        // The comments text prints in red at 7200, 3600 in mono as well; its heading is black at
        // 12 pt.
        QCOMPARE(c->color, 0xFF0000);
        QCOMPARE(c->x, 7200.0);
        QCOMPARE(c->y, 3600.0);
    }
}

void TestWorkOrderPrint::picklistContinuationPage() {
    PrintFixture f;
    WorkOrderData d = sample(0);
    d.Comments = "Back door";
    // Forty items are more than one page can hold, so the picklist goes on to a second page.
    for (int i = 1; i <= 40; ++i)
        d.SoldItems.append({"1", QString("Item %1").arg(i)});
    Printout& p = f.start();
    PrintPicklist(p, d);
    QCOMPARE(f.rec.Page(), 2);
    const double h = f.rec.textHeight();
    int firstOnTwo = 0;
    for (int i = 1; i <= 40; ++i) {
        const R::Call* c = f.rec.find(QString("Item %1").arg(i));
        // The bottom of every item, y + h, must be above 12240 twips (8.5 in).
        QVERIFY(c->y + h < 12240);
        if (c->page == 2 && !firstOnTwo) {
            firstOnTwo = i;
            // The first item on page 2 starts again at 4.3 in, the same top as on page 1.
            QCOMPARE(c->y, 4.3 * 1440);
        }
    }
    QVERIFY(firstOnTwo > 1);
    const QStringList two = f.rec.texts(2);
    // Page 2 repeats the letterhead, the title, the work-order number and the customer, but not
    // the QTY header or the comments.
    for (const char* s : {"Acme Repair", "Picklist", "For Work Order No 3 - 36-1", "Ann Lee"})
        QVERIFY2(two.contains(s), s);
    QVERIFY(!two.contains("QTY"));
    QVERIFY(!two.contains("Customer Comments:"));
    QVERIFY(f.rec.lines({R::Line}, 2).contains("line 3168,5760-3168,14400 w5 #000000"));
}

QTEST_MAIN(TestWorkOrderPrint)
#include "tst_work_order_print.moc"
