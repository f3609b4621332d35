// Save checks, navigation, the account list, the search and the auxiliary data files.
#include "TestData.h"
#include "customers/AuxData.h"
#include "customers/CustomerEntry.h"
#include "customers/CustomerLists.h"

#include <QtTest>

using customerentry::Message;

namespace {
// Builds an Individual record holding only the four name parts; number, address and telephone stay
// empty.
CustomerRecord person(const QString& title, const QString& first, const QString& mi, const QString& last) {
    CustomerRecord r;
    r.AcctType = QStringLiteral("Individual");
    r.Title = title;
    r.FirstName = first;
    r.MI = mi;
    r.LastName = last;
    return r;
}

// Joins the encoded records in list order, so the first entry becomes record 1 of the file bytes
// that the list and search functions read.
QByteArray fileOf(const QList<CustomerRecord>& records) {
    QByteArray all;
    for (const CustomerRecord& r : records)
        all += r.encode();
    return all;
}
} // namespace

// Each pair of _data slot and test slot checks one rule with a table of rows.
class TestCustomerRules : public QObject {
    Q_OBJECT
  private slots:
    void saveChecks_data();
    void saveChecks();
    void navigation_data();
    void navigation();
    void displayNames_data();
    void displayNames();
    void accountListIsSortedWithCities();
    void searchOptionField_data();
    void searchOptionField();
    void searchMatchesAnywhereInFileOrder();
    void auxBoxRoundTripDoesNotGrow_data();
    void auxBoxRoundTripDoesNotGrow();
    void auxFilesAndFolders();
    void auxRefusesUnsafeAccount();
    void headings();
};

// In the messages column, text and title are joined with '|'. The focus column is the box to
// focus, -1 meaning none, and acctAfter is the account number checkSave sets.
void TestCustomerRules::saveChecks_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("acct");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("messages"); // "text|title"
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("acctAfter"); // "-" when untouched

    // The refusal has an empty title, so nothing follows the '|'.
    const QString refusal = QStringLiteral("Enter Account Data or\n Click Cancel AddNew if Visible|");
    const QString convert =
        QStringLiteral("An Attempt was make to\nconvert an Individual Name\nto a Business Name|");
    QTest::newRow("business ok") << "Business"
                                 << "A1"
                                 << "Acme"
                                 << ""
                                 << ""
                                 << "" << true << QStringList() << -1 << "-";
    // A business whose name is only a blank counts as missing. It gets the conversion notice and
    // then the refusal, and focus goes to box 1.
    QTest::newRow("business without name") << "Business"
                                           << "A1"
                                           << " "
                                           << ""
                                           << ""
                                           << "" << false << QStringList{convert, refusal} << 1 << "-";
    // Individuals need both a first and a last name; either one missing gives the refusal with
    // focus 8.
    QTest::newRow("individual without last name") << "Individual"
                                                  << "A1"
                                                  << ""
                                                  << "Ann"
                                                  << ""
                                                  << "" << false << QStringList{refusal} << 8 << "-";
    QTest::newRow("individual without first name") << "Individual"
                                                   << "A1"
                                                   << ""
                                                   << ""
                                                   << "Lee"
                                                   << "" << false << QStringList{refusal} << 8 << "-";
    // With no account number and no telephone there is nothing to take a number from, so focus
    // goes to box 6.
    QTest::newRow("no number, no telephone")
        << "Business"
        << ""
        << "Acme"
        << ""
        << ""
        << "" << false << QStringList{QStringLiteral("The Telephone Number cannot be blank|No number")} << 6
        << "-";
    // The telephone is trimmed before it becomes the account number ("  555-0101 " becomes
    // "555-0101"). The save still goes ahead, with an information message.
    QTest::newRow("number from telephone")
        << "Business"
        << ""
        << "Acme"
        << ""
        << ""
        << "  555-0101 " << true
        << QStringList{QStringLiteral("Telephone Number will be used as Acct No.|Account not Entered")} << -1
        << "555-0101";
    // A typed number with a slash is refused and focus goes to box 0. The message quotes the
    // number as typed.
    QTest::newRow("unsafe typed number")
        << "Business"
        << "55/01"
        << "Acme"
        << ""
        << ""
        << "" << false
        << QStringList{QStringLiteral(
               "The Account Number 55/01 cannot be used.\nIt may not hold / \\ : * ? \" < > |, "
               "two points in a row or control characters.\nEnter a different Number|"
               "Invalid Account Number")}
        << 0 << "-";
    // The same check applies to a number taken from the telephone, but focus goes to box 6, where
    // the number came from.
    QTest::newRow("unsafe number from telephone")
        << "Business"
        << ""
        << "Acme"
        << ""
        << ""
        << "555..0101" << false
        << QStringList{QStringLiteral(
               "The Account Number 555..0101 cannot be used.\nIt may not hold / \\ : * ? \" < > "
               "|, two points in a row or control characters.\nEnter a different Number|"
               "Invalid Account Number")}
        << 6 << "-";
    // Duplicates are decided by the predicate given to checkSave. A typed duplicate focuses box 0;
    // one taken from the telephone focuses box 6.
    QTest::newRow("duplicate typed number")
        << "Business"
        << "TAKEN"
        << "Acme"
        << ""
        << ""
        << "" << false
        << QStringList{QStringLiteral(
               "The Account Number TAKEN belongs to another Customer.\nEnter a different "
               "Number|Duplicate Account Number")}
        << 0 << "-";
    QTest::newRow("duplicate number from telephone")
        << "Business"
        << ""
        << "Acme"
        << ""
        << ""
        << "TAKEN" << false
        << QStringList{QStringLiteral(
               "The Account Number TAKEN belongs to another Customer.\nEnter a different "
               "Number|Duplicate Account Number")}
        << 6 << "-";
}

