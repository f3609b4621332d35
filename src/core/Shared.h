#pragma once

#include <QString>
#include <QStringList>

// The program-wide variables that several forms share.
struct Shared {
    // Index of the main-menu routine that opened the current form.
    int MenuMode = 0;
    // Element 0 "populated" or "empty"; elements 1..n the names of the points of service.
    QStringList ServiceAreas{QStringLiteral("empty")};
    // Settings flags filled when the settings form loads.
    int WorkWeek = 5;
    bool ShowPrompts = true;
    bool BeepOnError = true;
    // The business's own data, filled when the settings form loads and at its save.
    QString BusinessName, BusinessAddress1, BusinessAddress2, BusinessCity, BusinessState, BusinessZip,
        BusinessPhone, BusinessInfo, BusinessTaxId;
    // The colour the print routines draw lines and boxes with (0x00BBGGRR).
    qint32 PrintColor = 0;

    int serviceAreaCount() const { return int(ServiceAreas.size()) - 1; }
};
