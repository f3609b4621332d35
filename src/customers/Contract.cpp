/*
 * Builds the texts of a service contract and fills the contract template with them. The duration
 * list's positions choose the termination date. customerBlock and customerName work from the
 * stored customer record through the customer form's boxes. placeholders pairs each template word
 * with a Terms field, and fill replaces those words in the RTF document in that order; the message
 * texts name the contract's file and folder.
 */
#include "customers/Contract.h"

#include "core/Formats.h"
#include "customers/CustomerEntry.h"
#include "customers/RtfDocument.h"

#include <QDir>

namespace contract {

namespace {
const QString kBreak = QStringLiteral("\r\n");
} // namespace

QStringList frequencies() {
    return {QStringLiteral("Monthly"), QStringLiteral("Quarterly"), QStringLiteral("Semi-Annually"),
            QStringLiteral("Annually")};
}

QStringList durations() {
    return {QStringLiteral("1 Month"), QStringLiteral("3 Months"), QStringLiteral("6 Months"),
            QStringLiteral("1 Year")};
}

int durationIndex(const QString& text) {
    return int(durations().indexOf(text));
}

// A commencement of 31 January gives 28 or 29 February for "1 Month" and 30 April for "3 Months";
// any position outside 0 to 3 gives nothing.
std::optional<QDate> terminationDate(const QDate& commencing, int durationIndex) {
    // QDate::addMonths keeps the day where the target month has it, else takes its last day.
    switch (durationIndex) {
    case 0:
        return commencing.addMonths(1);
    case 1:
        return commencing.addMonths(3);
    case 2:
        return commencing.addMonths(6);
    case 3:
        return commencing.addYears(1);
    default:
        return std::nullopt;
    }
}

QString terminationText(const QDate& commencing, int durationIndex) {
    const std::optional<QDate> end = terminationDate(commencing, durationIndex);
    // The 21 underscores leave a blank to write in when the duration was typed by hand.
    return end ? formats::shortDate(*end) : QString(21, QLatin1Char('_'));
}

QString renewText(bool renew) {
    return renew ? QStringLiteral("automatically Renew") : QStringLiteral("not automatically Renew");
}

QString customerName(const CustomerRecord& customer) {
    const QString name = customer.AcctName.trimmed();
    const QString full = customer.fullName();
    if (name.isEmpty()) return full;
    // An individual's stored name is the full name as far as the record's field holds it; the
    // name parts are stored whole, so a name the field cut short is built again from them.
    const int width = CustomerRecord::place(&CustomerRecord::AcctName).width;
    // For example, with a width of 5, a full name "AAA BBBB" cut to "AAA B" matches a stored "AAA
    // B", so "AAA BBBB" is returned; a business always gets its stored name.
    if (!customer.isBusiness() && full.size() > width && full.left(width).trimmed() == name) return full;
    return name;
}

QString customerBlock(const CustomerRecord& customer, bool usaStyle) {
    // The boxes the customer form shows for the record.
    const CustomerEntry e = customerentry::fromRecord(customer);
    // The name and the first address line always come first; the second address line is added only
    // when it is not empty.
    QString block = customerName(customer) + kBreak + e.box[CustomerEntry::Address1] + kBreak;
    if (!e.box[CustomerEntry::Address2].isEmpty()) block += e.box[CustomerEntry::Address2] + kBreak;
    // The USA style puts city, state and postal code on one line, as "City, ST 12345"; otherwise
    // the form's third and fourth address boxes end the block on two lines.
    if (usaStyle)
        block += e.city + QStringLiteral(", ") + e.state + QLatin1Char(' ') + e.box[CustomerEntry::Postal];
    else
        block += e.add3 + kBreak + e.add4;
    return block;
}

QString contractorBlock(const QString& name, const QString& address1, const QString& address2,
                        const QString& city, const QString& state, const QString& zip) {
    QString block = name + kBreak + address1 + kBreak;
    if (!address2.isEmpty()) block += address2 + kBreak;
    return block + city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
}

QString fileName(const QString& accountNumber) {
    return kFolder + QStringLiteral("/Contract - ") + accountNumber.trimmed() + QStringLiteral(".rtf");
}

std::array<std::pair<QString, QString>, 11> placeholders(const Terms& t) {
    return {{{QStringLiteral("CONTRACTORNAME"), t.contractorName},
             {QStringLiteral("UNDERSIGNEDCUSTOMER"), t.customerName},
             {QStringLiteral("CREATIONDATE"), t.creationDate},
             {QStringLiteral("TERMS"), t.terms},
             {QStringLiteral("COMMENCING"), t.commencing},
             {QStringLiteral("TERMINATIONS"), t.terminations},
             {QStringLiteral("FREQUENCY"), t.frequency},
             {QStringLiteral("COST"), t.cost},
             {QStringLiteral("RENEWS"), t.renews},
             {QStringLiteral("CONTRACTORADDRESS"), t.contractorAddress},
             {QStringLiteral("CUSTOMERADDRESS"), t.customerAddress}}};
}

void fill(RtfDocument& document, const QString& serviceLine, const Terms& terms) {
    // Only the first insertion mark is replaced, and positions come from the plain text, so
    // replace is given plain-text positions.
    const qsizetype mark = document.plainText().indexOf(kMark);
    if (mark >= 0) document.replace(int(mark), int(kMark.size()), serviceLine);
    for (const auto& [word, replacement] : placeholders(terms)) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = document.plainText().indexOf(word, from);
            if (at < 0) break;
            // Adding replace's result to the found position moves the next search past the
            // inserted text; if the search started at the same place, a replacement that holds its
            // own word would be found again with no end.
            from = at + document.replace(int(at), int(word.size()), replacement);
        }
    }
}

QString replaceQuestion() {
    return QStringLiteral(
        "A Contract Exists for this Account\nClick Yes to Delete it and create a new Contract");
}

QString missingTemplateMessage() {
    return QStringLiteral(
        "The Generic Contract File could not be Found\nContact Velmarsoft for a Replacement");
}

QString contractsFolder(const QString& dataFolder) {
    // absolutePath gives no trailing slash and kFolder starts with one, so a data folder "C:/Data"
    // gives "C:/Data/Templates/Contracts".
    return QDir(dataFolder).absolutePath() + kFolder;
}

QString createdMessage(const QString& accountNumber, const QString& dataFolder) {
    // %1 takes the trimmed account number and %2 the contracts folder.
    return QStringLiteral("The Contract has been Created\n"
                          "You can modify and Print it Using MicroSoft Word or WordPad\n"
                          "It is named Contract - %1.rtf and is Located in \n"
                          "Directory %2\n"
                          "Do not create another Contract for this Customer\n"
                          "until you have printed this Contract")
        .arg(accountNumber.trimmed(), contractsFolder(dataFolder));
}

} // namespace contract
