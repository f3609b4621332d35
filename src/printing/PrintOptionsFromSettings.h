#pragma once

#include "printing/PrinterRoutines.h"

class Settings;
struct Shared;

namespace printing {

// The print options of a document as the settings stand now: colours, font, logo, the
// business data and address style, the remittance slip and the tax headings, and the shared
// print colour in force.
PrintOptions PrintOptionsFromSettings(const Settings& settings, const Shared& shared);

} // namespace printing
