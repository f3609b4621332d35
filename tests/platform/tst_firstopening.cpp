// A window has the same width on every opening, the first after the program starts included, and
// lies inside its 1024x768 screen, with the texts a busy business has: names in capitals, points
// of service named with 40 characters, a booking on every point of service today with ten long
// services each. Each round starts a fresh application on a fresh data folder, opens the window
// from the main menu as the user does, and measures it again after the event loop has run on,
// then opens it a second time.
#include "Controls.h"
#include "FormByHand.h"
#include "LongTexts.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"

#include "catalogue/forms/frmServices.h"
#include "core/ServiceAreaFile.h"
#include "customers/CustomerRecord.h"
#include "customers/forms/frmContract.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/LayoutStore.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <functional>

namespace {

// Fresh runs a window is measured in: more for the windows whose width once depended on the order
// their fits ran in at the first opening.
constexpr int kRounds = 4;
constexpr int kRacedRounds = 8;

// Point of service n (from 1): 40 capitals, as wide as a name in capitals runs.
QString pointOfService(int n) {
    return longtexts::atWidth(QStringLiteral("BAY %1 HEAVY DUTY TRUCK & TRAILER SERVICE").arg(n), 40);
}
const QString kBusinessName = QStringLiteral("NORTHSIDE PLUMBING, HEATING & AIR CONDITIONIN");

// The long data folder with eight points of service named in capitals, each booked today by a
// customer named in capitals with ten long services, and the first customer a business named so.
void putBusyDay(const TempDataFolder& data) {
    longtexts::put(data);
    QStringList areas;
    for (int n = 1; n <= serviceareafile::kMaxAreas; ++n)
        areas << pointOfService(n);
    serviceareafile::write(data.store(), areas);
    QByteArray customers;
    for (int n = 1; n <= longtexts::kCustomers; ++n) {
        CustomerRecord c = longtexts::customer(n);
        c.AcctName = n == 1 ? kBusinessName : c.AcctName.toUpper();
        customers += c.encode();
    }
    data.put(CustomerRecord::kFile, customers);
    using namespace scheduling;
    for (int pos = 1; pos <= serviceareafile::kMaxAreas; ++pos) {
        CustomerRecord c = longtexts::customer(pos);
        c.AcctName = c.AcctName.toUpper();
        const AppointmentRecord rec =
            NewAppointmentRecord(true, longtexts::kToday, pos, QStringLiteral("345-%1").arg(10 + pos), 32, 5,
                                 longtexts::appointmentCustomer(c),
                                 longtexts::atWidth(QStringLiteral("GATE CODE 4477 & RING"), 60));
        WriteAppointmentFile(data.store(), rec);
        QList<ServiceLine> services;
        for (int n = 1; n <= 10; ++n)
            services.append({longtexts::service(n).toUpper(), Money::fromCents(1234567), 32});
        WriteServicesFile(data.store(), rec.ApptNo, services);
        WriteSoldItemsFile(data.store(), rec.ApptNo, {});
    }
}

// Every window of the program opens on the 1024x768 screen, where the layouts the last run kept
// put it.
void keepWindowsOnProjector() {
    QWidget probe;
    QScreen* screen = unseen::placeOn(probe, QStringLiteral("projector"));
    probe.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(10, 40), QSize(1000, 650)));
    const QByteArray geometry = probe.saveGeometry();
    for (const QString& key :
         {LayoutStore::kAppointment, LayoutStore::kInvoicer, LayoutStore::kProposal, LayoutStore::kSplash}) {
        QSettings settings(QStringLiteral("Velmar"), key);
        settings.clear();
        for (const char* form :
             {"frmSplash", "frmStartup", "frmNewCustomer", "frmWorkOrders", "frmContract", "frmTerms",
              "frmAppointments", "frmSales", "frmServices", "frmWorkSchedules", "frmBlock", "frmDisplay",
              "frmReprint", "frmCreate", "frmInvoice", "frmSetup"})
            settings.setValue(QLatin1String(form) + QStringLiteral("/geometry"), geometry);
    }
}

// How the user opens a routine's window from the main menu, and leaves it for the menu; null or
// false when a step cannot be taken.
struct Routine {
    std::function<Form*(TestApp&)> open;
    std::function<bool(Form&)> leave;
    // What the user does in the window after opening it (none: nothing).
    std::function<bool(Form&)> then;
    // What the user does first, after the program starts (none: nothing).
    std::function<bool(TestApp&)> prepare;
    int rounds = kRounds;
};

