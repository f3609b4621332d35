/*
 * Stores the six text boxes of each account and the headings that all accounts share. Box text has
 * "\n" line ends in memory and CRLF on disk; encodeBox and decodeBox convert between the two
 * through Windows-1252, and splitLines does the reading. load and save check the account number
 * with accountnumber::isSafe before they build any path.
 */
#include "customers/AuxData.h"

#include "core/Cp1252.h"
#include "core/DataStore.h"
#include "core/SeqFile.h"
#include "customers/AccountNumber.h"

namespace auxdata {

namespace {
// Line ends of every kind become "\n" and one final line end is dropped, so "a\r\nb\r\n" and
// "a\rb" both give "a" and "b", and empty bytes give no lines.
QStringList splitLines(const QByteArray& bytes) {
    QString text = cp1252::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty()) return {};
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QString folder(const QString& account) {
    return kFolder + QLatin1Char('/') + account;
}

QString boxFolder(const QString& account, int box) {
    return folder(account) + QStringLiteral("/AuxFile%1").arg(box);
}
} // namespace

QString dataFile(const QString& account, int box) {
    return boxFolder(account, box) + QStringLiteral("/Data.txt");
}

void makeAccountFolders(const DataStore& store, const QString& account) {
    store.MakeFolder(folder(account));
    for (int i = 0; i < kBoxes; ++i)
        store.MakeFolder(boxFolder(account, i));
}

// "a\nb" is stored as "a\r\nb\r\n"; "a\r\n" is first made "a\n", so its line end is not doubled.
QByteArray encodeBox(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!t.endsWith(QLatin1Char('\n'))) t += QLatin1Char('\n');
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return cp1252::encode(t);
}

QString decodeBox(const QByteArray& bytes) {
    QString out;
    for (const QString& line : splitLines(bytes))
        out += line + QLatin1Char('\n');
    return out;
}

std::optional<QStringList> loadHeadings(const DataStore& store) {
    if (!store.DataFileExists(kHeadingsFile)) return std::nullopt;
    SeqReader r(store.read(kHeadingsFile));
    QStringList headings;
    // Reading stops at six lines or at the first missing one, so a short file gives fewer
    // headings.
    while (headings.size() < kBoxes) {
        const std::optional<QString> line = r.line();
        // A last line without its line end was cut: it is told and read as missing, so that
        // heading keeps its text.
        if (!line || r.lastItemCut()) break;
        headings << *line;
    }
    store.reportDamaged(kHeadingsFile, r.fault());
    return headings;
}

void saveHeadings(const DataStore& store, const QStringList& headings) {
    QByteArray bytes;
    for (const QString& h : headings)
        bytes += cp1252::encode(h) + "\r\n";
    store.KillIfExists(DataStore::backupName(kHeadingsFile));
    store.write(kHeadingsFile, bytes);
}

Boxes load(const DataStore& store, const QString& account) {
    Boxes boxes;
    const QString acct = account.trimmed();
    if (!accountnumber::isSafe(acct)) return boxes;
    for (int i = 0; i < kBoxes; ++i)
        if (store.DataFileExists(dataFile(acct, i))) boxes[i] = decodeBox(store.read(dataFile(acct, i)));
    return boxes;
}

bool save(const DataStore& store, const QString& account, const Boxes& boxes) {
    const QString acct = account.trimmed();
    if (!accountnumber::isSafe(acct)) return false;
    // The top folder is made first, because makeAccountFolders needs it to be there.
    store.MakeFolder(kFolder);
    makeAccountFolders(store, acct);
    for (int i = 0; i < kBoxes; ++i)
        store.write(dataFile(acct, i), encodeBox(boxes[i]));
    return true;
}

} // namespace auxdata
