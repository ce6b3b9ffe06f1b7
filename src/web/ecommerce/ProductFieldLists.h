#pragma once

#include "platform/mfc/CStringArray.h"

namespace Story {
class CMailMergeProvider;
}

// The product fields of each cart provider (1 PayPal, 2 RomanCart, 3
// Mal's): the full list a new product database is offered, and the
// required part every product database of that cart must hold.

// Appends the provider's list; nothing for another number.
void GetProductFieldNames(int providerNumber, bool requiredOnly, CStringArray& names);
// Equal to a required name without regard to case; false for provider 0.
bool IsRequiredProductField(int providerNumber, const CString& name);
// Every required name among the source's field names (compared with
// case); false without source. Provider 0 requires nothing.
bool HasRequiredProductFields(int providerNumber, Story::CMailMergeProvider* provider);
// The field names of a provider of any kind that lists them; -1 when it
// cannot.
int GetMergeFieldNames(Story::CMailMergeProvider* provider, CStringArray& names);
