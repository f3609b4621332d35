#pragma once

#include <QApplication>

#include <functional>

class DataError;

// The application's event dispatch with a last safety net: a failure that a form did not
// handle where the user acted is reported instead of ending the program. Forms catch their
// failures where the user acted; this net only keeps any that slipped through from going on
// through Qt (other exceptions are reported as failures without a file).
class SafeApplication : public QApplication {
  public:
    SafeApplication(int& argc, char** argv);
    void setErrorHandler(std::function<void(const DataError&)> handler) { m_handler = std::move(handler); }
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::function<void(const DataError&)> m_handler;
};
