/*
 * Tests PrintDocument, which runs a print job from start to finish: it may show the printer
 * dialog, opens a job under the given job name, calls the drawing function with a Printout, and
 * returns Printed, Cancelled or Failed, prompting the user in the last two cases. TestApp supplies
 * the dialogs, prompter and beeper; RecordedJobs captures each job's calls, and tests without it
 * write real PDF files, read back with pdftotext, pdfinfo and pdftoppm through runTool. The file
 * also covers PaperPrinter's helpers that pick PDF file names and turn a printer's page layout
 * into a printable area. SystemPrinter is shared by every test and keeps its destination and copy
 * count between jobs, so init resets it.
 */
#include "ModalAnswers.h"
#include "Mouse.h"
#include "PdfText.h"
#include "PrintFixture.h"
#include "RecordedJobs.h"
#include "SampleInvoice.h"
#include "TestApp.h"
#include "core/DataError.h"
#include "invoicing/InvoicesReportPrint.h"
#include "invoicing/SalesReportPrint.h"
#include "platform/QtServices.h"
#include "printing/SchedulePrint.h"
#include "printrun/PaperPrinter.h"
#include "printrun/PrintRun.h"
#include "state/DataFolder.h"

#include <QAbstractButton>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace printing;

namespace {

// One word of a PDF page as pdftotext places it, in twips.
struct Word {
    // Box edges are stored in twips, the unit the printing code uses, so positions compare
    // directly with its layout numbers.
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of each page (points x 20 = twips).
QList<QList<Word>> pdfWords(const QString& file) {
    // With -bbox-layout, pdftotext writes XHTML with one word element per word holding its box in
    // points; "-" sends that output to standard output.
    const QString html = runTool("pdftotext", {"-bbox-layout", file, "-"});
    QList<QList<Word>> pages;
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // Splitting at "<page " leaves the header before the first page in parts[0], which is why the
    // loop starts at 1; each later part is one page.
    const QStringList parts = html.split("<page ");
    for (int i = 1; i < parts.size(); ++i) {
        QList<Word> words;
        for (auto it = word.globalMatch(parts[i]); it.hasNext();) {
            const auto m = it.next();
            QString text = m.captured(5);
            // Only the four entities that can appear in word text are turned back into characters.
            text.replace("&amp;", "&").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">");
            // Points times 20 are twips: an xMax of 576 points is 11520 twips, the right edge of
            // the amounts.
            words.append({text, m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20,
                          m.captured(3).toDouble() * 20, m.captured(4).toDouble() * 20});
        }
        pages << words;
    }
    return pages;
}

QStringList texts(const QList<Word>& words) {
    QStringList out;
    for (const Word& w : words)
        out << w.text;
    return out;
}

// The fixture's options with colour turned on, which is how an invoice prints in these tests.
PrintOptions invoiceOptions() {
    PrintOptions o = PrintFixture().options;
    o.Color = true;
    return o;
}

// The "Title" pdfinfo reads from a PDF file: the name its job was given.
QString pdfTitle(const QString& file) {
    // MultilineOption lets ^ and $ match each line of pdfinfo's output; without a Title line the
    // capture, and so the result, is empty.
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"),
                                          QRegularExpression::MultilineOption);
    return title.match(runTool("pdfinfo", {file})).captured(1).trimmed();
}

// The pixels of a PDF's first page that are coloured (not black, white or grey), rendered at
// 50 dots per inch.
int colouredPixels(const QString& file) {
    QTemporaryDir dir;
    const QString base = dir.filePath("page");
    // -singlefile writes base.png with no page-number suffix, which is the name the next line
    // loads.
    runTool("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", file, base});
    const QImage image(base + ".png");
    // -1 means nothing was rendered, for instance when the tool is missing, so a comparison with 0
    // cannot pass by accident.
    if (image.isNull()) return -1;
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Chroma is the spread between the strongest and weakest channel: any grey has 0 and a
            // pure blue of 192 has 192; a pixel with a spread of 60 or less counts as grey.
            const int chroma =
                qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue()));
            if (chroma > 60) ++coloured;
        }
    return coloured;
}

// The documents drawn after a coloured invoice in the colour tests; each prints all in black.
void drawBlackDocument(Printout& p, const QString& document) {
    // Each branch builds the least data its document needs and prints it on the same Printout;
    // none of them asks for colour.
    if (document == "invoices report") {
        invoicesreport::Data d;
        d.title = "Invoices Report";
        d.rows << invoicesreport::Row{"20240007", "1/31/2024", "Ann Lee", "$86.20"};
        invoicesreport::PrintInvoicesReport(p, d);
    } else if (document == "sales report") {
        salesreport::Data d;
        d.from = "1/1/2024";
        d.to = "1/31/2024";
        d.associate = "Front";
        d.rows << QStringList{"20240007", "1/31/2024", "Ann Lee", "$85.00", "$0.00", "$1.20", "$86.20"};
        d.totals = {"$85.00", "$0.00", "$1.20", "$86.20"};
        salesreport::PrintSalesReport(p, d);
    } else {
        WorkSchedulePage page;
        page.Date = QDate(2024, 1, 31);
        page.pointOfService = "Front";
        // 48 numbered schedule rows, with one booking in row 8, so the page has text beside its
        // grid.
        for (int r = 0; r < 48; ++r)
            page.Rows << QStringList{QString::number(r), r == 8 ? "Ann Lee" : "", r == 8 ? "Tune Up" : ""};
        PrintSchedulePage(p, page, 1);
    }
}

