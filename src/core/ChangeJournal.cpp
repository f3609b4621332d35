#include "core/ChangeJournal.h"

#include "core/ChangeFiles.h"

#include <QDataStream>

namespace datachange {

QDataStream& operator<<(QDataStream& s, const Entry& e) {
    return s << e.kind << e.name << e.temp << e.existed << e.length << e.offset << e.oldBytes << e.newBytes
             << e.newHash;
}

QDataStream& operator>>(QDataStream& s, Entry& e) {
    return s >> e.kind >> e.name >> e.temp >> e.existed >> e.length >> e.offset >> e.oldBytes >> e.newBytes >>
           e.newHash;
}

namespace {
const QByteArray kMagic = QByteArrayLiteral("JOURNAL1");
} // namespace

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

} // namespace datachange
