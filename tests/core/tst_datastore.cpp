/*
 * Checks the data-file store against a scratch folder: existence checks that restore a file from
 * its Backup copy, deletes, record counts, folder creation, whole-file writes that replace in one
 * step, and the sequential and fixed-length record formats. Each test builds its own
 * TempDataFolder, seeds it with put or mkdir, calls the store or a reader or writer, then inspects
 * the folder through bytes, exists and isDir. SeqWriter output is checked byte for byte and fed
 * back through SeqReader, whose item and line counters and first fault are traced by short read
 * scripts. The full-disk test lowers the process file-size limit around one save and puts it back
 * before checking, so later tests write normally.
 */
#include "TestData.h"

#include "core/DataError.h"
#include "core/Record.h"
#include "core/SeqFile.h"
#include "core/ServiceAreaFile.h"

#include <QtTest>

#include <sys/stat.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

class TestDataStore : public QObject {
    Q_OBJECT
  private slots:
    void existsRestoresFromBackup();
    void existsIgnoresFoldersAndMissingFiles();
    void deleteDataFileTakesBackupToo();
    void recordCount_data();
    void recordCount();
    void recordCountBeyond16Bits();
    void makeFolderOneLevelOnly();
    void replaceAndCopy();
    void mixedSeparators();
    void writeReplacesWholeFile();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void seqWriterGoldenLine();
    void seqWriterNumbers_data();
    void seqWriterNumbers();
    void seqReaderItems();
    void seqReaderPlainLineVersusItems();
    void seqReaderTypedAndPastEnd();
    void seqReaderFaults_data();
    void seqReaderFaults();
    void damagedFileReported_data();
    void damagedFileReported();
    void windows1252RoundTrip();
    void recordGoldenBytes();
    void recordFileInPlaceAndRewrite();
    void recordTextsTrimmedAsDecoded();
    void fileNamesAsTheFolderLists();
    void recordWithinAFile();
};

void TestDataStore::existsRestoresFromBackup() {
    TempDataFolder d;
    d.put("/Backup/Services.txt", "backup bytes");
    // With only the backup present, the check still answers true, and the main file now holds the
    // backup's bytes.
    QVERIFY(d.store().DataFileExists("/Services.txt"));
    QCOMPARE(d.bytes("/Services.txt"), QByteArray("backup bytes"));
    // A name beginning with "\" mirrors to "/Backup\name".
    d.put("/Backup/Holidays.txt", "h");
    QVERIFY(d.store().DataFileExists("\\Holidays.txt"));
    QCOMPARE(d.bytes("/Holidays.txt"), QByteArray("h"));
}

void TestDataStore::existsIgnoresFoldersAndMissingFiles() {
    TempDataFolder d;
    QVERIFY(!d.store().DataFileExists("/Services.txt"));
    // The failed check must not have created the file as a side effect.
    QVERIFY(!d.exists("/Services.txt"));
    d.mkdir("/Services.txt");
    // A folder bearing the file's name does not count as the data file.
    QVERIFY(!d.store().DataFileExists("/Services.txt"));
}

void TestDataStore::deleteDataFileTakesBackupToo() {
    TempDataFolder d;
    d.put("/A.txt", "a");
    d.put("/Backup/A.txt", "b");
    // Deleting removes the matching copy under /Backup as well.
    d.store().DeleteDataFile("/A.txt");
    QVERIFY(!d.exists("/A.txt"));
    QVERIFY(!d.exists("/Backup/A.txt"));
    d.put("/B.txt", "b");
    d.store().DeleteDataFile("/B.txt"); // no backup copy: no failure
    QVERIFY(!d.exists("/B.txt"));
    // Neither call may throw when the file is absent.
    d.store().DeleteDataFile("/Nowhere.txt");
    d.store().KillIfExists("/Nowhere.txt");
}

