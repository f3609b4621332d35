// A customer delete (the customer, contract and cycle files replaced, the account file deleted)
// in a file of 1,000 customers, beside the same delete while another program holds the customer
// file open (and keeps it open past the save). A file held open is watched for the other
// program's appends for two seconds at most. Prints the medians in milliseconds.
#include "Median.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const int kCustomers = 1000;

void prepare(const QString& root) {
    const DataStore store(root);
    store.MakeFolder("/VNActiveAccounts");
    store.MakeFolder("/Backup");
    QByteArray customers, contracts, cycles;
    for (int i = 0; i < kCustomers; ++i) {
        CustomerRecord c;
        c.AcctNo = QString::number(100000 + i);
        c.AcctName = QStringLiteral("Customer %1").arg(i);
        customers += c.encode();
        ContractInfoRecord k;
        k.reset(QDate(2024, 1, 31));
        contracts += k.encode();
        CycleInfoRecord y;
        y.reset();
        cycles += y.encode();
        store.write(QStringLiteral("/VNActiveAccounts/%1.txt").arg(100000 + i), "ledger");
    }
    store.write(CustomerRecord::kFile, customers);
    store.write(ContractInfoRecord::kFile, contracts);
    store.write(CycleInfoRecord::kFile, cycles);
}

// Another program that holds `path` open (for appending) until it is ended; false when it could
// not be started.
bool holdOpen(QProcess& other, const QString& path) {
    other.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec 3>>\"$0\" && echo held && sleep 60"), path});
    return other.waitForReadyRead(10000) && other.readAll().startsWith("held");
}

// The median of `runs` deletes of the first customer, each on its own copy of the folder,
// with the customer file held open by another program when `held`.
double medianDelete(int runs, bool held) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        prepare(dir.path());
        const DataStore store(dir.path());
        QProcess other;
        if (held && !holdOpen(other, store.fullPath(CustomerRecord::kFile))) return -1;
        QElapsedTimer t;
        t.start();
        CustomerFiles(store).deleteCustomer(1);
        v.push_back(double(t.nsecsElapsed()) / 1e6);
        if (held) {
            other.kill();
            other.waitForFinished(10000);
        }
    }
    return median(v);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication qapp(argc, argv);
    formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);
    const double free = medianDelete(7, false);
    const double held = medianDelete(3, true);
    if (held < 0) {
        out << "could not start the program holding the file\n";
        return 1;
    }
    out << QStringLiteral("customer delete, 1,000 customers: %1 ms\n").arg(free, 0, 'f', 2);
    out << QStringLiteral("the same delete with the customer file held open by another program: %1 ms "
                          "(goal: at most 2,000 ms more)\n")
               .arg(held, 0, 'f', 1);
    return 0;
}
