#include "core/DataError.h"
#include "platform/SafeApplication.h"

#include <QPushButton>
#include <QtTest>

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
        {
            [[maybe_unused]] IgnoreDeliveryLeaks ignore;
            QTest::mouseClick(&button, Qt::LeftButton);
            QTest::mouseClick(&button, Qt::LeftButton);
        }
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
