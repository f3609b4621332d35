// The invoice being edited: the lines of each kind, the edits typed into them, labor, the totals
// they give and the revision every change raises.
#include "TestData.h"

#include "core/KeyFilters.h"
#include "invoicing/InvoiceDocument.h"

#include <QtTest>

namespace {

using Post = InvoiceDocument::Post;
using Key = InvoiceDocument::Key;

// Reads the six columns of row r in order: units, description, date, unit price, amount and
// taxable flag. Row 1 holds the first line, and a row past the last line reads as six empty
// strings.
QStringList cellsOf(const InvoiceDocument& doc, int r) {
    QStringList out;
    for (int c = 0; c < 6; ++c)
        out << doc.cell(r, c);
    return out;
}

// An invoice of two lines: 2 units at $10.00 (taxable), a service at $40.00 without units;
// then a labor line when asked.
InvoiceDocument twoLines(bool withLabor = false) {
    // Row 1 is 2 × $10.00 = $20.00, taxable. Row 2 is $40.00, not taxable. With labor, row 3 is
    // 2.5 Hrs × $40.00 = $100.00, taxable. The totals are then $160.00, of which $120.00 is
    // taxable.
    InvoiceDocument doc;
    doc.postItem("2", "Wiper Blade", Money::fromCents(1000), std::nullopt, true);
    doc.postService("Oil Change", Money::fromCents(4000), "1/31/2024", false);
    if (withLabor) {
        // The hours must be set and entered for the offered category before postLabor has a charge
        // to write as a line.
        doc.setLaborOffers({{0, "General Labor", "$40.00", Money::fromCents(4000)}});
        doc.setLaborHours(0, "2.5");
        doc.enterLaborHours(0);
        doc.postLabor({{0, "General Labor", "$40.00", Money::fromCents(4000)}}, true);
    }
    return doc;
}

// Types the keys into cell (r, c): "\b" is Backspace, "\n" Enter (typed first, then the
// recompute). Returns the keys refused, Enter's recompute included.
int type(InvoiceDocument& doc, int r, int c, const QString& keys) {
    // Counts refusals from both typeKey and enter(), so a single "\n" can add up to two to the
    // result.
    int refused = 0;
    for (QChar k : keys) {
        if (k == QLatin1Char('\n')) {
            // Enter goes through typeKey as '\r' like any other key, and only then does enter()
            // reformat and recompute the row.
            if (doc.typeKey(r, c, QLatin1Char('\r')) == Key::Refused) ++refused;
            if (!doc.enter(r)) ++refused;
            continue;
        }
        // '\b' stands for Backspace in the key strings, and is passed on as the filter's own
        // Backspace character.
        const QChar key = k == QLatin1Char('\b') ? keyfilters::kBackspace : k;
        if (doc.typeKey(r, c, key) == Key::Refused) ++refused;
    }
    return refused;
}

} // namespace

// Each slot with a _data twin runs once for every row that its twin adds, and reads that row's
// columns through QFETCH.
class TestInvoiceDocument : public QObject {
    Q_OBJECT
  private slots:
    void lineKinds_data();
    void lineKinds();
    void refusedPosts_data();
    void refusedPosts();
    void postKeepsTypedCells();
    void typing_data();
    void typing();
    void taxableSwitch_data();
    void taxableSwitch();
    void labor_data();
    void labor();
    void laborFull();
    void totalsFollowValues();
    void revision_data();
    void revision();
};

