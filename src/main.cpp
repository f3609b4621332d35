#include "core/Startup.h"
#include "platform/App.h"
#include "platform/QtServices.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral(APP_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices services;
    AppConfig config;
    config.dataFolder = QApplication::applicationDirPath();
    config.exeName = QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    App app(config, services.services());
    SingleInstance instance(config.dataFolder);
    if (!Main(app, instance)) return 0;
    return QApplication::exec();
}
