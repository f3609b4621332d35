// The up-down control as the user meets it: each arrow acts once per click, on the release over
// it, however long it is held; the keyboard steps it while it has the focus; a counting up-down
// stays within its range.
#include "Arrows.h"
#include "Settle.h"

#include "platform/UpDown.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Longer than a held button waits before it repeats, and several repeats besides.
constexpr int kHeldMs = 700;

// An up-down between two boxes in a shown window.
struct Window {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    UpDown* upDown;
    QLineEdit* after = new QLineEdit(&window);

    explicit Window(Qt::Orientation orientation) : upDown(new UpDown(orientation, &window)) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(upDown);
        layout->addWidget(after);
        QWidget::setTabOrder(before, upDown);
        QWidget::setTabOrder(upDown, after);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) qFatal("the window did not become active");
    }
};

} // namespace

Q_DECLARE_METATYPE(Qt::Orientation)

class TestUpDown : public QObject {
    Q_OBJECT
  private slots:
    void arrowActsOnceOnRelease_data() {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("releasedOver");
        QTest::newRow("vertical up") << Qt::Vertical << true << true;
        QTest::newRow("vertical down") << Qt::Vertical << false << true;
        QTest::newRow("horizontal up") << Qt::Horizontal << true << true;
        QTest::newRow("horizontal down") << Qt::Horizontal << false << true;
        QTest::newRow("released off the arrow") << Qt::Vertical << true << false;
    }
    void arrowActsOnceOnRelease() {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(bool, up);
        QFETCH(bool, releasedOver);
        Window w(orientation);
        QSignalSpy ups(w.upDown, &UpDown::UpClick);
        QSignalSpy downs(w.upDown, &UpDown::DownClick);
        QWidget* arrow = up ? w.upDown->upButton() : w.upDown->downButton();
        QTest::mousePress(arrow, Qt::LeftButton);
        // The control takes the focus from the arrow, and nothing happens while it is held.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.upDown));
        QTest::qWait(kHeldMs);
        QCOMPARE(ups.count() + downs.count(), 0);
        QTest::mouseRelease(arrow, Qt::LeftButton, {},
                            releasedOver ? arrow->rect().center() : QPoint(-20, arrow->height() / 2));
        settle();
        QCOMPARE(ups.count(), releasedOver && up ? 1 : 0);
        QCOMPARE(downs.count(), releasedOver && !up ? 1 : 0);
    }

    // Tab reaches the control as one stop between its neighbours; with the focus it steps.
    void keysStepWithTheFocus_data() {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step"); // 1 up, -1 down, 0 none
        QTest::newRow("vertical Up") << Qt::Vertical << int(Qt::Key_Up) << 1;
        QTest::newRow("vertical Down") << Qt::Vertical << int(Qt::Key_Down) << -1;
        QTest::newRow("vertical Right") << Qt::Vertical << int(Qt::Key_Right) << 0;
        QTest::newRow("horizontal Right") << Qt::Horizontal << int(Qt::Key_Right) << 1;
        QTest::newRow("horizontal Left") << Qt::Horizontal << int(Qt::Key_Left) << -1;
        QTest::newRow("horizontal Up") << Qt::Horizontal << int(Qt::Key_Up) << 1;
        QTest::newRow("horizontal Down") << Qt::Horizontal << int(Qt::Key_Down) << -1;
    }
    void keysStepWithTheFocus() {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, key);
        QFETCH(int, step);
        Window w(orientation);
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.upDown));
        QSignalSpy ups(w.upDown, &UpDown::UpClick);
        QSignalSpy downs(w.upDown, &UpDown::DownClick);
        QTest::keyClick(w.upDown, Qt::Key(key));
        QCOMPARE(ups.count(), step == 1 ? 1 : 0);
        QCOMPARE(downs.count(), step == -1 ? 1 : 0);
        QTest::keyClick(w.upDown, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.after));
    }

    void countStaysInItsRange() {
        Window w(Qt::Vertical);
        w.upDown->setRange(1, 3);
        QCOMPARE(w.upDown->value(), 1);
        QSignalSpy changes(w.upDown, &UpDown::valueChanged);
        QSignalSpy ups(w.upDown, &UpDown::UpClick);
        for (int i = 0; i < 3; ++i)
            QVERIFY(clickArrow(w.upDown, true));
        QCOMPARE(w.upDown->value(), 3);
        QCOMPARE(ups.count(), 3); // every click is told, the count stops at the end
        QVERIFY(clickArrow(w.upDown, false));
        QCOMPARE(w.upDown->value(), 2);
        for (int i = 0; i < 3; ++i)
            QVERIFY(clickArrow(w.upDown, false));
        QCOMPARE(w.upDown->value(), 1);
        QList<int> values;
        for (const QList<QVariant>& change : changes)
            values << change.at(0).toInt();
        QCOMPARE(values, (QList<int>{2, 3, 2, 1}));
        // Disabled, neither arrow nor key steps it.
        w.upDown->setEnabled(false);
        QVERIFY(!clickArrow(w.upDown, true));
        QTest::keyClick(w.upDown, Qt::Key_Up);
        QCOMPARE(w.upDown->value(), 1);
        QCOMPARE(ups.count(), 3);
    }
};

QTEST_MAIN(TestUpDown)
#include "tst_updown.moc"
