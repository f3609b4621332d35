/*
 * Lays out an existing appointment's booking as a list of row texts from its start slot, padded
 * with the filler or cut so it always has exactly totalSlots entries when that is positive.
 */
#include "scheduling/BookingLayout.h"

#include "scheduling/Booking.h"

namespace scheduling {

QStringList BookingRows(const QString& customerName, const QList<ServiceLine>& services, bool hasSoldItems,
                        int totalSlots) {
    QStringList texts;
    if (totalSlots < 1) return texts;
    const QString name = customerName.trimmed();
    // The first service shares the first row with the name, so the loop below starts at the second
    // service.
    texts << (services.isEmpty() ? name : name + QLatin1Char('-') + services.first().Description);
    if (hasSoldItems) texts << kSeeItemsRequired;
    for (qsizetype i = 1; i < services.size(); ++i)
        texts << services[i].Description;
    while (texts.size() < totalSlots)
        texts << kScheduledFiller;
    // Cuts what does not fit: with 2 slots and 4 services, only the name row and the second
    // description stay.
    texts.resize(totalSlots);
    // An empty text would leave a held slot free.
    for (QString& t : texts)
        if (t.trimmed().isEmpty() || t == QLatin1String("-")) t = kScheduledFiller;
    return texts;
}

} // namespace scheduling
