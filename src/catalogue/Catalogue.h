#pragma once

#include "catalogue/CatalogueRecords.h"
#include "core/Money.h"

#include <QList>
#include <QObject>
#include <QStringList>

class DataStore;

// The catalogue of the open data folder: services, inventoried items, custom items, labor
// rates and the volume-discount tables. It is read from its files when the data folder is
// opened and again after each catalogue save, after the invoice form's "All" and after a
// posting lowered stock counts. The catalogue form edits the entries through add, replace and
// remove and writes them with saveEntries(); the forms that offer catalogue entries fill
// their lists from here as each file is read and follow edited().
class Catalogue : public QObject {
    Q_OBJECT
  public:
    // The records as last read from the files, in record order.
    const QList<ServiceRecord>& services() const { return m_services; }
    const QList<InventoriedItemRecord>& items() const { return m_items; }
    const QList<CustomItemRecord>& customItems() const { return m_customItems; }
    // Whether the inventoried items' file was there at the last read.
    bool hasItemsFile() const { return m_itemsFile; }

    // The services the other forms offer, in their order (by description, regardless of
    // case), at most the lists' limit: as last read.
    const QList<ServiceRecord>& listedServices() const { return m_listedServices; }

    // The entries being kept, in the order the catalogue form shows them and a save writes
    // them: after each read the services by description, the inventoried items grouped by
    // category and the custom items by description; entries added since at the end. Only
    // the entries the lists offer are kept here (at most the lists' limit); records of a file
    // past them are written back behind them as they were read.
    const QList<ServiceRecord>& serviceEntries() const { return m_serviceEntries; }
    const QList<InventoriedItemRecord>& itemEntries() const { return m_itemEntries; }
    const QList<CustomItemRecord>& customEntries() const { return m_customEntries; }
    // Each emits edited(). A position out of range changes nothing.
    void addService(const ServiceRecord& record);
    void replaceService(int position, const ServiceRecord& record);
    void removeService(int position);
    void addItem(const InventoriedItemRecord& record);
    void replaceItem(int position, const InventoriedItemRecord& record);
    void removeItem(int position);
    void addCustomItem(const CustomItemRecord& record);
    void replaceCustomItem(int position, const CustomItemRecord& record);
    void removeCustomItem(int position);
    // The inventoried items being kept whose category is exactly the one given, in order.
    QList<InventoriedItemRecord> itemsInCategory(const QString& category) const;

    // The item categories in the order of the items, each once, empty ones left out,
    // followed by those given to entries since (addCategory()).
    const QStringList& categories() const { return m_categories; }
    void addCategory(const QString& category);

    // Volume-discount tables: element k (from 1) holds the discount price or quantity of
    // record k of its file, that is of price entry k - 1 of the invoice's price list;
    // element 0 is never read. A quantity of 0 means no volume price.
    const QList<Money>& ItemDiscountPrice() const { return m_itemDiscountPrice; }
    const QList<qint32>& ItemDiscountQty() const { return m_itemDiscountQty; }
    const QList<Money>& CustomDiscountPrice() const { return m_customDiscountPrice; }
    const QList<qint32>& CustomDiscountQty() const { return m_customDiscountQty; }

    // The labor rates as last read or saved, and those in force: what the labor boxes hold
    // now, unsaved edits included, and what invoices use.
    const LaborRates& labor() const { return m_labor; }
    bool hasLaborFile() const { return m_laborFile; }
    const LaborRates& laborInForce() const { return m_laborInForce; }
    void setLaborInForce(const LaborRates& rates);
    // The labor categories an invoice may offer, from the rates in force: a heading with a
    // readable rate, in box order. A heading whose rate is empty or no amount is left out.
    struct LaborCategory {
        int index = 0;
        QString heading;
        QString rateText;
        Money rate;
    };
    QList<LaborCategory> laborCategories() const;

    // Reads the three record files and the labor file; a missing file gives no entries
    // (the default labor rates). Emits loaded().
    void load(const DataStore& store);
    // Reads one file again, the others stay as they were read. Each emits loaded().
    void loadServices(const DataStore& store);
    void loadItems(const DataStore& store);
    void loadCustomItems(const DataStore& store);
    // The labor rates in force become those of the file.
    void loadLabor(const DataStore& store);
    // Writes the three record files from the entries in their order; an entry nobody
    // replaced is written as it was read. A file whose last read failed is left as it is
    // (the entries kept are older than it: a posting lowers the stock counts in the items'
    // file) and, the others written, DataError says so; the next read that succeeds lifts this.
    void saveEntries(const DataStore& store) const;
    // Writes the labor rates in force; they are then the saved ones.
    void saveLabor(const DataStore& store);

  signals:
    // Each read of a file emits the signal of its entries, then loaded().
    void servicesLoaded();
    void itemsLoaded();
    void customItemsLoaded();
    void loaded();
    // An entry, a category or a labor rate in force changed.
    void edited();

  private:
    void readServices(const DataStore& store);
    void readItems(const DataStore& store);
    void readCustomItems(const DataStore& store);
    void readLabor(const DataStore& store);

    QList<ServiceRecord> m_services, m_listedServices, m_serviceEntries, m_servicesBeyond;
    QList<InventoriedItemRecord> m_items, m_itemEntries, m_itemsBeyond;
    QList<CustomItemRecord> m_customItems, m_customEntries, m_customBeyond;
    LaborRates m_labor;
    LaborRates m_laborInForce;
    bool m_laborFile = false;
    bool m_itemsFile = false;
    // The last read of the file failed (or has not ended): the entries kept are older.
    bool m_servicesUnread = false;
    bool m_itemsUnread = false;
    bool m_customUnread = false;
    QStringList m_categories;
    QList<Money> m_itemDiscountPrice{Money()};
    QList<qint32> m_itemDiscountQty{0};
    QList<Money> m_customDiscountPrice{Money()};
    QList<qint32> m_customDiscountQty{0};
};
