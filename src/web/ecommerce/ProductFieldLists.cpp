/*
 * Reads a source's field names by its kind and checks them against the names a cart requires.
 */
#include "web/ecommerce/ProductFieldLists.h"

#include "merge/CVDB_MM_Provider.h"
#include "web/ecommerce/EComm_MM_Provider.h"

int GetMergeFieldNames(Story::CMailMergeProvider* provider, CStringArray& names)
{
    if (auto* products = dynamic_cast<EComm_MM_Provider*>(provider))
        return products->GetFieldNames(names);
    if (auto* source = dynamic_cast<CVDB_MM_Provider*>(provider)) {
        // The fields are read into a separate array, so names already in the caller's list stay
        // and the count covers this source alone.
        CStringArray read;
        source->GetFieldNames(read);
        for (qsizetype i = 0; i < read.GetSize(); ++i)
            names.Add(read[i]);
        return int(read.GetSize());
    }
    return -1;
}

bool HasRequiredProductFields(int providerNumber, Story::CMailMergeProvider* provider)
{
    if (!provider)
        return false;
    CStringArray have;
    GetMergeFieldNames(provider, have);
    CStringArray required;
    GetProductFieldNames(providerNumber, true, required);
    // With A, B and C required and C, A present, the order doesn't matter, but the missing B gives
    // false.
    for (qsizetype r = 0; r < required.GetSize(); ++r) {
        bool found = false;
        for (qsizetype i = 0; i < have.GetSize() && !found; ++i)
            found = have[i] == required[r];
        if (!found)
            return false;
    }
    return true;
}
