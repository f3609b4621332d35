// Work orders, the summary and the sample on the printer back end, to PDF files read back
// with poppler's tools.
#include "Controls.h"
#include "PdfText.h"
#include "TestApp.h"
#include "UserActions.h"
#include "WorkOrderFixture.h"

#include "printrun/PaperPrinter.h"
#include "printrun/PrintRun.h"
#include "setup/frmSetup.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using workorderfixture::Fixture;

namespace {
struct Word {
    QString text;
    double xMin, xMax; // twips
};

// The words of the first page as pdftotext places them.
QList<Word> firstPageWords(const QString& file) {
    const QString html = runTool("pdftotext", {"-bbox-layout", "-f", "1", "-l", "1", file, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(3), m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20});
    }
    return words;
}

QString joined(const QList<Word>& words) {
    QStringList out;
    for (const Word& w : words)
        out << w.text;
    return out.join(' ');
}

const QRegularExpression kLetterPortrait("Page size:\\s+612 x 792 pts \\(letter\\)");
} // namespace

class TestWorkOrderPdf : public QObject {
    Q_OBJECT
  private slots:
    void sampleAndSummaryWithoutDestination();
    void twoWorkOrdersToFiles();
    void summaryPortraitAfterLandscapeJob();
    void unwritableFile();
    void runOfDocumentsToNewFiles();

  private:
    QTemporaryDir m_dir;
};

// Neither the summary nor the sample shows the printer dialog, unless the printer has no
// destination yet: then they show it, and a cancel says which document is not printed.
void TestWorkOrderPdf::sampleAndSummaryWithoutDestination() {
    if (printing::PaperPrinter::hasDestination(printing::SystemPrinter()))
        QSKIP("a system printer is installed here");
    {
        Fixture x;
        x.t.dialogs.printOk = false;
        QVERIFY(x.printDocuments(true));
        QVERIFY(workorderfixture::printSample(x.t));
        QCOMPARE(x.questions(), (QStringList{"! The Work Order Summary Report will not be Printed | ",
                                             "! The Work Order will not be Printed | ",
                                             "! The Work Order will not be Printed | "}));
        QCOMPARE(x.t.dialogs.printerDialogs, 3);
    }
    // The summary shows the dialog while the printer has nowhere to print; the sample, after the
    // work orders' dialog, goes without one to a file of its own.
    Fixture x;
    QTemporaryDir dir;
    x.t.dialogs.pdfPath = dir.filePath("summary.pdf");
    x.t.dialogs.keepOffered = true;
    x.t.prompter.answers << true << true;
    QVERIFY(x.printDocuments(true));
    QVERIFY(workorderfixture::printSample(x.t));
    QCOMPARE(x.t.dialogs.docNames, (QStringList{"Work Order Summary 1 - 31-1", "Work Order 1 - 31-1"}));
    QVERIFY(joined(firstPageWords(dir.filePath("summary.pdf"))).contains("Service performed by:"));
    const QString sample = joined(firstPageWords(dir.filePath("Sample Work Order.pdf")));
    QVERIFY2(sample.contains("Work Order No WO # 12345"), qPrintable(sample));
    QVERIFY(sample.contains("Customer AcctNo 12345678"));
}

void TestWorkOrderPdf::twoWorkOrdersToFiles() {
    Fixture x;
    x.t.dialogs.pdfPath = m_dir.filePath("wo.pdf");
    x.t.prompter.answers << true << true;
    QVERIFY(x.printDocuments());
    QCOMPARE(x.t.dialogs.printerDialogs, 1);
    struct Expected {
        QString file, number, name;
        QStringList services, prices;
    };
    const QList<Expected> expected{{"wo.pdf", "1 - 31-1", "Ann Lee", {"Wash"}, {"$10.00"}},
                                   {"Work Order 2 - 31-2.pdf",
                                    "2 - 31-2",
                                    "Bob Stone",
                                    {"Oil Change", "Rotate Tires"},
                                    {"$40.00", "$15.00"}}};
    QCOMPARE(x.t.dialogs.docNames, QStringList{"Work Order 1 - 31-1"});
    for (const Expected& e : expected) {
        const QString file = m_dir.filePath(e.file);
        const QString info = runTool("pdfinfo", {file});
        QVERIFY2(!info.isEmpty(), qPrintable("pdfinfo (poppler-utils) cannot read " + file));
        QVERIFY2(info.contains(kLetterPortrait), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Work Order " + e.number + "\\n")),
                 qPrintable(info));
        const QList<Word> words = firstPageWords(file);
        const QString text = joined(words);
        QVERIFY2(text.contains("Work Order No " + e.number), qPrintable(text));
        QVERIFY(text.contains(e.name));
        QVERIFY(!text.contains(e.name == "Ann Lee" ? "Bob Stone" : "Ann Lee"));
        for (const QString& s : e.services)
            QVERIFY2(text.contains("_____ " + s), qPrintable(s));
        if (e.services.size() == 1) QVERIFY(!text.contains("Rotate Tires"));
        for (const QString& price : e.prices) {
            const auto at =
                std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == price; });
            QVERIFY2(at != words.end(), qPrintable(price));
            QVERIFY2(qAbs(at->xMax - 11520) <= 72, qPrintable(QString::number(at->xMax))); // 0.05 in
        }
    }
}

