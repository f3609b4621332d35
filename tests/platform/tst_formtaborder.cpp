// Tab moves through each form's controls in the order its layout shows them, every input has a
// name a screen reader can say, and Enter presses the focused button on every form.
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "Settle.h"
#include "TabChain.h"
#include "TestApp.h"

#include "catalogue/forms/frmServices.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmContract.h"
#include "customers/forms/frmNewCustomer.h"
#include "dialer/frmDialer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/PictureBox.h"
#include "platform/TabOrder.h"
#include "platform/UpDown.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmSplash.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

// Shows the form (on the page the row looks at) and returns it.
using FormOf = std::function<Form&(App&)>;
Q_DECLARE_METATYPE(FormOf)
// Whether what a button does has been done.
using Done = std::function<bool(App&)>;
Q_DECLARE_METATYPE(Done)

namespace {

FormOf settingsPage(int page, int subPage = -1) {
    return [page, subPage](App& a) -> Form& {
        frmSetup& s = a.form<frmSetup>();
        s.Show();
        // The pages by clicks on their tabs.
        QTabWidget* tabs = control<QTabWidget>(s, "tabInfo");
        QTest::qVerify(mouse::pageTo(tabs, page), "mouse::pageTo(tabInfo)", "", __FILE__, __LINE__);
        QTabWidget* subTabs = page == frmSetup::OptionsPage      ? control<QTabWidget>(s, "SSTab2")
                              : page == frmSetup::OperationsPage ? control<QTabWidget>(s, "SSTab1")
                                                                 : nullptr;
        // The phone page is off without a modem, which the tests have not; its order is checked
        // all the same, the page reached by clicks on the picture that steps the inner pages.
        if (subTabs && !subTabs->isTabEnabled(subPage)) {
            auto* step =
                control<PictureBox>(s, "Image1",
                                    page == frmSetup::OperationsPage ? frmSetup::StepOperationsPicture
                                                                     : frmSetup::StepOptionsPicture);
            for (int i = 0; i < subTabs->count() && subTabs->currentIndex() != subPage; ++i)
                QTest::qVerify(mouse::click(step), "mouse::click(Image1)", "", __FILE__, __LINE__);
            QTest::qVerify(subTabs->currentIndex() == subPage, "the picture steps to the page", "", __FILE__,
                           __LINE__);
        } else if (subTabs)
            QTest::qVerify(mouse::pageTo(subTabs, subPage), "mouse::pageTo(subTabs)", "", __FILE__, __LINE__);
        return s;
    };
}

// The control Tab lands on for `w`: its focus proxy, if any.
QWidget* landing(QWidget* w) {
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

bool reachable(QWidget* window, QWidget* w) {
    return w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// As tabChain names it.
QString nameOf(QWidget* w) {
    const bool inner = w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
    return inner && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
}

// The controls a user types into or picks from or steps, and the boxes and arrows without a
// caption.
bool isInput(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().isEmpty() && (button->isCheckable() || qobject_cast<QToolButton*>(w));
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QCalendarWidget*>(w) || qobject_cast<UpDown*>(w) ||
           (qobject_cast<PictureBox*>(w) && (w->focusPolicy() & Qt::TabFocus));
}

// An input inside another (the box of an editable list, a grid's scroll bars, a calendar's
// month arrows) is named by it.
bool insideAnInput(QWidget* w, QWidget* window) {
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isInput(p) && !qobject_cast<QAbstractButton*>(p)) return true;
    return false;
}

// What a screen reader says a control is: its own name, else its caption, else the text of the
// label that stands for it (a label reaches the reader only from beside its buddy, and never for
// a list or a grid). A closed list box that takes no typing is read out by its current entry in
// place of its own name here: only a label names it.
QString spokenName(QWidget* w) {
    auto* closedList = qobject_cast<QComboBox*>(w);
    QString name = closedList && !closedList->isEditable() ? QString() : w->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && name.isEmpty()) name = button->text();
    if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w); spoken && name.isEmpty())
        for (const auto& [label, relation] : spoken->relations(QAccessible::Label))
            if (auto* text = qobject_cast<QLabel*>(label->object())) {
                name = text->text();
                break;
            }
    return name.remove(QLatin1Char('&')).trimmed();
}

