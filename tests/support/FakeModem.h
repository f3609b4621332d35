#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A device on a pseudo-terminal whose link is <folder>/com<n>, run by socat: the fake
// modem of fake_modem.cpp with the given arguments (mode, dial reply).
class FakeModem {
  public:
    FakeModem(const QString& folder, int number, const QStringList& args);
    ~FakeModem();
    bool started() const { return m_started; }
    QString link() const { return m_link; }
    // Every byte the device received so far.
    QByteArray received() const;
    // Waits (event loop running) until `what` has been received; false after `ms`.
    bool waitFor(const QByteArray& what, int ms = 2000) const;
    // The device goes away: socat ends and closes its side of the pseudo-terminal, so that the
    // line's reads and writes fail.
    void stop();

  private:
    QProcess m_socat;
    QString m_link;
    QString m_log;
    bool m_started = false;
};
