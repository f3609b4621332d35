// The pieces a change's recovery decides with, each on its own: what the second name of a former
// file says, what of it is still to be carried over, what state a file of the change is in, and
// what a settlement does with a change's files.
#include "TestData.h"

#include "core/ChangeFiles.h"
#include "core/ChangeJournal.h"
#include "core/ChangeRecovery.h"
#include "core/DataError.h"
#include "core/KeptAdditions.h"

#include <QtTest>

#include <optional>

using namespace datachange;

// QtTest columns and QFETCH take only types known to the meta-type system, so the optional
// progress has to be declared before keptNames_data can add a column of it.
Q_DECLARE_METATYPE(std::optional<KeptProgress>)

namespace {

// Records in quoted CSV form, each ended by CRLF: kOld and kNew are 14 bytes each and the three
// names 16 each, the sizes that turn up below as the numbers of kept names such as 14-28-16 and
// 30-30-0.
const QByteArray kOld = "\"1001\",\"Old\"\r\n";
const QByteArray kNew = "\"1001\",\"New\"\r\n";
const QByteArray kSmith = "\"1004\",\"Smith\"\r\n";
const QByteArray kBrown = "\"1005\",\"Brown\"\r\n";
const QByteArray kJones = "\"1006\",\"Jones\"\r\n";

// An append to /Log.txt: length and offset are both the old size, so the added bytes land at the
// old end, and no old bytes are recorded because nothing is written over.
Entry appendEntry(const QByteArray& old, const QByteArray& added) {
    Entry e;
    e.kind = ChangeKind::Append;
    e.name = "/Log.txt";
    e.existed = true;
    e.length = e.offset = old.size();
    e.newBytes = added;
    return e;
}

Entry recordEntry(const QByteArray& old, qint64 offset, const QByteArray& record) {
    Entry e;
    e.kind = ChangeKind::Patch;
    e.name = "/Stock.txt";
    e.existed = true;
    e.length = old.size();
    e.offset = offset;
    e.oldBytes = old.mid(offset, record.size());
    e.newBytes = record;
    return e;
}

// A whole-file change of /CustomerData.txt through a temp file: a nullopt `old` gives existed
// false and empty old bytes, and only a Replace gets new bytes and their hash, so a Remove carries
// neither.
Entry wholeEntry(ChangeKind kind, const std::optional<QByteArray>& old, const QByteArray& now) {
    Entry e;
    e.kind = kind;
    e.name = "/CustomerData.txt";
    e.temp = "/CustomerData.txt.tmp";
    e.existed = bool(old);
    e.oldBytes = old.value_or(QByteArray());
    if (kind == ChangeKind::Replace) {
        e.newBytes = now;
        e.newHash = hashOf(now);
    }
    return e;
}

// A made folder: only its kind and name are set.
Entry folderEntry(const QString& name) {
    Entry e;
    e.kind = ChangeKind::Folder;
    e.name = name;
    return e;
}

// A file made new through `name`.tmp with its bytes and hash; existed is not set here, unlike
// wholeEntry.
Entry newFileEntry(const QString& name, const QByteArray& bytes) {
    Entry e;
    e.kind = ChangeKind::Replace;
    e.name = name;
    e.temp = name + ".tmp";
    e.newBytes = bytes;
    e.newHash = hashOf(bytes);
    return e;
}

// A kill in mid-step, made in-process: nothing goes further.
struct Killed {};

} // namespace

// Each check has a _data slot whose rows QtTest runs it with, one row at a time.
class TestChangeRecovery : public QObject {
    Q_OBJECT
  private slots:
    void keptNames_data();
    void keptNames();
    void stillToCarry_data();
    void stillToCarry();
    void stateOfAFile_data();
    void stateOfAFile();
    void settlement_data();
    void settlement();
    void putBackAroundAnotherProgramsBytes_data();
    void putBackAroundAnotherProgramsBytes();
    void cutBack_data();
    void cutBack();
    void strayKeptFileAtStart_data();
    void strayKeptFileAtStart();
};

