#pragma once

#include "core/SeqFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DataError;

namespace datachange {
enum class ChangeKind : quint8;
}

// The data folder and its file routines. Every data file and folder is named by a
// relative name that starts with "/" or "\" (mixed freely); both become the native
// separator when the full path is formed. "/Backup" mirrors the data folder.
//
// Writes are crash-safe: a whole-file write goes to a temporary file that is renamed
// into place, so a failed save never leaves a data file truncated or missing.
// File-system failures throw DataError.
//
// A change that spans files, or writes records in place, goes through a DataChange (below):
// it is journaled before the first file is touched and is either whole or undone.

// The kinds of change made to the files; a test can make any of them fail (see setFaultHook).
// Create: a file an append or a record write made by opening it, before its first byte.
enum class FileOp { Write, Append, RecordWrite, Rename, Delete, MakeFolder, Create };

class DataStore {
  public:
    // The journal of the change in progress, and the temporary file it is written through.
    static inline const QString kJournal = QStringLiteral("/Change.jnl");
    static inline const QString kJournalTemp = QStringLiteral("/Change.jnl.tmp");
    // Beside the journal: its change failed and could not be put back then (the disk stayed full);
    // the program was not ended in it.
    static inline const QString kFailedMark = QStringLiteral("/Change.failed");
    // Room on the disk set aside while a change is made, for putting it back should it fail.
    static inline const QString kRoom = QStringLiteral("/Change.room");
    // The folders where changes of this run may have kept former files under a second name
    // (KeptAdditions.h), one a line: the next start looks for such files there alone.
    static inline const QString kKeptFolders = QStringLiteral("/Change.kept");

    // A seam for tests: called before each change to a file, and once more midway through a
    // write (`midway`, after half of the bytes; an append of a change, otherwise one write, is
    // then made in two). It may throw DataError to make that change fail as the file system
    // would, or end the process there. Empty: no hook.
    using FaultHook = std::function<void(FileOp op, const QString& path, bool midway)>;
    static void setFaultHook(FaultHook hook);
    // Calls the hook, when there is one.
    static void checkFault(FileOp op, const QString& path, bool midway = false);
    // The same seam for reads, kept apart so that the hook above sees the changes alone: called
    // before a file is read (whole, one record of it, or as the source of a copy), with its full
    // path. It may throw DataError to make the read fail as it would on a file another program
    // holds. Empty: no hook.
    using ReadFaultHook = std::function<void(const QString& path)>;
    static void setReadFaultHook(ReadFaultHook hook);
    static void checkReadFault(const QString& path);

    explicit DataStore(QString folder);

    const QString& folder() const { return m_folder; }
    QString fullPath(const QString& relative) const;
    static inline const QString kBackupFolder = QStringLiteral("/Backup");
    static QString backupName(const QString& relative) { return kBackupFolder + relative; }

    // True when the file is present; a missing file whose backup copy exists is put back first.
    // A folder in the file's place reads as missing, is never put back over, and is told (as
    // readIfExists tells it; write throws it as damage of the same place).
    bool DataFileExists(const QString& name) const;
    // DataFileExists for a file the program deletes rather than leave empty. A zero-length one
    // beside a backup copy that holds data was cut short (another program stopped between
    // emptying and writing it): it is told as damaged and put back from the backup copy, as a
    // missing one would be, so that the copy's records are read and never lost to a save.
    bool filledDataFileExists(const QString& name) const;
    // True when a plain file (not a folder) of that name is present; never restores.
    bool fileExists(const QString& name) const;
    bool folderExists(const QString& name) const;
    // Deletes the backup copy, then the file itself.
    void DeleteDataFile(const QString& name) const;
    void KillIfExists(const QString& name) const;
    // Makes one folder level when nothing of that name exists.
    void MakeFolder(const QString& name) const;
    // Removes an empty folder; a missing or non-empty folder stays and is no error.
    void removeFolderIfEmpty(const QString& name) const;
    static void CopyFile(const QString& sourcePath, const QString& destinationPath);
    void CopyDataFile(const QString& source, const QString& destination) const;
    // Record count rounded half to even; 0 when the file is absent. A length that is not a whole
    // number of records is told as damaged (the file ends in the middle of a record).
    qint64 FileRecordCount(const QString& name, int recordLength) const;

    // Whole-file access.
    QByteArray read(const QString& name) const;                        // throws when it cannot be read
    std::optional<QByteArray> readIfExists(const QString& name) const; // no restore
    void write(const QString& name, const QByteArray& bytes) const;    // temp file + rename
    QStringList fileNames(const QString& folder) const;                // plain files, sorted by name
    // The same for a folder of data files whose names end in `suffix` (".txt"): a sub-folder of
    // such a name stands in a data file's place and is told, as a file read by its name is.
    QStringList dataFileNames(const QString& folder, const QString& suffix) const;
    // Sub-folders, unsorted, as the file system spells their names.
    QByteArrayList folderNameBytes(const QString& folder) const;

    // Puts the data back as it was before a change that the program did not finish (it was
    // ended while the change was written), and removes that change's temporary files; carries
    // over what former files kept under a second name hold. Run at start-up before anything
    // reads the data. Returns what the user must be told: empty when there was nothing to undo.
    // (ChangeRecovery.cpp, with every other way a change is settled.)
    QString RecoverUnfinishedChange() const;
    // A change whose journal is in place while no change is being made (one that failed in this
    // run and could not be put back then) is settled, put back or completed, before anything of
    // the folder is read again: every read of the store (and every new change) calls this first.
    // What became of it is told through the damage handler. Throws DataError, with the journal
    // kept, while it still cannot be settled.
    void settleFailedChange() const;
    // True while the journal of a change waits to be settled: the change failed and could not be
    // put back (the disk stayed full), or the program was ended during it.
    bool changeUnsettled() const;