// The controls in sight that Tab reaches, also those switched off for now, which a screen reader
// lists as well (the bar of a tab control is said by its tabs).
QList<QWidget*> keyboardControls(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(window) ||
            qobject_cast<QTabBar*>(w) || insideAnInput(w, window))
            continue;
        found << w;
    }
    return found;
}

// The controls in sight without a name, or with a name another one in sight has too.
QStringList unspoken(QWidget* window, const QString& when) {
    QStringList faults;
    QMap<QString, QStringList> byName;
    for (QWidget* w : keyboardControls(window)) {
        const QString name = spokenName(w);
        if (name.isEmpty())
            faults << when + QStringLiteral(": no name: ") + nameOf(w);
        else
            byName[name] << nameOf(w);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it->size() > 1)
            faults << when + QStringLiteral(": \"") + it.key() + QStringLiteral("\" for ") + it->join(", ");
    return faults;
}

// The panels of a form that are hidden while what holds them shows: each shows at some point.
QList<QWidget*> laterPanels(QWidget* window) {
    QList<QWidget*> panels;
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        if (box->isHidden() && box->parentWidget()->isVisibleTo(window)) panels << box;
    return panels;
}

// Panels that show in place of others: the completed invoice's details over the list.
const QMap<QString, QStringList> kShownInPlaceOf{
    {QStringLiteral("fraInvoice"),
     {QStringLiteral("listHeading"), QStringLiteral("fgReceivables"), QStringLiteral("listControls"),
      QStringLiteral("fraSort")}}};

template <class F> FormOf shown() {
    return [](App& a) -> Form& {
        F& f = a.form<F>();
        f.Show();
        return f;
    };
}

// Shown and made the active form without its activation work: the invoice and the completed
// invoices leave at once without an invoice on file.
template <class F> FormOf shownWithoutActivation() {
    return [](App& a) -> Form& {
        F& f = a.form<F>();
        f.show();
        f.activateWindow();
        a.activate(&f, false);
        return f;
    };
}

template <class F> Done active() {
    return [](App& a) { return a.isLoaded<F>() && a.form<F>().isActiveForm(); };
}

} // namespace