void TestDataStore::recordCount_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<qint64>("count");
    QTest::newRow("two records") << 656 << qint64(2);
    // Counts are size divided by record length, rounded half to even: 164/328 is 0.5 and gives 0,
    // 492/328 is 1.5 and gives 2, 820/328 is 2.5 and gives 2, and 1148/328 is 3.5 and gives 4.
    QTest::newRow("half a record") << 164 << qint64(0);
    QTest::newRow("1.5 records") << 492 << qint64(2);
    QTest::newRow("2.5 records") << 820 << qint64(2);
    QTest::newRow("3.5 records") << 1148 << qint64(4);
    // 459/328 is about 1.4, which rounds down to 1.
    QTest::newRow("1.4 records") << 459 << qint64(1);
    QTest::newRow("empty file") << 0 << qint64(0);
}

void TestDataStore::recordCount() {
    QFETCH(int, bytes);
    QFETCH(qint64, count);
    TempDataFolder d;
    d.put("/CustomerData.txt", QByteArray(bytes, ' '));
    QCOMPARE(d.store().FileRecordCount("/CustomerData.txt", 328), count);
    // A missing file counts as zero records rather than failing.
    QCOMPARE(d.store().FileRecordCount("/Missing.txt", 328), qint64(0));
}

void TestDataStore::recordCountBeyond16Bits() {
    TempDataFolder d;
    // 40000 records exceed 32767, the largest signed 16-bit number, so the count must come back
    // whole.
    d.put("/Big.txt", QByteArray(40000 * 4, ' '));
    QCOMPARE(d.store().FileRecordCount("/Big.txt", 4), qint64(40000));
}

void TestDataStore::makeFolderOneLevelOnly() {
    TempDataFolder d;
    d.store().MakeFolder("/Templates");
    QVERIFY(d.isDir("/Templates"));
    d.store().MakeFolder("/Templates"); // exists: nothing happens
    d.put("/Taken", "file");
    d.store().MakeFolder("/Taken"); // a file holds the name: nothing happens
    QVERIFY(!d.isDir("/Taken"));
    // Only the last level is made: a missing parent folder raises DataError.
    QVERIFY_THROWS_EXCEPTION(DataError, d.store().MakeFolder("/No/Parent"));
}

void TestDataStore::replaceAndCopy() {
    TempDataFolder d;
    d.store().write("/AssociateJournal.txt", "kept records");
    QCOMPARE(d.bytes("/AssociateJournal.txt"), QByteArray("kept records"));
    // The test makes the Backup folder itself before copying into it.
    d.mkdir("/Backup");
    d.store().CopyDataFile("/AssociateJournal.txt", "/Backup/AssociateJournal.txt");
    QCOMPARE(d.bytes("/Backup/AssociateJournal.txt"), QByteArray("kept records"));
    // A whole file is replaced in one step, and nothing is left beside it.
    d.store().write("/AssociateJournal.txt", "again");
    QCOMPARE(d.bytes("/AssociateJournal.txt"), QByteArray("again"));
    // Hidden files are listed too, so a hidden temporary left beside the file would show up here.
    QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"AssociateJournal.txt"});
    // A folder in the file's place: the write fails and the folder stays.
    d.mkdir("/TempFile.txt");
    QVERIFY_THROWS_EXCEPTION(DataError, d.store().write("/TempFile.txt", "again"));
    QVERIFY(d.isDir("/TempFile.txt"));
}

void TestDataStore::mixedSeparators() {
    TempDataFolder d;
    d.store().MakeFolder("/Backup");
    d.store().MakeFolder("\\Backup\\Assignments");
    QVERIFY(d.isDir("/Backup/Assignments"));
    // Backslashes and slashes may be mixed in one name; fullPath joins it to the root using
    // slashes only.
    QCOMPARE(d.store().fullPath("\\Backup/x.txt"), d.path() + "/Backup/x.txt");
}

void TestDataStore::writeReplacesWholeFile() {
    TempDataFolder d;
    d.put("/A.txt", "a much longer old content");
    d.store().write("/A.txt", "new");
    QCOMPARE(d.bytes("/A.txt"), QByteArray("new"));
    QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList{"A.txt"}); // no temporary left behind
}

