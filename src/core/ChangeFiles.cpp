#include "core/ChangeFiles.h"

#include "core/DataError.h"
#include "core/WriteHalves.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace datachange {

using datastore::writeHalves;

namespace {
DataStore::FaultHook& faultHook() {
    static DataStore::FaultHook hook;
    return hook;
}
} // namespace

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

// The file's content; nothing when it is absent. A folder in its place reads as `other`.
std::optional<QByteArray> readFile(const QString& path, bool* other) {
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
qint64 appendAtEnd(const QString& path, FileOp op, const QByteArray& bytes, bool whole) {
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

void makeDirectory(const QString& path) {
    DataStore::checkFault(FileOp::MakeFolder, path);
    if (!QDir().mkdir(path)) throw DataError(QStringLiteral("Cannot make the folder %1").arg(path), path);
}

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Sets `bytes` of room on the disk aside in the file at `path`, for putting the change back
// should it fail (a full disk fails it at any write); the file goes right before that. False,
// with no file left, when the disk has not that much room.
bool setRoomAside(const QString& path, qint64 bytes) {
    DataStore::checkFault(FileOp::Write, path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw cannot("write", path);
#ifdef Q_OS_UNIX
    const int failed = ::posix_fallocate(f.handle(), 0, bytes);
#else
    const int failed = f.resize(bytes) ? 0 : ENOSPC;
#endif
    if (failed == 0) return true;
    f.close();
    QFile::remove(path);
    if (failed == ENOSPC) return false;
    throw cannot("write", path);
}

} // namespace datachange

// ---- The fault hook the routines above tell ----------------------------------------------

void DataStore::setFaultHook(FaultHook hook) {
    datachange::faultHook() = std::move(hook);
}

void DataStore::checkFault(FileOp op, const QString& path, bool midway) {
    if (datachange::faultHook()) datachange::faultHook()(op, path, midway);
}
