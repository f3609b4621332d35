/*
 * Tests Printout's printing routines against a PrintFixture whose recorder, f.rec, keeps the
 * cursor, font, colour and page state and logs every text, line, box and picture call. Each test
 * builds a fresh fixture, starts a Printout on it, sets the recorder's state, calls one routine,
 * and checks the recorder's fields or logged calls. Data functions supply table rows that the test
 * slots read with QFETCH. Positions are in twips (1440 per inch), so one inch from the left lands
 * at x 1440.
 */
#include "PrintFixture.h"

#include <QFontInfo>
#include <QTest>

#include <cmath>

using namespace printing;

class TestPrinterRoutines : public QObject {
    Q_OBJECT
  private slots:
    void setPrintPos_data();
    void setPrintPos();
    void setPrintFont_data();
    void setPrintFont();
    void setupPrinter_data();
    void setupPrinter();
    void printWrapped_data();
    void printWrapped();
    void printWrappedKeepsLinesWithinTheWidth();
    void setPrintColor_data();
    void setPrintColor();
    void textAndMeasures();
    void documentFonts_data();
    void documentFonts();
};

void TestPrinterRoutines::setPrintPos_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Expected positions are in twips, the inches times 1440; for example 1.3 in gives 1872 and
    // 10.1 in gives 14544.
    QTest::addColumn<int>("wantX");
    QTest::addColumn<int>("wantY");
    // Starting from (100, 200).
    QTest::newRow("both") << 1.3 << 10.1 << 1872 << 14544;
    // A zero coordinate leaves that side of the cursor where it was, so x stays 100 while y
    // becomes 2.0 × 1440 = 2880.
    QTest::newRow("y only") << 0.0 << 2.0 << 100 << 2880;
    QTest::newRow("x only") << 5.0 << 0.0 << 7200 << 200;
    // Negative coordinates are ignored just like zero ones, keeping both starting values.
    QTest::newRow("below zero keeps") << -1.0 << -0.5 << 100 << 200;
}

void TestPrinterRoutines::setPrintPos() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, wantX);
    QFETCH(int, wantY);
    PrintFixture f;
    Printout& p = f.start();
    f.rec.CurrentX = 100;
    f.rec.CurrentY = 200;
    p.SetPrintPos(x, y);
    // The results are rounded because inch-to-twip products such as 1.3 × 1440 need not be exact
    // in floating point.
    QCOMPARE(std::round(f.rec.CurrentX), double(wantX));
    QCOMPARE(std::round(f.rec.CurrentY), double(wantY));
}

void TestPrinterRoutines::setPrintFont_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("wantSize");
    // Starting from 12 points, regular.
    QTest::newRow("size 0 keeps the size") << 0 << true << true << 12;
    QTest::newRow("below 0 keeps the size") << -3 << false << true << 12;
    QTest::newRow("new size") << 20 << true << false << 20;
}

void TestPrinterRoutines::setPrintFont() {
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(int, wantSize);
    PrintFixture f;
    Printout& p = f.start();
    f.rec.FontSize = 12;
    p.SetPrintFont(size, bold, underline);
    QCOMPARE(f.rec.FontSize, wantSize);
    QCOMPARE(f.rec.FontBold, bold);
    QCOMPARE(f.rec.FontUnderline, underline);
}

void TestPrinterRoutines::setupPrinter_data() {
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("colorFlag");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("color");
    QTest::newRow("Portrait, colour") << "Portrait" << 1 << false << true;
    QTest::newRow("Landscape, mono") << "Landscape" << 0 << true << false;
    // The orientation match is case-sensitive, so only the exact text "Portrait" gives portrait.
    QTest::newRow("lower-case portrait gives landscape") << "portrait" << 1 << true << true;
    QTest::newRow("any other text gives landscape") << "" << 0 << true << false;
    // The colour flag is tested against 0 only, so -1 counts as colour.
    QTest::newRow("any flag but 0 is colour") << "Portrait" << -1 << false << true;
}

void TestPrinterRoutines::setupPrinter() {
    QFETCH(QString, orientation);
    QFETCH(int, colorFlag);
    QFETCH(bool, landscape);
    QFETCH(bool, color);
    PrintFixture f;
    f.options.FontName = QStringLiteral("Courier New");
    Printout p(f.rec, f.options, f.data.store(), f.today);
    // The font and colour are set to non-defaults before SetupPrinter, to show which it resets:
    // size stays 14, bold, underline and fore colour are cleared, and the name comes from the
    // options.
    f.rec.FontSize = 14;
    f.rec.FontBold = f.rec.FontUnderline = true;
    f.rec.ForeColor = 0xFF;
    p.SetupPrinter(orientation, colorFlag);
    QCOMPARE(f.rec.landscape, landscape);
    QCOMPARE(f.rec.color, color);
    // The expected widths are Letter paper in twips: 8.5 in (12240) in portrait, 11 in (15840) in
    // landscape.
    QCOMPARE(f.rec.pageWidth(), landscape ? 15840.0 : 12240.0);
    QCOMPARE(f.rec.FontName, QString("Courier New"));
    QCOMPARE(f.rec.FontSize, 14);
    QVERIFY(!f.rec.FontBold);
    QVERIFY(!f.rec.FontUnderline);
    QCOMPARE(f.rec.ForeColor, 0);
}

