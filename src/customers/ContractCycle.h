#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The contract record of a customer: record i of "/ContractInfo.txt" belongs to customer
// record i. The fields have no names of their own and are known by position.
struct ContractInfoRecord {
    static constexpr int kLength = 386;
    static inline const QString kFile = QStringLiteral("/ContractInfo.txt");

    QString Field1;    // 35
    QString Field2;    // 15
    Money Field3;      // currency
    QString Field4;    // 9
    QString Field5;    // 40
    double Field6 = 0; // date
    double Field7 = 0; // date
    qint16 Field8 = 0;
    qint16 Field9 = 0;
    qint16 Field10 = 0;
    QString Field11; // 20
    QString Field12; // 20
    QString Field13; // 30
    QString Field14; // 35; kept by a reset
    QString Field15; // 25
    QString Field16; // 20
    QString Field17; // 2
    QString Field18; // 10
    QString Field19; // 13
    QString Field20; // 30
    qint16 Field21 = 0;
    QString Field22; // 50

    QByteArray encode() const;
    static ContractInfoRecord decode(const QByteArray& bytes);
    // The values of a new customer's contract: "None Selected", today's weekday and date...
    // Field 14 keeps its value.
    void reset(const QDate& today);
};

// The cycle record of a customer: record i of "/CycleInfo.txt" belongs to customer record i.
struct CycleInfoRecord {
    static constexpr int kLength = 69;
    static inline const QString kFile = QStringLiteral("/CycleInfo.txt");

    QString Field1; // 35
    Money Field2;   // currency
    qint16 Field3 = 0;
    QString Field4; // 20
    qint16 Field5 = 0;
    qint16 Field6 = 0;

    QByteArray encode() const;
    static CycleInfoRecord decode(const QByteArray& bytes);
    void reset();
};
