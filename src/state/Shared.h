#pragma once

#include <QString>
#include <QStringList>

// The program-wide variables that several forms share.
struct Shared {
    // Index of the main-menu routine that opened the current form.
    int MenuMode = 0;
    // Element 0 "populated" or "empty"; elements 1..n the names of the points of service.
    QStringList ServiceAreas{QStringLiteral("empty")};

    int serviceAreaCount() const { return int(ServiceAreas.size()) - 1; }
};
