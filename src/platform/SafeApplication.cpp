#include "platform/SafeApplication.h"

#include "core/DataError.h"

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataError& e) {
        if (m_handler) m_handler(e);
        return false;
    }
}
