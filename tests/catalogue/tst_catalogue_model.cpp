#include "TestApp.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRules.h"
#include "catalogue/forms/frmServices.h"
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

    // The catalogue form's save at the end of the program writes an untouched 1.2345 back
    // as 1.2345, and a changed entry as its boxes show it.
    void formSaveKeepsFourDecimals() {
        TestApp t;
        catalogfiles::write(t.data.store(),
                            QList<InventoriedItemRecord>{item("Comb", "Tools", kFourPlaces, 150),
                                                         item("Gel", "Hair", kFourPlaces, 300)});
        QVERIFY(t.start());
        frmServices& f = t.app.form<frmServices>();
        QCOMPARE(f.fgItems->TextMatrix(2, 2), QStringLiteral("$1.23"));
        // The Gel row (grouped by category) modified through the editor: its price changes.
        f.Show();
        f.fgItems->setRow(1);
        f.cmdServices[9]->click();
        f.txtCharge[1]->setText(QStringLiteral("$1.75"));
        f.cmdServices[13]->click();
        f.SaveCatalog();
        const QList<InventoriedItemRecord> back = catalogfiles::read<InventoriedItemRecord>(t.data.store());
        QCOMPARE(back.size(), 2);
        for (const InventoriedItemRecord& r : back)
            QCOMPARE(r.UnitCost, r.Description == "Comb" ? kFourPlaces : Money::fromCents(123));
        t.app.EndProgram();
        const QList<InventoriedItemRecord> atEnd = catalogfiles::read<InventoriedItemRecord>(t.data.store());
        QCOMPARE(atEnd, back);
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
