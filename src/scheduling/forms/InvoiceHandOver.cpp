/*
 * Checks that the key names a point of service, and asks before an invoiced appointment is
 * invoiced again. It then replaces the hand-over file with the key. Only when that has worked does
 * it hide the active form and show the invoice form.
 */
#include "scheduling/forms/InvoiceHandOver.h"

#include "core/DataError.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/App.h"
#include "platform/Form.h"
#include "scheduling/AppointmentFiles.h"

namespace scheduling {

bool HandOverToInvoice(App& app, const QString& key) {
    // A key that yields no point of service is refused before any file is read.
    if (!AppointmentKeyPointOfService(key)) return false;
    const DataStore& store = app.store();
    try {
        const std::optional<AppointmentRecord> record = ReadAppointmentFile(store, key);
        // A record that cannot be read (nullopt) is not asked about and goes on to the hand-over.
        if (record && record->Status == kStatusInvoiced &&
            !app.AskBeforeLoss(QStringLiteral("Appointment ") + key +
                                   QStringLiteral(" has already been Invoiced") + QLatin1Char('\n') +
                                   QStringLiteral("Invoice it again?"),
                               QStringLiteral("Confirm Invoice")))
            return false;
        // Any DataError from the read, the delete or the write shows its message and returns
        // false, before any form is hidden.
        store.KillIfExists(kHandOverFile);
        WriteHandOverFile(store, key);
    } catch (const DataError& e) {
        app.ShowFileError(e);
        return false;
    }
    if (Form* caller = app.activeForm()) caller->Hide();
    app.form<frmInvoice>().Show();
    return true;
}

} // namespace scheduling
