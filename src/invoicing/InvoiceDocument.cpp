/*
 * Holds the invoice being edited: header fields, kMaxLines rows of six text cells (units,
 * description, date, unit price, amount, taxable flag) with each row's parsed amount and taxable
 * flag, tax settings, the shown summary, the payment and three labor categories. Rows are numbered
 * from 1, and rows 1 to m_lineCount are the invoice's lines. Edits pass through set() or
 * setCell(), and changed() raises the revision and calls the change callback. finalize() marks the
 * current revision, and changed() carries that mark forward only for changes that keep it, namely
 * the payment and labor. Grid typing goes through typeKey, enter and reprice, which keep the
 * amount cell in step with units and price.
 */
#include "invoicing/InvoiceDocument.h"

#include "core/KeyFilters.h"

#include <QLocale>

#include <utility>

// With the mark at revision 7, a labor change made at 7 moves both the revision and the mark to 8.
// A cell edit moves only the revision to 8, leaving the mark behind at 7.
void InvoiceDocument::changed(bool keepFinalized) {
    const bool wasFinalized = isFinalized();
    ++m_revision;
    if (keepFinalized && wasFinalized) m_finalizedRevision = m_revision;
    if (m_onChange) m_onChange();
}

void InvoiceDocument::finalize() {
    const invoicetotals::Totals t = totals();
    Summary shown;
    shown.Total = t.Total;
    shown.Tax = t.Tax;
    shown.Tax2 = t.Tax2;
    // The grand total adds the charge and the flat discount to the line totals through
    // invoicetotals::grandTotal.
    shown.GrandTotal = invoicetotals::grandTotal(t, m_charge, m_flatDiscount);
    set(m_summary, shown);
    // The mark is set after the summary is stored, so any revision that storing it adds is the one
    // marked.
    m_finalizedRevision = m_revision;
    // Told even when the summary was already current: printing is allowed now.
    if (m_onChange) m_onChange();
}

void InvoiceDocument::setInvoiceNo(const QString& number) {
    set(m_invoiceNo, number);
}

void InvoiceDocument::setAccount(const QString& account) {
    set(m_account, account);
}

void InvoiceDocument::setSoldTo(const std::array<QString, 6>& soldTo) {
    set(m_soldTo, soldTo);
}

void InvoiceDocument::setTelephone(const QString& telephone) {
    set(m_telephone, telephone);
}

void InvoiceDocument::setReference(const QString& reference) {
    set(m_reference, reference);
}

void InvoiceDocument::setAttention(const QString& attention) {
    set(m_attention, attention);
}

void InvoiceDocument::setCreationDate(const QDate& date) {
    set(m_creationDate, date);
}

void InvoiceDocument::setAssociate(const QString& associate) {
    set(m_associate, associate);
}

const InvoiceDocument::Row& InvoiceDocument::row(int r) const {
    static const Row kNone;
    // Rows outside 1 to kMaxLines read as one shared empty row, so reads never index past the
    // array.
    if (r < 1 || r > kMaxLines) return kNone;
    return m_rows[size_t(r - 1)];
}

InvoiceDocument::Row& InvoiceDocument::rowAt(int r) {
    // No range check here; every caller has already checked that r lies in 1 to kMaxLines.
    return m_rows[size_t(r - 1)];
}

void InvoiceDocument::write(Row& row, int c, const QString& text) {
    row.cells[size_t(c)] = text;
    // The amount cell also sets the parsed amount that totals() sums, and the flag cell counts as
    // taxable only when it is exactly "True". No change is reported here; callers do that.
    if (c == 4) row.amount = Money::valueOf(text);
    if (c == 5) row.taxable = text == QLatin1String("True");
}

void InvoiceDocument::setCell(int r, int c, const QString& text) {
    if (r < 1 || r > kMaxLines || c < 0 || c > 5) return;
    Row& target = rowAt(r);
    // Writing the same text is no change: the revision is not raised.
    if (target.cells[size_t(c)] == text) return;
    write(target, c, text);
    changed();
}

QList<InvoiceDocument::Cells> InvoiceDocument::lines() const {
    QList<Cells> out;
    // Only the counted rows are returned, even though setCell can write cells in rows beyond the
    // count.
    for (int r = 1; r <= m_lineCount; ++r)
        out.append(row(r).cells);
    return out;
}

bool InvoiceDocument::addLine(const LineCells& cells) {
    if (m_lineCount >= kMaxLines) return false;
    const int r = m_lineCount + 1;
    Row& target = rowAt(r);
    for (int c = 0; c < 6; ++c)
        if (cells[size_t(c)]) write(target, c, *cells[size_t(c)]);
    target.unitsErased = false; // a line written anew
    m_lineCount = r;
    changed();
    return true;
}

