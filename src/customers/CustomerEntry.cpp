/*
 * Moves customer data between the customer form's boxes (CustomerEntry) and the stored
 * CustomerRecord, and checks an entry before it is saved. toRecord and fromRecord map box by box
 * and choose the city and fourth address line by the address style. checkSave checks the name,
 * then the account number, and returns the messages to show and the box to focus; the message
 * builders give the text for each kind of refused account number.
 */
#include "customers/CustomerEntry.h"

#include "customers/AccountNumber.h"

// An entry is blank only when every box and both extra address lines hold nothing but spaces.
bool CustomerEntry::isBlank() const {
    for (const QString& b : box)
        if (!b.trimmed().isEmpty()) return false;
    return add3.trimmed().isEmpty() && add4.trimmed().isEmpty();
}

namespace customerentry {

CustomerRecord toRecord(const CustomerEntry& e, bool usaStyle, const CustomerRecord& base) {
    // Starting from base keeps every record field the form does not show.
    CustomerRecord r = base;
    r.AcctNo = e.box[CustomerEntry::AcctNo].trimmed();
    r.AcctName = e.box[CustomerEntry::Name].trimmed();
    r.Address1 = e.box[CustomerEntry::Address1].trimmed();
    r.Address2 = e.box[CustomerEntry::Address2].trimmed();
    // In the USA style, City comes from the city box and Address4 from the postal box; otherwise
    // they come from the third and fourth address boxes, and State is cleared. ServiceCity always
    // takes the city box.
    r.City = usaStyle ? e.city.trimmed() : e.add3.trimmed();
    r.ServiceCity = e.city.trimmed();
    r.State = usaStyle ? e.state.trimmed() : QString();
    r.Zip = e.box[CustomerEntry::Postal];
    r.Address4 = usaStyle ? e.box[CustomerEntry::Postal].trimmed() : e.add4.trimmed();
    r.Telephone = e.box[CustomerEntry::Telephone].trimmed();
    r.Email = e.box[CustomerEntry::Email].trimmed();
    r.FirstName = e.box[CustomerEntry::First].trimmed();
    r.MI = e.box[CustomerEntry::Initial].trimmed();
    r.LastName = e.box[CustomerEntry::Last].trimmed();
    r.Cell = e.box[CustomerEntry::Cell].trimmed();
    r.AcctType = e.type.trimmed();
    // A business has no title: its title box is hidden and may still hold the title of the
    // individual shown before, which the user does not see.
    r.Title = r.isBusiness() ? QString() : e.title.trimmed();
    return r;
}

CustomerEntry fromRecord(const CustomerRecord& r) {
    CustomerEntry e;
    e.box[CustomerEntry::AcctNo] = r.AcctNo.trimmed();
    e.box[CustomerEntry::Name] = r.AcctName.trimmed();
    e.box[CustomerEntry::Address1] = r.Address1.trimmed();
    e.box[CustomerEntry::Address2] = r.Address2.trimmed();
    e.city = r.City.trimmed();
    // City fills both the city box and the third address box, so the record shows in either style.
    e.add3 = r.City.trimmed();
    e.state = r.State.trimmed();
    // An empty Zip makes the postal box show Address4 instead; for example, a Zip of " " with an
    // Address4 of "AB1 2CD" gives "AB1 2CD".
    e.box[CustomerEntry::Postal] = r.Zip.trimmed().isEmpty() ? r.Address4.trimmed() : r.Zip.trimmed();
    e.add4 = r.Address4.trimmed();
    e.box[CustomerEntry::Telephone] = r.Telephone.trimmed();
    e.box[CustomerEntry::Email] = r.Email.trimmed();
    e.box[CustomerEntry::First] = r.FirstName.trimmed();
    e.box[CustomerEntry::Initial] = r.MI.trimmed();
    e.box[CustomerEntry::Last] = r.LastName.trimmed();
    e.box[CustomerEntry::Cell] = r.Cell.trimmed();
    e.title = r.Title.trimmed();
    e.type = r.AcctType.trimmed();
    return e;
}

int typingLimit(int box) {
    // There is one limit for each box position from 0 to 11; any other position gets 0.
    static constexpr std::array<int, 12> kLimits{20, 30, 35, 25, 0, 10, 12, 30, 15, 1, 25, 12};
    return box >= 0 && box < 12 ? kLimits[box] : 0;
}

Message unsafeAccountMessage(const QString& number) {
    return {QStringLiteral("The Account Number %1 cannot be used.\n"
                           "It may not hold / \\ : * ? \" < > |, two points in a row or control characters.\n"
                           "Enter a different Number")
                .arg(number),
            QStringLiteral("Invalid Account Number")};
}

Message unstorableAccountMessage(const QString& number) {
    // A number longer than kMaxLength after trimming, such as one of 25 characters, gets the
    // length message; any other unstorable number is taken to hold characters that Windows-1252
    // cannot encode.
    if (number.trimmed().size() > accountnumber::kMaxLength)
        return {QStringLiteral("The Account Number %1 is too long.\nIt may hold at most %2 characters.\n"
                               "Enter a different Number")
                    .arg(number.trimmed())
                    .arg(accountnumber::kMaxLength),
                QStringLiteral("Invalid Account Number")};
    return {QStringLiteral("The Account Number %1 holds characters that cannot be stored.\n"
                           "Use letters, digits and signs of Western European languages.\n"
                           "Enter a different Number")
                .arg(number.trimmed()),
            QStringLiteral("Invalid Account Number")};
}

Message duplicateAccountMessage(const QString& number) {
    return {QStringLiteral("The Account Number %1 belongs to another Customer.\nEnter a different Number")
                .arg(number),
            QStringLiteral("Duplicate Account Number")};
}

namespace {
Message refusal() {
    return {QStringLiteral("Enter Account Data or\n Click Cancel AddNew if Visible"), QString()};
}

// A refused account number: it names files and folders, and no two customers may share one.
std::optional<Message> accountProblem(const QString& number,
                                      const std::function<bool(const QString&)>& taken) {
    // The number is checked as it will be stored, and compared with the stored numbers.
    if (!accountnumber::isStorable(number)) return unstorableAccountMessage(number);
    // Storability is tested first, so a number that is both too long and unsafe gets the storage
    // message and not the unsafe one.
    if (!accountnumber::isSafe(number)) return unsafeAccountMessage(number);
    // Without a taken function, no duplicate check is made.
    if (taken && taken(number)) return duplicateAccountMessage(number);
    return std::nullopt;
}
} // namespace

SaveCheck checkSave(const CustomerEntry& e, const CustomerRecord& current,
                    const std::function<bool(const QString&)>& taken) {
    SaveCheck c;
    // A business needs a name, and an individual needs both a first and a last name.
    if (e.type == QLatin1String("Business")) {
        if (e.box[CustomerEntry::Name].trimmed().isEmpty()) {
            // The current record's full name is handed back in c.name, and the focus goes to the
            // name box.
            c.name = current.fullName();
            c.messages << Message{
                QStringLiteral("An Attempt was make to\nconvert an Individual Name\nto a Business Name"),
                QString()};
            c.messages << refusal();
            c.focus = CustomerEntry::Name;
            c.ok = false;
            return c;
        }
    } else if (e.box[CustomerEntry::First].trimmed().isEmpty() ||
               e.box[CustomerEntry::Last].trimmed().isEmpty()) {
        c.messages << refusal();
        c.focus = CustomerEntry::First;
        c.ok = false;
        return c;
    }

    QString number = e.box[CustomerEntry::AcctNo].trimmed();
    bool fromPhone = false;
    // When no account number was typed, the telephone number becomes the account number and must
    // pass the same checks.
    if (number.isEmpty()) {
        if (e.box[CustomerEntry::Telephone].trimmed().isEmpty()) {
            c.messages << Message{QStringLiteral("The Telephone Number cannot be blank"),
                                  QStringLiteral("No number")};
            c.focus = CustomerEntry::Telephone;
            c.ok = false;
            return c;
        }
        number = e.box[CustomerEntry::Telephone].trimmed();
        fromPhone = true;
    }
    if (const auto problem = accountProblem(number, taken)) {
        c.messages << *problem;
        // The focus goes to the box that the refused number came from.
        c.focus = fromPhone ? int(CustomerEntry::Telephone) : int(CustomerEntry::AcctNo);
        c.ok = false;
        return c;
    }
    if (fromPhone) {
        c.acctNo = number;
        // An accepted telephone number is returned in acctNo, with a message that tells the user
        // it will be used.
        c.messages << Message{QStringLiteral("Telephone Number will be used as Acct No."),
                              QStringLiteral("Account not Entered")};
    }
    return c;
}

} // namespace customerentry
