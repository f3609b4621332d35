#pragma once

#include <QString>

// Texts that go into the scheduling files. A quoted item ends at the next double quote and
// every file here is read line by line, so neither may reach a file unchanged.
namespace safetext {

// For a quoted item: each double quote becomes a single quote, each line break a blank.
QString forItem(const QString& text);
// For a plain line: each line break (CR LF, CR or LF) becomes a blank.
QString forLine(const QString& text);

} // namespace safetext