// Each kind of line writes its cells, and its amount and taxable flag as values.
void TestInvoiceDocument::lineKinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("volumeQty"); // -1 no volume price offered
    QTest::addColumn<bool>("taxable");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("discounted");
    // An appointment service gets units "1" and the appointment's date, and its amount is the
    // price.
    QTest::newRow("appointment service")
        << "appointment"
        << ""
        << "$40.00" << -1 << true << QStringList{"1", "Oil Change", "1/31/2024", "$40.00", "$40.00", "True"}
        << false;
    // The units text is written as passed, leading space included, yet it still counts as 3: 3 ×
    // $2.50 = $7.50.
    QTest::newRow("sold item: quantity as it stands")
        << "sold"
        << " 3"
        << "$2.50" << -1 << false << QStringList{" 3", "Oil Change", "", "$2.50", "$7.50", "False"} << false;
    // Unlike postItem, addSoldItem takes units that are no number and prices them as zero.
    QTest::newRow("sold item: quantity no number")
        << "sold"
        << "x"
        << "$2.50" << -1 << true << QStringList{"x", "Oil Change", "", "$2.50", "$0.00", "True"} << false;
    // A service posted from the catalogue leaves the units cell empty, and its amount is the price
    // alone.
    QTest::newRow("catalogue service: no units, the date")
        << "service"
        << ""
        << "$40.00" << -1 << false << QStringList{"", "Oil Change", "1/31/2024", "$40.00", "$40.00", "False"}
        << false;
    QTest::newRow("item: units as typed")
        << "item"
        << "3"
        << "$2.50" << -1 << true << QStringList{"3", "Oil Change", "", "$2.50", "$7.50", "True"} << false;
    // Fractional units multiply out: 1.5 × $3.30 = $4.95.
    QTest::newRow("item: fractional units")
        << "item"
        << "1.5"
        << "$3.30" << -1 << true << QStringList{"1.5", "Oil Change", "", "$3.30", "$4.95", "True"} << false;
    // The price is rounded to cents first, then multiplied: 12.345 becomes $12.34 (half to even),
    // and 2 × $12.34 = $24.68.
    QTest::newRow("sold item: price of more decimals")
        << "sold"
        << "2"
        << "12.345" << -1 << true << QStringList{"2", "Oil Change", "", "$12.34", "$24.68", "True"} << false;
    // Here 3.335 rounds up to $3.34, because 4 is the even neighbour; 2 × $3.34 = $6.68.
    QTest::newRow("item: price of more decimals")
        << "item"
        << "2"
        << "3.335" << -1 << true << QStringList{"2", "Oil Change", "", "$3.34", "$6.68", "True"} << false;
    // At exactly the volume quantity, the $2.00 volume price replaces $2.50: 10 × $2.00 = $20.00,
    // and the post reports it as discounted.
    QTest::newRow("item: volume quantity reached")
        << "item"
        << "10"
        << "$2.50" << 10 << true << QStringList{"10", "Oil Change", "", "$2.00", "$20.00", "True"} << true;
    // At 9.5 units, below the threshold of 10, the list price stays: 9.5 × $2.50 = $23.75.
    QTest::newRow("item: volume quantity not reached")
        << "item"
        << "9.5"
        << "$2.50" << 10 << true << QStringList{"9.5", "Oil Change", "", "$2.50", "$23.75", "True"} << false;
    // A volume quantity of 0 offers no discount at all. The amount 500 × $2.50 shows a thousands
    // separator.
    QTest::newRow("item: volume quantity 0 is none")
        << "item"
        << "500"
        << "$2.50" << 0 << false << QStringList{"500", "Oil Change", "", "$2.50", "$1,250.00", "False"}
        << false;
}

void TestInvoiceDocument::lineKinds() {
    QFETCH(QString, kind);
    QFETCH(QString, units);
    QFETCH(QString, price);
    QFETCH(int, volumeQty);
    QFETCH(bool, taxable);
    QFETCH(QStringList, cells);
    QFETCH(bool, discounted);
    InvoiceDocument doc;
    const Money p = Money::valueOf(price);
    bool gotDiscount = false;
    // Only the branch matching the row's kind runs, so each row posts exactly one line into an
    // empty invoice.
    if (kind == "appointment") QVERIFY(doc.addAppointmentService("Oil Change", "1/31/2024", p, taxable));
    if (kind == "sold") QVERIFY(doc.addSoldItem(units, "Oil Change", p, taxable));
    if (kind == "service") QCOMPARE(doc.postService("Oil Change", p, "1/31/2024", taxable), Post::Posted);
    if (kind == "item") {
        std::optional<InvoiceDocument::VolumePrice> volume;
        // A negative volumeQty leaves the optional empty, so postItem sees no volume price.
        if (volumeQty >= 0) volume = InvoiceDocument::VolumePrice{volumeQty, Money::fromCents(200)};
        const InvoiceDocument::ItemPost posted = doc.postItem(units, "Oil Change", p, volume, taxable);
        QCOMPARE(posted.result, Post::Posted);
        gotDiscount = posted.discounted;
    }
    QCOMPARE(doc.lineCount(), 1);
    QCOMPARE(cellsOf(doc, 1), cells);
    // The amount kept as a value must match the amount text written in the cell.
    QCOMPARE(doc.row(1).amount, Money::valueOf(cells[4]));
    QCOMPARE(doc.row(1).taxable, taxable);
    QCOMPARE(gotDiscount, discounted);
    // Posting writes row 1 only, so the row below it stays blank.
    QCOMPARE(cellsOf(doc, 2), QStringList(6, QString()));
}

