#pragma once

#include <QString>

#include <stdexcept>

// A failure of the file system (a file that cannot be read, written, made or renamed).
// Core routines throw it; the forms catch it where the user acted and show `what`.
class DataError : public std::runtime_error {
  public:
    DataError(const QString& message, const QString& path)
        : std::runtime_error(message.toStdString()), m_message(message), m_path(path) {}
    QString message() const { return m_message; }
    QString path() const { return m_path; }

  private:
    QString m_message;
    QString m_path;
};
