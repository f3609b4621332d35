#pragma once

#include "core/SeqFile.h"

#include <QString>

#include <optional>

class DataStore;

// The modem and telephone settings of the open data folder: what the start-up probe found
// and what "/Phone.txt" and "/CallID.txt" keep.
struct PhoneSettings {
    // The port found, then item 2 of "/Phone.txt"; 0 for none. It only passes through the
    // file and is written back unchanged: the dialer opens `dialerPort`.
    int ModemPort = 0;
    bool PhoneDaisyChained = false; // item 1 of "/Phone.txt"; the settings form's tick box
    bool CallerIdEnabled = false;   // the only item of "/CallID.txt"
    int detectedPort = 0;           // the port a modem answered on at start-up; 0 for none
    int dialerPort = 0;             // the settings form's port box: the port found, unless retyped
    QString ModemStatus = QStringLiteral("Modem Not Detected Or In Use."); // the dialer's status box

    bool modemFound() const { return detectedPort > 0; }
    bool operator==(const PhoneSettings&) const = default;
};

// "/Phone.txt": the daisy-chain flag, then the modem's port, one item a line.
namespace phonefile {
inline const QString kFile = QStringLiteral("/Phone.txt");
struct Items {
    bool PhoneDaisyChained = false;
    int ModemPort = 0;
    bool damaged = false;          // an item could not be read and took its default
    std::optional<SeqFault> fault; // the first such item, unless the file is empty
};
// An unreadable item takes its default: False, and `foundPort` for the port.
Items decode(const QByteArray& bytes, int foundPort);
QByteArray encode(bool daisyChained, int modemPort);
// A damaged item is told to the store (DataStore::reportDamaged) with its place.
std::optional<Items> read(const DataStore& store, int foundPort);
// Deletes the file and its backup copy, then writes it whole.
void write(const DataStore& store, bool daisyChained, int modemPort);
} // namespace phonefile

// "/CallID.txt": the caller-identification flag.
namespace callidfile {
inline const QString kFile = QStringLiteral("/CallID.txt");
struct Item {
    bool CallerIdEnabled = false;
    bool damaged = false;
    std::optional<SeqFault> fault;
};
Item decode(const QByteArray& bytes);
std::optional<Item> read(const DataStore& store);
void write(const DataStore& store, bool enabled);
} // namespace callidfile
