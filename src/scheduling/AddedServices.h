#pragma once

#include "scheduling/AppointmentFiles.h"

#include <QList>
#include <QString>

#include <optional>

class DataStore;

// Services added to a booked appointment at the work-order form. They go into its services
// file and raise its total slots, but never enter the day schedule.
namespace scheduling {

// Appends the services to the services file of the key (making the file when it is missing)
// and rewrites the key's record: the total slots become the record's own total plus the slots
// of the services appended, at most AppointmentRecord::kMaxTotalSlots (a total past the 48
// slots of a day stays on file, but cannot be booked again); the point of service is written
// as quoted text, and every other line stays as read. Nothing is written, and nothing
// returned, when the record is missing or cannot be read. Both files are written as one
// change: when one cannot be written (DataError) or the program is ended midway, neither is
// changed.
std::optional<AppointmentRecord> AddServicesToAppointment(const DataStore& store, const QString& key,
                                                          const QList<ServiceLine>& added);

} // namespace scheduling
