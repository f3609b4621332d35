#pragma once

#include "printing/PrinterRoutines.h"

#include <functional>
#include <memory>

class App;
class QPrinter;

namespace printing {

enum class PrintResult { Printed, Cancelled, Failed };

// How a document starts: with the printer dialog, or on the printer as it was last set up
// (the dialog then shows only when the printer has no destination yet).
enum class PrinterDialog { Show, WhenNeeded };

// Prints one document as one print job: the printer dialog as asked, then draw() on a
// Printout of the options, then the end of the job. Cancelling the dialog shows "The " +
// document + " will not be Printed"; any failure while drawing or ending (printer, file or
// data) aborts the job, so nothing half-drawn is printed, and shows "A Print Error has
// occurred" ("Print Error"). The print colour the drawing leaves goes back to the shared
// variables. Asking whether the document printed correctly is the caller's.
PrintResult PrintDocument(App& app, const QString& document, PrinterDialog dialog,
                          const PrintOptions& options, const std::function<void(Printout&)>& draw);

// The printer every document goes to, kept (with its destination) for the program's run.
QPrinter& SystemPrinter();

// The printer dialog on the system printer; false when the user cancels. When the printer
// prints to a file, the dialog never offers one that is already there: it offers the next
// free name. The file the user then chooses is written even when it exists (the dialog asked).
bool PrinterSetup(App& app);

// Where jobs are drawn in place of the system printer while set (tests record them).
using JobFactory = std::function<std::shared_ptr<PrintContext>()>;
void setJobFactory(JobFactory factory);

} // namespace printing
