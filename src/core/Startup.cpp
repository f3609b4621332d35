/*
 * Starts the program: it refuses to run beside another running copy, makes the data folders, shows
 * the splash form and creates the forms in a fixed order, loads the points of service and clears
 * old day schedules. Main drives the steps, and CreateDataFolders also makes each account's
 * auxiliary folders and ends with CreateSlipFolders. A DataError anywhere but in the schedule
 * tidying ends start-up with a message and a false result.
 */
#include "core/Startup.h"

#include "catalogue/frmServices.h"
#include "core/DataError.h"
#include "core/ServiceAreas.h"
#include "core/frmSetup.h"
#include "core/frmSplash.h"
#include "core/frmStartup.h"
#include "customers/AccountNumber.h"
#include "core/Record.h"
#include "platform/App.h"
#include "platform/SingleInstance.h"
#include "printing/frmTerms.h"
#include "scheduling/ScheduleFolders.h"
#include "scheduling/frmAppointments.h"

#include <QSet>

// True when no other copy is running; otherwise the user is told where to find it, and the false
// result stops Main before anything is made.
bool CheckPrevInstance(App& app, SingleInstance& instance) {
    if (!instance.anotherIsRunning()) return true;
    app.MsgBox(app.title() + QStringLiteral(" is already Running!\nLook for it on the Task Bar"), app.title());
    return false;
}

// Makes the folders later routines write into, then the per-account auxiliary folders from the
// customer file, and leaves the last customer record loaded as the current one.
void CreateDataFolders(App& app) {
    const DataStore& store = app.store();
    const int year = app.today().year();
    store.MakeFolder(schedulefolders::yearFolder(year));
    store.MakeFolder(QLatin1Char('/') + app.config().exeName);
    store.MakeFolder(QStringLiteral("/Templates"));
    store.MakeFolder(QStringLiteral("/VNActiveAccounts"));
    store.MakeFolder(QStringLiteral("/Backup"));
    store.MakeFolder(QStringLiteral("\\Backup\\VNActiveAccounts"));
    store.MakeFolder(QStringLiteral("\\Backup\\Assignments"));
    store.MakeFolder(QStringLiteral("/AuxFiles"));
    if (store.DataFileExists(CustomerRecord::kFile)) {
        const RecordFile file(store, CustomerRecord::kFile, CustomerRecord::kLength);
        const QList<QByteArray> records = file.readAll();
        // One listing of "/AuxFiles" instead of a look at every account's folders: an account
        // whose folder is there keeps it, and the auxiliary-data save makes any missing
        // AuxFile folder itself. This keeps start-up fast with tens of thousands of accounts.
        const QStringList listed = store.folderNames(QStringLiteral("/AuxFiles"));
        QSet<QString> present(listed.begin(), listed.end());
        // Each trimmed number is added to the set once its folders are made, so a number that
        // appears twice in the customer file has its folders made only once.
        for (const QByteArray& bytes : records) {
            const QString acct = RecordReader(bytes).trimmed(20);
            // A number that would leave the folder names no folder.
            if (!accountnumber::isSafe(acct) || present.contains(acct)) continue;
            const QString folder = QStringLiteral("/AuxFiles/") + acct;
            store.MakeFolder(folder);
            // Folders AuxFile0 to AuxFile5, one for each of the six boxes the auxiliary data
            // keeps.
            for (int i = 0; i <= 5; ++i) store.MakeFolder(folder + QStringLiteral("/AuxFile%1").arg(i));
            present.insert(acct);
        }
        // The last record of the customer file becomes the current customer; an empty file leaves
        // the current record as it was.
        if (!records.isEmpty()) app.CustRec() = CustomerRecord::decode(records.last());
    }
    CreateSlipFolders(app);
}

void CreateSlipFolders(App& app) {
    app.store().MakeFolder(QStringLiteral("/Appointments"));
    app.store().MakeFolder(QStringLiteral("/SoldItems"));
    app.store().MakeFolder(QStringLiteral("/Services"));
}

bool Main(App& app, SingleInstance& instance) {
    if (!CheckPrevInstance(app, instance)) return false;
    try {
        CreateDataFolders(app);
        app.form<frmSplash>().Show();
        app.form<frmTerms>();
        app.form<frmSetup>();
        app.form<frmSplash>().repaint();
        // The points of service must be loaded before their count is read below, because the count
        // is the list's size less its status element.
        LoadServiceAreas(app);
        const QDate today = app.today();
        const int areas = app.shared().serviceAreaCount();
        // Tidying past day schedules must never stop the program.
        try {
            schedulefolders::PurgeLastYearSchedules(app.store(), today.year(), areas);
            schedulefolders::PurgePastDaySchedules(app.store(), today, today.dayOfYear(), areas);
        } catch (const DataError&) {
        }
        app.form<frmStartup>();
        app.form<frmServices>();
        app.form<frmAppointments>();
    } catch (const DataError& e) {
        app.MsgBox(QStringLiteral("The program cannot start:\n%1").arg(e.message()), app.title());
        return false;
    }
    return true;
}
