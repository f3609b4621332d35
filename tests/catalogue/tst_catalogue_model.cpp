#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "TestApp.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRules.h"
#include "catalogue/forms/frmServices.h"
#include "core/DataError.h"
#include "platform/FlexGrid.h"
#include "state/DataFolder.h"
#include "state/Settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
InventoriedItemRecord item(const QString& d, const QString& category, Money cost, qint64 priceCents) {
    InventoriedItemRecord r;
    r.Description = d;
    r.Category = category;
    r.UnitCost = cost;
    r.Price = Money::fromCents(priceCents);
    r.OnHand = 2;
    return r;
}
CustomItemRecord custom(const QString& d, Money price) {
    CustomItemRecord r;
    r.Description = d;
    r.Price = price;
    return r;
}
const Money kFourPlaces = Money::fromRaw(12345); // 1.2345, as a sibling program may write it

// While it lives, every read of a data file fails as it would on a file held by another program
// (the tests run as root, so file permissions cannot make it fail).
class FailingReads {
  public:
    FailingReads() {
        DataStore::setReadFaultHook(
            [](const QString& path) { throw DataError(QStringLiteral("Cannot read %1").arg(path), path); });
    }
    ~FailingReads() { DataStore::setReadFaultHook({}); }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
};

ServiceRecord service(const QString& d) {
    ServiceRecord r;
    r.Description = d;
    r.Charge = QStringLiteral("$4.00");
    r.TimeSlots = 2;
    return r;
}
} // namespace

class TestCatalogueModel : public QObject {
    Q_OBJECT
  private slots:
    // An entry nobody replaced is saved as read; a replaced or added one as given; the
    // entries are saved in their order (the items grouped by category), one record each.
    void keepAsRead() {
        TempDataFolder d;
        const QList<InventoriedItemRecord> read{item("Comb", "Tools", kFourPlaces, 150),
                                                item("Gel", "Hair", Money::fromCents(100), 300)};
        catalogfiles::write(d.store(), read);
        Catalogue c;
        c.load(d.store());
        QCOMPARE(c.itemEntries(), (QList<InventoriedItemRecord>{read[1], read[0]}));
        InventoriedItemRecord changed = catalogue::itemFromRow(catalogue::itemRow(read[0]));
        changed.Price = Money::fromCents(999);
        c.addItem(changed);
        c.saveEntries(d.store());
        const QList<InventoriedItemRecord> out = catalogfiles::read<InventoriedItemRecord>(d.store());
        QCOMPARE(out.size(), 3);
        QCOMPARE(out[0], read[1]);
        QCOMPARE(out[1], read[0]);
        QCOMPARE(out[1].UnitCost, kFourPlaces);
        QCOMPARE(out[2].UnitCost, Money::fromCents(123)); // changed: as the boxes showed it
        QCOMPARE(out[2].Price, Money::fromCents(999));
    }

