/*
 * Hands an appointment on to the invoice form through a hand-over file, asking first when the
 * record already shows it invoiced.
 */
#include "scheduling/InvoiceHandOver.h"

#include "invoicing/frmInvoice.h"
#include "platform/App.h"
#include "platform/Form.h"
#include "scheduling/AppointmentFiles.h"

namespace scheduling {

bool HandOverToInvoice(App& app, const QString& key) {
    const auto rec = ReadAppointmentFile(app.store(), key);
    // Only an invoiced record asks; a missing record or any other status hands over at once.
    if (rec && rec->Status == kStatusInvoiced &&
        !app.Ask(QStringLiteral("Appointment ") + key +
                     QStringLiteral(" has already been Invoiced\nInvoice it again?"),
                 QStringLiteral("Confirm Invoice")))
        return false;
    WriteHandOverFile(app.store(), key);
    // The form active at the call is hidden before the invoice form is shown.
    if (Form* caller = app.activeForm()) caller->Hide();
    app.form<frmInvoice>().Show();
    return true;
}

} // namespace scheduling
