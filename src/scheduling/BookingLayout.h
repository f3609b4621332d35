#pragma once

#include "scheduling/AppointmentFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace scheduling {

// The texts of a booking's rows from its start slot on, totalSlots of them: the customer
// name (blanks trimmed), "-" and the first service's description; "See Items Required List"
// when the appointment has sold items; the descriptions of the further services; then the
// filler. Rows that the texts cannot reach are left out, so nothing passes the booking's
// own rows. No services or no slots: no rows.
QStringList BookingRows(const QString& customerName, const QList<ServiceLine>& services, bool hasSoldItems,
                        int totalSlots);

} // namespace scheduling
