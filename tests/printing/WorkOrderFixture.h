#pragma once
// Two appointments of different customers booked today and loaded on the work-order form,
// for the tests of the printed documents.
#include "Controls.h"
#include "FormByHand.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "UserActions.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace workorderfixture {
using namespace scheduling;
inline const QDate kToday(2024, 1, 31);

// An appointment of its own customer, with its services and sold items.
inline void book(const TempDataFolder& data, int pos, const QString& slip, const QDate& date,
                 const QString& acct, const QString& name, const QString& address,
                 const QList<ServiceLine>& services, const QList<SoldItemLine>& sold = {}) {
    const AppointmentCustomer c{acct, name, address, "", "Springfield", "IL", "62704", "(555)123-4567"};
    const AppointmentRecord rec = NewAppointmentRecord(true, date, pos, slip, 6, 9, c, "Gate " + slip);
    WriteAppointmentFile(data.store(), rec);
    WriteServicesFile(data.store(), rec.ApptNo, services);
    WriteSoldItemsFile(data.store(), rec.ApptNo, sold);
}

// Two appointments of different customers today, both ticked and loaded, the first the
// current entry; a service added to the one loaded last.
struct Fixture {
    // `beforeOpening` changes what the user changes before opening the work-order form.
    explicit Fixture(const std::function<void(TestApp&)>& beforeOpening = {}) {
        for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
            t.data.mkdir(folder);
        serviceareafile::write(t.data.store(), {"North", "South"});
        catalogfiles::write<ServiceRecord>(t.data.store(), {{"Rotate Tires", "$15.00", 3}});
        book(t.data, 1, "31-1", kToday, "1001", "Ann Lee", "12 Elm St", {{"Wash", Money::fromCents(1000), 2}},
             {{"2", "Filter", "$4.00"}});
        book(t.data, 2, "31-2", kToday, "2002", "Bob Stone", "9 Oak Ave",
             {{"Oil Change", Money::fromCents(4000), 6}}, {{"1", "Gasket", "$3.00"}});
        if (!t.start()) qFatal("start-up ended the program");
        t.app.data().settings().setWorkWeek(5);
        programflags::setPrompts(t, false);
        if (beforeOpening) beforeOpening(t);
        using useractions::press;
        if (!openRoutine(t.app, 9)) qFatal("the work-order form does not open");
        f = &t.app.form<frmWorkOrders>();
        // Both ticked, the first the current entry.
        QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
        for (int i = 0; i < appointments->count(); ++i)
            if (!useractions::clickTick(appointments, appointments->item(i)->text()))
                qFatal("no entry to tick");
        if (!useractions::clickEntry(appointments, 0)) qFatal("no entry to click");
        FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
        if (!press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)) ||
            !press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)))
            qFatal("the appointments do not load");
        if (!useractions::clickCell(toAdd, 1, 0) || !useractions::clickCell(toAdd, 1, 0, Qt::RightButton))
            qFatal("no service to add");
        if (!press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::CompletedButton)) ||
            !press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrepareButton)))
            qFatal("the work orders cannot be prepared");
    }
    // "Print Documents" pressed with the summary, the pick list and the invoice ticked as
    // given; false when a box or the button cannot be reached.
    bool printDocuments(bool summary = false, bool pick = false, bool invoice = false) {
        return useractions::setTicked(control<QCheckBox>(f, "ckCompletion"), summary) &&
               useractions::setTicked(control<QCheckBox>(f, "ckPick"), pick) &&
               useractions::setTicked(control<QCheckBox>(f, "ckPrintInvoice"), invoice) &&
               useractions::press(
                   control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrintDocumentsButton));
    }
    QStringList questions() const {
        QStringList out;
        for (const Shown& s : t.prompter.shown)
            out << (s.question ? "? " : "! ") + s.text + " | " +
                       (s.title == t.app.title() ? QString() : s.title);
        return out;
    }
    TestApp t;
    frmWorkOrders* f = nullptr;
};

// The settings form's "Print Sample Document", pressed with that form shown; false when it
// cannot be reached.
inline bool printSample(TestApp& t) {
    frmSetup& setup = t.app.form<frmSetup>();
    auto* sample = control<QPushButton>(setup, "cmdLogo", frmSetup::PrintSampleButton);
    return byhand::onForm(setup, sample, [sample] { return mouse::press(sample); });
}

} // namespace workorderfixture
