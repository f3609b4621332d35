/*
 * Reads the catalogue's three record files and its labor file into lists, keeps the entries the
 * forms edit, and writes them back. Each read keeps the whole file, the offered part sorted for
 * the forms, and the records past that part in record order. A save writes the offered part
 * followed by the rest. Each record file has a flag that is set before its read and cleared only
 * when the read returns, so a save skips any file whose last read did not finish. Signals report
 * each file read and each edit.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueRules.h"
#include "core/DataError.h"
#include "core/DataStore.h"

using namespace catalogue;

namespace {
// The records at the given positions, in that order.
template <class R> QList<R> pick(const QList<R>& records, const QList<int>& positions) {
    // Positions come from the order functions over this same list, so each one indexes a record.
    QList<R> out;
    out.reserve(positions.size());
    for (int i : positions)
        out.append(records[i]);
    return out;
}

// The records not at the given positions, in record order.
template <class R> QList<R> allBut(const QList<R>& records, const QList<int>& positions) {
    // A position given twice marks the same record once, so the result still holds each left-out
    // record once.
    QList<bool> taken(records.size(), false);
    for (int i : positions)
        taken[i] = true;
    QList<R> out;
    for (int i = 0; i < records.size(); ++i)
        if (!taken[i]) out.append(records[i]);
    return out;
}

// The first records of a file, up to the lists' limit, in record order.
template <class R> QList<R> offered(const QList<R>& records) {
    // A file shorter than the limit is returned whole.
    return records.mid(0, kMaxEntries);
}

template <class R> bool replaceAt(QList<R>& list, int position, const R& record) {
    // Out-of-range positions return false, so callers emit edited() only when the list really
    // changed.
    if (position < 0 || position >= list.size()) return false;
    list[position] = record;
    return true;
}

template <class R> bool removeAt(QList<R>& list, int position) {
    if (position < 0 || position >= list.size()) return false;
    list.removeAt(position);
    return true;
}
} // namespace

void Catalogue::addService(const ServiceRecord& record) {
    m_serviceEntries.append(record);
    emit edited();
}
void Catalogue::replaceService(int position, const ServiceRecord& record) {
    if (replaceAt(m_serviceEntries, position, record)) emit edited();
}
void Catalogue::removeService(int position) {
    if (removeAt(m_serviceEntries, position)) emit edited();
}
void Catalogue::addItem(const InventoriedItemRecord& record) {
    m_itemEntries.append(record);
    emit edited();
}
void Catalogue::replaceItem(int position, const InventoriedItemRecord& record) {
    if (replaceAt(m_itemEntries, position, record)) emit edited();
}
void Catalogue::removeItem(int position) {
    if (removeAt(m_itemEntries, position)) emit edited();
}
void Catalogue::addCustomItem(const CustomItemRecord& record) {
    m_customEntries.append(record);
    emit edited();
}
void Catalogue::replaceCustomItem(int position, const CustomItemRecord& record) {
    if (replaceAt(m_customEntries, position, record)) emit edited();
}
void Catalogue::removeCustomItem(int position) {
    if (removeAt(m_customEntries, position)) emit edited();
}

QList<InventoriedItemRecord> Catalogue::itemsInCategory(const QString& category) const {
    QList<InventoriedItemRecord> out;
    for (const InventoriedItemRecord& r : m_itemEntries)
        if (r.Category == category) out.append(r);
    return out;
}

void Catalogue::addCategory(const QString& category) {
    // The duplicate check is case-sensitive, and an empty or duplicate category is ignored without
    // emitting edited().
    if (category.isEmpty() || m_categories.contains(category)) return;
    m_categories << category;
    emit edited();
}

void Catalogue::setLaborInForce(const LaborRates& rates) {
    // Setting the same rates again emits nothing.
    if (m_laborInForce == rates) return;
    m_laborInForce = rates;
    emit edited();
}

QList<Catalogue::LaborCategory> Catalogue::laborCategories() const {
    QList<LaborCategory> out;
    // The index is the box position, so it is kept even when an earlier heading is skipped:
    // headings "General Labor", "", "Travel" give categories with indices 0 and 2.
    for (size_t i = 0; i < m_laborInForce.size(); ++i)
        if (const std::optional<Money> rate = laborfile::offeredRate(m_laborInForce[i]))
            out.append({int(i), m_laborInForce[i].heading, m_laborInForce[i].rate, *rate});
    return out;
}

void Catalogue::readServices(const DataStore& store) {
    // If the read leaves by an exception, the flag stays set and the old entries stay in place.
    m_servicesUnread = true;
    m_services = catalogfiles::read<ServiceRecord>(store);
    m_servicesUnread = false;
    // A service stored at 0:00 is read as a quarter hour, and written so at the next save.
    for (ServiceRecord& s : m_services)
        s.TimeSlots = catalogue::slotsAsRead(s.TimeSlots);
    // Only the services the lists offer are sorted: a huge file costs one partial sort.
    const ServiceOrder order = serviceOrder(m_services, kMaxEntries);
    // With 5 records and a limit of 3, the lists and the entries hold the same 3 records in
    // different orders, and the other 2 go to m_servicesBeyond in file order.
    m_listedServices = pick(m_services, order.lists);
    m_serviceEntries = pick(m_services, order.grid);
    m_servicesBeyond = allBut(m_services, order.lists);
}

void Catalogue::readItems(const DataStore& store) {
    m_itemsUnread = true;
    // m_itemsFile and m_items change only after the read returns, so a failed read leaves the
    // previous ones.
    const bool present = store.DataFileExists(InventoriedItemRecord::kFile);
    QList<InventoriedItemRecord> items = catalogfiles::read<InventoriedItemRecord>(store);
    m_itemsUnread = false;
    m_itemsFile = present;
    m_items = std::move(items);
    const int n = int(m_items.size());
    // Element 0 is a placeholder: with 3 items the tables have 4 elements, and element 2 holds the
    // values of record 2, which is m_items[1].
    m_itemDiscountPrice = QList<Money>(n + 1, Money());
    m_itemDiscountQty = QList<qint32>(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        // The discount price as shown, read back.
        m_itemDiscountPrice[i + 1] = Money::valueOf(m_items[i].DiscountPrice.toCurrencyText());
        m_itemDiscountQty[i + 1] = m_items[i].DiscountQty;
    }
    // The entries are grouped by category; the categories are those of the entries, in
    // record order.
    const QList<InventoriedItemRecord> kept = offered(m_items);
    QStringList categories;
    categories.reserve(kept.size());
    // Only the offered items supply categories, and categories added since the last read are
    // dropped here.
    m_categories.clear();
    for (const InventoriedItemRecord& r : kept) {
        categories << r.Category;
        if (!r.Category.isEmpty() && !m_categories.contains(r.Category)) m_categories << r.Category;
    }
    // The sort is stable, so items with the same category keep their record order.
    m_itemEntries = pick(kept, genericOrder(categories));
    // The items past the limit are kept unsorted in record order, behind the entries.
    m_itemsBeyond = m_items.mid(kept.size());
}

void Catalogue::readCustomItems(const DataStore& store) {
    m_customUnread = true;
    m_customItems = catalogfiles::read<CustomItemRecord>(store);
    m_customUnread = false;
    const int c = int(m_customItems.size());
    m_customDiscountPrice = QList<Money>(c + 1, Money());
    m_customDiscountQty = QList<qint32>(c + 1, 0);
    for (int i = 0; i < c; ++i) {
        m_customDiscountPrice[i + 1] = Money::valueOf(m_customItems[i].DiscountPrice.toCurrencyText());
        m_customDiscountQty[i + 1] = m_customItems[i].DiscountQty;
    }
    const QList<CustomItemRecord> kept = offered(m_customItems);
    QStringList descriptions;
    descriptions.reserve(kept.size());
    for (const CustomItemRecord& r : kept)
        descriptions << r.Description;
    m_customEntries = pick(kept, genericOrder(descriptions));
    m_customBeyond = m_customItems.mid(kept.size());
}

void Catalogue::readLabor(const DataStore& store) {
    m_laborFile = store.DataFileExists(laborfile::kFile);
    if (m_laborFile) {
        std::optional<SeqFault> fault;
        m_labor = laborfile::decode(store.read(laborfile::kFile), &fault);
        // The fault may be empty; it is passed on either way.
        store.reportDamaged(laborfile::kFile, fault);
    } else {
        m_labor = laborfile::defaults();
    }
    // A reread drops any unsaved edits to the rates in force.
    m_laborInForce = m_labor;
}

void Catalogue::load(const DataStore& store) {
    // A file not reached because an earlier one failed is as unread as the one that failed.
    m_servicesUnread = m_itemsUnread = m_customUnread = true;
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
    // The labor rates have no load signal of their own; edited() tells the forms that the rates in
    // force changed.
    emit edited();
    emit loaded();
}

void Catalogue::saveEntries(const DataStore& store) const {
    // A file whose last read failed may hold more than the entries kept (a posting lowers the
    // stock counts in the items' file): it is left as it is, the others are written.
    if (!m_servicesUnread) catalogfiles::write(store, m_serviceEntries + m_servicesBeyond);
    // Each file is written as its edited entries followed by the records past the limit.
    if (!m_itemsUnread) catalogfiles::write(store, m_itemEntries + m_itemsBeyond);
    if (!m_customUnread) catalogfiles::write(store, m_customEntries + m_customBeyond);
    // The files that were read are written first; then the first unread one, in the order
    // services, items, custom items, raises the error.
    for (const auto& [unread, file] : {std::pair{m_servicesUnread, ServiceRecord::kFile},
                                       std::pair{m_itemsUnread, InventoriedItemRecord::kFile},
                                       std::pair{m_customUnread, CustomItemRecord::kFile}}) {
        if (!unread) continue;
        const QString path = store.fullPath(file);
        throw DataError(QStringLiteral("%1 was not saved: it could not be read, and the entries last read "
                                       "would replace what it holds.")
                            .arg(path),
                        path);
    }
}

void Catalogue::saveLabor(const DataStore& store) {
    laborfile::save(store, m_laborInForce);
    // The saved rates change only after laborfile::save returns.
    m_labor = m_laborInForce;
    m_laborFile = true;
}
