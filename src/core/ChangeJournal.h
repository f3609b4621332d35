#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The journal of a change: what each file held before it and what the change puts there,
// written and flushed before the first file is touched.
namespace datachange {

// What a change does to one file (or folder). The values are the journal's bytes on the disk.
// Patch: records written in place or appended by number. Append: bytes added at the file's end,
// wherever that is when they are written (another program may have added to the file since the
// change was planned).
enum class ChangeKind : quint8 { Patch = 1, Replace = 2, Remove = 3, Folder = 4, Append = 5 };

// One file (or folder) of a change as the journal keeps it.
struct Entry {
    ChangeKind kind = ChangeKind::Patch;
    QString name;         // relative name
    QString temp;         // replace: its temporary file
    bool existed = false; // the file (folder) was there before the change
    qint64 length = 0;    // patch, append: the file's length before the change
    qint64 offset = 0;    // patch, append: where the written bytes start
    QByteArray oldBytes;  // patch: the bytes under the written ones; replace, remove: the content
    QByteArray newBytes;  // patch, append: the bytes written; replace: the new content
    QByteArray newHash;   // replace: hash of the new content
    // Replace: `newBytes` holds the new content. Not so in a journal of the first version, which
    // may have kept only its hash: such a change can be put back but not completed. Not written.
    bool newContentKept = true;
};

// The journal's bytes: a header that says its version, the description and the entries, and a
// hash of them.
QByteArray encodeJournal(const QString& description, const QList<Entry>& entries);
// False when the bytes are not a whole journal (cut short or damaged) of a version this program
// reads.
bool decodeJournal(const QByteArray& bytes, QString& description, QList<Entry>& entries);

} // namespace datachange
