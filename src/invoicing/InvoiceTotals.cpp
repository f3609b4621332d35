/*
 * Works out an invoice's money. Line amounts are summed into a sub-total and a taxable sub-total,
 * then taxed either at two flat rates or by the graduated scheme. The grand total adds the taxes
 * and the charge and takes off the discount. Rate texts pass through leadingNumber before taxAt
 * applies them.
 */
#include "invoicing/InvoiceTotals.h"

namespace invoicetotals {

// Skips leading blanks and takes one sign, then digits and at most one period, stopping at the
// first other character. For example "1.2.3" gives "1.2". A sign or period with no digit, such as
// "-" or ".", gives "0".
QString leadingNumber(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    QString out;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) out += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !point) {
            point = true;
            out += c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            out += c;
        } else {
            break;
        }
    }
    return digits ? out : QStringLiteral("0");
}

Money taxAt(Money taxable, const QString& rateText) {
    // A rate that timesPercent cannot apply gives a default Money rather than an error.
    return taxable.timesPercent(leadingNumber(rateText)).value_or(Money());
}

Totals calculate(const QList<LineValue>& lines, bool exempt, bool secondTax, const TaxSettings& settings) {
    Totals t;
    for (const LineValue& line : lines) {
        t.Total += line.amount;
        if (!exempt && line.taxable) t.TaxableTotal += line.amount;
    }
    // A sub-total of zero or less returns with no tax and showSubTotal false.
    if (t.Total <= Money()) return t;
    t.showSubTotal = true;
    // Exempt invoices, and invoices with no taxable lines, show the sub-total but carry no tax.
    if (t.TaxableTotal == Money()) return t;
    // Any ApplyGraduated value other than 0 or 1 falls through both branches, so no tax is
    // charged.
    if (settings.ApplyGraduated == 0) {
        t.Tax = taxAt(t.TaxableTotal, settings.Rate1);
        if (secondTax) t.Tax2 = taxAt(t.TaxableTotal, settings.Rate2);
    } else if (settings.ApplyGraduated == 1) {
        // Strictly above the threshold: Rate2 plus the surcharge as Tax2. With a threshold of
        // 100.00, a taxable total of exactly 100.00 takes Rate1 only. The graduated scheme ignores
        // secondTax.
        if (t.TaxableTotal > Money::valueOf(settings.Threshold)) {
            t.Tax = taxAt(t.TaxableTotal, settings.Rate2);
            t.Tax2 = Money::valueOf(settings.Surcharge).roundedToCents();
        } else {
            t.Tax = taxAt(t.TaxableTotal, settings.Rate1);
        }
    }
    return t;
}

Money grandTotal(const Totals& totals, Money misc, Money flatDiscount) {
    // The flat discount is subtracted last, so the result can fall below zero.
    return totals.Total + totals.Tax + totals.Tax2 + misc - flatDiscount;
}

std::optional<Money> charge(const QString& text) {
    const std::optional<Money> m = Money::parse(text);
    if (!m) return std::nullopt;
    return m->roundedToCents();
}

} // namespace invoicetotals
