#pragma once

#include <QStringList>

#include <optional>

class DataStore;

// "/ServiceAreas.txt": one quoted name per line, in list order.
namespace serviceareafile {
inline const QString kName = QStringLiteral("/ServiceAreas.txt");
// The names, or nothing when the file is absent (and has no backup copy to put back).
std::optional<QStringList> read(const DataStore& store);
void write(const DataStore& store, const QStringList& names);
} // namespace serviceareafile
