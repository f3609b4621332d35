#include "platform/SafeApplication.h"

#include "core/DataError.h"

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataError& e) {
        if (m_handler) m_handler(e);
        return false;
    } catch (const std::exception& e) {
        // Nothing may pass on through Qt's event delivery.
        if (m_handler) m_handler(DataError(QString::fromLocal8Bit(e.what()), QString()));
        return false;
    } catch (...) {
        if (m_handler) m_handler(DataError(QStringLiteral("An unexpected error occurred"), QString()));
        return false;
    }
}
