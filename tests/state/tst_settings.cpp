/*
 * Exercises the settings layer against a temporary data folder: each test plants files with
 * TempDataFolder, calls a read, write, decode or load routine, and compares the exact bytes on
 * disk or the values returned. Cases that put a copy under /Backup show that a read copies a
 * missing file back from there, and whether a write leaves that backup or deletes it. The Settings
 * model tests run load, then an optional change, then save, through a DataStore whose damage
 * handler counts every reported unreadable item. A US English locale set before each test keeps
 * currency text such as "$1,000.00" fixed.
 */
#include "TestData.h"

#include "core/BusinessData.h"
#include "core/Money.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"
#include "state/MainMenu.h"
#include "state/Settings.h"

#include <QImage>
#include <QtTest>

// Registering AddressStyle as a metatype lets it serve as a QTest data column and be read back
// with QFETCH and QTEST.
Q_DECLARE_METATYPE(AddressStyle)

class TestSettings : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls init before each test function, so every currency comparison below sees US
    // formatting whatever the machine's locale.
    void init() { formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The file name is the prefix plus "Settings.txt". The defaults make 19 comma-separated items:
    // the two money items are quoted, Booleans are written #TRUE# or #FALSE#, and the line ends in
    // CRLF.
    void programSettingsDefaultLine() {
        TempDataFolder d;
        ProgramSettings::defaults().write(d.store(), "appointments");
        QCOMPARE(d.bytes("/appointmentsSettings.txt"),
                 QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n"));
    }

    void programSettingsRoundTrip() {
        TempDataFolder d;
        ProgramSettings s = ProgramSettings::defaults();
        s.SalesItems = 0;
        s.Services = 1;
        s.Plain = false;
        s.Return = true;
        s.Apply2ndTax = 1;
        s.Graduated0 = "$1,000.00";
        s.Graduated1 = "$25.00";
        s.WorkWeek = 61;
        s.Prompts = 0;
        s.ShopRepair = false;
        s.PrintEstimate = 0;
        s.PrintTerms = 2;
        s.write(d.store(), "prog");
        // Matching the fields set above: SalesItems is item 1, Services item 2, Plain and Return
        // items 6 and 7, Apply2ndTax item 8, the graduated amounts items 11 and 12 (quoted, so
        // their comma stays inside one item), WorkWeek item 13, Prompts item 14, ShopRepair item
        // 16, PrintEstimate item 17 and PrintTerms item 19.
        QCOMPARE(
            d.bytes("/progSettings.txt"),
            QByteArray("0,1,0,0,0,#FALSE#,#TRUE#,1,0,0,\"$1,000.00\",\"$25.00\",61,0,1,#FALSE#,0,1,2\r\n"));
        const auto back = ProgramSettings::read(d.store(), "prog");
        QVERIFY(back);
        // Comparing the encoded lines checks every item at once, including those left at their
        // defaults.
        QCOMPARE(back->encode(), s.encode());
    }

    // The file alone is rewritten: a backup copy stays; a missing file is restored first.
    void programSettingsFileAndBackup() {
        TempDataFolder d;
        // With neither the file nor a backup copy, read returns an empty optional.
        QVERIFY(!ProgramSettings::read(d.store(), "prog"));
        d.put("/Backup/progSettings.txt",
              "0,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",7,1,1,#TRUE#,1,1,1\r\n");
        // Only the backup copy exists here, so read takes its values (WorkWeek 7) and copies it
        // back into the data folder.
        const auto restored = ProgramSettings::read(d.store(), "prog");
        QVERIFY(restored);
        QCOMPARE(restored->WorkWeek, 7);
        QVERIFY(d.exists("/progSettings.txt"));
        ProgramSettings::defaults().write(d.store(), "prog");
        QVERIFY(d.exists("/Backup/progSettings.txt"));
    }

    // A short or damaged line keeps the defaults of what it lacks; nothing throws.
    void programSettingsDamaged_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("salesItems");
        QTest::addColumn<int>("workWeek");
        QTest::addColumn<bool>("shop");
        QTest::addColumn<int>("terms");
        // Columns are SalesItems (default 1), WorkWeek (default 5), ShopRepair (default true) and
        // PrintTerms (default 1); an empty array leaves every item at its default.
        QTest::newRow("empty") << QByteArray() << 1 << 5 << true << 1;
        // Only the first three items exist: SalesItems takes the 0, and the later items keep their
        // defaults.
        QTest::newRow("three items") << QByteArray("0,1,1\r\n") << 0 << 5 << true << 1;
        // Each unreadable item falls back on its own: "x" leaves SalesItems at 1 and "week" leaves
        // WorkWeek at 5, while later valid items are still taken (#FALSE# in item 16 and 0 in item
        // 19).
        QTest::newRow("letters")
            << QByteArray("x,0,0,0,0,maybe,#FALSE#,0,0,0,\"a\",\"b\",week,1,1,#FALSE#,1,1,0\r\n") << 1 << 5
            << false << 0;
        // Numbers that parse but lie outside the accepted range also fall back: 300 gives 1, 99999
        // gives 5 and -1 gives 1.
        QTest::newRow("out of range")
            << QByteArray("300,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"\",\"\",99999,1,1,#TRUE#,1,1,-1\r\n") << 1 << 5
            << true << 1;
    }
    void programSettingsDamaged() {
        QFETCH(QByteArray, bytes);
        // decode works on the bytes alone, with no file or store.
        const ProgramSettings s = ProgramSettings::decode(bytes);
        QTEST(s.SalesItems, "salesItems");
        QTEST(s.WorkWeek, "workWeek");
        QTEST(s.ShopRepair, "shop");
        QTEST(s.PrintTerms, "terms");
    }

    // Items 14 and 15 are read back as Booleans: any number but 0 counts as set.
    void programSettingsFlagsAsBooleans() {
        // Item 14 holds -1 and becomes Prompts 1; item 15 holds 0 and stays Alarms 0.
        const ProgramSettings s = ProgramSettings::decode(
            "1,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,-1,0,#TRUE#,1,1,1\r\n");
        QCOMPARE(s.Prompts, 1);
        QCOMPARE(s.Alarms, 0);
    }

    // SetupFilesExist needs the business data, service area, tax and program settings files, and
    // restores a missing one from /Backup as it goes.
    void setupFiles() {
        TempDataFolder d;
        QVERIFY(!SetupFilesExist(d.store(), "prog"));
        d.put("/MyBusinessData.txt", "x");
        // An empty file counts as present; only existence is tested.
        d.put("/ServiceAreas.txt", "");
        d.put("/Backup/TaxSettings.txt", "t");
        // The tax file comes back from the backup, but the call still fails because the program
        // settings file is absent.
        QVERIFY(!SetupFilesExist(d.store(), "prog"));
        QVERIFY(d.exists("/TaxSettings.txt")); // put back on the way
        d.put("/progSettings.txt", "s");
        // With all four files present the call succeeds.
        QVERIFY(SetupFilesExist(d.store(), "prog"));
    }

    // The first missing file ends the test: later ones are not restored.
    void setupFilesStopAtFirstMissing() {
        // The business data file is tested before the tax file: it is absent here, so the tax
        // backup is never copied back.
        TempDataFolder d;
        d.put("/Backup/TaxSettings.txt", "t");
        QVERIFY(!SetupFilesExist(d.store(), "prog"));
        QVERIFY(!d.exists("/TaxSettings.txt"));
    }

    void businessDataFile() {
        TempDataFolder d;
        QVERIFY(!BusinessData::read(d.store()));
        BusinessData b;
        // Nine items, one of them empty. The comma inside the first item shows that each item is
        // quoted, so the comma does not split the line.
        b.items = {"Hill & Sons, Ltd", "1 Main St",      "", "Springfield", "IL", "62701", "555-1234",
                   "fax 555-9999",     "ABN - 123456789"};
        b.write(d.store());
        QCOMPARE(d.bytes("/MyBusinessData.txt"),
                 QByteArray(
                     "\"Hill & Sons, Ltd\",\"1 Main St\",\"\",\"Springfield\",\"IL\",\"62701\",\"555-1234\","
                     "\"fax 555-9999\",\"ABN - 123456789\"\r\n"));
        const auto back = BusinessData::read(d.store());
        QVERIFY(back);
        QCOMPARE(back->items, b.items);
    }

    void addressStyle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<AddressStyle>("current");
        QTest::addColumn<AddressStyle>("style");
        // The rows show that, with a name, an empty postal code gives International and any other
        // code gives USA. With no name, an empty or numeric code gives USA, and a non-numeric code
        // swaps whichever style is current.
        const auto usa = AddressStyle::USA;
        const auto intl = AddressStyle::International;
        QTest::newRow("no data") << ""
                                 << "" << intl << usa;
        QTest::newRow("numeric zip only") << ""
                                          << "62701" << intl << usa;
        QTest::newRow("name and numeric zip") << "Hill"
                                              << "62701" << intl << usa;
        QTest::newRow("name and postcode") << "Hill"
                                           << "SW1A 1AA" << intl << usa;
        QTest::newRow("name without postcode") << "Hill"
                                               << "" << usa << intl;
        // An empty name and a postal code that is not numeric switch the style in force.
        QTest::newRow("postcode only, from USA") << ""
                                                 << "SW1A 1AA" << usa << intl;
        QTest::newRow("postcode only, from intl") << ""
                                                  << "SW1A 1AA" << intl << usa;
    }
    void addressStyle() {
        QFETCH(QString, name);
        QFETCH(QString, zip);
        QFETCH(AddressStyle, current);
        QTEST(InitAddressStyle(name, zip, current), "style");
    }

    void taxSettingsFile() {
        TempDataFolder d;
        QVERIFY(!TaxSettings::read(d.store()));
        TaxSettings t;
        // The defaults are two quoted headings, two rates kept as quoted text, then the two apply
        // flags as 0 or 1.
        QCOMPARE(t.encode(), QByteArray("\"Sales Tax\",\"Tax\",\"4.0\",\"4.0\",0,0\r\n"));
        t.Heading1 = "VAT Tax";
        // The rate is text, so "6,0" is written quoted and read back with its comma rather than
        // being parsed as a number.
        t.Rate1 = "6,0"; // a decimal comma stays as typed
        t.Apply1st = 1;
        d.put("/Backup/TaxSettings.txt", "old");
        // Unlike the program settings write, this write deletes the backup copy, as checked next.
        t.write(d.store());
        QVERIFY(!d.exists("/Backup/TaxSettings.txt"));
        QCOMPARE(d.bytes("/TaxSettings.txt"), QByteArray("\"VAT Tax\",\"Tax\",\"6,0\",\"4.0\",1,0\r\n"));
        const auto back = TaxSettings::read(d.store());
        QVERIFY(back);
        QCOMPARE(back->Rate1, QString("6,0"));
        QCOMPARE(back->Apply1st, 1);
        QCOMPARE(back->Apply2nd, 0);
    }

    void graduatedAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // empty: refused
        // Plain digits gain the currency sign and thousands separator; "$1,250.5" is padded to two
        // decimals.
        QTest::newRow("plain") << "1000"
                               << "$1,000.00";
        QTest::newRow("currency") << "$1,250.5"
                                  << "$1,250.50";
        QTest::newRow("zero") << "$0.00"
                              << "$0.00";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void graduatedAmounts() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const auto result = Money::currencyTextOf(text);
        // An empty expected text marks a refusal, so the optional must be empty in exactly those
        // rows.
        QCOMPARE(bool(result), !shown.isEmpty());
        if (result) QCOMPARE(*result, shown);
    }

    void printColorsFile() {
        TempDataFolder d;
        QVERIFY(!PrintColors::read(d.store()));
        PrintColors p;
        p.write(d.store());
        // One value per line rather than comma separated: border, text color, quoted font name,
        // color flag, copies; the defaults are 0, 0, "Arial", #TRUE# and 3.
        QCOMPARE(d.bytes("/PrintColors.txt"), QByteArray("0\r\n0\r\n\"Arial\"\r\n#TRUE#\r\n3\r\n"));
        p.Border = 0xFF0000;
        // toColorValue puts red in the low byte, so pure red gives 255 on the second line.
        p.Text = toColorValue(QColor(255, 0, 0));
        p.Font = "Times New Roman";
        p.Color = false;
        p.Copies = 255;
        p.write(d.store());
        QCOMPARE(d.bytes("/PrintColors.txt"),
                 QByteArray("16711680\r\n255\r\n\"Times New Roman\"\r\n#FALSE#\r\n255\r\n"));
        const auto back = PrintColors::read(d.store());
        QVERIFY(back);
        QCOMPARE(back->encode(), p.encode());
        // The reverse holds too: 0xFF0000 (16711680) has its high byte set and converts to pure
        // blue.
        QCOMPARE(fromColorValue(back->Border), QColor(0, 0, 255));
    }

    void copies_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies"); // -1: refused
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("0") << "0" << 0;
        // Surrounding spaces are trimmed; 0 to 255 are accepted and 256 is refused.
        QTest::newRow("255") << " 255 " << 255;
        QTest::newRow("256") << "256" << -1;
        QTest::newRow("letters") << "two" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void copies() {
        QFETCH(QString, text);
        QFETCH(int, copies);
        // value_or(-1) turns a refused text into the -1 that marks refusal in the data.
        QCOMPARE(parseCopies(text).value_or(-1), copies);
    }

    void logoFiles() {
        TempDataFolder d;
        QVERIFY(!companylogo::read(d.store()));
        d.put("/Backup/CompanyLogo.txt", "old");
        // Backslashes and the comma are kept as typed inside one quoted item, and the write
        // deletes the backup copy.
        companylogo::write(d.store(), "C:\\Pictures\\logo, big.bmp");
        QVERIFY(!d.exists("/Backup/CompanyLogo.txt"));
        QCOMPARE(d.bytes("/CompanyLogo.txt"), QByteArray("\"C:\\Pictures\\logo, big.bmp\"\r\n"));
        QCOMPARE(companylogo::read(d.store()).value_or(""), QString("C:\\Pictures\\logo, big.bmp"));

        LogoSize s;
        s.Width = 1390;
        s.Height = 1800;
        s.write(d.store());
        QCOMPARE(d.bytes("/LogoSettings.txt"), QByteArray("1390,1800\r\n"));
        const auto back = LogoSize::read(d.store());
        QVERIFY(back);
        // The size file holds two comma-separated numbers, read back as doubles.
        QCOMPARE(back->Width, 1390.0);
        QCOMPARE(back->Height, 1800.0);
    }

    // The logo and phone files through the settings model: what load puts in the model (the
    // file's bytes untouched, unless a size file is due), what a later save writes, and a
    // missing, damaged or empty file (each unreadable item told once). The probe found COM 3.
    // "%PIC%" stands for the full path of a picture; "%GONE%" for a path with no file.
    void logoAndPhoneFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("stored"); // a null array: no such file
        QTest::addColumn<bool>("logo");         // "/CompanyLogo.txt" names the picture
        QTest::addColumn<bool>("find");         // the picture is found before the save
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("afterLoad");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray none;
        // The probe ports (3) are the fallback when the phone file is missing or damaged; nothing
        // is daisy-chained and caller ID is off.
        const QString phoneDefault = "phone 0 port 3 dialer 3 found 3 callid 0";
        const QString noLogo = "logo 0 stored 0 size 1440x1440 found 0";
        QTest::newRow("phone stored, another port")
            << "/Phone.txt" << QByteArray("#TRUE#\r\n5\r\n") << false << false
            << "phone 1 port 5 dialer 3 found 3 callid 0" << QByteArray("#TRUE#\r\n5\r\n") << 0
            << QByteArray("#TRUE#\r\n5\r\n");
        // A missing phone file is not written at load; the save then writes the fallback values.
        QTest::newRow("phone missing") << "/Phone.txt" << none << false << false << phoneDefault << none << 0
                                       << QByteArray("#FALSE#\r\n3\r\n");
        // The flag line still reads as #TRUE#; only the port falls back to the probe's 3. That is
        // one report, and the save writes the fallback port.
        QTest::newRow("phone damaged port")
            << "/Phone.txt" << QByteArray("#TRUE#\r\nabc\r\n") << false << false
            << "phone 1 port 3 dialer 3 found 3 callid 0" << QByteArray("#TRUE#\r\nabc\r\n") << 1
            << QByteArray("#TRUE#\r\n3\r\n");
        // An empty file counts as a single report, not one per item, and saves as the defaults.
        QTest::newRow("phone empty") << "/Phone.txt" << QByteArray("") << false << false << phoneDefault
                                     << QByteArray("") << 1 << QByteArray("#FALSE#\r\n3\r\n");
        QTest::newRow("caller id on") << "/CallID.txt" << QByteArray("#TRUE#\r\n") << false << false
                                      << "phone 0 port 3 dialer 3 found 3 callid 1"
                                      << QByteArray("#TRUE#\r\n") << 0 << QByteArray("#TRUE#\r\n");
        QTest::newRow("caller id missing") << "/CallID.txt" << none << false << false << phoneDefault << none
                                           << 0 << QByteArray("#FALSE#\r\n");
        QTest::newRow("caller id damaged")
            << "/CallID.txt" << QByteArray("what\r\n") << false << false << phoneDefault
            << QByteArray("what\r\n") << 1 << QByteArray("#FALSE#\r\n");
        QTest::newRow("logo stored") << "/CompanyLogo.txt" << QByteArray("\"%PIC%\"\r\n") << true << false
                                     << "logo 1 stored 1 size 1440x1440 found 0"
                                     << QByteArray("\"%PIC%\"\r\n") << 0 << QByteArray("\"%PIC%\"\r\n");
        // The path is read, so stored is 1, but no picture loads from it; the save writes the same
        // path back.
        QTest::newRow("logo picture gone")
            << "/CompanyLogo.txt" << QByteArray("\"%GONE%\"\r\n") << false << false
            << "logo 0 stored 1 size 1440x1440 found 0" << QByteArray("\"%GONE%\"\r\n") << 0
            << QByteArray("\"%GONE%\"\r\n");
        // Without the file, nothing is loaded and the save writes no logo file.
        QTest::newRow("logo missing")
            << "/CompanyLogo.txt" << none << false << false << noLogo << none << 0 << none;
        // The stored path names no picture, but a picture found before the save replaces it in the
        // file.
        QTest::newRow("logo found, stored at save")
            << "/CompanyLogo.txt" << QByteArray("\"%GONE%\"\r\n") << false << true
            << "logo 0 stored 1 size 1440x1440 found 0" << QByteArray("\"%GONE%\"\r\n") << 0
            << QByteArray("\"%PIC%\"\r\n");
        QTest::newRow("size stored") << "/LogoSettings.txt" << QByteArray("1390,1800\r\n") << true << false
                                     << "logo 1 stored 1 size 1390x1800 found 0"
                                     << QByteArray("1390,1800\r\n") << 0 << QByteArray("1390,1800\r\n");
        // A logo is present and the size file is absent, so load writes the default size 1440,1440
        // at once.
        QTest::newRow("size missing, logo written at load")
            << "/LogoSettings.txt" << none << true << false << "logo 1 stored 1 size 1440x1440 found 0"
            << QByteArray("1440,1440\r\n") << 0 << QByteArray("1440,1440\r\n");
        QTest::newRow("size missing, no logo, never written")
            << "/LogoSettings.txt" << none << false << false << noLogo << none << 0 << none;
        // Only the width is unreadable: it falls back to 1440 while the height 1800 is kept. That
        // is one report; load leaves the damaged file alone and the save rewrites it.
        QTest::newRow("size damaged") << "/LogoSettings.txt" << QByteArray("wide,1800\r\n") << true << false
                                      << "logo 1 stored 1 size 1440x1800 found 0"
                                      << QByteArray("wide,1800\r\n") << 1 << QByteArray("1440,1800\r\n");
        // The size is read and saved even with no logo.
        QTest::newRow("size without a logo is kept")
            << "/LogoSettings.txt" << QByteArray("400,500\r\n") << false << false
            << "logo 0 stored 0 size 400x500 found 0" << QByteArray("400,500\r\n") << 0
            << QByteArray("400,500\r\n");
    }
    void logoAndPhoneFiles() {
        QFETCH(QString, file);
        QFETCH(QByteArray, stored);
        QFETCH(bool, logo);
        QFETCH(bool, find);
        QFETCH(QString, model);
        QFETCH(QByteArray, afterLoad);
        QFETCH(int, reports);
        QFETCH(QByteArray, saved);
        TempDataFolder d;
        // The picture's path contains a comma, so quoting the logo path matters when it is written
        // back.
        const QString picturePath = d.full("/logo, big.bmp");
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        // A real BMP is written so that load has a picture to decode; its pixel is compared after
        // the load.
        QVERIFY(picture.save(picturePath, "BMP"));
        // Placeholders are replaced in both the planted and the expected bytes, because the
        // folder's full path differs from run to run. The array is taken by value, so replace
        // changes only a copy.
        auto paths = [&](QByteArray bytes) {
            return bytes.replace("%PIC%", picturePath.toLocal8Bit())
                .replace("%GONE%", d.full("/gone.bmp").toLocal8Bit());
        };
        // Rows about another file that need a logo get a logo file naming the real picture.
        if (logo && file != "/CompanyLogo.txt") d.put("/CompanyLogo.txt", paths("\"%PIC%\"\r\n"));
        if (!stored.isNull()) d.put(file, paths(stored));
        // told sums the store's damage reports and those from loadPhone, and must equal the row's
        // report count.
        int told = 0;
        DataStore store(d.path());
        // The load and save below use this store, so its counting handler sees every unreadable
        // item.
        store.setDamageHandler([&](const DataError&) { ++told; });

        Settings s;
        PhoneSettings probe; // what the probe found
        probe.ModemPort = probe.detectedPort = probe.dialerPort = 3;
        // The probe result is given to the model before load; the fallback ports in the phone rows
        // come from it.
        s.setPhone(probe);
        s.load(store, "prog");
        // The phone files are read by a separate call with their own damage callback.
        s.loadPhone(store, [&](const DataError&) { ++told; });
        const PhoneSettings& p = s.phone();
        const bool isPhone = file == "/Phone.txt" || file == "/CallID.txt";
        // Builds text in the same format as the model column, so one comparison covers every field
        // of the row.
        const QString shown = isPhone ? QString("phone %1 port %2 dialer %3 found %4 callid %5")
                                            .arg(int(p.PhoneDaisyChained))
                                            .arg(p.ModemPort)
                                            .arg(p.dialerPort)
                                            .arg(p.detectedPort)
                                            .arg(int(p.CallerIdEnabled))
                                      : QString("logo %1 stored %2 size %3x%4 found %5")
                                            .arg(int(!s.logo().isNull()))
                                            .arg(int(s.logoFileStored()))
                                            .arg(s.logoWidth())
                                            .arg(s.logoHeight())
                                            .arg(int(!s.foundLogoFile().isEmpty()));
        QCOMPARE(shown, model);
        if (!s.logo().isNull()) QCOMPARE(s.logo().pixel(5, 5), picture.pixel(5, 5));
        QCOMPARE(told, reports);
        // Checks that load left the file as planted, or as absent, in every row except the size
        // file that load writes itself.
        QCOMPARE(d.exists(file) ? d.bytes(file) : QByteArray(),
                 afterLoad.isNull() ? afterLoad : paths(afterLoad));

        // Stands for the user locating the picture between load and save.
        if (find) s.setFoundLogo(picturePath, picture);
        // This save takes no file selection, and the rows show it writing the phone, caller ID and
        // logo files.
        s.save(store, "prog");
        QCOMPARE(d.exists(file) ? d.bytes(file) : QByteArray(), saved.isNull() ? saved : paths(saved));
    }

    // What load puts in the model is what the settings form then shows, and what a save of the
    // program settings alone (the invoice's return to the menu) writes back: check boxes as 0
    // or 1, one paper option, the second tax's box as the tax file has it, the work-order flags
    // as stored. A missing program settings file is written with the defaults at once; a file
    // that is there is not rewritten. A shop's return-parts text is its file's (none: empty);
    // another business keeps the text the form starts with. The postal code box is empty in
    // the international address style, while the business data in force keep the code.
    void loadGivesWhatTheFormShows_data() {
        QTest::addColumn<QByteArray>("program"); // a null array: no such file
        QTest::addColumn<QByteArray>("taxes");
        QTest::addColumn<QByteArray>("business");
        QTest::addColumn<QByteArray>("returnParts");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("shownReturnParts");
        QTest::addColumn<QString>("shownZip");
        const QByteArray none;
        const QByteArray defaults =
            "1,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n";
        const QByteArray shopText = "\"Keep the old parts\"\r\n";
        const QByteArray hill = "\"Hill\",\"\",\"\",\"\",\"\",\"62701\",\"\",\"\",\"\"\r\n";
        // With no files at all, the form shows empty return-parts text and an empty postal code,
        // and the program settings file is written with the defaults.
        QTest::newRow("no files") << none << none << none << none << defaults << QString() << QString();
        // Item 8 is 1 in the file, but with no tax file the second tax's box shows and saves as 0.
        QTest::newRow("second tax stored, no tax file")
            << QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,1,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n") << none
            << none << none << defaults << QString() << QString();
        // The tax file's last item is 1, so item 8 is saved as 1 even though the program file held
        // 0.
        QTest::newRow("second tax from the tax file")
            << defaults << QByteArray("\"Sales Tax\",\"GST\",\"4.0\",\"4.0\",0,1\r\n") << none << none
            << QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,1,0,0,\"$0.00\",\"$0.00\",5,1,1,#TRUE#,1,1,1\r\n")
            << QString() << QString();
        // Items 1, 2, 4, 9, 10 and 14 become 1; with both paper options set, only the second (item
        // 7) is kept. Items 17 to 19, WorkWeek 3 and the unparsed "x" come back as stored.
        QTest::newRow("boxes other than 0 and 1, flags as stored")
            << QByteArray("2,7,0,9,0,#TRUE#,#TRUE#,0,4,5,\"$9.00\",\"x\",3,-1,0,#TRUE#,3,0,2\r\n") << none
            << none << none
            << QByteArray("1,1,0,1,0,#FALSE#,#TRUE#,0,1,1,\"$9.00\",\"x\",3,1,0,#TRUE#,3,0,2\r\n")
            << QString() << QString();
        // ShopRepair is set, so the return-parts text is the file's with a line break after the
        // item; the name and numeric code give the USA style, so the code shows.
        QTest::newRow("shop with instructions") << defaults << none << hill << shopText << defaults
                                                << QString("Keep the old parts\r\n") << "62701";
        // With ShopRepair cleared, the file's text is ignored and the form keeps its starting
        // text.
        QTest::newRow("associate sales with instructions")
            << QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#FALSE#,1,1,1\r\n")
            << none << none << shopText
            << QByteArray("1,0,0,0,0,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#FALSE#,1,1,1\r\n")
            << returnparts::kDefaultText << QString();
        // A name-less business with a non-numeric code shows an empty postal code box, while the
        // loaded business data keep the code.
        QTest::newRow("postcode without a name")
            << defaults << none << QByteArray("\"\",\"\",\"\",\"\",\"\",\"SW1A 1AA\",\"\",\"\",\"\"\r\n")
            << none << defaults << QString() << QString();
    }
    void loadGivesWhatTheFormShows() {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, taxes);
        QFETCH(QByteArray, business);
        QFETCH(QByteArray, returnParts);
        QFETCH(QByteArray, saved);
        TempDataFolder d;
        const QString file = "/progSettings.txt";
        if (!program.isNull()) d.put(file, program);
        if (!taxes.isNull()) d.put(TaxSettings::kFile, taxes);
        if (!business.isNull()) d.put(BusinessData::kFile, business);
        if (!returnParts.isNull()) d.put(returnparts::kFile, returnParts);
        Settings s;
        s.load(d.store(), "prog");
        // A file that was absent has been written with the defaults during load; one that existed
        // is byte for byte the same.
        QCOMPARE(d.bytes(file), program.isNull() ? ProgramSettings::defaults().encode() : program);
        QTEST(s.returnPartsText(), "shownReturnParts");
        QTEST(s.shownBusiness().items[BusinessData::Zip], "shownZip");
        if (!business.isNull()) QCOMPARE(s.business().encode(), business);
        // Emptying the file first proves that the save writes it, rather than leaving the load's
        // copy in place.
        d.put(file, "");
        // Files::Program limits the save to the program settings file; the next checks confirm the
        // tax file is left as it was.
        s.save(d.store(), "prog", Settings::Files::Program);
        QCOMPARE(d.bytes(file), saved);
        QVERIFY(!d.exists(TaxSettings::kFile) || d.bytes(TaxSettings::kFile) == taxes); // the file alone
    }

    void logoSizeSteps_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("up");
        // The rows fit a step of 50. At or below 360, a step down jumps to 1800; at or above 1800,
        // a step up jumps to 360. Values between move by 50 even past those ends, as 380 down to
        // 330 and 1790 up to 1840.
        QTest::newRow("1440") << 1440.0 << 1390.0 << 1490.0;
        QTest::newRow("1800") << 1800.0 << 1750.0 << 360.0;
        QTest::newRow("360") << 360.0 << 1800.0 << 410.0;
        QTest::newRow("380 is not clamped") << 380.0 << 330.0 << 430.0;
        QTest::newRow("330") << 330.0 << 1800.0 << 380.0;
        QTest::newRow("1790") << 1790.0 << 1740.0 << 1840.0;
        QTest::newRow("1840") << 1840.0 << 1790.0 << 360.0;
    }
    void logoSizeSteps() {
        QFETCH(double, from);
        QTEST(LogoSize::stepDown(from), "down");
        QTEST(LogoSize::stepUp(from), "up");
    }

    // Saving and reloading the return-parts text must not add a line break each time.
    void returnPartsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reloaded");
        QTest::newRow("default") << returnparts::kDefaultText
                                 << QByteArray("\"Customer Requests Replaced Parts be Returned\r\n\"\r\n")
                                 << returnparts::kDefaultText;
        // A text without a final break is written as typed but comes back with one, as does the
        // empty text.
        QTest::newRow("two lines, no final break")
            << "Return all parts\r\nin the box, please"
            << QByteArray("\"Return all parts\r\nin the box, please\"\r\n")
            << "Return all parts\r\nin the box, please\r\n";
        QTest::newRow("empty") << "" << QByteArray("\"\"\r\n") << "\r\n";
    }
    void returnPartsText() {
        QFETCH(QString, text);
        QFETCH(QString, reloaded);
        TempDataFolder d;
        QVERIFY(!returnparts::read(d.store()));
        returnparts::write(d.store(), text);
        QTEST(d.bytes("/ReturnPartsInstructions.txt"), "file");
        QString back = returnparts::read(d.store()).value_or("?");
        QCOMPARE(back, reloaded);
        // Writing back what was read three more times must give the same text, so a text already
        // ending in a break never gains another.
        for (int i = 0; i < 3; ++i) {
            returnparts::write(d.store(), back);
            back = returnparts::read(d.store()).value_or("?");
        }
        QCOMPARE(back, reloaded);
    }

    // A file of several items (hand-edited) gives each item on its own line.
    void returnPartsSeveralItems() {
        // Each quoted item becomes its own line: "Keep the parts" and "Call first" each gain a
        // break, and "Thanks" already ends in one and keeps just that one.
        QCOMPARE(returnparts::decode("\"Keep the parts\",\"Call first\"\r\n\"Thanks\r\n\"\r\n"),
                 QString("Keep the parts\r\nCall first\r\nThanks\r\n"));
    }

    void routines() {
        const auto& r = mainmenu::routines();
        // Entries are picked by index and compared character for character, spaces and the & that
        // marks each caption's shortcut letter included.
        QCOMPARE(r[0].caption, QString("&Create a Service Contract"));
        QCOMPARE(r[4].tip, QString("Print an Associate Sales Report"));
        QCOMPARE(r[7].tip, QString("Create New  Customers or Modify Customer Data"));
        QCOMPARE(r[11].caption, QString(" View Schedules at a Glace"));
        QCOMPARE(r[12].caption, QString("Re&print Completed Invoices"));
    }

    void defaultRoutine() {
        TempDataFolder d;
        // The catalogue routine is the default until both the services file and the inventoried
        // items file exist.
        QCOMPARE(mainmenu::DefaultRoutine(d.store()), mainmenu::kCatalogue);
        d.put("/Services.txt", "s");
        QCOMPARE(mainmenu::DefaultRoutine(d.store()), mainmenu::kCatalogue);
        d.put("/Backup/VNInventoriedItems.txt", "i");
        // The inventory file comes back from the backup, and with the services file already
        // present the appointment routine becomes the default.
        QCOMPARE(mainmenu::DefaultRoutine(d.store()), mainmenu::kCreateAppointment);
        QVERIFY(d.exists("/VNInventoriedItems.txt"));
    }

    // Both files are tested, so each is put back from the backup mirror.
    void defaultRoutineRestoresBoth() {
        TempDataFolder d;
        d.put("/Backup/VNInventoriedItems.txt", "i");
        // The services file is absent, yet the inventory file is still restored: unlike
        // SetupFilesExist, both files are tested every time.
        QCOMPARE(mainmenu::DefaultRoutine(d.store()), mainmenu::kCatalogue);
        QVERIFY(d.exists("/VNInventoriedItems.txt"));
    }

    void internetShortcut() {
        // The result is a section header line and a "URL = " line, each ending in CRLF.
        QCOMPARE(mainmenu::internetShortcut("https://www.example.com/paper"),
                 QByteArray("[InternetShortcut]\r\nURL = https://www.example.com/paper\r\n"));
    }
};

// Generates a main that runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