void TestDataStore::failedWriteKeepsOldFile() {
    TempDataFolder d;
    d.put("/Blocked", "a file where a folder should be");
    // Writing beneath a path whose parent is a plain file fails, and that file keeps its bytes.
    QVERIFY_THROWS_EXCEPTION(DataError, d.store().write("/Blocked/A.txt", "new"));
    QCOMPARE(d.bytes("/Blocked"), QByteArray("a file where a folder should be"));
    // Unlike DataFileExists and FileRecordCount, reading a missing file raises DataError.
    QVERIFY_THROWS_EXCEPTION(DataError, d.store().read("/Missing.txt"));
}

void TestDataStore::fullDiskKeepsOldFile_data() {
    QTest::addColumn<int>("kind");
    // Each kind reaches the disk by a different path, and each runs under the same size limit.
    QTest::newRow("whole-file write") << 0;
    QTest::newRow("service-area save") << 1;
    QTest::newRow("record write") << 2;
    QTest::newRow("appended in a change") << 3;
}

void TestDataStore::fullDiskKeepsOldFile() {
#ifdef Q_OS_UNIX
    QFETCH(int, kind);
    TempDataFolder d;
    const QString name = serviceareafile::kName;
    // The old content is one quoted item and a line end, stored both as the data file and as its
    // backup.
    const QByteArray old = SeqWriter().write({"Front"}).bytes(); // 9 bytes
    d.put(name, old);
    d.put("/Backup" + name, old);
    // A disk that takes no file beyond 12 bytes: the save runs out of room part-way.
    rlimit saved{};
    // The current limit is saved so it can be put back exactly.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 12;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process, so the store can report it as DataError.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    bool failed = false;
    try {
        // Every case needs more than 12 bytes: 40 bytes; two quoted items, 14 plus 9 bytes; record
        // 2 of length 9, which ends at byte 18; and 9 bytes appended to the 9 already there, 18 in
        // all.
        switch (kind) {
        case 0:
            d.store().write(name, QByteArray(40, 'x'));
            break;
        case 1:
            serviceareafile::write(d.store(), {"Front Desk", "Bay 2"});
            break;
        case 2:
            RecordFile(d.store(), name, 9).write(2, QByteArray(9, 'x'));
            break;
        case 3: {
            DataChange change(d.store(), "the service areas");
            change.append(name, QByteArray(9, 'x'));
            change.commit();
            break;
        }
        }
    } catch (const DataError&) {
        failed = true;
    }
    // The limit and the handler go back before any check, since a failed QVERIFY returns at once
    // and would leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    QVERIFY(failed);
    // Whole-file saves leave the old file as it was; so does a change, put back.
    if (kind != 2) QCOMPARE(d.bytes(name), old);
    QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList{"ServiceAreas.txt"}); // no temporary left
    if (kind == 1) {
        QVERIFY(!d.exists("/Backup" + name)); // the backup copy goes, as with every save of the list
        // With the limit lifted, the same save succeeds and reads back, so the failed attempt left
        // nothing in its way.
        serviceareafile::write(d.store(), {"Front Desk", "Bay 2"});
        QCOMPARE(serviceareafile::read(d.store()), std::optional<QStringList>({"Front Desk", "Bay 2"}));
    }
#else
    // Without RLIMIT_FSIZE the size limit cannot be set, so the test is skipped.
    QSKIP("needs a per-process file-size limit");
#endif
}

void TestDataStore::seqWriterGoldenLine() {
    SeqWriter w;
    // Texts are quoted, even when empty; numbers stay bare; Booleans and dates sit between #
    // signs; a date-time adds the time; and each write ends with CR LF.
    w.write({"a,b", 4.5, true, QDate(2024, 1, 31)});
    w.write({"", false, 12, QDateTime(QDate(2024, 2, 1), QTime(13, 5, 9))});
    // line writes its text as it stands, so the comma here is not quoted.
    w.line("plain, text");
    QCOMPARE(w.bytes(), QByteArray("\"a,b\",4.5,#TRUE#,#2024-01-31#\r\n"
                                   "\"\",#FALSE#,12,#2024-02-01 13:05:09#\r\n"
                                   "plain, text\r\n"));
}

