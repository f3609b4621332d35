#pragma once

#include "core/DataStore.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace datastore {

// Writes `bytes` at the device's current position in two halves, so that a test can fail or
// end the program midway through.
inline bool writeHalves(QIODevice& f, FileOp op, const QString& path, const QByteArray& bytes) {
    const qsizetype half = bytes.size() / 2;
    if (f.write(bytes.constData(), half) != half) return false;
    DataStore::checkFault(op, path, true);
    return f.write(bytes.constData() + half, bytes.size() - half) == bytes.size() - half;
}

} // namespace datastore