// A refused post writes nothing and changes nothing.
void TestInvoiceDocument::refusedPosts_data() {
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("lines"); // lines already on the invoice
    QTest::addColumn<Post>("result");
    QTest::newRow("empty units") << "" << 0 << Post::UnitsRefused;
    QTest::newRow("units no number") << "two" << 0 << Post::UnitsRefused;
    QTest::newRow("a lone point") << "." << 0 << Post::UnitsRefused;
    // The units parse as a number, but units × $2.50 would fall outside the money range, so the
    // post is refused.
    QTest::newRow("amount beyond the money range") << "99999999999999999" << 0 << Post::UnitsRefused;
    QTest::newRow("full invoice") << "1" << InvoiceDocument::kMaxLines << Post::Full;
    // With one row left, the post fills the invoice exactly, and every kind of post after it is
    // refused.
    QTest::newRow("room for one more") << "1" << InvoiceDocument::kMaxLines - 1 << Post::Posted;
}

void TestInvoiceDocument::refusedPosts() {
    QFETCH(QString, units);
    QFETCH(int, lines);
    QFETCH(Post, result);
    InvoiceDocument doc;
    for (int i = 0; i < lines; ++i)
        doc.addLine({"1", "Line", std::nullopt, "$1.00", "$1.00", "False"});
    // Taken before the post, so that a refused post can be shown to leave the revision where it
    // was.
    const quint64 revision = doc.revision();
    QCOMPARE(doc.postItem(units, "Mat", Money::fromCents(250), std::nullopt, true).result, result);
    if (result == Post::Posted) {
        QCOMPARE(doc.lineCount(), lines + 1);
        QVERIFY(doc.isFull());
        QCOMPARE(doc.postService("Oil Change", Money::fromCents(100), "", true), Post::Full);
        QVERIFY(!doc.addSoldItem("1", "Mat", Money::fromCents(100), true));
        QVERIFY(!doc.addAppointmentService("Wash", "", Money::fromCents(100), true));
        QCOMPARE(doc.lineCount(), InvoiceDocument::kMaxLines);
        return;
    }
    QCOMPARE(doc.lineCount(), lines);
    QCOMPARE(doc.revision(), revision);
    const QStringList last =
        lines ? QStringList{"1", "Line", "", "$1.00", "$1.00", "False"} : QStringList(6, "");
    QCOMPARE(cellsOf(doc, lines ? lines : 1), last);
}

// A row past the last line that was typed into keeps what its post does not write.
void TestInvoiceDocument::postKeepsTypedCells() {
    InvoiceDocument doc;
    // The date and units typed into row 1 before any line exists do not count as a line.
    doc.setCell(1, 2, "1/15/2024");
    QCOMPARE(type(doc, 1, 0, "4"), 0);
    QCOMPARE(doc.lineCount(), 0);
    // postItem supplies no date, so the date typed earlier is kept. Units, description, price,
    // amount and flag are all overwritten.
    doc.postItem("2", "Mat", Money::fromCents(250), std::nullopt, false);
    QCOMPARE(cellsOf(doc, 1), (QStringList{"2", "Mat", "1/15/2024", "$2.50", "$5.00", "False"}));
    // A catalogue service writes no units, so the typed "7" stays. The amount is still the $10.00
    // price, not 7 × $10.00.
    doc.setCell(2, 0, "7");
    doc.postService("Wash", Money::fromCents(1000), "1/31/2024", true);
    QCOMPARE(cellsOf(doc, 2), (QStringList{"7", "Wash", "1/31/2024", "$10.00", "$10.00", "True"}));
}

