#pragma once
// A data folder with the longest texts its files can hold, as a business that has run the
// program a while has them: names and descriptions at their record widths, in capitals (wider
// than mixed case), with "&"; every address line of a customer filled; 45 services and 45 items;
// eight points of service named with 40 characters, each booked today with ten services; ten
// speed-dial entries of 45 characters that differ only at their end; invoice and account numbers
// of 20 digits; an invoice handed over and a completed one with more lines than their grids show;
// the folder itself deep in a user's home, one of its folders named with 70 characters and no
// blank, "/" or "-" to break a line at.
#include "TestData.h"

#include "catalogue/CatalogueRecords.h"
#include "core/BusinessData.h"
#include "core/Money.h"
#include "core/ServiceAreaFile.h"
#include "customers/CustomerRecord.h"
#include "customers/SpeedNumbers.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/LedgerRecords.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace longtexts {

// The folder the data lives in, below the test's temporary folder: 70 characters in one name.
inline const QString kDeepFolder =
    QStringLiteral("home/accounts/office.manager/Documents/Business Records and Correspondence/"
                   "NorthwesternRegionalServiceCenter_HeatingPlumbingElectrical_2024_Data/Scheduler");
inline const QString kUnbrokenName =
    QStringLiteral("NorthwesternRegionalServiceCenter_HeatingPlumbingElectrical_2024_Data");

// The text in capitals, filled up to the width with itself again, or cut at it: exactly `width`
// characters.
inline QString atWidth(const QString& text, int width) {
    const QString upper = text.toUpper();
    QString out = upper;
    while (out.size() < width)
        out += QLatin1Char(' ') + upper;
    return out.left(width).trimmed().leftJustified(width, QLatin1Char('.'));
}

inline constexpr int kServices = 45;
inline constexpr int kItems = 45;
inline constexpr int kCustomers = 40;
inline constexpr int kInvoiceLines = 20;
// The account of the current customer, the first of the file.
inline const QString kAccount = QStringLiteral("40012345678901234567");
inline const QString kAppointmentKey = QStringLiteral("1 - 345-1");
inline const QDate kToday(2024, 12, 10);
// The completed invoice's number, as wide as the account's.
inline const QString kInvoiceNumber = QStringLiteral("20241210000000000001");

// Today's appointment at point of service n (from 1), its work slip the n-th of the day.
inline QString appointmentKey(int n) {
    return QStringLiteral("%1 - 345-%1").arg(n);
}
// Speed-dial entry n (from 0): 45 characters, the same but for the last two.
inline QString speedName(int n) {
    return QStringLiteral("NORTHSIDE WAREHOUSE & MAINTENANCE DEPOT NO %1")
        .arg(n + 1, 2, 10, QLatin1Char('0'));
}

// Service n (from 1): 60 characters, the width of its record, which the catalogue's box (34
// characters) could not have taken: it comes from the file.
inline QString service(int n) {
    return atWidth(QStringLiteral("%1 Heavy duty serpentine belt & tensioner with idler pulleys")
                       .arg(n, 2, 10, QLatin1Char('0')),
                   60);
}
// Item n (from 1): 50 characters; categories of 20.
inline QString item(int n) {
    return atWidth(
        QStringLiteral("%1 Wheel bearing & hub assembly, front, heavy duty").arg(n, 2, 10, QLatin1Char('0')),
        50);
}
inline QString category(int n) {
    static const QStringList names{"Belts & Hoses Parts.", "Brakes & Suspension", "Filters & Lubricants"};
    return atWidth(names.at(n % names.size()), 20);
}
inline QString pointOfService(int n) {
    return atWidth(QStringLiteral("Bay %1 Heavy Duty Truck & Trailer Service").arg(n), 40);
}
inline QString customerName(int n) {
    return atWidth(QStringLiteral("Northside Plumbing, Heating & Air Conditioning %1").arg(n), 45);
}

