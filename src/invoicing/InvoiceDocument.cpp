#include "invoicing/InvoiceDocument.h"

#include <utility>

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
    shown.GrandTotal = invoicetotals::grandTotal(t, m_charge, m_flatDiscount);
    set(m_summary, shown);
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
    if (r < 1 || r > kMaxLines) return kNone;
    return m_rows[size_t(r - 1)];
}

InvoiceDocument::Row& InvoiceDocument::rowAt(int r) {
    return m_rows[size_t(r - 1)];
}

void InvoiceDocument::setCell(int r, int c, const QString& text) {
    if (r < 1 || r > kMaxLines || c < 0 || c > 5) return;
    set(rowAt(r).cells[size_t(c)], text);
}

void InvoiceDocument::setUnitsErased(int r, bool erased) {
    if (r < 1 || r > kMaxLines) return;
    set(rowAt(r).unitsErased, erased);
}

QList<InvoiceDocument::Cells> InvoiceDocument::lines() const {
    QList<Cells> out;
    for (int r = 1; r <= m_lineCount; ++r)
        out.append(row(r).cells);
    return out;
}

bool InvoiceDocument::addLine(const LineCells& cells) {
    if (m_lineCount >= kMaxLines) return false;
    const int r = m_lineCount + 1;
    Row& target = rowAt(r);
    for (size_t c = 0; c < 6; ++c)
        if (cells[c]) target.cells[c] = *cells[c];
    target.unitsErased = false; // a line written anew
    m_lineCount = r;
    changed();
    return true;
}

void InvoiceDocument::removeRow(int r) {
    if (r < 1 || r > kMaxLines) return;
    for (int i = r; i < kMaxLines; ++i)
        rowAt(i) = rowAt(i + 1);
    rowAt(kMaxLines) = Row();
    if (m_lineCount > 0) --m_lineCount;
    changed();
}

bool InvoiceDocument::moveLine(int r, int direction) {
    if (r < 1 || r > kMaxLines || cell(r, 0).isEmpty()) return false;
    int other = 0;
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

void InvoiceDocument::setDiscount(Money discount) {
    set(m_discount, discount);
}

void InvoiceDocument::setFlatDiscount(Money discount) {
    set(m_flatDiscount, discount);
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
    QList<invoicetotals::LineAmount> amounts;
    for (int r = 1; r <= m_lineCount; ++r)
        amounts.append({cell(r, 4), cell(r, 5)});
    return invoicetotals::calculate(amounts, m_exempt, m_secondTax, m_taxSettings);
}

void InvoiceDocument::showSubTotal() {
    const invoicetotals::Totals t = totals();
    if (!t.showSubTotal) return;
    Summary shown = m_summary;
    shown.Total = t.Total;
    set(m_summary, shown);
}

void InvoiceDocument::clearSummary() {
    set(m_summary, Summary());
}

void InvoiceDocument::setSummary(const Summary& summary) {
    set(m_summary, summary);
}