// A two-page invoice.
void drawTwoPages(Printout& p) {
    p.SetupPrinter("Portrait", 1);
    // Twenty rows run the sample invoice onto a second page; invoiceToPdf checks that the same
    // count gives two pages.
    PrintSampleInvoice(p, SampleInvoicePage(), SampleRows(20));
}

void drawColouredInvoice(Printout& p) {
    p.SetupPrinter("Portrait", 1);
    PrintSampleInvoice(p, SampleInvoicePage(), SampleRows(3));
}

} // namespace

class TestPrintRun : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cancelledDialog();
    void failures_data();
    void failures();
    void noLetterheadReadsNoWebSite();
    void printedWithoutDialog();
    void noDestinationShowsTheDialog();
    void invoiceToPdf();
    void fileThatCannotBeWritten();
    void landscapeAfterPortrait();
    void nextFreeFileName();
    void fileForJob_data();
    void fileForJob();
    void filesNamedForTheirJobs();
    void eachJobInItsOwnColours_data();
    void eachJobInItsOwnColours();
    void printableArea_data();
    void printableArea();
    void copies_data();
    void copies();
    void copiesInOnePdf();
    void printerDialogOffersNoPages();

  private:
    // One folder serves the whole run, so each test that writes there uses file names of its own.
    QTemporaryDir m_dir;
};

void TestPrintRun::init() {
    // Every test starts with a printer that has nowhere to print yet.
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(QString());
    // The copy count is reset too, because a job's copies stay on the printer for the next job, as
    // copies shows.
    SystemPrinter().setCopyCount(1);
}

void TestPrintRun::cancelledDialog() {
    TestApp t;
    RecordedJobs jobs;
    t.dialogs.printOk = false;
    bool drawn = false;
    // With printOk false the dialog is refused, so no job is opened and the drawing function never
    // runs; the message names the document kind, not the job.
    const PrintResult r = PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show,
                                        invoiceOptions(), [&](Printout&) { drawn = true; });
    QCOMPARE(r, PrintResult::Cancelled);
    QVERIFY(!drawn);
    QCOMPARE(jobs.size(), 0);
    QCOMPARE(t.prompter.shown.size(), 1);
    QCOMPARE(t.prompter.shown[0].text, QString("The Invoice will not be Printed"));
    QCOMPARE(t.prompter.shown[0].title, t.app.title());
}

void TestPrintRun::failures_data() {
    // The invoice printed as the invoice form prints it, failing at one point.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message"); // %1: the data folder
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("started"); // a job was begun (and then thrown away)
    // "printer" sets failAt on the recorded jobs, so the printer fails partway through drawing;
    // the job has been begun and is then killed.
    QTest::newRow("printer refuses a drawing") << "printer"
                                               << "A Print Error has occurred"
                                               << "Print Error" << true;
    // "data" draws a ship date of "soon", which ends in the same print error as a printer failure.
    QTest::newRow("value the printer cannot print") << "data"
                                                    << "A Print Error has occurred"
                                                    << "Print Error" << true;
    // A failure that starts with '/' names a file; the read hook throws a DataError for it, and
    // the message gives that file's full path in the data folder.
    QTest::newRow("memo file cannot be read")
        << "/InvoiceMemo.txt"
        << "The Invoice was not printed.\nCannot read %1/InvoiceMemo.txt"
        << "File Error" << true;
    QTest::newRow("payment terms cannot be read")
        << "/StatementTerms.txt"
        << "The Invoice was not printed.\nCannot read %1/StatementTerms.txt"
        << "File Error" << true;
    // The letterhead's file is read before any job starts.
    QTest::newRow("web-site file cannot be read")
        << "/MyWebSite.txt"
        << "The Invoice was not printed.\nCannot read %1/MyWebSite.txt"
        << "File Error" << false;
}

