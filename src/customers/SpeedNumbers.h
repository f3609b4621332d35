#pragma once

#include <QString>

#include <array>

class DataStore;

// The dialer's ten speed-dial entries, kept in "/SpeedNumbers.txt" as plain lines: a name
// line, then its number line, for each used slot in slot order.
struct SpeedNumbers {
    static constexpr int kSlots = 10;
    inline static const QString kFile = QStringLiteral("/SpeedNumbers.txt");

    std::array<QString, kSlots> SpeedName;
    std::array<QString, kSlots> SpeedNumber;

    // Fills the slots from 0 in file order; at most ten pairs are read, and a last name
    // without its number line gets an empty number.
    static SpeedNumbers decode(const QByteArray& bytes);
    // The slots whose name is not empty, each as its name line and number line.
    QByteArray encode() const;
    // Empty slots when the file is missing.
    static SpeedNumbers read(const DataStore& store);
    // Deletes the file and writes it whole (no backup copy is kept).
    void write(const DataStore& store) const;
};

// A pasted line break in a speed-dial box becomes a blank, so that a name or number keeps
// to its own line of the file.
QString WithoutLineBreaks(QString text);
