/*
 * Decodes, reads and writes the two small phone settings files, each a sequence of items taken in
 * file order. read gives nothing when the file is missing; otherwise it decodes the file and
 * passes the first fault to the store. write deletes the backup copy before it writes the file
 * whole.
 */
#include "core/PhoneSettings.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

namespace phonefile {

Items decode(const QByteArray& bytes, int foundPort) {
    Items items;
    SeqReader r(bytes);
    if (const auto b = r.boolean())
        items.PhoneDaisyChained = *b;
    else
        items.damaged = true;
    // The port must fit 0 to 32767. A value that was read but lies outside that range, such as -1,
    // falls back to foundPort and is passed to markDamaged; an item that could not be read at all
    // makes no such call.
    if (const auto n = r.integer(); n && *n >= 0 && *n <= 32767) {
        items.ModemPort = int(*n);
    } else {
        items.ModemPort = foundPort;
        items.damaged = true;
        if (n) r.markDamaged();
    }
    items.fault = r.fault();
    return items;
}

QByteArray encode(bool daisyChained, int modemPort) {
    return SeqWriter().write({daisyChained}).write({qint64(modemPort)}).bytes();
}

std::optional<Items> read(const DataStore& store, int foundPort) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    Items items = decode(store.read(kFile), foundPort);
    store.reportDamaged(kFile, items.fault);
    return items;
}

void write(const DataStore& store, bool daisyChained, int modemPort) {
    store.KillIfExists(DataStore::backupName(kFile));
    store.write(kFile, encode(daisyChained, modemPort));
}

} // namespace phonefile

namespace callidfile {

Item decode(const QByteArray& bytes) {
    Item item;
    SeqReader r(bytes);
    if (const auto b = r.boolean())
        item.CallerIdEnabled = *b;
    else
        item.damaged = true;
    item.fault = r.fault();
    return item;
}

std::optional<Item> read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    Item item = decode(store.read(kFile));
    store.reportDamaged(kFile, item.fault);
    return item;
}

void write(const DataStore& store, bool enabled) {
    store.KillIfExists(DataStore::backupName(kFile));
    store.write(kFile, SeqWriter().write({enabled}).bytes());
}

} // namespace callidfile
