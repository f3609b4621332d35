#pragma once

#include "FolderSnapshot.h"

#include "core/DataError.h"
#include "core/DataStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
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

// A save made on `store` with every step from `failAt` on failing (the disk turned read-only), so
// that what was written cannot be put back either; then the same save made again in the same run.
struct FailedThenRetried {
    bool failed = false;    // the first save threw
    bool unsettled = false; // it left a failed change for the next one to settle
    QStringList told;       // what the store told the user meanwhile
};

inline FailedThenRetried failThenRetry(DataStore& store, int failAt, const std::function<void()>& save) {
    FailedThenRetried out;
    store.setDamageHandler([&out](const DataError& e) { out.told << e.message(); });
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
        if (n++ >= failAt) throw DataError("Cannot write " + path, path);
    });
    try {
        save();
    } catch (const DataError&) {
        out.failed = true;
    }
    DataStore::setFaultHook({});
    out.unsettled = store.changeUnsettled();
    save();
    // The handler writes to this function's own result: the store must not call it after.
    store.setDamageHandler({});
    return out;
}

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

// Runs the change in a child that, at step `appendAt`, first appends `bytes` to `file` as another
// program would (opened, written in one write, closed), and is killed at step `killAt`; a change
// that the append makes it refuse ends without a kill. True when the child ended in time.
inline bool runAppendedAndKilledAt(const QString& scenario, const QString& folder, int appendAt, int killAt,
                                   const QString& file, const QByteArray& bytes) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", scenario, folder, QString::number(killAt), QString::number(appendAt), file,
                 QString::fromLatin1(bytes.toHex())});
    return child.waitForFinished(10000);
}

// The child's side: when the test program was started as a child, runs the change, killing
// itself at the step asked for (and appending as another program where asked), and returns true.
// A change refused (another program's append) ends the child as a finished one.
inline bool runAsChild(int argc, char** argv, const Change& change) {
    if ((argc != 5 && argc != 8) || QByteArray(argv[1]) != "--child") return false;
    const QString folder = QString::fromLocal8Bit(argv[3]);
    const int killAt = QByteArray(argv[4]).toInt();
    const int appendAt = argc == 8 ? QByteArray(argv[5]).toInt() : -1;
    const QString file = argc == 8 ? folder + QString::fromLocal8Bit(argv[6]) : QString();
    const QByteArray bytes = argc == 8 ? QByteArray::fromHex(argv[7]) : QByteArray();
    int n = 0;
    bool appended = false;
    DataStore::setFaultHook([&](FileOp, const QString&, bool midway) {
        // Never between the two halves of one write, which the system makes as one.
        if (n >= appendAt && !appended && appendAt >= 0 && !midway) {
            appended = true;
            QFile f(file);
            if (!f.open(QIODevice::Append) || f.write(bytes) != bytes.size()) ::abort();
        }
        if (n++ == killAt) ::kill(::getpid(), SIGKILL);
    });
    try {
        change(QString::fromLocal8Bit(argv[2]), folder);
    } catch (const DataError&) {
    }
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

// The next start's recovery of the folder: empty, or why the program cannot start.
inline QString startIn(const QString& folder) {
    try {
        DataStore(folder).RecoverUnfinishedChange();
        return {};
    } catch (const DataError& e) {
        return "the program cannot start: " + e.message();
    }
}

// What another program's append leaves for the next start: the folder it must then find.
struct Appended {
    std::map<QString, QByteArray> expected;
    bool afterChange = false; // the file held the change's bytes: the change is to be completed
};

// Another program appends `bytes` to `file` (a relative name as the snapshots spell it) of a
// folder a killed change left, before the next start. It appends only where the change left
// that file whole, as before the change or as after it: a kill never splits one write (the
// halves a crash test ends a write between are made for the tests). The next start must then
// leave the folder wholly after the change when the file held the change's bytes, else wholly
// before it, with the appended bytes kept. Nothing when it did not append.
inline std::optional<Appended> appendBehind(const QString& folder, const ChangeReference& ref,
                                            const QString& file, const QByteArray& bytes) {
    const auto content = [&](const std::map<QString, QByteArray>& files) {
        const auto it = files.find(file);
        return it == files.end() ? QByteArray() : it->second;
    };
    QFile f(folder + file);
    const QByteArray now = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    Appended out;
    out.afterChange = now == content(ref.after);
    if (!out.afterChange && now != content(ref.before)) return std::nullopt;
    out.expected = out.afterChange ? ref.after : ref.before;
    out.expected[file] += bytes;
    if (!f.open(QIODevice::Append) || f.write(bytes) != bytes.size()) return std::nullopt;
    return out;
}

// Kills the change at every step in turn (and once past its end) on a folder `fill` makes; then
// another program appends `bytes` to `file` (see appendBehind) and the program starts. Returns
// the first fault: a start that fails, or a folder other than the one appendBehind gives; `seen`
// counts the folders left as before and as after the change.
inline QString killedThenAppended(const QString& scenario, const std::function<void(const QString&)>& fill,
                                  const ChangeReference& ref, const QString& file, const QByteArray& bytes,
                                  Outcomes& seen) {
    for (int killAt = 0; killAt <= ref.points; ++killAt) {
        QTemporaryDir dir;
        fill(dir.path());
        if (!runKilledAt(scenario, dir.path(), killAt, ref.points))
            return QString("killed at %1: the change did not end there").arg(killAt);
        const std::optional<Appended> appended = appendBehind(dir.path(), ref, file, bytes);
        if (!appended) continue;
        const QString failed = startIn(dir.path());
        if (!failed.isEmpty()) return QString("killed at %1: %2").arg(killAt).arg(failed);
        const auto now = snapshot(dir.path());
        if (now != appended->expected)
            return QString("killed at %1: the folder is not wholly %2 the change: %3")
                .arg(killAt)
                .arg(appended->afterChange ? "after" : "before")
                .arg(describe(now, appended->expected));
        ++(appended->afterChange ? seen.after : seen.before);
    }
    return {};
}

// Another program appends `bytes` to `file` right before each step of the change in turn (at the
// step after, for the second half of a write), and
// the program is killed at the next step, or the one after (or finishes). After the next start
// the folder must be wholly before or wholly after the change with the appended bytes kept once,
// at the end of that file. Returns the first fault; `seen` counts the two outcomes.
inline QString appendedThenKilled(const QString& scenario, const std::function<void(const QString&)>& fill,
                                  const ChangeReference& ref, const QString& file, const QByteArray& bytes,
                                  Outcomes& seen) {
    for (int appendAt = 0; appendAt < ref.points; ++appendAt) {
        for (const int later : {1, 2}) {
            QTemporaryDir dir;
            fill(dir.path());
            const int killAt = appendAt + later;
            if (!runAppendedAndKilledAt(scenario, dir.path(), appendAt, killAt, file, bytes))
                return QString("appended at %1, killed at %2: the child did not end")
                    .arg(appendAt)
                    .arg(killAt);
            const QString failed = startIn(dir.path());
            const QString where = QString("appended at %1, killed at %2: ").arg(appendAt).arg(killAt);
            if (!failed.isEmpty()) return where + failed;
            auto before = ref.before;
            auto after = ref.after;
            before[file] += bytes;
            after[file] += bytes;
            const auto now = snapshot(dir.path());
            if (now == before) {
                ++seen.before;
            } else if (now == after) {
                ++seen.after;
            } else {
                return where +
                       "neither before nor after the change with the append kept: " + describe(now, after) +
                       " / " + describe(now, before);
            }
        }
    }
    return {};
}
