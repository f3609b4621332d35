/*
 * Checks the invoice print routines against a RecordingPrinter, which logs every text and box call
 * with its page, position, colour and font size. Each test sets options and data files on a
 * PrintFixture, gets the Printout from start(), calls one print routine and compares the recorded
 * calls. Positions are in twips, 1440 to the inch, which is why a narrative shifts things by 1440.
 * Expected y positions are built from the recorder's own textHeight and textWidth, so they follow
 * whatever font metrics it reports rather than fixed numbers.
 */
#include "PrintFixture.h"
#include "SampleInvoice.h"

#include <QTest>

using namespace printing;
using R = RecordingPrinter;

class TestInvoicePrint : public QObject {
    Q_OBJECT
  private slots:
    void header_data();
    void header();
    void memo_data();
    void memo();
    void shippedTo_data();
    void shippedTo();
    void linePositions();
    void pageBreaks_data();
    void pageBreaks();
    void continuationPage();
    void totals_data();
    void totals();
    void amountsStayInTheirCells();
    void unreadableValuesFail();
};

// Sets the size and boldness, reads textHeight, then restores both, so the recorder's font state
// seen by the later checks is unchanged.
static double lineHeight(R& rec, int size, bool bold) {
    const int s = rec.FontSize;
    const bool b = rec.FontBold;
    rec.FontSize = size;
    rec.FontBold = bold;
    const double h = rec.textHeight();
    rec.FontSize = s;
    rec.FontBold = b;
    return h;
}

// block is the right-hand data block, one entry per line; with a slip, "Amount Enclosed" sits
// between the invoice number and the account.
void TestInvoicePrint::header_data() {
    QTest::addColumn<bool>("slip");
    QTest::addColumn<bool>("narrative");
    QTest::addColumn<QStringList>("block");
    QTest::newRow("no slip") << false << false
                             << QStringList{"Date 1/31/2024", "INVOICE NO: 20240007", "Acct: 5550100",
                                            "Page  1"};
    QTest::newRow("slip, with narrative")
        << true << true
        << QStringList{"Date 1/31/2024", "INVOICE NO: 20240007",
                       "Amount Enclosed              _______________", "Acct: 5550100", "Page  1"};
}

void TestInvoicePrint::header() {
    QFETCH(bool, slip);
    QFETCH(bool, narrative);
    QFETCH(QStringList, block);
    PrintFixture f;
    f.options.Color = true;
    f.options.RemittanceSlip = slip;
    Printout& p = f.start();
    p.NarrativeFlag = narrative;
    PrintInvoiceHeader(p, "5550100", "20240007", "1/31/2024", "3 - 31-2", std::nullopt);
    const double h = lineHeight(f.rec, 10, true);
    // The narrative moves the reference and the column headings down an inch; the data block does
    // not move.
    const int down = narrative ? 1440 : 0;
    QStringList want;
    for (int i = 0; i < block.size(); ++i)
        want << QString("text 7200,%1 10b #ff0000 %2").arg(qRound(1296 + i * h)).arg(block[i]);
    // The reference value is centred on 1872, so its x is 1872 minus half its width.
    want << QString("text 1296,%1 10b #ff0000 Reference").arg(5832 + down)
         << QString("text %1,%2 10b #ff0000 3 - 31-2")
                .arg(qRound(1872 - f.rec.textWidth("3 - 31-2") / 2))
                .arg(6264 + down);
    for (auto [x, t] :
         {std::pair{864, "QTY"}, {2160, "DATE"}, {4464, "DESCRIPTION"}, {8784, "PRICE"}, {10800, "TOTAL"}})
        want << QString("text %1,%2 10b #ff0000 %3").arg(x).arg(6552 + down).arg(t);
    // The whole list is compared, so the order of the calls matters and no extra call may appear.
    QCOMPARE(f.rec.lines(), want);
    QCOMPARE(f.rec.ForeColor, 0xFF0000); // the headings leave the highlight colour
}

void TestInvoicePrint::memo_data() {
    QTest::addColumn<int>("memoLines");
    QTest::newRow("short memo") << 2;
    QTest::newRow("memo longer than its space") << 40;
}

