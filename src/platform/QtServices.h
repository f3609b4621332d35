/*
 * Declares the production services, each passing its calls on to Qt or the system, and QtServices,
 * which owns one of each and hands them out together as one Services.
 */
#pragma once

#include "platform/QtSerialLine.h"
#include "platform/Services.h"

class MessageBoxPrompter : public Prompter {
  public:
    void message(const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title, DefaultAnswer byDefault) override;
};

class SystemClock : public Clock {
  public:
    // The current date and time in local time, not in UTC.
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemBeeper : public Beeper {
  public:
    void beep() override;
};

class QtDialogs : public Dialogs {
  public:
    bool printerSetup(QPrinter& printer) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
};

class SystemBrowser : public Browser {
  public:
    void open(const QUrl& url) override;
};

// The production services, owned together.
struct QtServices {
    MessageBoxPrompter prompter;
    SystemClock clock;
    SystemBeeper beeper;
    QtDialogs dialogs;
    // The ports' devices may be set by APPOINTMENTS_COM_PORTS ("3=/dev/...,5=").
    QtSerialLine serial{ComPortDevices(qEnvironmentVariable("APPOINTMENTS_COM_PORTS"))};
    SystemBrowser browser;
    // The pointers point at this object's own members, so the Services returned must not outlive
    // this QtServices.
    Services services() { return {&prompter, &clock, &beeper, &dialogs, &serial, &browser}; }
};
