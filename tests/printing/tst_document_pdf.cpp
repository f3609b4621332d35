// Every printed document, with the longest texts the data files hold, drawn to a PDF file on
// the printer back end and read back with poppler's pdftotext: no two words on a page may lie
// over each other, and what follows the letterhead starts below its last line.
#include "PdfText.h"
#include "TestData.h"

#include "core/Money.h"
#include "invoicing/InvoicesReportPrint.h"
#include "invoicing/SalesReportPrint.h"
#include "printing/InvoicePrint.h"
#include "printing/SchedulePrint.h"
#include "printing/WorkOrderPrint.h"
#include "printrun/PaperPrinter.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace printing;

namespace {

// One word pdftotext reported; page counts from 1 because each page tag is counted before its
// words.
struct Word {
    int page;
    QString text;
    QRectF box; // points
};

// Every word of the file with its page and box, in pdftotext's reading order.
QList<Word> pdfWords(const QString& file) {
    // With -bbox-layout and "-" as output, pdftotext writes an XHTML listing to stdout; the regex
    // below keeps only page openings and word elements, skipping the block, line and flow tags
    // around them.
    const QString html = runTool("pdftotext", {"-bbox-layout", file, "-"});
    // The first alternative matches a page start; the second captures xMin, yMin, xMax, yMax and
    // the word's text, in that order.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Only the page alternative makes the whole match exactly "<page ", so any other match is
        // a word.
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // Only &amp; is turned back, since nearly every long test text contains '&'; other
        // entities stay as pdftotext wrote them.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({page, text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

// The first place on page 1 where the words follow each other as in the phrase.
const Word* findPhrase(const QList<Word>& words, const QString& phrase) {
    // Splits on single spaces, so a phrase such as "Tel No 650-555-0100" must come back as exactly
    // three consecutive words.
    const QStringList parts = phrase.split(QLatin1Char(' '));
    // The bound keeps i + k inside the list; a phrase longer than the word list finds nothing.
    for (qsizetype i = 0; i + parts.size() <= words.size(); ++i) {
        // Only a start on page 1 counts, so a repeated letterhead on later pages is never matched.
        bool match = words[i].page == 1;
        for (qsizetype k = 0; match && k < parts.size(); ++k)
            match = words[i + k].text == parts[k];
        if (match) return &words[i];
    }
    return nullptr;
}

// Words whose boxes share more than this across and down (points) lie over each other.
constexpr double kTolerance = 0.75;

// Upper-cases the text and repeats it, space-separated, until it reaches the width, cuts it to the
// width, trims trailing spaces and pads back with dots, so the result is always exactly width
// characters: upper("abcd", 5) grows to "ABCD ABCD", is cut to "ABCD ", trimmed to "ABCD" and
// padded to "ABCD.".
QString upper(const QString& text, int width) {
    QString out = text.toUpper();
    while (out.size() < width)
        out += QLatin1Char(' ') + text.toUpper();
    return out.left(width).trimmed().leftJustified(width, QLatin1Char('.'));
}

// 46 characters cut to 45, giving "NORTHSIDE PLUMBING, HEATING & AIR CONDITIONIN".
const QString kCustomer = upper("Northside Plumbing, Heating & Air Conditioning", 45);
// kAccount and kInvoiceNo are 20 digits each, the run the \d{20} check below watches for.
const QString kAccount = QStringLiteral("40012345678901234567");
const QString kInvoiceNo = QStringLiteral("20241210000000000045");
const QString kWebSite = upper("WWW.NWREGIONAL.EXAMPLE/SERVICE & REPAIR APPOINTMENTS ONLINE", 60);
const QString kAmount = QStringLiteral("$123,444,321.33");
const QString kPrice = QStringLiteral("$12,345.67");
const QString kTotal = QStringLiteral("$1,333,333.32");
const QString kStreet = upper("12345 North Westminster & Harbour Boulevard", 35);
const QString kApt = upper("Building C & Suite 1200, Rear Entrance", 25);

// The two-digit number leads each text; the phrase with "01 " is exactly 60 characters, so upper
// only upper-cases it and every row stays distinct.
QString service(int n) {
    return upper(QStringLiteral("%1 Heavy duty serpentine belt & tensioner with idler pulleys")
                     .arg(n, 2, 10, QChar('0')),
                 60);
}
// As with service, "01 " plus the phrase is exactly 50 characters.
QString item(int n) {
    return upper(
        QStringLiteral("%1 Wheel bearing & hub assembly, front, heavy duty").arg(n, 2, 10, QChar('0')), 50);
}

// Every business line filled at its width, the web-site line too.
PrintOptions fullOptions() {
    PrintOptions o;
    o.BusinessName = upper("Northwestern Regional Service & Repair Center", 45);
    o.BusinessAddress1 = upper("12345 North Westminster & Harbour Boulevard", 45);
    o.BusinessAddress2 = upper("Building C & Suite 1200", 45);
    o.BusinessCity = upper("Mountain View & Sunnyvale Heights", 30);
    o.BusinessState = QStringLiteral("CA");
    o.BusinessZip = QStringLiteral("94043-1351");
    o.BusinessPhone = QStringLiteral("650-555-0100");
    o.BusinessInfo = upper("SERVICE@NORTHWESTERNREGIONAL.EXAMPLE & FAX 650-555-0101", 60);
    o.BusinessTaxId = upper("FEIN 12-3456789 & VAT GB123456789", 40);
    o.WebSite = kWebSite;
    o.RemittanceSlip = true;
    return o;
}

// Twelve services and 45 sold items, each item with a four-digit quantity, so the document has to
// cope with long lists of the longest texts.
WorkOrderData workOrder() {
    WorkOrderData d;
    d.SchedDate = QDate(2024, 12, 10);
    d.AcctNo = kAccount;
    d.Number = QStringLiteral("32767 - 345-32767");
    d.CustomerName = kCustomer;
    d.Address = kStreet;
    d.Apt = kApt;
    d.City = upper("Mountain View & Sunnyvale", 20);
    d.St = QStringLiteral("CA");
    d.Zip = QStringLiteral("94043-1351");
    for (int n = 1; n <= 12; ++n)
        d.Services.append({service(n), QStringLiteral("12:45"), kPrice});
    d.Comments = upper("Gate code 4477 & ring twice", 60);
    for (int n = 1; n <= 45; ++n)
        d.SoldItems.append({QStringLiteral("9999"), item(n)});
    return d;
}

// The return parts and the disclaimer or terms at the given lengths; the custom texts are
// typed in a box with no limit.
WorkOrderOptions workOrderOptions(WorkOrderOptions::Extra choice, int returnParts, int extra) {
    // The width arguments let a text be stretched by repetition: with extra at 2000 each custom
    // text is the phrase repeated to 2000 characters.
    WorkOrderOptions o;
    o.Instructions = true;
    o.returnParts = upper("Return all replaced parts & cores to the customer", returnParts);
    o.choice = choice;
    o.CustomTerms = upper("Payment is due on completion & parts remain ours until paid", extra);
    o.CustomDisclaimer = upper("Any alteration & deviation will be executed only upon written orders", extra);
    return o;
}

// A new invoice prints "None" as ship via, a detach line and no shipped-to block; a reprint has a
// 60-character ship via, no detach line and the shipped-to block.
InvoicePrintout invoice(bool reprint) {
    InvoicePrintout v;
    InvoicePage& page = v.page;
    page.AcctNo = v.headerAccount = kAccount;
    page.InvoiceNo = kInvoiceNo;
    page.InvoiceDate = QStringLiteral("12/10/2024");
    page.Reference = upper("PO 2024-11-0375 & Addendum", 25);
    page.Name = kCustomer;
    page.Address = kStreet;
    page.Apt = kApt;
    page.City = upper("Mountain View & Sunnyvale Heights", 25);
    page.State = QStringLiteral("CA");
    page.Zip = QStringLiteral("94043-1351");
    page.Attention = upper("Accounts Payable & Receiving", 25);
    // Only the sibling program's files carry a ship via.
    page.ShipVia = reprint ? upper("UPS Ground & Freight Collect, Account 1Z999AA10123456784", 60)
                           : QStringLiteral("None");
    page.ShipDate = QStringLiteral("12/10/2024");
    // Odd rows take a service text and even rows an item text, so both widths appear in the
    // description column.
    for (int n = 1; n <= 30; ++n)
        v.rows.append({QStringLiteral("9999"), n % 2 ? service(n) : item(n), QStringLiteral("12/10/2024"),
                       kPrice, kAmount});
    // 133333332 cents is $1,333,333.32, the same figure as kTotal, used for all six amounts.
    const Money big = Money::fromCents(133333332);
    v.amounts = {big, big, big, big, big, big};
    v.detachLine = !reprint;
    if (reprint)
        v.shippedTo =
            std::array<QString, 6>{kCustomer, page.Address, page.Apt, page.City, page.State, page.Zip};
    return v;
}

// One schedule page of 48 quarter-hour rows, each row holding a full 60-character service text.
WorkSchedulePage daySchedule() {
    WorkSchedulePage page;
    page.Date = QDate(2024, 12, 10);
    page.pointOfService = upper("Bay 8 Heavy Duty Truck & Trailer", 32);
    const QString times[] = {"00", "15", "30", "45"};
    for (int r = 1; r <= 48; ++r) {
        // Rows 1–24 run from 6 to 11 o'clock and rows 25–48 from 1 to 6: row 25 gives 1 + 0/4 = 1,
        // row 48 gives 1 + 23/4 = 6.
        const int hour = r <= 24 ? 6 + (r - 1) / 4 : 1 + (r - 25) / 4;
        const int booking = (r - 1) / 3; // a booking of three slots
        QString name;
        // Of each three-row booking the first row carries the 45-character name, the second a
        // phone text and the third no name.
        if ((r - 1) % 3 == 0)
            name = upper(QStringLiteral("Featherstonehaugh-Wilkinson & Sons %1").arg(booking), 45);
        if ((r - 1) % 3 == 1) name = QStringLiteral("Tel.  (650)555-0123");
        page.Rows.append({QString::number(hour) + ":" + times[(r - 1) % 4], name, service(r)});
    }
    return page;
}

// Sixty rows, each with a 20-digit invoice number (an 18-digit prefix plus the two-digit row), the
// customer cut to 30 characters and kTotal in all four amount columns.
salesreport::Data salesData() {
    salesreport::Data d;
    d.from = QStringLiteral("12/10/2024");
    d.to = QStringLiteral("12/31/2024");
    d.associate = upper("Bay 8 Heavy Duty Truck & Trailer", 25);
    for (int n = 1; n <= 60; ++n)
        d.rows.append({QStringLiteral("202412100000000000%1").arg(n, 2, 10, QChar('0')),
                       QStringLiteral("12/10/2024"), kCustomer.left(30), kTotal, kTotal, kTotal, kTotal});
    d.totals = {kAmount, kAmount, kAmount, kAmount};
    return d;
}

// Like salesData, but the customer is left at its full 45 characters.
invoicesreport::Data invoicesData() {
    invoicesreport::Data d;
    d.title = QStringLiteral("Completed Invoices");
    for (int n = 1; n <= 60; ++n)
        d.rows.append({QStringLiteral("202412100000000000%1").arg(n, 2, 10, QChar('0')),
                       QStringLiteral("12/10/2024"), kCustomer, kAmount});
    return d;
}

using Draw = std::function<void(Printout&)>;

} // namespace

// Each data row draws one document to its own PDF and checks it for overlapping words, joined
// texts, words off the paper and text crossing the letterhead.
class TestDocumentPdf : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void noWordsOverlap_data();
    void noWordsOverlap();