void InvoiceDocument::removeRow(int r) {
    if (r < 1 || r > kMaxLines) return;
    // The rows below r move up by one and the last row is blanked. The count drops by one whenever
    // it is above zero.
    for (int i = r; i < kMaxLines; ++i)
        rowAt(i) = rowAt(i + 1);
    rowAt(kMaxLines) = Row();
    if (m_lineCount > 0) --m_lineCount;
    changed();
}

bool InvoiceDocument::moveLine(int r, int direction) {
    if (r < 1 || r > kMaxLines || cell(r, 0).isEmpty()) return false;
    int other = 0;
    // Direction 0 swaps with the next row, but only when that row has units; direction -1 swaps
    // with the row above. Any other value moves nothing.
    if (direction == 0 && r < kMaxLines && !cell(r + 1, 0).isEmpty())
        other = r + 1;
    else if (direction == -1 && r > 1)
        other = r - 1;
    if (other == 0) return false;
    std::swap(rowAt(r), rowAt(other));
    changed();
    return true;
}

void InvoiceDocument::clearLines() {
    m_rows.fill(Row());
    m_lineCount = 0;
    changed();
}

void InvoiceDocument::setExempt(bool exempt) {
    set(m_exempt, exempt);
}

void InvoiceDocument::setSecondTax(bool secondTax) {
    set(m_secondTax, secondTax);
}

void InvoiceDocument::setTaxSettings(const invoicetotals::TaxSettings& settings) {
    set(m_taxSettings, settings);
}

void InvoiceDocument::setCharge(Money charge) {
    set(m_charge, charge);
}

void InvoiceDocument::setTerms(const QString& terms) {
    set(m_terms, terms);
}

void InvoiceDocument::setPrepaid(bool prepaid) {
    set(m_prepaid, prepaid);
}

void InvoiceDocument::setPayment(const QString& amount, const QString& kind) {
    m_paidAmount = amount;
    m_paymentKind = kind;
    // The payment is the last step of the Finalize that asked for it.
    changed(true);
}

invoicetotals::Totals InvoiceDocument::totals() const {
    QList<invoicetotals::LineValue> amounts;
    for (int r = 1; r <= m_lineCount; ++r)
        amounts.append({row(r).amount, row(r).taxable});
    return invoicetotals::calculate(amounts, m_exempt, m_secondTax, m_taxSettings);
}

void InvoiceDocument::showSubTotal() {
    const invoicetotals::Totals t = totals();
    // Only Total is updated, and the tax and grand-total fields stay as they were; nothing changes
    // when the totals show no subtotal.
    if (!t.showSubTotal) return;
    Summary shown = m_summary;
    shown.Total = t.Total;
    set(m_summary, shown);
}

void InvoiceDocument::clearSummary() {
    set(m_summary, Summary());
}

// ---------------------------------------------------------------------------------------------
// The kinds of line

