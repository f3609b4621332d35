#pragma once

#include "catalogue/CatalogueRecords.h"
#include "core/Money.h"

#include <QList>
#include <QObject>
#include <QStringList>

class DataStore;

// The catalogue of the open data folder: services, inventoried items, custom items, labor
// rates and the volume-discount tables. It is read from its files at the catalogue form's
// load and after each of its saves (loaded()); the catalogue form passes on each edit as it
// is made (edited()), so other forms read the entries as its grids and labor boxes show them.
// The forms that offer catalogue entries fill their lists from here as each file is read.
class Catalogue : public QObject {
    Q_OBJECT
  public:
    // The entries as last read from the files, in record order.
    const QList<ServiceRecord>& services() const { return m_services; }
    const QList<InventoriedItemRecord>& items() const { return m_items; }
    const QList<CustomItemRecord>& customItems() const { return m_customItems; }
    const LaborRates& labor() const { return m_labor; }
    bool hasLaborFile() const { return m_laborFile; }

    // The services in the order the other forms offer them (by description, regardless of
    // case), as positions into services(); at most the lists' limit.
    QList<int> serviceListOrder() const;
    // The services' rows (description, charge, duration) in that order.
    QList<QStringList> serviceListRows() const;
    // Whether the inventoried items' file was there at the last read.
    bool hasItemsFile() const { return m_itemsFile; }
    // The item categories in the order of the items, each once, empty ones left out,
    // followed by those the catalogue form has given to new entries since (edited()).
    const QStringList& categories() const { return m_categories; }
    void addCategory(const QString& category);

    // Volume-discount tables: element k (from 1) holds the discount price or quantity of
    // record k of its file, that is of price entry k - 1 of the invoice's price list;
    // element 0 is never read. A quantity of 0 means no volume price.
    const QList<Money>& ItemDiscountPrice() const { return m_itemDiscountPrice; }
    const QList<qint32>& ItemDiscountQty() const { return m_itemDiscountQty; }
    const QList<Money>& CustomDiscountPrice() const { return m_customDiscountPrice; }
    const QList<qint32>& CustomDiscountQty() const { return m_customDiscountQty; }

    // The catalogue form's grids and labor boxes as they stand now, one text per column.
    const QList<QStringList>& serviceRows() const { return m_serviceRows; }
    const QList<QStringList>& itemRows() const { return m_itemRows; }
    const QList<QStringList>& customRows() const { return m_customRows; }
    const LaborRates& laborShown() const { return m_laborShown; }
    // The labor categories an invoice may offer, from the labor boxes as shown: a heading
    // with a readable rate, in box order. A heading whose rate is empty or no amount is left
    // out.
    struct LaborCategory {
        int index = 0;
        QString heading;
        QString rateText;
        Money rate;
    };
    QList<LaborCategory> laborCategories() const;
    void setServiceRows(const QList<QStringList>& rows);
    void setItemRows(const QList<QStringList>& rows);
    void setCustomRows(const QList<QStringList>& rows);
    void setLaborShown(const LaborRates& rates);

    // Reads the three record files and the labor file; a missing file gives no entries
    // (the default labor rates). Emits loaded().
    void load(const DataStore& store);
    // Reads one file again, the others stay as they were read. Each emits loaded().
    void loadServices(const DataStore& store);
    void loadItems(const DataStore& store);
    void loadCustomItems(const DataStore& store);
    void loadLabor(const DataStore& store);
    // Writes the three record files from the rows shown. A row that still shows as its
    // record was read is written with the record as read, so values the grid shows rounded
    // (a unit cost of 1.2345 shows as $1.23) come back unchanged.
    void saveEntries(const DataStore& store) const;
    void saveLabor(const DataStore& store) const;

    // The records the rows stand for, each untouched row as its record was read.
    static QList<ServiceRecord> keepAsRead(const QList<ServiceRecord>& read, const QList<QStringList>& rows);
    static QList<InventoriedItemRecord> keepAsRead(const QList<InventoriedItemRecord>& read,
                                                   const QList<QStringList>& rows);
    static QList<CustomItemRecord> keepAsRead(const QList<CustomItemRecord>& read,
                                              const QList<QStringList>& rows);

  signals:
    // Each read of a file emits the signal of its entries, then loaded().
    void servicesLoaded();
    void itemsLoaded();
    void customItemsLoaded();
    void loaded();
    void edited();

  private:
    void readServices(const DataStore& store);
    void readItems(const DataStore& store);
    void readCustomItems(const DataStore& store);
    void readLabor(const DataStore& store);

    QList<ServiceRecord> m_services;
    QList<InventoriedItemRecord> m_items;
    QList<CustomItemRecord> m_customItems;
    LaborRates m_labor;
    bool m_laborFile = false;
    bool m_itemsFile = false;
    QStringList m_categories;
    QList<Money> m_itemDiscountPrice{Money()};
    QList<qint32> m_itemDiscountQty{0};
    QList<Money> m_customDiscountPrice{Money()};
    QList<qint32> m_customDiscountQty{0};
    QList<QStringList> m_serviceRows, m_itemRows, m_customRows;
    LaborRates m_laborShown;
};
