/*
 * Holds the main menu's data: the caption and tip of each routine by index, the routine to
 * preselect, the suppliers of the order-forms menu, and the prompt, title and page of each order
 * entry. OpenWebPage writes an Internet-shortcut file for an address into the data store and then
 * passes the address to an opener supplied by the caller, which is how the menu opens its order
 * pages.
 */
#include "state/MainMenu.h"

#include "catalogue/CatalogueRecords.h"
#include "core/DataStore.h"
#include "core/SeqFile.h"

#include <QUrl>

namespace mainmenu {

const std::array<Routine, kRoutineCount>& routines() {
    // The table is built on the first call; its order must match the k constants, because the menu
    // uses one index for the button, its caption and the routine it opens; element 4, for example,
    // is the routine that kSalesReport disables for shops.
    static const std::array<Routine, kRoutineCount> table{{
        {QStringLiteral("&Create a Service Contract"), QStringLiteral("Create/print a Service Contract")},
        {QStringLiteral("Create / Modify &Terms and Disclaimers"),
         QStringLiteral("Create Terms and Disclaimer to Print on Work Orders")},
        {QStringLiteral(" &Invoice a Completed Appointment"),
         QStringLiteral("Create an Invoice for Completed Appointment")},
        {QStringLiteral("Schedule, &Reschedule or Delete an Appointment"),
         QStringLiteral("Schedule, Reschedule or Delete an Appointment")},
        {QStringLiteral("Generate Sales &Report"), QStringLiteral("Print an Associate Sales Report")},
        {QStringLiteral("Create an &Appointment "),
         QStringLiteral("Select Customer and Schedule Appointment")},
        {QStringLiteral("Create / Modify &Services Offered and Products Sold"),
         QStringLiteral("Add or Modify Services and Sales Items")},
        {QStringLiteral("Create / Modify Account &Records"),
         QStringLiteral("Create New  Customers or Modify Customer Data")},
        {QStringLiteral(" &View / Print Day Schedules"),
         QStringLiteral("Print Appointments by Date and Point of Service")},
        {QStringLiteral(" Print &Work Order(s)"),
         QStringLiteral("Print Work Orders by Date and Point of Service")},
        {QStringLiteral("Schedule &Holidays, Vacations"),
         QStringLiteral("Prevent Work Scheduling on Holidays Vacations etc")},
        {QStringLiteral(" View Schedules at a Glace"),
         QStringLiteral("A quick view of appointments by date")},
        {QStringLiteral("Re&print Completed Invoices"),
         QStringLiteral("Print a copy of a completed invoice")},
    }};
    return table;
}

int DefaultRoutine(const DataStore& store) {
    const bool services = store.DataFileExists(ServiceRecord::kFile);
    const bool items = store.DataFileExists(InventoriedItemRecord::kFile);
    // With services on file but no inventoried items, for example, the result is kCatalogue (6).
    return services && items ? kCreateAppointment : kCatalogue;
}

const Suppliers& suppliers() {
    // Built once; both the submenu caption and every order entry read this one object.
    static const Suppliers s{
        {QStringLiteral("Example Business Forms"),
         QStringLiteral("https://www.example.com/business-forms/checks")},
        {QStringLiteral("Example Paper Supply"), QStringLiteral("https://www.example.com/paper")},
        {QStringLiteral("Example Carbonless"), QStringLiteral("https://www.example.com/proposal-sets")},
        {QStringLiteral("Example Labels"), QStringLiteral("https://www.example.com/labels")},
    };
    return s;
}

// The prompt and title are what orderPage shows in its yes/no question, with CR LF between the
// lines. Checks gets an empty prompt and an empty title, so orderPage opens its page without
// asking.
OrderEntry orderEntry(Order order) {
    const QString crlf = QStringLiteral("\r\n");
    const QString connect = QStringLiteral("Click Yes to connect to a Supplier");
    const QString orderPaper = QStringLiteral("Order Paper");
    const Suppliers& s = suppliers();
    switch (order) {
    case Order::MailingLabels:
        return {QStringLiteral("30 to a Page Mailing Labels") + crlf + connect, orderPaper, s.labels.address};
    case Order::PlainPaper:
        return {QStringLiteral("Use Plain Paper for Reports (etc)") + crlf + connect, orderPaper,
                s.paper.address};
    case Order::PerforatedPaper:
        return {QStringLiteral("Perforated Response Paper is used to create") + crlf +
                    QStringLiteral("Invoices with a remittance Slip") + crlf + connect,
                orderPaper, s.paper.address};
    case Order::ShippingLabels:
        return {QStringLiteral("Click YES to Connect to a Supplier"), QStringLiteral("Order Labels"),
                s.labels.address};
    case Order::ProposalSets:
        return {s.proposals.name + QStringLiteral(" 2 and 3 Part Carbonless Paper") + crlf +
                    QStringLiteral("Suitable for creating a Proposal Form on which") + crlf +
                    QStringLiteral("information can be hand written as well as printed") + crlf +
                    QStringLiteral("Click Yes to connect to ") + s.proposals.name,
                QStringLiteral("Order ") + s.proposals.name + QStringLiteral(" Forms"), s.proposals.address};
    case Order::Checks:
        return {QString(), QString(), s.businessForms.address};
    }
    // Reached only for a value outside the enumerators; the result has an empty prompt, which
    // skips the question, and an empty address.
    return {};
}

QByteArray internetShortcut(const QString& address) {
    // Two lines: the section header, then the URL key with the address, each written in
    // SeqWriter's line format.
    return SeqWriter()
        .line(QStringLiteral("[InternetShortcut]"))
        .line(QStringLiteral("URL = ") + address)
        .bytes();
}

} // namespace mainmenu

void OpenWebPage(const DataStore& store, const QString& address,
                 const std::function<void(const QUrl&)>& open) {
    // The file is written before the page is opened; if the write throws, open is never called.
    store.write(mainmenu::kShortcutFile, mainmenu::internetShortcut(address));
    open(QUrl(address));
}
