#pragma once

#include "merge/ProductFieldNames.h"
#include "platform/mfc/CStringArray.h"

namespace Story {
class CMailMergeProvider;
}

// Whether a data source holds a cart's required product fields.

// Every required name among the source's field names (compared with
// case); false without source. Provider 0 requires nothing.
bool HasRequiredProductFields(int providerNumber, Story::CMailMergeProvider* provider);
// The field names of a provider of any kind that lists them; -1 when it
// cannot.
int GetMergeFieldNames(Story::CMailMergeProvider* provider, CStringArray& names);