    // A catalogue file that could not be read is never saved over: what it holds (the stock
    // counts a posting lowered, or entries the failed start-up read never reached) stays byte
    // for byte, the save says so, the files that were read are saved, and the next read that
    // succeeds lets the file be saved again.
    void aFileThatCouldNotBeReadIsNotSavedOver_data() {
        QTest::addColumn<QString>("failing"); // the file whose read fails; empty: the whole load
        QTest::newRow("start-up load") << QString();
        QTest::newRow("items after a posting") << InventoriedItemRecord::kFile;
        QTest::newRow("services") << ServiceRecord::kFile;
        QTest::newRow("custom items") << CustomItemRecord::kFile;
    }
    void aFileThatCouldNotBeReadIsNotSavedOver() {
        QFETCH(QString, failing);
        TempDataFolder d;
        catalogfiles::write(d.store(), QList<ServiceRecord>{service("Trim")});
        catalogfiles::write(d.store(), QList<InventoriedItemRecord>{item("Comb", "Tools", kFourPlaces, 150)});
        catalogfiles::write(d.store(), QList<CustomItemRecord>{custom("Wrap", kFourPlaces)});
        const QStringList files{ServiceRecord::kFile, InventoriedItemRecord::kFile, CustomItemRecord::kFile};
        Catalogue c;
        if (failing.isEmpty()) {
            FailingReads fault;
            QVERIFY_THROWS_EXCEPTION(DataError, c.load(d.store()));
        } else {
            c.load(d.store());
        }
        // Since the read, another writer changed every file (a posting lowers a stock count).
        QList<InventoriedItemRecord> posted{item("Comb", "Tools", kFourPlaces, 150)};
        posted[0].OnHand = 1;
        catalogfiles::write(d.store(), QList<ServiceRecord>{service("Trim"), service("Wash")});
        catalogfiles::write(d.store(), posted);
        catalogfiles::write(d.store(),
                            QList<CustomItemRecord>{custom("Wrap", kFourPlaces), custom("Bow", {})});
        QMap<QString, QByteArray> before;
        for (const QString& f : files)
            before[f] = d.bytes(f);
        if (!failing.isEmpty()) {
            FailingReads fault;
            if (failing == ServiceRecord::kFile)
                QVERIFY_THROWS_EXCEPTION(DataError, c.loadServices(d.store()));
            else if (failing == InventoriedItemRecord::kFile)
                QVERIFY_THROWS_EXCEPTION(DataError, c.loadItems(d.store()));
            else
                QVERIFY_THROWS_EXCEPTION(DataError, c.loadCustomItems(d.store()));
        }
        // An entry edited in the model meanwhile does not reach a file that was not read.
        c.addItem(item("Gel", "Hair", kFourPlaces, 300));
        try {
            c.saveEntries(d.store());
            QFAIL("the save did not say a file was left unsaved");
        } catch (const DataError& e) {
            const QString first = failing.isEmpty() ? ServiceRecord::kFile : failing;
            QCOMPARE(e.path(), d.full(first));
            QVERIFY2(e.message().contains(d.full(first)), qPrintable(e.message()));
        }
        for (const QString& f : files) {
            if (failing.isEmpty() || f == failing)
                QCOMPARE(d.bytes(f), before[f]);
            else
                QVERIFY(d.bytes(f) != before[f]); // read before the change: written as read
        }
        // Read again: the files are saved from the entries again.
        c.load(d.store());
        c.addItem(item("Wax", "Hair", kFourPlaces, 400));
        c.saveEntries(d.store());
        QCOMPARE(catalogfiles::read<InventoriedItemRecord>(d.store()), c.itemEntries());
    }

    // Load, save untouched: the files come back byte for byte; loaded() and edited() signal.
    void roundTripAndSignals() {
        TempDataFolder d;
        catalogfiles::write(d.store(), QList<InventoriedItemRecord>{item("Comb", "Tools", kFourPlaces, 150)});
        catalogfiles::write(d.store(), QList<CustomItemRecord>{custom("Wrap", kFourPlaces)});
        const QByteArray items = d.bytes(InventoriedItemRecord::kFile);
        const QByteArray customs = d.bytes(CustomItemRecord::kFile);
        Catalogue c;
        QSignalSpy loaded(&c, &Catalogue::loaded);
        QSignalSpy edited(&c, &Catalogue::edited);
        c.load(d.store());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(c.categories(), QStringList{"Tools"});
        QCOMPARE(c.ItemDiscountQty(), (QList<qint32>{0, 0}));
        c.replaceItem(0, c.itemEntries()[0]);
        QCOMPARE(edited.count(), 1);
        d.store().DeleteDataFile(InventoriedItemRecord::kFile);
        d.store().DeleteDataFile(CustomItemRecord::kFile);
        c.saveEntries(d.store());
        QCOMPARE(d.bytes(InventoriedItemRecord::kFile), items);
        QCOMPARE(d.bytes(CustomItemRecord::kFile), customs);
    }

