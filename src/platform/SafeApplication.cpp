/*
 * Delivers each event inside a try block, so that an exception thrown by a handler goes to the
 * handler set for its kind instead of on through Qt.
 */
#include "platform/SafeApplication.h"

#include "core/DataError.h"

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataError& e) {
        if (m_handler) m_handler(e);
        // The event counts as not handled; with no handler set, the failure is dropped.
        return false;
    } catch (const std::exception& e) {
        // Nothing may pass on through Qt's event delivery.
        if (m_failureHandler) m_failureHandler(QString::fromLocal8Bit(e.what()));
        return false;
    } catch (...) {
        if (m_failureHandler) m_failureHandler(QString());
        return false;
    }
}