  private:
    // A single temporary folder for the run; each row writes a file named after its data tag into
    // it.
    QTemporaryDir m_dir;
};

// Every row reads its PDF back with pdftotext, so the run fails at once when the tool is not on
// the path.
void TestDocumentPdf::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is needed");
}

void TestDocumentPdf::noWordsOverlap_data() {
    QTest::addColumn<Draw>("draw");
    // The letterhead's last line, and the first line printed below the letterhead.
    QTest::addColumn<QString>("letterheadEnd");
    QTest::addColumn<QString>("below");
    const QString customer = kCustomer.section(' ', 0, 1);
    const QString web = kWebSite.section(' ', 0, 0);
    QTest::newRow("day schedule") << Draw([](Printout& p) { PrintSchedulePage(p, daySchedule(), 0); })
                                  << "Tel No 650-555-0100"
                                  << "START";
    using Extra = WorkOrderOptions::Extra;
    // The first row keeps the texts moderate; the other two stretch the extra text to 2000
    // characters, and the last also makes the return-parts text 400.
    const struct {
        const char* name;
        Extra choice;
        int returnParts, extra;
    } workOrders[] = {{"work order", Extra::CustomTerms, 200, 180},
                      {"work order, long terms", Extra::CustomTerms, 200, 2000},
                      {"work order, long disclaimer", Extra::CustomDisclaimer, 400, 2000}};
    for (const auto& w : workOrders)
        QTest::newRow(w.name) << Draw([w](Printout& p) {
            p.SetupPrinter("Portrait", 0);
            PrintWorkOrder(p, workOrder(), workOrderOptions(w.choice, w.returnParts, w.extra));
        }) << web << customer;
    QTest::newRow("work order summary") << Draw([](Printout& p) {
        p.SetupPrinter("Portrait", 0);
        PrintSummaryReport(p, workOrder());
    }) << web << customer;
    QTest::newRow("pick list") << Draw([](Printout& p) { PrintPicklist(p, workOrder()); }) << web << customer;
    QTest::newRow("new invoice") << Draw([](Printout& p) {
        p.SetupPrinter("Portrait", 0);
        PrintInvoice(p, invoice(false));
    }) << web << customer;
    QTest::newRow("reprinted invoice") << Draw([](Printout& p) {
        p.SetupPrinter("Portrait", 0);
        PrintInvoice(p, invoice(true));
    }) << web << customer;
    QTest::newRow("invoices report") << Draw([](Printout& p) {
        invoicesreport::PrintInvoicesReport(p, invoicesData());
    }) << web << "Invoice No. Invoice Date";
    QTest::newRow("sales report") << Draw([](Printout& p) { salesreport::PrintSalesReport(p, salesData()); })
                                  << web << "Sales Report for";
}