void TestPrintRun::failures() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(bool, started);
    TestApp t;
    RecordedJobs jobs;
    t.data.put("/InvoiceMemo.txt", "Thank you\r\n");
    t.data.put("/StatementTerms.txt", "Net 30 days\r\n");
    t.data.put("/MyWebSite.txt", "\"acme.example\"\r\n");
    const bool fileFails = failure.startsWith('/');
    // failAt is 3, so the third drawing call fails.
    if (failure == "printer") jobs.failAt = 3;
    // The hook is static and sees every read, so it throws only for the full path of the file
    // under test.
    if (fileFails)
        DataStore::setReadFaultHook([&](const QString& path) {
            if (path == t.app.store().fullPath(failure))
                throw DataError(QStringLiteral("Cannot read %1").arg(path), path);
        });
    const InvoicePage page = SampleInvoicePage();
    // The stored print colour is set to an odd value first so the last check can show that a
    // failed run leaves it alone, while printedWithoutDialog shows that a printed run replaces it.
    t.app.data().settings().setPrintColor(0x42);
    const PrintResult r = PrintDocument(
        t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(), [&](Printout& p) {
            p.SetupPrinter("Portrait", 1);
            if (failure == "data") // a ship date that is no date
                PrintShippedTo(p, "Ann Lee", "", "", "", "", "", "UPS", "soon", "");
            PrintSampleInvoice(p, page, SampleRows(3));
        });
    // The hook is cleared at once, since a static hook left in place would make reads in later
    // tests fail.
    DataStore::setReadFaultHook({});
    QCOMPARE(r, PrintResult::Failed);
    QCOMPARE(jobs.size(), started ? 1 : 0);
    if (started) {
        // A started job is killed and never ended.
        QVERIFY(jobs[0].killed);
        QVERIFY(!jobs[0].ended);
        // The invoice's files are read before its first page is drawn.
        if (fileFails) QCOMPARE(jobs[0].lines(), QStringList{});
    }
    QCOMPARE(t.prompter.shown.size(), 1);
    QCOMPARE(t.prompter.shown[0].text, message.arg(t.app.store().folder()));
    QCOMPARE(t.prompter.shown[0].title, title);
    QCOMPARE(t.beeper.count, fileFails ? 1 : 0); // a file error beeps, as every file error does
    QCOMPARE(t.app.data().settings().printColor(), 0x42);
}

