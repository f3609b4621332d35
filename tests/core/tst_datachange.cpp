#include "FolderSnapshot.h"
#include "SiblingAppender.h"
#include "SmallDisk.h"
#include "TestData.h"

#include "core/ChangeJournal.h"
#include "core/DataError.h"
#include "core/Record.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>

namespace {

// Every file and folder under the data folder, with its bytes (folders as "<folder>").
std::map<QString, QByteArray> snapshot(const TempDataFolder& d) {
    std::map<QString, QByteArray> out;
    QDirIterator it(d.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = it.filePath().mid(d.path().size());
        out[rel] = it.fileInfo().isDir() ? QByteArray("<folder>") : d.bytes(rel);
    }
    return out;
}

// A kill in mid-change, made in-process: the change goes no further and nothing is undone.
struct Killed {};

struct Call {
    FileOp op;
    QString path;
    bool midway;
};

// Every call of the fault hook while `fn` runs.
template <class Fn> QList<Call> callsOf(Fn fn) {
    QList<Call> calls;
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
        calls << Call{op, path, midway};
    });
    fn();
    DataStore::setFaultHook({});
    return calls;
}

const QByteArray kRec1 = QByteArray(10, 'a');
const QByteArray kRec2 = QByteArray(10, 'b');

// A data folder with a file of each kind a change touches.
void fill(const TempDataFolder& d) {
    d.put("/Ledger.txt", kRec1 + kRec2);
    d.put("/Stock.txt", kRec1 + kRec2 + kRec1);
    d.put("/Settings.txt", "old settings");
    d.put("/Gone.txt", "to be deleted");
}

// A change of every kind: a made folder, appends, an in-place record write, a whole-file
// replace, a new file and a delete.
void change(const DataStore& store) {
    DataChange c(store, "the invoice 1001");
    c.makeFolder("/Invoices");
    QCOMPARE(c.appendRecord("/Ledger.txt", 10, "posted"), qint64(3));
    c.append("/Ledger.txt", "tail");
    c.writeRecord("/Stock.txt", 10, 2, "on hand 4");
    c.write("/Settings.txt", "new settings");
    c.write("/Invoices/1001.txt", "invoice");
    c.remove("/Gone.txt");
    c.commit();
}

// A change made like a posting: a line appended to a log, a record appended by number, a record
// written in place, a new file in a new folder, a replaced file, a deleted file, the deletion of
// a counter's backup copy that is not there, and the counter replaced.
void posting(const DataStore& store) {
    DataChange c(store, "the invoice 1001");
    c.makeFolder("/Invoices");
    c.append("/Log.txt", "posted 1001\r\n");
    c.appendRecord("/Ledger.txt", 10, "posted");
    c.writeRecord("/Stock.txt", 10, 2, "on hand 4");
    c.write("/Invoices/1001.txt", "invoice");
    c.write("/Settings.txt", "new settings");
    c.remove("/Gone.txt");
    c.remove("/Backup/Counter.txt");
    c.write("/Counter.txt", "1002");
    c.commit();
}

void fillPosting(const TempDataFolder& d) {
    fill(d);
    d.put("/Log.txt", "line 1\r\n");
    d.put("/Counter.txt", "1001");
}

const QByteArray kSibling = "another program's line\r\n";

// Rewrites the journal in place as a build of its version `header` wrote it: the same entries,
// and in the first version ("JOURNAL1") of some builds the new content of a replaced file kept
// only as its hash (`newContentKept` false).
void rewriteJournal(const TempDataFolder& d, const QByteArray& header, bool newContentKept) {
    QString description;
    QList<datachange::Entry> entries;
    if (!datachange::decodeJournal(d.bytes(DataStore::kJournal), description, entries))
        qFatal("rewriteJournal: no whole journal in %s", qPrintable(d.path()));
    if (!newContentKept)
        for (datachange::Entry& e : entries)
            if (e.kind == datachange::ChangeKind::Replace) e.newBytes.clear();
    d.put(DataStore::kJournal, header + datachange::encodeJournal(description, entries).mid(header.size()));
}

} // namespace

class TestDataChange : public QObject {
    Q_OBJECT
  private slots:
    void commitMakesEveryStep();
    void appendsAfterLastWholeRecord();
    void failingWriteSeam_data();
    void failingWriteSeam();
    void failedUndoIsFinishedAtStart();
    void killedChangeUndoneAtStart_data();
    void killedChangeUndoneAtStart();
    void filesChangedSinceAreLeftAlone();
    void damagedOrUnplacedJournal();
    void recordWriteNeverMixed();
    void leftJournalFinishedBeforeNextChange_data();
    void leftJournalFinishedBeforeNextChange();
    void journalOfEachVersionSettled_data();
    void journalOfEachVersionSettled();
    void cutAroundAnotherProgramsBytesAtEveryStart();
    void cutAroundAnotherProgramAppendingThroughout();
    void siblingWriteBeforeOurs_data();
    void siblingWriteBeforeOurs();
    void replaceOfChangedContentRefused();
    void siblingAppendBehindCompletes_data();
    void siblingAppendBehindCompletes();
    void completionMadeWholeAtEveryStart_data();
    void completionMadeWholeAtEveryStart();
    void siblingAppendAtOurWrite_data();
    void siblingAppendAtOurWrite();
    void createdFileGoneAgain_data();
    void createdFileGoneAgain();
    void siblingAppendWhileReplaced_data();
    void siblingAppendWhileReplaced();
    void siblingAppendWhilePutBack_data();
    void siblingAppendWhilePutBack();
    void siblingAppendingThroughout_data();
    void siblingAppendingThroughout();
    void fullDiskPutBack_data();
    void fullDiskPutBack();
    void carryOverEndedAtEveryStep_data();
    void carryOverEndedAtEveryStep();
    void roomFollowsTheChange_data();
    void roomFollowsTheChange();
    void fullSmallDiskPutBack_data();
    void fullSmallDiskPutBack();
    void heldFileWatchedTwoSecondsAtMost_data();
    void heldFileWatchedTwoSecondsAtMost();
};

void TestDataChange::commitMakesEveryStep() {
    TempDataFolder d;
    fill(d);
    change(d.store());
    QCOMPARE(d.bytes("/Ledger.txt"), kRec1 + kRec2 + QByteArray("posted    ") + "tail");
    QCOMPARE(d.bytes("/Stock.txt"), kRec1 + QByteArray("on hand 4 ") + kRec1);
    QCOMPARE(d.bytes("/Settings.txt"), QByteArray("new settings"));
    QCOMPARE(d.bytes("/Invoices/1001.txt"), QByteArray("invoice"));
    QVERIFY(!d.exists("/Gone.txt"));
    QVERIFY(!d.exists(DataStore::kJournal));
    QVERIFY(!d.exists(DataStore::kJournalTemp));
    QVERIFY(!d.exists("/Settings.txt.tmp"));
    QCOMPARE(d.store().RecoverUnfinishedChange(), QString());
}