// Keys typed into the units and unit price cells: the text grows as typed, the amount follows,
// Enter writes the price in the currency format.
void TestInvoiceDocument::typing_data() {
    QTest::addColumn<int>("line"); // 1 item "2" x $10.00, 2 service without units, 3 labor
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("cells"); // units, price, amount
    QTest::addColumn<int>("refused");
    // Backspace on "$10.00" leaves nothing before "12.5", so the price becomes 12.5 and the amount
    // 2 × $12.50 = $25.00. Enter adds one refusal.
    QTest::newRow("retyped price") << 1 << 3 << "\b12.5\n" << QStringList{"2", "$12.50", "$25.00"} << 1;
    QTest::newRow("price text as typed until Enter")
        << 1 << 3 << "\b12.5" << QStringList{"2", "12.5", "$25.00"} << 0;
    // The amount is the units times the price as Enter shows it, in whole cents (half to even).
    QTest::newRow("digit added to a posted price")
        << 1 << 3 << "5" << QStringList{"2", "$10.005", "$20.00"} << 0;
    QTest::newRow("digit added to a posted price, Enter") << 1 << 3 << "5\n"
                                                          << QStringList{"2", "$10.00", "$20.00"} << 1;
    QTest::newRow("third decimal") << 1 << 3 << "\b12.345\n" << QStringList{"2", "$12.34", "$24.68"} << 1;
    QTest::newRow("third decimal before Enter")
        << 1 << 3 << "\b12.345" << QStringList{"2", "12.345", "$24.68"} << 0;
    QTest::newRow("third decimal rounding up") << 1 << 3 << "\b3.335\n"
                                               << QStringList{"2", "$3.34", "$6.68"} << 1;
    // 0.005 rounds half to even down to $0.00, and so does the amount.
    QTest::newRow("half a cent") << 1 << 3 << "\b0.005\n" << QStringList{"2", "$0.00", "$0.00"} << 1;
    // The second point and the letter are each refused, and Enter adds one more, for 3. The price
    // is 1.2, so 2 × $1.20 = $2.40.
    QTest::newRow("second point and letters") << 1 << 3 << "\b1.2.x\n"
                                              << QStringList{"2", "$1.20", "$2.40"} << 3;
    // The point itself is accepted, since the cell shows ".", so both of Enter's checks fail. The
    // text is left unformatted and the amount stays zero.
    QTest::newRow("lone point") << 1 << 3 << "\b.\n" << QStringList{"2", ".", "$0.00"} << 2;
    QTest::newRow("retyped units") << 1 << 0 << "\b3\n" << QStringList{"3", "$10.00", "$30.00"} << 1;
    // With the units cell empty, the amount drops to zero.
    QTest::newRow("units emptied") << 1 << 0 << "\b" << QStringList{"", "$10.00", "$0.00"} << 0;
    QTest::newRow("units emptied, then a price") << 1 << 0 << "\b" << QStringList{"", "$10.00", "$0.00"} << 0;
    // Both keys are refused in the units cell, so the units stay "2".
    QTest::newRow("letters in units") << 1 << 0 << "a." << QStringList{"2", "$10.00", "$20.00"} << 2;
    QTest::newRow("service: Enter without units") << 2 << 3 << "\n"
                                                  << QStringList{"", "$40.00", "$40.00"} << 1;
    // Without units, the amount is the new price alone: $5.00.
    QTest::newRow("service: new price priced whole") << 2 << 3 << "\b5" << QStringList{"", "5", "$5.00"} << 0;
    // Units typed into a service make its amount units × price: 3 × $40.00 = $120.00.
    QTest::newRow("service: units typed") << 2 << 0 << "3\n" << QStringList{"3", "$40.00", "$120.00"} << 1;
    // Keys in the description column are neither taken nor counted as refused.
    QTest::newRow("other columns take nothing")
        << 1 << 1 << "x\b" << QStringList{"2", "$10.00", "$20.00"} << 0;
    // On the labor line, every key answers LaborLine rather than Refused, so nothing counts as
    // refused and its cells stay as posted.
    QTest::newRow("labor line") << 3 << 3 << "\b5\n" << QStringList{"2.5 Hrs", "$40.00", "$100.00"} << 0;
}