// Customer n (from 1): a business with every field at its width.
inline CustomerRecord customer(int n) {
    CustomerRecord c;
    c.AcctNo = n == 1 ? kAccount : QStringLiteral("4001234567890123%1").arg(n, 4, 10, QLatin1Char('0'));
    c.AcctName = customerName(n);
    c.Address1 = atWidth(QStringLiteral("12345 North Westminster & Harbour Boulevard"), 35);
    c.Address2 = atWidth(QStringLiteral("Building C & Suite 1200, Rear Entrance"), 25);
    c.City = atWidth(QStringLiteral("Mountain View & Sunnyvale Heights"), 25);
    c.ServiceCity = atWidth(QStringLiteral("Mountain View & Sunnyvale"), 20);
    c.State = QStringLiteral("CA");
    c.Zip = QStringLiteral("94043-1351");
    c.Address4 = atWidth(QStringLiteral("Attention: Accounts Payable & Receiving"), 25);
    c.Telephone = QStringLiteral("(650)555-0123");
    c.Cell = QStringLiteral("(650)555-0199");
    c.Email = atWidth(QStringLiteral("accounts.payable@northsideplumbingheating.example"), 30);
    c.Title = QStringLiteral("Professor.");
    c.FirstName = atWidth(QStringLiteral("Maximilianus-Jo"), 15);
    c.MI = QStringLiteral("W");
    c.LastName = atWidth(QStringLiteral("Wolfeschlegelsteinhausen & Sons"), 25);
    c.AcctType = QStringLiteral("Business");
    return c;
}

inline scheduling::AppointmentCustomer appointmentCustomer(const CustomerRecord& c) {
    return {c.AcctNo, c.AcctName, c.Address1, c.Address2, c.ServiceCity, c.State, c.Zip, c.Telephone};
}

// The lines of the invoice handed over and of the completed invoice: services and items at
// their widths, at prices as wide as an invoice shows them.
inline QList<scheduling::ServiceLine> invoiceServices() {
    QList<scheduling::ServiceLine> out;
    for (int n = 1; n <= kInvoiceLines / 2; ++n)
        out.append({service(n), Money::fromCents(1234567), 32});
    return out;
}
inline QList<scheduling::SoldItemLine> invoiceItems() {
    QList<scheduling::SoldItemLine> out;
    for (int n = 1; n <= kInvoiceLines - kInvoiceLines / 2; ++n)
        out.append({QStringLiteral("9999"), item(n), QStringLiteral("$12,345.67")});
    return out;
}

inline completedinvoice::Invoice completedInvoice() {
    completedinvoice::Invoice v;
    v.number = v.headerNumber = kInvoiceNumber;
    v.account = v.headerAccount = kAccount;
    const CustomerRecord c = customer(1);
    v.soldTo = c.AcctName;
    v.date = v.shipDate = QStringLiteral("12/10/2024");
    v.grandTotal = QStringLiteral("$1,234,567.89");
    v.billTo = v.shipTo = {c.AcctName, c.Address1, c.Address2, c.City, c.State, c.Zip};
    v.shipVia = atWidth(QStringLiteral("Overnight Freight & Handling"), 25);
    v.reference = atWidth(QStringLiteral("PO 2024-11-0375 & Addendum"), 25);
    v.attention = atWidth(QStringLiteral("Accounts Payable & Receiving"), 25);
    for (int n = 1; n <= kInvoiceLines; ++n)
        v.lines.append({QStringLiteral("9999"), n % 2 ? service(n) : item(n), v.date,
                        QStringLiteral("$12,345.67"), QStringLiteral("$123,444,321.33"),
                        QStringLiteral("True")});
    v.totals = {QStringLiteral("$1,234,567.89"), QStringLiteral("$98,765.43"), QStringLiteral("$0.00"),
                QStringLiteral("$1,333,333.32"), QStringLiteral("$0.00"),      QStringLiteral("$0.00"),
                QStringLiteral("$0.00")};
    return v;
}

