#pragma once

#include <QString>

// An account number names files and folders: the account file, the auxiliary-data
// folders and the contract file. Only a number that cannot leave its folder may do so.
namespace accountnumber {
inline constexpr int kMaxLength = 20;
// True when the trimmed number is non-empty, is not ".", and holds no "/" or "\", no "..", no control
// character and none of : * ? " < > |.
bool isSafe(const QString& number);
} // namespace accountnumber
