#pragma once

#include <QByteArray>
#include <QString>

// Text in the data files is Windows-1252. Characters outside it are written as '?'.
namespace cp1252 {
QByteArray encode(const QString& text);
QString decode(QByteArrayView bytes);
// The text without its leading and trailing blanks (spaces only: tabs, line ends and no-break
// spaces are kept), without decoding the blanks.
QString decodeTrimmed(QByteArrayView bytes);
// True when every character of the text has a Windows-1252 code (is stored as itself).
bool canEncode(const QString& text);
} // namespace cp1252
