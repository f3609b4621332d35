#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class DataStore;

// The six free-text boxes kept per account in "/AuxFiles/<account>/AuxFile<i>/Data.txt",
// and their six headings, shared by all accounts, in "/AuxHeadings.txt".
namespace auxdata {

inline constexpr int kBoxes = 6;
inline const QString kFolder = QStringLiteral("/AuxFiles");
inline const QString kHeadingsFile = QStringLiteral("/AuxHeadings.txt");
using Boxes = std::array<QString, kBoxes>;

// The file of box `box` of an account; the number must be safe (see accountnumber::isSafe).
QString dataFile(const QString& account, int box);
// Makes the account's folder in kFolder (which must be there) and the folders of its six boxes,
// where missing; the number must be safe.
void makeAccountFolders(const DataStore& store, const QString& account);

// A box's text as stored: its lines with CRLF line ends, and a final line end only when the
// text does not already end with one. Text in the boxes uses "\n".
QByteArray encodeBox(const QString& text);
// The stored lines, each followed by "\n".
QString decodeBox(const QByteArray& bytes);

// The headings file's lines, at most six; nothing without the file (a backup copy is put
// back first). A last line cut short (no line end) is told to the store and not taken.
std::optional<QStringList> loadHeadings(const DataStore& store);
// Rewrites the headings file (its backup copy goes).
void saveHeadings(const DataStore& store, const QStringList& headings);

// The six boxes of an account; a missing file gives an empty box. The account number is
// trimmed; an empty or unsafe number reads nothing.
Boxes load(const DataStore& store, const QString& account);
// Writes all six files of the account, making its folders where missing. False, and nothing
// written, for an empty or unsafe account number.
bool save(const DataStore& store, const QString& account, const Boxes& boxes);

} // namespace auxdata
