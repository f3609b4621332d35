/*
 * Checks whether an invoice can be posted and then posts it. refusal returns the first reason the
 * invoice cannot go, as the message the user sees, or an empty string when there is none. post
 * gathers every write into one DataChange, committed only at the end: sold items, the journal, the
 * account entries, the payment record, the completed invoice file, stock counts, tax records, the
 * next counter and the appointment status. post reads its amounts from the summary and takes for
 * granted the amount and units checks that only refusal makes, so it must follow an empty refusal.
 */
#include "invoicing/InvoicePosting.h"

#include "catalogue/CatalogueRecords.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "customers/AccountNumber.h"
#include "customers/CustomerFiles.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/InvoiceNumber.h"
#include "invoicing/LedgerRecords.h"

#include <QtEndian>

#include <cmath>

namespace posting {

namespace {

// The width of an amount in an account entry, in characters.
constexpr int kEntryAmountWidth = 10;

// Matches "Hrs" anywhere in the units text, so "2 Hrs" and "Hrs" both count as labor.
bool isLabor(const QString& units) {
    return units.contains(QStringLiteral("Hrs"));
}

} // namespace

QString lowStockMessage(const QString& item) {
    return QStringLiteral("Item ") + item + QStringLiteral(" may be low in Inventory");
}

// Text that fits is kept as it is; otherwise the grouping commas are dropped. For example
// "1,234,567.89" is 12 characters, and "1234567.89" is 10, so it fits. Nothing comes back when
// even the ungrouped text is too wide.
std::optional<QString> entryAmount(const QString& text) {
    if (text.size() <= kEntryAmountWidth) return text;
    QString ungrouped = text;
    ungrouped.remove(QLatin1Char(','));
    if (ungrouped.size() <= kEntryAmountWidth) return ungrouped;
    return std::nullopt;
}

// Empty units count as 0. Otherwise the text is read as a float and rounded to a whole number, and
// the result must fit a signed 16-bit count.
std::optional<qint16> unitsOf(const QString& units) {
    const QString t = units.trimmed();
    if (t.isEmpty()) return qint16(0);
    bool ok = false;
    const float v = t.toFloat(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // With halves going to even, "2.5" gives 2 and "3.5" gives 4.
    const double q = std::nearbyint(double(v)); // halves to even
    if (q < -32768.0 || q > 32767.0) return std::nullopt;
    return qint16(q);
}

// The checks run in order and the first failure wins. The grand total and both taxes come from the
// summary, not from totals computed now.
QString refusal(const DataStore& store, const InvoiceDocument& s) {
    const QString number = s.invoiceNo().trimmed();
    const std::optional<qint32> n = invoicenumber::typed(number);
    if (!n)
        return QStringLiteral(
                   "The Invoice No \"%1\" cannot be used\nAn Invoice No is a whole number of at most "
                   "10 digits, below 2147483647")
            .arg(s.invoiceNo());
    // The completed invoice file is looked up by the trimmed number, the same name post writes.
    if (store.DataFileExists(completedinvoice::fileName(number)))
        return QStringLiteral("Invoice No %1 has already been Posted\nEnter a different Invoice Number")
            .arg(number);
    if (!accountnumber::isSafe(s.account()))
        return QStringLiteral(
                   "The Account No \"%1\" cannot name an account file\nThe Invoice cannot be posted")
            .arg(s.account().trimmed());
    // An amount is never cut to its field: the cut text would be another amount.
    auto tooLong = [](const QString& what, const QString& text,
                      const QString& file = QStringLiteral("the account file")) {
        return QStringLiteral("The %1 %2 is too long for %3\nThe Invoice cannot be posted")
            .arg(what, text, file);
    };
    const QString grandTotal = s.summary().GrandTotal.toCurrencyText();
    if (!entryAmount(grandTotal)) return tooLong(QStringLiteral("Grand Total"), grandTotal);
    const std::array<std::pair<QString, Money>, 2> taxes{
        {{QStringLiteral("first tax"), s.summary().Tax}, {QStringLiteral("second tax"), s.summary().Tax2}}};
    // A tax of zero or less writes no tax record in post, so its width is not checked.
    for (const auto& [what, tax] : taxes)
        if (tax > Money() && ledger::taxAmountText(tax).size() > ledger::TaxRecord::kAmountWidth)
            return tooLong(what, tax.toCurrencyText(), QStringLiteral("the tax records"));
    if (s.prepaid()) {
        const std::optional<Money> paid = Money::parse(s.paidAmount());
        if (!paid || *paid <= Money())
            return QStringLiteral("The amount paid \"%1\" is not an amount\nThe Invoice cannot be posted")
                .arg(s.paidAmount());
        if (s.paymentKind().trimmed().isEmpty())
            return QStringLiteral("The kind of payment is missing\nThe Invoice cannot be posted");
        if (!entryAmount(s.paidAmount())) return tooLong(QStringLiteral("amount paid"), s.paidAmount());
    }
    // Labor lines are skipped here, and post never reads their units as a count.
    for (int r = 1; r <= s.lineCount(); ++r) {
        const QString units = s.cell(r, 0);
        if (isLabor(units)) continue;
        if (!unitsOf(units))
            return QStringLiteral(
                       "The units \"%1\" of line %2 are not a number of at most 32767\nThe Invoice "
                       "cannot be posted")
                .arg(units)
                .arg(r);
    }
    return QString();
}

// Throws DataError when the number is unusable, with refusal's message. Every other check is
// refusal's, and the caller must have made it: post dereferences entryAmount and unitsOf
// unchecked.
Result post(const DataStore& store, const InvoiceDocument& s, const Context& context) {
    const QString number = s.invoiceNo().trimmed();
    const std::optional<qint32> typed = invoicenumber::typed(number);
    if (!typed) throw DataError(refusal(store, s), invoicenumber::kFile);
    Result result;
    result.number = *typed;
    const QString today = formats::shortDate(context.today);
    const QList<InvoiceDocument::Cells> lines = s.lines();
    const InvoiceDocument::Summary& totals = s.summary();
    const std::array<QString, 6>& soldTo = s.soldTo();
    const QString account = s.account();
    const QString grandTotalText = totals.GrandTotal.toCurrencyText();

    // Everything below is queued on the change. The store sees none of it until the commit, so a
    // throw before then leaves the files as they were.
    DataChange change(store, QStringLiteral("the invoice %1").arg(number));
    change.makeFolder(completedinvoice::kFolder);
    // Made at start-up; a folder removed since is made again rather than failing the posting.
    change.makeFolder(CustomerFiles::kAccountFolder);

    // Sold items: one record per line that names a catalogue item.
    for (const auto& line : lines) {
        const QString description = line[1].trimmed();
        bool listed = false;
        // Only an exact match of the trimmed names counts; a line whose description merely
        // contains an item name is not recorded.
        for (const QString& name : context.itemNames)
            if (name.trimmed() == description) {
                listed = true;
                break;
            }
        if (!listed) continue;
        ledger::SoldItemRecord sold;
        sold.description = description;
        sold.saleDate = context.today;
        sold.invoiceNumber = number;
        // A labor line sells no units, so it is recorded with a quantity of 0.
        sold.quantity = isLabor(line[0]) ? 0 : unitsOf(line[0]).value_or(0);
        change.appendRecordAtEnd(ledger::kSoldItems, ledger::SoldItemRecord::kLength, sold.encode());
    }

    if (context.associateSales) {
        ledger::JournalRecord j;
        j.customer = soldTo[0];
        j.invoice = number;
        j.date = s.creationDate();
        j.associate = s.associate();
        j.subtotal = totals.Total;
        j.tax = totals.Tax + totals.Tax2;
        j.discount = s.discount();
        j.total = totals.GrandTotal;
        change.appendRecordAtEnd(ledger::kJournal, ledger::JournalRecord::kLength, j.encode());
    }

    // The account file: made with its "Previous Balance" entry when missing.
    QStringList made;
    // made records the account files this change creates. DataFileExists cannot see them before
    // the commit, so a second entry would otherwise add a second "Previous Balance".
    auto postEntry = [&](const QString& account, const QString& name, const QString& amount,
                         const QString& description) {
        const QString file = ledger::accountFile(account);
        // The change writes nothing before its commit: a file it makes is made once.
        if (!made.contains(file) && !store.DataFileExists(file)) {
            made.append(file);
            ledger::AccountEntry first{name, account, today, QStringLiteral("Previous Balance"),
                                       Money::zeroText()};
            change.appendRecordAtEnd(file, ledger::AccountEntry::kLength, first.encode());
        }
        // Safe to dereference only because refusal checked this amount's width.
        ledger::AccountEntry e{name, account, today, description, *entryAmount(amount)};
        change.appendRecordAtEnd(file, ledger::AccountEntry::kLength, e.encode());
    };
    // The invoice entry's description is the invoice number. Its amount is the grand total, with
    // its commas dropped when that is needed to fit.
    postEntry(account, soldTo[0], grandTotalText, number);
    if (s.prepaid()) {
        postEntry(account, soldTo[0], s.paidAmount(), QStringLiteral("Payment Received"));
        // The payment record names the check or card: it carries the amount paid.
        ledger::AccountEntry p{soldTo[0], account, formats::shortDate(s.creationDate()), s.paymentKind(),
                               *entryAmount(s.paidAmount())};
        // This record is dated by the invoice's creation date, where the account entries carry
        // today's date.
        change.appendRecordAtEnd(ledger::kPaymentRecords, ledger::AccountEntry::kLength, p.encode());
    }

    completedinvoice::Invoice inv;
    inv.number = number;
    inv.account = account.trimmed();
    inv.soldTo = soldTo[0].trimmed();
    inv.date = today;
    inv.grandTotal = grandTotalText;
    // Bill-to and ship-to both get the sold-to block, trimmed.
    for (size_t i = 0; i < 6; ++i)
        inv.billTo[i] = inv.shipTo[i] = soldTo[i].trimmed();
    inv.shipVia = QStringLiteral("None");
    inv.shipDate = today;
    inv.headerNumber = number;
    inv.headerAccount = account.trimmed();
    inv.reference = s.reference().trimmed();
    inv.attention = s.attention().trimmed();
    for (const auto& line : lines)
        inv.lines.append(line);
    // Seven texts, with the charge in sixth place; the fifth and seventh are always zero.
    inv.totals = {totals.Total.toCurrencyText(),
                  totals.Tax.toCurrencyText(),
                  totals.Tax2.toCurrencyText(),
                  grandTotalText,
                  Money::zeroText(),
                  s.charge().toCurrencyText(),
                  Money::zeroText()};
    change.write(completedinvoice::fileName(number), completedinvoice::write(inv));

    // Stock: each line with units lowers the first record of its name; a count never goes
    // below zero.
    const QList<QByteArray> stock =
        catalogfiles::readRecordBytes(store, InventoriedItemRecord::kFile, InventoriedItemRecord::kLength);
    if (!stock.isEmpty()) {
        QList<QByteArray> records = stock;
        QList<bool> changed(records.size(), false);
        // The count is written in place: the record's other bytes stay as they are.
        const int onHandAt = InventoriedItemRecord::place(&InventoriedItemRecord::OnHand).offset;
        // Each record is decoded again for every line from the bytes already lowered. Two lines of
        // the same item therefore take both their units from the one record.
        for (const auto& line : lines) {
            if (isLabor(line[0]) || line[0].trimmed().isEmpty()) continue;
            const QString description = line[1].trimmed();
            for (int i = 0; i < records.size(); ++i) {
                InventoriedItemRecord item = InventoriedItemRecord::decode(records[i]);
                if (item.Description.trimmed() != description) continue;
                // For example, 3 on hand and 5 units give -2. The count is written as 0 and the
                // item is reported as low.
                int onHand = int(item.OnHand) - int(*unitsOf(line[0]));
                if (onHand < 0) {
                    onHand = 0;
                    result.lowStock.append(item.Description.trimmed());
                }
                // Negative units raise the count, so the top of the 16-bit range is also clamped:
                // 32765 on hand less -5 units gives 32767.
                onHand = qBound(-32768, onHand, 32767);
                qToLittleEndian<qint16>(qint16(onHand), records[i].data() + onHandAt);
                changed[i] = true;
                break;
            }
        }
        // Only the records that were lowered are rewritten, by their 1-based record number.
        for (int i = 0; i < records.size(); ++i)
            if (changed[i])
                change.writeRecord(InventoriedItemRecord::kFile, InventoriedItemRecord::kLength, i + 1,
                                   records[i]);
    }

    auto taxRecord = [&](const QString& heading, Money amount) {
        ledger::TaxRecord t{heading, today, number, ledger::taxAmountText(amount)};
        change.appendRecordAtEnd(ledger::kTaxRecords, ledger::TaxRecord::kLength, t.encode());
    };
    // Each tax above zero gets its own record, under the heading the context gives it.
    if (totals.Tax > Money()) taxRecord(context.taxHeading1, totals.Tax);
    if (totals.Tax2 > Money()) taxRecord(context.taxHeading2, totals.Tax2);

    // As at every save of the counter: the backup copy goes, so that an older number is never
    // put back in its place.
    change.remove(DataStore::backupName(invoicenumber::kFile));
    // The counter is left at the number after this one. kLargest caps the typed number, so adding
    // 1 cannot overflow.
    change.write(invoicenumber::kFile, invoicenumber::encode(result.number + 1));

    // The appointment is billed: marked so with the rest, never left "Scheduled" beside a
    // posted invoice. One deleted meanwhile is not made again.
    if (context.appointment && !context.appointment->ApptNo.isEmpty() &&
        store.DataFileExists(scheduling::appointmentFile(context.appointment->ApptNo))) {
        scheduling::AppointmentRecord invoiced = *context.appointment;
        invoiced.Status = scheduling::kStatusInvoiced;
        scheduling::WriteAppointmentFile(change, invoiced);
    }
    // Nothing reaches the store before this commit.
    change.commit();
    return result;
}

} // namespace posting
