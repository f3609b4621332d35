#pragma once

#include "customers/ContractCycle.h"
#include "customers/CustomerRecord.h"

#include <QList>
#include <QString>

#include <optional>

class DataChange;
class DataStore;

// The three customer files, kept in step record for record: "/CustomerData.txt",
// "/ContractInfo.txt" and "/CycleInfo.txt". Failures of the file system throw DataError.
// Wherever a file is looked for, a missing one whose backup copy is there is put back first.
class CustomerFiles {
  public:
    explicit CustomerFiles(const DataStore& store) : m_store(store) {}

    // Temporary files of a delete.
    static inline const QString kCustomerTemp = QStringLiteral("/CUSTOMER.TMP");
    static inline const QString kCycleTemp = QStringLiteral("/Temp.txt");
    static inline const QString kContractTemp = QStringLiteral("/CONTRACT.TMP");

    // The customer file is present (a missing one is put back from its backup copy first).
    bool exists() const;
    // Number of customer records (0 without the file).
    qint64 count() const;
    CustomerRecord read(qint64 number) const;
    QList<CustomerRecord> readAll() const;
    // The file's raw bytes, or nothing without the file (for fast scans).
    QByteArray readBytes() const;
    void write(qint64 number, const CustomerRecord& record) const;
    // Writes customer `number` as part of a change and returns the number it takes: a number
    // past the last whole record is appended after it.
    qint64 write(DataChange& change, qint64 number, const CustomerRecord& record) const;

    // The first record other than `except` whose trimmed account number equals `number`
    // (compared as given), or 0 when there is none.
    qint64 findAccount(const QString& number, qint64 except, Qt::CaseSensitivity cs) const;

    // Rewrite the contract (cycle) file with `count` copies of the record. False, and
    // nothing written, without a customer file.
    bool buildContractInfo(qint64 count, const ContractInfoRecord& record) const;
    bool buildCycleInfo(qint64 count, const CycleInfoRecord& record) const;

    // A record the file does not hold gives nothing. The file is kept in step with the customer
    // file, so one that ends within a record, or before the record of a customer on file, was
    // cut short: that is told to the store (DataStore::reportDamaged).
    std::optional<ContractInfoRecord> readContract(qint64 number) const;
    std::optional<CycleInfoRecord> readCycle(qint64 number) const;
    // Writes record `number`; records missing before it are written as `filler`, so the file
    // never gets a hole. A change of its own: a failure or a kill leaves the file as it was.
    void writeContract(qint64 number, const ContractInfoRecord& record,
                       const ContractInfoRecord& filler) const;
    void writeCycle(qint64 number, const CycleInfoRecord& record, const CycleInfoRecord& filler) const;
    // The same as part of a change, as when a customer's records are saved with it.
    void writeContract(DataChange& change, qint64 number, const ContractInfoRecord& record,
                       const ContractInfoRecord& filler) const;
    void writeCycle(DataChange& change, qint64 number, const CycleInfoRecord& record,
                    const CycleInfoRecord& filler) const;

    // Removes customer record `number` and the contract and cycle records of the same number,
    // in one change: the kept records of the three files replace them (through the temporary
    // files above), or, on a failure or a kill, none does. The customer's account file goes too,
    // unless another remaining customer holds the same account number or the number cannot
    // name a file.
    void deleteCustomer(qint64 number) const;

    // The folder of the account files, and a customer's account file in it: the trimmed
    // number + ".txt".
    static inline const QString kAccountFolder = QStringLiteral("/VNActiveAccounts");
    static QString accountFile(const QString& number);

  private:
    std::optional<QByteArray> readRecord(const QString& name, int length, qint64 number) const;
    void writeRecord(DataChange& change, const QString& name, int length, qint64 number,
                     const QByteArray& record, const QByteArray& filler) const;
    bool build(const QString& name, qint64 count, const QByteArray& record) const;
    // Tells a contract or cycle file cut short (see readContract) when record `number` is read.
    void tellCutShort(const QString& name, int length, qint64 number) const;
    // Whole records in the file (size / length, rounded down); 0 without the file.
    qint64 wholeRecords(const QString& name, int length) const;
    // Another customer than `number` in these records holds the account number.
    static bool heldByAnother(const QByteArray& customers, qint64 number, const QString& acct);

    const DataStore& m_store;
};
