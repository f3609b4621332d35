#include "core/ChangeRecovery.h"

#include "core/ChangeFiles.h"
#include "core/DataError.h"
#include "core/KeptAdditions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace datachange {

// `seen`, when given, takes what the file holds (nothing when it is absent).
State stateOf(const DataStore& store, const Entry& e, QByteArray* seen) {
    const QString path = store.fullPath(e.name);
    bool other = false;
    const std::optional<QByteArray> cur = readFile(path, &other);
    if (seen) *seen = cur.value_or(QByteArray());
    switch (e.kind) {
    case ChangeKind::Patch:
    case ChangeKind::Append: {
        if (other) return State::Other;
        if (!cur) return e.existed ? State::Other : State::Old;
        const qint64 before = e.existed ? e.length : 0;
        const qint64 size = cur->size();
        const qint64 end = e.offset + e.newBytes.size();
        const qint64 full = std::max(before, end);
        const qsizetype oldLength = e.oldBytes.size();
        if (size >= full && cur->mid(e.offset, e.newBytes.size()) == e.newBytes)
            return size == full ? State::New : State::NewAndMore;
        const bool oldKept = cur->mid(e.offset, oldLength) == e.oldBytes;
        if (size == before && oldKept) return State::Old;
        // The bytes are written from the start of the range on: a file holds the first k bytes
        // of the change's and the old ones after them, for some k.
        const bool inRange = end <= before ? size == before : size >= before && size <= end;
        if (inRange && size > e.offset) {
            const QByteArray range =
                end <= before ? cur->mid(e.offset, e.newBytes.size()) : cur->mid(e.offset);
            qsizetype k = 0;
            while (k < range.size() && range[k] == e.newBytes[k])
                ++k;
            if (k > 0 && range.size() == std::max(oldLength, k) && range.mid(k) == e.oldBytes.mid(k))
                return State::Partial;
        }
        return size > before && oldKept ? State::OldAndMore : State::Other;
    }
    case ChangeKind::Replace:
    case ChangeKind::Remove: {
        if (other) return State::Other;
        if (e.existed ? (cur && *cur == e.oldBytes) : !cur) return State::Old;
        if (e.kind == ChangeKind::Replace ? (cur && hashOf(*cur) == e.newHash) : !cur) return State::New;
        if (!cur) return State::Other;
        // Bytes another program added at the end since, behind the old content or the new one
        // (where the journal keeps it).
        if (e.existed && cur->size() > e.oldBytes.size() && cur->startsWith(e.oldBytes))
            return State::OldAndMore;
        if (e.kind == ChangeKind::Replace && e.newContentKept && cur->size() > e.newBytes.size() &&
            cur->startsWith(e.newBytes))
            return State::NewAndMore;
        // A file the change deleted that another program has made again since, writing to it:
        // what it wrote stays, and so the change is kept.
        if (e.kind == ChangeKind::Remove && e.existed) return State::NewAndMore;
        return State::Other;
    }
    case ChangeKind::Folder:
        return QFileInfo(path).isDir() ? State::New : State::Old;
    default:
        return State::Other;
    }
}

// An append: bytes added at the end of the file, over nothing that was there.
bool isAppend(const Entry& e) {
    return e.kind == ChangeKind::Append ||
           (e.kind == ChangeKind::Patch && e.oldBytes.isEmpty() && e.offset == e.length);
}

// An append whose bytes are not where the journal says but further on: another program added
// to the file between the last look at it and the write, and the program was ended (or the write
// failed, all of it or its end) before the journal said where the bytes went. The entry is taken
// as where they are.
Entry located(const DataStore& store, const Entry& e) {
    const std::optional<QByteArray> cur = readFile(store.fullPath(e.name));
    if (!cur || e.newBytes.isEmpty() || cur->mid(e.offset, e.newBytes.size()) == e.newBytes) return e;
    qsizetype at = cur->indexOf(e.newBytes, e.offset + 1);
    // Ended (or failed) midway through that write: the first of its bytes end the file.
    for (qsizetype from = std::max(e.offset + 1, cur->size() - e.newBytes.size() + 1);
         at < 0 && from < cur->size(); ++from)
        if (e.newBytes.startsWith(cur->mid(from))) at = from;
    if (at < 0) return e;
    Entry moved = e;
    moved.existed = true;
    moved.offset = moved.length = at;
    return moved;
}

