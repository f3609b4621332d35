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
    // The business data in force: as read at start-up and as last saved. Letterheads,
    // schedule headers, a new customer's city and the address style follow these.
    const BusinessData& business() const { return m_business; }
    // The business data as the settings form's boxes show them, saved or not (the contract
    // form takes these when it is activated).
    const BusinessData& shownBusiness() const { return m_shownBusiness; }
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

    // The work-week code in force (5, 61, 62 or 7, or any other code as read); a work-week
    // option takes effect at once.
    int workWeek() const { return m_program.WorkWeek; }
    // Advisory prompts and the error beep as read at start-up: the settings form's boxes
    // (program().Prompts and Alarms) take effect at the next start.
    bool showPrompts() const { return m_showPrompts; }
    bool beepOnError() const { return m_beepOnError; }
    // The colour the print routines draw lines and boxes with (0x00BBGGRR): the border
    // colour as loaded or saved, then the colour the last print job left.
    qint32 printColor() const { return m_printColor; }

    // Shorthands of the program settings.
    bool shopRepair() const { return m_program.ShopRepair; }
    bool printReturnParts() const { return m_program.PrintReturnParts == 1; }

    void setProgram(const ProgramSettings& s);
    void setWorkWeek(int code);
    void setShowPrompts(bool on);
    void setBeepOnError(bool on);
    void setPrintColor(qint32 color);
    // Sets the data in force and the shown data (a load or a save).
    void setBusiness(const BusinessData& b);
    void setShownBusiness(const BusinessData& b);
    void setAddressStyle(AddressStyle style);
    void setTaxes(const TaxSettings& t);
    void setPrintColors(const PrintColors& p);
    void setReturnPartsText(const QString& text);
    void setTaxCustomItems(bool taxed);
    void setLogo(const QImage& logo, double width, double height);
    void setPhone(const PhoneSettings& p);

    // Which of the files load() found; a missing one left its defaults.
    struct Found {
        bool business = false;
        bool program = false;
        bool printColors = false;
        bool taxes = false;
        bool returnParts = false;
    };
    // Reads every file through its codec, in the order the settings form loads them; a
    // missing file leaves the defaults. Emits changed().
    Found load(const DataStore& store, const QString& exeName);
    // Writes the files the settings form's save writes, in its order: business data, taxes,
    // program settings, print colours.
    void save(const DataStore& store, const QString& exeName) const;

  signals:
    void changed();

  private:
    ProgramSettings m_program = ProgramSettings::defaults();
    bool m_showPrompts = true;
    bool m_beepOnError = true;
    qint32 m_printColor = 0;
    BusinessData m_business;
    BusinessData m_shownBusiness;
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