// Names as a change leaves a former file: the base name, then the numbers joined by '-', then
// .old.
void TestChangeRecovery::keptNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<KeptProgress>>("progress");
    QTest::newRow("nothing on its way")
        << "CustomerData.txt.14-28-0.old" << std::optional(KeptProgress{14, 28, 0});
    QTest::newRow("a piece on its way")
        << "CustomerData.txt.14-28-16.old" << std::optional(KeptProgress{14, 28, 16});
    QTest::newRow("an earlier version's name")
        << "CustomerData.txt.14-28.old" << std::optional(KeptProgress{14, 28, -1});
    QTest::newRow("another file's") << "CustomerData.txt.bak.1-2-3.old" << std::optional<KeptProgress>();
    QTest::newRow("a file of a similar name")
        << "CustomerData.txtx.1-2-3.old" << std::optional<KeptProgress>();
    QTest::newRow("no numbers") << "CustomerData.txt.old" << std::optional<KeptProgress>();
    QTest::newRow("four numbers") << "CustomerData.txt.1-2-3-4.old" << std::optional<KeptProgress>();
    QTest::newRow("a sign") << "CustomerData.txt.+1-2-3.old" << std::optional<KeptProgress>();
    QTest::newRow("not kept") << "CustomerData.txt.1-2-3.tmp" << std::optional<KeptProgress>();
}

// The second name says how far the carry-over got; nothing else is taken for one.
void TestChangeRecovery::keptNames() {
    QFETCH(QString, name);
    QFETCH(std::optional<KeptProgress>, progress);
    // Only the exact base name followed by two or three unsigned numbers and .old is read: an
    // extra part (.bak), a longer name (txtx), no numbers, four numbers, a '+' or a .tmp ending
    // all give nullopt.
    QCOMPARE(keptProgress("CustomerData.txt", name), progress);
    // The name is made back from the progress only for three numbers, so the two-number form of
    // the earlier version is read here but never written.
    if (progress && progress->piece >= 0)
        QCOMPARE(QFileInfo(keptName("/data/CustomerData.txt", *progress)).fileName(), name);
}

void TestChangeRecovery::stillToCarry_data() {
    QTest::addColumn<QByteArray>("former");
    QTest::addColumn<KeptProgress>("progress");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("carried");
    const QByteArray former = kOld + kSmith + kJones;
    // o = 14, s = 16, n = 14 and b = 16, so `former` is 46 bytes, of which the 32 from offset 14
    // are what is to be carried over.
    const qint64 o = kOld.size(), s = kSmith.size(), n = kNew.size(), b = kBrown.size();
    // The first number says where in the former file the carry stands, the second where in the
    // file the next bytes go; the file ends at 14, so all 32 are still to carry.
    QTest::newRow("nothing carried yet") << former << KeptProgress{o, n, 0} << kNew << kSmith + kJones;
    // At 14 the file holds kBrown, not kSmith, so nothing is counted as carried.
    QTest::newRow("another program's record by name in between: no part of one is taken for carried")
        << former << KeptProgress{o, n, 0} << kNew + kBrown << kSmith + kJones;
    // Former at 30, file at 30: only kJones, the last 16, is left.
    QTest::newRow("the first carried") << former << KeptProgress{o + s, n + s, 0} << kNew + kSmith << kJones;
    // The first number is 46, the former file's end, so nothing is left, whatever the file holds.
    QTest::newRow("all carried") << former << KeptProgress{former.size(), n + s, 0} << kNew + kSmith + kJones
                                 << QByteArray();
    // The third number, 16, is the piece on its way; the file stops at 14, so it was not written
    // and all 32 stay.
    QTest::newRow("a piece on its way, not written")
        << former << KeptProgress{o, n, s} << kNew << kSmith + kJones;
    QTest::newRow("a piece on its way, not written, another's record behind")
        << former << KeptProgress{o, n, s} << kNew + kBrown << kSmith + kJones;
    // kSmith is found at 14, where the piece went, so it counts as carried and only kJones is
    // left.
    QTest::newRow("a piece on its way, written")
        << former << KeptProgress{o, n, s} << kNew + kSmith << kJones;
    // The piece is looked for from the second number on, not only at it: here kSmith stands at 30,
    // behind kBrown, and is still taken for written.
    QTest::newRow("a piece on its way, written behind another's record")
        << former << KeptProgress{o, n, s} << kNew + kBrown + kSmith << kJones;
    QTest::newRow("a piece on its way, written, another's record behind")
        << former << KeptProgress{o, n, s} << kNew + kSmith + kBrown << kJones;
    // kSmith at 0 is before offset 30, where the piece went, and kBrown stands at 30, so nothing
    // is counted.
    QTest::newRow("the same bytes before where the piece went are not it")
        << former << KeptProgress{o, n + b, s} << kSmith + kNew + kBrown << kSmith + kJones;
    // Only 5 of kSmith's 16 bytes are there; a part of a piece counts for nothing.
    QTest::newRow("a part of the piece is not it")
        << former << KeptProgress{o, n, s} << kNew + kSmith.left(5) << kSmith + kJones;
    // With -1 the rest went in one write, so kSmith alone at 14 is not enough: all 32 bytes stay.
    QTest::newRow("an earlier version's name: all the rest in one")
        << former << KeptProgress{o, n, -1} << kNew + kSmith << kSmith + kJones;
    // The whole 32-byte rest is found behind kBrown, so nothing is left.
    QTest::newRow("an earlier version's name: all carried")
        << former << KeptProgress{o, n, -1} << kNew + kBrown + kSmith + kJones << QByteArray();
    // A second number of 0 with no file: the file was deleted, and the whole rest is to carry.
    QTest::newRow("a deleted file: all of it")
        << former << KeptProgress{o, 0, 0} << QByteArray() << kSmith + kJones;
}

