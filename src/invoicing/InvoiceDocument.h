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

    // A row of the grid: each cell's text as it stands, and beside it the values the totals
    // take, read from the amount and taxable cells when they are written.
    struct Row {
        Cells cells;
        Money amount;
        bool taxable = false;
        // Units emptied by Backspace: a price edit keeps a zero amount until units are typed again.
        bool unitsErased = false;
    };

    // The volume price of a catalogue entry: its price once the units reach the quantity (a
    // quantity of 0 has none).
    struct VolumePrice {
        qint32 quantity = 0;
        Money price;
    };

    // How a post of a line ended.
    enum class Post {
        Posted,
        Full,        // the invoice holds kMaxLines lines: nothing written
        UnitsRefused // units empty, not a number, or an amount beyond the money range
    };
    struct ItemPost {
        Post result = Post::Posted;
        // The volume price was taken.
        bool discounted = false;
    };

    // What a key typed into a cell of the grid did.
    enum class Key {
        Ignored,  // a column that takes no typing, or no line row
        Typed,    // the cell changed; the amount follows
        Refused,  // not taken: a beep
        LaborLine // a labor line takes no typing
    };

    // A labor category as the catalogue offers it (the index is its place, 0 to 2).
    struct LaborOffer {
        int index = 0;
        QString heading;
        QString rateText;
        Money rate;
    };
    // A labor category of the invoice: offered or not, its rate, the hours typed and the charge.
    struct Labor {
        bool offered = false;
        Money rate;
        QString hours = QStringLiteral("0");
        Money charge;
        bool operator==(const Labor&) const = default;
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
    bool isFull() const { return m_lineCount >= kMaxLines; }
    const Row& row(int r) const;
    QString cell(int r, int c) const { return row(r).cells[size_t(c)]; }
    void setCell(int r, int c, const QString& text);
    bool unitsErased(int r) const { return row(r).unitsErased; }
    // The lines' cells, rows 1 to lineCount().
    QList<Cells> lines() const;
    // Writes a line into row lineCount() + 1; false, with nothing written, when the invoice is full.
    bool addLine(const LineCells& cells);

    // The kinds of line. Each is written into row lineCount() + 1 and leaves the cells it does
    // not write as the row holds them; each is refused, with nothing written, on a full invoice.
    // A service of the appointment: one unit at its charge on the appointment's date.
    bool addAppointmentService(const QString& description, const QString& date, Money charge, bool taxable);
    // An item sold with the appointment: the quantity as it stands times the price (no amount
    // when the quantity is no number).
    bool addSoldItem(const QString& quantity, const QString& description, Money price, bool taxable);
    // A service from the catalogue: no units, the price as price and amount, the date given.
    Post postService(const QString& description, Money price, const QString& date, bool taxable);
    // An item from the catalogue: the units exactly as typed times the price, or times the
    // volume price when one is given and the units reach it.
    ItemPost postItem(const QString& units, const QString& description, Money price,
                      const std::optional<VolumePrice>& volume, bool taxable);
    // The price an entry's volume offer gives these units, if any.
    static std::optional<Money> volumePrice(const QString& units, const VolumePrice& volume);

    // Editing lines in the grid. A key typed into cell (r, c): the units take digits, the unit
    // price digits and one point, Backspace empties the one and zeroes the other, and the
    // amount follows every edit. Labor lines take no key.
    Key typeKey(int r, int c, QChar key);
    // Enter on row r: the unit price written in the currency format and the amount worked out
    // again. False when the units or the price cannot be read (the amount is then zero).
    bool enter(int r);
    // Switches a line with units between taxable and not taxable.
    void toggleTaxable(int r);
    // A labor line: its units hold "Hrs".
    static bool isLabor(const QString& units);

    // Labor. The categories offered take the catalogue's rates; one not offered keeps the rate
    // it had.
    const Labor& labor(int i) const { return m_labor[size_t(i)]; }
    void setLaborOffers(const QList<LaborOffer>& offers);
    void setLaborHours(int i, const QString& hours);
    // The charge of category i from its hours: none for empty hours; hours that are no number
    // become "0", keep the charge and give false.
    bool enterLaborHours(int i);
    // The sum of the charges, shown until the labor is cleared; empty hours of a category
    // offered count as no hours.
    Money laborTotal() const { return m_laborTotal; }
    void tabulateLabor();
    // One line per category offered now (headings and rate texts as given) that has a charge,
    // in category order; all of them or, on an invoice without room for them, none (Full).
    Post postLabor(const QList<LaborOffer>& offers, bool taxable);
    // Hours "0" and no charge for each category offered; the total zero.
    void clearLabor();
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
    // No operation sets a discount: it stays zero.
    Money discount() const { return m_discount; }
    // Nor a flat discount: the grand total subtracts a zero.
    Money flatDiscount() const { return m_flatDiscount; }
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
    // Writes cell (r, c); the amount and taxable cells also set their values.
    void write(Row& row, int c, const QString& text);
    // The amount of row r after an edit: units times price, or the price alone for a line
    // without units. False when the cells cannot be read.
    bool reprice(int r, bool formatPrice);
    // The one writer of the labor entries.
    void setLabor(const std::array<Labor, 3>& labor, Money total);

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
    std::array<Labor, 3> m_labor{};
    Money m_laborTotal;
};