void TestDataStore::seqWriterNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    // Numbers take their shortest form with no trailing zeros, so 12.50 becomes 12.5 and 4.0
    // becomes 4.
    QTest::newRow("whole") << 4.0 << QByteArray("4");
    QTest::newRow("half") << 4.5 << QByteArray("4.5");
    QTest::newRow("currency 12.50") << 12.50 << QByteArray("12.5");
    QTest::newRow("small") << 0.1 << QByteArray("0.1");
    QTest::newRow("negative") << -0.25 << QByteArray("-0.25");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
}

void TestDataStore::seqWriterNumbers() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(SeqWriter().write({value}).bytes(), text + "\r\n");
    // Money writes the same text as the double it came from.
    QCOMPARE(SeqWriter().write({Money::fromDouble(value)}).bytes(), text + "\r\n");
}

void TestDataStore::seqReaderItems() {
    // The second line holds leading blanks, junk after a quoted item, and a bare item with blanks
    // on both sides.
    SeqReader r("\"a,b\",4.5,#TRUE#,#2024-01-31#\r\n  \"quoted\"junk ,  bare text  \r\n\"\"\r\n");
    QCOMPARE(r.text(), std::optional<QString>("a,b"));
    QCOMPARE(r.number(), std::optional<double>(4.5));
    QCOMPARE(r.boolean(), std::optional<bool>(true));
    QCOMPARE(r.date(), std::optional<QDate>(QDate(2024, 1, 31)));
    QCOMPARE(r.text(), std::optional<QString>("quoted")); // text after the closing quote is skipped
    // A bare item loses the blanks around it.
    QCOMPARE(r.text(), std::optional<QString>("bare text"));
    // An empty quoted item reads as an empty string, not as no value.
    QCOMPARE(r.text(), std::optional<QString>(""));
    QVERIFY(r.atEnd());
    // Past the end, reads give no value.
    QVERIFY(!r.text());
}

void TestDataStore::seqReaderPlainLineVersusItems() {
    const QByteArray bytes = SeqWriter().line("a,b").line("$1,250.00").bytes();
    // Because line wrote a,b unquoted, an item read stops at the comma, while line takes the whole
    // line.
    SeqReader items(bytes);
    QCOMPARE(items.text(), std::optional<QString>("a"));
    SeqReader lines(bytes);
    QCOMPARE(lines.line(), std::optional<QString>("a,b"));
    QCOMPARE(lines.line(), std::optional<QString>("$1,250.00"));
    QVERIFY(lines.atEnd());
}

void TestDataStore::seqReaderTypedAndPastEnd() {
    SeqReader r("abc,12.5,\"$1,234.50\"\r\n");
    QVERIFY(!r.integer()); // not a number
    // The failed integer read still moved past abc, so this read takes 12.5, the second item.
    QCOMPARE(r.money(), std::optional<Money>(Money::fromCents(1250)));
    // A quoted currency text with a thousands separator reads as money: 123450 cents.
    QCOMPARE(r.money(), std::optional<Money>(Money::fromCents(123450)));
    QVERIFY(!r.item());
}