class TestFormTabOrder : public QObject {
    Q_OBJECT
  private:
    static void forms() {
        QTest::addColumn<FormOf>("formOf");
        // The chain the form must give, where it is fixed beyond the layout; empty: the layout's.
        QTest::addColumn<QStringList>("fixed");
        QTest::newRow("appointments")
            << FormOf([](App& a) -> Form& { return a.form<frmAppointments>(); }) << QStringList();
        QTest::newRow("invoice") << FormOf([](App& a) -> Form& { return a.form<frmInvoice>(); })
                                 << QStringList();
        QTest::newRow("contract") << FormOf([](App& a) -> Form& { return a.form<frmContract>(); })
                                  << QStringList();
        QTest::newRow("day schedules")
            << FormOf([](App& a) -> Form& { return a.form<frmWorkSchedules>(); }) << QStringList();
        QTest::newRow("days off") << FormOf([](App& a) -> Form& { return a.form<frmBlock>(); })
                                  << QStringList();
        QTest::newRow("day display") << FormOf([](App& a) -> Form& { return a.form<frmDisplay>(); })
                                     << QStringList();
        QTest::newRow("sales report")
            << FormOf([](App& a) -> Form& { return a.form<frmSales>(); }) << QStringList();
        QTest::newRow("completed invoices")
            << FormOf([](App& a) -> Form& { return a.form<frmReprint>(); }) << QStringList();
        QTest::newRow("dialer") << FormOf([](App& a) -> Form& { return a.form<frmDialer>(); })
                                << QStringList();
        // The main menu: the routines down the first column and then the second (the sales report
        // is off for a shop), then Goto and the logo that opens the settings.
        QStringList routines;
        for (int i = 0; i < mainmenu::kRoutineCount; ++i)
            if (i != mainmenu::kSalesReport) routines << controlName("optMainMenuSub", i);
        QTest::newRow("main menu") << FormOf([](App& a) -> Form& {
            frmStartup& m = a.form<frmStartup>();
            m.Show();
            return m;
        }) << routines + QStringList{"cmdGoto", controlName("Image1", frmStartup::SetupPicture)};
        // The business boxes top to bottom, then the address style, the clear and reload pictures
        // and the business type beside them; the page-toggling arrow before the way back.
        QStringList business{"tabInfo"};
        for (int i = 0; i < 9; ++i)
            business << controlName("txtBusiness", i);
        business << "cmdAddress"
                 << "Image4"
                 << "Image5" << controlName("optBusinessType", frmSetup::ShopRepairOption)
                 << controlName("optBusinessType", frmSetup::AssociateSalesOption)
                 << controlName("Image1", frmSetup::StepInfoPicture) << "cmdQuit";
        QTest::newRow("settings: business info") << settingsPage(frmSetup::BusinessPage) << business;
        QTest::newRow("settings: setup help") << settingsPage(frmSetup::HelpPage) << QStringList();
        QTest::newRow("settings: work orders")
            << settingsPage(frmSetup::OptionsPage, frmSetup::WorkOrdersTab) << QStringList();
        QTest::newRow("settings: invoice options")
            << settingsPage(frmSetup::OptionsPage, frmSetup::InvoiceOptionsTab) << QStringList();
        QTest::newRow("settings: work days")
            << settingsPage(frmSetup::OptionsPage, frmSetup::WorkDaySchedulingTab) << QStringList();
        QTest::newRow("settings: logo") << settingsPage(frmSetup::LogoPage) << QStringList();
        QTest::newRow("settings: points of service")
            << settingsPage(frmSetup::PointsOfServicePage) << QStringList();
        QTest::newRow("settings: printing")
            << settingsPage(frmSetup::OperationsPage, frmSetup::PrintingTab) << QStringList();
        // Each tax's heading, rate and box across, then what is taxed, then the graduated scheme.
        QTest::newRow("settings: taxation")
            << settingsPage(frmSetup::OperationsPage, frmSetup::TaxationTab)
            << QStringList{"tabInfo",
                           "SSTab1",
                           "cboTaxHeading1",
                           "cboRate1",
                           "ckApply1stTax",
                           "cboTaxHeading2",
                           "cboRate2",
                           "ckApply2ndTax",
                           "ckServices",
                           "ckSalesItems",
                           "ckLabor",
                           "ckApplyGraduated",
                           controlName("cmdGraduatedTax", frmSetup::ShowGraduatedButton),
                           controlName("Image1", frmSetup::StepOperationsPicture),
                           controlName("Image1", frmSetup::StepInfoPicture),
                           "cmdQuit"};
        QTest::newRow("settings: phone and modem")
            << settingsPage(frmSetup::OperationsPage, frmSetup::PhoneTab) << QStringList();
        QTest::newRow("settings: assistance")
            << settingsPage(frmSetup::OperationsPage, frmSetup::AssistanceTab) << QStringList();
    }

  private slots:
    void tabFollowsTheLayout_data() { forms(); }
    void tabFollowsTheLayout() {
        QFETCH(FormOf, formOf);
        QFETCH(QStringList, fixed);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        f.show();
        QStringList expected;
        QWidget* first = nullptr;
        QSet<QWidget*> seen;
        for (QWidget* w : LayoutTabOrder(&f)) {
            w = landing(w);
            if (!reachable(&f, w) || seen.contains(w)) continue;
            seen << w;
            if (!first) first = w;
            expected << nameOf(w);
        }
        QVERIFY(expected.size() > 1);
        // Joined, so that a failure shows the whole order.
        if (!fixed.isEmpty()) QCOMPARE(expected.join(", "), fixed.join(", "));
        QCOMPARE(tabChain(&f, first, int(expected.size()) + 1).join(", "), expected.join(", "));
        f.hide();
    }

