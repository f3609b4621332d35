/*
 * Keeps the program's settings both in memory and on file: the business data and a shown copy of
 * it, the program options, the taxes, the print colours, the return-parts text, the logo and the
 * phone options. load reads every file in a fixed order and brings the values into the form the
 * settings form shows, and save writes them back. Most setters emit changed only when a value
 * really changes, so the forms refresh from that signal.
 */
#include "state/Settings.h"

#include "core/DataError.h"
#include "core/DataStore.h"

#include <QFileInfo>

namespace {
// Returns whether the value differed; assigning an equal value leaves the target alone and lets
// the caller skip the signal.
template <class T> bool assign(T& target, const T& value) {
    if (target == value) return false;
    target = value;
    return true;
}

// Any non-zero value counts as ticked: 0 stays 0, while 1, -1 and 5 all become 1.
int tick(int value) {
    return value != 0 ? 1 : 0;
}

// The program settings as the settings form shows them once loaded: a check box holds 0 or 1,
// the two paper options are one group (the remittance slip wins when both are stored), and the
// second tax's box ends as the tax settings file, read after the program settings, has it.
ProgramSettings asShown(ProgramSettings s, const TaxSettings& taxes) {
    for (int* box : {&s.SalesItems, &s.Services, &s.Labor, &s.Shipping, &s.Misc, &s.ManualInvoiceNo,
                     &s.ApplyGraduated, &s.Prompts, &s.Alarms})
        *box = tick(*box);
    // When both are stored as 1, Plain becomes false and Return stays 1, so only one paper option
    // remains set.
    s.Plain = s.Plain && !s.Return;
    s.Apply2ndTax = tick(taxes.Apply2nd);
    return s;
}
} // namespace

// setProgram, setBusiness, setTaxes, setPrintColors and setFoundLogo emit changed on every call,
// even with an equal value.
void Settings::setProgram(const ProgramSettings& s) {
    m_program = s;
    emit changed();
}

void Settings::setWorkWeek(int code) {
    if (assign(m_program.WorkWeek, code)) emit changed();
}

void Settings::setPrintColor(qint32 color) {
    // Sets the print colour without emitting changed; load and a full save reset it to the Border
    // colour.
    m_printColor = color;
}

void Settings::setBusiness(const BusinessData& b) {
    m_business = b;
    m_shownBusiness = b;
    emit changed();
}

void Settings::setShownBusiness(const BusinessData& b) {
    if (assign(m_shownBusiness, b)) emit changed();
}

void Settings::setAddressStyle(AddressStyle style) {
    if (assign(m_addressStyle, style)) emit changed();
}

void Settings::setTaxes(const TaxSettings& t) {
    m_taxes = t;
    emit changed();
}

void Settings::setPrintColors(const PrintColors& p) {
    m_printColors = p;
    emit changed();
}

void Settings::setReturnPartsText(const QString& text) {
    if (assign(m_returnParts, text)) emit changed();
}

void Settings::setTaxCustomItems(bool taxed) {
    if (assign(m_taxCustomItems, taxed)) emit changed();
}

void Settings::setFoundLogo(const QString& path, const QImage& picture) {
    m_foundLogo = path;
    m_logo = picture;
    emit changed();
}

void Settings::setLogoSize(double width, double height) {
    if (m_logoWidth == width && m_logoHeight == height) return;
    m_logoWidth = width;
    m_logoHeight = height;
    emit changed();
}

void Settings::setPhone(const PhoneSettings& p) {
    if (assign(m_phone, p)) emit changed();
}

void Settings::load(const DataStore& store, const QString& exeName) {
    m_business = BusinessData::read(store).value_or(BusinessData());
    m_shownBusiness = m_business;
    const auto program = ProgramSettings::read(store, exeName);
    m_program = program.value_or(ProgramSettings::defaults());
    // When the program settings are missing, the defaults are used and written at once, so the
    // next start finds a file.
    if (!program) m_program.write(store, exeName);
    // Prompts and alarms are read from the raw stored values, before asShown reduces them to 0 or
    // 1; either way, any non-zero value counts as on.
    m_showPrompts = m_program.Prompts != 0;
    m_beepOnError = m_program.Alarms != 0;
    // A shop's form loads its return-parts text; another keeps the text it starts with.
    if (m_program.ShopRepair)
        m_returnParts = returnparts::read(store).value_or(QString());
    else
        m_returnParts = returnparts::kDefaultText;
    readLogo(store);
    m_addressStyle = ::InitAddressStyle(m_business.items[BusinessData::Name],
                                        m_business.items[BusinessData::Zip], AddressStyle::USA);
    // Only the shown copy loses its zip for an international address; m_business keeps it, so a
    // save writes the stored zip back.
    if (m_addressStyle == AddressStyle::International) m_shownBusiness.items[BusinessData::Zip].clear();
    m_printColors = PrintColors::read(store).value_or(PrintColors());
    m_printColor = m_printColors.Border;
    m_taxes = TaxSettings::read(store).value_or(TaxSettings());
    m_taxes.Apply1st = tick(m_taxes.Apply1st);
    m_taxes.Apply2nd = tick(m_taxes.Apply2nd);
    // Runs after the tax file is read, so the second tax's box comes from the tax file and not
    // from the program file.
    m_program = asShown(m_program, m_taxes);
    emit changed();
}

