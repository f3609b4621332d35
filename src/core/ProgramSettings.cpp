/*
 * Reads and writes the program settings file as one line of 19 items. decode starts from the
 * defaults and reads the items in the order encode writes them, using one helper per kind of item;
 * each helper leaves its field unchanged when the item cannot be read. read passes the first fault
 * to the store.
 */
#include "core/ProgramSettings.h"

#include "core/BusinessData.h"
#include "core/DataStore.h"
#include "core/Money.h"
#include "core/SeqFile.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"

#include <limits>

namespace {
// A Byte or Integer item: whole numbers within the target's range only.
// An item that cannot be read leaves the target as it is and is noted as the reader's fault.
void readWhole(SeqReader& r, int& target, qint64 min, qint64 max) {
    const auto text = r.text();
    if (!text) return;
    const auto n = seqitem::toNumber(*text);
    // The half-unit margin lets rounding land on a whole number. For a Byte item, 3.4 reads as 3,
    // while 300 or a non-number keeps the old value and is passed to markDamaged.
    if (!n || *n < double(min) - 0.5 || *n > double(max) + 0.5) {
        r.markDamaged();
        return;
    }
    target = int(std::llround(*n));
}
void readBool(SeqReader& r, bool& target) {
    if (const auto b = r.boolean()) target = *b;
}
void readFlag(SeqReader& r, int& target) {
    // Items 14 and 15: written as 0/1, read back as Booleans.
    bool b = target != 0;
    // The flag is seeded from the current value, so an unreadable item keeps it, though any
    // nonzero value comes back as 1.
    readBool(r, b);
    target = b ? 1 : 0;
}
void readText(SeqReader& r, QString& target) {
    if (const auto text = r.text()) target = *text;
}
constexpr qint64 kByteMax = 255;
constexpr qint64 kIntMin = std::numeric_limits<qint16>::min();
constexpr qint64 kIntMax = std::numeric_limits<qint16>::max();
} // namespace

ProgramSettings ProgramSettings::defaults() {
    ProgramSettings s;
    // These are built at run time because the zero text follows the system's currency format.
    s.Graduated0 = s.Graduated1 = Money().toCurrencyText();
    return s;
}

QString ProgramSettings::fileName(const QString& exeName) {
    // "Shop" gives "/ShopSettings.txt".
    return QLatin1Char('/') + exeName + QStringLiteral("Settings.txt");
}

QByteArray ProgramSettings::encode() const {
    SeqWriter w;
    // This order is the item order that decode reads, so changing one needs a matching change to
    // the other.
    w.write({SalesItems, Services, Labor, Shipping, Misc, Plain, Return, Apply2ndTax, ManualInvoiceNo,
             ApplyGraduated, Graduated0, Graduated1, WorkWeek, Prompts, Alarms, ShopRepair, PrintEstimate,
             PrintReturnParts, PrintTerms});
    return w.bytes();
}

ProgramSettings ProgramSettings::decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    // Starting from defaults() rather than a plain struct gives the two amounts their
    // currency-format zero when their items are missing.
    ProgramSettings s = defaults();
    SeqReader r(bytes);
    readWhole(r, s.SalesItems, 0, kByteMax);
    readWhole(r, s.Services, 0, kByteMax);
    readWhole(r, s.Labor, 0, kByteMax);
    readWhole(r, s.Shipping, 0, kByteMax);
    readWhole(r, s.Misc, 0, kByteMax);
    readBool(r, s.Plain);
    readBool(r, s.Return);
    readWhole(r, s.Apply2ndTax, 0, kByteMax);
    readWhole(r, s.ManualInvoiceNo, 0, kByteMax);
    readWhole(r, s.ApplyGraduated, 0, kByteMax);
    readText(r, s.Graduated0);
    readText(r, s.Graduated1);
    readWhole(r, s.WorkWeek, kIntMin, kIntMax);
    readFlag(r, s.Prompts);
    readFlag(r, s.Alarms);
    readBool(r, s.ShopRepair);
    readWhole(r, s.PrintEstimate, 0, kByteMax);
    readWhole(r, s.PrintReturnParts, 0, kByteMax);
    readWhole(r, s.PrintTerms, 0, kByteMax);
    if (fault) *fault = r.fault();
    return s;
}

std::optional<ProgramSettings> ProgramSettings::read(const DataStore& store, const QString& exeName) {
    const QString name = fileName(exeName);
    if (!store.DataFileExists(name)) return std::nullopt;
    std::optional<SeqFault> fault;
    ProgramSettings s = decode(store.read(name), &fault);
    store.reportDamaged(name, fault);
    return s;
}

void ProgramSettings::write(const DataStore& store, const QString& exeName) const {
    store.write(fileName(exeName), encode());
}

bool SetupFilesExist(const DataStore& store, const QString& exeName) {
    for (const QString& name : {BusinessData::kFile, serviceareafile::kName, TaxSettings::kFile,
                                ProgramSettings::fileName(exeName)})
        if (!store.DataFileExists(name)) return false;
    return true;
}
