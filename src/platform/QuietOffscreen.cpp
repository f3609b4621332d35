/*
 * Installs, once, a message handler that drops the offscreen platform's warnings and passes every
 * other message on to the handler it replaced, if there was one.
 */
#include "platform/QuietOffscreen.h"

#include <QString>
#include <QtGlobal>

namespace {
QtMessageHandler g_previous = nullptr;
bool g_installed = false;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (g_previous) g_previous(type, context, message);
}
} // namespace

void QuietOffscreenWarnings() {
    // A second install would make filter its own previous handler.
    if (g_installed) return;
    g_installed = true;
    g_previous = qInstallMessageHandler(filter);
}