void TestDataChange::appendsAfterLastWholeRecord() {
    TempDataFolder d;
    // Two records and a cut-short third: 25 bytes rounds to 2 whole records.
    d.put("/Ledger.txt", kRec1 + kRec2 + "ccccc");
    DataChange c(d.store(), "x");
    QCOMPARE(c.appendRecord("/Ledger.txt", 10, "new"), qint64(3));
    QCOMPARE(c.appendRecord("/Ledger.txt", 10, "newer"), qint64(4));
    c.commit();
    QCOMPARE(d.bytes("/Ledger.txt"), kRec1 + kRec2 + "new       newer     ");
    // A file that is not there yet takes record 1.
    DataChange first(d.store(), "y");
    QCOMPARE(first.appendRecord("/New.txt", 10, "one"), qint64(1));
    first.commit();
    QCOMPARE(d.bytes("/New.txt"), QByteArray("one       "));
}

void TestDataChange::failingWriteSeam_data() {
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<bool>("appendedBehind");
    QTest::addColumn<bool>("whilePutBack");
    TempDataFolder d;
    fill(d);
    const QList<Call> calls = callsOf([&] { change(d.store()); });
    for (int i = 0; i < calls.size(); ++i)
        QTest::addRow("%d %s%s", i, qPrintable(QFileInfo(calls[i].path).fileName()),
                      calls[i].midway ? " midway" : "")
            << i << QString() << false << false;
    // The write of the replaced file's temporary file fails while another program changes other
    // files of the change: it rewrites one (the change cannot be put back there, or completed),
    // and may add behind the change's bytes in the ledger (the change is then completed).
    qsizetype temp = 0;
    while (temp < calls.size() && !(calls[temp].path.endsWith("/Settings.txt.tmp") && calls[temp].midway))
        ++temp;
    QVERIFY(temp < calls.size());
    QTest::newRow("temporary file fails, a written file rewritten by another: put back but that one")
        << int(temp) << "/Stock.txt" << false << false;
    QTest::newRow("temporary file fails, a written file rewritten while the change is put back: put back "
                  "but that one")
        << int(temp) << "/Stock.txt" << false << true;
    QTest::newRow("temporary file fails, the replaced file rewritten and another's record behind ours: "
                  "completed but that one")
        << int(temp) << "/Settings.txt" << true << false;
}

// Each change to a file fails in turn, as a full disk or a read-only folder would make it:
// the change is reported and every file is as it was. Where another program has meanwhile
// rewritten a file of the change, that file is left as it is, and the failure names it in the
// words a start uses; the rest is put back, or completed where another program added behind the
// change's bytes. Either way the failure never says that nothing was changed.
void TestDataChange::failingWriteSeam() {
    QFETCH(int, failAt);
    QFETCH(QString, rewritten);
    QFETCH(bool, appendedBehind);
    QFETCH(bool, whilePutBack);
    TempDataFolder reference;
    fill(reference);
    change(reference.store());
    TempDataFolder d;
    fill(d);
    auto expected = appendedBehind ? snapshot(reference) : snapshot(d);
    const QByteArray sibling = "another program's record";
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
        // Put back from the step after the failure on, before the file is.
        if (whilePutBack && n == failAt + 1) d.put(rewritten, sibling);
        if (n++ != failAt) return;
        if (!rewritten.isEmpty() && !whilePutBack) d.put(rewritten, sibling);
        if (appendedBehind) d.put("/Ledger.txt", d.bytes("/Ledger.txt") + sibling);
        throw DataError("Cannot write " + path, path);
    });
    bool nothingChanged = false;
    QString message;
    try {
        change(d.store());
        QFAIL("the change was told as made");
    } catch (const DataError& e) {
        nothingChanged = e.nothingChanged();
        message = e.message();
    }
    DataStore::setFaultHook({});
    if (!rewritten.isEmpty()) expected[rewritten] = sibling;
    if (appendedBehind) expected["/Ledger.txt"] += sibling;
    QCOMPARE(describe(snapshot(d), expected), QString());
    QCOMPARE(nothingChanged, rewritten.isEmpty()); // the failure says so
    if (!rewritten.isEmpty()) {
        QVERIFY2(message.endsWith("\nThese files were changed since by another program and were left as they "
                                  "are:\n" +
                                  d.full(rewritten)),
                 qPrintable(message));
        QVERIFY2(
            message.contains(appendedBehind ? "so that change was completed" : "That change was not saved"),
            qPrintable(message));
    }
    QVERIFY(!d.store().changeUnsettled());
}

// The undo itself fails (the disk stays full): the journal stays, and the next start puts
// everything back. Every kind of change is made to fail on the way.
void TestDataChange::failedUndoIsFinishedAtStart() {
    TempDataFolder probe;
    fill(probe);
    const int calls = int(callsOf([&] { change(probe.store()); }).size());
    std::set<FileOp> failed;
    for (int failAt = 0; failAt < calls; ++failAt) {
        TempDataFolder d;
        fill(d);
        const auto before = snapshot(d);
        int n = 0;
        DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
            if (n++ < failAt) return;
            failed.insert(op);
            throw DataError("Cannot write " + path, path);
        });
        bool nothingChanged = false;
        try {
            change(d.store());
            QFAIL("the change was made");
        } catch (const DataError& e) {
            nothingChanged = e.nothingChanged();
        }
        DataStore::setFaultHook({});
        const bool left = d.store().changeUnsettled();
        QVERIFY(!d.exists(DataStore::kRoom));
        // Only a change put back says that nothing was changed; one left for the next start does not,
        // and the next start tells that it failed, not that the program was ended.
        QCOMPARE(nothingChanged, !left);
        const QString message = d.store().RecoverUnfinishedChange();
        QCOMPARE(message.startsWith("Saving the invoice 1001 failed, and what was saved of it could not be "
                                    "undone then.\nThat change was not saved"),
                 left);
        QVERIFY2(!message.contains("ended"), qPrintable(message));
        QCOMPARE(snapshot(d), before);
    }
    QCOMPARE(failed, (std::set<FileOp>{FileOp::Write, FileOp::Append, FileOp::RecordWrite, FileOp::Rename,
                                       FileOp::Delete, FileOp::MakeFolder}));
}

void TestDataChange::killedChangeUndoneAtStart_data() {
    failingWriteSeam_data();
}

// The program ends at each point of the change: the next start puts every file back.
void TestDataChange::killedChangeUndoneAtStart() {
    QFETCH(int, failAt);
    TempDataFolder d;
    fill(d);
    const auto before = snapshot(d);
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) {
        if (n++ == failAt) throw Killed{};
    });
    QVERIFY_THROWS_EXCEPTION(Killed, change(d.store()));
    DataStore::setFaultHook({});
    const QString message = d.store().RecoverUnfinishedChange();
    QCOMPARE(snapshot(d), before);
    // Once the journal is in place the user is told what was not saved.
    QCOMPARE(message.contains("the invoice 1001.\nThat change was not saved"), failAt >= 3);
}

