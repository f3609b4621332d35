/*
 * Checks each printing block against a recording printer: a test sets PrintFixture options, takes
 * the Printout from f.start(), calls one block such as PrintLetterhead, PrintLogo or
 * PrintInvoiceFrame, and compares the recorder's calls. Each call is written as a string of kind,
 * position in twips, font size, bold flag, colour and text. Positions passed in inches show up
 * multiplied by 1440, so 0.75 becomes x 1080. Many tests also read the font, colour and pen width
 * left on the recorder afterwards, because whatever is drawn after a block starts from that state.
 * Data-driven tests pair a _data function of rows with one body that fetches them.
 */
#include "PrintFixture.h"
#include "printing/InvoicePrint.h"
#include "printing/PrintBlocks.h"

#include <QTest>

using namespace printing;
using R = RecordingPrinter;

class TestPrintBlocks : public QObject {
    Q_OBJECT
  private slots:
    void letterhead();
    void letterheadLines_data();
    void letterheadLines();
    void webSiteLine_data();
    void webSiteLine();
    void logo_data();
    void logo();
    void title_data();
    void title();
    void addressBlock_data();
    void addressBlock();
    void detachLine();
    void genericFormPage_data();
    void genericFormPage();
    void invoiceFrame_data();
    void invoiceFrame();
};

// The letterhead draws its name in 12-point bold at the given corner, where 0.75 in by 0.4 in
// gives 1080,576, then each later line in 10-point plain, one line height below the last.
void TestPrintBlocks::letterhead() {
    PrintFixture f;
    f.options.BusinessAddress2 = "Suite 4";
    f.options.BusinessInfo = "Open Monday to Friday";
    f.options.BusinessTaxId = "Tax Id 12-345";
    Printout& p = f.start();
    // Red is set before the call to show that the letterhead draws in whatever colour the caller
    // left, not in one of its own.
    f.rec.ForeColor = 0xFF0000; // the caller's colour stays
    PrintLetterhead(p, 0.75, 0.4, 12, 5.0);
    // The heights are measured on the recorder only after the drawing, so changing its font here
    // cannot alter the recorded lines.
    const double h12 = [&] {
        f.rec.FontSize = 12, f.rec.FontBold = true;
        return f.rec.textHeight();
    }();
    // This 10-point plain state is also what the letterhead itself must leave, as the checks below
    // require.
    f.rec.FontSize = 10, f.rec.FontBold = false;
    const double h = f.rec.textHeight();
    // Each y is 576 plus the name's height plus k body heights, rounded because the recorder
    // writes whole twips; the telephone line, for example, sits at qRound(576 + h12 + 3h).
    const QStringList want{
        "text 1080,576 12b #ff0000 Acme Repair",
        QString("text 1080,%1 10 #ff0000 12 Main Street").arg(qRound(576 + h12)),
        QString("text 1080,%1 10 #ff0000 Suite 4").arg(qRound(576 + h12 + h)),
        QString("text 1080,%1 10 #ff0000 Springfield, IL. 62701").arg(qRound(576 + h12 + 2 * h)),
        QString("text 1080,%1 10 #ff0000 Telephone: 555-0100").arg(qRound(576 + h12 + 3 * h)),
        QString("text 1080,%1 10 #ff0000 Open Monday to Friday").arg(qRound(576 + h12 + 4 * h)),
        QString("text 1080,%1 10 #ff0000 Tax Id 12-345").arg(qRound(576 + h12 + 5 * h))};
    QCOMPARE(f.rec.lines(), want);
    QCOMPARE(f.rec.FontSize, 10);
    QVERIFY(!f.rec.FontBold);
}

