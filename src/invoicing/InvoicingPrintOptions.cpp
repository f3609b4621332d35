/*
 * Gathers the print options for invoicing at the moment of the call. Colours and tax headings come
 * from the setup form's current controls, the date style from the data folder's settings, and the
 * business name, address, phone, tax id and print colour from the shared business data.
 */
#include "invoicing/InvoicingPrintOptions.h"

#include "core/BusinessData.h"
#include "setup/frmSetup.h"
#include "platform/App.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

printing::PrintOptions invoicingPrintOptions(App& app) {
    printing::PrintOptions o;
    frmSetup& setup = app.form<frmSetup>();
    o.Color = setup.ckColor->isChecked();
    o.BorderColor = setup.BorderColor();
    o.TextColor = setup.TextColor();
    o.USAStyle = app.data().settings().usaStyle();
    // The business block uses the same date style as the rest of the printout.
    o.BusinessUSAStyle = o.USAStyle;
    o.TaxHeading1 = setup.cboTaxHeading1->currentText();
    o.TaxHeading2 = setup.cboTaxHeading2->currentText();
    const Shared& s = app.data().shared();
    o.BusinessName = s.BusinessName;
    o.BusinessAddress1 = s.BusinessAddress1;
    o.BusinessAddress2 = s.BusinessAddress2;
    o.BusinessCity = s.BusinessCity;
    o.BusinessState = s.BusinessState;
    o.BusinessZip = s.BusinessZip;
    o.BusinessPhone = s.BusinessPhone;
    o.BusinessInfo = s.BusinessInfo;
    o.BusinessTaxId = s.BusinessTaxId;
    o.PrintColor = s.PrintColor;
    return o;
}