void TestChangeRecovery::stillToCarry() {
    QFETCH(QByteArray, former);
    QFETCH(KeptProgress, progress);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, carried);
    QCOMPARE(datachange::stillToCarry(former, progress, file), carried);
}

void TestChangeRecovery::stateOfAFile_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<std::optional<QByteArray>>("now");
    QTest::addColumn<int>("state");
    const QByteArray log = "line 1\r\n";
    const QByteArray line = "line 2\r\n";
    // The log is 8 bytes and the append's length and offset are 8.
    const Entry append = appendEntry(log, line);
    QTest::newRow("append: as before") << append << std::optional(log) << int(State::Old);
    QTest::newRow("append: another's line behind")
        << append << std::optional(log + kBrown) << int(State::OldAndMore);
    // 4 of the 8 new bytes: Partial.
    QTest::newRow("append: half written")
        << append << std::optional(log + line.left(4)) << int(State::Partial);
    QTest::newRow("append: written") << append << std::optional(log + line) << int(State::New);
    QTest::newRow("append: written, another's line behind")
        << append << std::optional(log + line + kBrown) << int(State::NewAndMore);
    // Shorter than the 8 bytes the change started from: Other, as is a file gone.
    QTest::newRow("append: cut short by another")
        << append << std::optional(log.left(3)) << int(State::Other);
    QTest::newRow("append: gone") << append << std::optional<QByteArray>() << int(State::Other);
    const QByteArray stock = "aaaaabbbbbccccc";
    // Bytes 5 to 9, "bbbbb", are to become "BBBBB" in a 15-byte file.
    const Entry record = recordEntry(stock, 5, "BBBBB");
    QTest::newRow("record: as before") << record << std::optional(stock) << int(State::Old);
    // Two of the five bytes written: Partial.
    QTest::newRow("record: half written")
        << record << std::optional(QByteArray("aaaaaBBbbbccccc")) << int(State::Partial);
    QTest::newRow("record: written") << record << std::optional(QByteArray("aaaaaBBBBBccccc"))
                                     << int(State::New);
    QTest::newRow("record: rewritten by another")
        << record << std::optional(QByteArray("aaaaaXXXXXccccc")) << int(State::Other);
    const Entry replace = wholeEntry(ChangeKind::Replace, kOld, kNew);
    QTest::newRow("replace: as before") << replace << std::optional(kOld) << int(State::Old);
    QTest::newRow("replace: another's record behind")
        << replace << std::optional(kOld + kBrown) << int(State::OldAndMore);
    QTest::newRow("replace: placed") << replace << std::optional(kNew) << int(State::New);
    QTest::newRow("replace: placed, another's record behind")
        << replace << std::optional(kNew + kBrown) << int(State::NewAndMore);
    QTest::newRow("replace: rewritten by another") << replace << std::optional(kSmith) << int(State::Other);
    const Entry made = wholeEntry(ChangeKind::Replace, std::nullopt, kNew);
    // A file the change makes that is not there yet is Old.
    QTest::newRow("made: not yet") << made << std::optional<QByteArray>() << int(State::Old);
    QTest::newRow("made: placed") << made << std::optional(kNew) << int(State::New);
    const Entry remove = wholeEntry(ChangeKind::Remove, kOld, {});
    QTest::newRow("delete: as before") << remove << std::optional(kOld) << int(State::Old);
    QTest::newRow("delete: gone") << remove << std::optional<QByteArray>() << int(State::New);
    // A deleted file that is there again with other bytes is NewAndMore.
    QTest::newRow("delete: made again by another")
        << remove << std::optional(kBrown) << int(State::NewAndMore);
}