void TestPrintBlocks::letterheadLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usa");
    QTest::addColumn<QStringList>("address"); // address 1, address 2, city, state, zip, phone
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("nameSize");
    // Names of 25 and 26 characters sit on either side of the length at which the name drops from
    // 12 to 10 points.
    const QString n25 = QString(25, 'N'), n26 = QString(26, 'N');
    // In USA style the city line reads city, comma, state, period, blank, zip; an empty telephone
    // prints no line at all.
    QTest::newRow("name of 25: size kept, full USA city line")
        << n25 << true << QStringList{"1 Elm", "", "Dayton", "OH", "45402", ""}
        << QStringList{n25, "1 Elm", "Dayton, OH. 45402"} << 12;
    QTest::newRow("name of 26: 10 points")
        << n26 << true << QStringList{"1 Elm", "", "Dayton", "OH", "45402", ""}
        << QStringList{n26, "1 Elm", "Dayton, OH. 45402"} << 10;
    // Without a state, the line keeps the city and its comma and drops the zip along with the
    // state.
    QTest::newRow("USA, no state: city and comma only, no zip")
        << "A" << true << QStringList{"1 Elm", "", "Dayton", "", "45402", ""}
        << QStringList{"A", "1 Elm", "Dayton, "} << 12;
    QTest::newRow("USA, no city: state and zip")
        << "A" << true << QStringList{"1 Elm", "", "", "OH", "45402", ""}
        << QStringList{"A", "1 Elm", "OH. 45402"} << 12;
    // With neither city nor state there is no city line, and the zip goes with it; a telephone of
    // "5" still gets its prefix.
    QTest::newRow("USA, no city nor state: no city line")
        << "A" << true << QStringList{"1 Elm", "", "", "", "45402", "5"}
        << QStringList{"A", "1 Elm", "Telephone: 5"} << 12;
    // International style prints address 2, then the city and the state field as lines of their
    // own, and never the zip, here "999".
    QTest::newRow("international: lines 3 and 4, never the zip")
        << "A" << false << QStringList{"1 Elm", "Unit 2", "Leeds", "LS1 4AP", "999", ""}
        << QStringList{"A", "1 Elm", "Unit 2", "Leeds", "LS1 4AP"} << 12;
    QTest::newRow("international, empty lines skipped")
        << "A" << false << QStringList{"1 Elm", "", "", "Yorkshire", "999", ""}
        << QStringList{"A", "1 Elm", "Yorkshire"} << 12;
    // An empty first address line is still drawn as an empty text, while every other empty field
    // is left out.
    QTest::newRow("empty address 1 takes a line")
        << "A" << true << QStringList{"", "", "", "", "", ""} << QStringList{"A", ""} << 12;
}

// The six strings of the address column fill the options in order; calls[0] is the name, the only
// line whose size is checked, and every line must start at x 1080.
void TestPrintBlocks::letterheadLines() {
    QFETCH(QString, name);
    QFETCH(bool, usa);
    QFETCH(QStringList, address);
    QFETCH(QStringList, lines);
    QFETCH(int, nameSize);
    PrintFixture f;
    f.options.BusinessName = name;
    f.options.BusinessUSAStyle = usa;
    f.options.BusinessAddress1 = address[0];
    f.options.BusinessAddress2 = address[1];
    f.options.BusinessCity = address[2];
    f.options.BusinessState = address[3];
    f.options.BusinessZip = address[4];
    f.options.BusinessPhone = address[5];
    PrintLetterhead(f.start(), 0.75, 0.4, 12, 5.0);
    QCOMPARE(f.rec.texts(), lines);
    QCOMPARE(f.rec.calls[0].size, nameSize);
    for (const R::Call& c : f.rec.calls)
        QCOMPARE(c.x, 1080.0);
}

void TestPrintBlocks::webSiteLine_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("backupOnly");
    QTest::addColumn<QStringList>("tail"); // the texts after the telephone line
    // A null array means no file is put at all, while an empty one writes a file of no bytes; the
    // test body tells the two apart with isNull.
    QTest::newRow("missing") << QByteArray() << false << QStringList{};
    QTest::newRow("empty file: no line") << QByteArray("") << false << QStringList{};
    // A quoted first item is taken whole, comma included, and only the first line of the file
    // counts.
    QTest::newRow("quoted item") << QByteArray("\"www.acme.example, shop\"\r\nmore\r\n") << false
                                 << QStringList{"www.acme.example, shop"};
    QTest::newRow("plain item up to the comma")
        << QByteArray("www.acme.example,x\r\n") << false << QStringList{"www.acme.example"};
    // With backupOnly the file exists only under /Backup, and ReadWebSite still finds it there.
    QTest::newRow("only in the backup mirror")
        << QByteArray("\"acme.example\"\r\n") << true << QStringList{"acme.example"};
}

void TestPrintBlocks::webSiteLine() {
    QFETCH(QByteArray, file);
    QFETCH(bool, backupOnly);
    QFETCH(QStringList, tail);
    PrintFixture f;
    if (!file.isNull()) f.data.put(backupOnly ? "/Backup/MyWebSite.txt" : "/MyWebSite.txt", file);
    // The web site is read from the store before the letterhead is drawn and reaches it only
    // through the options.
    f.options.WebSite = ReadWebSite(f.data.store());
    PrintLetterhead(f.start(), 0.75, 0.4, 12, 5.0);
    // The fixture's business prints four lines first (name, street, city line and telephone), so
    // mid(4) leaves only the web-site line, or nothing.
    QCOMPARE(f.rec.texts().mid(4), tail);
}

