#pragma once

#include <QString>

class App;

namespace scheduling {

// Hands an appointment to the invoice form: for an appointment already "Invoiced" it first
// asks "Appointment <key> has already been Invoiced" / "Invoice it again?" ("Confirm
// Invoice", Enter answering No), as a second posting repeats every ledger entry. Then it replaces
// "/FileToPrint.txt" with the key, hides the calling (active) form and shows the invoice form.
// False when nothing was handed over: No, a key that names no appointment file, or a failed
// write (after the file-error message).
bool HandOverToInvoice(App& app, const QString& key);

} // namespace scheduling