// Sales reports are for businesses of associates: the settings say so first.
bool associateBusiness(TestApp& t) {
    return byhand::tick(t.app.form<frmSetup>(), controlName("optBusinessType", 1), true);
}

// The press on a window's button (an element of an array of buttons, or none) that returns to
// the menu.
std::function<bool(Form&)> pressing(const char* button, int element = -1) {
    return [button, element](Form& f) {
        return mouse::press(element < 0 ? control<QPushButton>(f, button)
                                        : control<QPushButton>(f, button, element));
    };
}

// A window the main menu opens, left by its button.
template <class F> Routine fromMenu(int routine, const char* button, int element = -1) {
    return Routine{[routine](TestApp& t) -> Form* {
                       if (!openRoutine(t.app, routine)) return nullptr;
                       return &t.app.form<F>();
                   },
                   pressing(button, element),
                   {}};
}

// A window the customer form's Start Routine opens for the routine chosen on the menu.
template <class F> Form* startedFromCustomers(TestApp& t, int routine) {
    if (!openRoutine(t.app, routine)) return nullptr;
    if (!mouse::press(control<QPushButton>(t.app.form<frmNewCustomer>(), "cmdCustomer",
                                           frmNewCustomer::StartRoutineButton)))
        return nullptr;
    return &t.app.form<F>();
}

Form* openAppointment(TestApp& t) {
    return startedFromCustomers<frmCreate>(t, mainmenu::kCreateAppointment);
}

Form* openContract(TestApp& t) {
    return startedFromCustomers<frmContract>(t, mainmenu::kCreateContract);
}

// The invoice of the first appointment listed to invoice.
Form* openInvoice(TestApp& t) {
    if (!openRoutine(t.app, mainmenu::kInvoiceAppointment)) return nullptr;
    frmAppointments& list = t.app.form<frmAppointments>();
    if (!mouse::clickCell(control<FlexGrid>(list, "fgAppointments"), 1, 2)) return nullptr;
    if (!mouse::press(control<QPushButton>(list, "cmdAppointments", frmAppointments::CreateInvoiceButton)))
        return nullptr;
    return &t.app.form<frmInvoice>();
}

// The settings keep no place between runs: they are put on the 1024x768 screen first.
Form* openSettings(TestApp& t) {
    unseen::placeOn(t.app.form<frmSetup>(), QStringLiteral("projector"));
    frmStartup& menu = t.app.form<frmStartup>();
    if (!menu.isVisible()) menu.Show();
    if (!mouse::chooseAction(menu.findChild<QAction*>(QStringLiteral("mnuCreate")))) return nullptr;
    return &t.app.form<frmSetup>();
}

// The contract's other state: the service typed in by hand.
bool manualSelection(Form& f) {
    return mouse::chooseAction(f.findChild<QAction*>(QStringLiteral("mnuManual")));
}

// The window's width, and where it does not lie inside its screen's available area (with a title
// bar's room above it).
QString measured(Form& f) {
    const QRect area = f.screen()->availableGeometry();
    QRect outer = f.frameGeometry();
    outer.setTop(qMin(outer.top(), f.geometry().top() - 24));
    return QStringLiteral("%1 px").arg(f.width()) +
           (area.contains(outer)
                ? QString()
                : QStringLiteral(" (%1 outside %2)").arg(unseen::where(outer), unseen::where(area)));
}

// The window measured as it opened (the size the window system is first given for it, in the
// turn it shows in), then once the events it queued have run, then after a while: the three the
// same, as a later resize may reach the window system too late (it keeps the first size).
QString measuredOverTime(Form& f) {
    QStringList widths{measured(f)};
    settle();
    widths << measured(f);
    QTest::qWait(100);
    settle();
    widths << measured(f);
    widths.removeDuplicates();
    return widths.join(QStringLiteral(" then "));
}

} // namespace

Q_DECLARE_METATYPE(Routine)