// Sibling programs share the files: a file changed after the kill is not put back; it is named.
void TestDataChange::filesChangedSinceAreLeftAlone() {
    TempDataFolder d;
    fill(d);
    int n = 0;
    DataStore::setFaultHook([&](FileOp op, const QString&, bool) {
        if (op == FileOp::Delete && n++ == 0) throw Killed{}; // before "/Gone.txt" goes
    });
    QVERIFY_THROWS_EXCEPTION(Killed, change(d.store()));
    DataStore::setFaultHook({});
    QCOMPARE(d.bytes("/Ledger.txt"), kRec1 + kRec2 + QByteArray("posted    ") + "tail");
    d.put("/Stock.txt", QByteArray(30, 'c')); // rewritten since
    d.put("/Settings.txt", "edited since");
    const QString message = d.store().RecoverUnfinishedChange();
    QCOMPARE(d.bytes("/Stock.txt"), QByteArray(30, 'c'));
    QCOMPARE(d.bytes("/Settings.txt"), QByteArray("edited since"));
    QVERIFY(message.endsWith("left as they are:\n" + d.full("/Settings.txt") + "\n" + d.full("/Stock.txt")));
    QVERIFY(message.contains("That change was not saved"));
    // The rest is put back; what the change made is gone.
    QCOMPARE(d.bytes("/Ledger.txt"), kRec1 + kRec2);
    QVERIFY(!d.exists("/Invoices"));
    QCOMPARE(d.bytes("/Gone.txt"), QByteArray("to be deleted"));
    QVERIFY(!d.exists(DataStore::kJournal));
}

void TestDataChange::damagedOrUnplacedJournal() {
    TempDataFolder d;
    fill(d);
    const auto before = snapshot(d);
    // Written but never put in place: no file was touched yet.
    d.put(DataStore::kJournalTemp, "JOURNAL1 cut sh");
    d.put(DataStore::kKeptFolders + ".tmp", "/Invoi");
    QCOMPARE(d.store().RecoverUnfinishedChange(), QString());
    QCOMPARE(snapshot(d), before);
    d.put(DataStore::kJournal, "JOURNAL1 damaged");
    QVERIFY(d.store().RecoverUnfinishedChange().contains("is damaged"));
    QCOMPARE(snapshot(d), before);
}

// A record write that fails midway (a full disk) or is killed leaves the old record, whole;
// so does an append.
void TestDataChange::recordWriteNeverMixed() {
    for (bool kill : {false, true}) {
        for (qint64 number : {2, 3}) {
            TempDataFolder d;
            d.put("/CustomerData.txt", kRec1 + kRec2);
            const RecordFile file(d.store(), "/CustomerData.txt", 10);
            bool failed = false;
            DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
                if ((op != FileOp::RecordWrite && op != FileOp::Append) || !midway || failed) return;
                failed = true;
                if (kill) throw Killed{};
                throw DataError("Cannot write " + path, path);
            });
            bool killed = false;
            try {
                file.write(number, "changed");
                QFAIL("no failure");
            } catch (const DataError&) {
            } catch (const Killed&) {
                killed = true;
            }
            DataStore::setFaultHook({});
            QCOMPARE(killed, kill);
            // Killed midway, the file holds half a record until the next start.
            QCOMPARE(d.bytes("/CustomerData.txt") != kRec1 + kRec2, kill);
            if (killed) QVERIFY(d.store().RecoverUnfinishedChange().contains("a record of"));
            QCOMPARE(d.bytes("/CustomerData.txt"), kRec1 + kRec2);
        }
    }
}

void TestDataChange::leftJournalFinishedBeforeNextChange_data() {
    QTest::addColumn<bool>("markBlocked");
    QTest::addColumn<bool>("byRead");
    QTest::newRow("marked, the next change") << false << false;
    QTest::newRow("marked, the next read") << false << true;
    QTest::newRow("the mark cannot be made, the next change") << true << false;
    QTest::newRow("the mark cannot be made, the next read") << true << true;
}

// A journal left by an undo that failed is finished before the next change starts, or the next
// read of the store, and the user is told that saving failed; whether or not its mark could be
// made (a folder stands in its place here; a full disk would refuse it).
void TestDataChange::leftJournalFinishedBeforeNextChange() {
    QFETCH(bool, markBlocked);
    QFETCH(bool, byRead);
    TempDataFolder d;
    d.put("/Ledger.txt", kRec1);
    if (markBlocked) d.mkdir(DataStore::kFailedMark);
    DataStore store(d.path());
    QStringList told;
    store.setDamageHandler([&](const DataError& e) { told << e.message(); });
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
        if ((op == FileOp::Append && midway) ||
            ((op == FileOp::Rename || op == FileOp::Delete) && path == d.full("/Ledger.txt")))
            throw DataError("Cannot write " + path, path);
    });
    DataChange first(store, "first");
    first.appendRecord("/Ledger.txt", 10, "lost");
    QVERIFY_THROWS_EXCEPTION(DataError, first.commit());
    DataStore::setFaultHook({});
    QVERIFY(store.changeUnsettled());
    QCOMPARE(d.exists(DataStore::kFailedMark) && !d.isDir(DataStore::kFailedMark), !markBlocked);
    if (byRead) {
        QCOMPARE(store.read("/Ledger.txt"), kRec1);
    } else {
        DataChange second(store, "second");
        second.appendRecord("/Ledger.txt", 10, "kept");
        second.commit();
        QCOMPARE(d.bytes("/Ledger.txt"), kRec1 + QByteArray("kept      "));
    }
    QVERIFY(!store.changeUnsettled());
    QCOMPARE(told.size(), 1);
    QVERIFY2(
        told.first().startsWith("Saving first failed, and what was saved of it could not be undone then.\n"
                                "That change was not saved"),
        qPrintable(told.first()));
}

void TestDataChange::journalOfEachVersionSettled_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("newContentKept");
    QTest::addColumn<QString>("killedAt");
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<bool>("completed");
    // Killed before "/Gone.txt" goes, every other file written.
    QTest::newRow("this build's") << QByteArray("JOURNAL2") << true << "/Gone.txt"
                                  << "" << false;
    QTest::newRow("an earlier build's") << QByteArray("JOURNAL1") << true << "/Gone.txt"
                                        << "" << false;
    QTest::newRow("an earlier build's, the new content's hash alone")
        << QByteArray("JOURNAL1") << false << "/Gone.txt"
        << "" << false;
    // Killed before the first replaced file: the appended and written records are in place.
    QTest::newRow("this build's, another's record behind an appended one: completed")
        << QByteArray("JOURNAL2") << true << "/Settings.txt"
        << "/Ledger.txt" << true;
    QTest::newRow("an earlier build's, another's record behind an appended one: completed")
        << QByteArray("JOURNAL1") << true << "/Settings.txt"
        << "/Ledger.txt" << true;
    // The replaced files not in place cannot be made: the change is put back, the other
    // program's record kept behind the old content.
    QTest::newRow("the hash alone, another's record behind an appended one, two replaced files not made")
        << QByteArray("JOURNAL1") << false << "/Settings.txt"
        << "/Ledger.txt" << false;
    QTest::newRow("the hash alone, another's record behind an appended one, one replaced file not made")
        << QByteArray("JOURNAL1") << false << "/Invoices/1001.txt"
        << "/Ledger.txt" << false;
    QTest::newRow("the hash alone, another's record behind a record written in place")
        << QByteArray("JOURNAL1") << false << "/Settings.txt"
        << "/Stock.txt" << false;
    // Every replaced file is in place, as its hash shows: nothing is missing to complete it.
    QTest::newRow("the hash alone, every replaced file made, another's record behind: completed")
        << QByteArray("JOURNAL1") << false << "/Gone.txt"
        << "/Ledger.txt" << true;
}

