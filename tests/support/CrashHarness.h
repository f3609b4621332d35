#pragma once

#include "FolderSnapshot.h"

#include "core/DataStore.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <functional>
#include <unistd.h>

// The crash tests run a change in a child process of the test program that kills itself at the
// n-th step the data store takes (a write, a rename, a removal, or midway through a write); the
// test then recovers the folder as the next start would and compares it with the folder before
// and after the whole change.

using Change = std::function<void(const QString& scenario, const QString& folder)>;

// The folder before and after the whole change, and the number of steps it takes.
struct ChangeReference {
    std::map<QString, QByteArray> before, after;
    int points = 0;
};

// Runs the change on `folder` (filled as the test fills it), counting its steps.
inline ChangeReference referenceOf(const QString& scenario, const QString& folder, const Change& change) {
    ChangeReference r;
    r.before = snapshot(folder);
    DataStore::setFaultHook([&](FileOp, const QString&, bool) { ++r.points; });
    change(scenario, folder);
    DataStore::setFaultHook({});
    r.after = snapshot(folder);
    return r;
}

// Runs the change in a child killed at step `killAt`; true when the child ended as expected
// (killed, or finished when `killAt` is past the change's last step).
inline bool runKilledAt(const QString& scenario, const QString& folder, int killAt, int points) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", scenario, folder, QString::number(killAt)});
    if (!child.waitForFinished(10000)) return false;
    return child.exitStatus() == (killAt < points ? QProcess::CrashExit : QProcess::NormalExit);
}

// The child's side: when the test program was started as a child, runs the change, killing
// itself at the step asked for, and returns true.
inline bool runAsChild(int argc, char** argv, const Change& change) {
    if (argc != 5 || QByteArray(argv[1]) != "--child") return false;
    const int killAt = QByteArray(argv[4]).toInt();
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) {
        if (n++ == killAt) ::kill(::getpid(), SIGKILL);
    });
    change(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return true;
}

// Counts the recovered folders that are as before and as after the change; anything else is
// told as the names that differ from the folder after the change.
struct Outcomes {
    int before = 0, after = 0;
    // Empty when `now` is one of the two.
    QString take(const std::map<QString, QByteArray>& now, const ChangeReference& ref, int killAt) {
        if (now == ref.before) {
            ++before;
            return {};
        }
        if (now == ref.after) {
            ++after;
            return {};
        }
        return QString("killed at %1: neither before nor after the change: %2")
            .arg(killAt)
            .arg(describe(now, ref.after));
    }
    bool sawBoth() const { return before > 0 && after > 0; }
};
