// At a form's first size, no heading or cell text of its grids is cut: columns take the width of
// their texts or share the room left over.
#include "Controls.h"
#include "Settle.h"
#include "TestApp.h"

#include "core/Formats.h"
#include "core/Money.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QTest>

#include <functional>

// Shows the form with the panel that holds the grid and returns it.
using FormOf = std::function<Form&(App&)>;
Q_DECLARE_METATYPE(FormOf)

namespace {

template <class F> FormOf plain() {
    return [](App& a) -> Form& {
        F& f = a.form<F>();
        f.show();
        return f;
    };
}

FormOf workOrdersWith(const QString& panel) {
    return [panel](App& a) -> Form& {
        frmWorkOrders& f = a.form<frmWorkOrders>();
        f.show();
        control<QGroupBox>(f, panel)->show();
        return f;
    };
}

FormOf completedInvoiceShown() {
    return [](App& a) -> Form& {
        frmReprint& f = a.form<frmReprint>();
        f.show();
        control<QGroupBox>(f, "fraInvoice")->show();
        return f;
    };
}

// The overview, or the day's grid in its place.
FormOf daySchedules(bool day) {
    return [day](App& a) -> Form& {
        frmWorkSchedules& f = a.form<frmWorkSchedules>();
        f.show();
        control<QGroupBox>(f, "fraOverview")->setVisible(!day);
        control<FlexGrid>(f, "fgSchedule")->setVisible(day);
        return f;
    };
}

// Long but real values: a 45-character customer name field, a 20-character account number,
// the widest amounts an invoice shows.
const QString kName = QStringLiteral("Springfield Township Heights Landscaping Co");
const QString kAccount = QStringLiteral("ACCT-2024-0001234567");
QString date() {
    return formats::shortDate(QDate(2024, 12, 31));
}
QString amount() {
    return Money::fromCents(1234567).toCurrencyText();
}

} // namespace

class TestGridTexts : public QObject {
    Q_OBJECT
  private slots:
    void textsAreNotCut_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("row");
        // The whole row shows without scrolling sideways (where the day display's four grids
        // side by side cannot hold a text, they show it cut and whole as the cell's tooltip:
        // only their headings are measured here).
        QTest::addColumn<bool>("whole");
        QTest::newRow("invoice lines")
            << plain<frmInvoice>() << "fgInvoice"
            << QStringList{"12", "Bicycle tune-up with wheel truing", date(), amount(), amount(), "Yes"}
            << true;
        QTest::newRow("sales") << plain<frmSales>() << "fgSales"
                               << QStringList{"20241234", date(),   kName,   amount(),
                                              amount(),   amount(), amount()}
                               << true;
        QTest::newRow("completed invoices")
            << plain<frmReprint>() << "fgReceivables"
            << QStringList{"20241234", kAccount, kName, date(), amount()} << true;
        QTest::newRow("completed invoice lines")
            << completedInvoiceShown() << "fgItems"
            << QStringList{"12", "Bicycle tune-up with wheel truing", date(), amount(), amount()} << true;
        QTest::newRow("work orders: overview")
            << workOrdersWith("fraOverview") << "fgOverview"
            << QStringList{"8 - 366-12", date(),       kAccount, kName, "North Side Service Bay",
                           "8",          "Unscheduled"}
            << true;
        QTest::newRow("work orders: services")
            << workOrdersWith("fraAddServices") << "fgServices"
            << QStringList{"Bicycle tune-up with wheel truing", "11:45", amount(), "47"} << true;
        QTest::newRow("work orders: services to add")
            << workOrdersWith("fraAddServices") << "fgAddServices"
            << QStringList{"Bicycle tune-up with wheel truing", "11:45", amount()} << true;
        QTest::newRow("work orders: pick list")
            << workOrdersWith("fraPicklist") << "fgPicklist"
            << QStringList{"12", "Shampoo for long and curly hair"} << true;
        QTest::newRow("day schedules: overview")
            << daySchedules(false) << "fgOverview"
            << QStringList{date(), kAccount, kName, "North Side Service Bay"} << true;
        QTest::newRow("day schedules: day")
            << daySchedules(true) << "fgSchedule"
            << QStringList{"11:45", kName, "Bicycle tune-up with wheel truing"} << true;
        QTest::newRow("day display") << plain<frmDisplay>() << "fgHours(1)" << QStringList{"11:45", kName}
                                     << false;
        QTest::newRow("appointments") << plain<frmAppointments>() << "fgAppointments"
                                      << QStringList{date(), kName, "8 - 366-12", "Unscheduled"} << true;
        QTest::newRow("appointments: day")
            << plain<frmAppointments>() << "fgDaySchedule"
            << QStringList{"11:45", "Scheduled Appointments for " + date()} << true;
    }
    void textsAreNotCut() {
        QFETCH(FormOf, formOf);
        QFETCH(QString, grid);
        QFETCH(QStringList, row);
        QFETCH(bool, whole);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        auto* g = f.findChild<FlexGrid*>(grid);
        QVERIFY(g);
        if (g->Rows() < 2) g->setRows(2);
        g->setRowTexts(1, row);
        // Columns settle after the layout and a scroll bar that may come with it.
        settle();
        QStringList cut;
        for (int c = 0; c < g->Cols(); ++c) {
            if (g->isColumnHidden(c)) continue;
            for (int r : {0, 1}) {
                if (!whole && r == 1) continue;
                const QString text = g->TextMatrix(r, c).trimmed();
                const QFontMetrics fm(r == 0 ? g->horizontalHeader()->font() : g->font());
                if (g->columnWidth(c) < fm.horizontalAdvance(text) + 6)
                    cut << QStringLiteral("%1 (%2 < %3)")
                               .arg(text)
                               .arg(g->columnWidth(c))
                               .arg(fm.horizontalAdvance(text) + 6);
            }
        }
        // And the whole row shows without scrolling sideways.
        int width = 0;
        for (int c = 0; c < g->Cols(); ++c)
            if (!g->isColumnHidden(c)) width += g->columnWidth(c);
        if (whole && width > g->viewport()->width())
            cut << QStringLiteral("row %1 > %2").arg(width).arg(g->viewport()->width());
        QCOMPARE(cut.join(", "), QString());
    }
};

QTEST_MAIN(TestGridTexts)
#include "tst_gridtexts.moc"
