/*
 * Reads and writes the customer file and the contract and cycle files that run parallel to it, one
 * fixed-length record per customer, numbered from 1. Plain reads and single writes go through a
 * RecordFile made for the call. Writes that must land together are staged on a DataChange, which
 * the caller or a wrapper here commits. Contract and cycle reads compare the file's size with the
 * customer count to report a file cut short, and their writes fill any gap with filler records
 * first. A delete rewrites all three files without the record in one change, and removes the
 * customer's account file when no other customer holds the number.
 */
#include "customers/CustomerFiles.h"

#include "core/Cp1252.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Record.h"
#include "customers/AccountNumber.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Returns the bytes with record `number` (1-based) cut out. A number below 1, or one whose record
// would start at or past the end, leaves the bytes unchanged. With length 328, record 3 starts at
// byte 656, so a 700-byte file keeps only its first 656 bytes.
QByteArray withoutRecord(const QByteArray& all, int length, qint64 number) {
    const qint64 at = (number - 1) * length;
    if (number < 1 || at >= all.size()) return all;
    QByteArray out = all;
    out.remove(at, length);
    return out;
}
} // namespace

bool CustomerFiles::exists() const {
    return m_store.DataFileExists(CustomerRecord::kFile);
}

qint64 CustomerFiles::count() const {
    return m_store.FileRecordCount(CustomerRecord::kFile, CustomerRecord::kLength);
}

CustomerRecord CustomerFiles::read(qint64 number) const {
    return CustomerRecord::decode(
        RecordFile(m_store, CustomerRecord::kFile, CustomerRecord::kLength).read(number));
}

QByteArray CustomerFiles::readBytes() const {
    if (!m_store.DataFileExists(CustomerRecord::kFile)) return {};
    return m_store.read(CustomerRecord::kFile);
}

// The file is read once and records are sliced out of the bytes in memory, as many as count()
// reports, instead of reading each record on its own.
QList<CustomerRecord> CustomerFiles::readAll() const {
    QList<CustomerRecord> out;
    const QByteArray all = readBytes();
    const qint64 n = count();
    out.reserve(n);
    for (qint64 i = 0; i < n; ++i)
        out.append(CustomerRecord::decode(all.mid(i * CustomerRecord::kLength, CustomerRecord::kLength)));
    return out;
}

void CustomerFiles::write(qint64 number, const CustomerRecord& record) const {
    RecordFile(m_store, CustomerRecord::kFile, CustomerRecord::kLength).write(number, record.encode());
}

// A number at or below the whole-record count overwrites that record in place. A larger one is
// appended, and the number appendRecord reports is returned, because the record may not land where
// it was asked to. For example, with 5 whole records, asking for 9 appends rather than leaving a
// gap.
qint64 CustomerFiles::write(DataChange& change, qint64 number, const CustomerRecord& record) const {
    const qint64 whole = wholeRecords(CustomerRecord::kFile, CustomerRecord::kLength);
    if (number > whole)
        return change.appendRecord(CustomerRecord::kFile, CustomerRecord::kLength, record.encode());
    change.writeRecord(CustomerRecord::kFile, CustomerRecord::kLength, number, record.encode());
    return number;
}

// Only the first 20 bytes of each record, the account-number field, are decoded and trimmed, so a
// scan never decodes a whole record. Records are counted as size / 328, rounded down, and numbered
// from 1, so an `except` of 0 skips none.
qint64 CustomerFiles::findAccount(const QString& number, qint64 except, Qt::CaseSensitivity cs) const {
    const QByteArray all = readBytes();
    const qint64 n = all.size() / CustomerRecord::kLength;
    for (qint64 i = 1; i <= n; ++i) {
        if (i == except) continue;
        const QString acct = cp1252::decode(all.mid((i - 1) * CustomerRecord::kLength, 20)).trimmed();
        if (acct.compare(number, cs) == 0) return i;
    }
    return 0;
}

// The backup copy goes first; then the file is written whole as `count` copies of the record, so a
// count of 0 leaves it empty.
bool CustomerFiles::build(const QString& name, qint64 count, const QByteArray& record) const {
    if (!m_store.DataFileExists(CustomerRecord::kFile)) return false;
    m_store.KillIfExists(DataStore::backupName(name));
    m_store.write(name, record.repeated(count));
    return true;
}

bool CustomerFiles::buildContractInfo(qint64 count, const ContractInfoRecord& record) const {
    return build(ContractInfoRecord::kFile, count, record.encode());
}

bool CustomerFiles::buildCycleInfo(qint64 count, const CycleInfoRecord& record) const {
    return build(CycleInfoRecord::kFile, count, record.encode());
}

// Gives nothing for a number below 1, a missing file, or a file too short to hold the whole
// record. With 50-byte records, record 3 needs at least 150 bytes.
std::optional<QByteArray> CustomerFiles::readRecord(const QString& name, int length, qint64 number) const {
    if (number < 1 || !m_store.DataFileExists(name)) return std::nullopt;
    if (QFileInfo(m_store.fullPath(name)).size() < number * length) return std::nullopt;
    return RecordFile(m_store, name, length).read(number);
}

std::optional<ContractInfoRecord> CustomerFiles::readContract(qint64 number) const {
    const auto bytes = readRecord(ContractInfoRecord::kFile, ContractInfoRecord::kLength, number);
    // Runs whether or not the read found the record, so a short file is reported even when the
    // read gave nothing.
    tellCutShort(ContractInfoRecord::kFile, ContractInfoRecord::kLength, number);
    if (!bytes) return std::nullopt;
    return ContractInfoRecord::decode(*bytes);
}

