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

// Prints one document as one print job named `job` (what it is and which one: "Invoice
// 20240007", "Day Schedule 2024-01-31"): the printer dialog as asked, then draw() on a
// Printout of the options once for each copy chosen in the last printer dialog (each copy
// whole, from its page 1, before the next), then the end of the job. Cancelling the dialog shows "The " +
// document + " will not be Printed"; any failure while drawing or ending aborts the job, so
// nothing half-drawn is printed: a data file that could not be read is told through
// App::ShowFileError (naming the file, led by "The " + document + " was not printed."), what the
// printer refused or a value it could not print as "A Print Error has occurred" ("Print
// Error"). Parts the layout passed over because they could not be drawn are told once the job
// is printed. The print colour the drawing leaves
// goes back to the shared variables. Asking whether the document printed correctly is the caller's.
//
// The job carries its name to the printer (the queue shows it). A job to a file goes to the
// file the user chose for it in the dialog just before; any other job to a file goes to a new
// file named for the job, in the folder of the last one.
PrintResult PrintDocument(App& app, const QString& document, const QString& job, PrinterDialog dialog,
                          const PrintOptions& options, const std::function<void(Printout&)>& draw);

// The printer every document goes to, kept (with its destination) for the program's run.
QPrinter& SystemPrinter();

// The printer dialog on the system printer for the job named `job`; false when the user
// cancels. It offers no choice of pages (a job prints the whole document); the number of
// copies chosen stays with the printer, for this job and the next, as its destination does. When the printer
// prints to a file, the dialog offers a file named for the job that is not there yet (unless the user chose
// one for this same job in the dialog just before); the file the user then chooses is written even when it
// exists (the dialog asked).
bool PrinterSetup(App& app, const QString& job);

// Where jobs are drawn in place of the system printer while set (tests record them).
using JobFactory = std::function<std::shared_ptr<PrintContext>()>;
void setJobFactory(JobFactory factory);

} // namespace printing
