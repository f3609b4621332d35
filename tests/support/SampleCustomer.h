#pragma once

#include "customers/CustomerRecord.h"

// The business customer the end-to-end tests book appointments for.
inline CustomerRecord acmeGarage() {
    CustomerRecord c;
    c.AcctNo = "1001";
    c.AcctName = "Acme Garage";
    c.Address1 = "12 Elm St";
    c.City = "Springfield";
    c.ServiceCity = "Springfield";
    c.State = "IL";
    c.Zip = "62704";
    c.Telephone = "(555)123-4567";
    c.AcctType = "Business";
    return c;
}
