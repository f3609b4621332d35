#include "TestApp.h"

#include "platform/QuietOffscreen.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"
#include "setup/frmStartup.h"

#include <QStandardPaths>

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
    delete m_instance;
}

bool TestApp::start() {
    if (!m_instance) m_instance = new SingleInstance(data.path());
    return Main(app, *m_instance);
}