void TestInvoiceDocument::typing() {
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QStringList, cells);
    QFETCH(int, refused);
    InvoiceDocument doc = twoLines(true);
    QCOMPARE(type(doc, line, column, keys), refused);
    // This row checks more than one step, so it ends early instead of comparing against the shared
    // columns.
    if (QByteArray(QTest::currentDataTag()) == "units emptied, then a price") {
        // Units erased: a new price keeps the amount at zero until units are typed again.
        type(doc, line, 3, "\b7");
        QCOMPARE(doc.cell(line, 4), QString("$0.00"));
        type(doc, line, 0, "1");
        QCOMPARE(doc.cell(line, 4), QString("$7.00"));
        return;
    }
    QCOMPARE((QStringList{doc.cell(line, 0), doc.cell(line, 3), doc.cell(line, 4)}), cells);
    QCOMPARE(doc.row(line).amount, Money::valueOf(cells[2]));
    // A further digit answers LaborLine only on the labor row, row 3.
    QCOMPARE(doc.typeKey(line, column, QLatin1Char('1')) == Key::LaborLine, line == 3);
    // Typing never adds or removes lines.
    QCOMPARE(doc.lineCount(), 3);
}

// The taxable cell switches on lines with units only, and the totals follow.
void TestInvoiceDocument::taxableSwitch_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("taxableCents");
    QTest::newRow("item: True to False") << 1 << "False" << 0;
    // A line without units keeps its flag. The taxable total is then only row 1's $20.00, because
    // row 3 was set to False.
    QTest::newRow("service without units stays") << 2 << "False" << 2000;
    // Switching the labor line on gives $20.00 + $100.00 = $120.00 taxable.
    QTest::newRow("labor line: False to True") << 3 << "True" << 12000;
}

void TestInvoiceDocument::taxableSwitch() {
    QFETCH(int, line);
    QFETCH(QString, flag);
    QFETCH(int, taxableCents);
    InvoiceDocument doc = twoLines(true);
    // Setting the cell text also sets the held taxable value, since every taxable total here
    // leaves row 3 out unless it is switched back on.
    doc.setCell(3, 5, "False");
    doc.toggleTaxable(line);
    QCOMPARE(doc.cell(line, 5), flag);
    QCOMPARE(doc.row(line).taxable, flag == "True");
    QCOMPARE(doc.totals().TaxableTotal, Money::fromCents(taxableCents));
    doc.toggleTaxable(line);
    // A second toggle restores the flag, except on the line without units, which never switches.
    QCOMPARE(doc.row(line).taxable, line == 2 ? false : flag != "True");
}

// Hours entered, tabulated and posted: one line per charged category, in category order.
void TestInvoiceDocument::labor_data() {
    QTest::addColumn<QStringList>("offered"); // index|heading|rate
    QTest::addColumn<QStringList>("hours");   // as typed into the three boxes; "-" not entered
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("hoursAfter");
    // 2.5 × $40.00 = $100.00. After posting, the two boxes that were never entered read "0".
    QTest::newRow("one category") << QStringList{"0|General Labor|$40.00"} << QStringList{"2.5", "-", "-"}
                                  << "$100.00" << QStringList{"2.5 Hrs|General Labor||$40.00|$100.00|True"}
                                  << QStringList{"2.5", "0", "0"};
    // The offers are given with Painting first, yet the lines come out in category index order: 1
    // × $40.00 + 2 × $30.00 = $100.00.
    QTest::newRow("two in category order")
        << QStringList{"2|Painting|$30.00", "0|General Labor|$40.00"} << QStringList{"1", "-", "2"}
        << "$100.00"
        << QStringList{"1 Hrs|General Labor||$40.00|$40.00|True", "2 Hrs|Painting||$30.00|$60.00|True"}
        << QStringList{"1", "0", "2"};
    // The earlier entry of 1 hour keeps its $40.00 charge, while the refused "." leaves the box
    // reading "0" and the line shows "0 Hrs".
    QTest::newRow("hours no number: zero, charge kept")
        << QStringList{"0|General Labor|$40.00"} << QStringList{"1", "-", "-"} << "$40.00"
        << QStringList{"0 Hrs|General Labor||$40.00|$40.00|True"} << QStringList{"0", "0", "0"};
    // An emptied box that is entered charges nothing, posts no line and stays empty.
    QTest::newRow("emptied hours: no charge, no line")
        << QStringList{"0|General Labor|$40.00", "1|Overtime|$60.00"} << QStringList{"1", "", "-"} << "$40.00"
        << QStringList{"1 Hrs|General Labor||$40.00|$40.00|True"} << QStringList{"1", "", "0"};
    // With no charge, postLabor still reports Posted but writes no line.
    QTest::newRow("no charge at all") << QStringList{"0|General Labor|$40.00"} << QStringList{"0", "-", "-"}
                                      << "$0.00" << QStringList{} << QStringList{"0", "0", "0"};
}

