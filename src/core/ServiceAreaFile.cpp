#include "core/ServiceAreaFile.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

namespace serviceareafile {

std::optional<QStringList> read(const DataStore& store) {
    if (!store.DataFileExists(kName)) return std::nullopt;
    SeqReader r(store.read(kName));
    QStringList names;
    while (!r.atEnd()) names << r.text().value_or(QString());
    return names;
}

void write(const DataStore& store, const QStringList& names) {
    SeqWriter w;
    for (const QString& n : names) w.write({n});
    // The backup copy goes; the list itself is replaced only once the new one is written.
    store.KillIfExists(DataStore::backupName(kName));
    store.write(kName, w.bytes());
}

} // namespace serviceareafile
