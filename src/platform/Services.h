#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QUrl>

#include <optional>

class QPrinter;
class SerialLine;
class QWidget;

// The program's contact with the user and the machine, behind small interfaces so that
// tests can script and record them. Production versions are in QtServices.h.

// The answer Enter gives to a question. A question whose Yes deletes or overwrites data
// takes No, so that a hasty Enter keeps the data.
enum class DefaultAnswer { Yes, No };

class Prompter {
  public:
    virtual ~Prompter() = default;
    // A message box with an OK button; waits until it is closed.
    virtual void message(const QString& text, const QString& title) = 0;
    // A Yes/No question; true for Yes. `byDefault` is the button Enter presses.
    virtual bool question(const QString& text, const QString& title, DefaultAnswer byDefault) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The printer dialog; false when the user cancels.
    virtual bool printerSetup(QPrinter& printer) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // An existing file to open; empty when cancelled.
    virtual QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
};

class Browser {
  public:
    virtual ~Browser() = default;
    // Opens the address in the user's web browser, without waiting for it.
    virtual void open(const QUrl& url) = 0;
};

struct Services {
    Prompter* prompter = nullptr;
    Clock* clock = nullptr;
    Beeper* beeper = nullptr;
    Dialogs* dialogs = nullptr;
    SerialLine* serial = nullptr; // the modem's line (SerialLine.h)
    Browser* browser = nullptr;
};
