#include "state/Settings.h"

#include "core/DataStore.h"

namespace {
template <class T> bool assign(T& target, const T& value) {
    if (target == value) return false;
    target = value;
    return true;
}
} // namespace

void Settings::setProgram(const ProgramSettings& s) {
    m_program = s;
    emit changed();
}

void Settings::setWorkWeek(int code) {
    if (assign(m_program.WorkWeek, code)) emit changed();
}

void Settings::setShowPrompts(bool on) {
    if (assign(m_showPrompts, on)) emit changed();
}

void Settings::setBeepOnError(bool on) {
    if (assign(m_beepOnError, on)) emit changed();
}

void Settings::setPrintColor(qint32 color) {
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

void Settings::setLogo(const QImage& logo, double width, double height) {
    m_logo = logo;
    m_logoWidth = width;
    m_logoHeight = height;
    emit changed();
}

void Settings::setPhone(const PhoneSettings& p) {
    if (assign(m_phone, p)) emit changed();
}

Settings::Found Settings::load(const DataStore& store, const QString& exeName) {
    Found found;
    const auto business = BusinessData::read(store);
    found.business = business.has_value();
    m_business = business.value_or(BusinessData());
    m_shownBusiness = m_business;
    const auto program = ProgramSettings::read(store, exeName);
    found.program = program.has_value();
    m_program = program.value_or(ProgramSettings::defaults());
    m_showPrompts = m_program.Prompts != 0;
    m_beepOnError = m_program.Alarms != 0;
    m_addressStyle = ::InitAddressStyle(m_business.items[BusinessData::Name],
                                        m_business.items[BusinessData::Zip], AddressStyle::USA);
    const auto colors = PrintColors::read(store);
    found.printColors = colors.has_value();
    m_printColors = colors.value_or(PrintColors());
    m_printColor = m_printColors.Border;
    const auto taxes = TaxSettings::read(store);
    found.taxes = taxes.has_value();
    m_taxes = taxes.value_or(TaxSettings());
    const auto returnParts = returnparts::read(store);
    found.returnParts = returnParts.has_value();
    m_returnParts = returnParts.value_or(returnparts::kDefaultText);
    emit changed();
    return found;
}

void Settings::save(const DataStore& store, const QString& exeName) const {
    m_business.write(store);
    m_taxes.write(store);
    m_program.write(store, exeName);
    m_printColors.write(store);
}
