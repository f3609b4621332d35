#include "customers/CustomerRecord.h"

#include "core/Formats.h"
#include "core/Record.h"

QByteArray CustomerRecord::encode() const {
    RecordWriter w(kLength);
    w.text(AcctNo, 20).text(AcctName, 45).text(Address1, 35).text(Address2, 25).text(City, 25);
    w.text(ServiceCity, 20).text(State, 2).text(Zip, 10).text(Address4, 25).text(Telephone, 13);
    w.text(Cell, 13).text(Email, 30).text(Title, 10).text(FirstName, 15).text(MI, 1).text(LastName, 25);
    w.text(AcctType, 10).i16(Spare1).i16(Assignment);
    return w.bytes();
}

CustomerRecord CustomerRecord::decode(const QByteArray& bytes) {
    RecordReader r(bytes);
    CustomerRecord c;
    c.AcctNo = r.text(20);
    c.AcctName = r.text(45);
    c.Address1 = r.text(35);
    c.Address2 = r.text(25);
    c.City = r.text(25);
    c.ServiceCity = r.text(20);
    c.State = r.text(2);
    c.Zip = r.text(10);
    c.Address4 = r.text(25);
    c.Telephone = r.text(13);
    c.Cell = r.text(13);
    c.Email = r.text(30);
    c.Title = r.text(10);
    c.FirstName = r.text(15);
    c.MI = r.text(1);
    c.LastName = r.text(25);
    c.AcctType = r.text(10);
    c.Spare1 = r.i16();
    c.Assignment = r.i16();
    return c;
}

QString CustomerRecord::fullName() const {
    return BuildFullName(Title, FirstName, MI, LastName);
}

QString CustomerRecord::listName() const {
    if (isBusiness()) return AcctName.trimmed();
    return LastName.trimmed() + QStringLiteral(", ") + FirstName.trimmed() + QLatin1Char(' ') +
           MI.left(1).leftJustified(1, QLatin1Char(' '));
}