// A document without a letterhead (a day schedule) does not read the web-site file: one that
// cannot be read keeps nothing from printing.
void TestPrintRun::noLetterheadReadsNoWebSite() {
    // With the letterhead off, the run never reads the web-site file, so a fault on that file
    // cannot stop the job; it prints and shows no prompt.
    TestApp t;
    RecordedJobs jobs;
    t.data.put("/MyWebSite.txt", "\"acme.example\"\r\n");
    const QString site = t.app.store().fullPath("/MyWebSite.txt");
    DataStore::setReadFaultHook([&](const QString& path) {
        if (path == site) throw DataError(QStringLiteral("Cannot read %1").arg(path), path);
    });
    PrintOptions options = invoiceOptions();
    options.Letterhead = false;
    const PrintResult r = PrintDocument(t.app, "Report", "Schedule", PrinterDialog::Show, options,
                                        [](Printout& p) { p.Printer.print("x"); });
    DataStore::setReadFaultHook({});
    QCOMPARE(r, PrintResult::Printed);
    QCOMPARE(jobs.size(), 1);
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestPrintRun::printedWithoutDialog() {
    TestApp t;
    RecordedJobs jobs;
    // With RecordedJobs in place, WhenNeeded shows no dialog; the job carries the job name, not
    // the document kind.
    const PrintResult r = PrintDocument(t.app, "Work Order Summary Report", "Work Order Summary 2 - 31-1",
                                        PrinterDialog::WhenNeeded, invoiceOptions(), [](Printout& p) {
                                            p.SetupPrinter("Portrait", 1);
                                            p.SetPrintColor(true);
                                            p.Printer.print("x");
                                        });
    QCOMPARE(r, PrintResult::Printed);
    QCOMPARE(t.dialogs.printerDialogs, 0);
    QCOMPARE(jobs.size(), 1);
    QVERIFY(jobs[0].ended);
    QVERIFY(!jobs[0].killed);
    QCOMPARE(jobs[0].texts(), QStringList{"x"});
    QCOMPARE(jobs[0].name, QString("Work Order Summary 2 - 31-1"));
    // A printed run stores the options' TextColor as the print colour setting.
    QCOMPARE(t.app.data().settings().printColor(), invoiceOptions().TextColor);
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestPrintRun::noDestinationShowsTheDialog() {
    TestApp t;
    auto draw = [](Printout& p) { p.Printer.print("Summary"); };
    const QString kJob = "Work Order Summary 2 - 31-1";
    t.dialogs.printOk = false;
    // After init the printer has no destination, so WhenNeeded shows the dialog; when it is
    // refused, the prompt names the document kind.
    QCOMPARE(PrintDocument(t.app, "Work Order Summary Report", kJob, PrinterDialog::WhenNeeded,
                           invoiceOptions(), draw),
             PrintResult::Cancelled);
    QCOMPARE(t.dialogs.printerDialogs, 1);
    QCOMPARE(t.prompter.texts(), QStringList{"The Work Order Summary Report will not be Printed"});
    // Chosen once, the destination stays: the next document asks nothing.
    t.dialogs.printOk = true;
    t.dialogs.pdfPath = m_dir.filePath("summary.pdf");
    // The dialog is shown again after the cancelled run, and this time its answer is kept.
    QCOMPARE(PrintDocument(t.app, "Work Order Summary Report", kJob, PrinterDialog::WhenNeeded,
                           invoiceOptions(), draw),
             PrintResult::Printed);
    // The third run shows no dialog, as the count of 2 proves, and writes to a file named for the
    // job in the chosen file's folder.
    QCOMPARE(PrintDocument(t.app, "Work Order Summary Report", kJob, PrinterDialog::WhenNeeded,
                           invoiceOptions(), draw),
             PrintResult::Printed);
    QCOMPARE(t.dialogs.printerDialogs, 2);
    // The first goes to the file chosen for it; the next, without a dialog, to one named for it.
    QVERIFY(QFile::exists(m_dir.filePath("summary.pdf")));
    QVERIFY(QFile::exists(m_dir.filePath(kJob + ".pdf")));
    QVERIFY(!QFile::exists(m_dir.filePath("summary (2).pdf")));
}

void TestPrintRun::invoiceToPdf() {
    TestApp t;
    t.data.put("/InvoiceMemo.txt", "Thank you for your business\r\nPlease call 555-0100\r\n");
    t.data.put("/VelmarInvoicer/Narratives/20240007.txt", "narrative");
    t.data.put("/StatementTerms.txt", "Net 30 days\r\n");
    t.data.put("/MyWebSite.txt", "\"www.acme.example\"\r\n");
    // The dialog answers with this file; the memo, narrative, terms and web-site files give the
    // invoice every part that is checked below.
    t.dialogs.pdfPath = m_dir.filePath("inv.pdf");
    const InvoicePage page = SampleInvoicePage();
    const QList<PrintRow> rows = SampleRows(20);
    const PrintResult r = PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show,
                                        invoiceOptions(), [&](Printout& p) {
                                            p.SetupPrinter("Portrait", 1);
                                            PrintSampleInvoice(p, page, rows);
                                        });
    QCOMPARE(r, PrintResult::Printed);
    QVERIFY(t.prompter.shown.isEmpty());
    const QString file = m_dir.filePath("inv.pdf");
    const QString info = runTool("pdfinfo", {file});
    // An empty answer means pdfinfo could not be run at all.
    QVERIFY2(!info.isEmpty(), "pdfinfo (poppler-utils) is needed");
    // Two pages of US letter, 612 by 792 points.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts \\(letter\\)")), qPrintable(info));
    QCOMPARE(pdfTitle(file), QString("Invoice 20240007")); // the job's name

    const QList<QList<Word>> pages = pdfWords(file);
    QCOMPARE(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QStringList words = texts(pages[i]);
        for (const char* w : {"INVOICE", "Acme", "Repair", "Reference", "QTY", "DESCRIPTION", "TOTAL",
                              "Thank", "business", "Ann", "Lee", "20240007", "www.acme.example"})
            QVERIFY2(words.contains(w), qPrintable(QString("page %1: %2").arg(i + 1).arg(w)));
        // The page number is the word after "Page": 1 on the first page, 2 on the second.
        const int pageWord = int(words.indexOf("Page"));
        QVERIFY(pageWord >= 0);
        QCOMPARE(words.value(pageWord + 1), QString::number(i + 1));
        for (const Word& w : pages[i]) {
            // Every amount ends at 11520 twips; the narrative moves the reference an inch down.
            if (w.text.startsWith('$') && w.xMin > 10080)
                QVERIFY2(qAbs(w.xMax - 11520) <= 72,
                         qPrintable(QString("%1 ends at %2").arg(w.text).arg(w.xMax)));
            // Reference sits near 7272 twips because the narrative puts the frame top at 7200
            // rather than 5760.
            if (w.text == "Reference")
                QVERIFY2(qAbs(w.yMin - 7272) <= 72, qPrintable(QString::number(w.yMin)));
        }
    }
    // The rows are split over both pages: the first row on page 1, the last row with the totals
    // and the terms on page 2.
    const QStringList one = texts(pages[0]), two = texts(pages[1]);
    QVERIFY(one.contains("Service") && one.contains("$10.00"));
    QVERIFY(two.contains("$200.00"));   // the last row
    QVERIFY(two.contains("Sub-Total")); // the totals on the last page only
    QVERIFY(!one.contains("Sub-Total"));
    QVERIFY(two.contains("$1,240.50"));
    QVERIFY(two.contains("Net"));
    // The file name moved on: the next job goes to a new file.
    QCOMPARE(SystemPrinter().outputFileName(), m_dir.filePath("inv (2).pdf"));
}

void TestPrintRun::fileThatCannotBeWritten() {
    TestApp t;
    auto draw = [](Printout& p) { p.Printer.print("x"); };
    // The dialog names a file in a folder that does not exist, so the job cannot be opened and the
    // run fails with the general print error.
    t.dialogs.pdfPath = m_dir.filePath("no such folder/x.pdf");
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(), draw),
             PrintResult::Failed);
    QCOMPARE(t.prompter.texts(), QStringList{"A Print Error has occurred"});
    // The printer stays usable.
    t.dialogs.pdfPath = m_dir.filePath("after.pdf");
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(), draw),
             PrintResult::Printed);
    QVERIFY(QFile::exists(m_dir.filePath("after.pdf")));
}

