#include "core/DataStore.h"

#include "core/DataError.h"
#include "core/WriteHalves.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {
// Unbuffered, so that a short write (a full disk) shows in the count write() returns
// instead of being lost in a later flush.
constexpr QIODevice::OpenMode kWriteOnly = QIODevice::WriteOnly | QIODevice::Unbuffered;

using datastore::writeHalves;

// A folder where a data file belongs: the file reads as missing (nothing can be put back over a
// folder), and the user is told.
bool folderInPlace(const QString& path, const DataStore::DamageHandler& handler) {
    if (!QFileInfo(path).isDir()) return false;
    if (handler) handler(DataError::folderInPlace(path, false));
    return true;
}
} // namespace

namespace {
DataStore::ReadFaultHook& readFaultHook() {
    static DataStore::ReadFaultHook hook;
    return hook;
}
} // namespace

void DataStore::setReadFaultHook(ReadFaultHook hook) {
    readFaultHook() = std::move(hook);
}

void DataStore::checkReadFault(const QString& path) {
    if (readFaultHook()) readFaultHook()(path);
}

DataStore::DataStore(QString folder) : m_folder(std::move(folder)) {
    while (m_folder.endsWith(QLatin1Char('/')) && m_folder.size() > 1)
        m_folder.chop(1);
}

void DataStore::reportDamaged(const QString& name, const std::optional<SeqFault>& fault) const {
    if (!fault || !m_damageHandler) return;
    // A record file's fault has no line: its item is the record.
    if (fault->line == 0) {
        const QString path = fullPath(name);
        const QString message = fault->kind == SeqFault::Kind::Unreadable
                                    ? QStringLiteral("The file %1 is damaged: record %2 cannot be read.")
                                    : QStringLiteral("The file %1 is damaged: it ends before record %2.");
        m_damageHandler(DataError::damagedRecords(message.arg(path).arg(fault->item), path));
        return;
    }
    m_damageHandler(
        DataError::damaged(fullPath(name), fault->item, fault->line, fault->kind == SeqFault::Kind::Missing));
}

void DataStore::reportFailure(const DataError& error) const {
    if (m_damageHandler) m_damageHandler(error);
}

bool DataStore::changeUnsettled() const {
    return QFileInfo(fullPath(kJournal)).isFile();
}

QString DataStore::fullPath(const QString& relative) const {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return m_folder + rel;
}

bool DataStore::fileExists(const QString& name) const {
    settleFailedChange();
    const QFileInfo fi(fullPath(name));
    return fi.exists() && fi.isFile() && !fi.isHidden();
}

bool DataStore::folderExists(const QString& name) const {
    settleFailedChange();
    return QFileInfo(fullPath(name)).isDir();
}

bool DataStore::DataFileExists(const QString& name) const {
    if (fileExists(name)) return true;
    const QString backup = backupName(name);
    // A folder in its place reads as missing and is told; the backup copy is never put back
    // over it.
    if (folderInPlace(fullPath(name), m_damageHandler)) return false;
    if (!fileExists(backup)) return false;
    CopyFile(fullPath(backup), fullPath(name));
    return true;
}

bool DataStore::filledDataFileExists(const QString& name) const {
    if (!DataFileExists(name)) return false;
    const QString backup = backupName(name);
    if (QFileInfo(fullPath(name)).size() > 0 || !fileExists(backup) ||
        QFileInfo(fullPath(backup)).size() == 0)
        return true;
    // Told before the copy, so that a copy that fails leaves the file unread, never saved over.
    reportDamaged(name, SeqFault{SeqFault::Kind::Missing, 1, 0});
    CopyFile(fullPath(backup), fullPath(name));
    return true;
}

void DataStore::KillIfExists(const QString& name) const {
    const QString path = fullPath(name);
    const QFileInfo fi(path);
    if (!fi.exists() || fi.isDir()) return;
    checkFault(FileOp::Delete, path);
    if (!QFile::remove(path)) throw DataError(QStringLiteral("Cannot delete %1").arg(path), path);
}

void DataStore::DeleteDataFile(const QString& name) const {
    KillIfExists(backupName(name));
    KillIfExists(name);
}

void DataStore::MakeFolder(const QString& name) const {
    const QString path = fullPath(name);
    if (QFileInfo::exists(path)) return;
    checkFault(FileOp::MakeFolder, path);
    if (!QDir().mkdir(path)) throw DataError(QStringLiteral("Cannot make the folder %1").arg(path), path);
}

void DataStore::removeFolderIfEmpty(const QString& name) const {
    const QString path = fullPath(name);
    if (QFileInfo(path).isDir()) QDir().rmdir(path);
}

