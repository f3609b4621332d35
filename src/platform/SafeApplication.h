#pragma once

#include <QApplication>

#include <functional>

class DataError;

// The application's event dispatch with a last safety net: a failure that a form did not
// handle where the user acted is reported instead of ending the program. Forms catch their
// failures where the user acted; this net only keeps any that slipped through from going on
// through Qt. A file failure goes to the error handler; any other exception to the failure
// handler, with what it says of itself (empty when it says nothing).
class SafeApplication : public QApplication {
  public:
    SafeApplication(int& argc, char** argv);
    void setErrorHandler(std::function<void(const DataError&)> handler) { m_handler = std::move(handler); }
    void setFailureHandler(std::function<void(const QString&)> handler) {
        m_failureHandler = std::move(handler);
    }
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::function<void(const DataError&)> m_handler;
    std::function<void(const QString&)> m_failureHandler;
};
