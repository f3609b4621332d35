/*
 * Gathers the entries of the service-area pickers spread over nine forms, reading each as a combo
 * box or a list widget found by its object name on that form, so that a test can compare all of
 * them in one go; the returned order is fixed by the braced list, and tests pick a list by its
 * index.
 */
#pragma once

#include "Controls.h"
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
    // The order here sets the indices, so index 7 is frmBlock's lstAssignto and index 8 is
    // frmAppointments' lstAssignments; moving a line shifts every index after it.
    return {entries(control<QComboBox>(app.form<frmSetup>(), "cboAssignments")),
            entries(control<QComboBox>(app.form<frmInvoice>(), "cboAssignments")),
            entries(control<QComboBox>(app.form<frmNewCustomer>(), "cboAssignments")),
            entries(control<QListWidget>(app.form<frmCreate>(), "lstAssignments")),
            entries(control<QListWidget>(app.form<frmWorkOrders>(), "lstAssignments")),
            entries(control<QListWidget>(app.form<frmWorkSchedules>(), "lstAssociates")),
            entries(control<QComboBox>(app.form<frmSales>(), "cboAssociates")),
            entries(control<QListWidget>(app.form<frmBlock>(), "lstAssignto")),
            entries(control<QListWidget>(app.form<frmAppointments>(), "lstAssignments"))};
}