std::optional<CycleInfoRecord> CustomerFiles::readCycle(qint64 number) const {
    const auto bytes = readRecord(CycleInfoRecord::kFile, CycleInfoRecord::kLength, number);
    tellCutShort(CycleInfoRecord::kFile, CycleInfoRecord::kLength, number);
    if (!bytes) return std::nullopt;
    return CycleInfoRecord::decode(*bytes);
}

// Two cases count as damage. The first is a size that is not a multiple of the length, which is
// passed to FileRecordCount to be reported. The second is a file of whole records that ends before
// `number` while the customer file has that many customers. For example, with 4 whole records and
// 6 customers, reading 5 reports record 5 missing, while reading 7 reports nothing.
void CustomerFiles::tellCutShort(const QString& name, int length, qint64 number) const {
    if (!m_store.fileExists(name)) return; // a missing file is rebuilt, not damaged
    const qint64 size = QFileInfo(m_store.fullPath(name)).size();
    if (size % length != 0) {
        m_store.FileRecordCount(name, length); // tells the record the file ends in
    } else if (number > size / length && number <= count()) {
        m_store.reportDamaged(name, SeqFault{SeqFault::Kind::Missing, size / length + 1, 0});
    }
}

// With 3 whole records and number 6, fillers go to records 4 and 5 and the record to 6. A number
// at or below 3 overwrites in place. Every write joins the caller's change.
void CustomerFiles::writeRecord(DataChange& change, const QString& name, int length, qint64 number,
                                const QByteArray& record, const QByteArray& filler) const {
    // Missing records before it are added after the last whole record.
    for (qint64 i = wholeRecords(name, length) + 1; i < number; ++i)
        change.writeRecord(name, length, i, filler);
    change.writeRecord(name, length, number, record);
}

// Wraps the write in a change of its own and commits it at once.
void CustomerFiles::writeContract(qint64 number, const ContractInfoRecord& record,
                                  const ContractInfoRecord& filler) const {
    DataChange change(m_store, QStringLiteral("a contract record"));
    writeContract(change, number, record, filler);
    change.commit();
}

void CustomerFiles::writeCycle(qint64 number, const CycleInfoRecord& record,
                               const CycleInfoRecord& filler) const {
    DataChange change(m_store, QStringLiteral("a cycle record"));
    writeCycle(change, number, record, filler);
    change.commit();
}

void CustomerFiles::writeContract(DataChange& change, qint64 number, const ContractInfoRecord& record,
                                  const ContractInfoRecord& filler) const {
    writeRecord(change, ContractInfoRecord::kFile, ContractInfoRecord::kLength, number, record.encode(),
                filler.encode());
}

void CustomerFiles::writeCycle(DataChange& change, qint64 number, const CycleInfoRecord& record,
                               const CycleInfoRecord& filler) const {
    writeRecord(change, CycleInfoRecord::kFile, CycleInfoRecord::kLength, number, record.encode(),
                filler.encode());
}

// For example, " 1001 " gives "/VNActiveAccounts/1001.txt".
QString CustomerFiles::accountFile(const QString& number) {
    return kAccountFolder + QLatin1Char('/') + number.trimmed() + QStringLiteral(".txt");
}

void CustomerFiles::deleteCustomer(qint64 number) const {
    struct Step {
        QString file;
        QString temp;
        int length;
    };
    const QList<Step> steps{{CustomerRecord::kFile, kCustomerTemp, CustomerRecord::kLength},
                            {CycleInfoRecord::kFile, kCycleTemp, CycleInfoRecord::kLength},
                            {ContractInfoRecord::kFile, kContractTemp, ContractInfoRecord::kLength}};

    // The customer bytes are read once and used three times: as the source of the kept records, as
    // the content the write expects to find, and for the check of other holders.
    const QByteArray customers = readBytes();
    const qint64 count = this->count();
    // The account number is taken from the record before any file is touched, since the change
    // removes the record.
    const QString acct = read(number).AcctNo.trimmed();

    // One change: the kept records of every file replace it; a file that is missing stays missing.
    DataChange change(m_store, QStringLiteral("the deletion of the customer %1").arg(acct));
    for (const Step& s : steps) {
        if (!m_store.DataFileExists(s.file)) continue;
        // The customer file is cut to `count` whole records before the record is taken out. The
        // contract and cycle files are used as read.
        const QByteArray all =
            s.file == CustomerRecord::kFile ? customers.left(count * s.length) : m_store.read(s.file);
        // Each file's backup copy is removed inside the same change.
        change.remove(DataStore::backupName(s.file));
        // Refused should another program change the file after it was read here.
        change.write(s.file, withoutRecord(all, s.length, number), s.temp,
                     s.file == CustomerRecord::kFile ? customers : all);
    }
    // The account file and its backup go only when the number can name a file and no remaining
    // record holds it, compared without regard to case.
    if (accountnumber::isSafe(acct) &&
        !heldByAnother(customers.left(count * CustomerRecord::kLength), number, acct)) {
        change.remove(DataStore::backupName(accountFile(acct)));
        change.remove(accountFile(acct));
    }
    change.commit();
}

// Takes record `number` out, then compares the first 20 bytes of each remaining record, trimmed,
// with `acct` without regard to case. A trailing piece shorter than 20 bytes is not looked at.
bool CustomerFiles::heldByAnother(const QByteArray& customers, qint64 number, const QString& acct) {
    const QByteArray kept = withoutRecord(customers, CustomerRecord::kLength, number);
    for (qint64 at = 0; at + 20 <= kept.size(); at += CustomerRecord::kLength)
        if (cp1252::decode(kept.mid(at, 20)).trimmed().compare(acct, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Rounds down: a 700-byte file of 328-byte records holds 2.
qint64 CustomerFiles::wholeRecords(const QString& name, int length) const {
    return m_store.DataFileExists(name) ? QFileInfo(m_store.fullPath(name)).size() / length : 0;
}