// Reads scripted by letter (t text, i integer, n number, b Boolean, d date, m money, l line);
// where the reader stands after them, and the first item it could not read.
void TestDataStore::seqReaderFaults_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<qint64>("itemNumber");
    QTest::addColumn<qint64>("lineNumber");
    QTest::addColumn<std::optional<SeqFault>>("fault");
    using K = SeqFault::Kind;
    const std::optional<SeqFault> none;
    QTest::newRow("sound") << QByteArray("\"a\",1,#TRUE#\r\n#2024-01-31#,2.5\r\n") << "tibdm" << 5LL << 2LL
                           << none;
    QTest::newRow("no number on line 2") << QByteArray("\"a\",1\r\nx,2\r\n") << "tini" << 4LL << 2LL
                                         << std::optional(SeqFault{K::Unreadable, 3, 2});
    QTest::newRow("ends before item 3")
        << QByteArray("\"a\",1\r\n") << "tii" << 2LL << 1LL << std::optional(SeqFault{K::Missing, 3, 2});
    QTest::newRow("ends without line end")
        << QByteArray("\"a\",1") << "tit" << 2LL << 1LL << std::optional(SeqFault{K::Missing, 3, 1});
    // Reads past the end of an empty file, or of one holding only a line end, report no fault and
    // count nothing.
    QTest::newRow("empty file") << QByteArray() << "tii" << 0LL << 0LL << none;
    QTest::newRow("only a line end") << QByteArray("\r\n") << "t" << 0LL << 0LL << none;
    QTest::newRow("bad date") << QByteArray("#2024-13-45#\r\n") << "d" << 1LL << 1LL
                              << std::optional(SeqFault{K::Unreadable, 1, 1});
    QTest::newRow("bad Boolean") << QByteArray("1,maybe\r\n") << "ib" << 2LL << 1LL
                                 << std::optional(SeqFault{K::Unreadable, 2, 1});
    QTest::newRow("integer out of range")
        << QByteArray("1e300\r\n") << "i" << 1LL << 1LL << std::optional(SeqFault{K::Unreadable, 1, 1});
    QTest::newRow("bad money") << QByteArray("\"abc\"\r\n") << "m" << 1LL << 1LL
                               << std::optional(SeqFault{K::Unreadable, 1, 1});
    // After x fails at item 1, y failing as well leaves the first fault in place.
    QTest::newRow("first fault counts")
        << QByteArray("x\r\ny\r\n") << "nn" << 2LL << 2LL << std::optional(SeqFault{K::Unreadable, 1, 1});
    // A lone line feed ends a line just as CR LF does.
    QTest::newRow("lone line feeds") << QByteArray("1\n2\nx\n") << "iii" << 3LL << 3LL
                                     << std::optional(SeqFault{K::Unreadable, 3, 3});
    QTest::newRow("whole lines count as items")
        << QByteArray("one\r\ntwo\r\n") << "lli" << 2LL << 2LL << std::optional(SeqFault{K::Missing, 3, 3});
    QTest::newRow("line breaks inside quotes") << QByteArray("\"a\r\nb\r\n\",x\r\n") << "tn" << 2LL << 3LL
                                               << std::optional(SeqFault{K::Unreadable, 2, 3});
    // Empty and blank items read as zero numbers without a fault.
    QTest::newRow("empty numbers read as zero") << QByteArray(", \r\n") << "nn" << 2LL << 1LL << none;
}

void TestDataStore::seqReaderFaults() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reads);
    QFETCH(qint64, itemNumber);
    QFETCH(qint64, lineNumber);
    QFETCH(std::optional<SeqFault>, fault);
    SeqReader r(bytes);
    // The values read are thrown away; only the counters and the fault are compared.
    for (const QChar c : reads) {
        switch (c.toLatin1()) {
        case 't':
            r.text();
            break;
        case 'i':
            r.integer();
            break;
        case 'n':
            r.number();
            break;
        case 'b':
            r.boolean();
            break;
        case 'd':
            r.date();
            break;
        case 'm':
            r.money();
            break;
        case 'l':
            r.line();
            break;
        default:
            QFAIL("unknown read");
        }
    }
    QCOMPARE(r.itemNumber(), itemNumber);
    QCOMPARE(r.lineNumber(), lineNumber);
    QCOMPARE(r.fault(), fault);
}

// The store hands a reader's fault to its handler as a damaged-file error naming the file's
// full path and the place; without a fault, or without a handler, nothing happens.
void TestDataStore::damagedFileReported_data() {
    QTest::addColumn<std::optional<SeqFault>>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("unreadable") << std::optional(SeqFault{SeqFault::Kind::Unreadable, 7, 2})
                                << "The file {path} is damaged: item 7, on line 2, cannot be read.";
    QTest::newRow("missing") << std::optional(SeqFault{SeqFault::Kind::Missing, 3, 2})
                             << "The file {path} is damaged: it ends before item 3.";
    QTest::newRow("sound") << std::optional<SeqFault>() << QString();
}

