/*
 * Builds a benchmark data folder in one pass through a DataStore. Customer records are encoded
 * back to back into one buffer and written as the customer file, with contract and cycle files of
 * blanks sized to the same count. Next come a service-area file naming each point of service and
 * an identical day schedule for every day of the year under each point. Any exception thrown
 * during the pass is caught and turns into false; files written before it are left in place.
 */
#include "DataGenerator.h"

#include "core/DataStore.h"
#include "core/Record.h"
#include "core/SeqFile.h"
#include "core/ServiceAreaFile.h"
#include "customers/CustomerRecord.h"
#include "scheduling/ScheduleFolders.h"

#include <QDir>

bool generateLargeDataFolder(const QString& folder, int customers, int pointsOfService, int year) {
    QDir().mkpath(folder);
    DataStore store(folder);
    try {
        QByteArray all;
        // The whole customer file is reserved up front, customers × kLength bytes, so the appends
        // never reallocate.
        all.reserve(qsizetype(customers) * CustomerRecord::kLength);
        for (int i = 1; i <= customers; ++i) {
            CustomerRecord c;
            // Account numbers are zero-padded to six digits: i = 42 gives "A000042".
            c.AcctNo = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            // The letter cycles with i % 26: i = 27 gives "Customer B 27".
            c.AcctName = QStringLiteral("Customer %1 %2").arg(QChar(u'A' + i % 26)).arg(i);
            c.Address1 = QStringLiteral("%1 Main Street").arg(i);
            c.City = QStringLiteral("Springfield");
            c.ServiceCity = QStringLiteral("Springfield");
            c.State = QStringLiteral("IL");
            c.Zip = QStringLiteral("62701");
            c.Address4 = c.Zip;
            // The suffix repeats every 10,000 customers, so "555-1234" belongs to i = 1234, 11234,
            // 21234 and 31234 among 32,767.
            c.Telephone = QStringLiteral("217-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
            c.AcctType = QStringLiteral("Business");
            // Assignments cycle through 0 … pointsOfService−1; with 8 points, i = 9 gets 1.
            c.Assignment = qint16(i % pointsOfService);
            all += c.encode();
        }
        store.write(CustomerRecord::kFile, all);
        // Spaces only, sized per customer so these files hold as many slots as the customer file.
        store.write(QStringLiteral("/ContractInfo.txt"), QByteArray(qsizetype(customers) * 386, ' '));
        store.write(QStringLiteral("/CycleInfo.txt"), QByteArray(qsizetype(customers) * 69, ' '));

        QStringList names;
        for (int n = 1; n <= pointsOfService; ++n)
            names << QStringLiteral("Bay %1").arg(n);
        serviceareafile::write(store, names);

        SeqWriter day;
        // 48 slots, with slots 9 to 16 carrying one appointment and the rest empty; these bytes
        // are reused for every day file.
        for (int s = 1; s <= 48; ++s)
            day.write({s >= 9 && s <= 16 ? QStringLiteral("1 - 45-1 Customer Oil change") : QString()});
        store.MakeFolder(schedulefolders::yearFolder(year));
        // Dec 31's day of the year gives 365, or 366 in a leap year.
        const int days = QDate(year, 12, 31).dayOfYear();
        for (int n = 1; n <= pointsOfService; ++n) {
            store.MakeFolder(schedulefolders::dayScheduleFolder(year, n));
            for (int d = 1; d <= days; ++d)
                store.write(schedulefolders::dayScheduleFile(year, n, d), day.bytes());
        }
    } catch (...) {
        return false;
    }
    return true;
}
