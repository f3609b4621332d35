#include "TestApp.h"

#include "platform/QuietOffscreen.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"
#include "setup/frmStartup.h"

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

TestApp::TestApp()
    : app(configFor(data.path()), Services{&prompter, &clock, &beeper, &dialogs, &serial, &browser}) {
    QuietOffscreenWarnings();
    app.setQuitHandler([this] { quitCalled = true; });
    // Forms opened without the start-up go back to the main menu, as in the program.
    app.setHomeForm<frmStartup>();
}

TestApp::~TestApp() {
    // A scripted answer still left was meant for a question that never came.
    if (!prompter.answers.isEmpty() && QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted answer(s) left for a question that never came; "
                                               "shown: \"%2\"")
                                    .arg(prompter.answers.size())
                                    .arg(prompter.texts().join(QLatin1String("\", \"")))),
                     __FILE__, __LINE__);
    delete m_instance;
}

bool TestApp::start() {
    if (!m_instance) m_instance = new SingleInstance(data.path());
    return Main(app, *m_instance);
}