void TestDataStore::damagedFileReported() {
    QFETCH(std::optional<SeqFault>, fault);
    QFETCH(QString, message);
    TempDataFolder d;
    DataStore store(d.path());
    // Without a handler, the report must simply do nothing.
    store.reportDamaged("/TaxSettings.txt", fault); // no handler: nothing to do
    QList<DataError> told;
    store.setDamageHandler([&](const DataError& e) { told.append(e); });
    store.reportDamaged("/TaxSettings.txt", fault);
    // An empty message marks the sound row, where nothing reaches the handler.
    if (message.isEmpty()) {
        QVERIFY(told.isEmpty());
        return;
    }
    QCOMPARE(told.size(), 1);
    const QString path = d.full("/TaxSettings.txt");
    // {path} in the expected text stands for the file's full path under the store's root.
    QCOMPARE(told[0].message(), QString(message).replace("{path}", path));
    QCOMPARE(told[0].path(), path);
    QCOMPARE(told[0].kind(), DataError::Kind::Damaged);
    QCOMPARE(told[0].item(), fault->item);
    QCOMPARE(told[0].line(), fault->line);
}

void TestDataStore::windows1252RoundTrip() {
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5 \u201cquoted\u201d");
    const QByteArray bytes = SeqWriter().line(text).bytes();
    // Each character leaves as one Windows-1252 byte: é as E9, € as 80, and the curly quotes as 93
    // and 94.
    QCOMPARE(bytes, QByteArray("Caf\xe9 \x80"
                               "5 \x93quoted\x94\r\n"));
    QCOMPARE(SeqReader(bytes).line(), std::optional<QString>(text));
}

void TestDataStore::recordGoldenBytes() {
    // Fields are laid end to end: text cut to 6, text padded to 4, little-endian 2- and 4-byte
    // integers, money as 8 bytes of ten-thousandths, and the date as an 8-byte floating day count;
    // 6+4+2+4+8+8 fills 32 of the 34 bytes.
    const QByteArray rec = RecordWriter(34)
                               .text("Longer than six", 6)
                               .text("ab", 4)
                               .i16(-2)
                               .i32(0x01020304)
                               .money(Money::fromCents(1250))
                               .date(QDateTime(QDate(2024, 1, 31), QTime(12, 0)))
                               .bytes();
    // The text cut to 6 keeps Longer; -2 is fe ff, and 0x01020304 is stored lowest byte first.
    const QByteArray expected = QByteArray("Longerab  ") + QByteArray::fromHex("feff04030201") +
                                QByteArray::fromHex("48e8010000000000") + // 12.50 as 125000
                                QByteArray::fromHex("000000005021e640");  // 45322.5 days
    QCOMPARE(rec.left(32), expected);
    QCOMPARE(rec.mid(32), QByteArray("  ")); // filled to the record length

    RecordReader r(rec);
    QCOMPARE(r.text(6), QString("Longer"));
    QCOMPARE(r.text(4), QString("ab  ")); // full width, blanks included
    QCOMPARE(r.i16(), qint16(-2));
    QCOMPARE(r.i32(), qint32(0x01020304));
    QCOMPARE(r.money(), Money::fromCents(1250));
    // Noon reads back from the half day stored.
    QCOMPARE(r.date(), QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
}

void TestDataStore::recordFileInPlaceAndRewrite() {
    TempDataFolder d;
    RecordFile f(d.store(), "/R.txt", 4);
    // Record numbers start at 1, and record n sits at (n-1) times 4 bytes.
    f.write(1, "aaaa");
    f.write(3, "cc"); // a gap is filled by the file system; record 3 is padded
    // Record 3 ends at byte 12, and 12/4 gives 3 records.
    QCOMPARE(f.count(), qint64(3));
    QCOMPARE(f.read(3), QByteArray("cc  "));
    f.write(1, "AAAA");
    QCOMPARE(d.bytes("/R.txt").left(4), QByteArray("AAAA"));
    // rewrite replaces the whole file with exactly the given records.
    f.rewrite({"1111", "2222"});
    QCOMPARE(d.bytes("/R.txt"), QByteArray("11112222"));
    QCOMPARE(f.readAll().size(), 2);
}

// A field trimmed as it is read is the field's text without its leading and trailing blanks,
// whatever bytes it holds: tabs, line ends, no-break spaces and the Windows-1252 letters among
// them are text and stay.
void TestDataStore::recordTextsTrimmedAsDecoded() {
    // Only the space character is stripped here, unlike QString::trimmed, which would also remove
    // tabs and line ends.
    const auto withoutBlanks = [](QString t) {
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        while (t.startsWith(QLatin1Char(' ')))
            t.remove(0, 1);
        return t;
    };
    // Every byte value is tried alone, between spaces, in runs, and after a long lead of blanks.
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        for (const QByteArray& field : {QByteArray(1, c), QByteArray(" ") + c + " x " + c + "          ",
                                        QByteArray(9, c) + QByteArray(9, ' ') + c, QByteArray(17, ' ') + c}) {
            RecordReader asStored(field), trimmed(field);
            // Both readers start on the same bytes, so trimmed must equal the full-width text with
            // spaces alone removed.
            QCOMPARE(trimmed.trimmed(int(field.size())), withoutBlanks(asStored.text(int(field.size()))));
        }
    }
    // Eleven bytes read at width 12: the no-break space and the tab at the end remain.
    QCOMPARE(RecordReader(QByteArray("\x93quoted\x94 \xa0\t")).trimmed(12),
             QString::fromUtf8("\u201cquoted\u201d \u00a0\t"));
    QCOMPARE(RecordReader(QByteArray("  \x93quoted\x94           ")).trimmed(20),
             QString::fromUtf8("\u201cquoted\u201d"));
}