void TestInvoiceDocument::labor() {
    QFETCH(QStringList, offered);
    QFETCH(QStringList, hours);
    QFETCH(QString, total);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, hoursAfter);
    QList<InvoiceDocument::LaborOffer> offers;
    for (const QString& o : offered)
        offers.append({o.section('|', 0, 0).toInt(), o.section('|', 1, 1), o.section('|', 2, 2),
                       Money::valueOf(o.section('|', 2, 2))});
    InvoiceDocument doc;
    doc.setLaborOffers(offers);
    doc.clearLabor();
    for (int i = 0; i < 3; ++i) {
        // A "-" marks a box that is never set or entered.
        if (hours[i] == "-") continue;
        doc.setLaborHours(i, hours[i]);
        QVERIFY(doc.enterLaborHours(i));
    }
    if (QByteArray(QTest::currentDataTag()) == "hours no number: zero, charge kept") {
        doc.setLaborHours(0, ".");
        QVERIFY(!doc.enterLaborHours(0));
    }
    doc.tabulateLabor();
    QCOMPARE(doc.laborTotal().toCurrencyText(), total);
    QCOMPARE(doc.postLabor(offers, true), Post::Posted);
    QStringList posted;
    // Each posted line is joined at '|' to match the expected strings. Labor lines leave the date
    // column empty.
    for (int r = 1; r <= doc.lineCount(); ++r)
        posted << cellsOf(doc, r).join('|');
    QCOMPARE(posted, lines);
    QCOMPARE((QStringList{doc.labor(0).hours, doc.labor(1).hours, doc.labor(2).hours}), hoursAfter);
    // The charges stay after a post; clearing zeroes the offered categories only.
    doc.clearLabor();
    QCOMPARE(doc.laborTotal(), Money());
    for (int i = 0; i < 3; ++i)
        if (doc.labor(i).offered) QCOMPARE(doc.labor(i).charge, Money());
}

// The labor lines go in all together or not at all.
void TestInvoiceDocument::laborFull() {
    const QList<InvoiceDocument::LaborOffer> offers{{0, "General Labor", "$40.00", Money::fromCents(4000)},
                                                    {1, "Overtime", "$60.00", Money::fromCents(6000)}};
    InvoiceDocument doc;
    doc.setLaborOffers(offers);
    for (int i : {0, 1}) {
        doc.setLaborHours(i, "1");
        doc.enterLaborHours(i);
    }
    // Leaves room for just one more line.
    for (int i = 0; i < InvoiceDocument::kMaxLines - 1; ++i)
        doc.addLine({"1", "Line", std::nullopt, "$1.00", "$1.00", "False"});
    // Two labor lines need two rows, so nothing is posted and the line count is unchanged.
    QCOMPARE(doc.postLabor(offers, false), Post::Full);
    QCOMPARE(doc.lineCount(), InvoiceDocument::kMaxLines - 1);
    // A single offer fits into the last row. Its flag is False because it is posted not taxable.
    QCOMPARE(doc.postLabor(offers.mid(1), false), Post::Posted);
    QCOMPARE(cellsOf(doc, InvoiceDocument::kMaxLines),
             (QStringList{"1 Hrs", "Overtime", "", "$60.00", "$60.00", "False"}));
}