void TestPrintBlocks::logo_data() {
    QTest::addColumn<bool>("hasLogo");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QStringList>("drawn");
    // The logo is centred on the page width: 6120 - 900 = 5220 for an 1800-twip logo on a
    // 12240-twip portrait page, and 6120 - 180 = 5940 for a 360-twip one.
    QTest::newRow("1800 wide") << true << 1800.0 << "Portrait" << QStringList{"picture 5220,720 1800x900"};
    QTest::newRow("360 wide") << true << 360.0 << "Portrait" << QStringList{"picture 5940,720 360x900"};
    // Landscape reports 15840 twips, so the same logo moves to 7920 - 900 = 7020.
    QTest::newRow("on the width the printer reports")
        << true << 1800.0 << "Landscape" << QStringList{"picture 7020,720 1800x900"};
    // Without an image nothing is drawn, whatever width the options give.
    QTest::newRow("no logo") << false << 1800.0 << "Portrait" << QStringList{};
}

// LogoWidth and LogoHeight set the drawn size, 900 high here, not the image's 20 by 10 pixels; the
// foreground colour set before the call must be unchanged after it.
void TestPrintBlocks::logo() {
    QFETCH(bool, hasLogo);
    QFETCH(double, width);
    QFETCH(QString, orientation);
    QFETCH(QStringList, drawn);
    PrintFixture f;
    if (hasLogo) f.options.Logo = QImage(20, 10, QImage::Format_RGB32);
    f.options.LogoWidth = width;
    f.options.LogoHeight = 900;
    Printout& p = f.start();
    p.SetupPrinter(orientation, 1);
    f.rec.ForeColor = 0xFF;
    PrintLogo(p, 720);
    QCOMPARE(f.rec.lines(), drawn);
    QCOMPARE(f.rec.ForeColor, 0xFF);
}

void TestPrintBlocks::title_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("color");
    QTest::addColumn<QStringList>("lines");
    // In colour the title takes the border colour 0x0000C0; in mono it is black.
    QTest::newRow("INVOICE, colour: border colour") << "INVOICE" << 20 << true << QStringList{"INVOICE"};
    QTest::newRow("Work Order in 26 points, mono")
        << "Work Order" << 26 << false << QStringList{"Work Order"};
    // A title too long for one line is split at a blank, and the blank stays at the end of the
    // first line.
    QTest::newRow("a long title breaks at a blank")
        << "Work Order Summary Report" << 20 << true << QStringList{"Work Order ", "Summary Report"};
}

// The 0.5 argument is the top in inches, 720 twips; every line starts at x 7200.
void TestPrintBlocks::title() {
    QFETCH(QString, title);
    QFETCH(int, size);
    QFETCH(bool, color);
    QFETCH(QStringList, lines);
    PrintFixture f;
    f.options.Color = color;
    Printout& p = f.start();
    PrintDocumentTitle(p, title, 0.5, size);
    QCOMPARE(f.rec.texts(), lines);
    // The line step is read from the recording rather than computed, since it comes from the
    // font's height; with one line it is 0 and only the first y is tested.
    const double h = f.rec.calls.size() > 1 ? f.rec.calls[1].y - f.rec.calls[0].y : 0;
    for (int i = 0; i < f.rec.calls.size(); ++i) {
        const R::Call& c = f.rec.calls[i];
        QCOMPARE(c.x, 7200.0);
        QCOMPARE(c.y, 720 + i * h);
        QCOMPARE(c.size, size);
        QVERIFY(c.bold);
        QCOMPARE(c.color, color ? 0x0000C0 : 0);
    }
    // The title leaves the font at 10-point bold and the foreground in the title's colour, and
    // later text inherits both.
    QCOMPARE(f.rec.FontSize, 10);
    QVERIFY(f.rec.FontBold);
    QCOMPARE(f.rec.ForeColor, color ? 0x0000C0 : 0);
}