void TestInvoicePrint::memo() {
    QFETCH(int, memoLines);
    PrintFixture f;
    // With colour off, the memo is the only red text, which is how the loop below picks it out.
    f.options.Color = false; // the memo is blue either way
    QByteArray memo = "Thank you, \"valued\" customer\r\n";
    for (int i = 2; i <= memoLines; ++i)
        memo += "Memo line " + QByteArray::number(i) + "\r\n";
    f.data.put("/InvoiceMemo.txt", memo);
    Printout& p = f.start();
    // Twenty sample rows give two pages; the memo is checked on each of them.
    PrintSampleInvoice(p, SampleInvoicePage(), SampleRows(20)); // two pages
    QCOMPARE(f.rec.Page(), 2);
    const double h = lineHeight(f.rec, 10, true);
    // Memo lines start at 12384, one line height apart, and must start at or above 13824: were h
    // 240, 1440 / 240 = 6, plus the first line, gives 7 lines.
    const int fits = int((13824 - 12384) / h) + 1; // lines that start at or above 13824
    for (int page = 1; page <= 2; ++page) {
        QStringList memoTexts;
        double lastY = 0;
        for (const R::Call& c : f.rec.calls) {
            if (c.page != page || c.kind != R::Text || c.color != 0xFF0000) continue;
            QCOMPARE(c.x, 1872.0);
            QCOMPARE(c.y, 12384 + memoTexts.size() * h);
            memoTexts << c.text;
            lastY = c.y;
        }
        // A 2-line memo prints whole; the 40-line memo is cut to the lines that fit, on each page
        // alike.
        QCOMPARE(memoTexts.size(), qMin(memoLines, fits));
        // The first line keeps its quotes and loses the CR LF.
        QCOMPARE(memoTexts.first(), QString("Thank you, \"valued\" customer"));
        QVERIFY(lastY <= 13824);
    }
}

void TestInvoicePrint::shippedTo_data() {
    QTest::addColumn<QStringList>("address"); // name, address, apt, city, state, zip
    QTest::addColumn<QString>("shipVia");
    QTest::addColumn<QString>("shipDate");
    QTest::addColumn<QStringList>("lines");
    const QStringList full{"Bob Ray", "9 Pine St", "", "Akron", "OH", "44308"};
    // The block is at x 7200 from 2808, stepping 233; the empty apartment gives no line, and city,
    // state and zip print as "Akron,OH 44308".
    const QStringList block{"text 7200,2808 SHIPPED TO:", "text 7200,3041 Bob Ray",
                            "text 7200,3274 9 Pine St", "text 7200,3507 Akron,OH 44308"};
    // An all-empty address prints nothing at all, even with a ship via and a date.
    QTest::newRow("all empty: nothing") << QStringList{"", "", "", "", "", ""} << "UPS"
                                        << "1/31/2024" << QStringList{};
    // "None" drops the whole line at y 6192, so the ship date text is never used.
    QTest::newRow("None: no shipping line") << full << "None"
                                            << "not read" << block;
    // The row named today uses 1/31/2024, the later one 2/1/2024; the later date moves the text to
    // x 9360.
    QTest::newRow("today: shipped on") << full << "UPS"
                                       << "1/31/2024"
                                       << (QStringList(block) << "text 720,6192 Ref 7"
                                                              << "text 4032,6192 UPS"
                                                              << "text 9216,6192 Shipped On - 1/31/2024");
    // A ship via stops before the rule of the price column (7920).
    QTest::newRow("a long ship via") << full << "UPS GROUND FREIGHT COLLECT ON DELIVERY ACCOUNT 1Z999AA1"
                                     << "1/31/2024"
                                     << (QStringList(block) << "text 720,6192 Ref 7"
                                                            << "text 4032,6192 UPS GROUND FREIGHT COLLECT"
                                                            << "text 9216,6192 Shipped On - 1/31/2024");
    QTest::newRow("later: scheduled") << full << "UPS"
                                      << "2/1/2024"
                                      << (QStringList(block) << "text 720,6192 Ref 7"
                                                             << "text 4032,6192 UPS"
                                                             << "text 9360,6192 Sheduled - 2/1/2024");
}

void TestInvoicePrint::shippedTo() {
    QFETCH(QStringList, address);
    QFETCH(QString, shipVia);
    QFETCH(QString, shipDate);
    QFETCH(QStringList, lines);
    PrintFixture f;
    f.options.Color = true;
    Printout& p = f.start();
    p.SetPrintFont(10, true, false);
    PrintShippedTo(p, address[0], address[1], address[2], address[3], address[4], address[5], shipVia,
                   shipDate, "Ref 7");
    QStringList got;
    for (const R::Call& c : f.rec.calls) {
        // Every call, block and shipping line alike, must be red.
        QCOMPARE(c.color, 0xFF0000);
        got << QString("text %1,%2 %3").arg(qRound(c.x)).arg(qRound(c.y)).arg(c.text);
    }
    QCOMPARE(got, lines);
    QCOMPARE(f.rec.ForeColor, lines.isEmpty() ? 0 : 0);
}

