#include "scheduling/WorkSlipCounter.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"
#include "scheduling/AppointmentFiles.h"

#include <QSet>

namespace scheduling {

namespace {

// Work-slip numbers in use by the files of the appointment, services and sold-items folders
// ("<point of service> - <work-slip number>.txt"). A services file left by a booking that
// was never saved counts too, so a later appointment does not take it over.
QSet<QString> workSlipNumbersInUse(const DataStore& store) {
    QSet<QString> used;
    const QString separator = QStringLiteral(" - ");
    for (const QString& folder : {kAppointmentsFolder, kServicesFolder, kSoldItemsFolder}) {
        const QStringList names = store.fileNames(folder);
        for (const QString& name : names) {
            if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) continue;
            const qsizetype at = name.indexOf(separator);
            if (at < 0) continue;
            used.insert(name.mid(at + separator.size(), name.size() - 4 - at - separator.size()));
        }
    }
    return used;
}

} // namespace

void WorkSlipCounter::LoadWorkSlipCounter(const DataStore& store, const QDate& today) {
    const QString todayStamp = QString::number(today.dayOfYear());
    DayStamp = todayStamp;
    SlipCounter = 1;
    if (store.DataFileExists(kFile)) {
        SeqReader r(store.read(kFile));
        const auto stamp = r.text();
        const auto counter = r.integer();
        if (stamp) DayStamp = stamp->trimmed();
        if (counter && *counter >= 1 && *counter <= kMaxCounter)
            SlipCounter = int(*counter);
        else if (counter)
            r.markDamaged();
        store.reportDamaged(kFile, r.fault());
    }
    // Only the day of the year is compared: the same day a year later restarts nothing, and
    // the numbers still in use from then are skipped below.
    if (DayStamp != todayStamp) {
        DayStamp = todayStamp;
        SlipCounter = 1;
    }
    const QSet<QString> used = workSlipNumbersInUse(store);
    const auto number = [this] { return DayStamp + QLatin1Char('-') + QString::number(SlipCounter); };
    while (used.contains(number()) && SlipCounter < kMaxCounter)
        ++SlipCounter;
    // The highest number already in use leaves none for the day: handing it out would write
    // over that appointment.
    WorkSlipNo = used.contains(number()) ? QString() : number();
    SaveSlipCounter(store);
}

QByteArray WorkSlipCounter::encode() const {
    return SeqWriter().write({DayStamp, SlipCounter}).bytes();
}

void WorkSlipCounter::SaveSlipCounter(const DataStore& store) const {
    store.write(kFile, encode());
    store.KillIfExists(DataStore::backupName(kFile));
}

WorkSlipCounter WorkSlipCounter::upcounted() const {
    WorkSlipCounter next = *this;
    if (next.SlipCounter < kMaxCounter) ++next.SlipCounter;
    return next;
}

} // namespace scheduling
