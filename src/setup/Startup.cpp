#include "setup/Startup.h"
#include "state/DataFolder.h"

#include "catalogue/forms/frmServices.h"
#include "core/Cp1252.h"
#include "core/DataError.h"
#include "customers/AccountNumber.h"
#include "customers/AuxData.h"
#include "customers/Contract.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerRecord.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmSales.h"
#include "platform/App.h"
#include "platform/SingleInstance.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/ScheduleFolders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/PhoneRoutines.h"
#include "setup/ServiceAreas.h"
#include "setup/frmSetup.h"
#include "setup/frmSplash.h"
#include "setup/frmStartup.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_set>

namespace {
// A backup folder start-up makes for the family's programs; nothing here writes into it.
const QString kAssignmentsFolder = QStringLiteral("/Assignments");
} // namespace

bool CheckPrevInstance(App& app, SingleInstance& instance) {
    if (!instance.anotherIsRunning()) return true;
    app.MsgBox(app.title() + QStringLiteral(" is already Running!\nLook for it on the Task Bar"),
               app.title());
    return false;
}

void CreateDataFolders(App& app) {
    const DataStore& store = app.store();
    const int year = app.today().year();
    store.MakeFolder(schedulefolders::yearFolder(year));
    store.MakeFolder(QLatin1Char('/') + app.config().exeName);
    store.MakeFolder(contract::kTemplatesFolder);
    store.MakeFolder(CustomerFiles::kAccountFolder);
    store.MakeFolder(DataStore::kBackupFolder);
    store.MakeFolder(DataStore::backupName(CustomerFiles::kAccountFolder));
    store.MakeFolder(DataStore::backupName(kAssignmentsFolder));
    store.MakeFolder(auxdata::kFolder);
    const qint64 count = store.FileRecordCount(CustomerRecord::kFile, CustomerRecord::kLength);
    if (count > 0) {
        QByteArray all = store.read(CustomerRecord::kFile);
        all.resize(count * CustomerRecord::kLength, ' '); // a last partial record reads as blanks
        // One listing of "/AuxFiles" instead of a look at every account's folders: an account
        // whose folder is there keeps it, and the auxiliary-data save makes any missing
        // AuxFile folder itself. This keeps start-up fast with tens of thousands of accounts.
        const QByteArrayList listed = store.folderNameBytes(auxdata::kFolder);
        std::deque<QByteArray> made; // stable storage for the views of folders made here
        std::unordered_set<std::string_view> present;
        present.reserve(size_t(listed.size()));
        for (const QByteArray& n : listed)
            present.insert(std::string_view(n.constData(), size_t(n.size())));
        const FieldPlace acctNo = CustomerRecord::place(&CustomerRecord::AcctNo);
        for (qint64 i = 0; i < count; ++i) {
            const QByteArrayView raw = QByteArrayView(all)
                                           .sliced(i * CustomerRecord::kLength + acctNo.offset, acctNo.width)
                                           .trimmed();
            // Plain ASCII numbers (nearly all) are looked up without decoding.
            const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return uchar(c) < 0x80; });
            if (ascii && present.count(std::string_view(raw.data(), size_t(raw.size())))) continue;
            const QString acct = cp1252::decode(raw);
            // A number that would leave the folder names no folder.
            if (!accountnumber::isSafe(acct)) continue;
            auxdata::makeAccountFolders(store, acct);
            if (ascii) {
                made.push_back(raw.toByteArray());
                present.insert(std::string_view(made.back().constData(), size_t(made.back().size())));
            }
        }
        app.data().CustRec() = CustomerRecord::decode(all.sliced((count - 1) * CustomerRecord::kLength));
    }
    CreateSlipFolders(app);
}

void CreateSlipFolders(App& app) {
    app.store().MakeFolder(scheduling::kAppointmentsFolder);
    app.store().MakeFolder(scheduling::kSoldItemsFolder);
    app.store().MakeFolder(scheduling::kServicesFolder);
}

void ProbeForModem(App& app) {
    app.form<frmSetup>().ShowPhone(LoadPhoneSettings(app));
}

bool Main(App& app, SingleInstance& instance) {
    // The main menu is the form every other goes back to.
    app.setHomeForm<frmStartup>();
    if (!CheckPrevInstance(app, instance)) return false;
    try {
        // A change the last run did not finish is undone before anything reads the data.
        const QString unsaved = app.store().RecoverUnfinishedChange();
        if (!unsaved.isEmpty()) app.MsgBox(unsaved, app.title());
        CreateDataFolders(app);
        // The catalogue and the settings are read before any form offers or reads them.
        app.data().open(app.config().exeName);
        app.form<frmSplash>().Show();
        app.form<frmTerms>();
        app.form<frmSetup>();
        ProbeForModem(app);
        app.form<frmSplash>().repaint();
        // The forms with a point-of-service list are loaded in this order; each follows the list.
        app.form<frmInvoice>();
        app.form<frmNewCustomer>();
        app.form<frmCreate>();
        app.form<frmWorkOrders>();
        app.form<frmWorkSchedules>();
        app.form<frmSales>();
        app.form<frmBlock>();
        app.form<frmAppointments>();
        LoadServiceAreas(app);
        const QDate today = app.today();
        const int areas = app.data().shared().serviceAreaCount();
        // Tidying past day schedules never stops the program: a purge that fails is told, and
        // start-up goes on.
        try {
            schedulefolders::PurgeLastYearSchedules(app.store(), today.year(), areas);
        } catch (const DataError& e) {
            app.ShowFileError(e);
        }
        try {
            schedulefolders::PurgePastDaySchedules(app.store(), today, today.dayOfYear(), areas);
        } catch (const DataError& e) {
            app.ShowFileError(e);
        }
        app.form<frmStartup>();
        app.form<frmServices>();
        app.form<frmAppointments>();
    } catch (const DataError& e) {
        app.ShowFileError(e, QStringLiteral("The program cannot start:"), app.title());
        return false;
    }
    // A Continue or logo press made while start-up ran is carried out now, as a click would be.
    try {
        app.form<frmSplash>().StartupFinished();
    } catch (const DataError& e) {
        app.ShowFileError(e);
    }
    return true;
}
