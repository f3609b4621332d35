#pragma once

#include "core/SeqFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class DataChange;
class DataStore;

namespace scheduling {

// The booking sheet of one point of service for one day: 48 quarter-hour slots numbered 1 to
// 48 from 6:00. An empty text is a free slot; any other text occupies it.
class DaySchedule {
  public:
    static constexpr int kSlots = 48;

    DaySchedule(); // a free day
    // Slot n takes texts[n - 1]; a shorter list leaves the remaining slots free, extra texts
    // are dropped.
    explicit DaySchedule(const QStringList& texts);

    // Outside 1..48 a slot reads as empty and cannot be set.
    QString slot(int n) const;
    void setSlot(int n, const QString& text);
    // False outside 1..48: no booking can use a slot that does not exist.
    bool isFree(int n) const;
    const QStringList& texts() const { return m_texts; }

    // The day file: 48 quoted items, one per line.
    QByteArray encode() const;
    // Reads up to 48 items; a short or damaged file leaves the missing slots free (it is shown
    // as read, see holdsAllSlots).
    static DaySchedule decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
    // True when the file holds all 48 slots.
    static bool holdsAllSlots(const QByteArray& bytes);

    bool operator==(const DaySchedule&) const = default;

  private:
    QStringList m_texts;
};

// "6:00" .. "11:45" for slots 1 to 24, "1:00" .. "6:45" for slots 25 to 48; empty outside.
QString TimeLabel(int slot);

// "/<yyyy>\DaySchedules<pos>\<day of year>.txt" of the date's own year and day.
QString dayScheduleFile(const QDate& date, int pointOfService);

// The day schedule of a point of service and date; a day without a file is free. A missing
// file is put back from its backup copy when there is one.
DaySchedule LoadDaySchedule(const DataStore& store, const QDate& date, int pointOfService);

// What the user is told when the day's file is there but does not hold its 48 slots: nothing
// can be booked into it. Nothing when the file is whole or missing.
std::optional<QString> DamagedDaySchedule(const DataStore& store, const QDate& date, int pointOfService);

// Writes the whole day, making the year folder and the point of service's day-schedule folder
// first when they are missing. Throws DataError when the file cannot be written, or when it is
// damaged (DamagedDaySchedule); the file on disk then stays as it was.
void SaveDaySchedule(const DataStore& store, const QDate& date, int pointOfService, const DaySchedule& day);
// The same as one step of a change (the folders and the file), checked for damage now.
void SaveDaySchedule(DataChange& change, const DataStore& store, const QDate& date, int pointOfService,
                     const DaySchedule& day);

} // namespace scheduling
