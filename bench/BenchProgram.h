#pragma once

#include "BenchServices.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/QuietOffscreen.h"
#include "platform/SingleInstance.h"
#include "setup/Startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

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

// A form's control, found by its object name as the program names it ("name(index)" for an
// element of a control array). A name the form does not have ends the benchmark, naming it.
template <class W> W& control(const QObject& form, const QString& name) {
    W* found = form.findChild<W*>(name);
    if (!found) {
        std::fprintf(stderr, "%s has no %s named \"%s\"\n", qPrintable(form.objectName()),
                     W::staticMetaObject.className(), qPrintable(name));
        std::exit(1);
    }
    return *found;
}

template <class W> W& control(const QObject& form, const QString& name, int index) {
    return control<W>(form, controlName(name, index));
}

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
