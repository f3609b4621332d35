#include "customers/ContractCycle.h"

#include "core/Formats.h"
#include "core/Record.h"

QByteArray ContractInfoRecord::encode() const {
    RecordWriter w(kLength);
    w.text(Field1, 35).text(Field2, 15).money(Field3).text(Field4, 9).text(Field5, 40);
    w.date(Field6).date(Field7).i16(Field8).i16(Field9).i16(Field10);
    w.text(Field11, 20).text(Field12, 20).text(Field13, 30).text(Field14, 35).text(Field15, 25);
    w.text(Field16, 20).text(Field17, 2).text(Field18, 10).text(Field19, 13).text(Field20, 30);
    w.i16(Field21).text(Field22, 50);
    return w.bytes();
}

ContractInfoRecord ContractInfoRecord::decode(const QByteArray& bytes) {
    RecordReader r(bytes);
    ContractInfoRecord c;
    c.Field1 = r.text(35);
    c.Field2 = r.text(15);
    c.Field3 = r.money();
    c.Field4 = r.text(9);
    c.Field5 = r.text(40);
    c.Field6 = r.dateValue();
    c.Field7 = r.dateValue();
    c.Field8 = r.i16();
    c.Field9 = r.i16();
    c.Field10 = r.i16();
    c.Field11 = r.text(20);
    c.Field12 = r.text(20);
    c.Field13 = r.text(30);
    c.Field14 = r.text(35);
    c.Field15 = r.text(25);
    c.Field16 = r.text(20);
    c.Field17 = r.text(2);
    c.Field18 = r.text(10);
    c.Field19 = r.text(13);
    c.Field20 = r.text(30);
    c.Field21 = r.i16();
    c.Field22 = r.text(50);
    return c;
}

void ContractInfoRecord::reset(const QDate& today) {
    const QString field14 = Field14;
    *this = ContractInfoRecord();
    Field14 = field14;
    Field1 = QStringLiteral("None Selected");
    Field2 = QStringLiteral("None");
    Field4 = formats::dayName(today);
    Field5 = QStringLiteral("None Selected");
    Field6 = formats::toOleDate(today);
    Field7 = Field6;
    Field9 = -1;
    Field11 = QStringLiteral("None");
}

QByteArray CycleInfoRecord::encode() const {
    RecordWriter w(kLength);
    w.text(Field1, 35).money(Field2).i16(Field3).text(Field4, 20).i16(Field5).i16(Field6);
    return w.bytes();
}

CycleInfoRecord CycleInfoRecord::decode(const QByteArray& bytes) {
    RecordReader r(bytes);
    CycleInfoRecord c;
    c.Field1 = r.text(35);
    c.Field2 = r.money();
    c.Field3 = r.i16();
    c.Field4 = r.text(20);
    c.Field5 = r.i16();
    c.Field6 = r.i16();
    return c;
}

void CycleInfoRecord::reset() {
    *this = CycleInfoRecord();
    Field1 = QStringLiteral("None");
    Field6 = -1;
}
