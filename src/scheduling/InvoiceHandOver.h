#pragma once

#include <QString>

class App;

namespace scheduling {

// Hands the appointment of the key to the invoice form: asks first when it has already been
// invoiced, writes the hand-over file, hides the calling form and shows the invoice form.
// False when nothing was handed over.
bool HandOverToInvoice(App& app, const QString& key);

} // namespace scheduling
