#pragma once

#include "core/Money.h"
#include "invoicing/InvoiceTotals.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The invoice being edited: who is billed, its lines, the charge, the discounts, the taxes, the
// pre-payment, the terms, the totals Finalize showed, and a revision. Every change goes through
// one routine that raises the revision; Finalize records the revision it checked, so the invoice
// prints and posts only while nothing has changed since. The invoice form shows and edits it;
// printing and posting read it.
class InvoiceDocument {
  public:
    // The line rows of the grid: rows 1 to 100.
    static constexpr int kMaxLines = 100;
    // Units, description, service date, unit price, amount, taxable ("True" or "False").
    using Cells = std::array<QString, 6>;
    // The cells a post writes; a cell without a value keeps what the row holds.
    using LineCells = std::array<std::optional<QString>, 6>;

    struct Row {
        Cells cells;
        // Units emptied by Backspace: a price edit keeps a zero amount until units are typed again.
        bool unitsErased = false;
    };

    // The totals the summary shows: what prints and posts once finalized.
    struct Summary {
        Money Total;
        Money Tax;
        Money Tax2;
        Money GrandTotal;
        bool operator==(const Summary&) const = default;
    };

    // Called after every change (the form redraws what it shows).
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // The revision: raised by every change.
    quint64 revision() const { return m_revision; }
    // Raises the revision without a change of data: something the totals depend on is being
    // edited (the charge box), so printing must wait for Finalize.
    void requireFinalize() { changed(); }
    // Computes the totals, shows them in the summary and records the revision.
    void finalize();
    // True while nothing has changed since Finalize.
    bool isFinalized() const { return m_finalizedRevision && *m_finalizedRevision == m_revision; }

    // Who is billed.
    const QString& invoiceNo() const { return m_invoiceNo; }
    void setInvoiceNo(const QString& number);
    const QString& account() const { return m_account; }
    void setAccount(const QString& account);
    // Name, address, apartment, city, state, zip.
    const std::array<QString, 6>& soldTo() const { return m_soldTo; }
    void setSoldTo(const std::array<QString, 6>& soldTo);
    const QString& telephone() const { return m_telephone; }
    void setTelephone(const QString& telephone);
    const QString& reference() const { return m_reference; }
    void setReference(const QString& reference);
    const QString& attention() const { return m_attention; }
    void setAttention(const QString& attention);
    const QDate& creationDate() const { return m_creationDate; }
    void setCreationDate(const QDate& date);
    const QString& associate() const { return m_associate; }
    void setAssociate(const QString& associate);

    // The lines: rows 1 to lineCount() of the grid. Rows past the last line may hold cells
    // typed or picked there; a line posted into such a row keeps the cells its post does not
    // write.
    int lineCount() const { return m_lineCount; }
    const Row& row(int r) const;
    QString cell(int r, int c) const { return row(r).cells[size_t(c)]; }
    void setCell(int r, int c, const QString& text);
    bool unitsErased(int r) const { return row(r).unitsErased; }
    void setUnitsErased(int r, bool erased);
    // The lines' cells, rows 1 to lineCount().
    QList<Cells> lines() const;
    // Writes a line into row lineCount() + 1; false, with nothing written, when the invoice is full.
    bool addLine(const LineCells& cells);
    // Removes row r; the rows under it move up and the last row is emptied.
    void removeRow(int r);
    // The arrows beside the lines: row r changes places with the row below (direction 0) or
    // above (-1), its cells, flags and amounts whole. Nothing moves when row r has no units,
    // when moving up from row 1, down from the last row or onto a row without units, or for any
    // other direction. False when nothing moved.
    bool moveLine(int r, int direction);
    // Empties every row.
    void clearLines();

    // Options and charges.
    bool exempt() const { return m_exempt; }
    void setExempt(bool exempt);
    bool secondTax() const { return m_secondTax; }
    void setSecondTax(bool secondTax);
    const invoicetotals::TaxSettings& taxSettings() const { return m_taxSettings; }
    void setTaxSettings(const invoicetotals::TaxSettings& settings);
    Money charge() const { return m_charge; }
    void setCharge(Money charge);
    Money discount() const { return m_discount; }
    void setDiscount(Money discount);
    Money flatDiscount() const { return m_flatDiscount; }
    void setFlatDiscount(Money discount);
    const QString& terms() const { return m_terms; }
    void setTerms(const QString& terms);

    // Pre-payment: the option, then the amount paid and the kind of payment entered after
    // Finalize. Entering them changes no total: a finalized invoice stays finalized.
    bool prepaid() const { return m_prepaid; }
    void setPrepaid(bool prepaid);
    const QString& paidAmount() const { return m_paidAmount; }
    const QString& paymentKind() const { return m_paymentKind; }
    void setPayment(const QString& amount, const QString& kind);

    // The totals as the lines, the options and the tax settings give them now.
    invoicetotals::Totals totals() const;
    // The summary: what Finalize showed, or zeros once cleared.
    const Summary& summary() const { return m_summary; }
    // Shows the sub-total of the lines in the summary (the taxes wait for Finalize); a
    // sub-total of zero or less leaves it as it is.
    void showSubTotal();
    void clearSummary();
    // Totals given whole, as an invoice made elsewhere states them.
    void setSummary(const Summary& summary);

  private:
    // The one routine every change goes through. A change that keeps the invoice finalized
    // (the payment entered after Finalize) says so.
    void changed(bool keepFinalized = false);
    template <class T> void set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed();
    }
    Row& rowAt(int r);

    quint64 m_revision = 0;
    std::optional<quint64> m_finalizedRevision;
    std::function<void()> m_onChange;

    QString m_invoiceNo;
    QString m_account;
    std::array<QString, 6> m_soldTo;
    QString m_telephone;
    QString m_reference;
    QString m_attention;
    QDate m_creationDate;
    QString m_associate;

    std::array<Row, kMaxLines> m_rows{};
    int m_lineCount = 0;

    bool m_exempt = false;
    bool m_secondTax = false;
    invoicetotals::TaxSettings m_taxSettings;
    Money m_charge;
    Money m_discount;
    Money m_flatDiscount;
    QString m_terms;
    bool m_prepaid = false;
    QString m_paidAmount;
    QString m_paymentKind;
    Summary m_summary;
};
