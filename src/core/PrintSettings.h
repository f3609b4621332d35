#pragma once

#include "core/SeqFile.h"

#include <QColor>
#include <QString>

#include <optional>

class DataStore;

// Colours as the data files keep them: 0x00BBGGRR.
qint32 toColorValue(const QColor& color);
QColor fromColorValue(qint32 value);

// "/PrintColors.txt": five lines of one item each.
struct PrintColors {
    qint32 Border = 0;
    qint32 Text = 0;
    QString Font = QStringLiteral("Arial");
    bool Color = true;
    int Copies = 3; // 0 to 255

    inline static const QString kFile = QStringLiteral("/PrintColors.txt");

    QByteArray encode() const;
    // `fault`, when given, receives the first item that could not be read.
    static PrintColors decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
    static std::optional<PrintColors> read(const DataStore& store);
    // Deletes the backup copy and rewrites the file.
    void write(const DataStore& store) const;
};

// The number in the copies box, or nothing when it is not a whole number from 0 to 255.
std::optional<int> parseCopies(const QString& text);

// "/CompanyLogo.txt": the full path of the logo picture as one quoted line.
namespace companylogo {
inline const QString kFile = QStringLiteral("/CompanyLogo.txt");
std::optional<QString> read(const DataStore& store);
// Deletes the file and its backup copy, then writes the path.
void write(const DataStore& store, const QString& path);
} // namespace companylogo

// "/LogoSettings.txt": the logo's print width and height in twips on one line.
struct LogoSize {
    double Width = 1440;
    double Height = 1440;

    inline static const QString kFile = QStringLiteral("/LogoSettings.txt");

    QByteArray encode() const;
    // `fault`, when given, receives the first item that could not be read.
    static LogoSize decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
    static std::optional<LogoSize> read(const DataStore& store);
    void write(const DataStore& store) const;

    // The size steps (twips, by 50 between 360 and 1800, not clamped): a step down from
    // 360 or less wraps to 1800, a step up from 1800 or more wraps to 360.
    static double stepDown(double value);
    static double stepUp(double value);
};

// "/ReturnPartsInstructions.txt": the return-parts text as one quoted item.
namespace returnparts {
inline const QString kFile = QStringLiteral("/ReturnPartsInstructions.txt");
inline const QString kDefaultText = QStringLiteral("Customer Requests Replaced Parts be Returned\r\n");
// Line breaks are CRLF in the file and in these texts.
QByteArray encode(const QString& text);
// Every item of the file in turn, each ending with one line break.
QString decode(const QByteArray& bytes);
// The text, or nothing when the file is missing.
std::optional<QString> read(const DataStore& store);
void write(const DataStore& store, const QString& text);
} // namespace returnparts
