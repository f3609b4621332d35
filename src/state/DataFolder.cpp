/*
 * Creates the shared folder state, which owns the catalogue and the customer record, and opens it
 * by reading the catalogue, then the settings, then the terms and the disclaimer.
 */
#include "state/DataFolder.h"

#include "catalogue/Catalogue.h"
#include "customers/CustomerRecord.h"

DataFolder::DataFolder(const DataStore& store)
    : m_store(store), m_catalogue(std::make_unique<Catalogue>()),
      m_custRec(std::make_unique<CustomerRecord>()) {}

DataFolder::~DataFolder() = default;

void DataFolder::open(const QString& exeName) {
    m_catalogue->load(m_store);
    m_settings.load(m_store, exeName);
    m_terms.load(m_store, WorkOrderTerms::Kind::Terms);
    m_terms.load(m_store, WorkOrderTerms::Kind::Disclaimer);
}
