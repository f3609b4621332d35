/*
 * Keeps one day's 48 slot texts in a 0-based list while callers use slot numbers 1 to 48, with
 * each access range-checked. Day files are read and written item by item through SeqReader and
 * SeqWriter. LoadDaySchedule treats a missing file as a free day. DamagedDaySchedule uses
 * holdsAllSlots to refuse a short file. Both SaveDaySchedule overloads run that check before
 * writing, either straight to the store or as steps of a DataChange.
 */
#include "scheduling/DaySchedule.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/SeqFile.h"
#include "scheduling/SafeText.h"
#include "scheduling/ScheduleFolders.h"

namespace scheduling {

DaySchedule::DaySchedule() {
    // The list always holds kSlots entries, so an index n - 1 that passed the range check is
    // always in bounds.
    m_texts.reserve(kSlots);
    for (int n = 0; n < kSlots; ++n)
        m_texts.append(QString());
}

DaySchedule::DaySchedule(const QStringList& texts) : DaySchedule() {
    for (int n = 0; n < kSlots && n < texts.size(); ++n)
        m_texts[n] = texts[n];
}

QString DaySchedule::slot(int n) const {
    if (n < 1 || n > kSlots) return QString();
    return m_texts[n - 1];
}

void DaySchedule::setSlot(int n, const QString& text) {
    if (n < 1 || n > kSlots) return;
    m_texts[n - 1] = text;
}

bool DaySchedule::isFree(int n) const {
    // The range test comes first so the list is never indexed outside it; a text of blanks only is
    // not empty and so occupies the slot.
    return n >= 1 && n <= kSlots && m_texts[n - 1].isEmpty();
}

QByteArray DaySchedule::encode() const {
    SeqWriter w;
    for (const QString& t : m_texts)
        w.write({safetext::forItem(t)});
    return w.bytes();
}

DaySchedule DaySchedule::decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    SeqReader r(bytes);
    QStringList texts;
    for (int n = 0; n < kSlots; ++n) {
        auto t = r.text();
        // Reading stops at the first item that cannot be read; the constructor leaves the slots
        // after it free.
        if (!t) break;
        texts.append(*t);
    }
    // The fault is passed out only when the caller gave somewhere to put it.
    if (fault) *fault = r.fault();
    return DaySchedule(texts);
}

bool DaySchedule::holdsAllSlots(const QByteArray& bytes) {
    SeqReader r(bytes);
    // The same read as decode, only counting whether all 48 items come.
    for (int n = 0; n < kSlots; ++n)
        if (!r.text()) return false;
    return true;
}

QString TimeLabel(int slot) {
    if (slot < 1 || slot > DaySchedule::kSlots) return QString();
    // 6:00 to 11:45, then 1:00 to 6:45: there is no 12 o'clock slot.
    const int hour = slot <= 24 ? 6 + (slot - 1) / 4 : 1 + (slot - 25) / 4;
    static const char* const minutes[] = {":00", ":15", ":30", ":45"};
    return QString::number(hour) + QLatin1String(minutes[(slot - 1) % 4]);
}

QString dayScheduleFile(const QDate& date, int pointOfService) {
    // The file is chosen by the date's day of the year, within that year's folder.
    return schedulefolders::dayScheduleFile(date.year(), pointOfService, date.dayOfYear());
}

DaySchedule LoadDaySchedule(const DataStore& store, const QDate& date, int pointOfService) {
    const QString name = dayScheduleFile(date, pointOfService);
    // No file means no booking yet: a free day, with nothing read.
    if (!store.DataFileExists(name)) return DaySchedule();
    std::optional<SeqFault> fault;
    DaySchedule day = DaySchedule::decode(store.read(name), &fault);
    // The partly read day is still returned after the damage is reported.
    store.reportDamaged(name, fault);
    return day;
}

std::optional<QString> DamagedDaySchedule(const DataStore& store, const QDate& date, int pointOfService) {
    const QString name = dayScheduleFile(date, pointOfService);
    // A missing file is not damaged, just a day with no bookings yet.
    if (!store.DataFileExists(name) || DaySchedule::holdsAllSlots(store.read(name))) return std::nullopt;
    return QStringLiteral("The day schedule %1 is damaged: it does not hold its %2 time slots.\n"
                          "Nothing can be booked into this day.")
        .arg(store.fullPath(name))
        .arg(DaySchedule::kSlots);
}

void SaveDaySchedule(const DataStore& store, const QDate& date, int pointOfService, const DaySchedule& day) {
    // A damaged day is never written over: its missing slots may hold bookings.
    if (const auto damaged = DamagedDaySchedule(store, date, pointOfService))
        throw DataError(*damaged, store.fullPath(dayScheduleFile(date, pointOfService)));
    // The year folder first, since the day-schedule folder lies inside it.
    store.MakeFolder(schedulefolders::yearFolder(date.year()));
    store.MakeFolder(schedulefolders::dayScheduleFolder(date.year(), pointOfService));
    store.write(dayScheduleFile(date, pointOfService), day.encode());
}

void SaveDaySchedule(DataChange& change, const DataStore& store, const QDate& date, int pointOfService,
                     const DaySchedule& day) {
    // The damage check reads the store now, not when the change is committed.
    if (const auto damaged = DamagedDaySchedule(store, date, pointOfService))
        throw DataError(*damaged, store.fullPath(dayScheduleFile(date, pointOfService)));
    change.makeFolder(schedulefolders::yearFolder(date.year()));
    change.makeFolder(schedulefolders::dayScheduleFolder(date.year(), pointOfService));
    change.write(dayScheduleFile(date, pointOfService), day.encode());
}

} // namespace scheduling
