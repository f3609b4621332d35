#pragma once
// An inventoried item with stock, as the posting tests put in the catalogue.
#include "catalogue/CatalogueRecords.h"
#include "core/Money.h"

inline InventoriedItemRecord item(const QString& name, qint16 onHand) {
    InventoriedItemRecord r;
    r.Description = name;
    r.Category = "Parts";
    r.Price = Money::fromCents(250);
    r.OnHand = onHand;
    return r;
}