namespace {
QString trueFalse(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A line's unit price is the price its cell shows, in whole cents: the amount is the units
// times that price, so that every printed line multiplies out, also for a price typed or
// listed with more decimals.
Money shownPrice(Money price) {
    return price.roundedToCents();
}
} // namespace

bool InvoiceDocument::addAppointmentService(const QString& description, const QString& date, Money charge,
                                            bool taxable) {
    const QString amount = charge.toCurrencyText();
    // The units are "1", and both the price and the amount are the charge.
    return addLine({QStringLiteral("1"), description, date, amount, amount, trueFalse(taxable)});
}

bool InvoiceDocument::addSoldItem(const QString& quantity, const QString& description, Money price,
                                  bool taxable) {
    price = shownPrice(price);
    // Units that do not read as a number give an amount of zero rather than a refusal.
    const Money amount = Money::timesQuantity(quantity.trimmed(), price).value_or(Money());
    return addLine({quantity, description, std::nullopt, price.toCurrencyText(), amount.toCurrencyText(),
                    trueFalse(taxable)});
}

InvoiceDocument::Post InvoiceDocument::postService(const QString& description, Money price,
                                                   const QString& date, bool taxable) {
    const QString priceText = price.toCurrencyText();
    if (!addLine({std::nullopt, description, date, priceText, priceText, trueFalse(taxable)}))
        return Post::Full;
    return Post::Posted;
}

std::optional<Money> InvoiceDocument::volumePrice(const QString& units, const VolumePrice& volume) {
    bool ok = false;
    // The count is read in the C locale, so "12.5" is read with a dot. With a volume quantity of
    // 10, units "12" get the volume price and "9" do not; a quantity of 0 never does.
    const double count = QLocale::c().toDouble(units.trimmed(), &ok);
    if (!ok || volume.quantity == 0 || count < double(volume.quantity)) return std::nullopt;
    return volume.price;
}

InvoiceDocument::ItemPost InvoiceDocument::postItem(const QString& units, const QString& description,
                                                    Money price, const std::optional<VolumePrice>& volume,
                                                    bool taxable) {
    ItemPost out;
    if (isFull()) {
        out.result = Post::Full;
        return out;
    }
    // Units that do not read as a number make no amount.
    if (units.isEmpty() || !Money::timesQuantity(units.trimmed(), Money())) {
        out.result = Post::UnitsRefused;
        return out;
    }
    if (volume) {
        if (const std::optional<Money> discount = volumePrice(units, *volume)) {
            price = *discount;
            out.discounted = true;
        }
    }
    price = shownPrice(price);
    const std::optional<Money> amount = Money::timesQuantity(units.trimmed(), price);
    if (!amount) {
        out.result = Post::UnitsRefused; // beyond the money range
        return out;
    }
    addLine({units, description, std::nullopt, price.toCurrencyText(), amount->toCurrencyText(),
             trueFalse(taxable)});
    return out;
}

// ---------------------------------------------------------------------------------------------
// Editing lines in the grid

bool InvoiceDocument::isLabor(const QString& units) {
    // Labor lines are marked by units ending in " Hrs", as postLabor writes them.
    return units.contains(QLatin1String("Hrs"));
}

bool InvoiceDocument::reprice(int r, bool formatPrice) {
    const QString units = cell(r, 0);
    const QString priceText = cell(r, 3);
    // An empty price and labor lines are left untouched and count as fine. False comes back only
    // for a price that will not parse (its amount is set to zero) or for units times price that
    // fails.
    if (priceText.isEmpty() || isLabor(units)) return true;
    const std::optional<Money> typed = Money::parse(priceText);
    if (!typed) {
        setCell(r, 4, Money::zeroText());
        return false;
    }
    // The amount follows the price as Enter shows it, also while the price is still being typed.
    const Money price = shownPrice(*typed);
    if (formatPrice) setCell(r, 3, price.toCurrencyText());
    if (units.isEmpty()) {
        // A line that never had units is priced whole; one whose units were erased waits
        // for new units.
        setCell(r, 4, unitsErased(r) ? Money::zeroText() : price.toCurrencyText());
        return true;
    }
    const std::optional<Money> amount = Money::timesQuantity(units.trimmed(), price);
    setCell(r, 4, amount.value_or(Money()).toCurrencyText());
    return amount.has_value();
}

InvoiceDocument::Key InvoiceDocument::typeKey(int r, int c, QChar key) {
    if (r < 1 || r > kMaxLines) return Key::Ignored;
    if (isLabor(cell(r, 0))) return Key::LaborLine;
    // Only the units cell and the price cell can be typed in; labor rows report LaborLine whatever
    // the column.
    if (c != 0 && c != 3) return Key::Ignored;
    const QString text = cell(r, c);
    // Backspace clears the whole cell, not the last character. The price becomes the zero text,
    // the units become empty and are marked as erased, and the amount drops to zero.
    if (key == keyfilters::kBackspace) {
        if (c == 3) {
            setCell(r, 3, Money::zeroText());
        } else {
            setCell(r, 0, QString());
            set(rowAt(r).unitsErased, true);
        }
        setCell(r, 4, Money::zeroText());
        return Key::Typed;
    }
    if (c == 3) {
        // A zero price counts as empty, so the first digit typed replaces it rather than being
        // appended.
        const QString price = text == Money::zeroText() ? QString() : text;
        // The price takes ASCII digits and a single '.'; after "12." a second '.' is refused.
        if (key == QLatin1Char('.') ? price.contains(QLatin1Char('.'))
                                    : !key.isDigit() || key.unicode() > 127) {
            // A zero price is emptied by the key, taken or not.
            if (price.isEmpty()) setCell(r, 3, price);
            return Key::Refused;
        }
        setCell(r, 3, price + key);
    } else {
        // The units cell takes only keys that keyfilters::digit passes.
        if (keyfilters::digit(key) != keyfilters::Verdict::Pass) return Key::Refused;
        setCell(r, 0, text + key);
        set(rowAt(r).unitsErased, false);
    }
    // The amount follows every edit, so no line shows units and price without their amount.
    if (!cell(r, 0).isEmpty() || c == 3) reprice(r, false);
    return Key::Typed;
}

bool InvoiceDocument::enter(int r) {
    // Rows without units or without a price are accepted as they are; the others are repriced and
    // their price is formatted.
    if (r < 1 || r > kMaxLines || cell(r, 0).isEmpty() || cell(r, 3).isEmpty()) return true;
    return reprice(r, true);
}

void InvoiceDocument::toggleTaxable(int r) {
    // Only rows that have units can have their taxable flag switched.
    if (r < 1 || r > kMaxLines || cell(r, 0).isEmpty()) return;
    setCell(r, 5, cell(r, 5) == QLatin1String("True") ? QStringLiteral("False") : QStringLiteral("True"));
}

// ---------------------------------------------------------------------------------------------
// Labor: its entries change no total, so a finalized invoice stays finalized.

void InvoiceDocument::setLaborOffers(const QList<LaborOffer>& offers) {
    // Offers not listed are switched off but keep their hours, rate and charge. Indexes outside 0
    // to 2 are skipped.
    std::array<Labor, 3> next = m_labor;
    for (Labor& l : next)
        l.offered = false;
    for (const LaborOffer& o : offers) {
        if (o.index < 0 || o.index > 2) continue;
        next[size_t(o.index)].offered = true;
        next[size_t(o.index)].rate = o.rate;
    }
    setLabor(next, m_laborTotal);
}

void InvoiceDocument::setLaborHours(int i, const QString& hours) {
    if (i < 0 || i > 2) return;
    std::array<Labor, 3> next = m_labor;
    next[size_t(i)].hours = hours;
    setLabor(next, m_laborTotal);
}

bool InvoiceDocument::enterLaborHours(int i) {
    if (i < 0 || i > 2) return true;
    std::array<Labor, 3> next = m_labor;
    Labor& l = next[size_t(i)];
    const QString hours = l.hours.trimmed();
    // An emptied box is no hours at all.
    const std::optional<Money> charge =
        hours.isEmpty() ? std::optional<Money>(Money()) : Money::timesQuantity(hours, l.rate);
    // Hours that do not read as a number are reset to "0" and the old charge is kept, and the call
    // returns false.
    if (charge)
        l.charge = *charge;
    else
        l.hours = QStringLiteral("0");
    setLabor(next, m_laborTotal);
    return charge.has_value();
}

void InvoiceDocument::tabulateLabor() {
    for (int i = 0; i < 3; ++i)
        if (m_labor[size_t(i)].offered && m_labor[size_t(i)].hours.trimmed().isEmpty()) enterLaborHours(i);
    Money sum;
    for (const Labor& l : m_labor)
        sum += l.charge;
    setLabor(m_labor, sum);
}

InvoiceDocument::Post InvoiceDocument::postLabor(const QList<LaborOffer>& offers, bool taxable) {
    QList<LaborOffer> charged;
    // Offers are collected in index order, only for categories with a charge, and only the first
    // offer for each index is taken.
    for (int i = 0; i < 3; ++i)
        for (const LaborOffer& o : offers)
            if (o.index == i && m_labor[size_t(i)].charge != Money()) {
                charged.append(o);
                break;
            }
    // All the charged categories or none.
    if (m_lineCount + charged.size() > kMaxLines) return Post::Full;
    for (const LaborOffer& o : charged) {
        const Labor& l = m_labor[size_t(o.index)];
        // The " Hrs" suffix makes isLabor recognize the line, so grid typing leaves it alone.
        addLine({l.hours + QStringLiteral(" Hrs"), o.heading, std::nullopt, o.rateText,
                 l.charge.toCurrencyText(), trueFalse(taxable)});
    }
    return Post::Posted;
}

void InvoiceDocument::clearLabor() {
    std::array<Labor, 3> next = m_labor;
    for (Labor& l : next) {
        // Only offered categories are reset, but the labor total goes to zero regardless.
        if (!l.offered) continue;
        l.hours = QStringLiteral("0");
        l.charge = Money();
    }
    setLabor(next, Money());
}

void InvoiceDocument::setLabor(const std::array<Labor, 3>& labor, Money total) {
    // Nothing is reported when neither the categories nor the total changed. Otherwise the change
    // keeps an existing finalization.
    if (labor == m_labor && total == m_laborTotal) return;
    m_labor = labor;
    m_laborTotal = total;
    changed(true);
}
