/*
 * Reads and writes the tax settings file and offers the rate and heading choices. decode takes the
 * six items in the order encode writes them, and an item that is missing keeps the struct's
 * default. read reports any fault to the store.
 */
#include "core/TaxSettings.h"

#include "core/DataStore.h"
#include "core/Money.h"
#include "core/SeqFile.h"

#include <cmath>

QStringList TaxSettings::rateList() {
    return {QStringLiteral("4.0"), QStringLiteral("5.0"), QStringLiteral("6.0"), QStringLiteral("7.0"),
            QStringLiteral("5,0"), QStringLiteral("6,0"), QStringLiteral("7,0")};
}

QStringList TaxSettings::headingList() {
    return {QStringLiteral("Sales Tax"), QStringLiteral("State Tax"),      QStringLiteral("Taxes"),
            QStringLiteral("VAT Tax"),   QStringLiteral("Provincial Tax"), QStringLiteral("Tax Surcharge"),
            QStringLiteral("GST")};
}

QByteArray TaxSettings::encode() const {
    SeqWriter w;
    w.write({Heading1, Heading2, Rate1, Rate2, Apply1st, Apply2nd});
    return w.bytes();
}

TaxSettings TaxSettings::decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    TaxSettings t;
    SeqReader r(bytes);
    t.Heading1 = r.text().value_or(t.Heading1);
    t.Heading2 = r.text().value_or(t.Heading2);
    t.Rate1 = r.text().value_or(t.Rate1);
    t.Rate2 = r.text().value_or(t.Rate2);
    // A number with a magnitude of 32768 or more is marked as damage, and the default 0 stays; one
    // inside the range is rounded, so 1.6 gives 2.
    for (int* apply : {&t.Apply1st, &t.Apply2nd}) {
        const auto n = r.number();
        if (n && std::fabs(*n) < 32768)
            *apply = int(std::llround(*n));
        else if (n)
            r.markDamaged();
    }
    if (fault) *fault = r.fault();
    return t;
}

std::optional<TaxSettings> TaxSettings::read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    std::optional<SeqFault> fault;
    TaxSettings t = decode(store.read(kFile), &fault);
    store.reportDamaged(kFile, fault);
    return t;
}

void TaxSettings::write(const DataStore& store) const {
    store.KillIfExists(DataStore::backupName(kFile));
    store.write(kFile, encode());
}
