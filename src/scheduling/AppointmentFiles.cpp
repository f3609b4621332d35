/*
 * Reads and writes the files of one appointment, all named from its key, and lists the
 * appointments on file. Each record and list is turned into bytes by a SeqWriter and read back by
 * a SeqReader in the same item order. Each Read function first asks the store whether the file
 * exists, then decodes it and hands the reader's fault to store.reportDamaged, so a damaged file
 * is still reported when part of it was read. Each Write and DeleteSlipFiles comes in two forms:
 * one writes to the store directly, the other adds a step to a DataChange that the caller commits.
 */
#include "scheduling/AppointmentFiles.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/SeqFile.h"
#include "scheduling/Booking.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/SafeText.h"

#include <QRegularExpression>
#include <cmath>

namespace scheduling {

namespace {

// The charge is stored as a plain decimal with a point, whatever the system's format.
// A number beyond what Money holds is a damaged charge and reads as none.
Money chargeOf(const QString& item) {
    // A charge that reads as a plain number is kept only when it is finite and within
    // Money::kLargest. Any other text falls back to Money::valueOf.
    if (auto v = seqitem::toNumber(item))
        return std::isfinite(*v) && std::fabs(*v) <= Money::kLargest ? Money::fromDouble(*v) : Money();
    return Money::valueOf(item);
}
// This uses the same number test as chargeOf, so a service is marked damaged exactly where
// chargeOf would give none for a plain number. Any other text is checked with Money::parse.
bool chargeReadable(const QString& item) {
    if (auto v = seqitem::toNumber(item)) return std::isfinite(*v) && std::fabs(*v) <= Money::kLargest;
    return Money::parse(item).has_value();
}

// An integer item that must lie within [low, high]; outside it the item is damaged.
std::optional<int> within(std::optional<qint64> value, int low, int high) {
    // A missing or unreadable item and an out-of-range value both give nothing. For example,
    // within(49, 0, 48) gives nothing and within(48, 0, 48) gives 48. The range check comes before
    // the narrowing to int.
    if (!value || *value < low || *value > high) return std::nullopt;
    return int(*value);
}
std::optional<int> within(SeqReader& r, int low, int high) {
    const auto value = r.integer();
    const auto in = within(value, low, high);
    // Damage is marked here only for a value that read but fell outside the range; an unreadable
    // integer is left to the reader's own fault.
    if (value && !in) r.markDamaged();
    return in;
}

// As the customer file holds it: cut to the width, or filled with blanks to it.
QString padded(const QString& text, int width) {
    // With truncation on, "Smith" at width 10 becomes "Smith" followed by five blanks, and a
    // 25-character name at width 20 loses its last five characters.
    return safetext::forItem(text).leftJustified(width, QLatin1Char(' '), true);
}
} // namespace

QString AppointmentKey(int pointOfService, const QString& workSlipNo) {
    // For example, AppointmentKey(2, "45-3") gives "2 - 45-3".
    return QString::number(pointOfService) + QStringLiteral(" - ") + workSlipNo;
}

std::optional<int> AppointmentKeyPointOfService(const QString& key) {
    // "<1-8> - <day>-<counter>": the day 1 to 366 in at most three digits, the counter digits.
    const auto digitsAt = [&](qsizetype from, qsizetype& to) {
        to = from;
        while (to < key.size() && key[to] >= QLatin1Char('0') && key[to] <= QLatin1Char('9'))
            ++to;
        return to - from;
    };
    // The shortest key of this form, "1 - 1-1", has seven characters, so a shorter text is refused
    // before any character is indexed.
    if (key.size() < 7 || key[0] < QLatin1Char('1') || key[0] > QLatin1Char('8') ||
        !key.mid(1, 3).startsWith(QLatin1String(" - ")))
        return std::nullopt;
    qsizetype dayEnd = 0, counterEnd = 0;
    // The day digits start at index 4, after "<digit> - ". Tracing "2 - 45-3": two day digits,
    // dayEnd is 6 and holds '-', the counter runs from 7 to 8, which is the key's size, the day 45
    // is in range, and the result is 2.
    const qsizetype dayDigits = digitsAt(4, dayEnd);
    if (dayDigits < 1 || dayDigits > 3 || dayEnd >= key.size() || key[dayEnd] != QLatin1Char('-'))
        return std::nullopt;
    const qsizetype counterDigits = digitsAt(dayEnd + 1, counterEnd);
    // The counter must run to the end of the key, so any text after it refuses the key.
    if (counterDigits < 1 || counterDigits > 9 || counterEnd != key.size()) return std::nullopt;
    const int day = key.mid(4, dayDigits).toInt();
    if (day < 1 || day > 366) return std::nullopt;
    // key[0] was checked to be '1' to '8' above, so digitValue gives 1 to 8.
    return key[0].digitValue();
}

QString appointmentFile(const QString& key) {
    return kAppointmentsFolder + QLatin1Char('/') + key + QStringLiteral(".txt");
}
QString servicesFile(const QString& key) {
    return kServicesFolder + QLatin1Char('/') + key + QStringLiteral(".txt");
}
QString soldItemsFile(const QString& key) {
    return kSoldItemsFolder + QLatin1Char('/') + key + QStringLiteral(".txt");
}

QByteArray AppointmentRecord::encode(bool quotedPointOfService) const {
    using C = AppointmentCustomer;
    SeqWriter w;
    w.write({safetext::forItem(Status)}).write({AppointmentDate}).write({safetext::forItem(ApptNo)});
    // In the quoted form, 2 is written as the text "2"; the plain form writes the number itself.
    if (quotedPointOfService)
        w.write({QString::number(Assignment)});
    else
        w.write({Assignment});
    w.write({TotalSlots})
        .write({StartRow})
        .write({padded(Customer.AcctNo, C::kAcctNoWidth)})
        .write({padded(Customer.CustomerName, C::kNameWidth)})
        .write({padded(Customer.Address, C::kAddressWidth)})
        .write({padded(Customer.Apt, C::kAptWidth)})
        .write({padded(Customer.City, C::kCityWidth)})
        .write({padded(Customer.St, C::kStWidth)})
        .write({padded(Customer.Zip, C::kZipWidth)})
        .write({padded(Customer.Telephone, C::kTelephoneWidth)})
        .line(safetext::forLine(Comments));
    return w.bytes();
}

std::optional<AppointmentRecord> AppointmentRecord::decode(const QByteArray& bytes,
                                                           std::optional<SeqFault>* fault) {
    SeqReader r(bytes);
    AppointmentRecord rec;
    // Each read moves the reader on by one item, so these reads must keep the order encode writes.
    auto status = r.text();
    auto date = r.date();
    auto key = r.text();
    // A point of service or a start slot the day schedules cannot hold, or a total no record
    // holds: a damaged record. A total may pass the day's 48 slots (services added at the
    // work-order form raise it); such an appointment stays on file, it cannot be booked again.
    auto pos = within(r, 1, 8);
    auto total = within(r, 0, kMaxTotalSlots);
    auto start = within(r, 0, DaySchedule::kSlots);
    // The fault is taken here as well as below, so a record refused for a bad head still tells the
    // caller where it failed.
    if (fault) *fault = r.fault();
    if (!status || !date || !key || !pos || !total || !start) return std::nullopt;
    rec.Status = *status;
    rec.AppointmentDate = *date;
    rec.ApptNo = key->trimmed(); // the key without the blanks another program may put round it
    rec.Assignment = *pos;
    rec.TotalSlots = *total;
    rec.StartRow = *start;
    // A missing customer line reads as empty and does not refuse the record. The fields are not
    // trimmed, so their blank padding stays.
    for (QString* field :
         {&rec.Customer.AcctNo, &rec.Customer.CustomerName, &rec.Customer.Address, &rec.Customer.Apt,
          &rec.Customer.City, &rec.Customer.St, &rec.Customer.Zip, &rec.Customer.Telephone})
        *field = r.text().value_or(QString());
    const auto comments = r.line();
    // A missing comments line is marked as a fault, but the record is still returned.
    if (!comments) r.markMissing();
    rec.Comments = comments.value_or(QString());
    // This second read of the fault also covers faults in the customer and comment lines.
    if (fault) *fault = r.fault();
    return rec;
}

AppointmentRecord NewAppointmentRecord(bool scheduled, const QDate& date, int pointOfService,
                                       const QString& workSlipNo, int totalSlots, int startRow,
                                       const AppointmentCustomer& customer, const QString& comments) {
    AppointmentRecord rec;
    rec.Status = scheduled ? kStatusScheduled : kStatusUnscheduled;
    rec.AppointmentDate = date;
    rec.ApptNo = AppointmentKey(pointOfService, workSlipNo);
    rec.Assignment = pointOfService;
    rec.TotalSlots = totalSlots;
    // An unscheduled record always gets start slot 0, whatever startRow is passed.
    rec.StartRow = scheduled ? startRow : 0;
    rec.Customer = customer;
    rec.Comments = comments.isEmpty() ? kNoComments : comments;
    return rec;
}

void WriteAppointmentFile(const DataStore& store, const AppointmentRecord& record) {
    // This form uses encode's default, so the point of service is written as a plain number.
    store.write(appointmentFile(record.ApptNo), record.encode());
}

void WriteAppointmentFile(DataChange& change, const AppointmentRecord& record, bool quotedPointOfService) {
    change.write(appointmentFile(record.ApptNo), record.encode(quotedPointOfService));
}

std::optional<AppointmentRecord> ReadAppointmentFile(const DataStore& store, const QString& key) {
    const QString name = appointmentFile(key);
    if (!store.DataFileExists(name)) return std::nullopt;
    std::optional<SeqFault> fault;
    auto rec = AppointmentRecord::decode(store.read(name), &fault);
    // The fault is reported whether or not decode returned a record.
    store.reportDamaged(name, fault);
    return rec;
}

ServiceLine ServiceLine::fromTexts(const QString& description, const QString& chargeText,
                                   const QString& timeText) {
    return ServiceLine{description, Money::valueOf(chargeText), TimeTextToSlots(timeText)};
}

QByteArray encodeServices(const QList<ServiceLine>& services) {
    SeqWriter w;
    for (const ServiceLine& s : services)
        w.write({safetext::forItem(s.Description)}).write({s.Charge}).write({s.Slots});
    return w.bytes();
}

QList<ServiceLine> decodeServices(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    SeqReader r(bytes);
    QList<ServiceLine> out;
    while (!r.atEnd()) {
        auto description = r.text();
        auto charge = r.text();
        // A charge that cannot be read marks damage, but the service is still listed, with the
        // amount chargeOf gives.
        if (charge && !chargeReadable(*charge)) r.markDamaged();
        auto count = r.integer();
        // When any of the three items is missing, reading stops; a service cut short at the end is
        // dropped.
        if (!description || !charge || !count) break;
        // A slot count no day holds is damaged and reads as none.
        out.append(
            ServiceLine{*description, chargeOf(*charge), within(count, 0, DaySchedule::kSlots).value_or(0)});
        // A slot count such as 60, outside 0 to 48, is stored as 0 on the line above and marked as
        // damage here.
        if (*count < 0 || *count > DaySchedule::kSlots) r.markDamaged();
    }
    if (fault) *fault = r.fault();
    return out;
}

void WriteServicesFile(const DataStore& store, const QString& key, const QList<ServiceLine>& services) {
    // An empty list writes nothing, so an existing services file stays as it was.
    if (services.isEmpty()) return;
    store.write(servicesFile(key), encodeServices(services));
}

void WriteServicesFile(DataChange& change, const QString& key, const QList<ServiceLine>& services) {
    if (services.isEmpty()) return;
    change.write(servicesFile(key), encodeServices(services));
}

QList<ServiceLine> ReadServicesFile(const DataStore& store, const QString& key) {
    const QString name = servicesFile(key);
    if (!store.DataFileExists(name)) return {};
    std::optional<SeqFault> fault;
    QList<ServiceLine> lines = decodeServices(store.read(name), &fault);
    store.reportDamaged(name, fault);
    return lines;
}

QByteArray encodeSoldItems(const QList<SoldItemLine>& items) {
    SeqWriter w;
    for (const SoldItemLine& i : items)
        w.line(safetext::forLine(i.Quantity))
            .line(safetext::forLine(i.Description))
            .line(safetext::forLine(i.Price));
    return w.bytes();
}

QList<SoldItemLine> decodeSoldItems(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    SeqReader r(bytes);
    QList<SoldItemLine> out;
    while (!r.atEnd()) {
        // A quantity outside what an invoice line holds, or a price that is no amount (beyond
        // any amount, or not one at all), is damaged and reads as 0.
        auto quantity = r.line();
        // A quantity is replaced only when it reads as a number outside -32768 to 32767. For
        // example, "40000" becomes "0" and is marked damaged, while non-numeric text such as "two"
        // is kept as typed.
        if (const auto q = quantity ? seqitem::toNumber(quantity->trimmed()) : std::nullopt;
            q && !(*q >= -32768 && *q <= 32767)) {
            r.markDamaged();
            quantity = QStringLiteral("0");
        }
        auto description = r.line();
        auto price = r.line();
        // A blank price is accepted as it is. A non-blank price that Money::parse refuses becomes
        // "0".
        if (price && !price->trimmed().isEmpty() && !Money::parse(*price)) {
            r.markDamaged();
            price = QStringLiteral("0");
        }
        // When any of the three lines is missing, the fault is marked and the partly read item is
        // dropped.
        if (!quantity || !description || !price) {
            r.markMissing(); // an item cut short
            break;
        }
        out.append(SoldItemLine{*quantity, *description, *price});
    }
    if (fault) *fault = r.fault();
    return out;
}

void WriteSoldItemsFile(const DataStore& store, const QString& key, const QList<SoldItemLine>& items) {
    if (items.isEmpty()) return;
    store.write(soldItemsFile(key), encodeSoldItems(items));
}

void WriteSoldItemsFile(DataChange& change, const QString& key, const QList<SoldItemLine>& items) {
    if (items.isEmpty()) return;
    change.write(soldItemsFile(key), encodeSoldItems(items));
}

QList<SoldItemLine> ReadSoldItemsFile(const DataStore& store, const QString& key) {
    const QString name = soldItemsFile(key);
    if (!store.DataFileExists(name)) return {};
    std::optional<SeqFault> fault;
    QList<SoldItemLine> items = decodeSoldItems(store.read(name), &fault);
    store.reportDamaged(name, fault);
    return items;
}

void DeleteSlipFiles(const DataStore& store, const QString& key) {
    // The three removals go into one change named for the appointment and are committed together.
    DataChange change(store, appointmentChangeName(key));
    DeleteSlipFiles(change, key);
    change.commit();
}

void DeleteSlipFiles(DataChange& change, const QString& key) {
    change.remove(appointmentFile(key));
    change.remove(soldItemsFile(key));
    change.remove(servicesFile(key));
}

QString appointmentChangeName(const QString& key) {
    return QStringLiteral("the appointment ") + key;
}

QStringList ListAppointmentFiles(const DataStore& store) {
    QStringList out;
    const QStringList names = store.dataFileNames(kAppointmentsFolder, QStringLiteral(".txt"));
    for (const QString& name : names)
        if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) out.append(name);
    return out;
}