void TestDocumentPdf::noWordsOverlap() {
    QFETCH(Draw, draw);
    QFETCH(QString, letterheadEnd);
    QFETCH(QString, below);
    // For example, "pick list.pdf" in the temporary folder.
    const QString file = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    {
        PaperPrinter paper(printer);
        // Each row gets its own data folder, which supplies the store the Printout reads from.
        TempDataFolder data;
        const PrintOptions options = fullOptions();
        Printout p(paper, options, data.store(), QDate(2024, 12, 10));
        draw(p);
        // The row fails when the Printout recorded anything in PartsNotDrawn.
        QVERIFY(p.PartsNotDrawn.isEmpty());
        paper.endDoc();
    }
    const QList<Word> words = pdfWords(file);
    // More than 50 words are required so that an empty or unreadable file cannot pass the checks
    // below with nothing to compare.
    QVERIFY2(words.size() > 50, qPrintable(file));
    QStringList overlaps;
    // Every pair of words is compared once; pairs on different pages are skipped.
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype k = i + 1; k < words.size(); ++k) {
            const Word &a = words[i], &b = words[k];
            if (a.page != b.page) continue;
            // A heading drawn twice at one place reads as one.
            if (a.text == b.text && (a.box.topLeft() - b.box.topLeft()).manhattanLength() < 0.5) continue;
            const QRectF both = a.box.intersected(b.box);
            // A pair counts only when the shared area exceeds 0.75 pt both across and down, so
            // boxes that touch pass: two boxes that share 2 pt across but 0.5 pt down are not
            // reported.
            if (both.width() > kTolerance && both.height() > kTolerance)
                overlaps << QStringLiteral("page %1: \"%2\" (%3, %4) over \"%5\" (%6, %7)")
                                .arg(a.page)
                                .arg(a.text)
                                .arg(a.box.left())
                                .arg(a.box.top())
                                .arg(b.text)
                                .arg(b.box.left())
                                .arg(b.box.top());
        }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join('\n')));
    // Nor do two texts meet so closely that they read as one word: an amount or a 20-digit number
    // run together with the text beside it.
    static const QRegularExpression joined(QStringLiteral(R"(\$.*\$|\S\$|\d{20}\S)"));
    QStringList runTogether;
    for (const Word& w : words)
        if (joined.match(w.text).hasMatch())
            runTogether << QStringLiteral("page %1: \"%2\"").arg(w.page).arg(w.text);
    // The same joined text found several times on a page is reported once.
    runTogether.removeDuplicates();
    QVERIFY2(runTogether.isEmpty(), qPrintable(runTogether.join('\n')));
    // Every page's words stay on the paper.
    for (const Word& w : words)
        QVERIFY2(w.box.right() <=
                     (printer.pageLayout().orientation() == QPageLayout::Landscape ? 792 : 612) + 0.5,
                 qPrintable(w.text));

    // Both searches are on page 1 only.
    const Word* end = findPhrase(words, letterheadEnd);
    const Word* next = findPhrase(words, below);
    QVERIFY2(end, qPrintable(letterheadEnd));
    QVERIFY2(next, qPrintable(below));
    // pdftotext's y grows downward, so the first text below must start no more than 0.75 pt above
    // the bottom of the letterhead's last line.
    QVERIFY2(next->box.top() >= end->box.bottom() - kTolerance,
             qPrintable(QStringLiteral("\"%1\" at %2 pt, the letterhead's last line \"%3\" down to %4 pt")
                            .arg(below)
                            .arg(next->box.top())
                            .arg(letterheadEnd)
                            .arg(end->box.bottom())));
}

QTEST_MAIN(TestDocumentPdf)
#include "tst_document_pdf.moc"
