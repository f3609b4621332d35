/*
 * Qt Test suite for the startup main menu form: its captions and menus, which routine it selects
 * and focuses each time it is shown, how option buttons, arrow keys, access keys, Enter and Goto
 * open routines, the return from each routine's form, the paper-ordering menu entries and how the
 * program ends. Every test function builds its own TestApp, calls start(), shows frmStartup and
 * drives it with the keyboard and mouse helpers. The tests then read the shared MenuMode, window
 * visibility, the prompter's and browser's records and the files in the test data store. The
 * `_data` functions supply the rows that QFETCH reads in the matching test.
 */
#include "Controls.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/forms/frmServices.h"
#include "core/ProgramSettings.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

namespace {
// Returns the index of the checked routine among the 13 option buttons indexed 0 to 12, or -1 when
// none is checked; several tests compare it with a routine constant or use it to look up the
// checked button.
int selected(const frmStartup& menu) {
    for (int i = 0; i < 13; ++i)
        if (control<QRadioButton>(menu, "optMainMenuSub", i)->isChecked()) return i;
    return -1;
}
// Sets the business type in the program settings file before the start.
void associateSales(TestApp& t) {
    ProgramSettings s = ProgramSettings::defaults();
    // Default settings describe a shop, which has the sales report routine disabled. Clearing
    // ShopRepair is what enables it, as salesReportOnlyForAssociateSales checks.
    s.ShopRepair = false;
    s.write(t.data.store(), "appointments");
}
} // namespace

