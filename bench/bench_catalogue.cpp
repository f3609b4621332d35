// Start-up with a huge catalogue file: a 10 MB "/Services.txt", "/VNInventoriedItems.txt" or
// "/CustomItems.txt" alone, and all three together. Prints the median start-up of each in
// milliseconds against the 2 s the program must keep to.
#include "BenchProgram.h"

#include "catalogue/CatalogueRecords.h"
#include "core/DataStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

namespace {

// Each list gets kFileBytes / kLength records, so every file comes to just under or exactly 10
// MiB.
constexpr qint64 kFileBytes = 10 * 1024 * 1024;

// A fixed sequence of numbers, the same on every run.
struct Numbers {
    // A fixed seed: every case starts a fresh Numbers, so each case writes the same texts in the
    // same order.
    quint32 state = 12345;
    // A linear congruential step; the unsigned arithmetic wraps modulo 2³², so the sequence is
    // fixed.
    quint32 next() { return state = state * 1664525u + 1013904223u; }
};

// Descriptions of every kind the grids' orders meet: words of mixed case, numbers, blanks.
QString description(Numbers& n, const char* word) {
    // One number picks the kind and one or two more fill it, so a call uses two or three numbers.
    switch (n.next() % 4) {
    case 0:
        return QString::number(n.next() % 100000);
    case 1:
        // Cases 1 and 2 give the same word as written and in lower case, so case-sensitive and
        // case-insensitive orders part ways.
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(word)).arg(n.next() % 1000000);
    case 2:
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(word).toLower()).arg(n.next() % 1000000);
    default:
        // The fraction is not padded: 437 and 5 give "437.5", while 437 and 50 give "437.50".
        return QStringLiteral("%1.%2").arg(n.next() % 1000).arg(n.next() % 100);
    }
}

void writeHugeFiles(const DataStore& store, bool services, bool items, bool customs) {
    Numbers n;
    if (services) {
        QList<ServiceRecord> records;
        for (qint64 i = 0; i < kFileBytes / ServiceRecord::kLength; ++i)
            records.append({description(n, "Service"), QStringLiteral("$%1.00").arg(n.next() % 500),
                            qint16(n.next() % 33)});
        catalogfiles::write(store, records);
    }
    if (items) {
        QList<InventoriedItemRecord> records;
        for (qint64 i = 0; i < kFileBytes / InventoriedItemRecord::kLength; ++i) {
            InventoriedItemRecord r;
            r.Description = description(n, "Item");
            r.Category = description(n, "Category");
            // From 0 to 99,999 cents, so up to $999.99.
            r.Price = Money::fromCents(n.next() % 100000);
            r.OnHand = qint16(n.next() % 100);
            records.append(r);
        }
        catalogfiles::write(store, records);
    }
    if (customs) {
        QList<CustomItemRecord> records;
        for (qint64 i = 0; i < kFileBytes / CustomItemRecord::kLength; ++i) {
            CustomItemRecord r;
            r.Description = description(n, "Custom");
            r.Price = Money::fromCents(n.next() % 100000);
            records.append(r);
        }
        catalogfiles::write(store, records);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    struct Case {
        const char* name;
        bool services, items, customs;
    };
    const Case cases[] = {{"services", true, false, false},
                          {"inventoried items", false, true, false},
                          {"custom items", false, false, true},
                          {"all three", true, true, true}};
    for (const Case& c : cases) {
        // Each case has its own folder, removed at the end of the iteration.
        QTemporaryDir folder;
        // The returned time of this start is discarded.
        timedStart(folder.path()); // the first start makes the folder tree
        {
            // The store lives in its own block, so it is gone before the timed starts.
            DataStore store(folder.path());
            writeHugeFiles(store, c.services, c.items, c.customs);
        }
        std::vector<double> runs;
        for (int i = 0; i < 3; ++i)
            runs.push_back(timedStart(folder.path()));
        // Three runs: the median is the middle one of the sorted three.
        const double ms = median(runs);
        out << QStringLiteral("start-up, 10 MB catalogue file (%1): %2 ms%3\n")
                   .arg(QString::fromLatin1(c.name))
                   .arg(ms, 0, 'f', 1)
                   .arg(ms > 2000 ? QStringLiteral("  (over 2 s)") : QString());
        // Flushed per case, so each figure appears as soon as it is measured.
        out.flush();
    }
    return 0;
}