// A journal left by the program ended in mid-change is settled at the next start whichever build
// wrote it: its header says its version. Where another program has since added a record behind
// the change's bytes, the change is completed when the journal holds what it takes; one whose
// replaced files it cannot make (a journal of the first version may hold only the hash of their
// new content) is put back whole instead, the record kept. What the user is told is true of every
// file, and the start after is silent.
void TestDataChange::journalOfEachVersionSettled() {
    QFETCH(QByteArray, header);
    QFETCH(bool, newContentKept);
    QFETCH(QString, killedAt);
    QFETCH(QString, sibling);
    QFETCH(bool, completed);
    TempDataFolder reference;
    fill(reference);
    change(reference.store());
    TempDataFolder d;
    fill(d);
    auto before = snapshot(d);
    DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
        if (path.startsWith(d.full(killedAt))) throw Killed{};
    });
    QVERIFY_THROWS_EXCEPTION(Killed, change(d.store()));
    DataStore::setFaultHook({});
    QVERIFY(d.bytes(DataStore::kJournal).startsWith("JOURNAL2"));
    rewriteJournal(d, header, newContentKept);
    if (!sibling.isEmpty()) d.put(sibling, d.bytes(sibling) + kSibling);
    const QString message = d.store().RecoverUnfinishedChange();
    const QString opening = "The program was ended before it had finished saving the invoice 1001.\n";
    QVERIFY2(message.startsWith(opening + (completed ? "Another program has since added to " +
                                                           d.full(sibling) + ", so that change was completed"
                                                     : QString("That change was not saved"))),
             qPrintable(message));
    QVERIFY2(!message.contains("left as they are"), qPrintable(message));
    auto expected = completed ? snapshot(reference) : before;
    if (!sibling.isEmpty()) expected[sibling] += kSibling;
    QCOMPARE(describe(snapshot(d), expected), QString());
    QCOMPARE(d.store().RecoverUnfinishedChange(), QString());
    QCOMPARE(describe(snapshot(d), expected), QString());
}

// An earlier build's posting whose journal holds only the hash of the replaced files' new content,
// killed once its appends and its record written in place were made, before its first replaced
// file; another program has added a line behind the appended one since. The next start puts the
// change back around that line. Should that start be ended at any point, the start after it
// finishes putting it back: the folder is as before the posting with the line kept, the user is
// told so, and the start after that is silent.
void TestDataChange::cutAroundAnotherProgramsBytesAtEveryStart() {
    for (int startKilledAt = 0;; ++startKilledAt) {
        TempDataFolder d;
        fillPosting(d);
        auto before = snapshot(d);
        before["/Log.txt"] += kSibling;
        DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
            if (path.startsWith(d.full("/Invoices/1001.txt"))) throw Killed{};
        });
        QVERIFY_THROWS_EXCEPTION(Killed, posting(d.store()));
        DataStore::setFaultHook({});
        rewriteJournal(d, "JOURNAL1", false);
        d.put("/Log.txt", d.bytes("/Log.txt") + kSibling);
        int n = 0;
        bool killed = false;
        // Never between the two halves of one write, which the system makes as one.
        DataStore::setFaultHook([&](FileOp, const QString&, bool midway) {
            if (midway || n++ != startKilledAt) return;
            killed = true;
            throw Killed{};
        });
        QString message;
        try {
            message = d.store().RecoverUnfinishedChange();
        } catch (const Killed&) {
        }
        DataStore::setFaultHook({});
        if (killed) {
            try {
                message = d.store().RecoverUnfinishedChange();
            } catch (const DataError& e) {
                QFAIL(qPrintable(QString("start ended at %1, the next cannot start: %2")
                                     .arg(startKilledAt)
                                     .arg(e.message())));
            }
        }
        const QString where = QString("start ended at %1: ").arg(startKilledAt);
        QVERIFY2(message.startsWith("The program was ended before it had finished saving the invoice 1001.\n"
                                    "That change was not saved; the data is as it was before it."),
                 qPrintable(where + message));
        QVERIFY2(!message.contains("left as they are") && !message.contains("completed"),
                 qPrintable(where + message));
        QVERIFY2(describe(snapshot(d), before).isEmpty(), qPrintable(where + describe(snapshot(d), before)));
        QCOMPARE(d.store().RecoverUnfinishedChange(), QString());
        if (!killed) break;
    }
}

// The same put back with another program appending records to the appended file all through the
// start: every record it wrote is there once, whole, behind the old content and the line it
// added before the start; the replaced file holds its old content.
void TestDataChange::cutAroundAnotherProgramAppendingThroughout() {
    for (int run = 0; run < 15; ++run) {
        TempDataFolder d;
        d.put("/Sold.txt", "sold 1\r\n");
        d.put("/Number.txt", "1001");
        DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
            if (path.startsWith(d.full("/Number.txt"))) throw Killed{};
        });
        try {
            DataChange c(d.store(), "the invoice 1001");
            c.append("/Sold.txt", "sold 2\r\n");
            c.write("/Number.txt", "1002");
            c.commit();
            QFAIL("the change was not ended at its replaced file");
        } catch (const Killed&) {
        }
        DataStore::setFaultHook({});
        rewriteJournal(d, "JOURNAL1", false);
        d.put("/Sold.txt", d.bytes("/Sold.txt") + kSibling);
        SiblingAppender appender(d.full("/Sold.txt"), 16);
        const QString message = d.store().RecoverUnfinishedChange();
        const QList<QByteArray> written = appender.stop();
        const QByteArray sold = d.bytes("/Sold.txt");
        const QString lost = appender.missing(sold);
        QVERIFY2(lost.isEmpty(), qPrintable(QString("run %1 lost: %2").arg(run).arg(lost)));
        QVERIFY2(sold.startsWith("sold 1\r\n" + kSibling) &&
                     sold.size() == 8 + kSibling.size() + 16 * written.size(),
                 qPrintable(QString("run %1: %2").arg(run).arg(QString::fromLatin1(sold.left(80)))));
        QCOMPARE(d.bytes("/Number.txt"), QByteArray("1001"));
        QVERIFY2(message.contains("That change was not saved") && !message.contains("left as they are"),
                 qPrintable(message));
        QVERIFY(!d.exists(DataStore::kJournal));
    }
}

// Another program appends to the files of a change between the journal and the writes: an
// append goes after its bytes, a record written in place or a replaced file is refused with
// every file as it was; nothing another program wrote is ever written over.
void TestDataChange::siblingWriteBeforeOurs_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("made");
    QTest::newRow("append goes after it") << "/Log.txt" << true;
    QTest::newRow("record write refused") << "/Stock.txt" << false;
    QTest::newRow("appended record refused") << "/Ledger.txt" << false;
    QTest::newRow("replace refused") << "/Settings.txt" << false;
}

void TestDataChange::siblingWriteBeforeOurs() {
    QFETCH(QString, file);
    QFETCH(bool, made);
    TempDataFolder d;
    fill(d);
    d.put("/Log.txt", "line 1\r\n");
    const QByteArray sibling = "another program's bytes";
    bool appended = false;
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
        // Once the journal is in place, before any file of the change is touched.
        if (op != FileOp::Rename || path != d.full(DataStore::kJournal) || appended) return;
        appended = true;
        d.put(file, d.bytes(file) + sibling);
    });
    const auto change = [&] {
        DataChange c(d.store(), "the invoice 1001");
        c.append("/Log.txt", "line 2\r\n");
        c.appendRecord("/Ledger.txt", 10, "posted");
        c.writeRecord("/Stock.txt", 10, 2, "on hand 4");
        c.write("/Settings.txt", "new settings");
        c.commit();
    };
    auto before = snapshot(d);
    if (made) {
        change();
        QCOMPARE(d.bytes("/Log.txt"), "line 1\r\n" + sibling + "line 2\r\n");
        QCOMPARE(d.bytes("/Settings.txt"), QByteArray("new settings"));
    } else {
        try {
            change();
            QFAIL("the change was made over another program's bytes");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), "Cannot write " + d.full(file) + ": it was changed while it was saved");
        }
        before[file] += sibling;
        QCOMPARE(snapshot(d), before);
    }
    DataStore::setFaultHook({});
    QVERIFY(!d.exists(DataStore::kJournal));
}

