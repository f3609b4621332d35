#pragma once

#include "FolderSnapshot.h"
#include "SmallDisk.h"
#include "TestData.h"

#include "core/DataError.h"
#include "core/DataStore.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

// The files of a data folder by relative name, with their bytes.
using FolderFiles = QList<std::pair<QString, QByteArray>>;

namespace roomtold {

struct Outcome {
    bool made = false;
    QString message;
    bool nothingChanged = false;
};

inline Outcome tryChange(const DataStore& store, const std::function<void(const DataStore&)>& make) {
    try {
        make(store);
        return {true, {}, false};
    } catch (const DataError& e) {
        return {false, e.message(), e.nothingChanged()};
    }
}

// The free space in KB a refusal for want of it asks for; -1 for any other message.
inline int neededKb(const QString& message, const QString& folder) {
    const QRegularExpression said("^There is not enough free space on the disk to save .+ safely: "
                                  "(\\d+) KB of free space are needed in " +
                                  QRegularExpression::escape(folder) + "\\.$");
    const QRegularExpressionMatch m = said.match(message);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace roomtold

// Makes a change (`make`, on the store it is given) on a data folder holding `files`, on a small
// disk of its own that is full: the change is refused, saying how much free space it needs, with
// nothing changed. With one block less than that free it is refused again, saying the same; with
// exactly that much free it is made, leaving the folder as it does where room is plenty, and it
// has used the room it asked for but for two blocks at most. Skips where no small disk can be
// mounted.
inline void checkRoomTold(const FolderFiles& files, const std::function<void(const DataStore&)>& make) {
    using namespace roomtold;
    constexpr qint64 kBlock = 4096;
    SmallDisk disk(1024);
    if (!disk.mounted())
        QSKIP("No small file system can be made here (mounting a tmpfs needs root): the room a change "
              "asks for is not tried on a full disk");
    for (const auto& [name, bytes] : files)
        disk.put(name, bytes);
    const auto before = snapshot(disk.data());
    // What the change leaves where room is plenty.
    const TempDataFolder roomy;
    for (const auto& [name, bytes] : files)
        roomy.put(name, bytes);
    const Outcome plenty = tryChange(roomy.store(), make);
    QVERIFY2(plenty.made, qPrintable(plenty.message));
    const auto after = snapshot(roomy.path());
    QVERIFY(after != before);

    const DataStore store(disk.data());
    disk.leaveFree(0);
    const Outcome full = tryChange(store, make);
    const int told = neededKb(full.message, disk.data());
    QVERIFY2(told > 0, qPrintable(full.message));
    QVERIFY(full.nothingChanged);
    QCOMPARE(describe(snapshot(disk.data()), before), QString());

    disk.leaveFree(told * 1024 - kBlock);
    const Outcome short_ = tryChange(store, make);
    QVERIFY2(neededKb(short_.message, disk.data()) == told, qPrintable(short_.message));
    QVERIFY(short_.nothingChanged);
    QCOMPARE(describe(snapshot(disk.data()), before), QString());

    disk.leaveFree(told * 1024);
    qint64 least = std::numeric_limits<qint64>::max();
    DataStore::setFaultHook([&](FileOp, const QString&, bool) { least = std::min(least, disk.free()); });
    const Outcome exact = tryChange(store, make);
    DataStore::setFaultHook({});
    QVERIFY2(exact.made, qPrintable(QStringLiteral("%1 KB free: %2").arg(told).arg(exact.message)));
    QCOMPARE(describe(snapshot(disk.data()), after), QString());
    QVERIFY2(least <= 2 * kBlock,
             qPrintable(QStringLiteral("%1 KB asked, %2 KB never used").arg(told).arg(least / 1024)));
}
