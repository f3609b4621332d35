/*
 * Turns a change's description and entries into journal bytes and back: the payload is streamed at
 * a fixed QDataStream version, behind a version header and before its SHA-256 hash, so a journal
 * cut short or damaged fails to decode. Reading also accepts the first version.
 */
#include "core/ChangeJournal.h"

#include "core/ChangeFiles.h"

#include <QDataStream>

namespace datachange {

QDataStream& operator<<(QDataStream& s, const Entry& e) {
    return s << quint8(e.kind) << e.name << e.temp << e.existed << e.length << e.offset << e.oldBytes
             << e.newBytes << e.newHash;
}

QDataStream& operator>>(QDataStream& s, Entry& e) {
    quint8 kind = 0;
    s >> kind >> e.name >> e.temp >> e.existed >> e.length >> e.offset >> e.oldBytes >> e.newBytes >>
        e.newHash;
    // A kind byte outside 1..5 marks the stream corrupt, so decodeJournal returns false.
    if (kind < quint8(ChangeKind::Patch) || kind > quint8(ChangeKind::Append))
        s.setStatus(QDataStream::ReadCorruptData);
    e.kind = ChangeKind(kind);
    return s;
}

namespace {
// The header of each version. The second keeps a replaced file's new content whole; the first
// (of earlier builds) kept it only in some builds, beside its hash. The entries are written alike.
const QByteArray kFirstVersion = QByteArrayLiteral("JOURNAL1");
const QByteArray kVersion = QByteArrayLiteral("JOURNAL2");
constexpr int kHashLength = 32;
} // namespace

QByteArray encodeJournal(const QString& description, const QList<Entry>& entries) {
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s << description << entries;
    return kVersion + payload + hashOf(payload);
}

bool decodeJournal(const QByteArray& bytes, QString& description, QList<Entry>& entries) {
    const bool first = bytes.startsWith(kFirstVersion);
    // Both headers are eight bytes, so the payload starts after kVersion's length either way;
    // bytes shorter than header plus hash are rejected.
    if (bytes.size() < kVersion.size() + kHashLength || (!first && !bytes.startsWith(kVersion))) return false;
    const QByteArray payload = bytes.mid(kVersion.size(), bytes.size() - kVersion.size() - kHashLength);
    if (hashOf(payload) != bytes.right(kHashLength)) return false;
    QDataStream s(payload);
    s.setVersion(QDataStream::Qt_6_4);
    s >> description >> entries;
    if (first)
        for (Entry& e : entries)
            e.newContentKept = e.kind != ChangeKind::Replace || hashOf(e.newBytes) == e.newHash;
    return s.status() == QDataStream::Ok;
}

} // namespace datachange
