/*
 * Names a lock file in the temporary folder after a hash of the data folder's absolute path, so
 * copies on the same folder meet the same lock.
 */
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>

SingleInstance::SingleInstance(const QString& dataFolder) {
    const QByteArray hash =
        QCryptographicHash::hash(QDir(dataFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_lock = std::make_unique<QLockFile>(
        QDir::temp().filePath(QStringLiteral("appointments-%1.lock").arg(QString::fromLatin1(hash))));
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::anotherIsRunning() {
    // Once this copy holds the lock, no other copy can.
    if (m_lock->isLocked()) return false;
    // A zero timeout tries once, without waiting.
    return !m_lock->tryLock(0);
}