void DataStore::CopyFile(const QString& sourcePath, const QString& destinationPath) {
    checkReadFault(sourcePath);
    QFile src(sourcePath);
    if (!src.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("Cannot read %1").arg(sourcePath), sourcePath);
    const QByteArray bytes = src.readAll();
    checkFault(FileOp::Write, destinationPath);
    QSaveFile dst(destinationPath);
    if (!dst.open(kWriteOnly) || !writeHalves(dst, FileOp::Write, destinationPath, bytes) || !dst.commit())
        throw DataError(QStringLiteral("Cannot write %1").arg(destinationPath), destinationPath);
}

void DataStore::CopyDataFile(const QString& source, const QString& destination) const {
    settleFailedChange();
    CopyFile(fullPath(source), fullPath(destination));
}

qint64 DataStore::FileRecordCount(const QString& name, int recordLength) const {
    if (recordLength <= 0 || !DataFileExists(name)) return 0;
    const qint64 size = QFileInfo(fullPath(name)).size();
    // Round half to even, as the stored counts have always been taken.
    const qint64 whole = size / recordLength;
    const qint64 rest2 = (size % recordLength) * 2;
    // A length that is not a whole number of records: the file was cut short. It is read as far
    // as it goes, and the user is told.
    if (rest2 != 0 && m_damageHandler) {
        const QString path = fullPath(name);
        m_damageHandler(DataError::damagedRecords(
            QStringLiteral("The file %1 is damaged: it ends in the middle of record %2.")
                .arg(path)
                .arg(whole + 1),
            path));
    }
    if (rest2 > recordLength || (rest2 == recordLength && (whole % 2) == 1)) return whole + 1;
    return whole;
}

QByteArray DataStore::read(const QString& name) const {
    settleFailedChange();
    const QString path = fullPath(name);
    checkReadFault(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("Cannot read %1").arg(path), path);
    QByteArray bytes = f.readAll();
    // A read that fails part of the way (an error of the disk) gives no file of fewer bytes.
    if (f.error() != QFileDevice::NoError) throw DataError(QStringLiteral("Cannot read %1").arg(path), path);
    return bytes;
}

std::optional<QByteArray> DataStore::readIfExists(const QString& name) const {
    if (!fileExists(name)) {
        folderInPlace(fullPath(name), m_damageHandler);
        return std::nullopt;
    }
    return read(name);
}

void DataStore::write(const QString& name, const QByteArray& bytes) const {
    const QString path = fullPath(name);
    checkFault(FileOp::Write, path);
    if (QFileInfo(path).isDir()) throw DataError::folderInPlace(path, true);
    QSaveFile f(path);
    if (!f.open(kWriteOnly) || !writeHalves(f, FileOp::Write, path, bytes) || !f.commit())
        throw DataError(QStringLiteral("Cannot write %1").arg(path), path);
}

QStringList DataStore::fileNames(const QString& folder) const {
    return dataFileNames(folder, QString());
}

QStringList DataStore::dataFileNames(const QString& folder, const QString& suffix) const {
    settleFailedChange();
    QStringList folders; // sub-folders named as data files
#ifdef Q_OS_UNIX
    // Straight from the directory listing, as QDir lists plain files: regular files and links
    // to them, no hidden ones, sorted by name; only a link or an entry of unknown kind is
    // looked at. A folder of ten thousand invoices is listed without a look at each file.
    QStringList names;
    const QByteArray path = QFile::encodeName(fullPath(folder));
    DIR* dir = ::opendir(path.constData());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.') continue;
        bool isFile = e->d_type == DT_REG;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st;
            const bool found = ::stat((path + '/' + n).constData(), &st) == 0;
            isFile = found && S_ISREG(st.st_mode);
            isDir = found && S_ISDIR(st.st_mode);
        }
        if (isFile) {
            names << QFile::decodeName(n);
        } else if (isDir && !suffix.isEmpty()) {
            const QString name = QFile::decodeName(n);
            if (name.endsWith(suffix, Qt::CaseInsensitive)) folders << name;
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
#else
    const QDir dir(fullPath(folder));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    if (!suffix.isEmpty())
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (name.endsWith(suffix, Qt::CaseInsensitive)) folders << name;
#endif
    std::sort(folders.begin(), folders.end());
    QString base = fullPath(folder);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    for (const QString& name : folders)
        folderInPlace(base + name, m_damageHandler);
    return names;
}

QByteArrayList DataStore::folderNameBytes(const QString& folder) const {
    settleFailedChange();
    QByteArrayList names;
#ifdef Q_OS_UNIX
    // Straight from the directory listing: a folder with tens of thousands of entries is
    // listed in a few milliseconds, without a look at each entry.
    const QByteArray path = QFile::encodeName(fullPath(folder));
    DIR* dir = ::opendir(path.constData());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st;
            isDir = ::stat((path + '/' + n).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir) names << QByteArray(n);
    }
    ::closedir(dir);
#else
    QDirIterator it(fullPath(folder), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names << QFile::encodeName(it.fileName());
    }
#endif
    return names;
}