// What state a file of a change is in, from its journal entry and what it holds now.
void TestChangeRecovery::stateOfAFile() {
    QFETCH(Entry, entry);
    QFETCH(std::optional<QByteArray>, now);
    QFETCH(int, state);
    TempDataFolder d;
    // No file is written for a nullopt `now`, so the entry's file is missing.
    if (now) d.put(entry.name, *now);
    QByteArray seen;
    // stateOf also hands back the bytes it read, empty where the file is gone.
    QCOMPARE(int(stateOf(d.store(), entry, &seen)), state);
    QCOMPARE(seen, now.value_or(QByteArray()));
}

void TestChangeRecovery::settlement_data() {
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<std::optional<QByteArray>>("customers");
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QByteArray>("logAfter");
    QTest::addColumn<std::optional<QByteArray>>("customersAfter");
    QTest::addColumn<QStringList>("leftAlone");
    const QByteArray log = "line 1\r\n";
    const QByteArray line = "line 2\r\n";
    // Log and customers as before the change and no invoice: settled as already put back.
    QTest::newRow("nothing written: nothing to do")
        << log << std::optional(kOld) << false << false << log << std::optional(kOld) << QStringList();
    // Only the log line is written: it is cut back and the change is not completed.
    QTest::newRow("half of it written: put back")
        << log + line << std::optional(kOld) << false << false << log << std::optional(kOld) << QStringList();
    QTest::newRow("all written: put back, the new file before its new folder")
        << log + line << std::optional(kNew) << true << false << log << std::optional(kOld) << QStringList();
    // kBrown behind the change's line: the change is completed instead; customers get kNew and the
    // folder and invoice are made from the journal's bytes.
    QTest::newRow("another's line behind the change's: completed")
        << log + line + kBrown << std::optional(kOld) << false << true << log + line + kBrown
        << std::optional(kNew) << QStringList();
    // Customers hold another's record behind kNew: completed, and the log line that was never
    // written is added.
    QTest::newRow("another's record behind the new content: completed")
        << log << std::optional(kNew + kBrown) << true << true << log + line << std::optional(kNew + kBrown)
        << QStringList();
    // kBrown is behind the old log with no line of the change, so it is kept while the rest is put
    // back.
    QTest::newRow("another's line behind the old content: put back, kept")
        << log + kBrown << std::optional(kNew) << true << false << log + kBrown << std::optional(kOld)
        << QStringList();
    // The change's line is found behind kBrown and taken out; kBrown stays.
    QTest::newRow("another's line before the change's: the change's found behind it, put back")
        << log + kBrown + line << std::optional(kNew) << true << false << log + kBrown << std::optional(kOld)
        << QStringList();
    // The first 4 bytes of the line behind kBrown are found and taken out too.
    QTest::newRow("another's line before the change's, ended midway: its first bytes found, put back")
        << log + kBrown + line.left(4) << std::optional(kOld) << false << false << log + kBrown
        << std::optional(kOld) << QStringList();
    // Customers hold kSmith, neither old nor new: that file is left alone and named, the log is
    // still put back.
    QTest::newRow("a file rewritten by another: left alone, the rest put back")
        << log + line << std::optional(kSmith) << true << false << log << std::optional(kSmith)
        << QStringList{"/CustomerData.txt"};
    // Customers gone: left alone and named, like a rewrite.
    QTest::newRow("a file deleted by another: left alone")
        << log + line << std::optional<QByteArray>() << false << false << log << std::optional<QByteArray>()
        << QStringList{"/CustomerData.txt"};
}