void TestPrintBlocks::addressBlock_data() {
    QTest::addColumn<bool>("usa");
    QTest::addColumn<QStringList>("fields"); // name, address, apt, city, state, zip
    QTest::addColumn<QStringList>("lines");
    // USA style joins city, state and zip as "City, ST Zip", without the period the letterhead
    // puts after the state.
    QTest::newRow("USA") << true << QStringList{"Ann Lee", "5 Oak Rd", "Apt 3", "Dayton", "OH", "45402"}
                         << QStringList{"Ann Lee", "5 Oak Rd", "Apt 3", "Dayton, OH 45402"};
    // The empty apartment line is dropped but the city line is always written, so empty fields
    // leave a comma and two blanks.
    QTest::newRow("USA, empty apt and city line")
        << true << QStringList{"Ann Lee", "5 Oak Rd", "", "", "", ""}
        << QStringList{"Ann Lee", "5 Oak Rd", ",  "};
    // International style puts the city and the zip on lines of their own and ignores the state.
    QTest::newRow("international: city and zip lines")
        << false << QStringList{"Ann Lee", "5 Oak Rd", "", "Leeds", "ignored", "LS1 4AP"}
        << QStringList{"Ann Lee", "5 Oak Rd", "Leeds", "LS1 4AP"};
}

// The caller's 12-point bold font is kept for every line, but the red set before the call is
// replaced by black, and black is what the block leaves.
void TestPrintBlocks::addressBlock() {
    QFETCH(bool, usa);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, lines);
    PrintFixture f;
    f.options.USAStyle = usa;
    Printout& p = f.start();
    p.SetPrintFont(12, true, false);
    f.rec.ForeColor = 0xFF0000;
    PrintAddressBlock(p, fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], 2.3);
    QCOMPARE(f.rec.texts(), lines);
    // The last argument is the top in inches: 2.3 x 1440 = 3312 twips; x is fixed at one inch,
    // 1440.
    QCOMPARE(f.rec.calls[0].y, 2.3 * 1440);
    for (const R::Call& c : f.rec.calls) {
        QCOMPARE(c.x, 1440.0);
        QCOMPARE(c.color, 0);
        QCOMPARE(c.size, 12); // the caller's font
    }
    QCOMPARE(f.rec.ForeColor, 0);
}

// The detach line is 6-point bold at 4320,5184, three inches across and 3.6 inches down, in the
// caller's colour (blue here); it leaves the font at 10-point plain.
void TestPrintBlocks::detachLine() {
    PrintFixture f;
    Printout& p = f.start();
    f.rec.ForeColor = 0xFF;
    PrintDetachLine(p);
    QCOMPARE(f.rec.lines(), QStringList{"text 4320,5184 6b #0000ff Detach Here and Return Top Section"});
    QCOMPARE(f.rec.FontSize, 10);
    QVERIFY(!f.rec.FontBold);
}

void TestPrintBlocks::genericFormPage_data() {
    QTest::addColumn<bool>("color");
    QTest::addColumn<QString>("from");
    // The from line is 14-point bold at 1872,14544; only its colour depends on the colour option.
    QTest::newRow("colour: the from line green") << true << "text 1872,14544 14b #00ff00 from Acme Repair";
    QTest::newRow("mono: the from line in the border colour")
        << false << "text 1872,14544 14b #0000c0 from Acme Repair";
}

// Two pages are drawn with a newPage between them, and each must hold the same sequence: the frame
// in the border colour, the from line, the black grid, the centred logo and the letterhead's name.
void TestPrintBlocks::genericFormPage() {
    QFETCH(bool, color);
    QFETCH(QString, from);
    PrintFixture f;
    f.options.Color = color;
    f.options.Logo = QImage(4, 4, QImage::Format_RGB32);
    Printout& p = f.start();
    p.DocumentKind = kPicklist;
    for (int page = 1; page <= 2; ++page) {
        // The recorder numbers pages, so lines({}, page) and texts(page) read only what was drawn
        // on that page.
        if (page == 2) f.rec.newPage();
        PrintGenericFormPage(p, false, kPicklist);
        // The header box and the three top rules use the border colour, and the grid below them is
        // black; every item uses a pen 5 wide.
        const QStringList want{"box 360,504-11880,5040 w5 #0000c0",
                               "line 360,5760-11880,5760 w5 #0000c0",
                               "line 360,6120-11880,6120 w5 #0000c0",
                               "line 360,14400-11880,14400 w5 #0000c0",
                               from,
                               "line 360,13392-11880,13392 w5 #000000",
                               "line 360,13824-11880,13824 w5 #000000",
                               "line 360,5760-360,14400 w5 #000000",
                               "line 1800,5760-1800,14400 w5 #000000",
                               "line 11880,5760-11880,14400 w5 #000000",
                               "line 3168,5760-3168,14400 w5 #000000",
                               "line 7920,5760-7920,14400 w5 #000000",
                               "line 10080,5760-10080,14400 w5 #000000",
                               "line 4680,13392-4680,14400 w5 #000000",
                               "picture 5400,720 1440x1440",
                               "text 1080,576 12b #000000 Acme Repair"};
        QCOMPARE(f.rec.lines({}, page).mid(0, want.size()), want);
        QCOMPARE(f.rec.texts(page).size(), 1 + 4); // from line, name, address, city, telephone
    }
    // After both pages the recorder is left at 10-point plain, black, with pen width 5.
    QCOMPARE(f.rec.FontSize, 10);
    QVERIFY(!f.rec.FontBold);
    QCOMPARE(f.rec.ForeColor, 0);
    QCOMPARE(f.rec.DrawWidth, 5);
}

