#pragma once

#include "customers/CustomerRecord.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// What the customer form's boxes hold, without the widgets.
struct CustomerEntry {
    // txtCustomer items 0 to 11 (item 4 is not used): account number, name, address 1,
    // address 2, -, postal code, telephone, e-mail, first name, initial, last name, cell.
    enum Box {
        AcctNo = 0,
        Name = 1,
        Address1 = 2,
        Address2 = 3,
        Postal = 5,
        Telephone = 6,
        Email = 7,
        First = 8,
        Initial = 9,
        Last = 10,
        Cell = 11
    };
    std::array<QString, 12> box;
    QString city;  // cboCity
    QString state; // cboStates
    QString title; // cboTitle
    QString add3;  // txtAdd3
    QString add4;  // txtAdd4
    QString type;  // the type label: "Business" or "Individual"

    // Nothing typed in any text box (the lists are not looked at).
    bool isBlank() const;
};

namespace customerentry {

// The record a save writes: the boxes mapped onto the fields in the address style in force,
// a business's title blank; Spare1 and Assignment are kept from `base`.
CustomerRecord toRecord(const CustomerEntry& entry, bool usaStyle, const CustomerRecord& base);
// The boxes a load shows (the type and the name boxes' visibility are the form's).
CustomerEntry fromRecord(const CustomerRecord& record);

// Typing limits of the txtCustomer boxes (0: no limit).
int typingLimit(int box);

struct Message {
    QString text;
    QString title; // empty: the application's title
};

// The outcome of the checks a save makes before it writes.
struct SaveCheck {
    bool ok = true;
    QList<Message> messages;       // shown in this order
    int focus = -1;                // the txtCustomer item to put the focus on
    std::optional<QString> name;   // new text for the name box
    std::optional<QString> acctNo; // new text for the account-number box
};

// The refusals of an account number that the record cannot keep as it is (too long, or with
// characters Windows-1252 does not have), of one that cannot name files and folders, and of
// one that another customer holds.
Message unstorableAccountMessage(const QString& number);
Message unsafeAccountMessage(const QString& number);
Message duplicateAccountMessage(const QString& number);

// The checks of a save. `current` is the customer record as last loaded; `taken` tells
// whether another customer already holds an account number.
SaveCheck checkSave(const CustomerEntry& entry, const CustomerRecord& current,
                    const std::function<bool(const QString&)>& taken);

} // namespace customerentry
