#include "TestApp.h"

#include "platform/Form.h"
#include "platform/QuietOffscreen.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"
#include "setup/frmStartup.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

namespace {
AppConfig configFor(const QString& folder) {
    UsePrivateSettings(); // layouts go to a location of this test's own
    AppConfig c;
    c.dataFolder = folder;
    return c;
}
} // namespace

TestApp::TestApp(const QString& folderBelow)
    : data(folderBelow),
      app(configFor(data.path()), Services{&prompter, &clock, &beeper, &dialogs, &serial, &browser}) {
    QuietOffscreenWarnings();
    app.setQuitHandler([this] { quitCalled = true; });
    // Forms opened without the start-up go back to the main menu, as in the program.
    app.setHomeForm<frmStartup>();
}

TestApp::~TestApp() {
    const bool judged = QTest::currentTestFunction() && !QTest::currentTestFailed();
    // A scripted answer still left was meant for a question that never came.
    if (judged && !prompter.answers.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted answer(s) left for a question that never came; "
                                               "shown: \"%2\"")
                                    .arg(prompter.answers.size())
                                    .arg(prompter.texts().join(QLatin1String("\", \"")))),
                     __FILE__, __LINE__);
    // A question no script answered was one the test did not expect.
    else if (judged && !prompter.unscripted.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 question(s) that no script answered: \"%2\"")
                                    .arg(prompter.unscripted.size())
                                    .arg(prompter.unscripted.join(QLatin1String("\", \"")))),
                     __FILE__, __LINE__);
    delete m_instance;
}

namespace {
QStringList windowNames(bool shownOnly) {
    // The forms the program unloaded go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (shownOnly ? w->isVisible() : qobject_cast<Form*>(w) != nullptr) names << w->objectName();
    names.sort();
    return names;
}
} // namespace

QStringList shownWindows() {
    return windowNames(true);
}

QStringList loadedFormWindows() {
    return windowNames(false);
}

bool TestApp::start() {
    if (!m_instance) m_instance = new SingleInstance(data.path());
    return Main(app, *m_instance);
}
