#pragma once

#include "scheduling/AppointmentFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The slot texts of an existing appointment's booking, as the appointments and day-schedule
// forms lay it out.
namespace scheduling {

inline const QString kSeeItemsRequired = QStringLiteral("See Items Required List");

// The texts of the booking's rows from its start slot, totalSlots of them (none when it is
// below 1), so every slot the appointment holds is marked. The first row is the customer name
// (blanks trimmed), "-" and the first service's description; the second "See Items Required
// List" when there are sold items; then one row for each further description; the filler
// "   ------Scheduled------" in every row left. With no services the first row holds the name
// alone. A row whose text would be blank holds the filler; what does not fit is left out.
QStringList BookingRows(const QString& customerName, const QList<ServiceLine>& services, bool hasSoldItems,
                        int totalSlots);

} // namespace scheduling
