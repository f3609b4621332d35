#pragma once

#include "state/Settings.h"
#include "state/Shared.h"
#include "state/WorkOrderTerms.h"

#include <QObject>

#include <memory>

class Catalogue;
class CustomerRecord;
class DataStore;

// The state of the open data folder that the forms share, without widgets: the settings,
// the catalogue, the current customer and the program-wide variables. The application owns
// one (app.data()); forms read it when they need a value and refill their own lists on the
// models' signals. The catalogue and the customer record are the subsystems' own types: a
// library that uses them includes their headers and links their libraries itself.
class DataFolder : public QObject {
    Q_OBJECT
  public:
    explicit DataFolder(const DataStore& store);
    ~DataFolder() override;

    // Opens the folder: reads the catalogue, then the settings (the program settings file
    // named after `exeName`), then the custom terms and disclaimer. Start-up calls it before
    // any form offers or reads them.
    void open(const QString& exeName);

    const DataStore& store() const { return m_store; }
    Settings& settings() { return m_settings; }
    Catalogue& catalogue() { return *m_catalogue; }
    // The current customer: the last record of the customer file at start-up, then the
    // customer the customer form last showed or saved.
    CustomerRecord& CustRec() { return *m_custRec; }
    // The current customer's display name, as the customer form last loaded, saved or
    // switched its account type; the forms it hands the customer to show it.
    QString& CurrentCustomer() { return m_currentCustomer; }
    // The position selected in the customer form's point-of-service list (-1 for none),
    // saved or not: the appointment form starts from it.
    int& CurrentAssignment() { return m_currentAssignment; }
    Shared& shared() { return m_shared; }
    WorkOrderTerms& terms() { return m_terms; }
    // Puts a new list of points of service (shared().ServiceAreas) in force; the forms
    // showing the list refill it.
    void setServiceAreas(const QStringList& areas) {
        m_shared.ServiceAreas = areas;
        emit serviceAreasChanged();
    }

  signals:
    void serviceAreasChanged();

  private:
    const DataStore& m_store;
    Settings m_settings;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<CustomerRecord> m_custRec;
    QString m_currentCustomer;
    int m_currentAssignment = -1;
    Shared m_shared;
    WorkOrderTerms m_terms;
};
