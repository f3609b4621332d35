// The work-order form on a screen of 1024x768 with a catalogue service named as long as its record
// allows: in each state the user reaches (services added, the print options open, the pick list
// shown) every column of every grid lies inside its grid, the descriptions giving way first, and
// the grids take the room the window has.
#include "Controls.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "UserActions.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace scheduling;

namespace {

// The test clock is set to this day at 10:00, so the appointment booked for this day counts as
// today's and is listed when the form opens.
const QDate kToday(2024, 1, 31);
// As long as a service's record holds (60), with "&".
const QString kLongService = QStringLiteral("Brake & rotor service, front and rear, with multi-point chks");
// A sold-item description long enough to test the fit. It is written to the appointment's sold
// items, so the pick-list state has a long row to fit.
const QString kLongItem = QStringLiteral("Heavy duty serpentine belt tensioner & idler pulle");

// Each data row builds its own Fixture, so every state is reached from a freshly started program
// with the work-order form on the projector screen.
struct Fixture {
    TestApp t;
    frmWorkOrders* f = nullptr;

    Fixture() {
        t.clock.current = QDateTime(kToday, QTime(10, 0));
        // The folders must exist before the appointment, services and sold-item writers below put
        // their files into them.
        for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
            t.data.mkdir(folder);
        serviceareafile::write(t.data.store(), {"North", "South"});
        // The catalogue has a single service, so it sits in row 1 of the add-services grid, which
        // is the row addLongService clicks.
        catalogfiles::write<ServiceRecord>(t.data.store(), {{kLongService, "$1,250.00", 12}});
        // The customer name is long too and holds "&", so the appointment's own columns are also
        // tested at their widest.
        const AppointmentCustomer c{"1001",        "Plumbing, Heating & Air Conditioning Services",
                                    "12 Elm St",   "",
                                    "Springfield", "IL",
                                    "62704",       "(555)123-4567"};
        const AppointmentRecord rec = NewAppointmentRecord(true, kToday, 1, "31-1", 6, 9, c, "Gate");
        WriteAppointmentFile(t.data.store(), rec);
        // One existing service line means fgServices shows "Wash" in row 1. The long service then
        // lands in row 2, which is where addLongService reads it back.
        WriteServicesFile(t.data.store(), rec.ApptNo, {{"Wash", Money::fromCents(1000), 2}});
        WriteSoldItemsFile(t.data.store(), rec.ApptNo, {{"12", kLongItem, "$1,234.56"}});
        // qFatal is used because a constructor cannot report a test failure. A failed start would
        // leave nothing to measure.
        if (!t.start()) qFatal("start-up ended the program");
        f = &t.app.form<frmWorkOrders>();
        // The form is placed on the screen that initTestCase checks for, so every size measured is
        // that screen's.
        unseen::placeOn(*f, QStringLiteral("projector"));
        f->Show();
        if (!QTest::qWaitForWindowActive(f)) qFatal("the work-order form is not active");
    }
    // Presses one button of the cmdWorkOrders array by its index. It returns false when the press
    // fails, so the reach functions can chain steps with &&.
    [[nodiscard]] bool press(int button) {
        return useractions::press(control<QPushButton>(f, "cmdWorkOrders", button));
    }
    // The appointment ticked and loaded, and the long service added to it.
    [[nodiscard]] bool addLongService() {
        QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
        // Exactly one entry is expected. The steps are: tick it, click it so it is the current
        // entry, load it, then open the add-services panel. Any step that fails makes the whole
        // call return false.
        if (appointments->count() != 1 ||
            !useractions::clickTick(appointments, appointments->item(0)->text()) ||
            !useractions::clickEntry(appointments, 0) || !press(frmWorkOrders::LoadButton) ||
            !press(frmWorkOrders::AddServicesButton))
            return false;
        FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
        // The left click makes row 1, the only catalogue service, current. The right click on the
        // same cell adds it to the appointment.
        if (!useractions::clickCell(toAdd, 1, 0) || !useractions::clickCell(toAdd, 1, 0, Qt::RightButton))
            return false;
        // Settling before reading the services grid lets the added row appear there first.
        settle();
        // Row 0 is the header and row 1 holds "Wash", so the added service must be in row 2.
        return control<FlexGrid>(f, "fgServices")->TextMatrix(2, 0) == kLongService;
    }
};

using Reach = std::function<bool(Fixture&)>;

} // namespace

// Registering the function type lets addColumn and QFETCH carry it as test data.
Q_DECLARE_METATYPE(Reach)

class TestWorkOrderFit : public QObject {
    Q_OBJECT
  private slots:
    // A missing screen fails once, here, instead of in every data row.
    void initTestCase() { QVERIFY(unseen::screenNamed("projector")); }

    void columnsInSight_data() {
        QTest::addColumn<Reach>("reach");
        const Reach added = [](Fixture& x) { return x.addLongService(); };
        // Each state builds on the one before. The service is added, then Completed enables the
        // save, then Prepare opens the print options.
        const Reach printOptions = [added](Fixture& x) {
            return added(x) && x.press(frmWorkOrders::CompletedButton) &&
                   x.press(frmWorkOrders::PrepareButton);
        };
        // The first state stops once the add-services panel is open, before anything is added.
        QTest::newRow("services to add") << Reach([](Fixture& x) {
            QListWidget* appointments = control<QListWidget>(x.f, "lstWorkorders");
            return useractions::clickTick(appointments, appointments->item(0)->text()) &&
                   useractions::clickEntry(appointments, 0) && x.press(frmWorkOrders::LoadButton) &&
                   x.press(frmWorkOrders::AddServicesButton);
        });
        QTest::newRow("long service added") << added;
        QTest::newRow("print options") << printOptions;
        // The pick-list state goes one step past the print options and presses View Parts.
        QTest::newRow("pick list") << Reach([printOptions](Fixture& x) {
            return printOptions(x) && x.press(frmWorkOrders::ViewPartsButton);
        });
    }
    void columnsInSight() {
        QFETCH(Reach, reach);
        // A fresh fixture per row keeps one row's state from leaking into the next.
        Fixture x;
        QVERIFY(reach(x));
        settle();
        // The screenshot is named after the row's data tag, so each state leaves its own picture.
        unseen::saveShot(*x.f, QStringLiteral("workorders-") + QString::fromUtf8(QTest::currentDataTag()));
        // Both checks join the reported parts into one string. An empty string means nothing was
        // found, and a failure prints the names of what was found.
        QCOMPARE(unseen::parts(*x.f).join(QStringLiteral("; ")), QString());
        QCOMPARE(unseen::roomLeftBeside(*x.f).join(QStringLiteral("; ")), QString());
        // Each grid shown fills the width its panel gives it: no room left empty beside it.
        for (FlexGrid* grid : x.f->findChildren<FlexGrid*>()) {
            // Hidden grids and grids with a hidden horizontal header have no columns on show, so
            // they are skipped.
            if (!grid->isVisible() || grid->horizontalHeader()->isHidden()) continue;
            const QHeaderView* header = grid->horizontalHeader();
            // The logical index of the last visual section is used, so the check still holds when
            // columns have been moved.
            const int last = header->logicalIndex(header->count() - 1);
            // The last column's right edge must reach the viewport width minus one. For example,
            // in a viewport 800 wide, a last section at 650 that is 149 wide ends at 799, which
            // passes.
            QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) >=
                         grid->viewport()->width() - 1,
                     qPrintable(grid->objectName()));
        }
    }
};

QTEST_MAIN(TestWorkOrderFit)
#include "tst_workorderfit.moc"
