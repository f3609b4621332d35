#pragma once

#include "core/DataStore.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The file routines a change and its recovery are made of. Each tells the store's fault hook
// before it changes a file, so that a test can make it fail or end the program there.
namespace datachange {

constexpr QIODevice::OpenMode kUnbuffered = QIODevice::Unbuffered;

DataError cannot(const char* what, const QString& path);

// Flushes the file's bytes (the folder's entries) to the disk.
bool syncFile(QFile& f);
void syncFolder(const QString& path);

// The file's content; nothing when it is absent. A folder in its place reads as `other`.
std::optional<QByteArray> readFile(const QString& path, bool* other = nullptr);
// The file's length; -1 when there is no plain file.
qint64 fileLength(const QString& path);
// Opens a file to write it; a file the open makes is told to the fault hook before its first byte.
bool openToWrite(QFile& f, QIODevice::OpenMode mode);
// Renames `from` to `to`. Without `replace` a file at `to` is never written over: false then.
bool renameFile(const QString& from, const QString& to, bool replace);
// Writes `bytes` to the temporary file of `path`, flushed to the disk.
void writeTemp(const QString& path, const QString& tempPath, const QByteArray& bytes);
// Renames the temporary file into place; it goes when that fails.
bool placeTemp(const QString& path, const QString& tempPath, bool replace);
// A whole file through its temporary file.
void replaceFile(const QString& path, const QString& tempPath, const QByteArray& bytes);
// Makes a file that is not there; false, with nothing made, when another program made it meanwhile.
bool placeNewFile(const QString& path, const QString& tempPath, const QByteArray& bytes);
// Writes `bytes` in place at `offset`.
void writeAt(const QString& path, FileOp op, qint64 offset, const QByteArray& bytes);
// Appends `bytes` in append mode as one write (two halves under a test's fault hook, unless
// `whole`), after whatever another program added up to that moment; returns where they start.
qint64 appendAtEnd(const QString& path, FileOp op, const QByteArray& bytes, bool whole = false);
void removeFile(const QString& path);
void makeDirectory(const QString& path);
QByteArray hashOf(const QByteArray& bytes);
// Sets `bytes` of room on the disk aside in the file at `path`; false, with no file left, when
// the disk has not that much room.
bool setRoomAside(const QString& path, qint64 bytes);

} // namespace datachange