// A replace made from content read before the change began is refused when the file changed
// since it was read.
void TestDataChange::replaceOfChangedContentRefused() {
    TempDataFolder d;
    fill(d);
    const QByteArray read = d.bytes("/Settings.txt");
    d.put("/Settings.txt", "edited by another program");
    DataChange c(d.store(), "x");
    c.write("/Settings.txt", read + " and more", QString(), read);
    QVERIFY_THROWS_EXCEPTION(DataError, c.commit());
    QCOMPARE(d.bytes("/Settings.txt"), QByteArray("edited by another program"));
}

void TestDataChange::siblingAppendBehindCompletes_data() {
    QTest::addColumn<int>("killAt");
    QTest::addColumn<QString>("file");
    // Killed before "/Gone.txt" goes: the ledger and the stock file are written.
    QTest::newRow("behind an appended record") << 0 << "/Ledger.txt";
    QTest::newRow("behind a record written in place") << 0 << "/Stock.txt";
    QTest::newRow("behind a replaced file") << 0 << "/Settings.txt";
}

// Killed after its writes to a file, with another program appending to that file since: the
// file cannot be put back without losing those bytes, so the change is completed instead, and
// the message says so.
void TestDataChange::siblingAppendBehindCompletes() {
    QFETCH(int, killAt);
    QFETCH(QString, file);
    TempDataFolder reference;
    fill(reference);
    change(reference.store());
    TempDataFolder d;
    fill(d);
    int n = 0;
    DataStore::setFaultHook([&](FileOp op, const QString&, bool) {
        if (op == FileOp::Delete && n++ == killAt) throw Killed{};
    });
    QVERIFY_THROWS_EXCEPTION(Killed, change(d.store()));
    DataStore::setFaultHook({});
    const QByteArray sibling = "another program's record";
    d.put(file, d.bytes(file) + sibling);
    const QString message = d.store().RecoverUnfinishedChange();
    QVERIFY2(message.contains("Another program has since added to " + d.full(file) +
                              ", so that change was completed"),
             qPrintable(message));
    auto after = snapshot(reference);
    after[file] += sibling;
    QCOMPARE(snapshot(d), after);
}

void TestDataChange::completionMadeWholeAtEveryStart_data() {
    QTest::addColumn<int>("killAt");
    TempDataFolder d;
    fillPosting(d);
    const QList<Call> calls = callsOf([&] { posting(d.store()); });
    // From the point where the log holds the change's whole line on.
    qsizetype from = 0;
    while (from < calls.size() && !(calls[from].path.endsWith("/Log.txt") && calls[from].midway))
        ++from;
    QVERIFY(from < calls.size());
    for (qsizetype i = from + 1; i < calls.size(); ++i)
        QTest::addRow("killed at %d %s%s", int(i), qPrintable(QFileInfo(calls[i].path).fileName()),
                      calls[i].midway ? " midway" : "")
            << int(i);
}

// Killed once the log holds its line, with another program adding a line behind it: the next
// start completes the change. Should that start be ended at any point of the completion too,
// the start after it completes what is left: every step already made (a folder made, a file
// replaced, a file deleted or never there) is done, and the program starts.
void TestDataChange::completionMadeWholeAtEveryStart() {
    QFETCH(int, killAt);
    TempDataFolder reference;
    fillPosting(reference);
    posting(reference.store());
    auto after = snapshot(reference);
    after["/Log.txt"] += kSibling;

    for (int startKilledAt = 0;; ++startKilledAt) {
        TempDataFolder d;
        fillPosting(d);
        int n = 0;
        DataStore::setFaultHook([&](FileOp, const QString&, bool) {
            if (n++ == killAt) throw Killed{};
        });
        QVERIFY_THROWS_EXCEPTION(Killed, posting(d.store()));
        d.put("/Log.txt", d.bytes("/Log.txt") + kSibling);
        n = 0;
        bool killed = false;
        DataStore::setFaultHook([&](FileOp, const QString&, bool) {
            if (n++ != startKilledAt) return;
            killed = true;
            throw Killed{};
        });
        QString message;
        try {
            message = d.store().RecoverUnfinishedChange();
        } catch (const Killed&) {
        }
        DataStore::setFaultHook({});
        if (killed) {
            try {
                message = d.store().RecoverUnfinishedChange();
            } catch (const DataError& e) {
                QFAIL(qPrintable(QString("start ended at %1, the next cannot start: %2")
                                     .arg(startKilledAt)
                                     .arg(e.message())));
            }
        }
        QVERIFY2(message.contains("Another program has since added to " + d.full("/Log.txt") +
                                  ", so that change was completed"),
                 qPrintable(message));
        QVERIFY2(!message.contains("left as they are"), qPrintable(message));
        QCOMPARE(describe(snapshot(d), after), QString());
        if (!killed) break;
    }
}

// Another program appends to a file of the change at the very moment the change writes it,
// after the change's last look at the file: an append goes after those bytes, and the journal
// says where it went, so that a change ended later is still put back with them kept. Records
// appended by number are refused instead, with every file as it was.
void TestDataChange::siblingAppendAtOurWrite_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("killedAt");
    QTest::addColumn<bool>("made");
    QTest::newRow("append goes after it") << "/Log.txt"
                                          << "" << true;
    QTest::newRow("append, killed before the journal says where")
        << "/Log.txt" << DataStore::kJournalTemp << false;
    QTest::newRow("append, killed at a later file") << "/Log.txt"
                                                    << "/Gone.txt" << false;
    QTest::newRow("appended record refused") << "/Ledger.txt"
                                             << "" << false;
    QTest::newRow("appended record, killed before the journal says where")
        << "/Ledger.txt" << DataStore::kJournalTemp << false;
}

