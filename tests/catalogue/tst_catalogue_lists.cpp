// The catalogue model as the one owner of the catalogue: the catalogue form's edits reach the
// files through it, the other forms' lists follow it without the catalogue form, and what a
// posting writes to the stock counts is what stays.
#include "Controls.h"
#include "Keyboard.h"
#include "ListEntries.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "RecordedJobs.h"
#include "TestApp.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRecords.h"
#include "catalogue/CatalogueRules.h"
#include "catalogue/forms/frmServices.h"
#include "core/ServiceAreaFile.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmCreate.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace scheduling;

namespace {

ServiceRecord service(const QString& d, const QString& charge, int quarters) {
    ServiceRecord r;
    r.Description = d;
    r.Charge = charge;
    r.TimeSlots = qint16(quarters);
    return r;
}

InventoriedItemRecord item(const QString& d, const QString& category, Money price, int onHand = 5) {
    InventoriedItemRecord r;
    r.Description = d;
    r.Category = category;
    r.UnitCost = Money::fromRaw(12345); // 1.2345, as a sibling program may write it
    r.Price = price;
    r.OnHand = qint16(onHand);
    return r;
}

CustomItemRecord custom(const QString& d, qint64 cents) {
    CustomItemRecord r;
    r.Description = d;
    r.Price = Money::fromCents(cents);
    return r;
}

template <class R> QByteArray bytesOf(const QList<R>& records) {
    QByteArray out;
    for (const R& r : records)
        out += r.encode();
    return out;
}

// Clicks a category of a list as the user does.
void clickCategory(QListWidget* list, const QString& category) {
    const QList<QListWidgetItem*> found = list->findItems(category, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->scrollToItem(found.first());
    QVERIFY(mouse::click(list->viewport(), list->visualItemRect(found.first()).center()));
}

// Appointment "3 - 31-1" handed over to the invoice form, with the items sold on it.
void handOver(TestApp& t, const QList<SoldItemLine>& items) {
    const QString key = "3 - 31-1";
    AppointmentCustomer customer;
    customer.AcctNo = "1001";
    customer.CustomerName = "Acme Garage";
    AppointmentRecord rec =
        NewAppointmentRecord(true, QDate(2024, 2, 1), 3, key.section(" - ", 1), 6, 9, customer, "");
    rec.ApptNo = key;
    for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
        t.data.mkdir(folder);
    WriteAppointmentFile(t.data.store(), rec);
    WriteServicesFile(t.data.store(), key, {});
    WriteSoldItemsFile(t.data.store(), key, items);
    WriteHandOverFile(t.data.store(), key);
}

const QList<ServiceRecord> kServices{service("banana split", "$4.00", 2),
                                     service("Zebra stripes", "$9.50", 0), service("apple pie", "$3.25", 6)};

} // namespace

class TestCatalogueLists : public QObject {
    Q_OBJECT
  private slots:
    // Start, edit the services through the catalogue form, return to the menu: the file holds
    // record i from grid row i, each untouched service as it was read (a stored 0:00 read as a
    // quarter hour, and written so)
    // and the edited one as its boxes gave it; the items, untouched, are written in their
    // grid's order (grouped by category) each with its bytes as read.
    void formEditsReachTheFileInGridOrder_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<ServiceRecord>>("saved");
        // The grid: "Zebra stripes", "apple pie", "banana split".
        const ServiceRecord zebra = service("Zebra stripes", "$9.50", 1);
        QTest::newRow("modify") << "modify"
                                << QList<ServiceRecord>{zebra, service("apple tart", "$3.50", 6),
                                                        kServices[0]};
        QTest::newRow("add") << "add"
                             << QList<ServiceRecord>{zebra, kServices[2], kServices[0],
                                                     service("Cut", "$12.00", 4)};
        QTest::newRow("delete") << "delete" << QList<ServiceRecord>{zebra, kServices[0]};
    }
    void formEditsReachTheFileInGridOrder() {
        QFETCH(QString, edit);
        QFETCH(QList<ServiceRecord>, saved);
        TestApp t;
        catalogfiles::write(t.data.store(), kServices);
        const QList<InventoriedItemRecord> items{item("Gel", "Hair", Money::fromCents(300)),
                                                 item("Comb", "", Money::fromCents(150))};
        catalogfiles::write(t.data.store(), items);
        QVERIFY(t.start());
        frmServices& f = t.app.form<frmServices>();
        f.Show();
        FlexGrid* grid = control<FlexGrid>(f, "fgServices");
        QVERIFY(keyboard::activate(&f));
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), frmServices::ServicesPage));
        const auto press = [&f](int button) {
            return mouse::press(control<QPushButton>(f, "cmdServices", button));
        };
        // The charge box is emptied before its amount is typed: a money box judges each key by
        // its whole text.
        const auto typeCharge = [&f](const QString& amount) {
            QLineEdit* charge = control<QLineEdit>(f, "txtCharge", frmServices::ServiceCharge);
            return keyboard::typeOver(charge, QString()) && keyboard::type(amount) &&
                   charge->text() == amount;
        };
        if (edit == "modify") {
            QVERIFY(mouse::clickCell(grid, 2));
            QVERIFY(press(frmServices::ModifyServiceButton));
            QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor),
                                       "apple tart"));
            QVERIFY(typeCharge("3.5"));
            QVERIFY(press(frmServices::SaveServiceButton));
        } else if (edit == "add") {
            QVERIFY(press(frmServices::AddServiceButton));
            QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor),
                                       "Cut"));
            QVERIFY(typeCharge("12"));
            QVERIFY(mouse::clickEntry(control<QListWidget>(f, "lstTime"), 4));
            QVERIFY(press(frmServices::SaveServiceButton));
        } else {
            QVERIFY(mouse::clickCell(grid, 2));
            t.prompter.answers.enqueue(true);
            QVERIFY(press(frmServices::DeleteServiceButton));
        }
        QVERIFY(press(frmServices::MenuButton));
        QCOMPARE(t.data.bytes(ServiceRecord::kFile), bytesOf(saved));
        QCOMPARE(t.data.bytes(InventoriedItemRecord::kFile),
                 bytesOf(QList<InventoriedItemRecord>{items[1], items[0]}));
        // The lists offer what the file now holds.
        QStringList offered;
        for (const ServiceRecord& r : t.app.data().catalogue().listedServices())
            offered << r.Description;
        QCOMPARE(
            entries(control<QComboBox>(t.app.form<frmInvoice>(), "cboDescription", frmInvoice::ServicesList)),
            offered);
        QCOMPARE(offered.size(), saved.size());
    }

    // The invoice and appointment forms fill their catalogue lists from the model and follow
    // each of its reads and changes; the catalogue form is never loaded for it.
    void listsFollowTheModel_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("invoiceServices");
        QTest::addColumn<QStringList>("invoiceItems");
        QTest::addColumn<QStringList>("invoiceCategories");
        QTest::addColumn<QStringList>("appointmentItems");
        QTest::addColumn<QStringList>("appointmentCategories");
        const QStringList services{"apple pie", "banana split", "Zebra stripes"};
        QTest::newRow("as read") << "" << services << QStringList{"Gel", "Comb", "Wax"}
                                 << QStringList{"All", "Hair", "Tools"}
                                 << QStringList{"Gel", "Comb", "Wax", "Wrap"} << QStringList{"Hair", "Tools"};
        QTest::newRow("services read again")
            << "services" << QStringList{"Cut", "shave"} << QStringList{"Gel", "Comb", "Wax"}
            << QStringList{"All", "Hair", "Tools"} << QStringList{"Gel", "Comb", "Wax", "Wrap"}
            << QStringList{"Hair", "Tools"};
        QTest::newRow("items read again")
            << "items" << services << QStringList{"Brush", "Wax"} << QStringList{"All", "Brushes", "Hair"}
            << QStringList{"Brush", "Wax", "Wrap"} << QStringList{"Brushes", "Hair"};
        QTest::newRow("custom items read again")
            << "custom" << services << QStringList{"Gel", "Comb", "Wax"}
            << QStringList{"All", "Hair", "Tools"} << QStringList{"Gel", "Comb", "Wax", "Bow", "Ribbon"}
            << QStringList{"Hair", "Tools"};
        QTest::newRow("category given to an entry")
            << "category" << services << QStringList{"Gel", "Comb", "Wax"}
            << QStringList{"All", "Hair", "Tools", "Oils"} << QStringList{"Gel", "Comb", "Wax", "Wrap"}
            << QStringList{"Hair", "Tools", "Oils"};
        QTest::newRow("a file gone") << "gone" << QStringList{} << QStringList{"Gel", "Comb", "Wax"}
                                     << QStringList{"All", "Hair", "Tools"}
                                     << QStringList{"Gel", "Comb", "Wax", "Wrap"}
                                     << QStringList{"Hair", "Tools"};
    }
    void listsFollowTheModel() {
        QFETCH(QString, change);
        QFETCH(QStringList, invoiceServices);
        QFETCH(QStringList, invoiceItems);
        QFETCH(QStringList, invoiceCategories);
        QFETCH(QStringList, appointmentItems);
        QFETCH(QStringList, appointmentCategories);
        TestApp t;
        const DataStore& store = t.data.store();
        serviceareafile::write(store, {"North", "South"});
        catalogfiles::write(store, kServices);
        catalogfiles::write(store, QList<InventoriedItemRecord>{item("Gel", "Hair", Money::fromCents(300)),
                                                                item("Comb", "Tools", Money::fromCents(150)),
                                                                item("Wax", "Hair", Money::fromCents(700))});
        catalogfiles::write(store, QList<CustomItemRecord>{custom("Wrap", 100)});
        Catalogue& catalogue = t.app.data().catalogue();
        catalogue.load(store);
        frmInvoice& inv = t.app.form<frmInvoice>();
        frmCreate& cr = t.app.form<frmCreate>();
        if (change == "services") {
            catalogfiles::write(
                store, QList<ServiceRecord>{service("shave", "$5.00", 1), service("Cut", "$9.00", 2)});
            catalogue.loadServices(store);
        } else if (change == "items") {
            catalogfiles::write(store,
                                QList<InventoriedItemRecord>{item("Brush", "Brushes", Money::fromCents(400)),
                                                             item("Wax", "Hair", Money::fromCents(700))});
            catalogue.loadItems(store);
        } else if (change == "custom") {
            catalogfiles::write(store, QList<CustomItemRecord>{custom("Bow", 50), custom("Ribbon", 70)});
            catalogue.loadCustomItems(store);
        } else if (change == "category") {
            catalogue.addCategory("Oils");
        } else if (change == "gone") {
            store.DeleteDataFile(ServiceRecord::kFile);
            catalogue.loadServices(store);
        }
        QCOMPARE(entries(control<QComboBox>(inv, "cboDescription", frmInvoice::ServicesList)),
                 invoiceServices);
        QCOMPARE(entries(control<QListWidget>(cr, "lstServices")), invoiceServices);
        QCOMPARE(entries(control<QComboBox>(inv, "cboDescription", frmInvoice::ItemsList)), invoiceItems);
        QCOMPARE(entries(control<QListWidget>(inv, "lstCategories")), invoiceCategories);
        QCOMPARE(entries(control<QComboBox>(cr, "cboItems")), appointmentItems);
        QCOMPARE(entries(control<QListWidget>(cr, "lstCategories")), appointmentCategories);
        QVERIFY(!t.app.isLoaded<frmServices>());
    }

    // Choosing a category lists the model's items of that category as they stand, an entry
    // added since included; "All" on the invoice reads the items' file again.
    void categoriesFilterTheModelsItems() {
        TestApp t;
        const DataStore& store = t.data.store();
        serviceareafile::write(store, {"North", "South"});
        catalogfiles::write(store, QList<InventoriedItemRecord>{item("Gel", "Hair", Money::fromCents(300)),
                                                                item("Comb", "Tools", Money::fromCents(150)),
                                                                item("Wax", "Hair", Money::fromCents(700))});
        Catalogue& catalogue = t.app.data().catalogue();
        catalogue.load(store);
        InventoriedItemRecord oil = item("Oil", "Hair", Money::fromCents(925));
        oil.DiscountPrice = Money::fromCents(800);
        oil.DiscountQty = 3;
        catalogue.addItem(oil);
        frmInvoice& inv = t.app.form<frmInvoice>();
        frmCreate& cr = t.app.form<frmCreate>();
        QListWidget* invoiceCategories = control<QListWidget>(inv, "lstCategories");
        // The invoice form shown for an appointment with nothing on it, volume pricing ticked on
        // its setup panel, its items panel opened from its menu.
        handOver(t, {});
        inv.Show();
        QVERIFY(mouse::tick(control<QCheckBox>(inv, "ckApplyVolumeDiscount")));
        QVERIFY(mouse::chooseAction(control<QAction>(inv, "mnuItems")));
        clickCategory(invoiceCategories, "Hair");
        QCOMPARE(entries(control<QComboBox>(inv, "cboDescription", frmInvoice::ItemsList)),
                 (QStringList{"Gel", "Wax", "Oil"}));
        QCOMPARE(entries(control<QComboBox>(inv, "cboPrice", frmInvoice::ItemsList)),
                 (QStringList{"$3.00", "$7.00", "$9.25"}));
        // The entry added since carries its volume data: 3 of it take its discount price.
        QVERIFY(
            keyboard::chooseInCombo(control<QComboBox>(inv, "cboDescription", frmInvoice::ItemsList), "Oil"));
        QVERIFY(keyboard::typeOver(control<QLineEdit>(inv, "txtUnits"), "3"));
        QVERIFY(mouse::press(control<QPushButton>(inv, "cmdPost", frmInvoice::ItemsPost)));
        QCOMPARE(inv.document().cell(1, 4), QString("$24.00"));
        // On the appointment form, shown, a click on the category.
        cr.Show();
        QListWidget* appointmentCategories = control<QListWidget>(cr, "lstCategories");
        const QListWidgetItem* hair = appointmentCategories->findItems("Hair", Qt::MatchExactly).value(0);
        QVERIFY(hair);
        QVERIFY(mouse::clickEntry(appointmentCategories, appointmentCategories->row(hair)));
        QCOMPARE(entries(control<QComboBox>(cr, "cboItems")), (QStringList{"Gel", "Wax", "Oil"}));
        QCOMPARE(entries(control<QComboBox>(cr, "cboItemPrices")), (QStringList{"$3.00", "$7.00", "$9.25"}));

        catalogfiles::write(store,
                            QList<InventoriedItemRecord>{item("Brush", "Tools", Money::fromCents(400))});
        clickCategory(invoiceCategories, "All");
        QCOMPARE(entries(control<QComboBox>(inv, "cboDescription", frmInvoice::ItemsList)),
                 QStringList{"Brush"});
        QCOMPARE(entries(invoiceCategories), (QStringList{"All", "Tools"}));
        QCOMPARE(entries(control<QComboBox>(cr, "cboItems")), QStringList{"Brush"});
        QCOMPARE(catalogue.itemEntries().size(), 1);
        QVERIFY(!t.app.isLoaded<frmServices>());
    }

    // A posting lowers the stock count in the file; the catalogue follows, so neither the
    // catalogue form's save nor the program's end writes the older count back.
    void stockLoweredByPostingSurvivesTheEnd() {
        TestApp t;
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        catalogfiles::write(t.data.store(), QList<ServiceRecord>{service("Oil Change", "$40.00", 6)});
        catalogfiles::write(t.data.store(), QList<InventoriedItemRecord>{
                                                item("Wiper Blade", "Parts", Money::fromCents(250), 5)});
        QVERIFY(t.start());
        handOver(t, {{"2", "Wiper Blade", "$2.50"}});
        RecordedJobs recorded;
        frmInvoice& f = t.app.form<frmInvoice>();
        f.Show();
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoice", frmInvoice::FinalizeButton)));
        t.prompter.answers.enqueue(true);  // printed correctly
        t.prompter.answers.enqueue(false); // keep the appointment's files
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoiceContinue")));
        QVERIFY(t.data.exists("/CompletedInvoices/20240001.txt"));
        auto onHand = [&] {
            return catalogfiles::read<InventoriedItemRecord>(t.data.store()).value(0).OnHand;
        };
        QCOMPARE(onHand(), qint16(3));
        QCOMPARE(t.app.data().catalogue().itemEntries().value(0).OnHand, qint16(3));
        // The catalogue saved from the catalogue form: its Menu button.
        t.app.form<frmServices>().Show();
        QVERIFY(mouse::click(
            control<QPushButton>(t.app.form<frmServices>(), "cmdServices", frmServices::MenuButton)));
        QCOMPARE(onHand(), qint16(3));
        t.app.EndProgram();
        QCOMPARE(onHand(), qint16(3));
    }

    // A file of more entries than a list holds: the lists and the catalogue form offer the
    // first ones in the lists' order, and a save keeps the others as they were read.
    void entriesBeyondTheListsAreKept() {
        TempDataFolder d;
        QList<ServiceRecord> services;
        for (int i = 300; i > 0; --i)
            services << service(QStringLiteral("Service %1").arg(i, 3, 10, QChar('0')), "$1.00", i % 33);
        catalogfiles::write(d.store(), services);
        Catalogue c;
        c.load(d.store());
        QCOMPARE(c.listedServices().size(), catalogue::kMaxEntries);
        QCOMPARE(c.listedServices().first().Description, QStringLiteral("Service 001"));
        QCOMPARE(c.listedServices().last().Description, QStringLiteral("Service 254"));
        QCOMPARE(c.serviceEntries(), c.listedServices());
        c.saveEntries(d.store());
        const QList<ServiceRecord> saved = catalogfiles::read<ServiceRecord>(d.store());
        QCOMPARE(saved.size(), 300);
        QCOMPARE(saved.mid(0, catalogue::kMaxEntries), c.listedServices());
        // (as read: a stored duration of 0 is read, and so written, as a quarter hour)
        QList<ServiceRecord> beyond = services.mid(0, 300 - catalogue::kMaxEntries);
        for (ServiceRecord& r : beyond)
            r.TimeSlots = std::max<qint16>(r.TimeSlots, 1);
        QCOMPARE(saved.mid(catalogue::kMaxEntries), beyond);
        // Read again, the same services are offered in the same order.
        c.load(d.store());
        QCOMPARE(c.listedServices(), saved.mid(0, catalogue::kMaxEntries));
    }
};

QTEST_MAIN(TestCatalogueLists)
#include "tst_catalogue_lists.moc"
