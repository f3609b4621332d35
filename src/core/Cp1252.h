#pragma once

#include <QByteArray>
#include <QString>

// Text in the data files is Windows-1252. Characters outside it are written as '?'.
namespace cp1252 {
QByteArray encode(const QString& text);
QString decode(QByteArrayView bytes);
} // namespace cp1252
