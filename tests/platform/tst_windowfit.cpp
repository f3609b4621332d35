// Every window fits the available area of the screen it is on, the 1280x1024 display and a
// 1152x864 one, with each of its panels shown, and shows its labels and buttons whole; a panel that appears
// grows the window only within that area, and when it goes the window returns to its size; a layout saved on
// a larger screen opens within a smaller one.
#include "TestApp.h"

#include "catalogue/forms/frmServices.h"
#include "customers/forms/frmContract.h"
#include "customers/forms/frmDialer.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/FlexGrid.h"
#include "platform/LayoutStore.h"
#include "platform/PanelColumn.h"
#include "platform/TabOrder.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Loads a form (not shown yet).
using FormOf = std::function<Form&(App&)>;
Q_DECLARE_METATYPE(FormOf)

namespace {

template <class F> FormOf load() {
    return [](App& a) -> Form& { return a.form<F>(); };
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The form's panels (group boxes named "fra...") that are hidden now.
QList<QGroupBox*> hiddenPanels(Form& f) {
    QList<QGroupBox*> out;
    for (QGroupBox* g : f.findChildren<QGroupBox*>())
        if (g->objectName().startsWith(QLatin1String("fra")) && g->isHidden()) out << g;
    return out;
}

// What sticks out of the screen's available area, and which visible texts are cut.
QStringList faults(Form& f) {
    QStringList out;
    const QRect area = f.screen()->availableGeometry();
    if (!area.contains(f.frameGeometry()))
        out << QStringLiteral("window %1,%2 %3x%4 outside %5x%6")
                   .arg(f.frameGeometry().x())
                   .arg(f.frameGeometry().y())
                   .arg(f.frameGeometry().width())
                   .arg(f.frameGeometry().height())
                   .arg(area.width())
                   .arg(area.height());
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&f) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        if (l->width() < l->minimumSizeHint().width())
            out << QStringLiteral("label \"%1\" %2 < %3")
                       .arg(l->text())
                       .arg(l->width())
                       .arg(l->minimumSizeHint().width());
    }
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&f) || b->text().isEmpty()) continue;
        if (b->width() < b->minimumSizeHint().width())
            out << QStringLiteral("button \"%1\" %2 < %3")
                       .arg(b->text())
                       .arg(b->width())
                       .arg(b->minimumSizeHint().width());
    }
    for (FlexGrid* g : f.findChildren<FlexGrid*>()) {
        if (!g->isVisibleTo(&f)) continue;
        const QFontMetrics fm(g->horizontalHeader()->font());
        for (int c = 0; c < g->Cols(); ++c) {
            const QString heading = g->TextMatrix(0, c).trimmed();
            if (g->isColumnHidden(c) || heading.isEmpty()) continue;
            if (g->columnWidth(c) < fm.horizontalAdvance(heading) + 6)
                out << QStringLiteral("%1 heading \"%2\" %3 < %4")
                           .arg(g->objectName(), heading)
                           .arg(g->columnWidth(c))
                           .arg(fm.horizontalAdvance(heading) + 6);
        }
    }
    return out;
}

