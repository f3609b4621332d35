#pragma once

#include "core/BusinessData.h"
#include "core/PhoneSettings.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/TaxSettings.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class DataError;
class DataStore;

// The settings of the open data folder as the settings form shows them: the program
// settings, the business data and its address style, the taxes, the print colours and the
// return-parts text, the company logo and the phone settings. They are read when the data
// folder is opened and written here alone; the settings form shows them and sets each value
// as the user changes it, and every other form reads them here and refills what it shows on
// changed().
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
    // The company logo at its print size (twips); a null image for none. A picture found or
    // a size changed takes effect at once for every print job; the files keep them at save.
    const QImage& logo() const { return m_logo; }
    double logoWidth() const { return m_logoWidth; }
    double logoHeight() const { return m_logoHeight; }
    // "/CompanyLogo.txt" was there at the last read of the logo.
    bool logoFileStored() const { return m_logoFileStored; }
    // The picture file chosen in this run, stored by the next save or storeLogo(); empty for none.
    const QString& foundLogoFile() const { return m_foundLogo; }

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
    void setPrintColor(qint32 color);
    // Sets the data in force and the shown data (a load or a save).
    void setBusiness(const BusinessData& b);
    void setShownBusiness(const BusinessData& b);
    void setAddressStyle(AddressStyle style);
    void setTaxes(const TaxSettings& t);
    void setPrintColors(const PrintColors& p);
    void setReturnPartsText(const QString& text);
    void setTaxCustomItems(bool taxed);
    void setPhone(const PhoneSettings& p);
    // The user chose a picture file: it is the logo from now on, its path is remembered for the run.
    void setFoundLogo(const QString& path, const QImage& picture);
    void setLogoSize(double width, double height);

    // Reads every file through its codec, in the order the settings form loads them: the
    // business data, the program settings (a shop's return-parts text with them), the logo
    // and its print size (as loadLogo()), the print colours, the taxes. A missing file leaves
    // the defaults, and a missing program settings file is written with them at once; the
    // prompts and the beep in force are the file's from now on. The values are those the
    // settings form then shows: its check boxes hold 0 or 1, its two paper options are one
    // group, the second tax's box is as the tax settings file has it, the postal code box is
    // empty in the international address style, and a shop's return-parts text is the file's
    // (empty without one). The phone files are read after the modem probe (loadPhone()).
    // Emits changed().
    void load(const DataStore& store, const QString& exeName);
    // The files a save writes: all of them (the settings form's save and return) or the
    // program settings file alone (the invoice's return to the menu).
    enum class Files { All, Program };
    // All: the files the settings form's save writes, in its order: business data, taxes,
    // program settings, print colours, the phone files (savePhone()), then the logo's
    // (storeLogo(), and the print size again while there is a logo); the print colour is then
    // the border colour. Program: the program settings file alone.
    void save(const DataStore& store, const QString& exeName, Files files = Files::All);

    // The business data file again, in force and shown; false, with nothing changed, when
    // there is no such file. Emits changed().
    bool reloadBusiness(const DataStore& store);
    // The return-parts text from its file: each item followed by a line break, or empty
    // when there is no file. Emits changed() when the text changes.
    void loadReturnParts(const DataStore& store);
    // Writes the return-parts text to its file.
    void saveReturnParts(const DataStore& store) const;

    // The picture "/CompanyLogo.txt" names (none when the file it names is gone; as it was
    // when there is no such file), then the print size of "/LogoSettings.txt". Without that
    // file the size is 1440 by 1440, written at once while there is a logo. Emits changed().
    void loadLogo(const DataStore& store);
    // With a picture file found in this run: its path to "/CompanyLogo.txt" (the file and its
    // backup copy replaced), then the print size while there is a logo. Otherwise nothing.
    void storeLogo(const DataStore& store) const;
    // No logo from now on and no found file; "/CompanyLogo.txt" and its backup copy are
    // deleted (the print size and its file stay). Emits changed(), then may throw DataError.
    void clearLogo(const DataStore& store);

    // After the modem probe: "/Phone.txt" gives the daisy-chain flag (False without the file)
    // and replaces ModemPort with its port, "/CallID.txt" the caller-identification flag; the
    // ports the probe found stay. A file that cannot be read, or an item that is unreadable,
    // is handed to `report` as it is met, and the reading goes on. Emits changed().
    using Report = std::function<void(const DataError&)>;
    void loadPhone(const DataStore& store, const Report& report);
    // "/Phone.txt" (flag and ModemPort) then "/CallID.txt", each replaced with its backup copy.
    void savePhone(const DataStore& store) const;

  signals:
    void changed();

  private:
    void readLogo(const DataStore& store);
    void writeLogoSize(const DataStore& store) const;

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
    bool m_logoFileStored = false;
    QString m_foundLogo;
    double m_logoWidth = 1440;
    double m_logoHeight = 1440;
    PhoneSettings m_phone;
};
