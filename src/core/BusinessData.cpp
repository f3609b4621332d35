/*
 * Saves and loads the business data as nine texts in one sequential data-store file, and derives
 * an address style from a name, a zip and the current style.
 */
#include "core/BusinessData.h"

#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/SeqFile.h"

QByteArray BusinessData::encode() const {
    SeqWriter w;
    w.write({items[0], items[1], items[2], items[3], items[4], items[5], items[6], items[7], items[8]});
    return w.bytes();
}

BusinessData BusinessData::decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    BusinessData d;
    SeqReader r(bytes);
    // A text that cannot be read becomes empty, so a short or damaged file still yields nine
    // items.
    for (QString& item : d.items)
        item = r.text().value_or(QString());
    if (fault) *fault = r.fault();
    return d;
}

std::optional<BusinessData> BusinessData::read(const DataStore& store) {
    // A missing file gives no data rather than nine empty items.
    if (!store.DataFileExists(kFile)) return std::nullopt;
    std::optional<SeqFault> fault;
    BusinessData d = decode(store.read(kFile), &fault);
    store.reportDamaged(kFile, fault);
    return d;
}

void BusinessData::write(const DataStore& store) const {
    store.write(kFile, encode());
}

AddressStyle InitAddressStyle(const QString& name, const QString& zip, AddressStyle current) {
    // The caption names the style in force; clicking the button switches to the other one.
    AddressStyle caption = current;
    if (zip.isEmpty() && name.isEmpty()) caption = AddressStyle::International;
    if (formats::isNumeric(zip)) caption = AddressStyle::International;
    if (!name.isEmpty()) caption = zip.isEmpty() ? AddressStyle::USA : AddressStyle::International;
    // Later rules override earlier ones; a name with no zip sets the caption to USA, so
    // International is returned.
    return caption == AddressStyle::USA ? AddressStyle::International : AddressStyle::USA;
}
