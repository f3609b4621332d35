#include "core/ChangeFiles.h"
#include "core/ChangeJournal.h"
#include "core/ChangeRecovery.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/KeptAdditions.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <stdexcept>

using namespace datachange;

// ---- DataChange ---------------------------------------------------------------------------

struct DataChange::Step {
    ChangeKind kind = ChangeKind::Patch;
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
    // A journal left by a change whose undo failed (a full disk) is finished, and told, before
    // this change looks at the files (a read of the store has mostly done so already).
    m_store.settleFailedChange();
}

DataChange::~DataChange() = default;

DataChange::Step& DataChange::stepFor(const QString& name, ChangeKind kind) {
    const QString path = m_store.fullPath(name);
    for (const auto& s : m_steps) {
        if (m_store.fullPath(s->name) != path) continue;
        if (s->kind != kind) throw std::logic_error("one kind of step per file in a change");
        return *s;
    }
    auto s = std::make_shared<Step>();
    s->kind = kind;
    s->name = name;
    if (kind == ChangeKind::Patch) s->length = fileLength(path);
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
    Step& s = stepFor(name, ChangeKind::Replace);
    s.bytes = bytes;
    s.temp = temp.isEmpty() ? spareOf(name) : temp;
    // What the file holds now, unless the caller names what it read: the file must still hold
    // it when it is replaced, or another program's change would be lost.
    if (madeFrom)
        s.madeFrom = madeFrom;
    else if (!s.madeFrom)
        s.madeFrom = readFile(m_store.fullPath(name)).value_or(QByteArray());
}

qint64 DataChange::appendRecord(const QString& name, int recordLength, const QByteArray& record) {
    Step& s = stepFor(name, ChangeKind::Patch);
    const qint64 number = virtualLength(s) / recordLength + 1;
    writeRecord(name, recordLength, number, record);
    return number;
}

void DataChange::appendRecordAtEnd(const QString& name, int recordLength, const QByteArray& record) {
    if (recordLength <= 0) throw std::logic_error("record length out of range");
    Step& s = stepFor(name, ChangeKind::Patch);
    if (!s.atEnd || std::max<qint64>(s.length, 0) % recordLength != 0) {
        appendRecord(name, recordLength, record);
        return;
    }
    QByteArray rec = record.left(recordLength);
    rec.append(QByteArray(recordLength - rec.size(), ' '));
    s.writes.append({virtualLength(s), rec});
}

void DataChange::append(const QString& name, const QByteArray& bytes) {
    Step& s = stepFor(name, ChangeKind::Patch);
    s.writes.append({virtualLength(s), bytes});
}

void DataChange::writeRecord(const QString& name, int recordLength, qint64 number, const QByteArray& record) {
    if (number < 1 || recordLength <= 0) throw std::logic_error("record number out of range");
    Step& s = stepFor(name, ChangeKind::Patch);
    s.atEnd = false;
    QByteArray rec = record.left(recordLength);
    rec.append(QByteArray(recordLength - rec.size(), ' '));
    s.writes.append({(number - 1) * recordLength, rec});
}

void DataChange::remove(const QString& name) {
    stepFor(name, ChangeKind::Remove);
}

void DataChange::makeFolder(const QString& name) {
    stepFor(name, ChangeKind::Folder);
}

