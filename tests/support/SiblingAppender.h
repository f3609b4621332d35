#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Another program sharing the data folder: a thread that appends numbered records of one length
// ("sibling 000000", blank-filled, ending in CRLF) to a file, each by opening it in append mode,
// writing the record in one write and closing it, until it is stopped. The test then looks for
// every record it wrote.
class SiblingAppender {
  public:
    SiblingAppender(const QString& path, int length)
        : m_length(length), m_thread([this, path] {
              const QByteArray name = QFile::encodeName(path);
              for (int n = 0; !m_stop && n < kMost; ++n) {
                  const QByteArray bytes = record(n);
                  const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
                  if (fd < 0) continue;
                  const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
                  ::close(fd);
                  if (whole) m_written << bytes;
                  // A short pause, as between two saves of another program.
                  std::this_thread::sleep_for(std::chrono::microseconds(20));
              }
          }) {}
    ~SiblingAppender() { stop(); }

    // Stops it; returns the records it wrote.
    const QList<QByteArray>& stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        return m_written;
    }

    // The records written that `bytes` does not hold exactly once, for a failure message.
    QString missing(const QByteArray& bytes) const {
        QHash<QByteArray, int> found;
        for (qsizetype at = bytes.indexOf("sibling "); at >= 0; at = bytes.indexOf("sibling ", at + 1))
            ++found[bytes.mid(at, m_length)];
        QString out;
        for (const QByteArray& r : m_written)
            if (const int n = found.value(r); n != 1)
                out += QString::fromLatin1(r.trimmed()) + (n ? QString(" (%1 times) ").arg(n) : QString(" "));
        return out;
    }

  private:
    QByteArray record(int n) const {
        return QString("sibling %1").arg(n, 6, 10, QChar('0')).toLatin1().leftJustified(m_length - 2, ' ') +
               "\r\n";
    }

    static constexpr int kMost = 500;
    const int m_length;
    std::atomic<bool> m_stop{false};
    QList<QByteArray> m_written;
    std::thread m_thread;
};
