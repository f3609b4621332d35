#pragma once

#include "core/Money.h"

#include <QList>
#include <QString>

// The money of an invoice: sub-total, taxable sub-total, the two taxes (or the graduated
// scheme's tax and surcharge), the additional charge and the total. Every tax and the charge
// is rounded to whole cents where it is computed, so the total is the sum of what is shown.
namespace invoicetotals {

// The tax settings as the settings hold them: rates as typed ("4.0", "5,0"), the graduated
// box (0 off, 1 on, anything else no tax at all) and its two amounts as currency text.
struct TaxSettings {
    QString Rate1;
    QString Rate2;
    int ApplyGraduated = 0;
    QString Threshold;
    QString Surcharge;
    bool operator==(const TaxSettings&) const = default;
};

// One invoice line as read: its amount and whether it is taxable.
struct LineValue {
    Money amount;
    bool taxable = false;
};

struct Totals {
    Money Total;
    Money TaxableTotal;
    Money Tax;
    Money Tax2;
    // False when the sub-total is zero or less: the sub-total box is not updated then.
    bool showSubTotal = false;
};

// The leading number of a rate text, a period being the decimal point: "4.0" gives "4.0",
// "5,0" gives "5", " 7%" gives "7", "" and "abc" give "0".
QString leadingNumber(const QString& text);
// The amount taxed at a rate text, rounded to cents.
Money taxAt(Money taxable, const QString& rateText);

Totals calculate(const QList<LineValue>& lines, bool exempt, bool secondTax, const TaxSettings& settings);
// Total + Tax + Tax2 + the charge - the flat discount.
Money grandTotal(const Totals& totals, Money misc, Money flatDiscount = Money());
// The additional charge typed: nothing when the text is no amount; else rounded to cents.
std::optional<Money> charge(const QString& text);

} // namespace invoicetotals
