/*
 * Open notes the source's state before changing it, and Restore undoes only what Open had to
 * change, so a source already open and enabled stays so.
 */
#include "merge/MergeSourceState.h"

#include "merge/CADO_MM_Provider.h"
#include "merge/CVDB_MM_Provider.h"

MergeSourceState MergeSourceState::Open(Story::CMailMergeProvider* provider)
{
    MergeSourceState state;
    if (!provider)
        return state;
    state.wasOpen = provider->IsOpen();
    if (!state.wasOpen)
        provider->Open();
    auto* source = dynamic_cast<CVDB_MM_Provider*>(provider);
    state.wasEnabled = source && source->IsMergeEnabled();
    if (source && !state.wasEnabled)
        source->EnableMerge();
    state.current = provider->GetCurrentRecord();
    return state;
}

void MergeSourceState::Restore(Story::CMailMergeProvider* provider) const
{
    if (!provider)
        return;
    // The default of -1 means that no record was noted, and the source is not moved.
    if (current >= 0)
        provider->MoveToRecord(current);
    provider->SetPageIndex(-1);
    provider->SetRecordOnPage(-1);
    auto* source = dynamic_cast<CVDB_MM_Provider*>(provider);
    // Merging stays enabled if it was before Open.
    if (source && !wasEnabled)
        source->DisableMerge();
    if (!wasOpen)
        if (auto* database = dynamic_cast<CADO_MM_Provider*>(provider))
            database->CloseConnection();
}
