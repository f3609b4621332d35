#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A file system of its own for a test, so that its disk can be full: a tmpfs of `kb` KB mounted
// on a temporary folder, where the test may mount one (mounting needs root); the data folder is
// "data" in it.
class SmallDisk {
  public:
    explicit SmallDisk(int kb) {
        const QByteArray options = "size=" + QByteArray::number(kb) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            options.constData()) == 0;
        if (m_mounted) QDir(m_dir.path()).mkdir("data");
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    QString data() const { return m_dir.path() + "/data"; }
    // Writes a file of the data folder, with the folders it is in.
    void put(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(data() + name).absolutePath());
        QFile f(data() + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("SmallDisk::put: cannot write %s", qPrintable(data() + name));
    }
    qint64 free() const {
        struct statvfs s;
        return ::statvfs(QFile::encodeName(m_dir.path()).constData(), &s) == 0
                   ? qint64(s.f_bavail) * s.f_frsize
                   : 0;
    }
    // Leaves `bytes` of the disk free (to a block), with a file outside the data folder; stops
    // the test program when the disk has not that much free.
    void leaveFree(qint64 bytes) const {
        makeRoom();
        if (free() < bytes) qFatal("SmallDisk::leaveFree: %lld bytes asked, %lld free", bytes, free());
        const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) qFatal("SmallDisk::leaveFree: cannot make %s", qPrintable(filler()));
        if (free() > bytes && ::posix_fallocate(fd, 0, free() - bytes) != 0)
            qFatal("SmallDisk::leaveFree: cannot fill the disk");
        ::close(fd);
        if (free() != bytes) qFatal("SmallDisk::leaveFree: %lld bytes asked, %lld left", bytes, free());
    }
    void makeRoom() const { QFile::remove(filler()); }

  private:
    QString filler() const { return m_dir.path() + "/filler"; }
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