void TestPrintBlocks::invoiceFrame_data() {
    QTest::addColumn<bool>("color");
    QTest::addColumn<QString>("narrative"); // where the narrative file is: "", "data", "backup"
    QTest::addColumn<int>("top");
    // The frame's top is 5760 twips (4 in) without a narrative and 7200 (5 in) with one, whether
    // the file was found in the data folder or only in the backup mirror.
    QTest::newRow("no narrative, colour") << true << "" << 5760;
    QTest::newRow("no narrative, mono") << false << "" << 5760;
    QTest::newRow("narrative") << true << "data" << 7200;
    QTest::newRow("narrative only in the backup mirror") << false << "backup" << 7200;
}

void TestPrintBlocks::invoiceFrame() {
    QFETCH(bool, color);
    QFETCH(QString, narrative);
    QFETCH(int, top);
    PrintFixture f;
    f.options.Color = color;
    if (narrative == "data") f.data.put("/VelmarInvoicer/Narratives/20240007.txt", "x");
    if (narrative == "backup") f.data.put("/Backup/VelmarInvoicer/Narratives/20240007.txt", "x");
    // A narrative for the next invoice number is always present, so a frame that moved because of
    // it would show that the wrong file was read.
    f.data.put("/VelmarInvoicer/Narratives/20240008.txt", "another invoice's");
    Printout& p = f.start();
    // ReadInvoiceFiles looks up invoice 20240007 only; the frame must set NarrativeFlag exactly
    // when it moves down, as checked next.
    PrintInvoiceFrame(p, "INVOICE", 0.4, ReadInvoiceFiles(p.Store, "20240007").Narrative);
    QCOMPARE(p.NarrativeFlag, top == 7200);
    // Every rule the frame draws is in the border colour 0x0000C0 with pen width 6, in colour and
    // in mono alike.
    const auto rule = [](int x1, int y1, int x2, int y2) {
        return QString("line %1,%2-%3,%4 w6 #0000c0").arg(x1).arg(y1).arg(x2).arg(y2);
    };
    QStringList want{"box 360,504-11880,5040 w6 #0000c0"};
    // Seven full-width rules: four 360 apart from the top, then three at 12240, 13680 and 14400;
    // with top 5760 the first four are 5760, 6120, 6480 and 6840.
    for (int y : {top, top + 360, top + 720, top + 1080, 12240, 13680, 14400})
        want << rule(360, y, 11880, y);
    // Five short rules, 360 apart, cover only the right columns, from 7920 to 11880.
    for (int y : {12600, 12960, 13320, 13680, 14040})
        want << rule(7920, y, 11880, y);
    // The outer rules and the 7920 rule run from the top, the 1800 and 10080 rules from 720 below
    // it, and the 3240 rule stops at 12240.
    want << rule(360, top, 360, 14400) << rule(1800, top + 720, 1800, 14400) << rule(7920, top, 7920, 14400)
         << rule(10080, top + 720, 10080, 14400) << rule(11880, top, 11880, 14400)
         << rule(3240, top, 3240, 12240);
    QCOMPARE(f.rec.lines({R::Line, R::Box}), want);
    // Title and letterhead in the ordinary colour: the border colour, or black.
    const QString ink = color ? "#0000c0" : "#000000";
    // The title comes first, at 7200,720 in 20-point bold, then the letterhead's name at 1080,576.
    QCOMPARE(f.rec.lines({R::Text}).mid(0, 2), (QStringList{"text 7200,720 20b " + ink + " INVOICE",
                                                            "text 1080,576 12b " + ink + " Acme Repair"}));
    QCOMPARE(f.rec.FontSize, 10);
    QVERIFY(!f.rec.FontBold);
    QCOMPARE(f.rec.DrawWidth, 6);
}

QTEST_MAIN(TestPrintBlocks)
#include "tst_print_blocks.moc"