// A change of a made folder, an appended line, a replaced file and a new file in the new folder,
// settled from its journal: put back, from its last file to its first, unless a file holds
// another program's bytes behind the change's, then completed; a file another program changed
// otherwise is left as it is, and named. `invoice`: the folder and its file were made.
void TestChangeRecovery::settlement() {
    QFETCH(QByteArray, log);
    QFETCH(std::optional<QByteArray>, customers);
    QFETCH(bool, invoice);
    QFETCH(bool, completed);
    QFETCH(QByteArray, logAfter);
    QFETCH(std::optional<QByteArray>, customersAfter);
    QFETCH(QStringList, leftAlone);
    TempDataFolder d;
    d.put("/Log.txt", log);
    if (customers) d.put("/CustomerData.txt", *customers);
    if (invoice) d.put("/Invoices/1001.txt", "invoice");
    // The journal order: folder, append, replace, new file in the folder; a put-back goes from the
    // new file back to the folder, so the folder is empty when it goes.
    const QList<Entry> entries{folderEntry("/Invoices"), appendEntry("line 1\r\n", "line 2\r\n"),
                               wholeEntry(ChangeKind::Replace, kOld, kNew),
                               newFileEntry("/Invoices/1001.txt", "invoice")};
    const Settled settled = settle(d.store(), entries);
    QCOMPARE(settled.completed, completed);
    QCOMPARE(d.bytes("/Log.txt"), logAfter);
    QCOMPARE(d.exists("/CustomerData.txt"), bool(customersAfter));
    if (customersAfter) QCOMPARE(d.bytes("/CustomerData.txt"), *customersAfter);
    // The folder stands after settling only where the change was completed; a put-back removes it
    // and the file in it.
    QCOMPARE(d.exists("/Invoices"), completed);
    if (completed) QCOMPARE(d.bytes("/Invoices/1001.txt"), QByteArray("invoice"));
    QStringList expected;
    // leftAlone holds full paths, so the expected names go through the folder's full().
    for (const QString& name : leftAlone)
        expected << d.full(name);
    QCOMPARE(settled.leftAlone, expected);
    // In every row no temp file of the replace is left.
    QVERIFY(!d.exists("/CustomerData.txt.tmp"));
}

void TestChangeRecovery::putBackAroundAnotherProgramsBytes_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<QByteArray>("after");
    const QByteArray log = "line 1\r\n";
    const QByteArray line = "line 2\r\n";
    // The appended line is cut out from between the old log and kBrown.
    QTest::newRow("appended line, another's line behind")
        << appendEntry(log, line) << log + line + kBrown << log + kBrown;
    // kSmith before the line and kBrown behind it both stay, in their order.
    QTest::newRow("appended line, another's lines before and behind")
        << appendEntry(log, line) << log + kSmith + line + kBrown << log + kSmith + kBrown;
    // A file the change made holds nothing from before, so length and offset are 0 and existed is
    // false.
    Entry made = appendEntry(QByteArray(), line);
    made.existed = false;
    // With another's line in it the file is not removed: kBrown alone is left.
    QTest::newRow("a file the change made, another's line behind: that line alone")
        << made << line + kBrown << kBrown;
    // 17 bytes from offset 4 of the 8-byte log, so 13 go past its end; the old bytes kept are "
    // 1\r\n".
    Entry over = recordEntry(log, 4, "LINE 1 and more\r\n");
    over.name = "/Log.txt";
    // The 21 bytes of the change go, the old 4 come back at offset 4, and kBrown follows the
    // 8-byte log.
    QTest::newRow("written over the end, another's line behind: the old bytes in place")
        << over << log.left(4) + "LINE 1 and more\r\n" + kBrown << log + kBrown;
    const QByteArray stock = "aaaaabbbbbccccc";
    // The five old bytes go back in place and kBrown at the end stays.
    QTest::newRow("written in place, another's line at the end")
        << recordEntry(stock, 5, "BBBBB") << QByteArray("aaaaaBBBBBccccc") + kBrown << stock + kBrown;
    Entry replaced = wholeEntry(ChangeKind::Replace, kSmith, kNew);
    replaced.name = "/Other.txt";
    replaced.temp = "/Other.txt.tmp";
    // The file's new content, kNew, is in place; put back, it gives kSmith again with kBrown
    // behind.
    QTest::newRow("a replaced file whose new content is kept, another's record behind")
        << replaced << kNew + kBrown << kSmith + kBrown;
    Entry placed = newFileEntry("/Other.txt", kNew);
    // A made file with another's record behind: only kBrown is left.
    QTest::newRow("a made file whose content is kept, another's record behind: that record alone")
        << placed << kNew + kBrown << kBrown;
}