void TestInvoicePrint::linePositions() {
    PrintFixture f;
    f.options.Color = true;
    Printout& p = f.start();
    // The narrative puts the first row at 8496, an inch below 7056.
    p.NarrativeFlag = true;
    p.SetPrintFont(10, true, false);
    QList<PrintRow> rows{{"2", "Oil change with a description long enough to take a second line", "1/31/2024",
                          "$24.50", "$49.00"},
                         {"1.5 Hrs", "Labor", "", "$60.00", "$90.00"}};
    PrintInvoiceLines(p, SampleInvoicePage(), rows);
    const double h = f.rec.textHeight();
    // The description wraps onto two lines, so the second row starts two line heights lower.
    const double y1 = 8496, y2 = 8496 + 2 * h; // the long description pushes row 2 down
    // Checks that the text ends at the given right edge, at y, in red: quantities end at 1224,
    // prices at 9360, totals at 11520.
    auto at = [&](const QString& text, double right, double y) {
        const R::Call* c = f.rec.find(text);
        QVERIFY2(c, qPrintable(text));
        QCOMPARE(qRound(c->x + f.rec.textWidth(text)), qRound(right));
        QCOMPARE(c->y, y);
        QCOMPARE(c->color, 0xFF0000);
    };
    at("2", 1224, y1);
    at("$24.50", 9360, y1);
    at("$49.00", 11520, y1);
    // The date is centred on 2520.
    QCOMPARE(qRound(f.rec.find("1/31/2024")->x + f.rec.textWidth("1/31/2024") / 2), 2520);
    // The two pieces of the wrapped description are the fifth and sixth recorded texts; joined
    // they must give the whole description, each one starting at 3312.
    const QStringList description = f.rec.texts().mid(4, 2);
    QCOMPARE(description.join(QString()), rows[0][1]);
    for (const QString& part : description)
        QCOMPARE(f.rec.find(part)->x, 3312.0);
    at("1.5 Hrs", 1224, y2);
    at("$90.00", 11520, y2);
    QCOMPARE(f.rec.find("Labor")->y, y2);
    QCOMPARE(f.rec.ForeColor, 0);
}

void TestInvoicePrint::pageBreaks_data() {
    // A large negative value gives no rows through qMax; -1 in rowsOnLastPage means the count is
    // not checked.
    QTest::addColumn<int>("fromLast"); // rows relative to the most that leave the totals on page 1
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::newRow("no lines") << -1000 << 1 << 0;
    QTest::newRow("a page of rows") << 0 << 1 << -1;
    QTest::newRow("one more: the totals alone on page 2") << 1 << 2 << 0;
    QTest::newRow("two more: one row on page 2") << 2 << 2 << 1;
}

void TestInvoicePrint::pageBreaks() {
    QFETCH(int, fromLast);
    QFETCH(int, pages);
    QFETCH(int, rowsOnLastPage);
    PrintFixture f;
    Printout& p = f.start();
    p.SetPrintFont(10, true, false);
    const double h = f.rec.textHeight();
    // Row k (from 1) starts at 7056 + (k - 1) h; after it the page breaks when 7056 + k h + h
    // reaches 11880.
    int full = 1;
    // Stops at the first full for which row full + 1 would break the page: with h 240, full + 1 =
    // 20 gives 7056 + 20·240 + 240 = 12096, so full is 19.
    while (7056 + (full + 1) * h + h < 11880)
        ++full;
    const int count = qMax(0, full + fromLast);
    PrintSampleInvoice(p, SampleInvoicePage(), SampleRows(count));
    QCOMPARE(f.rec.Page(), pages);
    int onLast = 0;
    for (const R::Call& c : f.rec.calls) {
        if (c.kind != R::Text || !c.text.startsWith("Service ")) continue;
        // No row may reach the 11880 line on any page.
        QVERIFY2(c.y + h < 11880, qPrintable(c.text));
        if (c.page == pages) ++onLast;
    }
    if (rowsOnLastPage >= 0) QCOMPARE(onLast, rowsOnLastPage);
    // The totals on the last page.
    QCOMPARE(f.rec.find("Sub-Total")->page, pages);
    QCOMPARE(f.rec.find("$1,240.50")->page, pages);
}