void TestCustomerRules::saveChecks() {
    QFETCH(QString, type);
    QFETCH(QString, acct);
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, phone);
    QFETCH(bool, ok);
    QFETCH(QStringList, messages);
    QFETCH(int, focus);
    QFETCH(QString, acctAfter);
    CustomerEntry e;
    e.type = type;
    e.box[CustomerEntry::AcctNo] = acct;
    e.box[CustomerEntry::Name] = name;
    e.box[CustomerEntry::First] = first;
    e.box[CustomerEntry::Last] = last;
    e.box[CustomerEntry::Telephone] = phone;
    // The record last loaded is an individual, so a business without a name can take its name from
    // it.
    const CustomerRecord loaded =
        person(QStringLiteral("Mr"), QStringLiteral("John"), QStringLiteral("Q"), QStringLiteral("Smith"));
    // Only the number "TAKEN" counts as belonging to another customer.
    const auto c =
        customerentry::checkSave(e, loaded, [](const QString& n) { return n == QLatin1String("TAKEN"); });
    QCOMPARE(c.ok, ok);
    QStringList shown;
    for (const Message& m : c.messages)
        shown << m.text + QLatin1Char('|') + m.title;
    QCOMPARE(shown, messages);
    QCOMPARE(c.focus, focus);
    // An unset acctNo shows as "-"; in these rows it is set only when the number came from the
    // telephone.
    QCOMPARE(c.acctNo.value_or(QStringLiteral("-")), acctAfter);
    // A business without a name gets the individual's name as last loaded.
    QCOMPARE(c.name.has_value(), QTest::currentDataTag() == QLatin1String("business without name"));
    // The name is built from title, first name, initial with a point, and last name.
    if (c.name) QCOMPARE(*c.name, QStringLiteral("Mr John Q. Smith"));
}

// For a list of 10 at record 5, the rows fix each button's exact target. Previous at record 1
// stays at 1, and Next at the last record wraps to 1. Quarter and Half on 3 records give no
// target.
void TestCustomerRules::navigation_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("target"); // 0: no move
    QTest::newRow("first") << int(customerlists::FirstButton) << 5 << 10 << 1;
    QTest::newRow("previous") << int(customerlists::PreviousButton) << 5 << 10 << 4;
    QTest::newRow("previous on 1 stays") << int(customerlists::PreviousButton) << 1 << 10 << 1;
    QTest::newRow("next") << int(customerlists::NextButton) << 5 << 10 << 6;
    QTest::newRow("next wraps") << int(customerlists::NextButton) << 10 << 10 << 1;
    QTest::newRow("last") << int(customerlists::LastButton) << 5 << 10 << 10;
    QTest::newRow("quarter") << int(customerlists::QuarterButton) << 5 << 10 << 2;
    QTest::newRow("three quarters") << int(customerlists::ThreeQuartersButton) << 5 << 10 << 6;
    QTest::newRow("half") << int(customerlists::HalfButton) << 5 << 10 << 4;
    QTest::newRow("quarter of 3") << int(customerlists::QuarterButton) << 2 << 3 << 0;
    QTest::newRow("half of 3") << int(customerlists::HalfButton) << 2 << 3 << 0;
    QTest::newRow("quarter of 4") << int(customerlists::QuarterButton) << 2 << 4 << 1;
}