// Each private slot is one test case run by QTEST_MAIN. A slot ending in `_data` feeds table rows
// to the slot of the same name without the suffix.
class TestMainMenu : public QObject {
    Q_OBJECT
  private slots:
    // Each option button's text and tooltip must match the caption and tip of the same index in
    // mainmenu::routines(). The other texts are literal, and QCOMPARE is exact, so stray spaces
    // such as the trailing one in "Create an &Appointment " and the leading one in " &Files" are
    // part of what is checked.
    void captionsAndMenus() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        QCOMPARE(m.windowTitle(), QString("Appointment Main Menu"));
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(control<QRadioButton>(m, "optMainMenuSub", i)->text(), mainmenu::routines()[i].caption);
            QCOMPARE(control<QRadioButton>(m, "optMainMenuSub", i)->toolTip(), mainmenu::routines()[i].tip);
        }
        QCOMPARE(control<QRadioButton>(m, "optMainMenuSub", mainmenu::kCreateAppointment)->text(),
                 QString("Create an &Appointment "));
        QCOMPARE(control<QPushButton>(m, "cmdGoto")->text(), QString("Goto"));
        QCOMPARE(control<QPushButton>(m, "cmdGoto")->toolTip(), QString("Goto Selected Routine"));
        QCOMPARE(control<QMenu>(m, "mnuFiles")->title(), QString(" &Files"));
        QCOMPARE(control<QAction>(m, "mnuCreate")->text(), QString("&Create/Modify"));
        QCOMPARE(control<QMenu>(m, "mnuOrder")->title(), QString("&Order Forms"));
        QCOMPARE(control<QMenu>(m, "mnuBusinessForms")->title(), mainmenu::suppliers().businessForms.name);
        QCOMPARE(control<QAction>(m, "mnuChecks")->text(), QString("&Checks, Envelopes"));
        QCOMPARE(control<QAction>(m, "mnuSlips")->text(), QString("&Deposit Slips"));
        QCOMPARE(control<QAction>(m, "mnuLabels")->text(), QString("&Shipping Labels"));
    }

    // Every menu of the menu bars of the main menu and the customer form opens by its access
    // key (Alt and the underlined letter), and Escape closes it again.
    void menusOpenByTheirAccessKeys_data() {
        QTest::addColumn<int>("routine"); // -1: the main menu itself
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::newRow("Files") << -1 << "mnuFiles" << int(Qt::Key_F);
        QTest::newRow("Order Forms") << -1 << "mnuOrder" << int(Qt::Key_O);
        // This row first opens the accounts routine, so the menu is looked up on that routine's
        // form rather than on the main menu.
        QTest::newRow("Customer Routines") << int(mainmenu::kAccounts) << "mnuCust" << int(Qt::Key_C);
    }
    void menusOpenByTheirAccessKeys() {
        QFETCH(int, routine);
        QFETCH(QString, menu);
        QFETCH(int, key);
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        // Opening a routine hides the menu and makes that routine's form the active one. The menu
        // is then looked up on `shown`, whichever form is active.
        if (routine >= 0) QVERIFY(openRoutine(t.app, routine));
        Form* shown = t.app.activeForm();
        // Alt key presses go to the active window, so the form must be active before the access
        // key is sent.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QVERIFY(keyboard::press(Qt::Key(key), Qt::AltModifier));
        // The popup opens through the event loop, so the check polls for up to 5000 ms until the
        // active popup is the expected menu.
        QTRY_COMPARE_WITH_TIMEOUT(static_cast<QWidget*>(QApplication::activePopupWidget()),
                                  static_cast<QWidget*>(control<QMenu>(shown, menu)), 5000);
        // Escape must close the popup again; the poll waits until no popup widget is active at
        // all.
        QVERIFY(keyboard::press(Qt::Key_Escape));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 5000);
    }

    // Each activation selects creating an appointment once services and items are on file,
    // else the catalogue.
    void defaultSelection() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QCOMPARE(selected(m), mainmenu::kCatalogue);
        // Ticking another routine before hiding shows that the user's choice does not carry over:
        // the next Show picks the selection again from the files on hand.
        QVERIFY(mouse::tick(control<QRadioButton>(m, "optMainMenuSub", mainmenu::kScheduleAppointments)));
        m.Hide();
        // A services file alone is not enough; the selection stays on the catalogue until an items
        // file also exists.
        t.data.put("/Services.txt", "s");
        m.Show();
        QCOMPARE(selected(m), mainmenu::kCatalogue);
        m.Hide();
        // The items file is put only under /Backup. After Show the selection moves to creating an
        // appointment, and the test expects the file to exist at the root as well.
        t.data.put("/Backup/VNInventoriedItems.txt", "i");
        m.Show();
        QCOMPARE(selected(m), mainmenu::kCreateAppointment);
        QVERIFY(t.data.exists("/VNInventoriedItems.txt"));
    }

    // The focus starts on the routine chosen, at each activation: Tab on to Goto and Enter open it.
    void focusStartsOnTheChosenRoutine() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(selected(m), mainmenu::kCatalogue);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QRadioButton>(m, "optMainMenuSub", mainmenu::kCatalogue)));
        // Away to a routine, the user's focus left elsewhere; the catalogue is filled meanwhile.
        control<QRadioButton>(m, "optMainMenuSub", mainmenu::kCreateContract)->setFocus();
        // Focus was set on the contract routine just before, so this checks that the focus does
        // not stay where the user left it.
        QVERIFY(openRoutine(t.app, mainmenu::kTerms));
        t.data.put("/Services.txt", "s");
        t.data.put("/VNInventoriedItems.txt", "i");
        frmTerms& terms = t.app.form<frmTerms>();
        QVERIFY(QTest::qWaitForWindowActive(&terms));
        // The Menu button on the terms form hides that form and reactivates the main menu, which
        // then selects again from the files written meanwhile.
        QVERIFY(mouse::press(control<QPushButton>(terms, "Command1", frmTerms::MenuButton)));
        QVERIFY(m.isActiveForm());
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(selected(m), mainmenu::kCreateAppointment);
        // Focus must follow the new selection rather than stay on the contract routine it was on
        // before leaving.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(control<QRadioButton>(
                                                  m, "optMainMenuSub", mainmenu::kCreateAppointment)));
        // Tab moves focus to Goto and Return presses it. This opens the focused routine, sets
        // MenuMode to it and hides the menu.
        QVERIFY(keyboard::tabTo(control<QPushButton>(m, "cmdGoto")));
        QVERIFY(keyboard::press(Qt::Key_Return));
        QCOMPARE(t.app.data().shared().MenuMode, mainmenu::kCreateAppointment);
        QVERIFY(!m.isVisible());
    }

    // With an empty data store the default selection is the catalogue, so Goto alone opens the
    // services form and records the catalogue in MenuMode.
    void gotoOpensTheSelectedRoutine() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(mouse::press(control<QPushButton>(m, "cmdGoto")));
        QCOMPARE(t.app.data().shared().MenuMode, mainmenu::kCatalogue);
        QVERIFY(!m.isVisible());
        QCOMPARE(t.app.activeForm()->objectName(), QString("frmServices"));
    }

    // Each routine opens its form, and the form's Menu button leads back to the menu.
    void routines_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("back");
        // Rows are indexed by routine number 0 to 12, so their order must match the routine
        // indices. Several routines share a form, for example 0, 5 and 7 all open frmNewCustomer.
        // The frmBlock and frmDisplay back buttons are plain names; the others are indexed
        // controls.
        const QString forms[][2] = {
            {"frmNewCustomer", controlName("cmdCustomer", frmNewCustomer::MenuButton)},
            {"frmTerms", controlName("Command1", frmTerms::MenuButton)},
            {"frmAppointments", controlName("cmdAppointments", frmAppointments::MenuButton)},
            {"frmAppointments", controlName("cmdAppointments", frmAppointments::MenuButton)},
            {"frmSales", controlName("cmdSales", frmSales::MenuButton)},
            {"frmNewCustomer", controlName("cmdCustomer", frmNewCustomer::MenuButton)},
            {"frmServices", controlName("cmdServices", frmServices::MenuButton)},
            {"frmNewCustomer", controlName("cmdCustomer", frmNewCustomer::MenuButton)},
            {"frmWorkSchedules", controlName("cmdWorkSchedules", frmWorkSchedules::MenuButton)},
            {"frmWorkOrders", controlName("cmdWorkOrders", frmWorkOrders::MenuButton)},
            {"frmBlock", "cmdExit"},
            {"frmDisplay", "cmdMenu"},
            {"frmReprint", controlName("cmdExit", frmReprint::ListMenuButton)}};
        for (int i = 0; i < 13; ++i)
            QTest::addRow("%d", i) << i << forms[i][0] << forms[i][1];
    }
    void routines() {
        QFETCH(int, index);
        QFETCH(QString, form);
        QFETCH(QString, back);
        TestApp t;
        // Associate-sales settings enable the sales report routine, so all 13 rows can be opened.
        associateSales(t);
        // The day display goes back to the menu when there is no point of service.
        serviceareafile::write(t.data.store(), {"North"});
        QVERIFY(t.start());
        // The completed-invoice form goes back to the menu when there is nothing to list.
        if (form == "frmReprint") t.data.put("/CompletedInvoices/1.txt", "1\r\n");
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(openRoutine(t.app, index));
        QCOMPARE(t.app.data().shared().MenuMode, index);
        QVERIFY(!m.isVisible());
        QVERIFY(shownWindows().contains(form));
        // QPointer becomes null if the form is destroyed when it goes back, which the check after
        // the Menu button allows for.
        QPointer<Form> opened = t.app.activeForm();
        QVERIFY2(opened && opened->objectName() == form, qPrintable(form));

        auto* button = opened->findChild<QPushButton*>(back);
        QVERIFY2(button, qPrintable(back));
        QVERIFY(button->isVisibleTo(opened));
        QVERIFY(button->isEnabled());
        // Access-key ampersands are removed first, so "&Menu" and "Menu" both pass.
        QVERIFY(button->text().remove('&').contains("Menu"));
        QVERIFY(mouse::press(button));
        QVERIFY(m.isActiveForm());
        QVERIFY(!opened || !opened->isVisible()); // the completed-invoice form unloads itself
        // Going back to the menu must never end the program.
        QVERIFY(!t.quitCalled);
    }

    void salesReportOnlyForAssociateSales() {
        TestApp shop;
        QVERIFY(shop.start());
        frmStartup& m = shop.app.form<frmStartup>();
        m.Show();
        // Default settings are a shop, so the sales report option is disabled.
        QVERIFY(!control<QRadioButton>(m, "optMainMenuSub", mainmenu::kSalesReport)->isEnabled());
        // Raw: the shared helper refuses a disabled option, and this double click must reach nothing.
        QTest::mouseDClick(control<QRadioButton>(m, "optMainMenuSub", mainmenu::kSalesReport),
                           Qt::LeftButton);
        QVERIFY(m.isActiveForm());
        // MenuMode stays at its starting value 0, showing that the double click opened no routine.
        QCOMPARE(shop.app.data().shared().MenuMode, 0);

        TestApp sales;
        associateSales(sales);
        QVERIFY(sales.start());
        // The same option is enabled once the settings are written as associate sales before
        // start.
        QVERIFY(control<QRadioButton>(sales.app.form<frmStartup>(), "optMainMenuSub", mainmenu::kSalesReport)
                    ->isEnabled());
    }

    // The routines are option buttons: an arrow key selects the routine it moves to (passing
    // over a disabled one), so Goto opens the routine the user moved to.
    void arrowKeysSelectAndGotoOpens_data() {
        QTest::addColumn<int>("focused");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("opened");
        QTest::newRow("up from the selected routine") << 6 << QList<int>{Qt::Key_Up} << 5;
        QTest::newRow("down from a routine that is not the selected one")
            << 0 << QList<int>{Qt::Key_Down} << 1;
        // From routine 5, Up passes over routine 4, the disabled sales report, and lands on
        // routine 3.
        QTest::newRow("over the disabled sales report") << 5 << QList<int>{Qt::Key_Up} << 3;
        // Right moves from routine 2 in the first column to routine 9 in the second.
        QTest::newRow("across to the second column") << 2 << QList<int>{Qt::Key_Right} << 9;
        // Two keys from routine 9: Left and then Down, ending with routine 3 selected.
        QTest::newRow("back to the first column") << 9 << QList<int>{Qt::Key_Left, Qt::Key_Down} << 3;
    }
    void arrowKeysSelectAndGotoOpens() {
        QFETCH(int, focused);
        QFETCH(QList<int>, keys);
        QFETCH(int, opened);
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(!control<QRadioButton>(m, "optMainMenuSub", mainmenu::kSalesReport)
                     ->isEnabled()); // a shop: routine 4 is off
        QCOMPARE(selected(m), mainmenu::kCatalogue);
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // setFocus only moves the focus and checks nothing, so a row can start on a routine other
        // than the selected catalogue.
        control<QRadioButton>(m, "optMainMenuSub", focused)->setFocus();
        for (int key : keys) {
            QWidget* from = m.focusWidget();
            QVERIFY(from);
            // The key goes straight to the focused button. After each key the focus must have
            // moved, and the focused button must be the checked one, so moving selects.
            QTest::keyClick(from, Qt::Key(key));
            QVERIFY2(m.focusWidget() != from, "the arrow key moved nowhere");
            QCOMPARE(m.focusWidget(),
                     static_cast<QWidget*>(control<QRadioButton>(m, "optMainMenuSub", selected(m))));
        }
        QCOMPARE(selected(m), opened);
        QVERIFY(mouse::press(control<QPushButton>(m, "cmdGoto")));
        QCOMPARE(t.app.data().shared().MenuMode, opened);
        QVERIFY(!m.isVisible());
    }

    // An access key selects its routine and opens nothing; Goto opens it. "Schedule,
    // &Reschedule...", "Generate Sales &Report" and "Account &Records" share Alt+R: each press
    // moves on to the next of them that can be chosen, and selects it.
    void accessKeysSelectAndGotoOpens_data() {
        QTest::addColumn<bool>("associate");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QList<int>>("reached"); // in any order
        QTest::newRow("a key of its own")
            << false << int(Qt::Key_W) << 1 << QList<int>{mainmenu::kWorkOrders};
        // In a shop the sales report is disabled, so Alt+R cycles between two routines. Three
        // presses visit both and wrap around to the first again.
        QTest::newRow("shared by two routines of a shop")
            << false << int(Qt::Key_R) << 3
            << QList<int>{mainmenu::kScheduleAppointments, mainmenu::kAccounts};
        // With associate sales all three Alt+R routines can be chosen; four presses visit each and
        // wrap around once.
        QTest::newRow("shared by three routines")
            << true << int(Qt::Key_R) << 4
            << QList<int>{mainmenu::kScheduleAppointments, mainmenu::kSalesReport, mainmenu::kAccounts};
    }
    void accessKeysSelectAndGotoOpens() {
        QFETCH(bool, associate);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(QList<int>, reached);
        TestApp t;
        if (associate) associateSales(t);
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(selected(m), mainmenu::kCatalogue);
        QSet<int> seen;
        for (int i = 0; i < presses; ++i) {
            QVERIFY(keyboard::press(Qt::Key(key), Qt::AltModifier));
            // Each press must leave the focus on one of the routine option buttons, not on Goto or
            // elsewhere.
            const auto* focus = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            QVERIFY2(focus && focus->objectName().startsWith("optMainMenuSub("), "the key left the routines");
            // Takes the index from the object name. "optMainMenuSub(" is 15 characters, so for
            // "optMainMenuSub(9)" mid(15) gives "9)" and chopped(1) leaves "9".
            const int at = focus->objectName().mid(15).chopped(1).toInt();
            // A key of one control shows it pressed a moment before it takes it.
            QTRY_COMPARE_WITH_TIMEOUT(selected(m), at, 5000);
            // An access key must neither hide the menu nor open a routine: MenuMode stays 0.
            QVERIFY(m.isVisible());
            QCOMPARE(t.app.data().shared().MenuMode, 0);
            seen.insert(at);
        }
        // Only the set of routines reached is compared, so the order of the cycle is not checked.
        QCOMPARE(seen, QSet<int>(reached.begin(), reached.end()));
        const int last = selected(m);
        QVERIFY(mouse::press(control<QPushButton>(m, "cmdGoto")));
        QCOMPARE(t.app.data().shared().MenuMode, last);
        QVERIFY(!m.isVisible());
    }

    // Enter on a routine opens it, as Goto does: the one the focus starts on, or one moved to.
    void enterOpensTheChosenRoutine_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("opened");
        QTest::newRow("Return on the routine the focus starts on")
            << QList<int>{Qt::Key_Return} << int(mainmenu::kCatalogue);
        // From the catalogue, one Up reaches creating an appointment, and the keypad's Enter opens
        // it like Return does.
        QTest::newRow("an arrow, then the keypad's Enter")
            << QList<int>{Qt::Key_Up, Qt::Key_Enter} << int(mainmenu::kCreateAppointment);
        // The first Up reaches creating an appointment and the second passes over the disabled
        // sales report to the scheduling routine.
        QTest::newRow("up over the disabled sales report, then Return")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return} << int(mainmenu::kScheduleAppointments);
    }
    void enterOpensTheChosenRoutine() {
        QFETCH(QList<int>, keys);
        QFETCH(int, opened);
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QRadioButton>(m, "optMainMenuSub", mainmenu::kCatalogue)));
        // keyboard::press sends each key to the widget that has focus, starting from the catalogue
        // option checked just above.
        for (int key : keys)
            QVERIFY(keyboard::press(Qt::Key(key)));
        QCOMPARE(t.app.data().shared().MenuMode, opened);
        QVERIFY(!m.isVisible());
    }

    // Routine 7 leaves the menu mode at 7 until another routine is opened.
    void menuModeStays() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        QVERIFY(openRoutine(t.app, mainmenu::kAccounts));
        // Showing the menu again does not reset MenuMode; it keeps the accounts routine until the
        // next routine is opened.
        m.Show();
        QCOMPARE(t.app.data().shared().MenuMode, mainmenu::kAccounts);
        QVERIFY(openRoutine(t.app, mainmenu::kTerms));
        QCOMPARE(t.app.data().shared().MenuMode, mainmenu::kTerms);
    }

    void orderPages_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("prompt"); // empty: none
        QTest::addColumn<QString>("title");
        // Suffix shared by the three paper prompts; the shipping label and proposal prompts are
        // written in full.
        const QString connect = "\r\nClick Yes to connect to a Supplier";
        QTest::newRow("mailing labels") << "mnuAddress"
                                        << "30 to a Page Mailing Labels" + connect << "Order Paper";
        QTest::newRow("plain paper") << "mnuPPaper"
                                     << "Use Plain Paper for Reports (etc)" + connect << "Order Paper";
        QTest::newRow("perforated paper")
            << "mnuPPPaper"
            << "Perforated Response Paper is used to create\r\nInvoices with a remittance Slip" + connect
            << "Order Paper";
        QTest::newRow("shipping labels") << "mnuLabels"
                                         << "Click YES to Connect to a Supplier"
                                         << "Order Labels";
        // The supplier name comes from mainmenu::suppliers(), so the expected prompt and title
        // follow it.
        const QString supplier = mainmenu::suppliers().proposals.name;
        QTest::newRow("proposal sets")
            << "mnuProposalSets"
            << supplier +
                   " 2 and 3 Part Carbonless Paper\r\nSuitable for creating a Proposal Form on which\r\n"
                   "information can be hand written as well as printed\r\nClick Yes to connect to " +
                   supplier
            << "Order " + supplier + " Forms";
        // Checks ask no question: the empty prompt skips the No pass, and the page opens on the
        // first choice.
        QTest::newRow("checks") << "mnuChecks"
                                << ""
                                << "";
    }
    void orderPages() {
        QFETCH(QString, entry);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        auto* action = m.findChild<QAction*>(entry);
        QVERIFY(action);
        if (!prompt.isEmpty()) {
            // The first answer is No: exactly one question is shown with this text and title, and
            // no shortcut file is written and no page is opened.
            t.prompter.answers.enqueue(false);
            QVERIFY(mouse::chooseAction(action)); // answered No
            QCOMPARE(t.prompter.shown.size(), 1);
            QCOMPARE(t.prompter.shown[0].text, prompt);
            QCOMPARE(t.prompter.shown[0].title, title);
            QVERIFY(t.prompter.shown[0].question);
            QVERIFY(!t.data.exists("/Temp.url"));
            QVERIFY(t.browser.opened.isEmpty());
            // Queued before the second choice, so the same entry then connects.
            t.prompter.answers.enqueue(true);
        }
        QVERIFY(mouse::chooseAction(action));
        QCOMPARE(t.browser.opened.size(), 1);
        const QString address = t.browser.opened[0].toString();
        // Every order page must be an address on the test fixture's site.
        QVERIFY(address.startsWith("https://www.example.com/"));
        // The page is also written to /Temp.url as an internet shortcut, with CRLF line ends and
        // spaces around '='.
        QCOMPARE(t.data.bytes("/Temp.url"), "[InternetShortcut]\r\nURL = " + address.toLatin1() + "\r\n");
        // A question is asked on both choices, No then Yes, making two; entries without a prompt
        // ask none.
        QCOMPARE(t.prompter.shown.size(), prompt.isEmpty() ? 0 : 2);
    }

    void depositSlipsDoNothing() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        // Deposit Slips must leave no trace: no question, no page and no shortcut file.
        QVERIFY(mouse::chooseAction(control<QAction>(m, "mnuSlips")));
        QVERIFY(t.prompter.shown.isEmpty());
        QVERIFY(t.browser.opened.isEmpty());
        QVERIFY(!t.data.exists("/Temp.url"));
    }

    void exitEndsTheProgram() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        // Exit both ends the program and unloads every form window.
        QVERIFY(mouse::chooseAction(control<QAction>(m, "mnuExit")));
        QVERIFY(t.quitCalled);
        QVERIFY(loadedFormWindows().isEmpty());
    }

    // Closing the menu with its close box ends the program; hiding it does not.
    void closeBoxEndsTheProgram() {
        TestApp t;
        QVERIFY(t.start());
        frmStartup& m = t.app.form<frmStartup>();
        m.Show();
        // Hiding the menu must not end the program; only the close on the next lines does.
        m.Hide();
        QVERIFY(!t.quitCalled);
        m.Show();
        m.close();
        QVERIFY(t.quitCalled);
        QVERIFY(loadedFormWindows().isEmpty());
    }
};

// QTEST_MAIN provides main, creates the QApplication and runs every test slot of TestMainMenu. The
// moc include after it is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