// A change that cannot be completed (a replaced file not in place whose new content its journal
// does not hold) is put back even where another program has added behind its bytes: the change's
// bytes are taken out, the other program's stay once, whole, where they stand behind the old
// content; the replaced file keeps its old content, and no file is left as it is.
void TestChangeRecovery::putBackAroundAnotherProgramsBytes() {
    QFETCH(Entry, entry);
    QFETCH(QByteArray, now);
    QFETCH(QByteArray, after);
    TempDataFolder d;
    d.put(entry.name, now);
    // The second file of the change is still in its old state.
    d.put("/CustomerData.txt", kOld);
    // With no new bytes and newContentKept false the journal cannot make /CustomerData.txt new, so
    // the change cannot be completed and settle has to put every file back.
    Entry hashAlone = wholeEntry(ChangeKind::Replace, kOld, kNew);
    hashAlone.newBytes.clear();
    hashAlone.newContentKept = false;
    const Settled settled = settle(d.store(), {entry, hashAlone});
    QVERIFY(!settled.completed);
    QCOMPARE(settled.leftAlone, QStringList());
    QCOMPARE(d.bytes(entry.name), after);
    QCOMPARE(d.bytes("/CustomerData.txt"), kOld);
    // Hidden files are listed too, so no .tmp or .old file of any kind is left in the folder.
    const QStringList strays = QDir(d.path()).entryList({"*.tmp", "*.old"}, QDir::Files | QDir::Hidden);
    QCOMPARE(strays, QStringList());
}

void TestChangeRecovery::cutBack_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("sibling");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("killed");
    QTest::addColumn<bool>("cut");
    const QByteArray log = "line 1\r\n";
    // Offset 8 is the log's end: a plain append.
    QTest::newRow("appended, alone: cut back")
        << log << qint64(8) << QByteArray("line 2\r\n") << QByteArray() << false << false << true;
    QTest::newRow("written over the end, alone: cut back, the old bytes in place")
        << log << qint64(4) << QByteArray("LINE 1 and more\r\n") << QByteArray() << false << false << true;
    // The hook ends the run at the write of the old bytes, after the cut.
    QTest::newRow("written over the end, ended between the cut and the old bytes: the next start ends it")
        << log << qint64(4) << QByteArray("LINE 1 and more\r\n") << QByteArray() << false << true << true;
    // kBrown behind the change's bytes: the file does not hold just what was seen, so nothing is
    // cut.
    QTest::newRow("another's record behind: left")
        << log << qint64(8) << QByteArray("line 2\r\n") << kBrown << false << false << false;
    // Another handle open on the file: nothing is cut.
    QTest::newRow("held open by another: left")
        << log << qint64(8) << QByteArray("line 2\r\n") << QByteArray() << true << false << false;
}

