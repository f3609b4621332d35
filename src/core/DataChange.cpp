#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/WriteHalves.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

// ---- File primitives of a change ----------------------------------------------------------

namespace {

DataStore::FaultHook& faultHook() {
    static DataStore::FaultHook hook;
    return hook;
}

constexpr QIODevice::OpenMode kUnbuffered = QIODevice::Unbuffered;

DataError cannot(const char* what, const QString& path) {
    return DataError(QStringLiteral("Cannot %1 %2").arg(QLatin1String(what), path), path);
}

// Flushes the file's bytes to the disk, so that a journal is on the disk before the change it
// describes, and a change is on the disk before its journal goes.
bool syncFile(QFile& f) {
#ifdef Q_OS_UNIX
    return ::fsync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

void syncFolder(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

using datastore::writeHalves;

// The file's content; nothing when it is absent. A folder in its place reads as `other`.
std::optional<QByteArray> readFile(const QString& path, bool* other = nullptr) {
    const QFileInfo fi(path);
    if (other) *other = fi.exists() && !fi.isFile();
    if (!fi.exists() || !fi.isFile()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw cannot("read", path);
    return f.readAll();
}

qint64 fileLength(const QString& path) {
    const QFileInfo fi(path);
    return fi.isFile() ? fi.size() : -1;
}

// Opens a file to write it. A file the open makes is told to the fault hook before its first
// byte, so that a test can end the program between the two.
bool openToWrite(QFile& f, QIODevice::OpenMode mode) {
    const bool existed = QFileInfo::exists(f.fileName());
    if (!f.open(mode)) return false;
    if (!existed) DataStore::checkFault(FileOp::Create, f.fileName());
    return true;
}

// Renames `from` to `to`. Without `replace` a file at `to` is never written over: false then.
bool renameFile(const QString& from, const QString& to, bool replace) {
    const auto failed = [&] { return DataError(QStringLiteral("Cannot rename %1 to %2").arg(from, to), to); };
#ifdef Q_OS_LINUX
    if (!replace) {
        if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                        QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST) return false;
        // A file system that cannot refuse a replace: looked at just before, below.
        if (errno != EINVAL && errno != ENOSYS) throw failed();
    }
#endif
    if (!replace && QFileInfo::exists(to)) return false;
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    if (ec) throw failed();
    return true;
}

// Writes `bytes` to the temporary file of `path`, flushed to the disk.
void writeTemp(const QString& path, const QString& tempPath, const QByteArray& bytes) {
    DataStore::checkFault(FileOp::Write, tempPath);
    QFile f(tempPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | kUnbuffered) ||
        !writeHalves(f, FileOp::Write, tempPath, bytes) || !syncFile(f)) {
        f.close();
        QFile::remove(tempPath);
        throw cannot("write", path);
    }
}

// Renames the temporary file into place; it goes when that fails.
bool placeTemp(const QString& path, const QString& tempPath, bool replace) {
    DataStore::checkFault(FileOp::Rename, path);
    bool placed = false;
    try {
        placed = renameFile(tempPath, path, replace);
    } catch (const DataError&) {
        QFile::remove(tempPath);
        throw;
    }
    if (!placed) QFile::remove(tempPath);
    return placed;
}

void replaceFile(const QString& path, const QString& tempPath, const QByteArray& bytes) {
    writeTemp(path, tempPath, bytes);
    placeTemp(path, tempPath, true);
    syncFolder(path);
}

// Makes a file that is not there, through its temporary file; false, with nothing made, when
// another program has made it meanwhile.
bool placeNewFile(const QString& path, const QString& tempPath, const QByteArray& bytes) {
    writeTemp(path, tempPath, bytes);
    if (!placeTemp(path, tempPath, false)) return false;
    syncFolder(path);
    return true;
}

void writeAt(const QString& path, FileOp op, qint64 offset, const QByteArray& bytes) {
    DataStore::checkFault(op, path);
    QFile f(path);
    if (!openToWrite(f, QIODevice::ReadWrite | kUnbuffered) || !f.seek(offset) ||
        !writeHalves(f, op, path, bytes) || !syncFile(f))
        throw cannot("write", path);
}

// Appends `bytes` in append mode: the system places them at the file's end (made when missing)
// as one write, after whatever another program has added up to that moment, so that nothing it
// added is written over. Returns where they start. Only under a test's fault hook are they
// written in two halves, so that the test can fail or end the program midway (unless `whole`).
qint64 appendAtEnd(const QString& path, FileOp op, const QByteArray& bytes, bool whole = false) {
    DataStore::checkFault(op, path);
    QFile f(path);
    if (!openToWrite(f, QIODevice::WriteOnly | QIODevice::Append | kUnbuffered)) throw cannot("write", path);
    const bool written = faultHook() && !whole ? writeHalves(f, op, path, bytes)
                                               : f.write(bytes.constData(), bytes.size()) == bytes.size();
    if (!written || !syncFile(f)) throw cannot("write", path);
#ifdef Q_OS_UNIX
    const qint64 end = ::lseek(f.handle(), 0, SEEK_CUR);
#else
    const qint64 end = f.size();
#endif
    if (end < bytes.size()) throw cannot("write", path);
    return end - bytes.size();
}

void removeFile(const QString& path) {
    DataStore::checkFault(FileOp::Delete, path);
    if (!QFile::remove(path)) throw cannot("delete", path);
    syncFolder(path);
}

// Adds to the file at `path` what its former file, still open as `old`, has gained behind
// `from` since (another program that had opened it before it was replaced writes there), until
// nothing more comes; `from` moves on past what was carried over.
void carryOver(QFile& old, qint64& from, const QString& path) {
    for (;;) {
        if (!old.seek(from)) throw cannot("read", path);
        const QByteArray more = old.readAll();
        if (more.isEmpty()) return;
        // One write, so that another program's records never come between its bytes.
        appendAtEnd(path, FileOp::Append, more, true);
        from += more.size();
    }
}

// How long a file that is replaced, deleted or put back is watched, at most, for another
// program that holds it open: reading it whole and carrying over what is appended to it share it.
constexpr std::chrono::milliseconds kWatch{2000};
// The pause between two looks at a file another program holds open.
constexpr std::chrono::microseconds kLookAgain{200};

// Reads the open file from its start, at a moment no other handle is open on it (where the
// system tells it, through a write lease), so that no write of another program is read half
// made. Waits for such a moment until `watch` runs out.
QByteArray readWhole(QFile& f, const QDeadlineTimer& watch) {
#ifdef Q_OS_LINUX
    const int fd = f.handle();
    while (::fcntl(fd, F_SETSIG, SIGURG) == 0) {
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
            const QByteArray bytes = f.seek(0) ? f.readAll() : QByteArray();
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            return bytes;
        }
        if ((errno != EAGAIN && errno != EBUSY) || watch.hasExpired()) break;
        std::this_thread::sleep_for(kLookAgain);
    }
#else
    Q_UNUSED(watch);
#endif
    return f.seek(0) ? f.readAll() : QByteArray();
}

// Carries over what the former file gains until no other handle is open on it: one opened on it
// before it was replaced may still be written through. Its bytes are read only while no other
// handle is open, so that no write is read half made: a write lease is granted only to a handle
// alone on its file. It is taken twice, a moment apart, as a program whose open the first one
// held up has the file open by the second. The lease's break is told with a signal that is
// ignored unless handled, never with one that would end the program. Where the system grants no
// lease, the file is looked at once, after the folder is flushed. Another program's handle is
// waited for until `watch` runs out.
void carryOverUntilClosed(QFile& old, qint64& from, const QString& path, const QDeadlineTimer& watch) {
    syncFolder(path);
#ifdef Q_OS_LINUX
    const int fd = old.handle();
    int granted = 0;
    while (granted < 2 && ::fcntl(fd, F_SETSIG, SIGURG) == 0) {
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
            carryOver(old, from, path);
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            ++granted;
        } else if (errno == EAGAIN || errno == EBUSY) {
            granted = 0;
        } else {
            break;
        }
        if (granted == 2 || watch.hasExpired()) break;
        std::this_thread::sleep_for(kLookAgain);
    }
    if (granted == 2) return;
#else
    Q_UNUSED(watch);
#endif
    carryOver(old, from, path);
}

