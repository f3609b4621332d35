/*
 * Runs one print job. PrintDocument chooses the destination, asking through the printer dialog
 * when needed, builds the job from the factory that setJobFactory installed or else a PaperPrinter
 * on the process-wide QPrinter, and hands a Printout to the caller's draw function. It then stores
 * the print colour and ends the job, or kills it and reports when drawing throws.
 */
#include "printing/PrintRun.h"

#include "platform/App.h"
#include "printing/PaperPrinter.h"
#include "state/DataFolder.h"

#include <QPrinter>

namespace printing {

namespace {
JobFactory& jobFactory() {
    static JobFactory factory;
    return factory;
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

PrintResult PrintDocument(App& app, const QString& document, PrinterDialog dialog,
                          const PrintOptions& options, const std::function<void(Printout&)>& draw) {
    QPrinter& printer = SystemPrinter();
    const JobFactory& factory = jobFactory();
    // The dialog appears when asked for, or when paper printing has no destination yet; with a
    // factory installed and no Show request it is skipped.
    const bool needDialog =
        dialog == PrinterDialog::Show || (!factory && !PaperPrinter::hasDestination(printer));
    // Refusing the dialog creates no job: the user is told and the result is Cancelled.
    if (needDialog && !app.dialogs().printerSetup(printer)) {
        app.MsgBox(QStringLiteral("The ") + document + QStringLiteral(" will not be Printed"));
        return PrintResult::Cancelled;
    }
    std::shared_ptr<PrintContext> job;
    if (factory)
        job = factory();
    else
        job = std::make_shared<PaperPrinter>(printer);
    try {
        Printout p(*job, options, app.store(), app.today());
        draw(p);
        // Saved before endDoc, so a failing endDoc still leaves the drawing's print colour stored.
        app.data().settings().setPrintColor(p.PrintColor);
        job->endDoc();
        return PrintResult::Printed;
    } catch (const std::exception&) {
        // A failure of killDoc itself is swallowed, so the user sees just the one print error.
        try {
            job->killDoc();
        } catch (const std::exception&) {
        }
        app.MsgBox(QStringLiteral("A Print Error has occurred"), QStringLiteral("Print Error"));
        return PrintResult::Failed;
    }
}

} // namespace printing
