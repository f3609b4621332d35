#pragma once

#include "core/Money.h"
#include "core/SeqFile.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DataChange;
class DataStore;

// The files of one appointment, named after its key: the record in "/Appointments/", its
// catalogue services in "/Services/" and its sales items in "/SoldItems/"; and the hand-over
// file through which an appointment goes to the invoice form.
namespace scheduling {

inline const QString kStatusScheduled = QStringLiteral("Scheduled");
inline const QString kStatusUnscheduled = QStringLiteral("Unscheduled");
inline const QString kStatusInvoiced = QStringLiteral("Invoiced");
inline const QString kNoComments = QStringLiteral("No Customer Instructions");
inline const QString kHandOverFile = QStringLiteral("/FileToPrint.txt");
inline const QString kAppointmentsFolder = QStringLiteral("/Appointments");
inline const QString kServicesFolder = QStringLiteral("/Services");
inline const QString kSoldItemsFolder = QStringLiteral("/SoldItems");

// "<point of service> - <work-slip number>", e.g. "2 - 45-3".
QString AppointmentKey(int pointOfService, const QString& workSlipNo);
// The point of service (1 to 8) of a key of the form "<1-8> - <day 1-366>-<counter>"; nothing
// for any other text. Only such a key names an appointment's files.
std::optional<int> AppointmentKeyPointOfService(const QString& key);
QString appointmentFile(const QString& key); // "/Appointments/<key>.txt"
QString servicesFile(const QString& key);    // "/Services/<key>.txt"
QString soldItemsFile(const QString& key);   // "/SoldItems/<key>.txt"

// The customer block of an appointment record: the customer record's fields, each filled
// with blanks to its width as the record holds them.
struct AppointmentCustomer {
    static constexpr int kAcctNoWidth = 20;
    static constexpr int kNameWidth = 45;
    static constexpr int kAddressWidth = 35;
    static constexpr int kAptWidth = 25;
    static constexpr int kCityWidth = 20;
    static constexpr int kStWidth = 2;
    static constexpr int kZipWidth = 10;
    static constexpr int kTelephoneWidth = 13;

    QString AcctNo;       // record field AcctNo
    QString CustomerName; // AcctName
    QString Address;      // Address1
    QString Apt;          // Address2
    QString City;         // ServiceCity
    QString St;           // State
    QString Zip;          // Zip
    QString Telephone;    // Telephone

    bool operator==(const AppointmentCustomer&) const = default;
};

// The fifteen lines of "/Appointments/<key>.txt".
struct AppointmentRecord {
    // The most a record's total of slots holds: the 16-bit number the appointment forms read it
    // into. Services added at the work-order form raise the total past the 48 slots of a day.
    static constexpr int kMaxTotalSlots = 32767;

    QString Status;
    QDate AppointmentDate;
    QString ApptNo;
    int Assignment = 0;
    int TotalSlots = 0;
    int StartRow = 0;
    AppointmentCustomer Customer;
    QString Comments; // line 15, a plain line

    // Lines 1 to 14 as items, customer fields cut or filled to their widths, then the comments as a plain
    // line. Double quotes in the texts become single quotes and line breaks become blanks, so the record
    // always keeps its fifteen lines. The appointment form writes the point of service (line 4) as a number;
    // the work-order form's rewrite writes it as quoted text ("2").
    QByteArray encode(bool quotedPointOfService = false) const;
    // Nothing when one of lines 1 to 6 is missing or unreadable, or holds what no record
    // holds (a point of service outside 1 to 8, a start slot outside 0 to 48, a total of
    // slots below 0 or above kMaxTotalSlots); missing customer lines and comments read as
    // empty. Line 4 reads the same quoted or not, as sibling programs write either.
    // `fault`, when given, receives the first item that could not be read.
    static std::optional<AppointmentRecord> decode(const QByteArray& bytes,
                                                   std::optional<SeqFault>* fault = nullptr);

