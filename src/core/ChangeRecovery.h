#pragma once

#include "core/ChangeJournal.h"
#include "core/DataStore.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The decisions of putting a change back, or completing it, from its journal: what state each
// file is in, and what is done to each.
namespace datachange {

// Where one file of a change stands: as before it; as before with bytes another program
// added at its end since; partly written by it; as the change leaves it; as the change leaves
// it with bytes another program added since; or changed otherwise by another program.
enum class State { Old, OldAndMore, Partial, New, NewAndMore, Other };

// `seen`, when given, takes what the file holds (nothing when it is absent).
State stateOf(const DataStore& store, const Entry& e, QByteArray* seen = nullptr);
// An append: bytes added at the end of the file, over nothing that was there.
bool isAppend(const Entry& e);
// An append whose bytes are found further on than the journal says (another program added
// before them), taken as where they are.
Entry located(const DataStore& store, const Entry& e);
// Puts one file back; false, with the file left alone, when that would lose another program's bytes.
bool undo(const DataStore& store, const Entry& e, State state, const QByteArray& seen);
// Makes one file as the change leaves it; false, with the file left alone, likewise.
bool redo(const DataStore& store, const Entry& e, State state, const QByteArray& seen);

// What became of a change the program did not finish.
struct Settled {
    bool completed = false;  // made whole instead of undone
    QStringList leftAlone;   // files another program changed since, left as they are
    QStringList keptForward; // the files whose added bytes made it complete the change
};

// Undoes the change, or completes it where a file cannot be put back without losing what
// another program added to it since.
Settled settle(const DataStore& store, QList<Entry> entries);
// The room `bytes` take on the disk, in whole blocks.
constexpr qint64 kBlock = 4096;
constexpr qint64 inBlocks(qint64 bytes) {
    return (bytes + kBlock - 1) / kBlock * kBlock;
}
// The room on the disk that putting the change back takes at most.
qint64 roomToPutBack(const QList<Entry>& entries);

} // namespace datachange
