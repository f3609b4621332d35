#include "printrun/PrintRun.h"

#include "core/DataError.h"
#include "platform/App.h"
#include "printing/PrintBlocks.h"
#include "printrun/PaperPrinter.h"
#include "state/DataFolder.h"

#include <QFileInfo>
#include <QPrinter>

namespace printing {

namespace {
JobFactory& jobFactory() {
    static JobFactory factory;
    return factory;
}

bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The file last chosen in the printer dialog and the job it was chosen for: the one file a
// job may write over, and only the next job of that name.
struct ChosenFile {
    QString file;
    QString job;
};
ChosenFile& chosen() {
    static ChosenFile c;
    return c;
}

// A job to a file goes to the file chosen for it, else to a new file named for it.
void fileForJob(QPrinter& printer, const QString& job) {
    if (!printsToFile(printer)) return;
    const ChosenFile& c = chosen();
    if (c.job == job && c.file == printer.outputFileName()) return;
    printer.setOutputFileName(
        PaperPrinter::fileForJob(QFileInfo(printer.outputFileName()).absolutePath(), job));
}

// Ends a job that failed, so that nothing half drawn is printed.
void abandon(PrintContext& context) {
    try {
        context.killDoc();
    } catch (const std::exception&) {
    }
}

// What the printer refused or could not draw: one message titled "Print Error".
void ShowPrintError(App& app, const QString& text) {
    app.MsgBox(text, QStringLiteral("Print Error"));
}
} // namespace

void setJobFactory(JobFactory factory) {
    jobFactory() = std::move(factory);
}

QPrinter& SystemPrinter() {
    // Lives to the end of the process; the destination chosen in the dialog stays.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool PrinterSetup(App& app, const QString& job) {
    QPrinter& printer = SystemPrinter();
    // The dialog names a file for print to file after the document's name.
    printer.setDocName(job);
    fileForJob(printer, job);
    chosen() = {};
    if (!app.dialogs().printerSetup(printer)) return false;
    if (printsToFile(printer)) chosen() = {printer.outputFileName(), job};
    return true;
}

PrintResult PrintDocument(App& app, const QString& document, const QString& job, PrinterDialog dialog,
                          const PrintOptions& options, const std::function<void(Printout&)>& draw) {
    QPrinter& printer = SystemPrinter();
    const JobFactory& factory = jobFactory();
    const bool needDialog =
        dialog == PrinterDialog::Show || (!factory && !PaperPrinter::hasDestination(printer));
    if (needDialog && !PrinterSetup(app, job)) {
        app.MsgBox(QStringLiteral("The ") + document + QStringLiteral(" will not be Printed"));
        return PrintResult::Cancelled;
    }
    printer.setDocName(job);
    fileForJob(printer, job);
    chosen() = {}; // the next job writes a file of its own
    // A data file the document needs: told as the file error it is, naming the file.
    const auto fileError = [&](const DataError& error) {
        app.ShowFileError(error, QStringLiteral("The ") + document + QStringLiteral(" was not printed."));
        return PrintResult::Failed;
    };
    // What the letterhead prints from a file is read before the job starts.
    PrintOptions gathered = options;
    try {
        if (options.Letterhead) gathered.WebSite = ReadWebSite(app.store());
    } catch (const DataError& error) {
        return fileError(error);
    }
    std::shared_ptr<PrintContext> context;
    if (factory)
        context = factory();
    else
        context = std::make_shared<PaperPrinter>(printer);
    QStringList notDrawn;
    try {
        // The copies chosen in the printer dialog, each whole before the next (collated): the
        // job draws them all, for a printer and a file alike (see PaperPrinter).
        const int copies = qMax(1, printer.copyCount());
        for (int copy = 1; copy <= copies; ++copy) {
            if (copy > 1) context->newCopy();
            Printout p(*context, gathered, app.store(), app.today());
            draw(p);
            app.data().settings().setPrintColor(p.PrintColor);
            for (const QString& part : std::as_const(p.PartsNotDrawn))
                if (!notDrawn.contains(part)) notDrawn << part;
        }
        context->endDoc();
    } catch (const DataError& error) {
        abandon(*context);
        return fileError(error);
    } catch (const std::exception&) {
        abandon(*context);
        ShowPrintError(app, QStringLiteral("A Print Error has occurred"));
        return PrintResult::Failed;
    }
    if (!notDrawn.isEmpty())
        ShowPrintError(app, QStringLiteral("Part of the ") + document +
                                QStringLiteral(" could not be printed:\n") +
                                notDrawn.join(QLatin1Char('\n')));
    return PrintResult::Printed;
}

} // namespace printing
