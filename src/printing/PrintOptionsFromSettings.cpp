/*
 * Turns the settings in force into the PrintOptions a Printout reads while a document is drawn:
 * colours, font, logo and its size, the nine business items, address style, remittance slip, tax
 * headings and the shared print colour. Letterhead and WebSite keep their struct defaults.
 */
#include "printing/PrintOptionsFromSettings.h"

#include "state/Settings.h"

namespace printing {

PrintOptions PrintOptionsFromSettings(const Settings& settings) {
    PrintOptions o;
    const PrintColors& colors = settings.printColors();
    o.Color = colors.Color;
    o.BorderColor = colors.Border;
    o.TextColor = colors.Text;
    o.FontName = colors.Font;
    o.Logo = settings.logo();
    o.LogoWidth = settings.logoWidth();
    o.LogoHeight = settings.logoHeight();
    const BusinessData& business = settings.business();
    // Filled in this order from business.items, index 0 the name to index 8 the tax id.
    QString* fields[] = {&o.BusinessName,  &o.BusinessAddress1, &o.BusinessAddress2,
                         &o.BusinessCity,  &o.BusinessState,    &o.BusinessZip,
                         &o.BusinessPhone, &o.BusinessInfo,     &o.BusinessTaxId};
    for (int i = 0; i < 9; ++i)
        *fields[i] = business.items[i];
    o.BusinessUSAStyle = settings.usaStyle();
    // Business and customer address style both come from the one usaStyle setting.
    o.USAStyle = settings.usaStyle();
    o.RemittanceSlip = settings.program().Return;
    o.TaxHeading1 = settings.taxes().Heading1;
    o.TaxHeading2 = settings.taxes().Heading2;
    o.PrintColor = settings.printColor();
    return o;
}

} // namespace printing