void TestDataChange::siblingAppendAtOurWrite() {
    QFETCH(QString, file);
    QFETCH(QString, killedAt);
    QFETCH(bool, made);
    TempDataFolder reference;
    fillPosting(reference);
    const QByteArray old = reference.bytes(file);
    posting(reference.store());
    const QByteArray ours = reference.bytes(file).mid(old.size());

    TempDataFolder d;
    fillPosting(d);
    auto before = snapshot(d);
    bool appended = false;
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
        if (appended && !killedAt.isEmpty() && path == d.full(killedAt)) throw Killed{};
        if (appended || midway || path != d.full(file) || (op != FileOp::Append && op != FileOp::RecordWrite))
            return;
        appended = true;
        d.put(file, d.bytes(file) + kSibling);
    });
    bool killed = false;
    try {
        posting(d.store());
        QVERIFY2(made, killedAt.isEmpty()
                           ? "the records appended by number were made behind another program's"
                           : "the change was not ended where it was to be");
    } catch (const DataError& e) {
        QVERIFY2(!made && killedAt.isEmpty(), qPrintable(e.message()));
        QCOMPARE(e.message(), "Cannot write " + d.full(file) + ": it was changed while it was saved");
    } catch (const Killed&) {
        killed = true;
    }
    DataStore::setFaultHook({});
    QVERIFY(appended);
    QCOMPARE(killed, !killedAt.isEmpty());
    if (made) {
        QCOMPARE(d.bytes(file), old + kSibling + ours);
        QVERIFY(!d.exists("/Gone.txt"));
        QVERIFY(!d.exists(DataStore::kJournal));
        return;
    }
    if (killed) QVERIFY(d.store().RecoverUnfinishedChange().contains("That change was not saved"));
    before[file] += kSibling;
    QCOMPARE(describe(snapshot(d), before), QString());
}

void TestDataChange::createdFileGoneAgain_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("appended bytes") << 0 << QByteArray("line 1\r\n");
    QTest::newRow("record appended by number") << 1 << QByteArray("one       ");
    QTest::newRow("record appended at the end") << 2 << QByteArray("one       ");
    QTest::newRow("record written by number") << 3 << QByteArray("one       ");
}

// A change makes a file when it first writes to it; ended (or failing) after the file is made
// and before its first byte, the change is put back with the file absent again, whole folder as
// before, and the same change made again writes the file as on a folder that never saw it.
void TestDataChange::createdFileGoneAgain() {
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    const auto make = [&](const DataStore& store) {
        DataChange c(store, "the invoice 1001");
        c.write("/Settings.txt", "new settings");
        if (kind == 0) c.append("/New.txt", "line 1\r\n");
        if (kind == 1) c.appendRecord("/New.txt", 10, "one");
        if (kind == 2) c.appendRecordAtEnd("/New.txt", 10, "one");
        if (kind == 3) c.writeRecord("/New.txt", 10, 1, "one");
        c.commit();
    };
    for (const bool kill : {true, false}) {
        TempDataFolder d;
        fill(d);
        const auto before = snapshot(d);
        bool made = false;
        DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
            if (op != FileOp::Create || path != d.full("/New.txt")) return;
            made = true;
            if (kill) throw Killed{};
            throw DataError("Cannot write " + path, path);
        });
        bool nothingChanged = false;
        try {
            make(d.store());
        } catch (const Killed&) {
        } catch (const DataError& e) {
            nothingChanged = e.nothingChanged();
        }
        DataStore::setFaultHook({});
        QVERIFY(made);
        if (kill) {
            QVERIFY(d.exists("/New.txt"));
            QVERIFY(d.store().RecoverUnfinishedChange().contains(
                "That change was not saved; the data is as it was before it."));
        } else {
            QVERIFY(nothingChanged);
        }
        QCOMPARE(describe(snapshot(d), before), QString());
        make(d.store());
        QCOMPARE(d.bytes("/New.txt"), bytes);
    }
}

void TestDataChange::siblingAppendWhileReplaced_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("midway");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("replaced, while the new content is written")
        << "/Settings.txt" << int(FileOp::Write) << true << QByteArray("new settings");
    QTest::newRow("replaced, right before the new content is put in place")
        << "/Settings.txt" << int(FileOp::Rename) << false << QByteArray("new settings");
    QTest::newRow("deleted") << "/Gone.txt" << int(FileOp::Delete) << false << QByteArray();
    QTest::newRow("made new, refused")
        << "/Invoices/1001.txt" << int(FileOp::Rename) << false << QByteArray();
}

// Another program appends to a file while the change replaces or deletes it as a whole: what it
// appended follows the change's content (a deleted file holds it alone); a file the change makes
// that another program made meanwhile is never written over: the change is refused.
void TestDataChange::siblingAppendWhileReplaced() {
    QFETCH(QString, file);
    QFETCH(int, op);
    QFETCH(bool, midway);
    QFETCH(QByteArray, after);
    TempDataFolder d;
    fill(d);
    bool appended = false;
    DataStore::setFaultHook([&](FileOp o, const QString& path, bool m) {
        if (appended || int(o) != op || m != midway || !path.startsWith(d.full(file))) return;
        appended = true;
        QFile f(d.full(file));
        QVERIFY(f.open(QIODevice::Append));
        f.write(kSibling);
    });
    const bool refused = file == "/Invoices/1001.txt";
    try {
        change(d.store());
        QVERIFY2(!refused, "the change was made over another program's file");
    } catch (const DataError& e) {
        QVERIFY2(refused, qPrintable(e.message()));
        // Put back but for the file another program made and its folder, which are named.
        QCOMPARE(e.message(),
                 "Cannot write " + d.full(file) +
                     ": it was changed while it was saved\nThat change was not saved; the data is "
                     "as it was before it.\nThese files were changed since by another program and "
                     "were left as they are:\n" +
                     d.full(file) + "\n" + d.full("/Invoices"));
        QVERIFY(!e.nothingChanged());
        QCOMPARE(d.bytes("/Settings.txt"), QByteArray("old settings"));
    }
    DataStore::setFaultHook({});
    QVERIFY(appended);
    QCOMPARE(d.bytes(file), after + kSibling);
    QVERIFY(!d.exists(DataStore::kJournal));
    QCOMPARE(d.store().RecoverUnfinishedChange(), QString());
}

void TestDataChange::siblingAppendWhilePutBack_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("appended line") << "/Log.txt";
    QTest::newRow("record appended by number") << "/Ledger.txt";
    QTest::newRow("replaced file") << "/Settings.txt";
    QTest::newRow("deleted file, made again") << "/Gone.txt";
}

// The program was ended once every file was written, before the journal went; while the next
// start puts the files back, another program appends to one of them at the moment it is put
// back: what it appended stays behind the old content, and the rest is as before the change.
void TestDataChange::siblingAppendWhilePutBack() {
    QFETCH(QString, file);
    TempDataFolder d;
    fillPosting(d);
    auto before = snapshot(d);
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
        if (op == FileOp::Delete && path == d.full(DataStore::kJournal)) throw Killed{};
    });
    QVERIFY_THROWS_EXCEPTION(Killed, posting(d.store()));
    bool appended = false;
    DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
        if (appended || !path.startsWith(d.full(file))) return;
        appended = true;
        QFile f(d.full(file));
        QVERIFY(f.open(QIODevice::Append));
        f.write(kSibling);
    });
    const QString message = d.store().RecoverUnfinishedChange();
    DataStore::setFaultHook({});
    QVERIFY(appended);
    QVERIFY2(message.contains("That change was not saved") && !message.contains("left as they are"),
             qPrintable(message));
    before[file] += kSibling;
    QCOMPARE(describe(snapshot(d), before), QString());
}

void TestDataChange::siblingAppendingThroughout_data() {
    QTest::addColumn<bool>("recovery");
    QTest::newRow("a change replacing the file") << false;
    QTest::newRow("the next start putting it back") << true;
}

