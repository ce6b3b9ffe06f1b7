#pragma once

#include "platform/mfc/CStringArray.h"

// The product fields of each cart provider (1 PayPal, 2 RomanCart, 3
// Mal's): the full list a new product database is offered, and the
// required part every product database of that cart must hold.

// Appends the provider's list; nothing for another number.
void GetProductFieldNames(int providerNumber, bool requiredOnly, CStringArray& names);
// Equal to a required name without regard to case; false for provider 0.
bool IsRequiredProductField(int providerNumber, const CString& name);
// Required by any of the carts: what an editor of a product database whose
// cart it does not know keeps.
bool IsRequiredInProductDatabases(const CString& name);
