/*
 * Starts the program. It names the application, builds App with the executable's folder as the
 * data folder, and sends uncaught data errors and failures to App's messages. The event loop runs
 * only when Main succeeds.
 */
#include "core/DataError.h"
#include "platform/App.h"
#include "platform/QtServices.h"
#include "platform/SafeApplication.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"

#include <QFileInfo>

int main(int argc, char* argv[]) {
    SafeApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral(APP_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    // Closing the last window does not end the program; only an explicit quit does.
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices services;
    AppConfig config;
    config.dataFolder = QApplication::applicationDirPath();
    config.exeName = QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    App app(config, services.services());
    qapp.setErrorHandler([&app](const DataError& e) { app.ShowUnhandledError(e); });
    qapp.setFailureHandler([&app](const QString& what) { app.ShowProgramError(what); });
    SingleInstance instance(config.dataFolder);
    // When Main returns false, the program exits with 0 without entering the event loop.
    if (!Main(app, instance)) return 0;
    return QApplication::exec();
}