void TestPrintRun::landscapeAfterPortrait() {
    TestApp t;
    t.dialogs.pdfPath = m_dir.filePath("days.pdf");
    // Landscape runs first, through the dialog because nothing has been chosen yet; the portrait
    // run after it goes, with no dialog, to a file named for its job.
    for (const char* orientation : {"Landscape", "Portrait"}) {
        QCOMPARE(PrintDocument(t.app, "Day Schedule", "Day Schedule 2024-01-31", PrinterDialog::WhenNeeded,
                               invoiceOptions(),
                               [&](Printout& p) {
                                   p.SetupPrinter(orientation, 0);
                                   // Page sizes are in twips: 12240 by 15840 for upright letter,
                                   // swapped for landscape.
                                   QCOMPARE(p.Printer.pageWidth(),
                                            orientation == QString("Portrait") ? 12240. : 15840.);
                                   // A PDF has no unprintable border.
                                   QCOMPARE(p.Printer.printableArea(),
                                            QRectF(0, 0, p.Printer.pageWidth(), p.Printer.pageHeight()));
                                   p.Printer.print("x");
                               }),
                 PrintResult::Printed);
    }
    // Each PDF has the orientation of its own job, 792 x 612 points and then 612 x 792, so the
    // first job's landscape does not carry into the next.
    QVERIFY(runTool("pdfinfo", {m_dir.filePath("days.pdf")}).contains("792 x 612 pts"));
    QVERIFY(runTool("pdfinfo", {m_dir.filePath("Day Schedule 2024-01-31.pdf")}).contains("612 x 792 pts"));
}

void TestPrintRun::nextFreeFileName() {
    QFile(m_dir.filePath("wo.pdf")).open(QIODevice::WriteOnly);
    // With wo.pdf taken, the next name is wo (2).pdf.
    QCOMPARE(PaperPrinter::nextFreeFileName(m_dir.filePath("wo.pdf")), m_dir.filePath("wo (2).pdf"));
    QFile(m_dir.filePath("wo (2).pdf")).open(QIODevice::WriteOnly);
    // Given a name that is already numbered, the number goes up instead of a second suffix being
    // added.
    QCOMPARE(PaperPrinter::nextFreeFileName(m_dir.filePath("wo (2).pdf")), m_dir.filePath("wo (3).pdf"));
    // Starting from the plain name again, both taken names are skipped, giving wo (3).pdf.
    QCOMPARE(PaperPrinter::nextFreeFileName(m_dir.filePath("wo.pdf")), m_dir.filePath("wo (3).pdf"));
}

void TestPrintRun::fileForJob_data() {
    QTest::addColumn<QString>("job");
    QTest::addColumn<QStringList>("there"); // files already in the folder
    QTest::addColumn<QString>("file");
    // A plain job name becomes the file name with .pdf added.
    QTest::newRow("invoice") << "Invoice 20260012" << QStringList() << "Invoice 20260012.pdf";
    QTest::newRow("work order") << "Work Order 1 - 349-2" << QStringList() << "Work Order 1 - 349-2.pdf";
    QTest::newRow("day schedule") << "Day Schedule 2026-12-17" << QStringList()
                                  << "Day Schedule 2026-12-17.pdf";
    // Names already in the folder are skipped with numbers in brackets, from (2) upward.
    QTest::newRow("never one that is there")
        << "Invoice 20260012" << QStringList{"Invoice 20260012.pdf", "Invoice 20260012 (2).pdf"}
        << "Invoice 20260012 (3).pdf";
    // Slash, backslash, colon, star, question mark, quote, angle brackets and bar each become a
    // hyphen.
    QTest::newRow("separators and characters files cannot hold")
        << "Work Order 12/17/2026 a\\b:c*d?e\"f<g>h|i" << QStringList()
        << "Work Order 12-17-2026 a-b-c-d-e-f-g-h-i.pdf";
    // The CR-LF pair and the tab each come out as one blank.
    QTest::newRow("line breaks and tabs")
        << "Work Order\r\n1 -\t31-1" << QStringList() << "Work Order 1 - 31-1.pdf";
    // Outer blanks are trimmed, the leading dots go and the slash becomes a hyphen, so the result
    // starts with neither a dot nor a folder step.
    QTest::newRow("no hidden file") << " ../.Invoice 7 " << QStringList() << "-.Invoice 7.pdf";
    // A name with nothing usable left, whether only dots or empty, falls back to Document.pdf.
    QTest::newRow("only dots") << "..." << QStringList() << "Document.pdf";
    QTest::newRow("nothing") << "" << QStringList() << "Document.pdf";
}

