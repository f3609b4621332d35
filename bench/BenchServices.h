#pragma once

#include "platform/QtSerialLine.h"
#include "platform/Services.h"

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

// The middle of a set of timings.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The middle of `runs` timings of `work`, in milliseconds.
inline double median(int runs, const std::function<void()>& work) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        v.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(v);
}
