#include "scheduling/BookingLayout.h"

#include "scheduling/Booking.h"

namespace scheduling {

QStringList BookingRows(const QString& customerName, const QList<ServiceLine>& services, bool hasSoldItems,
                        int totalSlots) {
    QStringList rows;
    if (services.isEmpty() || totalSlots <= 0) return rows;
    rows << customerName.trimmed() + QLatin1Char('-') + services.first().Description;
    if (hasSoldItems) rows << QStringLiteral("See Items Required List");
    for (qsizetype i = 1; i < services.size(); ++i)
        rows << services[i].Description;
    while (rows.size() < totalSlots)
        rows << kScheduledFiller;
    return rows.mid(0, totalSlots);
}

} // namespace scheduling