QList<ListedAppointment> LoadAppointmentRecords(const DataStore& store) {
    return LoadAppointmentRecords(store, ListAppointmentFiles(store));
}

QList<ListedAppointment> LoadAppointmentRecords(const DataStore& store, const QStringList& names) {
    QList<ListedAppointment> out;
    out.reserve(names.size());
    for (const QString& name : names) {
        // Every path is built from the key with ".txt", so the name must end exactly so.
        if (!name.endsWith(QLatin1String(".txt"))) continue;
        const QString key = name.chopped(4);
        const std::optional<int> pointOfService = AppointmentKeyPointOfService(key);
        // A name that does not have the key form is skipped without any report.
        if (!pointOfService) continue;
        std::optional<AppointmentRecord> rec;
        const QString file = appointmentFile(key);
        std::optional<SeqFault> fault;
        try {
            rec = AppointmentRecord::decode(store.read(file), &fault);
        } catch (const DataError& e) {
            // A read failure is reported through reportFailure, and the loop goes on with the next
            // name.
            store.reportFailure(e); // told; the others are still listed
            continue;
        }
        // A record that names another key or point of service than its file is not listed, and
        // is told as damage at that line, so that the rows it booked can be traced to it.
        if (rec && !fault) {
            if (rec->ApptNo != key)
                fault = SeqFault{SeqFault::Kind::Unreadable, 3, 3};
            else if (rec->Assignment != *pointOfService)
                fault = SeqFault{SeqFault::Kind::Unreadable, 4, 4};
        }
        store.reportDamaged(file, fault);
        // The check is repeated because a record with an earlier fault, such as missing comments,
        // skips the test above. Such a record is still listed when its key and point of service
        // match the file.
        if (rec && rec->ApptNo == key && rec->Assignment == *pointOfService)
            out.append(ListedAppointment{name, *rec});
    }
    return out;
}

void WriteHandOverFile(const DataStore& store, const QString& key) {
    // One quoted item replaces whatever the hand-over file held before.
    store.write(kHandOverFile, SeqWriter().write({safetext::forItem(key)}).bytes());
}

std::optional<QString> ReadHandOverFile(const DataStore& store) {
    if (!store.DataFileExists(kHandOverFile)) return std::nullopt;
    auto key = SeqReader(store.read(kHandOverFile)).text();
    // An empty key is treated the same as a missing file.
    if (!key || key->isEmpty()) return std::nullopt;
    return key;
}

} // namespace scheduling
