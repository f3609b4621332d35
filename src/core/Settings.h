#pragma once

#include "core/BusinessData.h"
#include "core/PhoneSettings.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/TaxSettings.h"

#include <QImage>
#include <QObject>
#include <QString>

class DataStore;

// The settings of the open data folder as the settings form shows them: the program
// settings, the business data and its address style, the taxes, the print colours and the
// return-parts text. The settings form loads and saves them and sets each value as the user
// changes it; every other form reads them here and refills what it shows on changed().
class Settings : public QObject {
    Q_OBJECT
  public:
    const ProgramSettings& program() const { return m_program; }
    const BusinessData& business() const { return m_business; }
    AddressStyle addressStyle() const { return m_addressStyle; }
    bool usaStyle() const { return m_addressStyle == AddressStyle::USA; }
    const TaxSettings& taxes() const { return m_taxes; }
    const PrintColors& printColors() const { return m_printColors; }
    // The return-parts text with CRLF line breaks; the default text while no file holds one.
    const QString& returnPartsText() const { return m_returnParts; }
    // The modem found at start-up and the phone settings files.
    const PhoneSettings& phone() const { return m_phone; }

    // Custom sales items are taxed (ticked unless the settings form unticks it).
    bool taxCustomItems() const { return m_taxCustomItems; }
    // The company logo at its print size (twips); a null image for none.
    const QImage& logo() const { return m_logo; }
    double logoWidth() const { return m_logoWidth; }
    double logoHeight() const { return m_logoHeight; }

    // Shorthands of the program settings.
    bool shopRepair() const { return m_program.ShopRepair; }
    bool printReturnParts() const { return m_program.PrintReturnParts == 1; }

    void setProgram(const ProgramSettings& s);
    void setBusiness(const BusinessData& b);
    void setAddressStyle(AddressStyle style);
    void setTaxes(const TaxSettings& t);
    void setPrintColors(const PrintColors& p);
    void setReturnPartsText(const QString& text);
    void setTaxCustomItems(bool taxed);
    void setLogo(const QImage& logo, double width, double height);
    void setPhone(const PhoneSettings& p);

    // Reads every file through its codec; a missing file leaves the defaults. Emits changed().
    void load(const DataStore& store, const QString& exeName);
    // Writes the files the settings form's save writes, in its order.
    void save(const DataStore& store, const QString& exeName) const;

  signals:
    void changed();

  private:
    ProgramSettings m_program = ProgramSettings::defaults();
    BusinessData m_business;
    AddressStyle m_addressStyle = AddressStyle::USA;
    TaxSettings m_taxes;
    PrintColors m_printColors;
    QString m_returnParts = returnparts::kDefaultText;
    bool m_taxCustomItems = true;
    QImage m_logo;
    double m_logoWidth = 1440;
    double m_logoHeight = 1440;
    PhoneSettings m_phone;
};