// Another program appends lines to a file in a loop while a change replaces the file with
// content made from what it read (the first line taken out), or while the next start puts back
// such a change that was ended before its journal went; many times over. Every line it wrote is
// there once, behind the content of the file as before or as after the change, and the other
// file of the change is in step.
void TestDataChange::siblingAppendingThroughout() {
    QFETCH(bool, recovery);
    const QByteArray old = "first\r\nsecond\r\n";
    for (int run = 0; run < 25; ++run) {
        TempDataFolder d;
        d.put("/List.txt", old);
        d.put("/Other.txt", "x");
        std::optional<SiblingAppender> appender;
        // It starts at the first file the change (or the start) writes, once that has read the
        // file; a change to be put back is ended before its journal goes.
        const auto startIt = [&](FileOp, const QString& path, bool) {
            if (!appender && !path.contains("Change.jnl")) appender.emplace(d.full("/List.txt"), 16);
        };
        DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
            if (recovery && op == FileOp::Delete && path == d.full(DataStore::kJournal)) throw Killed{};
            if (!recovery) startIt(op, path, midway);
        });
        bool made = !recovery;
        try {
            const QByteArray read = d.bytes("/List.txt");
            DataChange c(d.store(), "the list");
            c.write("/List.txt", read.mid(7), QString(), read);
            c.append("/Other.txt", "y");
            c.commit();
        } catch (const DataError& e) {
            QVERIFY2(!recovery, qPrintable(e.message()));
            made = false;
        } catch (const Killed&) {
            QVERIFY(recovery);
            DataStore::setFaultHook(startIt);
            const QString message = d.store().RecoverUnfinishedChange();
            QVERIFY2(message.contains("That change was not saved") && !message.contains("left as they are"),
                     qPrintable(message));
        }
        DataStore::setFaultHook({});
        QVERIFY(appender);
        const QList<QByteArray> written = appender->stop();
        const QByteArray list = d.bytes("/List.txt");
        const QString lost = appender->missing(list);
        QVERIFY2(lost.isEmpty(), qPrintable(QString("run %1 lost: %2").arg(run).arg(lost)));
        QVERIFY2(list.startsWith(made ? old.mid(7) : old) &&
                     list.size() == (made ? 8 : 15) + 16 * written.size(),
                 qPrintable(QString("run %1").arg(run)));
        QCOMPARE(d.bytes("/Other.txt"), QByteArray(made ? "xy" : "x"));
    }
}

bool needsRoom(FileOp op) {
    return op == FileOp::Write || op == FileOp::Append || op == FileOp::RecordWrite ||
           op == FileOp::MakeFolder || op == FileOp::Create;
}

void TestDataChange::fullDiskPutBack_data() {
    QTest::addColumn<int>("fullFrom");
    TempDataFolder d;
    fillPosting(d);
    const QList<Call> calls = callsOf([&] { posting(d.store()); });
    for (int i = 0; i < calls.size(); ++i)
        if (needsRoom(calls[i].op))
            QTest::addRow("%d %s%s", i, qPrintable(QFileInfo(calls[i].path).fileName()),
                          calls[i].midway ? " midway" : "")
                << i;
}

// The disk is full from one write of a posting on: every write that takes room fails, until the
// room set aside for putting the change back is freed. The change is put back at once, every file
// as it was, and nothing is left for the next start to undo or to tell.
void TestDataChange::fullDiskPutBack() {
    QFETCH(int, fullFrom);
    TempDataFolder d;
    fillPosting(d);
    const auto before = snapshot(d);
    const QString room = d.full(DataStore::kRoom);
    int n = 0;
    bool roomSetAside = false;
    qint64 roomSize = 0;
    int refused = 0;
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
        if (roomSetAside && QFileInfo::exists(room)) roomSize = QFileInfo(room).size();
        const bool full = n++ >= fullFrom && !(roomSetAside && !QFileInfo::exists(room));
        if (path == room && !full) roomSetAside = true;
        if (!full || !needsRoom(op)) return;
        ++refused;
        throw DataError("Cannot write " + path + ": no space left on the device", path);
    });
    bool nothingChanged = false;
    try {
        posting(d.store());
        QFAIL("the change was made");
    } catch (const DataError& e) {
        nothingChanged = e.nothingChanged();
    }
    DataStore::setFaultHook({});
    QVERIFY(refused > 0);
    QVERIFY(nothingChanged);
    QCOMPARE(describe(snapshot(d), before), QString());
    QVERIFY(!d.store().changeUnsettled());
    QCOMPARE(d.store().RecoverUnfinishedChange(), QString());
    // The room set aside holds the largest file the change replaces or deletes, with a margin.
    if (roomSetAside) {
        qint64 largest = 0;
        for (const char* name : {"/Settings.txt", "/Gone.txt", "/Counter.txt"})
            largest = std::max<qint64>(largest, before.at(name).size());
        QVERIFY(roomSize > largest);
    }
}

void TestDataChange::heldFileWatchedTwoSecondsAtMost_data() {
    QTest::addColumn<QStringList>("held");
    QTest::newRow("a replaced file") << QStringList{"/Settings.txt"};
    QTest::newRow("a deleted file") << QStringList{"/Gone.txt"};
    QTest::newRow("both") << QStringList{"/Settings.txt", "/Gone.txt"};
}

// Another program holds files of a change open, past the change: each is watched for its appends
// two seconds at most, by the clock, however busy the machine (the bound has a wide margin).
void TestDataChange::heldFileWatchedTwoSecondsAtMost() {
    QFETCH(QStringList, held);
    TempDataFolder d;
    fill(d);
    std::list<QProcess> others;
    for (const QString& name : held) {
        QProcess& other = others.emplace_back();
        other.start("/bin/sh", {"-c", "exec 3>>\"$0\" && echo held && sleep 60", d.full(name)});
        QVERIFY(other.waitForReadyRead(10000));
    }
    QElapsedTimer t;
    t.start();
    change(d.store());
    const qint64 ms = t.elapsed();
    for (QProcess& other : others) {
        other.kill();
        QVERIFY(other.waitForFinished(10000));
    }
    QVERIFY2(ms < 2000 * held.size() + 1500, qPrintable(QString("%1 ms").arg(ms)));
    QCOMPARE(d.bytes("/Settings.txt"), QByteArray("new settings"));
    QVERIFY(!d.exists("/Gone.txt"));
}