// Writes the files into the data folder (before the program starts).
inline void put(const TempDataFolder& data) {
    const DataStore& store = data.store();
    QStringList areas;
    for (int n = 1; n <= serviceareafile::kMaxAreas; ++n)
        areas << pointOfService(n);
    serviceareafile::write(store, areas);

    BusinessData business;
    business.items = {atWidth(QStringLiteral("Northwestern Regional Service & Repair Center"), 45),
                      atWidth(QStringLiteral("12345 North Westminster & Harbour Boulevard"), 45),
                      atWidth(QStringLiteral("Building C & Suite 1200"), 45),
                      atWidth(QStringLiteral("Mountain View & Sunnyvale Heights"), 30),
                      QStringLiteral("CA"),
                      QStringLiteral("94043-1351"),
                      QStringLiteral("650-555-0100"),
                      atWidth(QStringLiteral("service@northwesternregional.example & fax 650-555-0101"), 60),
                      atWidth(QStringLiteral("FEIN 12-3456789 & VAT GB123456789"), 40)};
    business.write(store);

    QList<ServiceRecord> services;
    for (int n = 1; n <= kServices; ++n)
        services.append({service(n), QStringLiteral("$12,345.67"), 32});
    catalogfiles::write<ServiceRecord>(store, services);
    QList<InventoriedItemRecord> items;
    for (int n = 1; n <= kItems; ++n) {
        InventoriedItemRecord r;
        r.Description = item(n);
        r.Category = category(n);
        r.UnitCost = Money::fromCents(987654);
        r.Price = Money::fromCents(1234567);
        r.OnHand = 32000;
        r.DiscountPrice = Money::fromCents(1134567);
        r.DiscountQty = 999999;
        r.ReorderAmount = 32000;
        r.ReorderAt = 32000;
        items.append(r);
    }
    catalogfiles::write<InventoriedItemRecord>(store, items);
    QList<CustomItemRecord> custom;
    for (int n = 1; n <= 12; ++n) {
        CustomItemRecord r;
        r.Description = atWidth(QStringLiteral("%1 Custom fabricated bracket & mounting hardware")
                                    .arg(n, 2, 10, QLatin1Char('0')),
                                50);
        r.Price = Money::fromCents(1234567);
        r.DiscountPrice = Money::fromCents(1134567);
        r.DiscountQty = 999999;
        custom.append(r);
    }
    catalogfiles::write<CustomItemRecord>(store, custom);
    laborfile::save(
        store, {{{atWidth(QStringLiteral("General Labor & Diagnostics"), 25), QStringLiteral("$1,234.56")},
                 {atWidth(QStringLiteral("Welding & Fabrication Work"), 25), QStringLiteral("$1,234.56")},
                 {atWidth(QStringLiteral("Painting & Body Work Shop"), 25), QStringLiteral("$1,234.56")}}});

    QByteArray customers;
    for (int n = 1; n <= kCustomers; ++n)
        customers += customer(n).encode();
    data.put(CustomerRecord::kFile, customers);

    // Today an appointment on every point of service, each of its customer n and ten services;
    // the first, of the first customer, with its items too, handed over to the invoice form; and
    // the completed invoice of an earlier one.
    using namespace scheduling;
    data.mkdir(kAppointmentsFolder);
    data.mkdir(kServicesFolder);
    data.mkdir(kSoldItemsFolder);
    for (int pos = 1; pos <= serviceareafile::kMaxAreas; ++pos) {
        AppointmentRecord booked = NewAppointmentRecord(
            true, kToday, pos, appointmentKey(pos).section(" - ", 1), 32, 5,
            appointmentCustomer(customer(pos)), atWidth(QStringLiteral("Gate code 4477 & ring twice"), 60));
        booked.ApptNo = appointmentKey(pos);
        WriteAppointmentFile(store, booked);
        WriteServicesFile(store, booked.ApptNo, invoiceServices());
    }
    WriteSoldItemsFile(store, kAppointmentKey, invoiceItems());
    WriteHandOverFile(store, kAppointmentKey);
    const completedinvoice::Invoice done = completedInvoice();
    data.put(completedinvoice::fileName(done.number), completedinvoice::write(done));

    // Today's day schedules, each point of service booked with bookings as long as a slot's text
    // runs: the customer, the services, the appointment and the telephone.
    for (int pos = 1; pos <= serviceareafile::kMaxAreas; ++pos) {
        DaySchedule day;
        for (int slot = 5; slot <= 36; ++slot)
            day.setSlot(slot, customerName(pos).trimmed() + QLatin1Char(' ') + service(1) +
                                  QStringLiteral(", ") + service(2) + QLatin1Char(' ') + appointmentKey(pos) +
                                  QStringLiteral(" (650)555-0123"));
        data.put(dayScheduleFile(kToday, pos), day.encode());
    }

    // Every speed-dial entry used.
    SpeedNumbers speed;
    for (int n = 0; n < SpeedNumbers::kSlots; ++n) {
        speed.SpeedName[size_t(n)] = speedName(n);
        speed.SpeedNumber[size_t(n)] = QStringLiteral("(650)555-01%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    speed.write(store);

    // The sales of 45 invoices, each field at its width.
    QByteArray journal;
    for (int n = 1; n <= 45; ++n) {
        ledger::JournalRecord r;
        r.customer = customerName(n).left(ledger::JournalRecord::kCustomerWidth);
        r.invoice = QStringLiteral("2024121000000000%1").arg(n, 4, 10, QLatin1Char('0'));
        r.date = kToday;
        r.associate = pointOfService(1 + n % 8).left(ledger::JournalRecord::kAssociateWidth);
        r.subtotal = Money::fromCents(123456789);
        r.tax = Money::fromCents(9876543);
        r.discount = Money::fromCents(1234567);
        r.total = Money::fromCents(132098765);
        journal += r.encode();
    }
    data.put(ledger::kJournal, journal);
}

} // namespace longtexts
