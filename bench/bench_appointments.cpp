// The appointments form's listing of every appointment (routine 3) over 3,000 appointment
// files, beside the plain read of those files as the reference. Prints the medians in
// milliseconds.
#include "BenchProgram.h"

#include "core/DataStore.h"
#include "core/ServiceAreaFile.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmAppointments.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <vector>

using namespace scheduling;

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const int files = 3000;
    // Written before the program starts, so it reads two points of service, matching the
    // assignments 1 and 2 given below.
    serviceareafile::write(DataStore(dir.path()), {QStringLiteral("North"), QStringLiteral("South")});
    BenchProgram program(dir.path());
    App& app = program.app;
    if (!program.start()) {
        out << "the program did not start\n";
        return 1;
    }
    const QDate today = QDate::currentDate();
    for (int n = 0; n < files; ++n) {
        AppointmentRecord r;
        // Every third file is unscheduled (n = 0, 3, 6…) and gets start row 0; the others get rows
        // 1 to 40.
        r.Status = n % 3 == 0 ? kStatusUnscheduled : kStatusScheduled;
        r.AppointmentDate = today.addDays(n % 60);
        // The pair (n % 366, n / 366) differs for every n, so keys never collide: n = 400 gives
        // point 1 with "35-2".
        r.ApptNo = AppointmentKey(1 + n % 2, QStringLiteral("%1-%2").arg(1 + n % 366).arg(1 + n / 366));
        r.Assignment = 1 + n % 2;
        r.TotalSlots = 4;
        r.StartRow = r.Status == kStatusScheduled ? 1 + n % 40 : 0;
        r.Customer.CustomerName = QStringLiteral("Customer %1").arg(n);
        r.Comments = kNoComments;
        WriteAppointmentFile(app.store(), r);
    }

    // Listed once, outside the timings, so the reference measures reads alone.
    const QStringList names = ListAppointmentFiles(app.store());
    // The byte count is summed only so each read's result is used.
    const double readMs = median(15, [&] {
        qsizetype bytes = 0;
        for (const QString& name : names)
            bytes += app.store().read(QStringLiteral("/Appointments/") + name).size();
        (void)bytes;
    });
    // These three timings split the listing into its stages: folder listing alone, read plus
    // decode, then LoadAppointmentRecords.
    const double namesMs = median(15, [&] { (void)ListAppointmentFiles(app.store()).size(); });
    const double decodeMs = median(15, [&] {
        int n = 0;
        for (const QString& name : names)
            n += AppointmentRecord::decode(app.store().read(QStringLiteral("/Appointments/") + name))
                     .has_value();
        (void)n;
    });
    const double recordsMs = median(15, [&] { (void)LoadAppointmentRecords(app.store()).size(); });
    frmAppointments& form = app.form<frmAppointments>();
    form.Show();
    // The listing as the user starts it: a click on the routine.
    QRadioButton* deleteRoutine = &control<QRadioButton>(form, QStringLiteral("optRoutine(3)"));
    const double listMs = median(15, [&] {
        deleteRoutine->click();
        // Events queued by the click are processed inside the timing, so the grid's update counts.
        QApplication::processEvents();
    });

    out << QStringLiteral("appointments, plain read of %1 files:     %2 ms\n")
               .arg(names.size())
               .arg(readMs, 0, 'f', 1);
    out << QStringLiteral("appointments, folder listed:               %1 ms\n").arg(namesMs, 0, 'f', 1);
    out << QStringLiteral("appointments, files read and decoded:      %1 ms\n").arg(decodeMs, 0, 'f', 1);
    out << QStringLiteral("appointments, records read and checked:   %1 ms\n").arg(recordsMs, 0, 'f', 1);
    out << QStringLiteral(
               "appointments, listing routine 3 (%1 rows): %2 ms (%3x the plain read; goal: within 1.5x)\n")
               .arg(control<FlexGrid>(form, QStringLiteral("fgAppointments")).Rows() - 1)
               .arg(listMs, 0, 'f', 1)
               .arg(listMs / readMs, 0, 'f', 2);
    // The quit handler does nothing, so ending the program returns here and main exits on its own.
    app.EndProgram();
    return 0;
}
