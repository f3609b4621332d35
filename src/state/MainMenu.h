#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <functional>

class DataStore;

// The main menu's thirteen routines, by index.
namespace mainmenu {

struct Routine {
    QString caption; // an ampersand marks the access key
    QString tip;
};
inline constexpr int kRoutineCount = 13;
const std::array<Routine, kRoutineCount>& routines();

inline constexpr int kCreateContract = 0;
inline constexpr int kTerms = 1;
inline constexpr int kInvoiceAppointment = 2;
inline constexpr int kScheduleAppointments = 3;
inline constexpr int kSalesReport = 4;
inline constexpr int kCreateAppointment = 5;
inline constexpr int kCatalogue = 6;
inline constexpr int kAccounts = 7;
inline constexpr int kDaySchedules = 8;
inline constexpr int kWorkOrders = 9;
inline constexpr int kDaysOff = 10;
inline constexpr int kDayDisplay = 11;
inline constexpr int kReprint = 12;

// The routine selected when the menu is activated: creating an appointment once the
// services and the inventoried items are on file, else the catalogue. Both files are
// tested (and may be put back from the backup mirror).
int DefaultRoutine(const DataStore& store);

// The suppliers of the order-forms menu.
struct Supplier {
    QString name;
    QString address; // the order page
};
struct Suppliers {
    Supplier businessForms; // checks and envelopes (its name captions the submenu)
    Supplier paper;         // plain and perforated paper
    Supplier proposals;     // carbonless proposal sets
    Supplier labels;        // mailing and shipping labels
};
const Suppliers& suppliers();

// An order entry: its prompt (empty: none) and title, and the page it opens.
struct OrderEntry {
    QString prompt;
    QString title;
    QString address;
};
enum class Order { MailingLabels, PlainPaper, PerforatedPaper, ShippingLabels, ProposalSets, Checks };
OrderEntry orderEntry(Order order);

inline const QString kShortcutFile = QStringLiteral("/Temp.url");
// The Internet-shortcut file's bytes for an address.
QByteArray internetShortcut(const QString& address);

} // namespace mainmenu

// Writes "\Temp.url" for the address, then opens the address with `open` (the user's web
// browser).
void OpenWebPage(const DataStore& store, const QString& address,
                 const std::function<void(const QUrl&)>& open);
