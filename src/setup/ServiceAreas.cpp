#include "state/DataFolder.h"
#include "setup/ServiceAreas.h"

#include "core/ServiceAreaFile.h"
#include "setup/frmSetup.h"
#include "customers/frmNewCustomer.h"
#include "invoicing/frmInvoice.h"
#include "invoicing/frmSales.h"
#include "platform/App.h"
#include "printing/frmWorkOrders.h"
#include "scheduling/ScheduleFolders.h"
#include "scheduling/frmAppointments.h"
#include "scheduling/frmBlock.h"
#include "scheduling/frmCreate.h"
#include "scheduling/frmWorkSchedules.h"

#include <QComboBox>
#include <QListWidget>

namespace {
// The nine lists in the order in which they are cleared and filled. Touching a list
// loads its form.
template <class Fn> void forEachList(App& app, Fn fn) {
    fn(app.form<frmSetup>().cboAssignments);
    fn(app.form<frmInvoice>().cboAssignments);
    fn(app.form<frmNewCustomer>().cboAssignments);
    fn(app.form<frmCreate>().lstAssignments);
    fn(app.form<frmWorkOrders>().lstAssignments);
    fn(app.form<frmWorkSchedules>().lstAssociates);
    fn(app.form<frmSales>().cboAssociates);
    fn(app.form<frmBlock>().lstAssignto);
    fn(app.form<frmAppointments>().lstAssignments);
}
} // namespace

void LoadServiceAreas(App& app) {
    forEachList(app, [](auto* list) { list->clear(); });
    QStringList& areas = app.data().shared().ServiceAreas;
    areas = QStringList{QStringLiteral("empty")};
    bool damaged = false;
    const std::optional<QStringList> names = serviceareafile::read(app.store(), &damaged);
    if (damaged) app.MsgBox(serviceareafile::damagedMessage(app.store()), app.title());
    if (!names) return;
    areas[0] = QStringLiteral("populated");
    areas += *names;
    FillServiceAreaLists(app);
}

void FillServiceAreaLists(App& app) {
    const QStringList& areas = app.data().shared().ServiceAreas;
    for (int k = 1; k < areas.size(); ++k) forEachList(app, [&](auto* list) { list->addItem(areas[k]); });
    app.form<frmBlock>().lstAssignto->addItem(QStringLiteral("All Assignments"));
    schedulefolders::CreateDayScheduleFolders(app.store(), app.today(), app.data().shared().serviceAreaCount());
}