void TestPrintRun::fileForJob() {
    QFETCH(QString, job);
    QFETCH(QStringList, there);
    QFETCH(QString, file);
    QTemporaryDir dir;
    for (const QString& name : there)
        QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
    QCOMPARE(PaperPrinter::fileForJob(dir.path(), job), dir.filePath(file));
}

// A run of jobs to files: the first to the file the user chose, each dialog after it offering a
// file named for its job that is not there yet, each job without a dialog to a new file of its
// own; each job named to the printer, which names the PDF.
void TestPrintRun::filesNamedForTheirJobs() {
    TestApp t;
    QTemporaryDir dir;
    auto draw = [](Printout& p) { p.Printer.print("x"); };
    // Every job draws the single text "x"; only the job name and whether a dialog is shown change.
    auto print = [&](const QString& job, PrinterDialog dialog) {
        return PrintDocument(t.app, "Report", job, dialog, invoiceOptions(), draw);
    };
    t.dialogs.pdfPath = dir.filePath("mine.pdf");
    QCOMPARE(print("Invoice 20240007", PrinterDialog::Show), PrintResult::Printed);
    // An empty file already has the second job's name, so that job's dialog must offer the (2)
    // name.
    QVERIFY(QFile(dir.filePath("Invoices Report 2024-01-31.pdf")).open(QIODevice::WriteOnly));
    // keepOffered makes the dialog accept the file name it offers instead of pdfPath.
    t.dialogs.keepOffered = true;
    QCOMPARE(print("Invoices Report 2024-01-31", PrinterDialog::Show), PrintResult::Printed);
    // Two runs of the same job with no dialog: the first gets the plain name, the second (2).
    QCOMPARE(print("Day Schedule 2024-01-31", PrinterDialog::WhenNeeded), PrintResult::Printed);
    QCOMPARE(print("Day Schedule 2024-01-31", PrinterDialog::WhenNeeded), PrintResult::Printed);
    // The last dialog offers the plain invoice name, which is free because the first job went to
    // mine.pdf.
    QCOMPARE(print("Invoice 20240007", PrinterDialog::Show), PrintResult::Printed);
    QCOMPARE(t.dialogs.offered, (QStringList{dir.filePath("Invoices Report 2024-01-31 (2).pdf"),
                                             dir.filePath("Invoice 20240007.pdf")}));
    QCOMPARE(t.dialogs.overwriteQuestions, 0);
    // docNames holds the job names the dialogs were shown with, so it covers the three runs that
    // used Show.
    QCOMPARE(t.dialogs.docNames,
             (QStringList{"Invoice 20240007", "Invoices Report 2024-01-31", "Invoice 20240007"}));
    const QList<std::pair<QString, QString>> files{
        {"mine.pdf", "Invoice 20240007"},
        {"Invoices Report 2024-01-31 (2).pdf", "Invoices Report 2024-01-31"},
        {"Day Schedule 2024-01-31.pdf", "Day Schedule 2024-01-31"},
        {"Day Schedule 2024-01-31 (2).pdf", "Day Schedule 2024-01-31"},
        {"Invoice 20240007.pdf", "Invoice 20240007"}};
    // Each PDF's Title is the name its job was given.
    for (const auto& [file, title] : files)
        QCOMPARE(pdfTitle(dir.filePath(file)), title);
    // The file that was already there keeps its 0 bytes.
    QCOMPARE(QFileInfo(dir.filePath("Invoices Report 2024-01-31.pdf")).size(), 0); // not written over
    QVERIFY(t.prompter.shown.isEmpty());
}

// A coloured invoice, then a document printed in black on the same printer: the second is
// black throughout, on the recording back end as on paper (a PDF), whatever colour the
// invoice ended with.
void TestPrintRun::eachJobInItsOwnColours_data() {
    QTest::addColumn<QString>("document");
    QTest::newRow("invoices report") << "invoices report";
    QTest::newRow("sales report") << "sales report";
    QTest::newRow("day schedule") << "day schedule";
}