class TestFirstOpening : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(unseen::screenNamed("projector")); }

    void sameWidthEveryOpening_data() {
        QTest::addColumn<Routine>("routine");
        namespace menu = mainmenu;
        QTest::newRow("customers") << fromMenu<frmNewCustomer>(menu::kAccounts, "cmdCustomer",
                                                               frmNewCustomer::MenuButton);
        QTest::newRow("terms") << fromMenu<frmTerms>(menu::kTerms, "Command1", frmTerms::MenuButton);
        QTest::newRow("appointments") << fromMenu<frmAppointments>(
            menu::kScheduleAppointments, "cmdAppointments", frmAppointments::MenuButton);
        Routine sales = fromMenu<frmSales>(menu::kSalesReport, "cmdSales", frmSales::MenuButton);
        sales.prepare = associateBusiness;
        QTest::newRow("sales report") << sales;
        QTest::newRow("catalogue") << fromMenu<frmServices>(menu::kCatalogue, "cmdServices",
                                                            frmServices::MenuButton);
        QTest::newRow("day schedules") << fromMenu<frmWorkSchedules>(menu::kDaySchedules, "cmdWorkSchedules",
                                                                     frmWorkSchedules::MenuButton);
        QTest::newRow("days off") << fromMenu<frmBlock>(menu::kDaysOff, "cmdExit");
        QTest::newRow("day display") << fromMenu<frmDisplay>(menu::kDayDisplay, "cmdMenu");
        QTest::newRow("completed invoices")
            << fromMenu<frmReprint>(menu::kReprint, "cmdExit", frmReprint::ListMenuButton);
        QTest::newRow("appointment") << Routine{
            openAppointment, pressing("cmdService", frmCreate::MenuButton), {}};
        QTest::newRow("invoice") << Routine{openInvoice, pressing("cmdInvoice", frmInvoice::MenuButton), {}};
        QTest::newRow("settings") << Routine{openSettings, pressing("cmdQuit"), {}};
        Routine workOrders =
            fromMenu<frmWorkOrders>(menu::kWorkOrders, "cmdWorkOrders", frmWorkOrders::MenuButton);
        workOrders.rounds = kRacedRounds;
        QTest::newRow("work orders") << workOrders;
        QTest::newRow("contract") << Routine{openContract, pressing("cmdMenu"), {}, {}, kRacedRounds};
        QTest::newRow("contract, manual selection")
            << Routine{openContract, pressing("cmdMenu"), manualSelection, {}, kRacedRounds};
    }
    // In fresh runs, the window opened the first time after start-up and opened again: each
    // measurement alike, and inside the screen.
    void sameWidthEveryOpening() {
        QFETCH(Routine, routine);
        QStringList seen;
        for (int round = 0; round < routine.rounds; ++round) {
            TestApp t(longtexts::kDeepFolder);
            keepWindowsOnProjector();
            t.clock.current = QDateTime(longtexts::kToday, QTime(10, 0));
            putBusyDay(t.data);
            QVERIFY(t.start());
            QCOMPARE(t.app.form<frmStartup>().screen()->name(), QStringLiteral("projector"));
            if (routine.prepare) {
                QVERIFY(routine.prepare(t));
                settle();
            }
            for (const char* opening : {"first", "second"}) {
                Form* f = routine.open(t);
                QVERIFY2(f, opening);
                QCOMPARE(f->screen()->name(), QStringLiteral("projector"));
                if (routine.then) {
                    settle();
                    QVERIFY(routine.then(*f));
                    settle();
                }
                unseen::saveShot(*f,
                                 QStringLiteral("%1 %2 opening %3")
                                     .arg(QString::fromUtf8(QTest::currentDataTag()), QLatin1String(opening))
                                     .arg(round));
                seen << QStringLiteral("%1 opening: %2").arg(QLatin1String(opening), measuredOverTime(*f));
                QVERIFY(routine.leave(*f));
                settle();
            }
        }
        // One width every time, inside the screen.
        seen.removeDuplicates();
        const QString message = seen.join(QStringLiteral("; "));
        QVERIFY2(seen.size() == 2, qPrintable(message));
        QVERIFY2(seen[0].section(QStringLiteral(": "), 1) == seen[1].section(QStringLiteral(": "), 1),
                 qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("outside")) && !message.contains(QStringLiteral(" then ")),
                 qPrintable(message));
    }
};

QTEST_MAIN(TestFirstOpening)
#include "tst_firstopening.moc"