void TestInvoicePrint::continuationPage() {
    PrintFixture f;
    f.options.Color = true;
    f.options.RemittanceSlip = true;
    // The test never sets NarrativeFlag, yet the first row lands at 8496, an inch lower; the
    // narrative folder and the empty narrative file for 20240007 are set up with it.
    f.data.mkdir("/VelmarInvoicer/Narratives");
    f.data.put("/Backup/VelmarInvoicer/Narratives/20240007.txt", "");
    InvoicePage page = SampleInvoicePage();
    // "01/05/2024" printing as "Date 1/5/2024" on page 2 shows the date is parsed, not copied.
    page.InvoiceDate = "01/05/2024";
    Printout& p = f.start();
    PrintSampleInvoice(p, page, SampleRows(25));
    QCOMPARE(f.rec.Page(), 2);
    const QStringList two = f.rec.texts(2);
    // Frame, headings, data block with the page number and the date read as a date, address.
    QCOMPARE(two.mid(0, 2), (QStringList{"INVOICE", "Acme Repair"}));
    for (const char* t : {"QTY", "Date 1/5/2024", "Page  2", "Amount Enclosed              _______________",
                          "Reference", "Ann Lee", "Dayton, OH 45402"})
        QVERIFY2(two.contains(t), t);
    // The detach line appears on page 1 only.
    QVERIFY(!two.contains("Detach Here and Return Top Section"));
    QVERIFY(f.rec.texts(1).contains("Detach Here and Return Top Section"));
    // 2.3 × 1440 = 3312 twips.
    QCOMPARE(f.rec.find("Ann Lee")->y, 2.3 * 1440);
    // The narrative moves the first row of every page down an inch.
    QCOMPARE(f.rec.find("Service 1")->y, 8496.0);
    const QString firstOnTwo = two.filter("Service ").value(0);
    QVERIFY(!firstOnTwo.isEmpty());
    QCOMPARE(f.rec.find(firstOnTwo)->y, 8496.0);
    // Page 2 has exactly one box, the frame, in 0x0000c0 with width 6.
    QCOMPARE(f.rec.lines({R::Box}, 2), QStringList{"box 360,504-11880,5040 w6 #0000c0"});
}

void TestInvoicePrint::totals_data() {
    QTest::addColumn<bool>("color");
    QTest::addColumn<bool>("terms");
    QTest::newRow("colour, terms on file") << true << true;
    QTest::newRow("mono, no terms") << false << false;
}

void TestInvoicePrint::totals() {
    QFETCH(bool, color);
    QFETCH(bool, terms);
    PrintFixture f;
    f.options.Color = color;
    f.options.TaxHeading1 = "State Tax";
    f.options.TaxHeading2 = "City Tax";
    if (terms) f.data.put("/StatementTerms.txt", "Net 30 days, 1.5% after\r\nsecond line\r\n");
    Printout& p = f.start();
    p.Printer.ForeColor = 0x00FF00; // the labels keep the colour left before them
    // Row 4 gets an empty label and no amount, while the zero amounts still print as $0.00.
    const InvoiceAmounts amounts{Money::fromCents(123450), Money::fromCents(600), Money(),
                                 Money::fromCents(124050), std::nullopt,          Money()};
    PrintInvoiceTotals(p, amounts, ReadInvoiceFiles(p.Store, "20240007").Terms);
    const QString hi = color ? "#ff0000" : "#000000", total = color ? "#0000ff" : "#000000";
    QStringList want;
    const QStringList labels{"Sub-Total", "State Tax", "City Tax", "", "Handling", "Total"};
    for (int k = 0; k < 6; ++k)
        want << QString("text 8064,%1 10b #00ff00 %2").arg(12312 + 360 * k).arg(labels[k]);
    // The recorder's font is set here only so that textWidth measures the expected amounts at bold
    // 10.
    f.rec.FontSize = 10, f.rec.FontBold = true;
    // Amounts end at 11520, so x is 11520 minus the width at the given size; the total is measured
    // and printed at 12 point.
    auto amount = [&](int row, const QString& text, int size, const QString& ink) {
        f.rec.FontSize = size;
        return QString("text %1,%2 %3b %4 %5")
            .arg(qRound(11520 - f.rec.textWidth(text)))
            .arg(12312 + 360 * (row - 1))
            .arg(size)
            .arg(ink, text);
    };
    want << amount(1, "$1,234.50", 10, hi) << amount(2, "$6.00", 10, hi) << amount(3, "$0.00", 10, hi)
         << amount(5, "$0.00", 10, hi) << amount(6, "$1,240.50", 12, total);
    f.rec.FontSize = 12;
    // Only the first line of the terms file prints, at x 1872, one 12-point line below 14112, in
    // the total's colour; with no file the text is empty but the call is still expected.
    want << QString("text 1872,%1 12b %2 %3")
                .arg(qRound(14112 + f.rec.textHeight()))
                .arg(total, terms ? "Net 30 days, 1.5% after" : "");
    QCOMPARE(f.rec.lines(), want);
}

