#include "core/KeptAdditions.h"

#include "core/ChangeFiles.h"
#include "core/DataError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace datachange {

namespace {

// Renames the former file from one second name to the next, so that the name says how far its
// carry-over got. Another former file of the same file may stand under that name (changes ended
// one after the other, and a start that could not carry them over): it is never written over but
// carried over first, and so goes.
void recordProgress(QString& kept, const QString& path, const KeptProgress& progress) {
    if (kept.isEmpty()) return;
    const QString next = keptName(path, progress);
    if (next == kept) return;
    DataStore::checkFault(FileOp::Rename, kept);
    if (!renameFile(kept, next, false)) {
        if (const auto other = keptProgress(QFileInfo(path).fileName(), QFileInfo(next).fileName()))
            carryOverOne(next, path, *other);
        if (!renameFile(kept, next, false))
            throw DataError(QStringLiteral("Cannot rename %1 to %2").arg(kept, next), next);
    }
    kept = next;
}

// Appends `piece`, the former file's bytes from `progress.carried` on, to the file at `path` in
// one write, so that another program's records never come between its bytes. The second name
// says first that the piece is on its way and how long the file was before it, and once it is
// written that it is carried; `progress` then says so too.
void carryPiece(QString& kept, const QString& path, KeptProgress& progress, const QByteArray& piece) {
    progress.length = std::max<qint64>(fileLength(path), 0);
    progress.piece = piece.size();
    recordProgress(kept, path, progress);
    const qint64 at =
        appendAtEnd(path, QFileInfo(path).isFile() ? FileOp::Append : FileOp::RecordWrite, piece, true);
    progress.carried += piece.size();
    progress.length = at + piece.size();
    progress.piece = 0;
    recordProgress(kept, path, progress);
}

// Adds to the file at `path` what its former file, still open as `old`, has gained behind
// `progress.carried` since (another program that had opened it before it was replaced writes
// there), until nothing more comes.
void carryOver(QFile& old, KeptProgress& progress, QString& kept, const QString& path) {
    for (;;) {
        if (!old.seek(progress.carried)) throw cannot("read", path);
        const QByteArray more = old.readAll();
        if (more.isEmpty()) return;
        carryPiece(kept, path, progress, more);
    }
}

} // namespace

// The pause between two looks at a file another program holds open.
constexpr std::chrono::microseconds kLookAgain{200};

#ifdef Q_OS_LINUX
// Runs `work` while the handle `fd` holds a write lease on its file, which the system grants only
// to a handle alone on its file: no other handle is open meanwhile. Waits for such a moment until
// `watch` runs out. The lease's break is told with a signal that is ignored unless handled, never
// with one that would end the program. False, with `work` not run, when no lease was granted.
template <typename Work> bool underLease(int fd, const QDeadlineTimer& watch, Work&& work) {
    while (::fcntl(fd, F_SETSIG, SIGURG) == 0) {
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
            work();
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            return true;
        }
        if ((errno != EAGAIN && errno != EBUSY) || watch.hasExpired()) break;
        std::this_thread::sleep_for(kLookAgain);
    }
    return false;
}
#endif

// Reads the open file from its start, at a moment no other handle is open on it (where the
// system tells it, through a write lease), so that no write of another program is read half
// made. Waits for such a moment until `watch` runs out.
QByteArray readWhole(QFile& f, const QDeadlineTimer& watch) {
#ifdef Q_OS_LINUX
    QByteArray bytes;
    if (underLease(f.handle(), watch, [&] { bytes = f.seek(0) ? f.readAll() : QByteArray(); })) return bytes;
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
void carryOverUntilClosed(QFile& old, KeptProgress& progress, QString& kept, const QString& path,
                          const QDeadlineTimer& watch) {
    syncFolder(path);
#ifdef Q_OS_LINUX
    const int fd = old.handle();
    int granted = 0;
    while (granted < 2 && ::fcntl(fd, F_SETSIG, SIGURG) == 0) {
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
            carryOver(old, progress, kept, path);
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
    carryOver(old, progress, kept, path);
}

bool cutBack(const QString& path, qint64 length, qint64 offset, const QByteArray& oldBytes,
             const QByteArray& seen) {
#ifdef Q_OS_LINUX
    // Told before the lease is taken: what a test does there may open the file.
    DataStore::checkFault(FileOp::Delete, path);
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadWrite | kUnbuffered)) return false;
    bool unchanged = false;
    bool written = false;
    const bool leased = underLease(f.handle(), QDeadlineTimer(kWatch), [&] {
        // No other handle is open: nothing is appended while the file is looked at and cut.
        const QByteArray tail = f.seek(offset) ? f.readAll() : QByteArray();
        unchanged = f.size() == seen.size() && tail == seen.mid(offset);
        // Cut first: ended in between, the file holds no byte of the change behind its length
        // that could be taken for another program's; then the old bytes go back in place. A test
        // may end the program between the two (the hook must not open the file: the lease
        // would break).
        if (!unchanged || !f.resize(length) || !syncFile(f)) return;
        if (!oldBytes.isEmpty()) {
            DataStore::checkFault(FileOp::RecordWrite, path);
            if (!f.seek(offset) || f.write(oldBytes) != oldBytes.size() || !syncFile(f)) return;
        }
        written = true;
    });
    if (!leased || !unchanged) return false;
    if (!written) throw cannot("write", path);
    return true;
#else
    Q_UNUSED(length);
    Q_UNUSED(offset);
    Q_UNUSED(oldBytes);
    Q_UNUSED(seen);
    Q_UNUSED(path);
#endif
    return false;
}

