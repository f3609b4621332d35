#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

class DataStore;

namespace scheduling {

// The work-slip counter of "/SlipCounter.txt": the day of the year it belongs to and the
// number the next appointment of that day gets; one counter for all points of service.
class WorkSlipCounter {
  public:
    static inline const QString kFile = QStringLiteral("/SlipCounter.txt");
    static constexpr int kMaxCounter = 32767;

    QString DayStamp;
    int SlipCounter = 1;
    // "<day>-<counter>" as it stood at the last LoadWorkSlipCounter.
    QString WorkSlipNo;

    // Reads the counter file (a missing one is restored from its backup copy or starts at 1),
    // restarts at 1 on another day of the year, and moves on past every number that an
    // appointment on file already uses, so no appointment ever shares its key with another;
    // nothing is deleted. Then sets WorkSlipNo and saves the file. When every number up to
    // kMaxCounter is in use, no number is left for the day: WorkSlipNo stays empty
    // (numberLeft() is false) and the file keeps the counter at kMaxCounter.
    void LoadWorkSlipCounter(const DataStore& store, const QDate& today);
    // The last load found a number no file uses.
    bool numberLeft() const { return !WorkSlipNo.isEmpty(); }
    // Rewrites the file from DayStamp and SlipCounter and deletes its backup copy.
    void SaveSlipCounter(const DataStore& store) const;
    // The counter after the next appointment took its number: one more, at most kMaxCounter;
    // WorkSlipNo stays until the next LoadWorkSlipCounter.
    WorkSlipCounter upcounted() const;

    // One line: the quoted day stamp, a comma and the counter.
    QByteArray encode() const;
};

} // namespace scheduling