// The temporary file a file's new content is written to, where the change names none.
QString spareOf(const QString& path) {
    return path + QStringLiteral(".tmp");
}

// The name the former file of `path` is kept under from the moment it is replaced or put aside
// until what another program appends to it meanwhile is carried over, so that a program ended in
// between loses none of it: the next start reads it. Its first `read` bytes went into the file
// that took its place, which then held `placed` bytes.
QString keptName(const QString& path, qint64 read, qint64 placed) {
    return path + QStringLiteral(".%1-%2.old").arg(read).arg(placed);
}

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Keeps the file at `path` reachable under `kept` as well; false where the file system has no
// second names for a file.
bool keepUnder(const QString& path, const QString& kept) {
    std::error_code ec;
    std::filesystem::create_hard_link(nativePath(path), nativePath(kept), ec);
    return !ec;
}

// Puts `target` in place of the file at `path`, which held `seen` when it was last looked at.
// What another program has added behind `seen` since is kept, after `target`: what it added up
// to the replace is written with it, and what it adds to the former file afterwards (having
// opened it before) is carried over. The file is never cut short or rewritten in place, which
// would lose an append made at that moment. No `target` removes the file, unless something was
// added: it is put aside first, so that what is added to it meanwhile is still read. False, with
// the file left alone, when it is gone or no longer begins with `seen`.
//
// From the moment the former file leaves its name until what was appended to it is carried over,
// it is kept under a second name (keptName), which the next start reads should the program be
// ended meanwhile (carryOverKept). It is watched for another program's handle for kWatch at most.
bool replaceKeepingAdded(const QString& path, const std::optional<QByteArray>& target, const QByteArray& seen,
                         const QString& tempPath = QString()) {
    const QString temp = tempPath.isEmpty() ? spareOf(path) : tempPath;
    QFile old(path);
    if (!QFileInfo(path).isFile() || !old.open(QIODevice::ReadOnly | kUnbuffered)) return false;
    const QDeadlineTimer watch(kWatch);
    const QByteArray now = readWhole(old, watch);
    if (!now.startsWith(seen)) return false;
    const QByteArray content = target.value_or(QByteArray()) + now.mid(seen.size());
    qint64 read = now.size();
    QString kept;
    if (!target && content.isEmpty()) {
        kept = keptName(path, read, 0);
        DataStore::checkFault(FileOp::Delete, path);
        renameFile(path, kept, true);
    } else {
        writeTemp(path, temp, content);
        kept = keptName(path, read, content.size());
        if (!keepUnder(path, kept)) kept.clear();
        try {
            placeTemp(path, temp, true);
        } catch (...) {
            if (!kept.isEmpty()) QFile::remove(kept);
            throw;
        }
    }
    carryOverUntilClosed(old, read, path, watch);
    if (!kept.isEmpty()) removeFile(kept);
    return true;
}