// The temporary file a file's new content is written to, where the change names none.
QString spareOf(const QString& path) {
    return path + QStringLiteral(".tmp");
}

// The name the former file of `path` is kept under from the moment it is replaced or put aside
// until what another program appends to it meanwhile is carried over, so that a program ended in
// between loses none of it: the next start reads it. The name says how far the carry-over got:
// "<file>.<carried>-<length>-<piece>.old".
QString keptName(const QString& path, const KeptProgress& progress) {
    return path +
           QStringLiteral(".%1-%2-%3.old").arg(progress.carried).arg(progress.length).arg(progress.piece);
}

std::optional<KeptProgress> keptProgress(const QString& fileName, const QString& keptFileName) {
    const QString prefix = fileName + QLatin1Char('.');
    // The ".old" behind the numbers, not the prefix's own dot ("CustomerData.txt.old").
    if (keptFileName.size() < prefix.size() + 4 || !keptFileName.startsWith(prefix) ||
        !keptFileName.endsWith(QLatin1String(".old")))
        return std::nullopt;
    const QStringList numbers = keptFileName.mid(prefix.size()).chopped(4).split(QLatin1Char('-'));
    if (numbers.size() != 2 && numbers.size() != 3) return std::nullopt;
    qint64 values[3] = {0, 0, -1};
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        values[i] = numbers[i].toLongLong(&ok);
        if (!ok || values[i] < 0 || numbers[i].startsWith(QLatin1Char('+'))) return std::nullopt;
    }
    return KeptProgress{values[0], values[1], values[2]};
}

