#pragma once

#include "core/DataStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// What another program appends to a file while a change replaces or deletes it: kept behind the
// new content, carried over from the former file it still holds open.
namespace datachange {

// How long a file that is replaced, deleted or put back is watched, at most, for another
// program that holds it open.
constexpr std::chrono::milliseconds kWatch{2000};

// The temporary file a file's new content is written to, where the change names none.
QString spareOf(const QString& path);
// How far the carry-over of a former file got: its first `carried` bytes are in the file that
// took its place; a `piece` of bytes behind them is on its way (0: none), appended at the end of
// the file, which was `length` long before it (once it is carried: the file's length then).
// A piece of -1 is a name of an earlier version, which said no more than `carried`.
struct KeptProgress {
    qint64 carried = 0;
    qint64 length = 0;
    qint64 piece = 0;
    bool operator==(const KeptProgress&) const = default;
};
// The name the former file of `path` is kept under while what is appended to it is carried over;
// it says how far that got.
QString keptName(const QString& path, const KeptProgress& progress);
// What the name of a kept former file of the file `fileName` says; nothing when it is none.
std::optional<KeptProgress> keptProgress(const QString& fileName, const QString& keptFileName);
// What of the former file's bytes is still to be carried over to the file, which holds `file`:
// a piece on its way is in the file when it is found whole there, at or behind where the file
// ended before it; never a part of a piece.
QByteArray stillToCarry(const QByteArray& former, const KeptProgress& progress, const QByteArray& file);
// Keeps the file at `path` reachable under `kept` as well; false where that cannot be made.
bool keepUnder(const QString& path, const QString& kept);
// Puts `target` (none: nothing) in place of the file at `path`, which held `seen` when last looked
// at, keeping what another program added behind `seen`; false, with the file left alone, when it
// is gone or no longer begins with `seen`.
bool replaceKeepingAdded(const QString& path, const std::optional<QByteArray>& target, const QByteArray& seen,
                         const QString& tempPath = QString());
// Puts back bytes a change wrote at the end of the file at `path` (which held `seen` when last
// looked at): the file is cut back to `length`, and `oldBytes` written back at `offset` where the
// change wrote over them, at a moment no other handle is open on it (the system says so through a
// write lease), so that no record another program appends is cut and no room on the disk is
// needed. False, with nothing changed, when no such moment comes within kWatch, or the file no
// longer holds `seen`. Throws DataError when it cannot be written.
bool cutBack(const QString& path, qint64 length, qint64 offset, const QByteArray& oldBytes,
             const QByteArray& seen);
// Carries over what the former files of the file at `path`, kept under their second names by a
// replace that was not finished, hold and is not in the file yet; they go. A former file still in
// its place (ended before the replace) simply goes. True when bytes were carried over.
bool carryOverKept(const QString& path);
// The same for the one former file kept as `kept`, whose name says `progress`.
bool carryOverOne(const QString& kept, const QString& path, const KeptProgress& progress);
// Notes in the data folder's list of them ("Change.kept") the folders of the files `names`
// (relative names), where a change is about to keep former files, before it keeps any and before
// its journal is written: the next start looks for them there, journal or not. Written (through a
// temporary file, flushed) only when a folder is new to the list.
void noteKeptFolders(const QString& dataFolder, const QStringList& names);
// The same in two steps, for a change that counts the list's room on the disk before it writes
// anything: the list as noting the folders of `names` makes it, or nothing when it names them all
// already; then that list written in place (nothing written for nothing).
QByteArray keptFoldersList(const QString& dataFolder, const QStringList& names);
void writeKeptFolders(const QString& dataFolder, const QByteArray& bytes);
// carryOverKept for every former file kept in the data folder itself and the folders the list
// names, whether a journal names its file or not (a change whose journal was lost); the whole
// folder with its sub-folders is looked through only when the journal is damaged and there is no
// list. Returns the files bytes were carried over to.
QStringList sweepKept(const QString& dataFolder, bool journalDamaged);
// Removes the list once no former file is kept: when a change's journal goes (its former files
// went first), and at a start, after the sweep and the settlement.
void forgetKeptFolders(const QString& dataFolder);

} // namespace datachange
