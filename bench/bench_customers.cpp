// The customer form on a customer file of 32,767 records: activation (account list filled
// and sorted, record loaded) and searches over all records, beside the plain read of the
// file as the reference. Prints the medians in milliseconds.
#include "BenchProgram.h"
#include "DataGenerator.h"
#include "state/DataFolder.h"

#include "customers/CustomerRecord.h"
#include "customers/forms/frmNewCustomer.h"
#include "platform/FlexGrid.h"
#include "setup/frmStartup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const int customers = 32767;
    if (!generateLargeDataFolder(dir.path(), customers, 8)) {
        out << "could not generate the large data folder\n";
        return 1;
    }
    BenchProgram program(dir.path());
    App& app = program.app;
    if (!program.start()) {
        out << "the program did not start\n";
        return 1;
    }

    const double readMs = median(7, [&] { (void)app.store().read(CustomerRecord::kFile).size(); });

    app.data().shared().MenuMode = 7;
    frmNewCustomer& form = app.form<frmNewCustomer>();
    frmStartup& menu = app.form<frmStartup>();
    const double activateMs = median(7, [&] {
        menu.Show();
        form.Show();
        QApplication::processEvents();
    });
    const int listed = control<QComboBox>(form, QStringLiteral("cboAccounts")).count();
    FlexGrid& customersFound = control<FlexGrid>(form, QStringLiteral("fgCustomersFound"));

    // A search that scans every record and finds a few (one telephone number in 10,000).
    control<QRadioButton>(form, QStringLiteral("optSearch"), 6).setChecked(true);
    control<QLineEdit>(form, QStringLiteral("txtSearchfor")).setText(QStringLiteral("555-1234"));
    QPushButton& startSearch = control<QPushButton>(form, QStringLiteral("cmdStartSearch"));
    const double searchMs = median(7, [&] { startSearch.click(); });
    const int found = customersFound.Rows() - 1;

    // The complete list: every record found and shown.
    QGroupBox& customersFoundFrame = control<QGroupBox>(form, QStringLiteral("fraCustomersFound"));
    const double listMs = median(5, [&] {
        customersFoundFrame.hide();
        control<QAction>(form, QStringLiteral("mnuPrint")).trigger();
        QApplication::processEvents();
    });
    const int all = customersFound.Rows() - 1;

    out << QStringLiteral("customers, plain read of %1 records:     %2 ms\n")
               .arg(customers)
               .arg(readMs, 0, 'f', 1);
    out << QStringLiteral("customers, form activation (%1 listed): %2 ms (goal: under 100 ms)\n")
               .arg(listed)
               .arg(activateMs, 0, 'f', 1);
    out << QStringLiteral("customers, search over all records (%1 found): %2 ms\n")
               .arg(found)
               .arg(searchMs, 0, 'f', 1);
    out << QStringLiteral("customers, complete list (%1 rows):     %2 ms (goal: under 100 ms)\n")
               .arg(all)
               .arg(listMs, 0, 'f', 1);
    app.EndProgram();
    return 0;
}
