#pragma once

#include "BenchServices.h"

#include "platform/App.h"
#include "platform/QuietOffscreen.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"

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
