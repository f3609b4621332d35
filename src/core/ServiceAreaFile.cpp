#include "core/ServiceAreaFile.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

namespace serviceareafile {

std::optional<QStringList> read(const DataStore& store, bool* damaged) {
    if (damaged) *damaged = false;
    if (!store.DataFileExists(kName)) return std::nullopt;
    SeqReader r(store.read(kName));
    QStringList names;
    while (!r.atEnd()) {
        std::optional<QString> name = r.text();
        // A name the file was cut within is told and read as missing: an empty name that keeps
        // its place, so that the point of service keeps its number and day schedules.
        if (r.lastItemCut()) name.reset();
        if (names.size() == kMaxAreas) {
            if (damaged) *damaged = true;
            break;
        }
        names << name.value_or(QString());
    }
    store.reportDamaged(kName, r.fault());
    return names;
}

QString damagedMessage(const DataStore& store) {
    return QStringLiteral("The list of points of service %1 is damaged: it holds more than %2 names.\n"
                          "The first %2 are used.")
        .arg(store.fullPath(kName))
        .arg(kMaxAreas);
}

void write(const DataStore& store, const QStringList& names) {
    SeqWriter w;
    for (const QString& n : names)
        w.write({n});
    // The backup copy goes; the list itself is replaced only once the new one is written.
    store.KillIfExists(DataStore::backupName(kName));
    store.write(kName, w.bytes());
}

} // namespace serviceareafile
