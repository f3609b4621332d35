#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The journal of a change: what each file held before it and what the change puts there,
// written and flushed before the first file is touched.
namespace datachange {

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

// The journal's bytes: a mark, the description and the entries, and a hash of them.
QByteArray encodeJournal(const QString& description, const QList<Entry>& entries);
// False when the bytes are not a whole journal (cut short or damaged).
bool decodeJournal(const QByteArray& bytes, QString& description, QList<Entry>& entries);

} // namespace datachange