// Puts one file back as the journal says it was; `seen` is what it held when its state was
// taken. False when that cannot be done without losing what another program wrote since: the
// file is then left alone. What another program adds while the file is put back is kept.
//
// A file that holds another program's bytes behind the change's (settle puts such a change back
// only where it cannot be completed) keeps them, once and whole, behind what it held before the
// change: only the part of the file the change accounts for is put back. The change's bytes then
// come out from before the other program's, through a temporary file: cutting the file back
// would cut those too.
bool undo(const DataStore& store, const Entry& e, State state, const QByteArray& seen) {
    const QString path = store.fullPath(e.name);
    const bool appended = e.kind == ChangeKind::Patch || e.kind == ChangeKind::Append;
    switch (state) {
    case State::Old:
        // A file the change made when it opened it, ended before its first byte: gone again.
        if (appended && !e.existed && QFileInfo(path).isFile())
            return replaceKeepingAdded(path, std::nullopt, seen);
        return true;
    case State::OldAndMore:
        return true;
    case State::NewAndMore:
        // A deleted file another program has made again: what it holds is not the change's.
        if (e.kind != ChangeKind::Replace && !appended) return false;
        break;
    case State::Other:
        return false;
    case State::Partial:
    case State::New:
        break;
    }
    // The file's bytes the change accounts for; what stands behind them is another program's.
    const qint64 ours = e.kind == ChangeKind::Replace
                            ? e.newBytes.size()
                            : std::max(e.existed ? e.length : 0, e.offset + e.newBytes.size());
    const QByteArray changed = state == State::NewAndMore ? seen.left(ours) : seen;
    switch (e.kind) {
    case ChangeKind::Patch:
    case ChangeKind::Append: {
        // Whatever of the change's bytes it holds, a file absent before is absent again (or holds
        // another program's bytes alone).
        if (!e.existed) return replaceKeepingAdded(path, std::nullopt, changed);
        QByteArray before = changed.left(e.offset) + e.oldBytes + changed.mid(e.offset + e.oldBytes.size());
        before.truncate(e.length);
        // Made longer: cut back to its length, at a moment no other handle is open on it, so that
        // no record another program appends is cut; should no such moment come, or another
        // program's bytes stand behind the change's, it is replaced, keeping what is appended
        // meanwhile (that takes room). Written in place only: the old bytes go back there.
        if (changed.size() > e.length)
            return (state != State::NewAndMore && cutBack(path, e.length, e.offset, e.oldBytes, changed)) ||
                   replaceKeepingAdded(path, before, changed);
        if (before != changed) writeAt(path, FileOp::RecordWrite, e.offset, e.oldBytes);
        return true;
    }
    case ChangeKind::Replace:
    case ChangeKind::Remove:
        if (!e.existed) return replaceKeepingAdded(path, std::nullopt, changed);
        if (QFileInfo(path).isFile()) return replaceKeepingAdded(path, e.oldBytes, changed);
        // Deleted by the change: made again, never over a file another program has made since;
        // what that holds then follows the old content.
        return placeNewFile(path, spareOf(path), e.oldBytes) || replaceKeepingAdded(path, e.oldBytes, {});
    case ChangeKind::Folder:
        if (e.existed) return true;
        DataStore::checkFault(FileOp::Delete, path);
        return QDir().rmdir(path);
    default:
        return false;
    }
}

// Makes one file as the change leaves it. False when that would write over what another
// program wrote since: the file is then left alone. A completion ended midway is made again at
// the next start: what is already as the change leaves it (a file to delete that is gone) is
// done.
bool redo(const DataStore& store, const Entry& e, State state, const QByteArray& seen) {
    const QString path = store.fullPath(e.name);
    switch (state) {
    case State::New:
    case State::NewAndMore:
        return true;
    case State::Other:
        return false;
    case State::OldAndMore:
        if (e.kind != ChangeKind::Append) return false;
        break;
    case State::Old:
    case State::Partial:
        break;
    }
    switch (e.kind) {
    case ChangeKind::Patch:
    case ChangeKind::Append: {
        // At the end, after what another program added.
        if (e.kind == ChangeKind::Append && state != State::Partial) {
            appendAtEnd(path, e.existed ? FileOp::Append : FileOp::RecordWrite, e.newBytes);
            return true;
        }
        // Within the file: written in place. Reaching past its end (partly written, the rest
        // goes where the first bytes went): the file is replaced, so that what another program
        // appends meanwhile is not written over.
        if (e.offset + e.newBytes.size() <= seen.size()) {
            writeAt(path, FileOp::RecordWrite, e.offset, e.newBytes);
            return true;
        }
        const QByteArray after = seen.left(e.offset).leftJustified(e.offset, '\0') + e.newBytes +
                                 seen.mid(e.offset + e.newBytes.size());
        if (!QFileInfo(path).isFile()) return placeNewFile(path, spareOf(path), after);
        return replaceKeepingAdded(path, after, seen);
    }
    case ChangeKind::Replace:
        // A journal of the first version may have kept only the hash of the new content.
        if (!e.newContentKept) return false;
        if (!e.existed) return placeNewFile(path, store.fullPath(e.temp), e.newBytes);
        return replaceKeepingAdded(path, e.newBytes, seen, store.fullPath(e.temp));
    case ChangeKind::Remove:
        // A file absent before the change (its state is then Old) is as the change leaves it.
        return !QFileInfo(path).isFile() || replaceKeepingAdded(path, std::nullopt, seen);
    case ChangeKind::Folder:
        makeDirectory(path);
        return true;
    default:
        return false;
    }
}