void TestCustomerRules::navigation() {
    QFETCH(int, button);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, target);
    // value_or(0) makes "no move" compare as 0. QCOMPARE needs both sides of one type, hence the
    // qint64.
    QCOMPARE(customerlists::navTarget(button, current, count).value_or(0), qint64(target));
}

// The display name puts the initial with a point; the listed name is "last, first initial". With
// no initial, two trailing blanks remain. A type with trailing blanks still counts as Business.
void TestCustomerRules::displayNames_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mi");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("listed");
    QTest::newRow("individual") << "Individual"
                                << "A"
                                << "Ms Anna A. Smith"
                                << "Smith, Anna A";
    QTest::newRow("no initial") << "Individual"
                                << ""
                                << "Ms Anna Smith"
                                << "Smith, Anna  ";
    QTest::newRow("business") << "Business  "
                              << "A"
                              << "Smith Garage"
                              << "Smith Garage";
}

void TestCustomerRules::displayNames() {
    QFETCH(QString, type);
    QFETCH(QString, mi);
    QFETCH(QString, display);
    QFETCH(QString, listed);
    CustomerRecord r = person(QStringLiteral("Ms"), QStringLiteral("Anna"), mi, QStringLiteral("Smith"));
    r.AcctType = type;
    r.AcctName = QStringLiteral("Smith Garage");
    // The decoded record has every field padded to full width. Both forms must give the same
    // names, so padding never reaches the output.
    const CustomerRecord stored = CustomerRecord::decode(r.encode()); // fields at full width
    QCOMPARE(stored.displayName(), display);
    QCOMPARE(stored.listName(), listed);
    QCOMPARE(r.listName(), listed);
}

// Records are sorted by listed name, and each entry keeps its record number in the file. The two
// copies of b stay in file order, 2 before 4. " Macon " and "Macon" count as one city once
// trimmed, and Brown's blank city is listed too.
void TestCustomerRules::accountListIsSortedWithCities() {
    CustomerRecord a = person({}, QStringLiteral("Anna"), QStringLiteral("A"), QStringLiteral("smith"));
    a.City = QStringLiteral("Macon");
    CustomerRecord b;
    b.AcctType = QStringLiteral("Business");
    b.AcctName = QStringLiteral("Acme");
    b.City = QStringLiteral(" Macon ");
    CustomerRecord c = person({}, QStringLiteral("Bob"), {}, QStringLiteral("Brown"));
    const QByteArray file = fileOf({a, b, c, b});
    const auto list = customerlists::buildAccountList(file, 4);
    QStringList names;
    QList<qint64> records;
    for (const auto& e : list.accounts) {
        names << e.name;
        records << e.record;
    }
    QCOMPARE(names, (QStringList{"Acme", "Acme", "Brown, Bob  ", "smith, Anna A"}));
    QCOMPARE(records, (QList<qint64>{2, 4, 3, 1}));
    QCOMPARE(list.cities, (QStringList{"Macon", ""}));
}

// The row tag and the criteria are the same upper-case marker, one row per search option.
void TestCustomerRules::searchOptionField_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("criteria");
    // By option, from customerlists::ByBusinessName to customerlists::ByAccountNumber.
    const char* values[] = {"NAMEX", "ADDRAX", "ADDRBX", "CITYX", "SX", "ADD4X", "TELX", "LASTX", "ACCTX"};
    for (int i = customerlists::ByBusinessName; i <= customerlists::ByAccountNumber; ++i)
        QTest::newRow(values[i]) << i << QString::fromLatin1(values[i]);
}