// A former file kept under its second name (keptName) by a replace that was not finished: what
// was appended to it and is not in the file that took its place yet is appended to that file, and
// the former file goes. A former file still in its place (ended before the replace) simply goes.
// What the file gained since it was placed is the former file's additions as carried over, one
// after the other, with another program's own appends between them: those of the additions it
// holds in that order are not carried again.
void carryOverKept(const DataStore& store, const QString& name) {
    const QString path = store.fullPath(name);
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDir folder = info.dir();
    for (const QString& entry : folder.entryList({QStringLiteral("*.old")}, QDir::Files | QDir::Hidden)) {
        if (!entry.startsWith(prefix)) continue;
        const QStringList numbers = entry.mid(prefix.size()).chopped(4).split(QLatin1Char('-'));
        bool readOk = false, placedOk = false;
        const qint64 read = numbers.size() == 2 ? numbers[0].toLongLong(&readOk) : 0;
        const qint64 placed = numbers.size() == 2 ? numbers[1].toLongLong(&placedOk) : 0;
        if (!readOk || !placedOk) continue;
        const QString kept = folder.filePath(entry);
        std::error_code ec;
        const bool stillInPlace = std::filesystem::equivalent(nativePath(kept), nativePath(path), ec) && !ec;
        const QByteArray added =
            stillInPlace ? QByteArray() : readFile(kept).value_or(QByteArray()).mid(read);
        if (!added.isEmpty()) {
            const QByteArray gained = readFile(path).value_or(QByteArray()).mid(placed);
            qsizetype carried = 0;
            for (qsizetype i = 0; i < gained.size() && carried < added.size(); ++i)
                if (gained[i] == added[carried]) ++carried;
            if (carried < added.size())
                appendAtEnd(path, QFileInfo(path).isFile() ? FileOp::Append : FileOp::RecordWrite,
                            added.mid(carried), true);
        }
        removeFile(kept);
    }
}

void makeDirectory(const QString& path) {
    DataStore::checkFault(FileOp::MakeFolder, path);
    if (!QDir().mkdir(path)) throw DataError(QStringLiteral("Cannot make the folder %1").arg(path), path);
}

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// ---- The journal ----------------------------------------------------------------------------

// kAppend: bytes added at the file's end, wherever that is when they are written (another
// program may have added to the file since the change was planned).
enum Kind : quint8 { kPatch = 1, kReplace = 2, kRemove = 3, kFolder = 4, kAppend = 5 };

