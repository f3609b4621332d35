#pragma once

#include "RecordingPrinter.h"
#include "TestData.h"
#include "printing/PrinterRoutines.h"

// A recording page, the options and a data folder, with a Printout over them.
struct PrintFixture {
    PrintFixture() {
        options.FontName = QStringLiteral("DejaVu Sans");
        options.BorderColor = 0x0000C0; // dark red, so that it differs from every fixed colour
        options.TextColor = 0x008000;
        options.BusinessName = QStringLiteral("Acme Repair");
        options.BusinessAddress1 = QStringLiteral("12 Main Street");
        options.BusinessCity = QStringLiteral("Springfield");
        options.BusinessState = QStringLiteral("IL");
        options.BusinessZip = QStringLiteral("62701");
        options.BusinessPhone = QStringLiteral("555-0100");
    }
    printing::Printout& start() {
        out.reset(new printing::Printout(rec, options, data.store(), today));
        out->SetupPrinter(QStringLiteral("Portrait"), options.Color ? 1 : 0);
        return *out;
    }
    TempDataFolder data;
    RecordingPrinter rec;
    printing::PrintOptions options;
    QDate today{2024, 1, 31};
    std::unique_ptr<printing::Printout> out;
};
