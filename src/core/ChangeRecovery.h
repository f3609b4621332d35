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
// Bytes another program added behind the change's stay, behind what the file held before.
bool undo(const DataStore& store, const Entry& e, State state, const QByteArray& seen);
// Makes one file as the change leaves it; false, with the file left alone, likewise.
bool redo(const DataStore& store, const Entry& e, State state, const QByteArray& seen);

// What became of a change the program did not finish.
struct Settled {
    bool completed = false;  // made whole instead of undone
    QStringList leftAlone;   // files another program changed since, left as they are
    QStringList keptForward; // the files whose added bytes made it complete the change
    QStringList carried;     // files former files' additions were carried over to first
};

// Undoes the change, or completes it where a file holds what another program added behind the
// change's bytes since; unless the journal does not hold all it takes to complete it (a replaced
// file's new content, in a journal of the first version): it is then put back, those bytes kept.
Settled settle(const DataStore& store, QList<Entry> entries);
// What the user is told of a settled change, at a start and in the run alike: `opening` says what
// happened to it, then what became of it, which files were left as they are, and where what
// another program added to a replaced file was carried over.
QString toldOfSettled(const QString& opening, const Settled& settled);

// Marks, for as long as it lives, that a change is being made in this run: the journal in place
// is then its own, not one to settle. One at a time (std::logic_error otherwise).
class ChangeUnderWay {
  public:
    ChangeUnderWay();
    ~ChangeUnderWay();
    ChangeUnderWay(const ChangeUnderWay&) = delete;
    ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;
    static bool active();
};

// A change that failed while it was made, with its journal (`entries`, `description`) in place:
// put back at once, in the room set aside (or completed, where another program added behind its
// bytes). Returns when it was completed with every file as the change leaves it: the change is
// saved. Throws otherwise: `failure` itself, said to have changed nothing, when every file is as
// before; a failure that adds what became of the change and names the files left as they are,
// when any was; and `failure` with the journal kept when putting back failed too (the journal is
// then marked "Change.failed" where that can be made, and is settled before the next read).
void settleFailedCommit(const DataStore& store, const QList<Entry>& entries, DataError& failure);
// The room `bytes` take on the disk, in whole blocks.
constexpr qint64 kBlock = 4096;
constexpr qint64 inBlocks(qint64 bytes) {
    return (bytes + kBlock - 1) / kBlock * kBlock;
}
// The room on the disk that putting the change back takes at most.
qint64 roomToPutBack(const QList<Entry>& entries);

} // namespace datachange