// The totals take the amounts and flags held beside the cells, as every edit leaves them.
void TestInvoiceDocument::totalsFollowValues() {
    InvoiceDocument doc = twoLines(true);
    // The tax rate text "6.0" gives 6% tax on the taxable total further down.
    doc.setTaxSettings({"6.0", "", 0, "", ""});
    QCOMPARE(doc.totals().Total, Money::fromCents(16000));
    QCOMPARE(doc.totals().TaxableTotal, Money::fromCents(12000));
    // Row 1 becomes 2 × $12.50 = $25.00 before Enter, so the total is $25.00 + $40.00 + $100.00 =
    // $165.00.
    type(doc, 1, 3, "\b12.5");
    QCOMPARE(doc.totals().Total, Money::fromCents(16500));
    doc.removeRow(3);
    // Without the labor row the total is $65.00 and the taxable part is $25.00; 6% of $25.00 =
    // $1.50 tax, for a grand total of $66.50.
    doc.finalize();
    QCOMPARE(doc.summary().Total, Money::fromCents(6500));
    QCOMPARE(doc.summary().Tax, Money::fromCents(150));
    QCOMPARE(doc.summary().GrandTotal, Money::fromCents(6650));
    QCOMPARE(doc.discount(), Money());
    // An amount cell that is no amount counts as nothing.
    doc.setCell(2, 4, "lots");
    QCOMPARE(doc.totals().Total, Money::fromCents(2500));
}

// Every change raises the revision; a change of lines, a retyped price or a switched flag ends
// the Finalize; a labor entry, which changes no total, does not; a refused key or a post
// refused changes nothing.
void TestInvoiceDocument::revision_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<bool>("stillFinalized");
    QTest::newRow("item posted") << "item" << true << false;
    QTest::newRow("units refused") << "bad units" << false << true;
    QTest::newRow("price typed") << "price key" << true << false;
    QTest::newRow("letter refused") << "letter" << false << true;
    // Enter on a price that is already formatted changes nothing, so it neither raises the
    // revision nor ends the Finalize.
    QTest::newRow("Enter on a formatted line") << "enter" << false << true;
    QTest::newRow("taxable switched") << "toggle" << true << false;
    // Hours only set, not entered, still raise the revision.
    QTest::newRow("labor hours") << "hours" << true << true;
    QTest::newRow("labor tabulated") << "tabulate" << true << true;
    QTest::newRow("labor posted") << "post labor" << true << false;
    // With no charges to clear, clearLabor changes nothing.
    QTest::newRow("labor cleared, nothing to clear") << "clear labor" << false << true;
}

void TestInvoiceDocument::revision() {
    QFETCH(QString, change);
    QFETCH(bool, raised);
    QFETCH(bool, stillFinalized);
    const InvoiceDocument::LaborOffer offer{0, "General Labor", "$40.00", Money::fromCents(4000)};
    InvoiceDocument doc = twoLines();
    doc.setLaborOffers({offer});
    // Clears the labor before the listener is attached, so this setup is not counted as a change.
    doc.clearLabor();
    int told = 0;
    doc.setOnChange([&told] { ++told; });
    doc.finalize();
    // Resets the count after finalize, so that only the change under test is counted.
    told = 0;
    const quint64 before = doc.revision();
    if (change == "item") doc.postItem("1", "Mat", Money::fromCents(250), std::nullopt, true);
    if (change == "bad units") doc.postItem("x", "Mat", Money::fromCents(250), std::nullopt, true);
    if (change == "price key") QCOMPARE(doc.typeKey(1, 3, QLatin1Char('1')), Key::Typed);
    if (change == "letter") QCOMPARE(doc.typeKey(1, 3, QLatin1Char('x')), Key::Refused);
    if (change == "enter") QVERIFY(doc.enter(1));
    if (change == "toggle") doc.toggleTaxable(1);
    if (change == "hours") doc.setLaborHours(0, "2");
    if (change == "tabulate" || change == "post labor") {
        doc.setLaborHours(0, "2");
        doc.enterLaborHours(0);
        doc.tabulateLabor();
        // Entering and tabulating hours leave the Finalize in place. Only posting the labor lines
        // ends it.
        QVERIFY(doc.isFinalized());
    }
    if (change == "post labor") doc.postLabor({offer}, false);
    if (change == "clear labor") doc.clearLabor();
    // Each change that raises the revision must also call the listener, and each change that does
    // not raise it must not.
    QCOMPARE(doc.revision() > before, raised);
    QCOMPARE(told > 0, raised);
    QCOMPARE(doc.isFinalized(), stillFinalized);
}

// Runs the tests without a GUI application object, since the document is tested apart from any
// widget.
QTEST_GUILESS_MAIN(TestInvoiceDocument)
#include "tst_invoice_document.moc"