namespace {

const QByteArray kOld = "\"1001\",\"Old\"\r\n";
const QByteArray kNew = "\"1001\",\"New\"\r\n";
const QByteArray kThroughHandle = "\"1004\",\"Smith\"\r\n";
const QByteArray kByName = "\"1005\",\"Brown\"\r\n";
// A sibling's append after the change was ended, before the next start.
constexpr int kAfterTheEnd = 1000;

void replaceOrDelete(const DataStore& store, bool replace) {
    DataChange c(store, "the customer 1001");
    if (replace)
        c.write("/CustomerData.txt", kNew);
    else
        c.remove("/CustomerData.txt");
    c.commit();
}

// The lines of `bytes`, sorted.
QList<QByteArray> sortedLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", at);
        lines << bytes.mid(at, end < 0 ? -1 : end + 2 - at);
        at = end < 0 ? bytes.size() : end + 2;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

void TestDataChange::carryOverEndedAtEveryStep_data() {
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("killAt");
    QTest::addColumn<int>("appendAt");
    for (const bool replace : {true, false}) {
        TempDataFolder d;
        d.put("/CustomerData.txt", kOld);
        const QList<Call> calls = callsOf([&] { replaceOrDelete(d.store(), replace); });
        // Steps the carry-over adds when there is something to carry: a few more.
        const int steps = int(calls.size()) + 4;
        for (int killAt = 0; killAt < steps; ++killAt)
            for (const int appendAt : QList<int>{0, killAt / 2, killAt, kAfterTheEnd})
                QTest::addRow("%s, ended at %d, appended %s%d", replace ? "replaced" : "deleted", killAt,
                              appendAt == kAfterTheEnd ? "after the end" : "at ",
                              appendAt == kAfterTheEnd ? killAt : appendAt)
                    << replace << killAt << appendAt;
    }
}

// Another program has the customer file open for appending (here: a second name of the file as
// it was, which writes where its handle would) and appends a record through it, and one by name,
// while a change replaces or deletes the file; the change is ended at one of its steps, and the
// records come before, between or after its steps. The next start leaves the file as before the
// change or as after it, followed by each record whole and exactly once.
void TestDataChange::carryOverEndedAtEveryStep() {
    QFETCH(bool, replace);
    QFETCH(int, killAt);
    QFETCH(int, appendAt);
    TempDataFolder d;
    QTemporaryDir handles; // on the same file system, outside the data folder
    d.put("/CustomerData.txt", kOld);
    const QString handle = handles.filePath("held");
    std::error_code ec;
    std::filesystem::create_hard_link(d.full("/CustomerData.txt").toStdString(), handle.toStdString(), ec);
    if (ec) QSKIP("The temporary folder has no second names for a file");
    QList<QByteArray> written;
    const auto appendBoth = [&](bool handleOpen) {
        // Through the handle while the file it was opened on still has a name in the folder.
        if (handleOpen && std::filesystem::hard_link_count(handle.toStdString()) > 1) {
            QFile f(handle);
            QVERIFY(f.open(QIODevice::Append));
            QCOMPARE(f.write(kThroughHandle), kThroughHandle.size());
            written << kThroughHandle;
        }
        QFile f(d.full("/CustomerData.txt"));
        QVERIFY(f.open(QIODevice::Append));
        QCOMPARE(f.write(kByName), kByName.size());
        written << kByName;
    };
    int n = 0;
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
        if (midway) return; // never between the halves of one write
        // Once the carry-over has found no other handle open on the former file, none is: its
        // second name then goes.
        if (n == appendAt) appendBoth(!(op == FileOp::Delete && path.endsWith(".old")));
        if (n++ == killAt) throw Killed{};
    });
    bool killed = false;
    try {
        replaceOrDelete(d.store(), replace);
    } catch (const Killed&) {
        killed = true;
    } catch (const DataError&) {
    }
    DataStore::setFaultHook({});
    if (appendAt == kAfterTheEnd) appendBoth(true);
    const QString message = d.store().RecoverUnfinishedChange();
    QVERIFY(!d.exists(DataStore::kJournal));
    QStringList strays = QDir(d.path()).entryList({"*.old", "*.tmp"}, QDir::Files | QDir::Hidden);
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(", ")));
    const QByteArray now = d.bytes("/CustomerData.txt");
    const bool undone = now.startsWith(kOld);
    const QByteArray rest = undone                            ? now.mid(kOld.size())
                            : replace && now.startsWith(kNew) ? now.mid(kNew.size())
                                                              : now;
    std::sort(written.begin(), written.end());
    QVERIFY2(
        sortedLines(rest) == written,
        qPrintable(QString("%1 the file holds:\n%2\n%3").arg(killed ? "ended" : "not ended", now, message)));
}

void TestDataChange::roomFollowsTheChange_data() {
    QTest::addColumn<int>("freeKb");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("made");
    QTest::newRow("40 bytes with 96 KB free") << 96 << 40 << true;
    QTest::newRow("2 KB with 40 KB free") << 40 << 2048 << true;
    QTest::newRow("2 KB with 8 KB free") << 8 << 2048 << false;
}

// A posting appends to a ledger of 160 KB on a disk of 256 KB: the room it needs follows the
// size of what it appends, not the ledger's. One that cannot be saved safely is refused, saying
// so and how much free space it needs, with nothing written.
void TestDataChange::roomFollowsTheChange() {
    QFETCH(int, freeKb);
    QFETCH(int, bytes);
    QFETCH(bool, made);
    SmallDisk disk(256);
    if (!disk.mounted())
        QSKIP("No small file system can be made here (mounting a tmpfs needs root): the room a change "
              "sets aside is not tried on a full disk");
    const QByteArray ledger(160 * 1024, 'l');
    disk.put("/Ledger.txt", ledger);
    disk.leaveFree(freeKb * 1024);
    const DataStore store(disk.data());
    const QByteArray posted(bytes, 'p');
    try {
        DataChange c(store, "the posting");
        c.append("/Ledger.txt", posted);
        c.commit();
        QVERIFY2(made, "a change was made that could not have been put back");
    } catch (const DataError& e) {
        QVERIFY2(!made, qPrintable(e.message()));
        QVERIFY(e.nothingChanged());
        const QRegularExpression said(
            "^There is not enough free space on the disk to save the posting safely: "
            "(\\d+) KB of free space are needed in " +
            QRegularExpression::escape(disk.data()) + "\\.$");
        const QRegularExpressionMatch m = said.match(e.message());
        QVERIFY2(m.hasMatch(), qPrintable(e.message()));
        QVERIFY(m.captured(1).toInt() > freeKb);
    }
    disk.makeRoom();
    QCOMPARE(snapshot(disk.data()),
             (std::map<QString, QByteArray>{{"/Ledger.txt", made ? ledger + posted : ledger}}));
}

void TestDataChange::fullSmallDiskPutBack_data() {
    fullDiskPutBack_data();
}

// The same on a real disk of 512 KB with a ledger of 160 KB: it is full from one write of a
// posting on, and stays full; only the room the change set aside is freed when it fails. The
// change is put back at once in that room, every file as it was, and nothing is left for the next
// start.
void TestDataChange::fullSmallDiskPutBack() {
    QFETCH(int, fullFrom);
    SmallDisk disk(512);
    if (!disk.mounted())
        QSKIP("No small file system can be made here (mounting a tmpfs needs root): putting a change back "
              "on a full disk is tried through the fault hook alone");
    const QByteArray ledger = QByteArray(160 * 1024, 'l');
    disk.put("/Ledger.txt", ledger);
    disk.put("/Stock.txt", kRec1 + kRec2 + kRec1);
    disk.put("/Settings.txt", "old settings");
    disk.put("/Gone.txt", "to be deleted");
    disk.put("/Log.txt", "line 1\r\n");
    disk.put("/Counter.txt", "1001");
    const auto before = snapshot(disk.data());
    const DataStore store(disk.data());
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) {
        if (n++ == fullFrom) disk.leaveFree(0);
    });
    bool failed = false;
    try {
        posting(store);
    } catch (const DataError& e) {
        failed = true;
        QVERIFY2(e.nothingChanged(), qPrintable(e.message()));
    }
    DataStore::setFaultHook({});
    QVERIFY(!store.changeUnsettled());
    disk.makeRoom();
    if (failed) QCOMPARE(describe(snapshot(disk.data()), before), QString());
    QCOMPARE(store.RecoverUnfinishedChange(), QString());
}

QTEST_GUILESS_MAIN(TestDataChange)
#include "tst_datachange.moc"