    // Damaged contents. A reader that met an item it could not read tells it here, with the
    // file's relative name; the handler (the application's file-error path) shows it. Without
    // a handler nothing is shown. A file read as it is still yields what the reader made of it.
    using DamageHandler = std::function<void(const DataError&)>;
    void setDamageHandler(DamageHandler handler) { m_damageHandler = std::move(handler); }
    // A fault with line 0 is a record of a record file: its item is the record's number (the
    // record cannot be read, or, for a missing item, the file ends before it).
    void reportDamaged(const QString& name, const std::optional<SeqFault>& fault) const;
    // A file a reader passed over because it could not be read at all; the reader goes on.
    void reportFailure(const DataError& error) const;

  private:
    QString m_folder;
    DamageHandler m_damageHandler;
};

// One all-or-nothing change to the data files. Its steps:
//  1. Plan: write, append, appendRecord, writeRecord, remove and makeFolder collect the steps;
//     nothing is touched. Each file takes one kind of step (record writes and appends, merged; or
//     a replace, the last content given; or a delete); a folder may be named again.
//  2. Journal (commit): per file, what it holds now and what the change puts there, written and
//     flushed ("Change.jnl", ChangeJournal.h). The room putting the change back takes is set aside
//     ("Change.room": what replaced or deleted files held, and a margin); a change that does not
//     fit is refused, nothing touched, saying how much free space it needs.
//  3. Write: folders first, then each file in order, each looked at again right before it is
//     written and flushed. Removing the journal commits the change.
//  4. Put back on failure (ChangeRecovery.h): the files in reverse order, in the room set aside;
//     should that fail too, the journal stays, marked ("Change.failed") where the mark can be
//     made, and the next read of the store settles it (DataStore::settleFailedChange), or the next
//     start does (DataStore::RecoverUnfinishedChange), which also undoes a change the program was
//     ended in. A file that cannot be put back (or, completing, made as the change leaves it)
//     without writing over another program's change is left as it is, and the failure names it.
// The rules they keep:
//  - Another program's bytes are never written over, cut or lost: an append goes at the file's end
//    as it is when written (the journal says where); a record write or replace of a file changed
//    since it was planned or read is refused; a file the change makes is never put over one made
//    meanwhile.
//  - A replaced or deleted file keeps what another program appends to it: behind the new content,
//    carried over in whole pieces from the old file until no other handle is open on it (two
//    seconds at most), the old file kept meanwhile under a second name that records how far that
//    got (KeptAdditions.h), so that the next start carries over the rest.
//  - Putting back keeps them too: records written in place get their old bytes back in place,
//    appended bytes are cut back only while no other handle is open on the file, replaced and
//    deleted files are replaced again; where another program has added behind the change's bytes,
//    the change is completed instead, in every file, and the user is told.
//  - Only one change is in progress at a time.
class DataChange {
  public:
    // `description` names the change for the user, should it have to be undone at start-up
    // ("the customer 1001"). A journal that an earlier change in this run could not undo (the
    // disk was full) is settled and told first, as by settleFailedChange; that may throw DataError.
    DataChange(const DataStore& store, QString description);
    ~DataChange();
    DataChange(const DataChange&) = delete;
    DataChange& operator=(const DataChange&) = delete;

    // Replaces the whole file with `bytes`, through a temporary file (its name may be given)
    // that is renamed into place. `madeFrom` is the content the new one was made from, when the
    // caller read the file before; otherwise the file as it is now. Should the file hold
    // anything else when it is replaced (another program changed it), the change is refused.
    void write(const QString& name, const QByteArray& bytes, const QString& temp = QString(),
               const std::optional<QByteArray>& madeFrom = std::nullopt);
    // Appends a record after the last whole record of the file (size / length, rounded down: a
    // cut-short record at the end is written over) and returns its number. The file must keep
    // its length until the change is made, or the change is refused.
    qint64 appendRecord(const QString& name, int recordLength, const QByteArray& record);
    // Appends a record (blank-filled or cut to its length) at the end of the file as it is when
    // written, after whole records another program added meanwhile. A file that ends in a
    // cut-short record takes it as appendRecord does (written over, the length must hold).
    void appendRecordAtEnd(const QString& name, int recordLength, const QByteArray& record);
    // Appends bytes at the end of the file (made when missing): at its end as it is when they
    // are written, after anything another program added meanwhile.
    void append(const QString& name, const QByteArray& bytes);
    // Writes record `number` (from 1) in place; the record is blank-filled or cut to its length.
    void writeRecord(const QString& name, int recordLength, qint64 number, const QByteArray& record);
    // Deletes the file when it is there.
    void remove(const QString& name);
    // Makes one folder level when nothing of that name exists.
    void makeFolder(const QString& name);

    // Makes the change. Throws DataError, with every file as it was, when it cannot be made.
    void commit();

    struct Step;

  private:
    Step& stepFor(const QString& name, datachange::ChangeKind kind);
    qint64 virtualLength(const Step& step) const;

    const DataStore& m_store;
    QString m_description;
    QList<std::shared_ptr<Step>> m_steps;
    bool m_done = false;
};