// The longest amounts a line or a total holds (9999 units at $12,345.67) are printed whole, ending where they
// always do, and smaller where their size would reach the rule on the left of their cell.
void TestInvoicePrint::amountsStayInTheirCells() {
    PrintFixture f;
    Printout& p = f.start();
    p.SetPrintFont(10, true, false);
    PrintInvoiceLines(p, SampleInvoicePage(),
                      {{"9999", "Wheel bearing", "1/31/2024", "$12,345,678.90", "$123,444,321.33"},
                       {"1", "Labor", "1/31/2024", "$60.00", "$60.00"}});
    // Thirty such lines.
    const Money big = Money::fromCents(370332963990);
    PrintInvoiceTotals(p, {big, big, big, big, big, big}, QString());
    struct Cell {
        double left, right;
    };
    // Each cell runs from the rule on its left to where its text ends on the right.
    const Cell price{7920, 9360}, amount{10080, 11520};
    const struct {
        QString text;
        Cell cell;
        int size; // the size it is printed in when it fits
        // The big figure appears five times in the 10-point total rows and once as the 12-point
        // total.
        int count;
    } amounts[] = {{"$12,345,678.90", price, 10, 1},
                   {"$123,444,321.33", amount, 10, 1},
                   {big.toCurrencyText(), amount, 10, 5},
                   {big.toCurrencyText(), amount, 12, 1},
                   {"$60.00", price, 10, 1},
                   {"$60.00", amount, 10, 1}};
    // A separate recorder measures the widths, so f.rec's own font state stays as the printing
    // left it.
    RecordingPrinter font;
    font.FontName = f.rec.FontName;
    font.FontBold = true;
    for (const auto& a : amounts) {
        int found = 0;
        for (const R::Call& c : f.rec.calls) {
            // Only calls with this text that start inside the cell are counted.
            if (c.text != a.text || qRound(c.x) < a.cell.left || c.x > a.cell.right) continue;
            // The 12-point total is the one at y 14112; other rows must lie elsewhere.
            if ((a.size == 12) != (qRound(c.y) == 14112)) continue; // the total, in its own size
            ++found;
            font.FontSize = c.size;
            // The text starts at least kColumnGap right of the cell's left rule, ends on the right
            // edge, is never larger than its size, and keeps that size whenever it fits in the
            // cell minus the gap.
            QVERIFY2(c.x >= a.cell.left + kColumnGap, qPrintable(a.text));
            QCOMPARE(qRound(c.x + font.textWidth(c.text)), qRound(a.cell.right));
            QVERIFY2(c.size <= a.size, qPrintable(a.text));
            font.FontSize = a.size;
            if (font.textWidth(a.text) <= a.cell.right - a.cell.left - kColumnGap) QCOMPARE(c.size, a.size);
        }
        // The exact count guards against an amount printed twice or missing.
        QVERIFY2(found == a.count, qPrintable(QString("%1: %2").arg(a.text).arg(found)));
    }
}

void TestInvoicePrint::unreadableValuesFail() {
    // The invoice date is read as a date on a continuation page.
    PrintFixture f;
    Printout& p = f.start();
    InvoicePage page = SampleInvoicePage();
    page.InvoiceDate = "soon";
    // Thirty rows run onto a continuation page, where "soon" cannot be read as a date, so
    // PrintError is thrown.
    QVERIFY_THROWS_EXCEPTION(PrintError, PrintInvoiceLines(p, page, SampleRows(30)));
}

QTEST_MAIN(TestInvoicePrint)
#include "tst_invoice_print.moc"