    // A service stored with no duration (0) is read as a quarter hour and stored as 1 at the
    // next save; the other durations and services are written back as they were.
    void aStoredZeroDurationIsSavedAsOne() {
        TempDataFolder d;
        ServiceRecord none = service("Look");
        none.TimeSlots = 0;
        ServiceRecord eight = service("Overhaul");
        eight.TimeSlots = 32;
        catalogfiles::write(d.store(), QList<ServiceRecord>{none, eight});
        Catalogue c;
        c.load(d.store());
        QCOMPARE(c.serviceEntries().first().TimeSlots, qint16(1));
        QCOMPARE(catalogue::serviceRow(c.serviceEntries().first()).at(2), QStringLiteral("0:15"));
        c.saveEntries(d.store());
        ServiceRecord quarter = none;
        quarter.TimeSlots = 1;
        QCOMPARE(catalogfiles::read<ServiceRecord>(d.store()), (QList<ServiceRecord>{quarter, eight}));
        // Read and written again: nothing changes any more.
        const QByteArray once = d.bytes(ServiceRecord::kFile);
        c.load(d.store());
        c.saveEntries(d.store());
        QCOMPARE(d.bytes(ServiceRecord::kFile), once);
    }

    // The catalogue form's save at the end of the program writes an untouched 1.2345 back
    // as 1.2345, and a changed entry as its boxes show it.
    void formSaveKeepsFourDecimals() {
        TestApp t;
        catalogfiles::write(t.data.store(),
                            QList<InventoriedItemRecord>{item("Comb", "Tools", kFourPlaces, 150),
                                                         item("Gel", "Hair", kFourPlaces, 300)});
        QVERIFY(t.start());
        frmServices& f = t.app.form<frmServices>();
        QCOMPARE(control<FlexGrid>(f, "fgItems")->TextMatrix(2, 2), QStringLiteral("$1.23"));
        // The Gel row (grouped by category) modified through the editor: its price changes.
        f.Show();
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), frmServices::ItemsPage));
        QVERIFY(mouse::clickCell(control<FlexGrid>(f, "fgItems"), 1));
        QVERIFY(mouse::click(control<QPushButton>(f, "cmdServices", frmServices::ModifyItemButton)));
        // (emptied first: a money box judges each key by its whole text)
        QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtCharge", frmServices::ItemPrice), QString()));
        QVERIFY(keyboard::type(QStringLiteral("1.75")));
        QVERIFY(mouse::click(control<QPushButton>(f, "cmdServices", frmServices::SaveItemButton)));
        // Back to the menu: the catalogue is saved.
        QVERIFY(mouse::click(control<QPushButton>(f, "cmdServices", frmServices::MenuButton)));
        const QList<InventoriedItemRecord> back = catalogfiles::read<InventoriedItemRecord>(t.data.store());
        QCOMPARE(back.size(), 2);
        for (const InventoriedItemRecord& r : back)
            QCOMPARE(r.UnitCost, r.Description == "Comb" ? kFourPlaces : Money::fromCents(123));
        t.app.EndProgram();
        const QList<InventoriedItemRecord> atEnd = catalogfiles::read<InventoriedItemRecord>(t.data.store());
        QCOMPARE(atEnd, back);
    }

    // A catalogue file left empty beside a backup copy that holds records (another program
    // stopped between emptying and writing it): the save would have deleted an empty file, so
    // it is damaged. The start-up tells it once, reads the copy's records, and the end of the
    // program saves them; an empty backup copy, or none, leaves an empty file as no entries.
    void emptyFileBesideItsBackupCopy_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("backup"); // the backup copy; null: none
        QTest::addColumn<int>("records");       // read from the backup copy
        // In the order the save writes them.
        const QByteArray services = service("Trim").encode() + service("Wash").encode();
        const QByteArray items = item("Comb", "Tools", kFourPlaces, 150).encode();
        const QByteArray customs = custom("Bow", {}).encode() + custom("Wrap", kFourPlaces).encode();
        QTest::newRow("services") << ServiceRecord::kFile << services << 2;
        QTest::newRow("inventoried items") << InventoriedItemRecord::kFile << items << 1;
        QTest::newRow("custom items") << CustomItemRecord::kFile << customs << 2;
        QTest::newRow("no backup copy") << ServiceRecord::kFile << QByteArray() << 0;
        QTest::newRow("empty backup copy") << CustomItemRecord::kFile << QByteArray("") << 0;
    }
    void emptyFileBesideItsBackupCopy() {
        QFETCH(QString, file);
        QFETCH(QByteArray, backup);
        QFETCH(int, records);
        TestApp t;
        t.data.put(file, QByteArray());
        if (!backup.isNull()) t.data.put("/Backup" + file, backup);
        QVERIFY(t.start());
        const QString damaged = "The file " + t.data.full(file) + " is damaged: it ends before record 1.";
        QCOMPARE(t.prompter.texts().filter("damaged"), records > 0 ? QStringList{damaged} : QStringList());
        const Catalogue& c = t.app.data().catalogue();
        QCOMPARE(c.services().size() + c.items().size() + c.customItems().size(), qsizetype(records));
        t.app.EndProgram();
        // Saved from the records read, byte for byte; no records: no file.
        if (records > 0)
            QCOMPARE(t.data.bytes(file), backup);
        else
            QVERIFY(!t.data.exists(file));
    }

    // The labor categories offered, from the labor boxes as shown: "index heading rate".
    void laborCategories_data() {
        QTest::addColumn<QStringList>("boxes"); // heading and rate text of boxes 0 to 2
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("first only") << QStringList{"General Labor", "$40.00", "", "$9.00", "", ""}
                                    << QStringList{"0 General Labor $40.00"};
        QTest::newRow("two in box order") << QStringList{"", "", "Painting", "$30.00", "Overtime", "$0.00"}
                                          << QStringList{"1 Painting $30.00", "2 Overtime $0.00"};
        QTest::newRow("rate empty or no amount")
            << QStringList{"A", "", "B", ".", "C", "abc"} << QStringList{};
    }
    void laborCategories() {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, offered);
        Catalogue c;
        LaborRates shown;
        for (size_t i = 0; i < 3; ++i)
            shown[i] = {boxes[int(2 * i)], boxes[int(2 * i + 1)]};
        c.setLaborInForce(shown);
        QStringList got;
        for (const Catalogue::LaborCategory& l : c.laborCategories()) {
            QCOMPARE(l.rateText, shown[size_t(l.index)].rate);
            got << QStringLiteral("%1 %2 %3").arg(l.index).arg(l.heading).arg(l.rate.toCurrencyText());
        }
        QCOMPARE(got, offered);
    }

    // Settings: load from the files, a signal on change, save writes the same bytes.
    void settingsRoundTrip() {
        TempDataFolder d;
        ProgramSettings p = ProgramSettings::defaults();
        p.WorkWeek = 62;
        p.ShopRepair = false;
        p.write(d.store(), "appointments");
        BusinessData b;
        b.items[BusinessData::Name] = "Hill Repairs";
        b.items[BusinessData::Zip] = "62701";
        b.write(d.store());
        const QByteArray programBytes = d.bytes("/appointmentsSettings.txt");
        Settings s;
        QSignalSpy changed(&s, &Settings::changed);
        s.load(d.store(), "appointments");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.program().WorkWeek, 62);
        QVERIFY(!s.shopRepair());
        QVERIFY(s.usaStyle());
        QCOMPARE(s.returnPartsText(), returnparts::kDefaultText);
        s.setAddressStyle(AddressStyle::International);
        s.setAddressStyle(AddressStyle::International);
        QCOMPARE(changed.count(), 2); // only a real change signals
        s.save(d.store(), "appointments");
        QCOMPARE(d.bytes("/appointmentsSettings.txt"), programBytes);
        QCOMPARE(d.bytes(BusinessData::kFile), b.encode());
    }
};

QTEST_MAIN(TestCatalogueModel)
#include "tst_catalogue_model.moc"