// Shows the form on the named screen: where it opens (the first screen, or its saved place),
// unless that is another screen.
void showOn(Form& f, const QString& screenName) {
    QScreen* screen = screenNamed(screenName);
    if (f.screen() != screen) {
        f.setScreen(screen);
        f.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    }
    f.show();
    settle();
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Layouts are saved in the user's settings: a folder of this run's own.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QVERIFY(screenNamed("desk") && screenNamed("small")); // tests/support/screens.json
        QCOMPARE(screenNamed("desk")->availableGeometry().size(), QSize(1280, 1024));
    }

    void forms_data() {
        QTest::addColumn<FormOf>("formOf");
        // Still cut (the state, "shown" or a panel, and why): none at present.
        QTest::addColumn<QString>("cutIn");
        QTest::addColumn<QString>("why");
        QTest::newRow("main menu") << load<frmStartup>() << ""
                                   << "";
        QTest::newRow("settings") << load<frmSetup>() << ""
                                  << "";
        QTest::newRow("catalogue") << load<frmServices>() << ""
                                   << "";
        QTest::newRow("customers") << load<frmNewCustomer>() << ""
                                   << "";
        QTest::newRow("contract") << load<frmContract>() << ""
                                  << "";
        QTest::newRow("dialer") << load<frmDialer>() << ""
                                << "";
        QTest::newRow("appointments") << load<frmAppointments>() << ""
                                      << "";
        QTest::newRow("appointment") << load<frmCreate>() << ""
                                     << "";
        QTest::newRow("day schedules") << load<frmWorkSchedules>() << ""
                                       << "";
        QTest::newRow("days off") << load<frmBlock>() << ""
                                  << "";
        QTest::newRow("day display") << load<frmDisplay>() << ""
                                     << "";
        QTest::newRow("work orders") << load<frmWorkOrders>() << ""
                                     << "";
        QTest::newRow("terms") << load<frmTerms>() << ""
                               << "";
        QTest::newRow("invoice") << load<frmInvoice>() << ""
                                 << "";
        QTest::newRow("sales report") << load<frmSales>() << ""
                                      << "";
        QTest::newRow("completed invoices") << load<frmReprint>() << ""
                                            << "";
    }

    // Shown on the 1280x1024 display; then with every panel shown; then with them hidden again.
    void forms() { walkPanels(QStringLiteral("desk")); }

    void formsOnASmallerScreen_data() { forms_data(); }

    // The same on the 1152x864 screen: each panel within the smaller area, nothing cut.
    void formsOnASmallerScreen() { walkPanels(QStringLiteral("small")); }

    void scrolledPanelsReachable_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QStringList>("panels");
        QTest::newRow("invoice: print setup under the setup")
            << load<frmInvoice>() << QStringList{"fraPrintReady"};
        QTest::newRow("invoice: and its pre-payment")
            << load<frmInvoice>() << QStringList{"fraPrintReady", "fraPrePaid"};
        QTest::newRow("appointment: every panel") << load<frmCreate>() << QStringList{"fraAddTo"};
        QTest::newRow("customers: search and data")
            << load<frmNewCustomer>() << QStringList{"fraSearch", "fraAux"};
    }

    // On the smaller screen, with more of a form's panels open than its column of panels holds:
    // the column scrolls, nothing in it is cut, and each of its controls is in the Tab order and
    // can be scrolled whole into view.
    void scrolledPanelsReachable() {
        QFETCH(FormOf, formOf);
        QFETCH(QStringList, panels);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        showOn(f, QStringLiteral("small"));
        for (const QString& name : panels)
            f.findChild<QWidget*>(name)->show();
        settle();
        QCOMPARE(faults(f).join("; "), QString());
        auto* column = f.findChild<PanelColumn*>();
        QVERIFY(column);
        QVERIFY(column->verticalScrollBar()->isVisible());
        QList<QWidget*> controls;
        for (QWidget* w : column->widget()->findChildren<QWidget*>())
            if (w->isVisibleTo(&f) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) controls << w;
        QVERIFY(!controls.isEmpty());
        // Each in the Tab order, and the column scrolls far enough to show it whole.
        const QList<QWidget*> order = LayoutTabOrder(&f);
        for (QWidget* w : std::as_const(controls)) {
            QVERIFY2(order.contains(w), qPrintable(w->objectName()));
            const QRect within(w->mapTo(column->widget(), QPoint(0, 0)), w->size());
            column->ensureVisible(within.center().x(), within.center().y(), w->width() / 2 + 1,
                                  w->height() / 2 + 1);
            const QRect shown(w->mapTo(column->viewport(), QPoint(0, 0)), w->size());
            QVERIFY2(column->viewport()->rect().contains(shown), qPrintable(w->objectName()));
        }
    }

    void savedOnALargerScreen_data() { forms_data(); }

    // A layout saved on the large display, restored on the small screen: the window opens within it.
    void savedOnALargerScreen() {
        QFETCH(FormOf, formOf);
        QFETCH(QString, cutIn);
        QFETCH(QString, why);
        const QRect small = screenNamed("small")->availableGeometry();
        {
            TestApp t;
            QVERIFY(t.start());
            Form& f = formOf(t.app);
            if (f.layoutKeys().restore.isEmpty()) QSKIP("no layout kept");
            f.show();
            settle();
            f.setGeometry(QRect(QPoint(small.left() + 40, 30), QSize(1240, 990)));
            LayoutStore::save(&f, f.layoutKeys().restore);
            f.Hide();
        }
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        f.show();
        settle();
        QVERIFY(f.isVisible());
        QCOMPARE(f.screen()->name(), QString("small"));
        QVERIFY2(small.contains(f.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(f.frameGeometry().x())
                                                                   .arg(f.frameGeometry().y())
                                                                   .arg(f.frameGeometry().width())
                                                                   .arg(f.frameGeometry().height())));
    }

  private:
    // Shows the form on the named screen, checks it, then shows each hidden panel in turn and
    // checks again, and after each the window is back to its size when the panel goes.
    void walkPanels(const QString& screenName) {
        QFETCH(FormOf, formOf);
        QFETCH(QString, cutIn);
        QFETCH(QString, why);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        showOn(f, screenName);
        QVERIFY(f.isVisible());
        QCOMPARE(f.screen()->name(), screenName);
        if (cutIn == "shown") QEXPECT_FAIL("", qPrintable(why), Abort);
        QCOMPARE(faults(f).join("; "), QString());
        const QSize shown = f.size();
        for (QGroupBox* panel : hiddenPanels(f)) {
            panel->show();
            settle();
            if (cutIn == panel->objectName()) QEXPECT_FAIL("", qPrintable(why), Abort);
            QCOMPARE(faults(f).join("; ").prepend(panel->objectName() + ": "), panel->objectName() + ": ");
            panel->hide();
            settle();
            QCOMPARE(f.size(), shown);
        }
    }

    QTemporaryDir m_config;
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