    bool operator==(const AppointmentRecord&) const = default;
};

// A new appointment's record: "Scheduled" with its start slot, or "Unscheduled" with start
// slot 0; empty comments become "No Customer Instructions".
AppointmentRecord NewAppointmentRecord(bool scheduled, const QDate& date, int pointOfService,
                                       const QString& workSlipNo, int totalSlots, int startRow,
                                       const AppointmentCustomer& customer, const QString& comments);

// Writes the record under its own key (ApptNo), replacing an earlier one.
void WriteAppointmentFile(const DataStore& store, const AppointmentRecord& record);
// The same as a step of a change; `quotedPointOfService` as for encode.
void WriteAppointmentFile(DataChange& change, const AppointmentRecord& record,
                          bool quotedPointOfService = false);
// Nothing when the record is missing or damaged.
std::optional<AppointmentRecord> ReadAppointmentFile(const DataStore& store, const QString& key);

// One catalogue service of an appointment: description, charge and duration in slots.
struct ServiceLine {
    QString Description;
    Money Charge;
    int Slots = 0;

    // From the texts of a services grid row: the charge in currency or plain form (unreadable
    // reads as 0) and the time as "h:mm" (converted by TimeTextToSlots).
    static ServiceLine fromTexts(const QString& description, const QString& chargeText,
                                 const QString& timeText);
    bool operator==(const ServiceLine&) const = default;
};

// Per service three item lines: the quoted description, the charge as a plain decimal and the
// slots. Also the form in which further services are appended to an existing file.
QByteArray encodeServices(const QList<ServiceLine>& services);
// Reads whole services to the end; an incomplete last service is dropped.
QList<ServiceLine> decodeServices(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
// Writes the services file of the key; with no services nothing is written and an existing
// file stays as it was.
void WriteServicesFile(const DataStore& store, const QString& key, const QList<ServiceLine>& services);
void WriteServicesFile(DataChange& change, const QString& key, const QList<ServiceLine>& services);
// The services of the key; none when the file is missing.
QList<ServiceLine> ReadServicesFile(const DataStore& store, const QString& key);

// One sales item: the quantity as typed, the description and the unit price as listed.
struct SoldItemLine {
    QString Quantity;
    QString Description;
    QString Price;
    bool operator==(const SoldItemLine&) const = default;
};

// Per item three plain lines (no quotes), each read back whole, so commas survive.
QByteArray encodeSoldItems(const QList<SoldItemLine>& items);
// Reads whole items to the end; an incomplete last item is dropped.
QList<SoldItemLine> decodeSoldItems(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
// With no items nothing is written.
void WriteSoldItemsFile(const DataStore& store, const QString& key, const QList<SoldItemLine>& items);
void WriteSoldItemsFile(DataChange& change, const QString& key, const QList<SoldItemLine>& items);
QList<SoldItemLine> ReadSoldItemsFile(const DataStore& store, const QString& key);

// Deletes the record, sold-items file and services file of the key, each when present, as one
// change: all three go, or none.
void DeleteSlipFiles(const DataStore& store, const QString& key);
// The same as steps of a change.
void DeleteSlipFiles(DataChange& change, const QString& key);
// "the appointment <key>": how a change to an appointment's files is named to the user.
QString appointmentChangeName(const QString& key);

// Names (without folder) of the ".txt" files in "/Appointments", in name order.
QStringList ListAppointmentFiles(const DataStore& store);

struct ListedAppointment {
    QString fileName;
    AppointmentRecord record;
};
// The sound records of the appointment folder, every file of it, in the order of
// ListAppointmentFiles. A record is sound when it reads (lines 1 to 6), its key (line 3) is
// its file name without ".txt" and has the key form, and its point of service (line 4,
// quoted or not) is the key's. Others are passed over: their keys name no files.
QList<ListedAppointment> LoadAppointmentRecords(const DataStore& store);
// The same over names already listed by ListAppointmentFiles.
QList<ListedAppointment> LoadAppointmentRecords(const DataStore& store, const QStringList& names);

// The hand-over file: one quoted key, replacing any earlier one.
void WriteHandOverFile(const DataStore& store, const QString& key);
// The key it holds; nothing when the file is missing or empty.
std::optional<QString> ReadHandOverFile(const DataStore& store);

} // namespace scheduling
