#pragma once

#include "printing/PrinterRoutines.h"

class Settings;

namespace printing {

// The print options of a document as the settings stand now: colours, font, logo, the
// business data in force and the address style, the remittance slip and the tax headings,
// and the print colour in force.
PrintOptions PrintOptionsFromSettings(const Settings& settings);

} // namespace printing