// Bytes a change wrote at a file's end are cut back only while no other handle is open on the
// file and it holds what was seen: never a byte another program appended. The cut comes before
// the old bytes go back in place, so that a program ended in between leaves no byte of the change
// behind the file's length, and the next start puts the rest back from the journal.
void TestChangeRecovery::cutBack() {
    QFETCH(QByteArray, before);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, sibling);
    QFETCH(bool, held);
    QFETCH(bool, killed);
    QFETCH(bool, cut);
    TempDataFolder d;
    // What the change left: the old bytes up to the offset and then its own; for offset 4 and 17
    // written bytes that is 21 bytes.
    const QByteArray seen = before.left(offset) + written;
    d.put("/Log.txt", seen + sibling);
    QFile other(d.full("/Log.txt"));
    // The file is kept open for appending until the test ends, so cutBack sees another handle.
    if (held) QVERIFY(other.open(QIODevice::Append));
    const QString path = d.full("/Log.txt");
    bool ended = false;
    // The hook throws only when `killed` is set and only at a record write to this log, so the cut
    // itself goes through and the run stops after it.
    DataStore::setFaultHook([&](FileOp op, const QString& at, bool) {
        if (!killed || op != FileOp::RecordWrite || at != path) return;
        ended = true;
        throw Killed{};
    });
    try {
        // Arguments: the path, the old length, the offset, the old bytes from the offset on, and
        // the bytes seen.
        QCOMPARE(datachange::cutBack(path, before.size(), offset, before.mid(offset), seen), cut);
    } catch (const Killed&) {
    }
    // The hook is cleared so that later file operations are not stopped.
    DataStore::setFaultHook({});
    QCOMPARE(ended, killed);
    if (killed) {
        // Killed after the cut: the file has its old length of 8 bytes, but not yet its old bytes.
        QCOMPARE(d.bytes("/Log.txt").size(), before.size());
        // An entry as the journal would hold it, with all the old bytes from the offset on.
        Entry e = recordEntry(before, offset, written);
        e.name = "/Log.txt";
        e.oldBytes = before.mid(offset);
        // Settling from the journal at the next start puts the old bytes back and does not
        // complete the change.
        QVERIFY(!settle(d.store(), {e}).completed);
    }
    // Cut back, or by a later settle, the file ends as before; otherwise it is left as seen with
    // the other bytes behind.
    QCOMPARE(d.bytes("/Log.txt"), cut ? before : seen + sibling);
}

void TestChangeRecovery::strayKeptFileAtStart_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QByteArrayList>("keptBytes");
    QTest::addColumn<std::optional<QByteArray>>("after");
    // Each case is run under each kind of journal, so the kept file is dealt with whatever the
    // journal says.
    for (const char* journal :
         {"no journal", "a damaged journal", "another file's journal", "its file's journal"}) {
        // The kept file's rest, kSmith, is not at 14 in the file, where kBrown stands, so it is
        // added at the end.
        QTest::addRow("%s: a replaced file's additions", journal)
            << journal << false << std::optional(kNew + kBrown)
            << QStringList{"/CustomerData.txt.14-14-0.old"} << QByteArrayList{kOld + kSmith}
            << std::optional(kNew + kBrown + kSmith);
        // kSmith is found at 14, so only kJones is added, after kBrown.
        QTest::addRow("%s: a piece on its way, written", journal)
            << journal << false << std::optional(kNew + kSmith + kBrown)
            << QStringList{"/CustomerData.txt.14-14-16.old"} << QByteArrayList{kOld + kSmith + kJones}
            << std::optional(kNew + kSmith + kBrown + kJones);
        // With the second number 0 and no file, the file is made again with kSmith alone.
        QTest::addRow("%s: a deleted file's additions", journal)
            << journal << false << std::optional<QByteArray>() << QStringList{"/CustomerData.txt.14-0-0.old"}
            << QByteArrayList{kOld + kSmith} << std::optional(kSmith);
        // The kept file is in /Sub, which the kept-folders list names.
        QTest::addRow("%s: in a listed sub-folder", journal)
            << journal << true << std::optional(kNew) << QStringList{"/Sub/CustomerData.txt.14-14-0.old"}
            << QByteArrayList{kOld + kSmith} << std::optional(kNew + kSmith);
        // The first number, 30, is the end of the 30-byte kept file: nothing is added and the kept
        // file goes.
        QTest::addRow("%s: all carried", journal)
            << journal << false << std::optional(kNew + kSmith)
            << QStringList{"/CustomerData.txt.30-30-0.old"} << QByteArrayList{kOld + kSmith}
            << std::optional(kNew + kSmith);
        // The first, carried over, takes the name the second stands under: the second is carried
        // over first, never written over.
        QTest::addRow("%s: two of one file", journal)
            << journal << false << std::optional(kNew)
            << QStringList{"/CustomerData.txt.14-14-0.old", "/CustomerData.txt.30-30-0.old"}
            << QByteArrayList{kOld + kSmith, kOld + kSmith + kJones} << std::optional(kNew + kSmith + kJones);
    }
    // A damaged journal names no folder: without a list the whole folder is looked through.
    QTest::newRow("a damaged journal: in a sub-folder no list names")
        << "a damaged journal" << false << std::optional(kNew)
        << QStringList{"/Sub/CustomerData.txt.14-14-0.old"} << QByteArrayList{kOld + kSmith}
        << std::optional(kNew + kSmith);
}

