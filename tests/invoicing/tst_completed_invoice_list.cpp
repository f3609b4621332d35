// The completed-invoice list's reader: what it decodes and the line it finds damaged agree
// with the full read of the same file, sound or damaged, with its amounts parsed or remembered.
#include "invoicing/CompletedInvoice.h"

#include <QtTest>

namespace {
// One named row of the agreement test: the raw bytes of a completed-invoice file, sound or
// damaged, and the name QTest prints for it.
struct Case {
    const char* name;
    QByteArray bytes;
};

// Each case is built from the same pieces, most of them changing one: five list lines (number,
// account, sold-to, date, grand total), twelve quoted address lines, six more lines, a line count,
// six-field invoice lines, and one line of seven quoted totals.
QList<Case> cases() {
    const QByteArray head = "20170012\r\n1001\r\nAnn Lee\r\n3/10/2017\r\n$26.70\r\n";
    QByteArray addr;
    for (int i = 0; i < 12; ++i)
        addr += "\"x\"\r\n";
    const QByteArray mid = "None\r\n3/10/2017\r\n7\r\n1001\r\nPO 7, \"urgent\"\r\nattn\r\n";
    const QByteArray line = "1\r\nFilter, \"big\"\r\n3/9/2017\r\n$5.00\r\n$5.00\r\nTrue\r\n";
    const QByteArray totals = "\"$25.00\",\"$1.20\",\"$0.50\",\"$26.70\",\"$0.00\",\"$12.50\",\"$0.00\"\r\n";
    QByteArray twoLineAddr = addr;
    // Each plain address entry is five bytes, so the first one is swapped for a quoted value
    // holding a line break: still twelve entries, but thirteen physical lines.
    twoLineAddr.replace(0, 5, "\"1 Main St\r\nRear\"\r\n");
    return {
        {"empty file", QByteArray()},
        {"three lines", "7\r\n1001\r\nAnn\r\n"},
        {"list lines only", head},
        {"address cut short", head + addr.left(20)},
        {"address over two lines", head + twoLineAddr + mid + "0\r\n" + totals},
        {"count no number", head + addr + mid + "many\r\n" + totals},
        {"count below zero", head + addr + mid + "-1\r\n" + totals},
        {"count with blanks", head + addr + mid + " 1 \r\n" + line + totals},
        {"count beyond the lines there", head + addr + mid + "2\r\n" + line + totals},
        {"huge count", head + addr + mid + "2000000000\r\n" + line + totals},
        {"no totals", head + addr + mid + "1\r\n" + line},
        {"totals cut short", head + addr + mid + "0\r\n\"$1.00\",\"$0.00\"\r\n"},
        {"totals over two lines",
         head + addr + mid +
             "0\r\n\"$1.00\",\"$0.00\",\"$0.00\"\r\n\"$1.00\",\"$0.00\",\"$0.00\",\"$0.00\"\r\n"},
        {"total no amount",
         head + addr + mid + "0\r\n\"$1.00\",\"x\",\"$0.00\",\"$1.00\",\"$0.00\",\"$0.00\",\"$0.00\"\r\n"},
        {"last total no amount",
         head + addr + mid + "0\r\n\"$1.00\",\"$0.00\",\"$0.00\",\"$1.00\",\"$0.00\",\"$0.00\",\"\"\r\n"},
        {"amounts in brackets and plain",
         head + addr + mid + "0\r\n\"($1.00)\",\"-2\",\"1,234.50\",\"$1.00\",\" $0.00 \",\"0\",\"$.5\"\r\n"},
        {"sound, three lines", head + addr + mid + "3\r\n" + line + line + line + totals},
        {"sound, end-of-file mark", head + addr + mid + "1\r\n" + line + totals + "\x1a"},
        {"sound, Windows-1252 name",
         QByteArray(head).replace("Ann Lee", "Ren\xe9\x80") + addr + mid + "0\r\n" + totals},
        {"sound, lone line ends", QByteArray(head + addr + mid + "0\n" + totals).replace("\r\n", "\r")},
    };
}

// Both reads see the same bytes; only the damaged line and the five list fields are compared. The
// reader is taken by reference, so amounts it remembered on earlier calls are in play.
void compareWithFullRead(completedinvoice::ListReader& reader, const QByteArray& bytes) {
    const completedinvoice::Read full = completedinvoice::read(bytes);
    const completedinvoice::Listed listed = reader.read(bytes);
    QCOMPARE(listed.badLine, full.badLine);
    QCOMPARE(listed.number, full.invoice.number);
    QCOMPARE(listed.account, full.invoice.account);
    QCOMPARE(listed.soldTo, full.invoice.soldTo);
    QCOMPARE(listed.date, full.invoice.date);
    QCOMPARE(listed.grandTotal, full.invoice.grandTotal);
}
} // namespace

class TestCompletedInvoiceList : public QObject {
    Q_OBJECT
  private slots:
    void agreesWithFullRead_data();
    void agreesWithFullRead();
    void oneReaderOverAFolder();
};

void TestCompletedInvoiceList::agreesWithFullRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const Case& c : cases())
        QTest::newRow(c.name) << c.bytes;
}

// A fresh reader for the first read; the second read uses the same reader, so it must agree while
// answering from what it remembered.
void TestCompletedInvoiceList::agreesWithFullRead() {
    QFETCH(QByteArray, bytes);
    completedinvoice::ListReader reader;
    compareWithFullRead(reader, bytes);
    // Read again, its amounts now remembered.
    compareWithFullRead(reader, bytes);
}

void TestCompletedInvoiceList::oneReaderOverAFolder() {
    // One reader over every file in turn, twice: a remembered amount, good or not, keeps its
    // verdict for the next file that holds it.
    completedinvoice::ListReader reader;
    // Every case, in order, through one reader, twice, so each file meets amounts remembered from
    // the files before it.
    const QList<Case> all = cases();
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : all) {
            compareWithFullRead(reader, c.bytes);
            // A failed QCOMPARE returns only from the helper, so the loop checks the failure flag
            // here and stops, naming the case that failed.
            if (QTest::currentTestFailed()) QFAIL(c.name);
        }
}

QTEST_GUILESS_MAIN(TestCompletedInvoiceList)
#include "tst_completed_invoice_list.moc"
