/*
 * Runs a fake modem behind a pseudo-terminal made by socat, whose program logs every byte it
 * receives to com<n>.log. The constructor starts socat and waits for the link, received() reads
 * the log, waitFor() polls it, and stop() ends socat, as the destructor does.
 */
#include "FakeModem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

FakeModem::FakeModem(const QString& folder, int number, const QStringList& args)
    : m_link(QStringLiteral("%1/com%2").arg(folder).arg(number)),
      m_log(QStringLiteral("%1/com%2.log").arg(folder).arg(number)) {
    // The log is emptied before socat starts, so received() never sees bytes from an earlier run.
    QFile::remove(m_log);
    QFile(m_log).open(QIODevice::WriteOnly);
    QStringList command{QStringLiteral(FAKE_MODEM_PATH), m_log};
    command += args;
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("PTY,link=%1,raw,echo=0").arg(m_link),
                                            QStringLiteral("EXEC:%1").arg(command.join(' '))});
    if (!m_socat.waitForStarted(2000)) return;
    QDeadlineTimer deadline(3000);
    // socat makes the link some time after it starts; poll for up to three seconds.
    while (!QFileInfo::exists(m_link) && !deadline.hasExpired())
        QThread::msleep(5);
    m_started = QFileInfo::exists(m_link);
}

FakeModem::~FakeModem() {
    stop();
}

void FakeModem::stop() {
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        // A socat that ignores terminate within two seconds is killed.
        if (!m_socat.waitForFinished(2000)) m_socat.kill();
        m_socat.waitForFinished(1000);
    }
}

QByteArray FakeModem::received() const {
    QFile f(m_log);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool FakeModem::waitFor(const QByteArray& what, int ms) const {
    QDeadlineTimer deadline(ms);
    while (!received().contains(what)) {
        if (deadline.hasExpired()) return false;
        // Running events lets the code under test, in this thread, keep writing to the line while
        // the wait lasts.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}