// A record read in place within a whole file reads its own bytes only; one cut short by the end
// of the file reads blanks and zeros past it.
void TestDataStore::recordWithinAFile() {
    // Two 10-byte records, then three bytes of a third: 23 bytes in all.
    const QByteArray file = RecordWriter(10).text("first", 6).i32(7).bytes() +
                            RecordWriter(10).text("second", 6).i32(-9).bytes() + QByteArray("thi");
    RecordReader second(file, 10, 10);
    QCOMPARE(second.text(6), QString("second"));
    QCOMPARE(second.i32(), qint32(-9));
    // Reading 2 more bytes after the record's 10 gives blanks, not the th that begins the next
    // record.
    QCOMPARE(second.text(2), QString("  ")); // past the record: not the next one's bytes
    RecordReader third(file, 20, 10);
    QCOMPARE(third.text(6), QString("thi   "));
    // The integer's missing bytes read as zeros.
    QCOMPARE(third.i32(), qint32(0));
    // Offset 40 lies past the 23-byte file, so every field read is blank or zero.
    RecordReader beyond(file, 40, 10);
    QCOMPARE(beyond.trimmed(6), QString());
    QCOMPARE(beyond.money(), Money());
}

// The plain files of a folder, as Qt's folder listing gives them: regular files and links to
// files, sorted by name (capitals first, then by code); no folders, hidden files, broken links
// or pipes.
void TestDataStore::fileNamesAsTheFolderLists() {
    TempDataFolder d;
    const QString folder = d.path() + "/Listed";
    // sub gives the listing a folder to leave out and gives a link a folder to point at.
    QVERIFY(QDir().mkpath(folder + "/sub"));
    for (const char* name :
         {"b.txt", "B.txt", "a 10.txt", "a 9.txt", "20170002.txt", "\xc3\xa9t\xc3\xa9.txt", ".hidden", "z"}) {
        QFile f(folder + "/" + QString::fromUtf8(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A link to a file is listed; the link to the folder and the broken link are not.
    QVERIFY(QFile::link(folder + "/b.txt", folder + "/link to file"));
    QVERIFY(QFile::link(folder + "/sub", folder + "/link to folder"));
    QVERIFY(QFile::link(folder + "/gone", folder + "/broken link"));
    // mkfifo makes a named pipe, which the listing leaves out.
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
    const QStringList listed = d.store().fileNames("/Listed");
    QCOMPARE(listed, QDir(folder).entryList(QDir::Files, QDir::Name));
    // Eight names: the seven files not hidden plus the link to b.txt.
    QCOMPARE(listed.size(), 8);
    // A missing folder gives an empty list rather than an error.
    QVERIFY(d.store().fileNames("/Missing").isEmpty());
}

QTEST_GUILESS_MAIN(TestDataStore)
#include "tst_datastore.moc"
