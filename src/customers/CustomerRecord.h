#pragma once

#include "core/Record.h"

#include <QByteArray>
#include <QString>

// One record of "/CustomerData.txt" (328 bytes): 17 blank-filled text fields, then two
// 16-bit integers.
struct CustomerRecord {
    static constexpr int kLength = 328;
    static inline const QString kFile = QStringLiteral("/CustomerData.txt");

    QString AcctNo;      // 20
    QString AcctName;    // 45
    QString Address1;    // 35
    QString Address2;    // 25
    QString City;        // 25
    QString ServiceCity; // 20
    QString State;       // 2
    QString Zip;         // 10
    QString Address4;    // 25
    QString Telephone;   // 13
    QString Cell;        // 13
    QString Email;       // 30
    QString Title;       // 10
    QString FirstName;   // 15
    QString MI;          // 1
    QString LastName;    // 25
    QString AcctType;    // 10
    qint16 Spare1 = 0;
    qint16 Assignment = 0;

    QByteArray encode() const;
    // Text fields keep their full width with the filling blanks, as read.
    static CustomerRecord decode(const QByteArray& bytes);
    // Where a text field lies in the record, for lists that read a few fields in place.
    static FieldPlace place(QString CustomerRecord::*member);

    bool isBusiness() const { return AcctType.trimmed() == QLatin1String("Business"); }
    // An individual's full name: title, first name, initial and last name.
    QString fullName() const;
    // The name shown for the customer: the business name of a business, else the full name.
    QString displayName() const { return isBusiness() ? AcctName.trimmed() : fullName(); }
    // The name in the account list: the business name, or "Last, First I" (a blank for
    // a missing initial).
    QString listName() const;
};
