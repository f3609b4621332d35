#include "core/DataError.h"
#include "platform/SafeApplication.h"

#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {
// An exception that leaves a handler unwinds through Qt's event delivery, whose libraries are
// built without the clean-ups that would destroy their locals: the copy of the mouse event that
// QApplication::notify makes (its event points, about half a kilobyte a click) is never freed.
// Nothing can reach it to free it, so the leak check of the sanitizer run leaves out what is
// allocated while one of these lives.
class IgnoreDeliveryLeaks {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler m_disabler;
#endif
};
} // namespace

// A failure that escapes a click handler is reported, and the program goes on.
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
        {
            [[maybe_unused]] IgnoreDeliveryLeaks ignore;
            // Raw: the button is never shown; what is tested is the application's delivery.
            QTest::mouseClick(&button, Qt::LeftButton);
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        QCOMPARE(clicks, 2);
        QCOMPARE(reported, (QStringList{"/x/Services.txt", "/x/Services.txt"}));
    }

    // Any other failure goes to the failure handler with what it says of itself, never to the
    // file-error handler.
    void otherFailureIsReportedAsWhatItIs_data() {
        QTest::addColumn<int>("kind"); // 0: a standard exception, 1: anything else thrown
        QTest::addColumn<QString>("what");
        QTest::newRow("standard exception") << 0 << "vector::_M_range_check";
        QTest::newRow("anything else") << 1 << QString();
    }
    void otherFailureIsReportedAsWhatItIs() {
        QFETCH(int, kind);
        QFETCH(QString, what);
        auto* app = static_cast<SafeApplication*>(QCoreApplication::instance());
        int fileErrors = 0;
        QStringList failures;
        app->setErrorHandler([&](const DataError&) { ++fileErrors; });
        app->setFailureHandler([&](const QString& w) { failures << w; });
        QPushButton button;
        connect(&button, &QPushButton::clicked, this, [kind] {
            if (kind == 0) throw std::out_of_range("vector::_M_range_check");
            throw 42;
        });
        {
            [[maybe_unused]] IgnoreDeliveryLeaks ignore;
            QTest::mouseClick(&button, Qt::LeftButton); // raw, as above: a button never shown
        }
        QCOMPARE(fileErrors, 0);
        QCOMPARE(failures, QStringList{what});
    }
};

int main(int argc, char** argv) {
    SafeApplication app(argc, argv);
    TestSafeApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_safeapp.moc"