QByteArray stillToCarry(const QByteArray& former, const KeptProgress& progress, const QByteArray& file) {
    qint64 carried = std::min<qint64>(progress.carried, former.size());
    // A name of an earlier version: all the additions behind `carried` count as one piece.
    const qint64 pieceSize = progress.piece < 0 ? former.size() - carried : progress.piece;
    const QByteArray piece = former.mid(carried, pieceSize);
    // The piece on its way went in whole, in one write, at the file's end as it was then or
    // behind what another program appended there first; else not at all.
    if (!piece.isEmpty() && piece.size() == pieceSize && file.indexOf(piece, progress.length) >= 0)
        carried += piece.size();
    return former.mid(carried);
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
// the file left alone, when it is gone or no longer begins with `seen` (or a former file of it
// was still to be carried over: that is done).
//
// From the moment the former file leaves its name until what was appended to it is carried over,
// it is kept under a second name (keptName), which the next start reads should the program be
// ended meanwhile (carryOverKept). It is watched for another program's handle for kWatch at most.
bool replaceKeepingAdded(const QString& path, const std::optional<QByteArray>& target, const QByteArray& seen,
                         const QString& tempPath) {
    const QString temp = tempPath.isEmpty() ? spareOf(path) : tempPath;
    QFile old(path);
    if (!QFileInfo(path).isFile() || !old.open(QIODevice::ReadOnly | kUnbuffered)) return false;
    const QDeadlineTimer watch(kWatch);
    const QByteArray now = readWhole(old, watch);
    if (!now.startsWith(seen)) return false;
    const QByteArray content = target.value_or(QByteArray()) + now.mid(seen.size());
    KeptProgress progress{now.size(), content.size(), 0};
    QString kept = keptName(path, progress);
    // A former file of an earlier change left under that very name (its start was ended before
    // it was carried over) is carried over now; the file then holds more than was looked at.
    if (QFileInfo::exists(kept)) {
        carryOverKept(path);
        return false;
    }
    if (!target && content.isEmpty()) {
        DataStore::checkFault(FileOp::Delete, path);
        // Never over another former file, should one have taken the name since the look above.
        if (!renameFile(path, kept, false)) {
            carryOverKept(path);
            return false;
        }
    } else {
        writeTemp(path, temp, content);
        // Where the file system has no second names for a file, the former file is carried over
        // at once, without one.
        if (!keepUnder(path, kept)) kept.clear();
        try {
            placeTemp(path, temp, true);
        } catch (...) {
            if (!kept.isEmpty()) QFile::remove(kept);
            throw;
        }
    }
    carryOverUntilClosed(old, progress, kept, path, watch);
    if (!kept.isEmpty()) removeFile(kept);
    return true;
}

bool carryOverOne(const QString& kept, const QString& path, const KeptProgress& progress) {
    QString name = kept;
    bool carried = false;
    std::error_code ec;
    const bool stillInPlace = std::filesystem::equivalent(nativePath(kept), nativePath(path), ec) && !ec;
    if (!stillInPlace) {
        const QByteArray former = readFile(kept).value_or(QByteArray());
        const QByteArray rest = stillToCarry(former, progress, readFile(path).value_or(QByteArray()));
        if (!rest.isEmpty()) {
            // As a change carries it: the name says first that the rest is on its way.
            KeptProgress now = progress;
            now.carried = former.size() - rest.size();
            carryPiece(name, path, now, rest);
            carried = true;
        }
    }
    removeFile(name);
    return carried;
}

bool carryOverKept(const QString& path) {
    const QFileInfo info(path);
    const QDir folder = info.dir();
    bool carried = false;
    for (const QString& entry : folder.entryList({QStringLiteral("*.old")}, QDir::Files | QDir::Hidden)) {
        const std::optional<KeptProgress> progress = keptProgress(info.fileName(), entry);
        const QString kept = folder.filePath(entry);
        // One carried over already, with another of the same file whose name it was to take.
        if (!progress || !QFileInfo(kept).isFile()) continue;
        carried = carryOverOne(kept, path, *progress) || carried;
    }
    return carried;
}

namespace {

// The folders the list at `listPath` names, relative to the data folder.
QStringList listedFolders(const QString& listPath) {
    const std::optional<QByteArray> bytes = readFile(listPath);
    QStringList folders;
    if (!bytes) return folders;
    for (const QByteArray& line : bytes->split('\n')) {
        const QByteArray name = line.endsWith('\r') ? line.chopped(1) : line;
        if (!name.isEmpty()) folders << QString::fromUtf8(name);
    }
    return folders;
}

// The relative folder of a relative file name ("/" for the data folder itself).
QString folderOf(const QString& name) {
    QString rel = name;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : rel.left(slash);
}

// The former files kept in `folder` (a full path), sorted, with the file each is of.
QList<std::pair<QString, QString>> keptIn(const QString& folder, bool subfolders) {
    QDirIterator it(folder, {QStringLiteral("*.old")}, QDir::Files | QDir::Hidden,
                    subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList found;
    while (it.hasNext())
        found << it.next();
    std::sort(found.begin(), found.end());
    QList<std::pair<QString, QString>> kept;
    for (const QString& path : found) {
        // The data file is the name before the numbers.
        const QString name = QFileInfo(path).fileName();
        const qsizetype numbers = name.lastIndexOf(QLatin1Char('.'), name.size() - 5);
        if (numbers <= 0 || !keptProgress(name.left(numbers), name)) continue;
        kept.append({path, QFileInfo(path).dir().filePath(name.left(numbers))});
    }
    return kept;
}

} // namespace

QByteArray keptFoldersList(const QString& dataFolder, const QStringList& names) {
    QStringList folders = listedFolders(dataFolder + DataStore::kKeptFolders);
    const qsizetype known = folders.size();
    // The data folder itself is always looked through: listed, it would only cost a write.
    for (const QString& name : names)
        if (const QString folder = folderOf(name); folder != QStringLiteral("/") && !folders.contains(folder))
            folders << folder;
    if (folders.size() == known) return {};
    return (folders.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void noteKeptFolders(const QString& dataFolder, const QStringList& names) {
    writeKeptFolders(dataFolder, keptFoldersList(dataFolder, names));
}

void writeKeptFolders(const QString& dataFolder, const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    // Through a temporary file, flushed, as the journal is; not a step of the change itself, so
    // not told to the fault hook: a list that names a folder more is harmless.
    const QString list = dataFolder + DataStore::kKeptFolders;
    const QString temp = list + QStringLiteral(".tmp");
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
        !syncFile(f)) {
        f.close();
        QFile::remove(temp);
        throw cannot("write", list);
    }
    f.close();
    std::error_code ec;
    std::filesystem::rename(nativePath(temp), nativePath(list), ec);
    if (ec) {
        QFile::remove(temp);
        throw cannot("write", list);
    }
    syncFolder(list);
}

QStringList sweepKept(const QString& dataFolder, bool journalDamaged) {
    const QString list = dataFolder + DataStore::kKeptFolders;
    QList<std::pair<QString, QString>> found;
    if (journalDamaged && !QFileInfo(list).isFile()) {
        found = keptIn(dataFolder, true);
    } else {
        QStringList folders = listedFolders(list);
        if (!folders.contains(QStringLiteral("/"))) folders.prepend(QStringLiteral("/"));
        for (const QString& folder : folders)
            found += keptIn(folder == QStringLiteral("/") ? dataFolder : dataFolder + folder, false);
    }
    QStringList carried;
    for (const auto& [kept, path] : found) {
        if (!QFileInfo(kept).isFile()) continue; // carried over with another of its file
        if (carryOverKept(path) && !carried.contains(path)) carried << path;
    }
    return carried;
}

void forgetKeptFolders(const QString& dataFolder) {
    QFile::remove(dataFolder + DataStore::kKeptFolders);
}

} // namespace datachange