    // A picture that answers clicks answers Space and Enter as well; the settings form's
    // page arrow steps to the next page, the main menu's logo opens the settings.
    void picturesAnswerTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void picturesAnswerTheKeyboard() {
        QFETCH(int, key);
        TestApp t;
        QVERIFY(t.start());
        frmSetup& s = t.app.form<frmSetup>();
        s.Show();
        QVERIFY(mouse::pageTo(control<QTabWidget>(s, "tabInfo"), frmSetup::BusinessPage));
        QTest::keyClick(control<PictureBox>(s, "Image1", frmSetup::StepInfoPicture), Qt::Key(key));
        QCOMPARE(control<QTabWidget>(s, "tabInfo")->currentIndex(), int(frmSetup::HelpPage));
        s.Hide();
        frmStartup& menu = t.app.form<frmStartup>();
        menu.Show();
        auto* logo = menu.findChild<PictureBox*>(controlName("Image1", frmStartup::SetupPicture));
        QVERIFY(logo && (logo->focusPolicy() & Qt::TabFocus));
        QTest::keyClick(logo, Qt::Key(key));
        QVERIFY(s.isVisible());
    }

    // Enter, either key, on the button that has the focus presses it: on each form one button,
    // the one that leaves it (Goto on the main menu), and what it does is done.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<Done>("done");
        const int ret = Qt::Key_Return;
        const int enter = Qt::Key_Enter;
        QTest::newRow("main menu") << shown<frmStartup>() << "cmdGoto" << ret << active<frmServices>();
        QTest::newRow("splash")
            << FormOf([](App& a) -> Form& { return a.form<frmSplash>(); }) << "cmdContinue(0)" << enter
            << Done([](App& a) {
                   return a.isLoaded<frmSplash>() &&
                          !control<QGroupBox>(a.form<frmSplash>(), "fraWelcome")->isHidden();
               });
        QTest::newRow("settings") << FormOf([](App& a) -> Form& {
            frmSetup& s = a.form<frmSetup>();
            s.Show();
            QTest::qVerify(
                keyboard::typeOver(control<QLineEdit>(s, "txtBusiness", BusinessData::Name),
                                   "Hill Repairs") &&
                    keyboard::typeOver(control<QLineEdit>(s, "txtBusiness", BusinessData::Phone), "555-0100"),
                "keyboard::typeOver(txtBusiness)", "", __FILE__, __LINE__);
            return s;
        }) << "cmdQuit" << ret << active<frmStartup>();
        QTest::newRow("catalogue") << shown<frmServices>()
                                   << controlName("cmdServices", frmServices::MenuButton) << enter
                                   << active<frmStartup>();
        QTest::newRow("customers") << shown<frmNewCustomer>()
                                   << controlName("cmdCustomer", frmNewCustomer::MenuButton) << ret
                                   << active<frmStartup>();
        QTest::newRow("contract") << shown<frmContract>() << "cmdMenu" << enter << active<frmStartup>();
        QTest::newRow("dialer") << shown<frmDialer>() << "cmdHangup" << ret
                                << Done([](App& a) { return !a.isLoaded<frmDialer>(); });
        QTest::newRow("appointments")
            << shown<frmAppointments>() << controlName("cmdAppointments", frmAppointments::MenuButton)
            << enter << active<frmStartup>();
        QTest::newRow("appointment") << shown<frmCreate>() << controlName("cmdService", frmCreate::MenuButton)
                                     << ret << active<frmStartup>();
        QTest::newRow("day schedules")
            << shown<frmWorkSchedules>() << controlName("cmdWorkSchedules", frmWorkSchedules::MenuButton)
            << enter << active<frmStartup>();
        QTest::newRow("days off") << shown<frmBlock>() << "cmdExit" << ret << active<frmStartup>();
        QTest::newRow("day display") << shown<frmDisplay>() << "cmdMenu" << enter << active<frmStartup>();
        QTest::newRow("work orders") << shown<frmWorkOrders>()
                                     << controlName("cmdWorkOrders", frmWorkOrders::MenuButton) << ret
                                     << active<frmStartup>();
        QTest::newRow("terms") << shown<frmTerms>() << controlName("Command1", frmTerms::MenuButton) << enter
                               << active<frmStartup>();
        QTest::newRow("invoice") << shownWithoutActivation<frmInvoice>() << "cmdExit" << ret
                                 << active<frmStartup>();
        QTest::newRow("sales report") << shown<frmSales>() << controlName("cmdSales", frmSales::MenuButton)
                                      << enter << active<frmStartup>();
        QTest::newRow("completed invoices")
            << shownWithoutActivation<frmReprint>() << controlName("cmdExit", frmReprint::ListMenuButton)
            << ret
            << Done([](App& a) { return !a.isLoaded<frmReprint>() && a.form<frmStartup>().isActiveForm(); });
    }
    void enterPressesTheFocusedButton() {
        QFETCH(FormOf, formOf);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(Done, done);
        TestApp t;
        serviceareafile::write(t.data.store(), {"North", "South"}); // the day display needs them
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        QVERIFY2(f.isVisible(), "the form left as it was shown");
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* b = f.findChild<QPushButton*>(button);
        QVERIFY(b);
        b->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        QVERIFY(!done(t.app));
        QTest::keyClick(b, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(done(t.app));
    }

    // Tab and Shift+Tab leave a box of lines (a memo, comments, data boxes, instructions) as
    // they leave any other control: no tab character goes into its text.
    void tabLeavesBoxesOfLines_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QStringList>("panels"); // shown before the box is used
        QTest::addColumn<QString>("box");
        QTest::newRow("completed invoice's memo")
            << shownWithoutActivation<frmReprint>() << QStringList{"fraInvoice"} << "txtMemo";
        QTest::newRow("appointment's comments")
            << shown<frmCreate>() << QStringList{"fraAddTo"} << "txtComments";
        QTest::newRow("customer's data box")
            << shown<frmNewCustomer>() << QStringList{"fraAux"} << "txtAux(0)";
        QTest::newRow("customer's big data box")
            << shown<frmNewCustomer>() << QStringList{"fraAux", "fraBig"} << "txtBig";
        QTest::newRow("return-parts instructions")
            << settingsPage(frmSetup::OptionsPage, frmSetup::WorkOrdersTab) << QStringList()
            << "txtReturnParts";
    }
    void tabLeavesBoxesOfLines() {
        QFETCH(FormOf, formOf);
        QFETCH(QStringList, panels);
        QFETCH(QString, box);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        for (const QString& panel : panels)
            control<QWidget>(f, panel)->show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* edit = control<QPlainTextEdit>(f, box);
        QVERIFY(edit->isVisible());
        QVERIFY(mouse::click(edit->viewport(), QPoint(5, 5)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, "x");
        const QString text = edit->toPlainText();
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != edit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != edit);
        QCOMPARE(edit->toPlainText(), text);
        QVERIFY(!text.contains(QLatin1Char('\t')));
    }

    // Every control the keyboard reaches has a name a screen reader says, its own, its label's or
    // its caption, and no two controls in sight at once share one (three "Change" buttons said
    // alike cannot be told apart). The form as it opens, then each panel it shows later.
    void everyInputIsNamed_data() {
        forms();
        QTest::newRow("splash") << FormOf([](App& a) -> Form& { return a.form<frmSplash>(); })
                                << QStringList();
        QTest::newRow("customers") << shown<frmNewCustomer>() << QStringList();
        QTest::newRow("appointment") << shown<frmCreate>() << QStringList();
        QTest::newRow("work orders") << shown<frmWorkOrders>() << QStringList();
        QTest::newRow("terms") << shown<frmTerms>() << QStringList();
        for (int page = frmServices::ItemsPage; page <= frmServices::InstructionsPage; ++page)
            QTest::newRow(qPrintable(QStringLiteral("catalogue page %1").arg(page)))
                << FormOf([page](App& a) -> Form& {
                       frmServices& c = a.form<frmServices>();
                       c.Show();
                       QTest::qVerify(mouse::pageTo(control<QTabWidget>(c, "tabServices"), page),
                                      "mouse::pageTo(tabServices)", "", __FILE__, __LINE__);
                       return c;
                   })
                << QStringList();
    }
    void everyInputIsNamed() {
        QFETCH(FormOf, formOf);
        TestApp t;
        serviceareafile::write(t.data.store(), {"North", "South"});
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        f.show();
        QStringList faults = unspoken(&f, QStringLiteral("as it opens"));
        for (QWidget* panel : laterPanels(&f)) {
            QList<QWidget*> covered;
            for (const QString& name : kShownInPlaceOf.value(panel->objectName()))
                if (QWidget* beside = control<QWidget>(f, name); !beside->isHidden()) covered << beside;
            for (QWidget* beside : covered)
                beside->hide();
            panel->show();
            faults << unspoken(&f, panel->objectName());
            panel->hide();
            for (QWidget* beside : covered)
                beside->show();
        }
        QCOMPARE(faults.join(QLatin1Char('\n')), QString());
        f.hide();
    }

    // A screen reader says a button's caption, and that of a label standing for a box, as the
    // control draws it: "&&" as one "&", without each "&" that marks an access key, however many
    // the caption holds; also a caption the program puts there once the window shows. A label
    // without a box draws its "&" and is read so.
    void namesAreCaptionsAsDrawn_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("button: two access keys") << "button"
                                                 << "Clear&M&emo"
                                                 << "ClearMemo";
        QTest::newRow("button: && and &") << "button"
                                          << "Heating && &Air"
                                          << "Heating & Air";
        QTest::newRow("button: one access key") << "button"
                                                << "&Save"
                                                << "Save";
        QTest::newRow("tick box: two access keys") << "tick box"
                                                   << "Dial a &Prefix &1-"
                                                   << "Dial a Prefix 1-";
        QTest::newRow("label for a box: && and two access keys") << "label for a box"
                                                                 << "&First && &Last Name"
                                                                 << "First & Last Name";
        QTest::newRow("label: & as typed") << "label"
                                           << "Smith & Sons & Co"
                                           << "Smith & Sons & Co";
    }
    void namesAreCaptionsAsDrawn() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        TestApp t;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QLineEdit;
        QWidget* captioned = nullptr;
        std::function<void(const QString&)> setCaption;
        if (kind == "label" || kind == "label for a box") {
            auto* label = new QLabel;
            if (kind == "label for a box") label->setBuddy(box);
            setCaption = [label](const QString& text) { label->setText(text); };
            captioned = label;
        } else {
            QAbstractButton* button =
                kind == "button" ? static_cast<QAbstractButton*>(new QPushButton) : new QCheckBox;
            setCaption = [button](const QString& text) { button->setText(text); };
            captioned = button;
        }
        layout->addWidget(captioned);
        layout->addWidget(box);
        const auto spoken = [captioned] {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(captioned);
            return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
        };
        // As the window first shows, and set later (the name it had before goes).
        for (const QString& first : {caption, QStringLiteral("Sa&ve && Cl&ose")}) {
            setCaption(first);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            settle();
            if (first != caption) {
                setCaption(caption);
                settle();
            }
            QCOMPARE(spoken(), name);
            window.hide();
        }
        // A name the program gives the control itself stays.
        captioned->setAccessibleName(QStringLiteral("Memo"));
        setCaption(QStringLiteral("Clear&M&emo && Notes"));
        window.show();
        settle();
        QCOMPARE(spoken(), QStringLiteral("Memo"));
    }

    // The completed invoice's button that clears the memo is read "ClearMemo", as it shows.
    void completedInvoiceMemoButtonName() {
        TestApp t;
        QVERIFY(t.start());
        Form& f = shownWithoutActivation<frmReprint>()(t.app);
        settle();
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(control<QPushButton>(f, "cmdMemo"));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("ClearMemo"));
        f.hide();
    }
};

QTEST_MAIN(TestFormTabOrder)
#include "tst_formtaborder.moc"