void TestPrintRun::eachJobInItsOwnColours() {
    QFETCH(QString, document);
    TestApp t;
    {
        // The braces keep RecordedJobs to the recorded half; the PDF half after them prints to
        // real files.
        RecordedJobs jobs;
        QCOMPARE(PrintDocument(t.app, "Report", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(),
                               drawColouredInvoice),
                 PrintResult::Printed);
        QCOMPARE(PrintDocument(t.app, "Report", "Next", PrinterDialog::WhenNeeded, invoiceOptions(),
                               [&](Printout& p) { drawBlackDocument(p, document); }),
                 PrintResult::Printed);
        QCOMPARE(jobs.size(), 2);
        // The invoice must have at least one coloured call other than a picture; both checks skip
        // pictures, which carry no text colour.
        QVERIFY(std::any_of(jobs[0].calls.begin(), jobs[0].calls.end(), [](const RecordingPrinter::Call& c) {
            return c.kind != RecordingPrinter::Picture && c.color != 0;
        }));
        for (const RecordingPrinter::Call& c : jobs[1].calls)
            QVERIFY2(c.kind == RecordingPrinter::Picture || c.color == 0, qPrintable(jobs[1].describe(c)));
    }
    QTemporaryDir dir;
    t.dialogs.pdfPath = dir.filePath("invoice.pdf");
    QCOMPARE(PrintDocument(t.app, "Report", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(),
                           drawColouredInvoice),
             PrintResult::Printed);
    t.dialogs.pdfPath = dir.filePath("next.pdf");
    QCOMPARE(PrintDocument(t.app, "Report", "Next", PrinterDialog::Show, invoiceOptions(),
                           [&](Printout& p) { drawBlackDocument(p, document); }),
             PrintResult::Printed);
    // More than 100 coloured pixels shows that the invoice's colour reached the PDF; the next
    // document must have none at all.
    QVERIFY2(colouredPixels(dir.filePath("invoice.pdf")) > 100, "the invoice is printed in colour");
    QCOMPARE(colouredPixels(dir.filePath("next.pdf")), 0);
}

void TestPrintRun::printableArea_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QMarginsF>("border"); // the printer's minimum margins, points
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<QRectF>("area"); // twips from the paper's edge
    // A quarter inch is 18 points, 360 twips, on each side of a 12240 by 15840 portrait page,
    // leaving 11520 by 15120.
    QTest::newRow("printer, quarter-inch border")
        << false << QMarginsF(18, 18, 18, 18) << false << QRectF(360, 360, 11520, 15120);
    // The border is the sheet's, upright: a landscape page is the sheet turned a quarter
    // turn, its top along the sheet's left edge and its left along the sheet's bottom.
    QTest::newRow("printer, landscape, uneven border")
        << true << QMarginsF(18, 9, 36, 27) << false
        << QRectF(540, 360, 15840 - 540 - 180, 12240 - 360 - 720);
    // Sides of 18 and top and bottom of 36 swap places in landscape, giving 720 left and 360 top.
    QTest::newRow("printer, landscape, sides 18 pt, top and bottom 36 pt")
        << true << QMarginsF(18, 36, 18, 36) << false << QRectF(720, 360, 14400, 11520);
    QTest::newRow("printer, portrait, sides 18 pt, top and bottom 36 pt")
        << false << QMarginsF(18, 36, 18, 36) << false << QRectF(360, 720, 11520, 14400);
    QTest::newRow("printer without a border") << false << QMarginsF() << false << QRectF(0, 0, 12240, 15840);
    // A file target ignores the border and gets the whole landscape page.
    QTest::newRow("file") << true << QMarginsF(18, 18, 18, 18) << true << QRectF(0, 0, 15840, 12240);
}

void TestPrintRun::printableArea() {
    QFETCH(bool, landscape);
    QFETCH(QMarginsF, border);
    QFETCH(bool, toFile);
    QFETCH(QRectF, area);
    // The printer's own layout: the page in full, its border as the minimum margins.
    QPageLayout layout(QPageSize(QPageSize::Letter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point, border);
    layout.setMode(QPageLayout::FullPageMode);
    // printableArea is static and needs no printer, only the layout and whether the target is a
    // file.
    const QRectF got = PaperPrinter::printableArea(layout, toFile);
    QCOMPARE(got.left(), area.left());
    QCOMPARE(got.top(), area.top());
    QCOMPARE(got.width(), area.width());
    QCOMPARE(got.height(), area.height());
}

// The copies chosen in the printer dialog: the job holds the whole document that many times,
// each copy from its page 1 before the next; the printer keeps the number for the next job,
// shown without the dialog or with it (which offers the number again).
void TestPrintRun::copies_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestPrintRun::copies() {
    QFETCH(int, copies);
    TestApp t;
    RecordedJobs jobs;
    // The first dialog is answered with this row's number of copies.
    t.dialogs.copies = copies;
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(),
                           drawTwoPages),
             PrintResult::Printed);
    // 0 leaves the dialog's copy count as it comes, so the third run shows what the printer kept.
    t.dialogs.copies = 0; // the dialog left as it comes
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::WhenNeeded, invoiceOptions(),
                           drawTwoPages),
             PrintResult::Printed);
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(),
                           drawTwoPages),
             PrintResult::Printed);
    // The first dialog offers 1, the count init set; the third offers the count chosen in the
    // first.
    QCOMPARE(t.dialogs.copiesOffered, (QList<int>{1, copies}));
    QCOMPARE(jobs.size(), 3);
    for (int j = 0; j < jobs.size(); ++j) {
        QVERIFY(jobs[j].ended);
        // The calls of each copy, in order, described with their page.
        QList<QStringList> perCopy(copies);
        // Copy numbers must never go down and must stay within 1 to copies, so each copy is
        // complete before the next begins.
        int lastCopy = 1;
        for (const RecordingPrinter::Call& c : jobs[j].calls) {
            QVERIFY2(c.copy >= lastCopy && c.copy <= copies, qPrintable(QString::number(c.copy)));
            lastCopy = c.copy;
            perCopy[c.copy - 1] << QString::number(c.page) + " " + RecordingPrinter::describe(c);
        }
        // The totals are on page 2 of copy 1, found by putting the page number in front of the
        // call's description.
        QVERIFY(perCopy[0].contains("2 " + RecordingPrinter::describe(*jobs[j].find("Sub-Total"))));
        QVERIFY(jobs[j].find("Page  2"));
        // Every other copy repeats copy 1's calls, pages included.
        for (int k = 1; k < copies; ++k)
            QCOMPARE(perCopy[k], perCopy[0]);
    }
}

