/*
 * Builds the invoicing print options fresh from the data folder's settings on every call.
 */
#include "printrun/InvoicingPrintOptions.h"

#include "platform/App.h"
#include "printing/PrintOptionsFromSettings.h"
#include "state/DataFolder.h"

printing::PrintOptions invoicingPrintOptions(App& app) {
    return printing::PrintOptionsFromSettings(app.data().settings());
}
