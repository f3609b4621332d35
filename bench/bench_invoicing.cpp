// Completed invoices and the sales journal: activation of the completed-invoice form over
// 10,000 files beside a plain read of those files, and "&Eternity" over a journal of
// 100,000 records beside filling the sales grid with the same rows of ready texts (and the
// journal's plain read). Prints the medians in milliseconds.
#include "BenchProgram.h"

#include "core/Formats.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/LedgerRecords.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/FlexGrid.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {
// True only when the file opens and every byte is written; a short write gives false.
bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the files straight to disk, before the program starts, and stops at the first file that
// fails.
bool generate(const QString& folder, int invoices, int records) {
    QDir().mkpath(folder + QStringLiteral("/CompletedInvoices"));
    const QDate first(2016, 1, 1);
    for (int i = 0; i < invoices; ++i) {
        completedinvoice::Invoice v;
        // Numbers run from 20160001 to 20170000 for 10,000 invoices, so each file name is
        // distinct.
        v.number = v.headerNumber = QString::number(20160001 + i);
        // 977 accounts repeat in turn: i = 977 gives account 1000 again.
        v.account = v.headerAccount = QString::number(1000 + i % 977);
        v.soldTo = QStringLiteral("Customer %1").arg(i % 977);
        // Dates repeat every 700 days from 1 January 2016.
        v.date = v.shipDate = formats::shortDate(first.addDays(i % 700));
        // Grand totals run from $10.00 to $99.00.
        v.grandTotal = QStringLiteral("$%1.00").arg(10 + i % 90);
        v.billTo = v.shipTo = {v.soldTo,
                               QStringLiteral("1 Main St"),
                               QString(),
                               QStringLiteral("Springfield"),
                               QStringLiteral("IL"),
                               QStringLiteral("62701")};
        v.shipVia = QStringLiteral("None");
        for (int l = 0; l < 3; ++l)
            v.lines.append({QStringLiteral("1"), QStringLiteral("Item %1").arg(l), v.date,
                            QStringLiteral("$5.00"), QStringLiteral("$5.00"), QStringLiteral("True")});
        v.totals = {v.grandTotal,           QStringLiteral("$0.00"), QStringLiteral("$0.00"),
                    v.grandTotal,           QStringLiteral("$0.00"), QStringLiteral("$0.00"),
                    QStringLiteral("$0.00")};
        if (!put(folder + completedinvoice::fileName(v.number), completedinvoice::write(v))) return false;
    }
    QByteArray journal;
    // The journal is built in memory, records × kLength bytes, and written with one put.
    journal.reserve(qsizetype(records) * ledger::JournalRecord::kLength);
    for (int i = 0; i < records; ++i) {
        ledger::JournalRecord j;
        j.customer = QStringLiteral("Customer %1").arg(i % 977);
        j.invoice = QString::number(20000001 + i);
        // Dates repeat every 10,000 days from 1 January 1995, so the journal spans about 27 years
        // for Eternity to cover.
        j.date = QDate(1995, 1, 1).addDays(i % 10000);
        j.associate = QStringLiteral("North");
        j.subtotal = Money::fromCents(1000 + i % 500);
        j.tax = Money::fromCents(70);
        // For example, i = 0 gives $10.00 plus $0.70 tax: $10.70.
        j.total = j.subtotal + j.tax;
        journal += j.encode();
    }
    // The result depends on this last write alone; invoice failures have already returned false.
    return put(folder + ledger::kJournal, journal);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const int invoices = 10000, records = 100000;
    if (!generate(dir.path(), invoices, records)) {
        out << "could not generate the data folder\n";
        return 1;
    }
    BenchProgram program(dir.path());
    App& app = program.app;
    if (!program.start()) {
        out << "the program did not start\n";
        return 1;
    }
    frmStartup& menu = app.form<frmStartup>();

    // Listed once, outside the timings.
    const QStringList files = app.store().fileNames(QStringLiteral("/CompletedInvoices"));
    const double readFilesMs = median(5, [&] {
        for (const QString& f : files)
            (void)app.store().read(QStringLiteral("/CompletedInvoices/") + f).size();
    });
    const double listFolderMs =
        median(5, [&] { (void)app.store().fileNames(QStringLiteral("/CompletedInvoices")).size(); });
    int listed = 0;
    // Each run shows the menu and then the form, so every activation starts from the same form.
    const double activateMs = median(5, [&] {
        menu.Show();
        frmReprint& f = app.form<frmReprint>();
        f.Show();
        QApplication::processEvents();
        // Set on every run; the figure printed is the last run's row count without the header.
        listed = control<FlexGrid>(f, QStringLiteral("fgReceivables")).Rows() - 1;
    });

    const double readJournalMs = median(7, [&] { (void)app.store().read(ledger::kJournal).size(); });
    // Element 1 of the setup form's business-type options is checked before the sales form is
    // taken and shown.
    control<QRadioButton>(app.form<frmSetup>(), QStringLiteral("optBusinessType"), 1).setChecked(true);
    frmSales& sales = app.form<frmSales>();
    menu.Show();
    sales.Show();
    // Element 3 of the cmdIncome array, the button the Eternity timing clicks.
    QPushButton& eternity = control<QPushButton>(sales, QStringLiteral("cmdIncome"), 3);
    FlexGrid& salesGrid = control<FlexGrid>(sales, QStringLiteral("fgSales"));
    const double eternityMs = median(7, [&] {
        eternity.click();
        QApplication::processEvents();
    });
    // Rows left by the last click, the header excluded.
    const int shown = salesGrid.Rows() - 1;
    QList<QStringList> ready;
    // The texts of the first 7 columns of every row are copied, so the fill timing writes exactly
    // the rows Eternity showed.
    for (int r = 1; r <= shown; ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << salesGrid.TextMatrix(r, c);
        ready << cells;
    }
    // The fill: redraw off, grid cleared, rows set to the count plus the header, each row's texts
    // set, redraw on.
    const double fillMs = median(7, [&] {
        FlexGrid& g = salesGrid;
        g.setRedraw(false);
        ClearGrid(g);
        // One row more than the texts for the header row, which is why rows are written from 1.
        g.setRows(int(ready.size()) + 1);
        for (int r = 0; r < ready.size(); ++r)
            g.setRowTexts(r + 1, ready[r]);
        g.setRedraw(true);
        QApplication::processEvents(); // the view takes the rows and fits its columns
    });

    // Each figure beside its goal.
    out << QStringLiteral("completed invoices, plain read of %1 files:   %2 ms\n")
               .arg(files.size())
               .arg(readFilesMs, 0, 'f', 1);
    out << QStringLiteral("completed invoices, folder listed:             %1 ms\n")
               .arg(listFolderMs, 0, 'f', 1);
    out << QStringLiteral("completed invoices, form activation (%1 listed): %2 ms (%3x the plain read; goal: "
                          "within 1.5x)\n")
               .arg(listed)
               .arg(activateMs, 0, 'f', 1)
               .arg(activateMs / readFilesMs, 0, 'f', 2);
    // The journal's read is the reference for Eternity below.
    out << QStringLiteral("sales journal, plain read of %1 records:  %2 ms\n")
               .arg(records)
               .arg(readJournalMs, 0, 'f', 1);
    out << QStringLiteral("sales grid filled with %1 ready rows:     %2 ms (goal: under 60 ms)\n")
               .arg(shown)
               .arg(fillMs, 0, 'f', 1);
    // Eternity's time is set against two sums. For example, Eternity 300 ms, read 40 ms and fill
    // 100 ms give 300 / 140 = 2.14 with the fill as measured, and 300 / 100 = 3.00 with its 60 ms
    // goal.
    out << QStringLiteral(
               "sales report, Eternity (%1 rows):          %2 ms (%3x the plain read plus the grid "
               "fill as measured, %4x the plain read plus the grid fill's goal of 60 ms; goal: within "
               "1.5x)\n")
               .arg(shown)
               .arg(eternityMs, 0, 'f', 1)
               .arg(eternityMs / (readJournalMs + fillMs), 0, 'f', 2)
               .arg(eternityMs / (readJournalMs + 60.0), 0, 'f', 2);
    // Ends the program before main returns; its quit handler does nothing.
    app.EndProgram();
    return 0;
}
