#pragma once

#include "printing/PrinterRoutines.h"

class App;

// The print options of the completed-invoice and sales documents, read from the settings
// at the moment a document starts. The one place these forms read the settings for printing.
printing::PrintOptions invoicingPrintOptions(App& app);
