#pragma once
// The shop invoice the posting tests post, its lines made as the invoice form makes them: an
// oil change from the catalogue's services ($20.00), wiper blades from its stock ($2.50 each,
// two unless given) and an hour and a half of general labor at $40.00. Services and items are
// taxed, labor is not: $85.00 in all, $25.00 of it taxed.
#include "invoicing/InvoiceDocument.h"

inline void addShopLines(InvoiceDocument& d, const QString& wipers = "2") {
    d.postService("Oil Change", Money::fromCents(2000), "1/31/2024", true);
    d.postItem(wipers, "Wiper Blade", Money::fromCents(250), std::nullopt, true);
    const QList<InvoiceDocument::LaborOffer> labor{{0, "General Labor", "$40.00", Money::fromCents(4000)}};
    d.setLaborOffers(labor);
    d.setLaborHours(0, "1.5");
    d.enterLaborHours(0);
    d.tabulateLabor();
    d.postLabor(labor, false);
}

// The tax rates as the settings hold them ("4.8" gives $1.20 on the shop invoice, "2" $0.50).
inline invoicetotals::TaxSettings taxRates(const QString& first, const QString& second) {
    invoicetotals::TaxSettings t;
    t.Rate1 = first;
    t.Rate2 = second;
    return t;
}
