#include "printing/forms/PrintRun.h"

#include "platform/App.h"
#include "printing/forms/PaperPrinter.h"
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

// The file last chosen in the printer dialog: the one name a job may write over.
QString& chosenFile() {
    static QString file;
    return file;
}

// A job to a file goes to a new file unless the user chose this one.
void moveOffExistingFile(QPrinter& printer) {
    if (printsToFile(printer) && printer.outputFileName() != chosenFile() &&
        QFileInfo::exists(printer.outputFileName()))
        printer.setOutputFileName(PaperPrinter::nextFreeFileName(printer.outputFileName()));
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

bool PrinterSetup(App& app) {
    QPrinter& printer = SystemPrinter();
    chosenFile().clear();
    moveOffExistingFile(printer);
    if (!app.dialogs().printerSetup(printer)) return false;
    if (printsToFile(printer)) chosenFile() = printer.outputFileName();
    return true;
}

PrintResult PrintDocument(App& app, const QString& document, PrinterDialog dialog,
                          const PrintOptions& options, const std::function<void(Printout&)>& draw) {
    QPrinter& printer = SystemPrinter();
    const JobFactory& factory = jobFactory();
    const bool needDialog =
        dialog == PrinterDialog::Show || (!factory && !PaperPrinter::hasDestination(printer));
    if (needDialog && !PrinterSetup(app)) {
        app.MsgBox(QStringLiteral("The ") + document + QStringLiteral(" will not be Printed"));
        return PrintResult::Cancelled;
    }
    moveOffExistingFile(printer);
    std::shared_ptr<PrintContext> job;
    if (factory)
        job = factory();
    else
        job = std::make_shared<PaperPrinter>(printer);
    try {
        Printout p(*job, options, app.store(), app.today());
        draw(p);
        app.data().settings().setPrintColor(p.PrintColor);
        job->endDoc();
        return PrintResult::Printed;
    } catch (const std::exception&) {
        try {
            job->killDoc();
        } catch (const std::exception&) {
        }
        app.MsgBox(QStringLiteral("A Print Error has occurred"), QStringLiteral("Print Error"));
        return PrintResult::Failed;
    }
}

} // namespace printing
