#pragma once

#include "core/SeqFile.h"

#include <QString>
#include <QStringList>

#include <optional>

class DataStore;

// "/TaxSettings.txt": one line of six items, the two headings, the two rates (texts as
// typed, decimal comma or point) and the two apply boxes (0/1).
struct TaxSettings {
    QString Heading1 = QStringLiteral("Sales Tax");
    QString Heading2 = QStringLiteral("Tax");
    QString Rate1 = QStringLiteral("4.0");
    QString Rate2 = QStringLiteral("4.0");
    int Apply1st = 0;
    int Apply2nd = 0;

    inline static const QString kFile = QStringLiteral("/TaxSettings.txt");
    static QStringList rateList();
    static QStringList headingList();

    QByteArray encode() const;
    // `fault`, when given, receives the first item that could not be read.
    static TaxSettings decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
    static std::optional<TaxSettings> read(const DataStore& store);
    // Deletes the backup copy and rewrites the file.
    void write(const DataStore& store) const;
};