// A former file left under its second name by a change, found at the next start where the change
// listed its folder, whatever its journal says: what it holds that was not carried over is, once,
// and the user is told at that start; it goes.
void TestChangeRecovery::strayKeptFileAtStart() {
    QFETCH(QString, journal);
    QFETCH(bool, listed);
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(QStringList, kept);
    QFETCH(QByteArrayList, keptBytes);
    QFETCH(std::optional<QByteArray>, after);
    TempDataFolder d;
    // The folder the kept files stand in: "/" for the top, "/Sub" for the sub-folder rows.
    const QString folder = QFileInfo(kept.first()).path();
    // At the top the name is "/CustomerData.txt", not "//CustomerData.txt".
    const QString name = (folder == "/" ? QString() : folder) + "/CustomerData.txt";
    if (file) d.put(name, *file);
    for (qsizetype i = 0; i < kept.size(); ++i)
        d.put(kept[i], keptBytes[i]);
    // The kept-folders list is one folder per CRLF line.
    if (listed) d.put(DataStore::kKeptFolders, (folder + "\r\n").toUtf8());
    d.put("/Log.txt", "line 1\r\n");
    // A change ended before its first write: each file as before it.
    Entry e = appendEntry("line 1\r\n", "never written\r\n");
    // The entry names this same file at its present length, so it reads as not yet written.
    if (journal == "its file's journal") {
        e.name = name;
        e.existed = bool(file);
        e.length = e.offset = file.value_or(QByteArray()).size();
    }
    // Journal bytes that cannot be read as a journal.
    if (journal == "a damaged journal") d.put(DataStore::kJournal, "JOURNAL2 damaged");
    if (journal.endsWith("file's journal"))
        d.put(DataStore::kJournal, encodeJournal("the customer 1001", {e}));
    // The message is what the user is told at that start.
    const QString message = d.store().RecoverUnfinishedChange();
    QCOMPARE(d.exists(name), bool(after));
    if (after) QCOMPARE(d.bytes(name), *after);
    for (const QString& k : kept)
        QVERIFY2(!d.exists(k), qPrintable(k));
    // After the start neither the journal nor the kept-folders list is left, whatever the journal
    // was.
    QVERIFY(!d.exists(DataStore::kJournal));
    QVERIFY(!d.exists(DataStore::kKeptFolders));
    // The entry for the log was never written, so the log keeps its one line.
    QCOMPARE(d.bytes("/Log.txt"), QByteArray("line 1\r\n"));
    // Where nothing was carried, as in the all-carried row, the file is unchanged and no
    // carry-over is reported.
    const bool carried = after != file;
    QVERIFY2(message.contains("carried over to their end:\n" + d.full(name)) == carried, qPrintable(message));
    // The damage is reported only for the damaged journal, and the unsaved change only where a
    // journal was read.
    QCOMPARE(message.contains("is damaged"), journal == "a damaged journal");
    QCOMPARE(message.contains("That change was not saved"), journal.endsWith("file's journal"));
}

QTEST_GUILESS_MAIN(TestChangeRecovery)
#include "tst_changerecovery.moc"