void TestPrinterRoutines::printWrapped_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // 10-point DejaVu Sans: "alpha " is about 620 twips wide, "alpha beta " about 1130.
    QTest::newRow("empty text: one empty line") << 4000 << "" << QStringList{""};
    QTest::newRow("no blanks: one line however wide")
        << 400 << "Supercalifragilisticexpialidocious" << QStringList{"Supercalifragilisticexpialidocious"};
    // A word wider than the width still takes a line of its own, keeping its trailing blank.
    QTest::newRow("a first word too wide stands alone")
        << 400 << "Supercalifragilistic word" << QStringList{"Supercalifragilistic ", "word"};
    // At 1100 twips "alpha beta " (about 1130) does not fit, so the line breaks after "alpha ".
    // The rest has no blank after "gamma...", so it stays whole however wide.
    QTest::newRow("the text after the last blank stays on its line")
        << 1100 << "alpha beta gammadeltaepsilonzeta" << QStringList{"alpha ", "beta gammadeltaepsilonzeta"};
    // The run of blanks stays at the end of the first line, and the next line starts at "beta".
    QTest::newRow("leading blanks of the rest go")
        << 1000 << "alpha    beta gamma delta" << QStringList{"alpha    ", "beta ", "gamma delta"};
}

void TestPrinterRoutines::printWrapped() {
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    PrintFixture f;
    Printout& p = f.start();
    p.SetPrintFont(10, false, false);
    // CurrentX is moved off zero to show that every line starts at the given x of 1000, not at the
    // cursor.
    f.rec.CurrentX = 50;
    p.PrintWrapped(1000, 2000, width, text);
    QCOMPARE(f.rec.texts(), lines);
    const double h = f.rec.textHeight();
    for (int i = 0; i < f.rec.calls.size(); ++i) {
        QCOMPARE(f.rec.calls[i].x, 1000.0);
        QCOMPARE(f.rec.calls[i].y, 2000 + i * h);
    }
    // Afterwards the cursor sits one line below the last printed line, back at x 0.
    QCOMPARE(f.rec.CurrentY, 2000 + lines.size() * h);
    QCOMPARE(f.rec.CurrentX, 0.0);
}

void TestPrinterRoutines::printWrappedKeepsLinesWithinTheWidth() {
    PrintFixture f;
    Printout& p = f.start();
    p.SetPrintFont(10, false, false);
    const QString text =
        QStringLiteral("The quick brown fox jumps over the lazy dog while the cat watches from the "
                       "window and the bird sings on the fence");
    p.PrintWrapped(0, 0, 4000, text);
    const QStringList lines = f.rec.texts();
    QVERIFY(lines.size() >= 3);
    for (int i = 0; i < lines.size() - 1; ++i) {
        // Every line but the last ends in a blank and measures at most 3980 twips.
        QVERIFY2(std::round(f.rec.textWidth(lines[i])) <= 3980, qPrintable(lines[i]));
        QVERIFY(lines[i].endsWith(' '));
        // The next word would not have fitted.
        const QString next = lines[i] + lines[i + 1].section(' ', 0, 0) + ' ';
        // Adding the next line's first word would pass that limit, unless the next line is a
        // single word with no blank.
        QVERIFY2(std::round(f.rec.textWidth(next)) > 3980 || !lines[i + 1].contains(' '), qPrintable(next));
    }
    // Joining the lines back together must give the input exactly.
    QCOMPARE(lines.join(QString()), text); // no word split, nothing lost
}

void TestPrinterRoutines::setPrintColor_data() {
    QTest::addColumn<bool>("color");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<int>("fore");
    QTest::addColumn<int>("printColor");
    // Border 0x0000C0, text 0x008000 (PrintFixture).
    QTest::newRow("colour, highlight") << true << true << 0xFF0000 << 0x008000;
    QTest::newRow("colour, ordinary") << true << false << 0x0000C0 << 0x0000C0;
    QTest::newRow("mono, highlight") << false << true << 0 << 0;
    QTest::newRow("mono, ordinary") << false << false << 0 << 0;
}

void TestPrinterRoutines::setPrintColor() {
    QFETCH(bool, color);
    QFETCH(bool, highlight);
    QFETCH(int, fore);
    QFETCH(int, printColor);
    PrintFixture f;
    f.options.Color = color;
    // An options colour unlike any expected result shows that SetPrintColor replaces it.
    f.options.PrintColor = 0x123456;
    Printout& p = f.start();
    QCOMPARE(p.PrintColor, 0x123456);
    p.SetPrintColor(highlight);
    QCOMPARE(f.rec.ForeColor, fore);
    QCOMPARE(p.PrintColor, printColor);
}

