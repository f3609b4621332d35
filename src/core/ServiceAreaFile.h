#pragma once

#include <QStringList>

#include <optional>

class DataStore;

// "/ServiceAreas.txt": one quoted name per line, in list order.
namespace serviceareafile {
inline const QString kName = QStringLiteral("/ServiceAreas.txt");
// The most points of service the program keeps.
inline constexpr int kMaxAreas = 8;
// The names, or nothing when the file is absent (and has no backup copy to put back). At most
// kMaxAreas are read; a list that holds more is damaged (`damaged` is then set). A file cut
// short is told to the store; a name cut with it reads as empty.
std::optional<QStringList> read(const DataStore& store, bool* damaged = nullptr);
// What the user is told of a damaged list.
QString damagedMessage(const DataStore& store);
void write(const DataStore& store, const QStringList& names);
} // namespace serviceareafile
