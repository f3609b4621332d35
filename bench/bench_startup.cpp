// Start-up on an empty data folder and on a large one (a second start, as every start
// after the first). Prints both figures in milliseconds.
#include "DataGenerator.h"

#include "core/Startup.h"
#include "platform/App.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
class NullPrompter : public Prompter {
public:
    void message(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
};
class NowClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
class NoBeep : public Beeper {
public:
    void beep() override {}
};

double startOnce(const QString& folder) {
    NullPrompter prompter;
    NowClock clock;
    NoBeep beeper;
    AppConfig config;
    config.dataFolder = folder;
    App app(config, Services{&prompter, &clock, &beeper, nullptr});
    SingleInstance instance(folder);
    QElapsedTimer t;
    t.start();
    Main(app, instance);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    app.setQuitHandler([] {});
    app.EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

double median(const QString& folder, int runs) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) v.push_back(startOnce(folder));
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir empty, large;
    startOnce(empty.path()); // first start makes the folder tree
    const double emptyMs = median(empty.path(), 5);
    if (!generateLargeDataFolder(large.path())) {
        out << "could not generate the large data folder\n";
        return 1;
    }
    const double firstLarge = startOnce(large.path());
    const double largeMs = median(large.path(), 5);
    out << QStringLiteral("start-up, empty data folder:        %1 ms\n").arg(emptyMs, 0, 'f', 1);
    out << QStringLiteral("start-up, large data folder (first): %1 ms\n").arg(firstLarge, 0, 'f', 1);
    out << QStringLiteral("start-up, large data folder:        %1 ms (%2x)\n")
               .arg(largeMs, 0, 'f', 1)
               .arg(largeMs / emptyMs, 0, 'f', 2);
    return 0;
}