void Settings::save(const DataStore& store, const QString& exeName, Files files) {
    // Files::Program writes only the program file and leaves the print colour alone; any other
    // value writes every file and then resets the print colour to Border.
    if (files == Files::Program) {
        m_program.write(store, exeName);
        return;
    }
    m_business.write(store);
    m_taxes.write(store);
    m_program.write(store, exeName);
    m_printColors.write(store);
    savePhone(store);
    storeLogo(store);
    writeLogoSize(store);
    m_printColor = m_printColors.Border;
}

bool Settings::reloadBusiness(const DataStore& store) {
    const auto data = BusinessData::read(store);
    // When the business file yields nothing, the settings stay unchanged and no signal is emitted.
    if (!data) return false;
    setBusiness(*data);
    return true;
}

void Settings::loadReturnParts(const DataStore& store) {
    setReturnPartsText(returnparts::read(store).value_or(QString()));
}

void Settings::saveReturnParts(const DataStore& store) const {
    returnparts::write(store, m_returnParts);
}

void Settings::loadLogo(const DataStore& store) {
    readLogo(store);
    emit changed();
}

void Settings::readLogo(const DataStore& store) {
    // With no stored path, m_logo is left untouched and keeps any picture it already held.
    if (const auto path = companylogo::read(store)) {
        m_logoFileStored = true;
        // A stored path whose file is gone gives no logo, without a message.
        QImage picture;
        if (QFileInfo(*path).isFile()) picture.load(*path);
        m_logo = picture;
    } else {
        m_logoFileStored = false;
    }
    if (const auto size = LogoSize::read(store)) {
        m_logoWidth = size->Width;
        m_logoHeight = size->Height;
    } else {
        // Without a stored size, 1440 by 1440 is used; writeLogoSize stores that size only when a
        // logo was loaded, because it returns on a null picture.
        m_logoWidth = 1440;
        m_logoHeight = 1440;
        writeLogoSize(store);
    }
}

void Settings::writeLogoSize(const DataStore& store) const {
    if (m_logo.isNull()) return;
    LogoSize size;
    size.Width = m_logoWidth;
    size.Height = m_logoHeight;
    size.write(store);
}

void Settings::storeLogo(const DataStore& store) const {
    // Only a logo found through setFoundLogo is written; otherwise the stored path stays as it is.
    if (m_foundLogo.isEmpty()) return;
    companylogo::write(store, m_foundLogo);
    writeLogoSize(store);
}

void Settings::clearLogo(const DataStore& store) {
    m_logo = QImage();
    m_foundLogo.clear();
    // Listeners see the logo gone before the file is deleted; if the deletion throws, the
    // in-memory logo is already cleared.
    emit changed();
    store.DeleteDataFile(companylogo::kFile);
}

void Settings::loadPhone(const DataStore& store, const Report& report) {
    // An empty file: an item that could not be read has been told with its place as it was read.
    auto reportEmpty = [&](const QString& file) {
        report(DataError(QStringLiteral("An item of %1 could not be read; its default is used.").arg(file),
                         file));
    };
    try {
        // The current ModemPort is passed to the reader; with no phone file, only
        // PhoneDaisyChained is reset and the port is kept. Each file has its own try block, so an
        // error in one file is reported and the other is still read.
        if (const auto items = phonefile::read(store, m_phone.ModemPort)) {
            m_phone.PhoneDaisyChained = items->PhoneDaisyChained;
            m_phone.ModemPort = items->ModemPort;
            if (items->damaged && !items->fault) reportEmpty(phonefile::kFile);
        } else {
            m_phone.PhoneDaisyChained = false;
        }
    } catch (const DataError& e) {
        report(e);
    }
    try {
        if (const auto item = callidfile::read(store)) {
            m_phone.CallerIdEnabled = item->CallerIdEnabled;
            if (item->damaged && !item->fault) reportEmpty(callidfile::kFile);
        }
    } catch (const DataError& e) {
        report(e);
    }
    emit changed();
}

void Settings::savePhone(const DataStore& store) const {
    phonefile::write(store, m_phone.PhoneDaisyChained, m_phone.ModemPort);
    callidfile::write(store, m_phone.CallerIdEnabled);
}