// Undoes the change; but when a file cannot be put back without cutting what another program
// added to it since out of place, the change is completed instead, so that its files never stay
// out of step. A change that cannot be completed is put back all the same, around those bytes.
Settled settle(const DataStore& store, QList<Entry> entries) {
    // Former files kept while what was appended to them was carried over, carried over now; then
    // temporary files (the change's, and those of a start ended while it settled the change): a
    // folder the change made is removed only when empty.
    Settled out;
    for (const Entry& e : entries)
        if (e.kind != ChangeKind::Folder && carryOverKept(store.fullPath(e.name)))
            out.carried << store.fullPath(e.name);
    for (const Entry& e : entries)
        for (const QString& temp : {e.temp, spareOf(e.name)})
            if (!temp.isEmpty() && QFileInfo(store.fullPath(temp)).isFile()) removeFile(store.fullPath(temp));
    QList<State> states;
    QList<QByteArray> seen;
    for (Entry& e : entries) {
        QByteArray now;
        State state = stateOf(store, e, &now);
        if (state == State::OldAndMore && isAppend(e)) {
            e = located(store, e);
            state = stateOf(store, e, &now);
        }
        states << state;
        seen << now;
        if (state == State::NewAndMore) out.keptForward << store.fullPath(e.name);
    }
    // A change can be completed only where the journal holds the new content of every replaced
    // file not yet in place: one of the first version may hold only its hash. Such a change is
    // put back whole, even where another program has added behind its bytes: they are kept.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i].newContentKept && (states[i] == State::Old || states[i] == State::OldAndMore))
            out.keptForward.clear();
    out.completed = !out.keptForward.isEmpty();
    if (out.completed) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (!redo(store, entries[i], states[i], seen[i]))
                out.leftAlone << store.fullPath(entries[i].name);
    } else {
        for (qsizetype i = entries.size() - 1; i >= 0; --i)
            if (!undo(store, entries[i], states[i], seen[i]))
                out.leftAlone << store.fullPath(entries[i].name);
    }
    return out;
}

// The room on the disk putting the change back takes at most, counted in blocks: the files are
// put back one after the other, from the last, a replaced or deleted file through a temporary
// file of what it held; the file as the change left it goes (and frees its room) once that has
// taken its place. Bytes appended or written in place go back in place (the file is cut back),
// needing no room: the room follows the size of the change, not of the files it appends to. A
// margin covers what another program appends meanwhile and the folders' own growth.
qint64 roomToPutBack(const QList<Entry>& entries) {
    qint64 used = 0;
    qint64 most = 0;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const Entry& e = entries[i];
        qint64 temp = 0;
        qint64 freed = 0;
        switch (e.kind) {
        case ChangeKind::Replace:
            temp = e.existed ? e.oldBytes.size() : 0;
            freed = e.newBytes.size();
            break;
        case ChangeKind::Remove:
            temp = e.existed ? e.oldBytes.size() : 0;
            break;
        default:
            break;
        }
        most = std::max(most, used + inBlocks(temp));
        used += inBlocks(temp) - inBlocks(freed);
    }
    return most + 4 * kBlock;
}

namespace {

// The folder's journals whose change failed in this run and could not be put back then: settled,
// they are told as failed saves even where the mark that says so could not be made.
QSet<QString>& failedInThisRun() {
    static QSet<QString> journals;
    return journals;
}

bool g_changeUnderWay = false;

QString keptMessage(const QStringList& carried) {
    if (carried.isEmpty()) return QString();
    return QStringLiteral("What another program added to these files while a change replaced them was "
                          "carried over to their end:\n") +
           carried.join(QLatin1Char('\n'));
}

} // namespace