// One file (or folder) of a change as the journal keeps it.
struct Entry {
    quint8 kind = 0;
    QString name;         // relative name
    QString temp;         // replace: its temporary file
    bool existed = false; // the file (folder) was there before the change
    qint64 length = 0;    // patch, append: the file's length before the change
    qint64 offset = 0;    // patch, append: where the written bytes start
    QByteArray oldBytes;  // patch: the bytes under the written ones; replace, remove: the content
    QByteArray newBytes;  // patch, append: the bytes written; replace: the new content
    QByteArray newHash;   // replace: hash of the new content
};

QDataStream& operator<<(QDataStream& s, const Entry& e) {
    return s << e.kind << e.name << e.temp << e.existed << e.length << e.offset << e.oldBytes << e.newBytes
             << e.newHash;
}

QDataStream& operator>>(QDataStream& s, Entry& e) {
    return s >> e.kind >> e.name >> e.temp >> e.existed >> e.length >> e.offset >> e.oldBytes >> e.newBytes >>
           e.newHash;
}

const QByteArray kMagic = QByteArrayLiteral("JOURNAL1");

QByteArray encodeJournal(const QString& description, const QList<Entry>& entries) {
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s << description << entries;
    return kMagic + payload + hashOf(payload);
}

bool decodeJournal(const QByteArray& bytes, QString& description, QList<Entry>& entries) {
    const int hashLength = 32;
    if (bytes.size() < kMagic.size() + hashLength || !bytes.startsWith(kMagic)) return false;
    const QByteArray payload = bytes.mid(kMagic.size(), bytes.size() - kMagic.size() - hashLength);
    if (hashOf(payload) != bytes.right(hashLength)) return false;
    QDataStream s(payload);
    s.setVersion(QDataStream::Qt_6_4);
    s >> description >> entries;
    return s.status() == QDataStream::Ok;
}

// Where one file of a change stands: as before it; as before with bytes another program
// added at its end since; partly written by it; as the change leaves it; as the change leaves
// it with bytes another program added since; or changed otherwise by another program.
enum class State { Old, OldAndMore, Partial, New, NewAndMore, Other };