namespace {

// The journal entry of a patch or (appends only) an append as the file stands now.
Entry patchEntry(const QString& path, const DataChange::Step& s) {
    Entry e;
    e.kind = s.atEnd ? ChangeKind::Append : ChangeKind::Patch;
    e.name = s.name;
    const qint64 length = fileLength(path);
    e.existed = length >= 0;
    e.length = std::max<qint64>(length, 0);
    if (s.atEnd) {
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
    e.kind = s.kind;
    e.name = s.name;
    e.temp = s.temp;
    bool other = false;
    const auto cur = readFile(path, &other);
    if (other) throw DataError(QStringLiteral("Cannot write %1: a folder is in its place").arg(path), path);
    if (s.kind == ChangeKind::Replace && s.madeFrom && cur.value_or(QByteArray()) != *s.madeFrom)
        throw changedSince(path);
    e.existed = bool(cur);
    e.oldBytes = cur.value_or(QByteArray());
    if (s.kind == ChangeKind::Replace) {
        e.newBytes = s.bytes;
        e.newHash = hashOf(s.bytes);
    }
    return e;
}

// The room the change's new bytes take on the disk while it is made: a replaced file's new
// content beside its old one, the blocks bytes added at a file's end take beyond its last one
// (which they fill first), a made folder's own block.
qint64 roomToMake(const QList<Entry>& entries) {
    qint64 room = 0;
    for (const Entry& e : entries) {
        switch (e.kind) {
        case ChangeKind::Replace:
            room += inBlocks(e.newBytes.size());
            break;
        case ChangeKind::Patch:
        case ChangeKind::Append:
            room += inBlocks(std::max<qint64>(e.length, e.offset + e.newBytes.size())) - inBlocks(e.length);
            break;
        case ChangeKind::Folder:
            if (!e.existed) room += kBlock;
            break;
        case ChangeKind::Remove:
            break;
        }
    }
    return room;
}

DataError notEnoughSpace(const DataStore& store, const QString& description, qint64 needed) {
    const QString folder = store.folder();
    return DataError(QStringLiteral("There is not enough free space on the disk to save %1 safely: "
                                    "%2 KB of free space are needed in %3.")
                         .arg(description)
                         .arg((needed + 1023) / 1024)
                         .arg(folder),
                     folder);
}

bool sameFile(const Entry& a, const Entry& b) {
    return a.existed == b.existed && a.length == b.length && a.offset == b.offset && a.oldBytes == b.oldBytes;
}

} // namespace

void DataChange::commit() {
    if (m_done) throw std::logic_error("a change is made once");
    const ChangeUnderWay underWay;

    // What each file holds now, and what the change puts there. Folders first.
    QList<Entry> entries;
    QList<const Step*> ordered;
    for (const auto& s : m_steps)
        if (s->kind == ChangeKind::Folder) ordered << s.get();
    for (const auto& s : m_steps)
        if (s->kind != ChangeKind::Folder && !(s->kind == ChangeKind::Patch && s->writes.isEmpty()))
            ordered << s.get();
    const auto entryOf = [&](const Step& s) {
        const QString path = m_store.fullPath(s.name);
        if (s.kind == ChangeKind::Patch) return patchEntry(path, s);
        if (s.kind == ChangeKind::Folder) {
            Entry e;
            e.kind = ChangeKind::Folder;
            e.name = s.name;
            e.existed = QFileInfo::exists(path);
            return e;
        }
        return wholeFileEntry(path, s);
    };
    const auto writeJournal = [&](const QByteArray& journal) {
        try {
            replaceFile(m_store.fullPath(DataStore::kJournal), m_store.fullPath(DataStore::kJournalTemp),
                        journal);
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
        // Where a replace, a delete or putting the change back may keep a former file, listed
        // before any is kept, so that the next start finds them without looking through the folder.
        QStringList names;
        for (const Entry& e : entries)
            if (e.kind != ChangeKind::Folder) names << e.name;
        const QByteArray keptFolders = keptFoldersList(m_store.folder(), names);
        // That list, the journal, the room for putting the change back and the change's own new
        // bytes must fit on the disk, or the change is refused before anything is written.
        const qint64 roomAside = roomToPutBack(entries);
        const QByteArray journal = encodeJournal(m_description, entries);
        const qint64 needed =
            inBlocks(keptFolders.size()) + inBlocks(journal.size()) + roomAside + roomToMake(entries);
        const QStorageInfo disk(m_store.folder());
        if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed)
            throw notEnoughSpace(m_store, m_description, needed);
        writeKeptFolders(m_store.folder(), keptFolders);
        writeJournal(journal);
        bool set = false;
        try {
            set = setRoomAside(room, roomAside);
        } catch (const DataError&) {
            QFile::remove(m_store.fullPath(DataStore::kJournal));
            throw;
        }
        if (!set) {
            QFile::remove(m_store.fullPath(DataStore::kJournal));
            throw notEnoughSpace(m_store, m_description, needed);
        }
    } catch (DataError& e) {
        e.setNothingChanged(); // no file of the change was touched yet
        if (!QFileInfo::exists(m_store.fullPath(DataStore::kJournal))) forgetKeptFolders(m_store.folder());
        throw;
    }

    try {
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            Entry& e = entries[i];
            const QString path = m_store.fullPath(e.name);
            // Each file is looked at again right before it is written, as another program may
            // have changed it since the journal was made: an append then goes after what was
            // added (and the journal says so first); any other change is refused.
            while (e.kind != ChangeKind::Folder) {
                const Entry now = entryOf(*ordered[i]);
                if (sameFile(now, e)) break;
                if (e.kind != ChangeKind::Append) throw changedSince(path);
                e = now;
                writeJournal(encodeJournal(m_description, entries));
            }
            switch (e.kind) {
            case ChangeKind::Folder:
                if (!e.existed) makeDirectory(path);
                break;
            // A file another program adds to while it is replaced or deleted keeps what it added,
            // behind the new content; one it makes meanwhile where there was none is not
            // written over.
            case ChangeKind::Replace:
                if (e.existed ? !replaceKeepingAdded(path, e.newBytes, e.oldBytes, m_store.fullPath(e.temp))
                              : !placeNewFile(path, m_store.fullPath(e.temp), e.newBytes))
                    throw changedSince(path);
                break;
            case ChangeKind::Remove:
                if (e.existed && !replaceKeepingAdded(path, std::nullopt, e.oldBytes))
                    throw changedSince(path);
                break;
            case ChangeKind::Patch:
            case ChangeKind::Append: {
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
                writeJournal(encodeJournal(m_description, entries));
                // Records appended by number are then out of their place: the change is refused.
                if (e.kind == ChangeKind::Patch) throw changedSince(path);
                break;
            }
            }
        }
        removeFile(m_store.fullPath(DataStore::kJournal));
        QFile::remove(room);
        // Every former file was carried over and has gone.
        forgetKeptFolders(m_store.folder());
    } catch (DataError& failure) {
        // Undone (or, where another program added to a file since, completed) at once; told as it
        // went (ChangeRecovery.h). Returns only when the change was completed whole.
        settleFailedCommit(m_store, entries, failure);
    }
    m_done = true;
}
