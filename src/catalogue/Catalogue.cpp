#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueRules.h"
#include "core/DataStore.h"

#include <QHash>

using namespace catalogue;

namespace {
template <class R>
QList<R> keep(const QList<R>& read, const QList<QStringList>& rows, QStringList (*toRow)(const R&),
              R (*fromRow)(const QStringList&)) {
    // Each record as read, by the row it shows as; a row may stand for one record only.
    QMultiHash<QStringList, int> byRow;
    for (int i = int(read.size()) - 1; i >= 0; --i)
        byRow.insert(toRow(read[i]), i);
    QList<R> out;
    out.reserve(rows.size());
    for (const QStringList& row : rows) {
        auto it = byRow.find(row);
        if (it != byRow.end()) {
            out.append(read[it.value()]);
            byRow.erase(it);
        } else {
            out.append(fromRow(row));
        }
    }
    return out;
}

template <class R> QList<QStringList> rowsOf(const QList<R>& records, QStringList (*toRow)(const R&)) {
    QList<QStringList> rows;
    rows.reserve(records.size());
    for (const R& r : records)
        rows.append(toRow(r));
    return rows;
}
} // namespace

QList<ServiceRecord> Catalogue::keepAsRead(const QList<ServiceRecord>& read, const QList<QStringList>& rows) {
    return keep(read, rows, &serviceRow, &serviceFromRow);
}
QList<InventoriedItemRecord> Catalogue::keepAsRead(const QList<InventoriedItemRecord>& read,
                                                   const QList<QStringList>& rows) {
    return keep(read, rows, &itemRow, &itemFromRow);
}
QList<CustomItemRecord> Catalogue::keepAsRead(const QList<CustomItemRecord>& read,
                                              const QList<QStringList>& rows) {
    return keep(read, rows, &customRow, &customFromRow);
}

QList<int> Catalogue::serviceListOrder() const {
    QList<int> order = serviceOrder(m_services).lists;
    if (order.size() > kMaxEntries) order.resize(kMaxEntries);
    return order;
}

QList<QStringList> Catalogue::serviceListRows() const {
    QList<QStringList> rows;
    for (int k : serviceListOrder())
        rows << serviceRow(m_services[k]);
    return rows;
}

void Catalogue::addCategory(const QString& category) {
    if (category.isEmpty() || m_categories.contains(category)) return;
    m_categories << category;
    emit edited();
}

void Catalogue::setServiceRows(const QList<QStringList>& rows) {
    m_serviceRows = rows;
    emit edited();
}
void Catalogue::setItemRows(const QList<QStringList>& rows) {
    m_itemRows = rows;
    emit edited();
}
void Catalogue::setCustomRows(const QList<QStringList>& rows) {
    m_customRows = rows;
    emit edited();
}
void Catalogue::setLaborShown(const LaborRates& rates) {
    if (m_laborShown == rates) return;
    m_laborShown = rates;
    emit edited();
}

QList<Catalogue::LaborCategory> Catalogue::laborCategories() const {
    QList<LaborCategory> out;
    for (size_t i = 0; i < m_laborShown.size(); ++i)
        if (const std::optional<Money> rate = laborfile::offeredRate(m_laborShown[i]))
            out.append({int(i), m_laborShown[i].heading, m_laborShown[i].rate, *rate});
    return out;
}

void Catalogue::readServices(const DataStore& store) {
    m_services = catalogfiles::read<ServiceRecord>(store);
    m_serviceRows = rowsOf(m_services, &serviceRow);
}

void Catalogue::readItems(const DataStore& store) {
    m_itemsFile = store.DataFileExists(InventoriedItemRecord::kFile);
    m_items = catalogfiles::read<InventoriedItemRecord>(store);
    const int n = int(m_items.size());
    m_itemDiscountPrice = QList<Money>(n + 1, Money());
    m_itemDiscountQty = QList<qint32>(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        // The discount price as shown, read back.
        m_itemDiscountPrice[i + 1] = Money::valueOf(itemRow(m_items[i])[5]);
        m_itemDiscountQty[i + 1] = m_items[i].DiscountQty;
    }
    m_itemRows = rowsOf(m_items, &itemRow);
    m_categories.clear();
    for (const InventoriedItemRecord& r : m_items)
        if (!r.Category.isEmpty() && !m_categories.contains(r.Category)) m_categories << r.Category;
}

void Catalogue::readCustomItems(const DataStore& store) {
    m_customItems = catalogfiles::read<CustomItemRecord>(store);
    const int c = int(m_customItems.size());
    m_customDiscountPrice = QList<Money>(c + 1, Money());
    m_customDiscountQty = QList<qint32>(c + 1, 0);
    for (int i = 0; i < c; ++i) {
        m_customDiscountPrice[i + 1] = Money::valueOf(customRow(m_customItems[i])[2]);
        m_customDiscountQty[i + 1] = m_customItems[i].DiscountQty;
    }
    m_customRows = rowsOf(m_customItems, &customRow);
}

void Catalogue::readLabor(const DataStore& store) {
    m_laborFile = store.DataFileExists(laborfile::kFile);
    if (m_laborFile) {
        std::optional<SeqFault> fault;
        m_labor = laborfile::decode(store.read(laborfile::kFile), &fault);
        store.reportDamaged(laborfile::kFile, fault);
    } else {
        m_labor = laborfile::defaults();
    }
    m_laborShown = m_labor;
}

void Catalogue::load(const DataStore& store) {
    readServices(store);
    readItems(store);
    readCustomItems(store);
    readLabor(store);
    emit servicesLoaded();
    emit itemsLoaded();
    emit customItemsLoaded();
    emit loaded();
}

void Catalogue::loadServices(const DataStore& store) {
    readServices(store);
    emit servicesLoaded();
    emit loaded();
}

void Catalogue::loadItems(const DataStore& store) {
    readItems(store);
    emit itemsLoaded();
    emit loaded();
}

void Catalogue::loadCustomItems(const DataStore& store) {
    readCustomItems(store);
    emit customItemsLoaded();
    emit loaded();
}

void Catalogue::loadLabor(const DataStore& store) {
    readLabor(store);
    emit servicesLoaded();
    emit itemsLoaded();
    emit customItemsLoaded();
    emit loaded();
}

void Catalogue::saveEntries(const DataStore& store) const {
    catalogfiles::write(store, keepAsRead(m_services, m_serviceRows));
    catalogfiles::write(store, keepAsRead(m_items, m_itemRows));
    catalogfiles::write(store, keepAsRead(m_customItems, m_customRows));
}

void Catalogue::saveLabor(const DataStore& store) const {
    laborfile::save(store, m_laborShown);
}