void TestCustomerRules::searchOptionField() {
    QFETCH(int, option);
    QFETCH(QString, criteria);
    // One record holds each option's marker in that option's field only; the others hold
    // every marker in the fields no option searches.
    CustomerRecord hit;
    hit.AcctType = QStringLiteral("Business");
    hit.AcctName = QStringLiteral("namex");
    hit.Address1 = QStringLiteral("addrax");
    hit.Address2 = QStringLiteral("addrbx");
    hit.City = QStringLiteral("cityx");
    hit.State = QStringLiteral("sx");
    hit.Address4 = QStringLiteral("add4x");
    hit.Telephone = QStringLiteral("telx");
    hit.LastName = QStringLiteral("lastx");
    hit.AcctNo = QStringLiteral("acctx");
    CustomerRecord miss;
    miss.AcctType = QStringLiteral("Business");
    miss.AcctName = QStringLiteral("other");
    miss.ServiceCity = criteria;
    // Cut to the 10 bytes that Zip holds.
    miss.Zip = criteria.left(10);
    miss.Email = criteria;
    miss.FirstName = criteria;
    miss.Cell = criteria;
    // The two miss records at 1 and 3 hold the marker only in fields no option searches, so the
    // single hit must be record 2. It returns the name and telephone from that record.
    const auto found = customerlists::search(fileOf({miss, hit, miss}), 3, option, criteria);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].record, 2);
    QCOMPARE(found[0].name, QStringLiteral("namex"));
    QCOMPARE(found[0].telephone, QStringLiteral("telx"));
    QVERIFY(customerlists::searchField(hit, option).toUpper().contains(criteria));
}

// Option 1 looks in Address1 here. "MAIN" is found inside "Germain" and in "MAIN St", so a match
// can sit anywhere in the field. kListAll returns every record up to the count in file order,
// whatever the criteria; the count of 2 stops after record 2.
void TestCustomerRules::searchMatchesAnywhereInFileOrder() {
    CustomerRecord a = person({}, QStringLiteral("Ann"), {}, QStringLiteral("Lee"));
    a.Address1 = QStringLiteral("40 Germain Ave");
    a.Telephone = QStringLiteral(" 555-0101 ");
    CustomerRecord b = a;
    b.Address1 = QStringLiteral("12 Side St");
    CustomerRecord c = a;
    c.Address1 = QStringLiteral("12 MAIN St");
    const QByteArray file = fileOf({a, b, c});
    auto records = [](const QList<customerlists::FoundRow>& rows) {
        QList<qint64> out;
        for (const auto& r : rows)
            out << r.record;
        return out;
    };
    QCOMPARE(records(customerlists::search(file, 3, 1, QStringLiteral("MAIN"))), (QList<qint64>{1, 3}));
    QCOMPARE(records(customerlists::search(file, 3, 1, QStringLiteral("12 S"))), (QList<qint64>{2}));
    QCOMPARE(records(customerlists::search(file, 3, 1, QStringLiteral("NOWHERE"))), QList<qint64>());
    const auto all = customerlists::search(file, 3, customerlists::kListAll, QStringLiteral("All"));
    QCOMPARE(records(all), (QList<qint64>{1, 2, 3}));
    // An individual is listed as first name then last name, and the telephone comes back trimmed.
    QCOMPARE(all[0].name, QStringLiteral("Ann Lee"));
    QCOMPARE(all[0].telephone, QStringLiteral("555-0101"));
    QCOMPARE(records(customerlists::search(file, 2, customerlists::kListAll, {})), (QList<qint64>{1, 2}));
}

// Saving turns each line break into CR LF and ends the text with one. Loading gives LF breaks with
// a final LF. An empty box is stored as a single CR LF and loads as "\n".
void TestCustomerRules::auxBoxRoundTripDoesNotGrow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("two lines with a comma")
        << "side door, blue gate\ndog in yard" << QByteArray("side door, blue gate\r\ndog in yard\r\n")
        << "side door, blue gate\ndog in yard\n";
    QTest::newRow("ends with a line break") << "gate\n" << QByteArray("gate\r\n") << "gate\n";
    QTest::newRow("blank line kept") << "a\n\nb\n" << QByteArray("a\r\n\r\nb\r\n") << "a\n\nb\n";
    QTest::newRow("empty box") << "" << QByteArray("\r\n") << "\n";
}

// The last check runs a second load and save after the first, and nothing changes, so repeated
// saves never add line breaks.
void TestCustomerRules::auxBoxRoundTripDoesNotGrow() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, loaded);
    QCOMPARE(auxdata::encodeBox(typed), stored);
    QCOMPARE(auxdata::decodeBox(stored), loaded);
    QCOMPARE(auxdata::encodeBox(loaded), stored);
    QCOMPARE(auxdata::decodeBox(auxdata::encodeBox(auxdata::decodeBox(stored))), loaded);
}