void TestPrinterRoutines::textAndMeasures() {
    PrintFixture f;
    Printout& p = f.start();
    p.SetPrintFont(10, true, false);
    // A 10-point line is about a sixth of an inch; widths grow with the text.
    QVERIFY(f.rec.textHeight() > 200 && f.rec.textHeight() < 300);
    QVERIFY(f.rec.textWidth("INVOICE NO") > f.rec.textWidth("INVOICE"));
    p.SetPrintPos(1.0, 1.0);
    // printContinue leaves the cursor after "A", so "B" is drawn at 1440 plus A's width. print
    // then returns x to 0 and moves down one line.
    f.rec.printContinue("A");
    const double w = f.rec.textWidth("A");
    f.rec.print("B");
    QCOMPARE(f.rec.lines(),
             (QStringList{"text 1440,1440 10b #000000 A",
                          QStringLiteral("text %1,1440 10b #000000 B").arg(qRound(1440 + w))}));
    QCOMPARE(f.rec.CurrentX, 0.0);
    QCOMPARE(f.rec.CurrentY, 1440 + f.rec.textHeight());
    // A line break inside a text: the rest at x 0 on the next line, and one more line for the end.
    f.rec.calls.clear();
    p.SetPrintPos(1.0, 1.0);
    // The CR LF ends the first text and adds an empty text at x 0 on the next line, so the cursor
    // ends two lines down.
    f.rec.print("Returned\r\n");
    QCOMPARE(f.rec.lines(),
             (QStringList{"text 1440,1440 10b #000000 Returned",
                          QStringLiteral("text 0,%1 10b #000000 ").arg(qRound(1440 + f.rec.textHeight()))}));
    QCOMPARE(f.rec.CurrentY, 1440 + 2 * f.rec.textHeight());
    f.rec.calls.clear();
    // Lines and boxes in the fore colour unless given one; the line width with them.
    f.rec.DrawWidth = 6;
    f.rec.ForeColor = 0xFF;
    // The line takes the fore colour 0xFF, shown as #0000ff, and the box its given colour. Both
    // use DrawWidth 6.
    f.rec.line(1, 2, 3, 4);
    f.rec.box(5, 6, 7, 8, 0x00FF00);
    f.rec.newPage();
    QCOMPARE(f.rec.Page(), 2);
    f.rec.picture(QImage(4, 4, QImage::Format_RGB32), 9, 10, 11, 12);
    QCOMPARE(f.rec.lines({RecordingPrinter::Line, RecordingPrinter::Box, RecordingPrinter::Picture}),
             (QStringList{"line 1,2-3,4 w6 #0000ff", "box 5,6-7,8 w6 #00ff00", "picture 9,10 11x12"}));
    // The picture drawn after newPage is logged on page 2.
    QCOMPARE(f.rec.calls.last().page, 2);
    QCOMPARE(PrintContext::penWidth(5), 12.0);
    // In these two cases the pen width is 2.4 times the draw width: 5 gives 12 and 6 gives 14.4.
    QCOMPARE(PrintContext::penWidth(6), 14.4);
}

// The layouts were drawn for Arial (and the contract for Times New Roman): whatever other fonts
// a machine has, the document fonts are drawn and measured in a family with their widths, so
// lines and pages break where the layouts expect. "Ariel", the day schedule's name, is Arial.
void TestPrinterRoutines::documentFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("families"); // the font and its metric-compatible stand-ins
    QTest::addColumn<double>("ems");           // width of "HW 0123456789" in ems, by the font's metrics
    const QStringList sans{"Arial", "Liberation Sans", "Arimo"};
    const QStringList serif{"Times New Roman", "Liberation Serif", "Tinos"};
    QTest::newRow("Arial") << "Arial" << sans << 7.504;
    QTest::newRow("the day schedule's Ariel") << "Ariel" << sans << 7.504;
    QTest::newRow("Times New Roman") << "Times New Roman" << serif << 6.916;
}

void TestPrinterRoutines::documentFonts() {
    QFETCH(QString, name);
    QFETCH(QStringList, families);
    QFETCH(double, ems);
    RecordingPrinter rec;
    rec.FontName = name;
    rec.FontSize = 100;
    const QString drawnIn = QFontInfo(rec.font()).family();
    QVERIFY2(families.contains(drawnIn), qPrintable(name + " is drawn in " + drawnIn));
    // Dividing by 20 twips per point times the size gives the width in ems; at 100 points one em
    // is 2000 twips.
    const double width = rec.textWidth("HW 0123456789") / (20.0 * rec.FontSize);
    // A tolerance of 0.02 em allows for small metric differences between the compatible families.
    QVERIFY2(qAbs(width - ems) < 0.02, qPrintable(QString::number(width)));
    QCOMPARE(rec.FontName, name); // the layout's own name stays
}

// QTEST_MAIN supplies main, and the moc include supplies the Q_OBJECT code for this class, which
// is defined in this .cpp file.
QTEST_MAIN(TestPrinterRoutines)
#include "tst_printer_routines.moc"
