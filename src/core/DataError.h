#pragma once

#include <QString>

#include <stdexcept>

// A failure of the file system (a file that cannot be read, written, made or renamed), or a
// data file whose contents are damaged at a known place. Core routines throw or hand it on;
// the forms show it through the application's one file-error path.
class DataError : public std::runtime_error {
  public:
    enum class Kind { Failure, Damaged, Settled };

    DataError(const QString& message, const QString& path)
        : std::runtime_error(message.toStdString()), m_message(message), m_path(path) {}

    // An item of a sequential file that could not be read: `missing` when the file ends before
    // it. `path` is the file's full path; items and lines count from 1.
    static DataError damaged(const QString& path, qint64 item, qint64 line, bool missing) {
        const QString message =
            missing ? QStringLiteral("The file %1 is damaged: it ends before item %2.").arg(path).arg(item)
                    : QStringLiteral("The file %1 is damaged: item %2, on line %3, cannot be read.")
                          .arg(path)
                          .arg(item)
                          .arg(line);
        DataError e(message, path);
        e.m_kind = Kind::Damaged;
        e.m_item = item;
        e.m_line = line;
        return e;
    }

    // A record file whose records could not all be read (`message` names the file and says
    // where). Told as damage of the file as a whole (item 0), so it is shown once.
    static DataError damagedRecords(const QString& message, const QString& path) {
        DataError e(message, path);
        e.m_kind = Kind::Damaged;
        return e;
    }

    // A folder stands where a data file belongs: the file cannot be read (`writing`: written).
    // Told as damage at item 0 of that place, so it is shown once however often it is met.
    static DataError folderInPlace(const QString& path, bool writing) {
        DataError e((writing ? QStringLiteral("Cannot write %1: a folder is in its place")
                             : QStringLiteral("Cannot read %1: a folder is in its place"))
                        .arg(path),
                    path);
        e.m_kind = Kind::Damaged;
        return e;
    }

    // What became of a change that failed earlier in this run and could not be put back then,
    // settled before the data was read again: told each time, as each is another change.
    static DataError settled(const QString& message, const QString& path) {
        DataError e(message, path);
        e.m_kind = Kind::Settled;
        return e;
    }

    QString message() const { return m_message; }
    QString path() const { return m_path; }
    Kind kind() const { return m_kind; }
    // Where a damaged file could not be read (0 for a failure of the file system).
    qint64 item() const { return m_item; }
    qint64 line() const { return m_line; }
    // A change across files (DataChange) that failed and left every file as it was before it:
    // nothing of it was written, or what was written was put back.
    bool nothingChanged() const { return m_nothingChanged; }
    void setNothingChanged() { m_nothingChanged = true; }

  private:
    QString m_message;
    QString m_path;
    Kind m_kind = Kind::Failure;
    qint64 m_item = 0;
    qint64 m_line = 0;
    bool m_nothingChanged = false;
};