QString toldOfSettled(const QString& opening, const Settled& settled) {
    QString message = opening + QLatin1Char('\n');
    message += settled.completed
                   ? QStringLiteral("Another program has since added to %1, so that change was completed; "
                                    "the data is as it was after it.")
                         .arg(settled.keptForward.join(QStringLiteral(", ")))
                   : QStringLiteral("That change was not saved; the data is as it was before it.");
    if (!settled.leftAlone.isEmpty())
        message += QStringLiteral(
                       "\nThese files were changed since by another program and were left as they are:\n") +
                   settled.leftAlone.join(QLatin1Char('\n'));
    const QString kept = keptMessage(settled.carried);
    if (!kept.isEmpty()) message += QLatin1Char('\n') + kept;
    return message;
}

ChangeUnderWay::ChangeUnderWay() {
    if (g_changeUnderWay) throw std::logic_error("one change at a time");
    g_changeUnderWay = true;
}

ChangeUnderWay::~ChangeUnderWay() {
    g_changeUnderWay = false;
}

bool ChangeUnderWay::active() {
    return g_changeUnderWay;
}

void settleFailedCommit(const DataStore& store, const QList<Entry>& entries, DataError& failure) {
    const QString journal = store.fullPath(DataStore::kJournal);
    QFile::remove(store.fullPath(DataStore::kRoom));
    Settled settled;
    try {
        settled = settle(store, entries);
        removeFile(journal);
        forgetKeptFolders(store.folder());
    } catch (const DataError&) {
        // The journal stays, and its change is still to be settled: by the next read of the store in
        // this run, or by the next start, which the mark tells that saving failed (a full disk may
        // refuse the mark too; the journal alone then says it is to be settled).
        failedInThisRun().insert(journal);
        QFile(store.fullPath(DataStore::kFailedMark)).open(QIODevice::WriteOnly);
        throw failure;
    }
    if (settled.leftAlone.isEmpty()) {
        if (settled.completed) return;
        failure.setNothingChanged();
        throw failure;
    }
    throw DataError(toldOfSettled(failure.message(), settled), failure.path());
}

} // namespace datachange

using namespace datachange;

void DataStore::settleFailedChange() const {
    // Not while a change is made: its own journal is in place then.
    if (ChangeUnderWay::active() || !changeUnsettled()) return;
    const QString message = RecoverUnfinishedChange();
    if (!message.isEmpty()) reportFailure(DataError::settled(message, fullPath(kJournal)));
}

QString DataStore::RecoverUnfinishedChange() const {
    // A journal (or a list of kept files' folders) never put in place: the change it was for had
    // not touched a file. The room set aside for putting a change back is not needed any more.
    QFile::remove(fullPath(kJournalTemp));
    QFile::remove(fullPath(kKeptFolders + QStringLiteral(".tmp")));
    QFile::remove(fullPath(kRoom));
    const QString journal = fullPath(kJournal);
    const QString failedMark = fullPath(kFailedMark);
    const bool present = QFileInfo(journal).isFile();
    QString description;
    QList<Entry> entries;
    const bool whole =
        present && decodeJournal(readFile(journal).value_or(QByteArray()), description, entries);
    if (whole) {
        // The journal's own files' folders are looked through too, whatever the list holds (a
        // journal of an earlier build listed them nowhere).
        QStringList names;
        for (const Entry& e : entries)
            names << e.name;
        noteKeptFolders(m_folder, names);
    }
    // Former files a change kept under a second name, whether their journal names them, is damaged
    // or is gone: what they hold beyond what was carried over is carried over now, and told.
    const QStringList carried = sweepKept(m_folder, present && !whole);
    // The journal of a change that failed and could not be put back then, rather than one the
    // program was ended in, is marked so (or known so in this run).
    const bool failed = QFileInfo(failedMark).isFile() || failedInThisRun().contains(journal);
    QString message;
    if (!present) {
        message = keptMessage(carried);
    } else if (!whole) {
        removeFile(journal);
        const QString kept = keptMessage(carried);
        message = QStringLiteral("The record of the last change, %1, is damaged.\n"
                                 "That change may not have been saved completely.")
                      .arg(journal) +
                  (kept.isEmpty() ? QString() : QLatin1Char('\n') + kept);
    } else {
        Settled settled = settle(*this, entries);
        removeFile(journal);
        settled.carried = carried + settled.carried;
        settled.carried.removeDuplicates();
        message = toldOfSettled(
            (failed ? QStringLiteral("Saving %1 failed, and what was saved of it could not be undone then.")
                    : QStringLiteral("The program was ended before it had finished saving %1."))
                .arg(description),
            settled);
    }
    if (QFileInfo(failedMark).isFile()) QFile::remove(failedMark);
    failedInThisRun().remove(journal);
    forgetKeptFolders(m_folder);
    return message;
}
