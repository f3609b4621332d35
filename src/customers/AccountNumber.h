#pragma once

#include <QString>

// An account number names files and folders: the account file, the auxiliary-data
// folders and the contract file. Only a number that cannot leave its folder may do so.
namespace accountnumber {
inline constexpr int kMaxLength = 20;
// True when the trimmed number is stored as it is (at most kMaxLength characters, all of them
// Windows-1252), so that every path built from it names the customer's own files.
bool isStorable(const QString& number);
// True when the trimmed number is storable, non-empty, is not ".", and holds no "/" or "\", no
// "..", no control character and none of : * ? " < > |.
bool isSafe(const QString& number);
} // namespace accountnumber
