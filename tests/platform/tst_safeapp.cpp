#include "core/DataError.h"
#include "platform/SafeApplication.h"

#include <QPushButton>
#include <QtTest>

// A file failure that escapes a click handler is reported, and the program goes on.
class TestSafeApplication : public QObject {
    Q_OBJECT
  private slots:
    void failureInHandlerIsReported() {
        auto* app = static_cast<SafeApplication*>(QCoreApplication::instance());
        QStringList reported;
        app->setErrorHandler([&](const DataError& e) { reported << e.path(); });
        QPushButton button;
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&] {
            ++clicks;
            throw DataError(QStringLiteral("Cannot write /x/Services.txt"),
                            QStringLiteral("/x/Services.txt"));
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(reported, (QStringList{"/x/Services.txt", "/x/Services.txt"}));
    }
};

int main(int argc, char** argv) {
    SafeApplication app(argc, argv);
    TestSafeApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_safeapp.moc"