// The account number is trimmed before it names the folder. All six AuxFile folders are made, and
// each Data.txt holds one box, so empty boxes get "\r\n" too. The loaded boxes saved again give
// the same bytes. An account with no files loads empty boxes.
void TestCustomerRules::auxFilesAndFolders() {
    TempDataFolder d;
    d.mkdir(QStringLiteral("/AuxFiles"));
    auxdata::Boxes boxes;
    boxes[0] = QStringLiteral("side door, blue gate\ndog in yard");
    boxes[3] = QStringLiteral("Alarm 1234");
    QVERIFY(auxdata::save(d.store(), QStringLiteral(" 1001 "), boxes));
    for (int i = 0; i < 6; ++i)
        QVERIFY(d.isDir(QStringLiteral("/AuxFiles/1001/AuxFile%1").arg(i)));
    QCOMPARE(d.bytes(QStringLiteral("/AuxFiles/1001/AuxFile0/Data.txt")),
             QByteArray("side door, blue gate\r\ndog in yard\r\n"));
    QCOMPARE(d.bytes(QStringLiteral("/AuxFiles/1001/AuxFile3/Data.txt")), QByteArray("Alarm 1234\r\n"));
    QCOMPARE(d.bytes(QStringLiteral("/AuxFiles/1001/AuxFile5/Data.txt")), QByteArray("\r\n"));

    const auxdata::Boxes back = auxdata::load(d.store(), QStringLiteral("1001"));
    QCOMPARE(back[0], QStringLiteral("side door, blue gate\ndog in yard\n"));
    QCOMPARE(back[5], QStringLiteral("\n"));
    QVERIFY(auxdata::save(d.store(), QStringLiteral("1001"), back));
    QCOMPARE(d.bytes(QStringLiteral("/AuxFiles/1001/AuxFile0/Data.txt")),
             QByteArray("side door, blue gate\r\ndog in yard\r\n"));
    QCOMPARE(auxdata::load(d.store(), QStringLiteral("2002"))[0], QString()); // no files: empty boxes
}

void TestCustomerRules::auxRefusesUnsafeAccount() {
    TempDataFolder d;
    d.mkdir(QStringLiteral("/AuxFiles"));
    d.put(QStringLiteral("/Data.txt"), "outside");
    auxdata::Boxes boxes;
    boxes[0] = QStringLiteral("x");
    // Dots alone, separators, a blank name, a colon and a tab are all refused: save returns false
    // and load gives empty boxes.
    for (const QString& bad :
         {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("a/b"), QStringLiteral("a\\b"),
          QStringLiteral("  "), QStringLiteral("a:b"), QStringLiteral("a\tb")}) {
        QVERIFY2(!auxdata::save(d.store(), bad, boxes), qPrintable(bad));
        QCOMPARE(auxdata::load(d.store(), bad)[0], QString());
    }
    // Both the store's file list and a real directory listing must show that nothing at all was
    // created under AuxFiles.
    QCOMPARE(d.store().fileNames(QStringLiteral("/AuxFiles")).size(), 0);
    QCOMPARE(
        QDir(d.full(QStringLiteral("/AuxFiles"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
        0);
}

// With neither the headings file nor its backup, loadHeadings returns an empty optional. A backup
// alone is put back and loaded. Saving writes one CR LF line per heading, keeps blank headings and
// drops the backup. A file with seven lines loads only six headings.
void TestCustomerRules::headings() {
    TempDataFolder d;
    QVERIFY(!auxdata::loadHeadings(d.store()));
    d.put(QStringLiteral("/Backup/AuxHeadings.txt"), "Gate\r\nDog\r\n");
    QCOMPARE(*auxdata::loadHeadings(d.store()), (QStringList{"Gate", "Dog"})); // put back from the backup
    auxdata::saveHeadings(d.store(), {"Gate", "", "Alarm", "4", "5", "6"});
    QCOMPARE(d.bytes(auxdata::kHeadingsFile), QByteArray("Gate\r\n\r\nAlarm\r\n4\r\n5\r\n6\r\n"));
    QVERIFY(!d.exists(QStringLiteral("/Backup/AuxHeadings.txt")));
    QCOMPARE(*auxdata::loadHeadings(d.store()), (QStringList{"Gate", "", "Alarm", "4", "5", "6"}));
    d.put(auxdata::kHeadingsFile, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    QCOMPARE(auxdata::loadHeadings(d.store())->size(), 6);
}

QTEST_GUILESS_MAIN(TestCustomerRules)
#include "tst_customer_rules.moc"
