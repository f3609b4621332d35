#pragma once

#include "platform/QtSerialLine.h"
#include "platform/Services.h"

#include "Median.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// Services for the benchmarks: no message boxes, no beeps, no modem, the real clock.
class NullPrompter : public Prompter {
  public:
    void message(const QString&, const QString&) override {}
    bool question(const QString&, const QString&, DefaultAnswer) override { return false; }
};

class NowClock : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class NoBeep : public Beeper {
  public:
    void beep() override {}
};

struct BenchServices {
    NullPrompter prompter;
    NowClock clock;
    NoBeep beeper;
    QtSerialLine serial{{}}; // no port has a device: no modem is found
    Services services() { return {&prompter, &clock, &beeper, nullptr, &serial}; }
};