// `seen`, when given, takes what the file holds (nothing when it is absent).
State stateOf(const DataStore& store, const Entry& e, QByteArray* seen = nullptr) {
    const QString path = store.fullPath(e.name);
    bool other = false;
    const std::optional<QByteArray> cur = readFile(path, &other);
    if (seen) *seen = cur.value_or(QByteArray());
    switch (e.kind) {
    case kPatch:
    case kAppend: {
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
    case kReplace:
    case kRemove: {
        if (other) return State::Other;
        if (e.existed ? (cur && *cur == e.oldBytes) : !cur) return State::Old;
        if (e.kind == kReplace ? (cur && hashOf(*cur) == e.newHash) : !cur) return State::New;
        if (!cur) return State::Other;
        // Bytes another program added at the end since, behind the old content or the new one
        // (a journal of an earlier version kept only the hash of the new content).
        if (e.existed && cur->size() > e.oldBytes.size() && cur->startsWith(e.oldBytes))
            return State::OldAndMore;
        if (e.kind == kReplace && hashOf(e.newBytes) == e.newHash && cur->size() > e.newBytes.size() &&
            cur->startsWith(e.newBytes))
            return State::NewAndMore;
        // A file the change deleted that another program has made again since, writing to it:
        // what it wrote stays, and so the change is kept.
        if (e.kind == kRemove && e.existed) return State::NewAndMore;
        return State::Other;
    }
    case kFolder:
        return QFileInfo(path).isDir() ? State::New : State::Old;
    default:
        return State::Other;
    }
}

// An append: bytes added at the end of the file, over nothing that was there.
bool isAppend(const Entry& e) {
    return e.kind == kAppend || (e.kind == kPatch && e.oldBytes.isEmpty() && e.offset == e.length);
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
bool undo(const DataStore& store, const Entry& e, State state, const QByteArray& seen) {
    const QString path = store.fullPath(e.name);
    const bool appended = e.kind == kPatch || e.kind == kAppend;
    switch (state) {
    case State::Old:
        // A file the change made when it opened it, ended before its first byte: gone again.
        if (appended && !e.existed && QFileInfo(path).isFile())
            return replaceKeepingAdded(path, std::nullopt, seen);
        return true;
    case State::OldAndMore:
        return true;
    case State::NewAndMore:
    case State::Other:
        return false;
    case State::Partial:
    case State::New:
        break;
    }
    switch (e.kind) {
    case kPatch:
    case kAppend: {
        // Whatever of the change's bytes it holds, a file absent before is absent again.
        if (!e.existed) return replaceKeepingAdded(path, std::nullopt, seen);
        QByteArray before = seen.left(e.offset) + e.oldBytes + seen.mid(e.offset + e.oldBytes.size());
        before.truncate(e.length);
        // Made longer: the file is replaced, as cutting it short would lose a record another
        // program appends at that moment. Written in place only: the old bytes go back there.
        if (seen.size() > e.length) return replaceKeepingAdded(path, before, seen);
        if (before != seen) writeAt(path, FileOp::RecordWrite, e.offset, e.oldBytes);
        return true;
    }
    case kReplace:
    case kRemove:
        if (!e.existed) return replaceKeepingAdded(path, std::nullopt, seen);
        if (QFileInfo(path).isFile()) return replaceKeepingAdded(path, e.oldBytes, seen);
        // Deleted by the change: made again, never over a file another program has made since;
        // what that holds then follows the old content.
        return placeNewFile(path, spareOf(path), e.oldBytes) || replaceKeepingAdded(path, e.oldBytes, {});
    case kFolder:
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
        if (e.kind != kAppend) return false;
        break;
    case State::Old:
    case State::Partial:
        break;
    }
    switch (e.kind) {
    case kPatch:
    case kAppend: {
        // At the end, after what another program added.
        if (e.kind == kAppend && state != State::Partial) {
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
    case kReplace:
        // A journal of an earlier version kept only the hash of the new content.
        if (hashOf(e.newBytes) != e.newHash) return false;
        if (!e.existed) return placeNewFile(path, store.fullPath(e.temp), e.newBytes);
        return replaceKeepingAdded(path, e.newBytes, seen, store.fullPath(e.temp));
    case kRemove:
        // A file absent before the change (its state is then Old) is as the change leaves it.
        return !QFileInfo(path).isFile() || replaceKeepingAdded(path, std::nullopt, seen);
    case kFolder:
        makeDirectory(path);
        return true;
    default:
        return false;
    }
}

// What became of a change the program did not finish.
struct Settled {
    bool completed = false;  // made whole instead of undone
    QStringList leftAlone;   // files another program changed since, left as they are
    QStringList keptForward; // the files whose added bytes made it complete the change
};

// Undoes the change; but when a file cannot be put back without losing what another program
// added to it since, the change is completed instead, so that its files never stay out of step.
Settled settle(const DataStore& store, QList<Entry> entries) {
    // Former files kept while what was appended to them was carried over, carried over now; then
    // temporary files (the change's, and those of a start ended while it settled the change): a
    // folder the change made is removed only when empty.
    for (const Entry& e : entries)
        if (e.kind != kFolder) carryOverKept(store, e.name);
    for (const Entry& e : entries)
        for (const QString& temp : {e.temp, spareOf(e.name)})
            if (!temp.isEmpty() && QFileInfo(store.fullPath(temp)).isFile()) removeFile(store.fullPath(temp));
    QList<State> states;
    QList<QByteArray> seen;
    Settled out;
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
// put back one after the other, from the last, each through a temporary file of what it held; the
// file as the change left it goes (and frees its room) once that has taken its place. A margin
// covers what another program appends meanwhile and the folders' own growth.
qint64 roomToPutBack(const QList<Entry>& entries) {
    constexpr qint64 kBlock = 4096;
    const auto blocks = [&](qint64 bytes) { return (bytes + kBlock - 1) / kBlock * kBlock; };
    qint64 used = 0;
    qint64 most = 0;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const Entry& e = entries[i];
        qint64 temp = 0;
        qint64 freed = 0;
        switch (e.kind) {
        case kPatch:
        case kAppend: {
            // Written in place only: the old bytes go back over the new ones, needing no room.
            const qint64 after = std::max(e.length, e.offset + e.newBytes.size());
            if (e.existed && after > e.length) {
                temp = e.length;
                freed = after;
            }
            break;
        }
        case kReplace:
            temp = e.existed ? e.oldBytes.size() : 0;
            freed = e.newBytes.size();
            break;
        case kRemove:
            temp = e.existed ? e.oldBytes.size() : 0;
            break;
        default:
            break;
        }
        most = std::max(most, used + blocks(temp));
        used += blocks(temp) - blocks(freed);
    }
    return most + 8 * kBlock;
}

// Sets `bytes` of room on the disk aside in the file at `path`, for putting the change back
// should it fail (a full disk fails it at any write); the file goes right before that.
void setRoomAside(const QString& path, qint64 bytes) {
    DataStore::checkFault(FileOp::Write, path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw cannot("write", path);
#ifdef Q_OS_UNIX
    const int failed = ::posix_fallocate(f.handle(), 0, bytes);
#else
    const int failed = f.resize(bytes) ? 0 : ENOSPC;
#endif
    if (failed == 0) return;
    f.close();
    QFile::remove(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (failed == ENOSPC)
        throw DataError(QStringLiteral("Cannot write %1: the disk is full").arg(folder), folder);
    throw cannot("write", path);
}

bool g_changeInProgress = false;

} // namespace

// ---- DataChange ---------------------------------------------------------------------------

struct DataChange::Step {
    int kind = 0;
    QString name;
    QString temp;
    QByteArray bytes;                            // replace: the new content
    std::optional<QByteArray> madeFrom;          // replace: the content the new one was made from
    qint64 length = -1;                          // patch: the file's length when planned (-1: absent)
    bool atEnd = true;                           // patch: appends only, at the end whatever it is
    QList<std::pair<qint64, QByteArray>> writes; // patch: offset, bytes, in order
};

namespace {
DataError changedSince(const QString& path) {
    return DataError(QStringLiteral("Cannot write %1: it was changed while it was saved").arg(path), path);
}
} // namespace

DataChange::DataChange(const DataStore& store, QString description)
    : m_store(store), m_description(std::move(description)) {
    // A journal left by a change whose undo failed (a full disk) is finished first, before
    // this change looks at the files.
    if (m_store.changeUnsettled()) m_store.RecoverUnfinishedChange();
}

DataChange::~DataChange() = default;

DataChange::Step& DataChange::stepFor(const QString& name, int kind) {
    const QString path = m_store.fullPath(name);
    for (const auto& s : m_steps) {
        if (m_store.fullPath(s->name) != path) continue;
        if (s->kind != kind) throw std::logic_error("one kind of step per file in a change");
        return *s;
    }
    auto s = std::make_shared<Step>();
    s->kind = kind;
    s->name = name;
    if (kind == kPatch) s->length = fileLength(path);
    m_steps.append(s);
    return *s;
}

qint64 DataChange::virtualLength(const Step& step) const {
    qint64 length = std::max<qint64>(step.length, 0);
    for (const auto& [offset, bytes] : step.writes)
        length = std::max(length, offset + bytes.size());
    return length;
}

void DataChange::write(const QString& name, const QByteArray& bytes, const QString& temp,
                       const std::optional<QByteArray>& madeFrom) {
    Step& s = stepFor(name, kReplace);
    s.bytes = bytes;
    s.temp = temp.isEmpty() ? name + QStringLiteral(".tmp") : temp;
    // What the file holds now, unless the caller names what it read: the file must still hold
    // it when it is replaced, or another program's change would be lost.
    if (madeFrom)
        s.madeFrom = madeFrom;
    else if (!s.madeFrom)
        s.madeFrom = readFile(m_store.fullPath(name)).value_or(QByteArray());
}

qint64 DataChange::appendRecord(const QString& name, int recordLength, const QByteArray& record) {
    Step& s = stepFor(name, kPatch);
    const qint64 number = virtualLength(s) / recordLength + 1;
    writeRecord(name, recordLength, number, record);
    return number;
}

void DataChange::appendRecordAtEnd(const QString& name, int recordLength, const QByteArray& record) {
    if (recordLength <= 0) throw std::logic_error("record length out of range");
    Step& s = stepFor(name, kPatch);
    if (!s.atEnd || std::max<qint64>(s.length, 0) % recordLength != 0) {
        appendRecord(name, recordLength, record);
        return;
    }
    QByteArray rec = record.left(recordLength);
    rec.append(QByteArray(recordLength - rec.size(), ' '));
    s.writes.append({virtualLength(s), rec});
}

void DataChange::append(const QString& name, const QByteArray& bytes) {
    Step& s = stepFor(name, kPatch);
    s.writes.append({virtualLength(s), bytes});
}

void DataChange::writeRecord(const QString& name, int recordLength, qint64 number, const QByteArray& record) {
    if (number < 1 || recordLength <= 0) throw std::logic_error("record number out of range");
    Step& s = stepFor(name, kPatch);
    s.atEnd = false;
    QByteArray rec = record.left(recordLength);
    rec.append(QByteArray(recordLength - rec.size(), ' '));
    s.writes.append({(number - 1) * recordLength, rec});
}

void DataChange::remove(const QString& name) {
    stepFor(name, kRemove);
}

void DataChange::makeFolder(const QString& name) {
    stepFor(name, kFolder);
}

namespace {

// The journal entry of a patch or an append as the file stands now.
Entry patchEntry(const QString& path, const DataChange::Step& s, bool atEnd) {
    Entry e;
    e.kind = atEnd ? kAppend : kPatch;
    e.name = s.name;
    const qint64 length = fileLength(path);
    e.existed = length >= 0;
    e.length = std::max<qint64>(length, 0);
    if (atEnd) {
        // Taken as the file is now, not as it was planned: bytes another program added since
        // stay before the change's.
        e.offset = e.length;
        for (const auto& w : s.writes)
            e.newBytes += w.second;
        return e;
    }
    if (length != s.length) throw changedSince(path);
    qint64 from = s.writes.first().first;
    qint64 to = 0;
    for (const auto& [offset, bytes] : s.writes) {
        from = std::min(from, offset);
        to = std::max(to, offset + bytes.size());
    }
    e.offset = from;
    if (e.existed && from < e.length) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(from)) throw cannot("read", path);
        e.oldBytes = f.read(std::min(to, e.length) - from);
    }
    e.newBytes = e.oldBytes;
    e.newBytes.append(QByteArray(to - from - e.newBytes.size(), '\0'));
    for (const auto& [offset, bytes] : s.writes)
        e.newBytes.replace(offset - from, bytes.size(), bytes);
    return e;
}

// The journal entry of a replace or a delete as the file stands now.
Entry wholeFileEntry(const QString& path, const DataChange::Step& s) {
    Entry e;
    e.kind = quint8(s.kind);
    e.name = s.name;
    e.temp = s.temp;
    bool other = false;
    const auto cur = readFile(path, &other);
    if (other) throw DataError(QStringLiteral("Cannot write %1: a folder is in its place").arg(path), path);
    if (s.kind == kReplace && s.madeFrom && cur.value_or(QByteArray()) != *s.madeFrom)
        throw changedSince(path);
    e.existed = bool(cur);
    e.oldBytes = cur.value_or(QByteArray());
    if (s.kind == kReplace) {
        e.newBytes = s.bytes;
        e.newHash = hashOf(s.bytes);
    }
    return e;
}

bool sameFile(const Entry& a, const Entry& b) {
    return a.existed == b.existed && a.length == b.length && a.offset == b.offset && a.oldBytes == b.oldBytes;
}

} // namespace

void DataChange::commit() {
    if (m_done) throw std::logic_error("a change is made once");
    if (g_changeInProgress) throw std::logic_error("one change at a time");
    g_changeInProgress = true;
    struct Clear {
        ~Clear() { g_changeInProgress = false; }
    } clear;

    // What each file holds now, and what the change puts there. Folders first.
    QList<Entry> entries;
    QList<const Step*> ordered;
    for (const auto& s : m_steps)
        if (s->kind == kFolder) ordered << s.get();
    for (const auto& s : m_steps)
        if (s->kind != kFolder && !(s->kind == kPatch && s->writes.isEmpty())) ordered << s.get();
    const auto entryOf = [&](const Step& s) {
        const QString path = m_store.fullPath(s.name);
        if (s.kind == kPatch) return patchEntry(path, s, s.atEnd);
        if (s.kind == kFolder) {
            Entry e;
            e.kind = kFolder;
            e.name = s.name;
            e.existed = QFileInfo::exists(path);
            return e;
        }
        return wholeFileEntry(path, s);
    };
    const auto writeJournal = [&] {
        try {
            replaceFile(m_store.fullPath(DataStore::kJournal), m_store.fullPath(DataStore::kJournalTemp),
                        encodeJournal(m_description, entries));
        } catch (const DataError&) {
            QFile::remove(m_store.fullPath(DataStore::kJournalTemp));
            throw;
        }
    };
    const QString room = m_store.fullPath(DataStore::kRoom);
    QFile::remove(m_store.fullPath(DataStore::kFailedMark));
    try {
        for (const Step* s : ordered)
            entries << entryOf(*s);
        writeJournal();
        try {
            setRoomAside(room, roomToPutBack(entries));
        } catch (const DataError&) {
            QFile::remove(m_store.fullPath(DataStore::kJournal));
            throw;
        }
    } catch (DataError& e) {
        e.setNothingChanged(); // no file of the change was touched yet
        throw;
    }

    try {
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            Entry& e = entries[i];
            const QString path = m_store.fullPath(e.name);
            // Each file is looked at again right before it is written, as another program may
            // have changed it since the journal was made: an append then goes after what was
            // added (and the journal says so first); any other change is refused.
            while (e.kind != kFolder) {
                const Entry now = entryOf(*ordered[i]);
                if (sameFile(now, e)) break;
                if (e.kind != kAppend) throw changedSince(path);
                e = now;
                writeJournal();
            }
            switch (e.kind) {
            case kFolder:
                if (!e.existed) makeDirectory(path);
                break;
            // A file another program adds to while it is replaced or deleted keeps what it added,
            // behind the new content; one it makes meanwhile where there was none is not
            // written over.
            case kReplace:
                if (e.existed ? !replaceKeepingAdded(path, e.newBytes, e.oldBytes, m_store.fullPath(e.temp))
                              : !placeNewFile(path, m_store.fullPath(e.temp), e.newBytes))
                    throw changedSince(path);
                break;
            case kRemove:
                if (e.existed && !replaceKeepingAdded(path, std::nullopt, e.oldBytes))
                    throw changedSince(path);
                break;
            case kPatch:
            case kAppend: {
                const FileOp op = e.offset >= e.length && e.existed ? FileOp::Append : FileOp::RecordWrite;
                if (!isAppend(e)) {
                    writeAt(path, op, e.offset, e.newBytes);
                    break;
                }
                // In append mode, so that bytes another program adds after the look above are
                // never written over: ours go after them, and the journal is made to say so.
                const qint64 at = appendAtEnd(path, op, e.newBytes);
                if (at == e.offset) break;
                e.existed = e.existed || at > 0;
                e.offset = e.length = at;
                writeJournal();
                // Records appended by number are then out of their place: the change is refused.
                if (e.kind == kPatch) throw changedSince(path);
                break;
            }
            }
        }
        removeFile(m_store.fullPath(DataStore::kJournal));
        QFile::remove(room);
    } catch (DataError& failure) {
        // Undo what was made (or, where another program added to a file since, complete it), in
        // the room set aside for it; when even that fails the journal stays, for the next start,
        // marked as the journal of a change that failed.
        QFile::remove(room);
        bool completed = false;
        bool undone = false;
        try {
            completed = settle(m_store, entries).completed;
            undone = !completed;
            QFile::remove(m_store.fullPath(DataStore::kJournal));
        } catch (const DataError&) {
            QFile(m_store.fullPath(DataStore::kFailedMark)).open(QIODevice::WriteOnly);
        }
        if (undone) failure.setNothingChanged();
        if (!completed) throw;
    }
    m_done = true;
}

// ---- DataStore ----------------------------------------------------------------------------

void DataStore::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

void DataStore::checkFault(FileOp op, const QString& path, bool midway) {
    if (faultHook()) faultHook()(op, path, midway);
}

QString DataStore::RecoverUnfinishedChange() const {
    // A journal never put in place: the change it was for had not touched a file. The room set
    // aside for putting a change back is not needed any more.
    QFile::remove(fullPath(kJournalTemp));
    QFile::remove(fullPath(kRoom));
    const QString journal = fullPath(kJournal);
    const QString failedMark = fullPath(kFailedMark);
    if (!QFileInfo(journal).isFile()) {
        QFile::remove(failedMark);
        return QString();
    }
    // The journal of a change that failed and could not be put back then, rather than one the
    // program was ended in, is marked so.
    const bool failed = QFileInfo(failedMark).isFile();
    QString description;
    QList<Entry> entries;
    if (!decodeJournal(read(kJournal), description, entries)) {
        removeFile(journal);
        QFile::remove(failedMark);
        return QStringLiteral("The record of the last change, %1, is damaged.\n"
                              "That change may not have been saved completely.")
            .arg(journal);
    }
    const Settled settled = settle(*this, entries);
    removeFile(journal);
    QFile::remove(failedMark);
    QString message =
        (failed ? QStringLiteral("Saving %1 failed, and what was saved of it could not be undone then.\n")
                : QStringLiteral("The program was ended before it had finished saving %1.\n"))
            .arg(description);
    message += settled.completed
                   ? QStringLiteral("Another program has since added to %1, so that change was completed; "
                                    "the data is as it was after it.")
                         .arg(settled.keptForward.join(QStringLiteral(", ")))
                   : QStringLiteral("That change was not saved; the data is as it was before it.");
    if (!settled.leftAlone.isEmpty())
        message += QStringLiteral(
                       "\nThese files were changed since by another program and were left as they are:\n") +
                   settled.leftAlone.join(QLatin1Char('\n'));
    return message;
}
