/*
 * Stores the settings and tells listeners through changed(). Setters whose new value can be
 * compared emit only when the value really differs; the others always emit. load() fills every
 * field from its file, falling back to defaults, then emits once. save() writes the business, tax,
 * program and print-colour files in that order.
 */
#include "core/Settings.h"

#include "core/DataStore.h"

namespace {
// Returns whether `target` changed, so a setter emits changed() only on a real change; T needs
// operator==.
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

void Settings::setBusiness(const BusinessData& b) {
    m_business = b;
    emit changed();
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

void Settings::load(const DataStore& store, const QString& exeName) {
    m_program = ProgramSettings::read(store, exeName).value_or(ProgramSettings::defaults());
    m_business = BusinessData::read(store).value_or(BusinessData());
    // Derived from the business name and zip just read, so it must follow that read.
    m_addressStyle = ::InitAddressStyle(m_business.items[BusinessData::Name],
                                        m_business.items[BusinessData::Zip], AddressStyle::USA);
    m_taxes = TaxSettings::read(store).value_or(TaxSettings());
    m_printColors = PrintColors::read(store).value_or(PrintColors());
    m_returnParts = returnparts::read(store).value_or(returnparts::kDefaultText);
    // A single signal after every field is set, so listeners refill once from a consistent state.
    emit changed();
}

void Settings::save(const DataStore& store, const QString& exeName) const {
    m_business.write(store);
    m_taxes.write(store);
    m_program.write(store, exeName);
    m_printColors.write(store);
}
