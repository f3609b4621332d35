#pragma once

#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

// An appointment record of the sample customer at the point of service its key names.
inline scheduling::AppointmentRecord record(const QString& key, const QString& status, const QDate& date,
                                            int total, int start) {
    scheduling::AppointmentRecord r;
    r.Status = status;
    r.AppointmentDate = date;
    r.ApptNo = key;
    r.Assignment = key.left(1).toInt();
    r.TotalSlots = total;
    r.StartRow = start;
    r.Customer = scheduling::AppointmentCustomer{"1001",        "Jane Doe", "12 Elm St", "",
                                                 "Springfield", "IL",       "62704",     "555"};
    r.Comments = "Gate code 1234, ring twice";
    return r;
}

// A day schedule with the given slots filled.
inline scheduling::DaySchedule dayWith(const QList<QPair<int, QString>>& filled) {
    scheduling::DaySchedule d;
    for (const auto& [n, text] : filled)
        d.setSlot(n, text);
    return d;
}
