#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The data folder and its file routines. Every data file and folder is named by a
// relative name that starts with "/" or "\" (mixed freely); both become the native
// separator when the full path is formed. "/Backup" mirrors the data folder.
//
// Writes are crash-safe: a whole-file write goes to a temporary file that is renamed
// into place, so a failed save never leaves a data file truncated or missing.
// File-system failures throw DataError.
class DataStore {
public:
    explicit DataStore(QString folder);

    const QString& folder() const { return m_folder; }
    QString fullPath(const QString& relative) const;
    static QString backupName(const QString& relative) { return QStringLiteral("/Backup") + relative; }

    // True when the file is present; a missing file whose backup copy exists is put back first.
    bool DataFileExists(const QString& name) const;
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
    void ReplaceDataFile(const QString& from, const QString& to) const;
    // Moves a file onto another name in one step, replacing what is there.
    void moveOnto(const QString& from, const QString& to) const;
    static void CopyFile(const QString& sourcePath, const QString& destinationPath);
    void CopyDataFile(const QString& source, const QString& destination) const;
    // Record count rounded half to even; 0 when the file is absent.
    qint64 FileRecordCount(const QString& name, int recordLength) const;

    // Whole-file access.
    QByteArray read(const QString& name) const;                // throws when it cannot be read
    std::optional<QByteArray> readIfExists(const QString& name) const; // no restore
    void write(const QString& name, const QByteArray& bytes) const;  // temp file + rename
    void append(const QString& name, const QByteArray& bytes) const;
    QStringList fileNames(const QString& folder) const;         // plain files, sorted by name
    // Sub-folders, unsorted, as the file system spells their names.
    QByteArrayList folderNameBytes(const QString& folder) const;

private:
    QString m_folder;
};
