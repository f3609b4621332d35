#pragma once

#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmSales.h"
#include "platform/App.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"

#include "ListEntries.h"

// The nine point-of-service lists, in a fixed order; the days-off list (index 7) keeps its
// closing "All Assignments".
inline QList<QStringList> nineLists(App& app) {
    return {entries(app.form<frmSetup>().cboAssignments),
            entries(app.form<frmInvoice>().cboAssignments),
            entries(app.form<frmNewCustomer>().cboAssignments),
            entries(app.form<frmCreate>().lstAssignments),
            entries(app.form<frmWorkOrders>().lstAssignments),
            entries(app.form<frmWorkSchedules>().lstAssociates),
            entries(app.form<frmSales>().cboAssociates),
            entries(app.form<frmBlock>().lstAssignto),
            entries(app.form<frmAppointments>().lstAssignments)};
}