void TestWorkOrderPdf::summaryPortraitAfterLandscapeJob() {
    Fixture x;
    QTemporaryDir dir;
    printing::SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    printing::SystemPrinter().setOutputFileName(dir.filePath("days.pdf"));
    const auto landscape = printing::PrintDocument(x.t.app, "Schedule", "Landscape 2024-01-31",
                                                   printing::PrinterDialog::WhenNeeded,
                                                   printing::PrintOptions{}, [](printing::Printout& p) {
                                                       p.SetupPrinter("Landscape", 0);
                                                       p.Printer.print("Landscape");
                                                   });
    QCOMPARE(landscape, printing::PrintResult::Printed);
    x.t.prompter.answers << true << true; // the work orders that follow printed correctly
    QVERIFY(x.printDocuments(true));
    QVERIFY(runTool("pdfinfo", {dir.filePath("Landscape 2024-01-31.pdf")}).contains("792 x 612 pts"));
    QVERIFY(runTool("pdfinfo", {dir.filePath("Work Order Summary 1 - 31-1.pdf")}).contains(kLetterPortrait));
    QCOMPARE(x.questions(), (QStringList{"? Was the Work Order Printed Correctly | Printing Confirmation",
                                         "? Was the Work Order Printed Correctly | Printing Confirmation"}));
}

// A file that cannot be written: the print error, and the run ends without a question.
void TestWorkOrderPdf::unwritableFile() {
    Fixture x;
    x.t.dialogs.pdfPath = m_dir.filePath("no such folder/wo.pdf");
    QVERIFY(x.printDocuments());
    QCOMPARE(x.questions(), QStringList{"! A Print Error has occurred | Print Error"});
}

// One print run of a pick list and two work orders to files, with the files of an earlier run
// of the same documents still there and the printer still naming the last: each dialog offers
// a name of its own that says what it prints and is not taken, so nothing asks to overwrite,
// and each document gets its own new file.
void TestWorkOrderPdf::runOfDocumentsToNewFiles() {
    Fixture x;
    const QStringList earlierRun{"Pick List 1 - 31-1.pdf", "Work Order 1 - 31-1.pdf",
                                 "Work Order 2 - 31-2.pdf"};
    for (const QString& earlier : earlierRun) {
        QFile file(m_dir.filePath(earlier));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier run");
    }
    printing::SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    printing::SystemPrinter().setOutputFileName(m_dir.filePath("Work Order 2 - 31-2.pdf"));
    x.t.dialogs.keepOffered = true;
    QVERIFY(useractions::setTicked(control<QCheckBox>(x.f, "ckCompletion"), false));
    QVERIFY(useractions::setTicked(control<QCheckBox>(x.f, "ckPick"), true));
    QVERIFY(useractions::setTicked(control<QCheckBox>(x.f, "ckPrintInvoice"), false));
    x.t.prompter.answers << true << true << true; // each printed correctly
    QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdWorkOrders", frmWorkOrders::PrintDocumentsButton)));
    QCOMPARE(x.t.dialogs.offered, (QStringList{m_dir.filePath("Pick List 1 - 31-1 (2).pdf"),
                                               m_dir.filePath("Work Order 1 - 31-1 (2).pdf")}));
    QCOMPARE(x.t.dialogs.overwriteQuestions, 0);
    QCOMPARE(x.questions(), (QStringList{"? Was the Picklist printed Correctly? | Print Confirmation",
                                         "? Was the Work Order Printed Correctly | Printing Confirmation",
                                         "? Was the Work Order Printed Correctly | Printing Confirmation"}));
    const QList<std::pair<QString, QString>> files{{"Pick List 1 - 31-1 (2).pdf", "Picklist"},
                                                   {"Work Order 1 - 31-1 (2).pdf", "Work Order No 1 - 31-1"},
                                                   {"Work Order 2 - 31-2 (2).pdf", "Work Order No 2 - 31-2"}};
    for (const auto& [file, heading] : files) {
        const QString text = joined(firstPageWords(m_dir.filePath(file)));
        QVERIFY2(text.contains(heading), qPrintable(file + ": " + text));
    }
    for (const QString& earlier : earlierRun) {
        QFile file(m_dir.filePath(earlier));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier run"));
    }
}

QTEST_MAIN(TestWorkOrderPdf)
#include "tst_workorder_pdf.moc"
