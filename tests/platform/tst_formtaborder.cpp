// Tab moves through each form's controls in the order its layout shows them.
#include "TabChain.h"
#include "TestApp.h"

#include "customers/frmContract.h"
#include "customers/frmDialer.h"
#include "invoicing/frmInvoice.h"
#include "invoicing/frmReprint.h"
#include "invoicing/frmSales.h"
#include "platform/TabOrder.h"
#include "scheduling/frmAppointments.h"
#include "scheduling/frmBlock.h"
#include "scheduling/frmDisplay.h"
#include "scheduling/frmWorkSchedules.h"

#include <QTest>

#include <functional>

using FormOf = std::function<Form&(App&)>;
Q_DECLARE_METATYPE(FormOf)

class TestFormTabOrder : public QObject {
    Q_OBJECT
  private slots:
    void tabFollowsTheLayout_data() {
        QTest::addColumn<FormOf>("formOf");
        QTest::newRow("appointments") << FormOf([](App& a) -> Form& { return a.form<frmAppointments>(); });
        QTest::newRow("invoice") << FormOf([](App& a) -> Form& { return a.form<frmInvoice>(); });
        QTest::newRow("contract") << FormOf([](App& a) -> Form& { return a.form<frmContract>(); });
        QTest::newRow("day schedules") << FormOf([](App& a) -> Form& { return a.form<frmWorkSchedules>(); });
        QTest::newRow("days off") << FormOf([](App& a) -> Form& { return a.form<frmBlock>(); });
        QTest::newRow("day display") << FormOf([](App& a) -> Form& { return a.form<frmDisplay>(); });
        QTest::newRow("sales report") << FormOf([](App& a) -> Form& { return a.form<frmSales>(); });
        QTest::newRow("completed invoices") << FormOf([](App& a) -> Form& { return a.form<frmReprint>(); });
        QTest::newRow("dialer") << FormOf([](App& a) -> Form& { return a.form<frmDialer>(); });
    }
    void tabFollowsTheLayout() {
        QFETCH(FormOf, formOf);
        TestApp t;
        QVERIFY(t.start());
        Form& f = formOf(t.app);
        f.show();
        QStringList expected;
        for (QWidget* w : LayoutTabOrder(&f))
            if (w->isVisibleTo(&f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                expected << (w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName()
                                                                            : w->objectName());
        QVERIFY(expected.size() > 1);
        QWidget* first = nullptr;
        for (QWidget* w : LayoutTabOrder(&f))
            if (w->isVisibleTo(&f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy()) {
                first = w;
                break;
            }
        QCOMPARE(tabChain(&f, first, int(expected.size())), expected);
        f.hide();
    }
};

QTEST_MAIN(TestFormTabOrder)
#include "tst_formtaborder.moc"