// The copies of a document printed to a file all go into the one file, collated.
void TestPrintRun::copiesInOnePdf() {
    TestApp t;
    t.dialogs.copies = 2;
    // Two copies of a two-page document to one file make four pages.
    t.dialogs.pdfPath = m_dir.filePath("copies.pdf");
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::Show, invoiceOptions(),
                           drawTwoPages),
             PrintResult::Printed);
    // The next job, without the dialog, to a file of its own with as many copies.
    QCOMPARE(PrintDocument(t.app, "Invoice", "Invoice 20240007", PrinterDialog::WhenNeeded, invoiceOptions(),
                           drawTwoPages),
             PrintResult::Printed);
    // Both the chosen file and the job-named one must hold the two pages twice.
    for (const char* file : {"copies.pdf", "Invoice 20240007.pdf"}) {
        const QString path = m_dir.filePath(file);
        const QString info = runTool("pdfinfo", {path});
        QVERIFY2(!info.isEmpty(), "pdfinfo (poppler-utils) is needed");
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+4\\n")), qPrintable(info));
        const QList<QList<Word>> pages = pdfWords(path);
        QCOMPARE(pages.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QStringList words = texts(pages[i]);
            const int pageWord = int(words.indexOf("Page"));
            QVERIFY(pageWord >= 0);
            // The page numbers run 1, 2, 1, 2, since each copy starts at its own page 1.
            QCOMPARE(words.value(pageWord + 1), QString::number(i % 2 + 1));
            // Each page has the same words as the matching page of the first copy.
            QCOMPARE(words, texts(pages[i % 2]));
        }
    }
}

// The printer dialog itself offers no choice of pages, also among its options, and passes on
// the number of copies typed into it.
void TestPrintRun::printerDialogOffersNoPages() {
    // A real QPrinter with QtDialogs, so the platform's own print dialog is the one that opens.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath("dialog.pdf"));
    QStringList rangeChoices;
    bool copiesShown = false;
    // ModalAnswers runs this function on the dialog once it is open: it presses the Options button
    // when it is visible, collects any visible page-range buttons, then types 2 into the copies
    // box and accepts with Return.
    ModalAnswers answers({[&](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text().startsWith("&Options") && b->isVisible()) QVERIFY(mouse::press(b));
        const QStringList pageChoices{"Print all", "Pages from", "Pages", "Current Page", "Selection"};
        for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
            if (r->isVisibleTo(dialog) && pageChoices.contains(r->text())) rangeChoices << r->text();
        QSpinBox* copies = dialog->findChild<QSpinBox*>("copies");
        QVERIFY(copies);
        copiesShown = copies->isVisibleTo(dialog);
        QVERIFY(mouse::click(copies));
        // Ctrl+A selects the box's current value, so "2" replaces it instead of being added to it.
        QTest::keyClick(copies, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(copies, "2");
        QTest::keyClick(copies, Qt::Key_Return);
    }});
    QtDialogs dialogs;
    QVERIFY(dialogs.printerSetup(printer));
    // No answer is left unused, which shows the dialog did open.
    QCOMPARE(answers.left(), 0);
    QCOMPARE(rangeChoices, QStringList());
    QVERIFY(copiesShown);
    QCOMPARE(printer.copyCount(), 2);
    // The copies come collated, and the range stays at all pages.
    QVERIFY(printer.collateCopies());
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
}

QTEST_MAIN(TestPrintRun)
#include "tst_print_run.moc"
