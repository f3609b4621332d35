#pragma once

#include "BenchServices.h"

#include "platform/App.h"
#include "platform/QuietOffscreen.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// The whole program on a data folder, as the benchmarks run it: nothing asks the user and
// ending it does not quit the process; the offscreen platform's warnings are kept quiet.
struct BenchProgram {
    explicit BenchProgram(const QString& folder)
        : app(configFor(folder), services.services()), instance(folder) {
        QuietOffscreenWarnings();
        app.setQuitHandler([] {});
    }
    // The program's start-up; false when it did not start.
    bool start() { return Main(app, instance); }

    BenchServices services;
    App app;
    SingleInstance instance;

  private:
    static AppConfig configFor(const QString& folder) {
        AppConfig config;
        config.dataFolder = folder;
        return config;
    }
};

// Milliseconds the program takes to start on `folder`; it is then ended, as a user's Exit would.
inline double timedStart(const QString& folder) {
    BenchProgram program(folder);
    QElapsedTimer t;
    t.start();
    program.start();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The end of the program writes the catalogue back: the next start reads the same files.
    program.app.EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}
