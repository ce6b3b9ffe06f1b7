// The document's data merge: the record its merge fields show.

#include "document/DornelDoc.h"

#include "model/Spread.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

void DornelDoc::RelayoutAllStories()
{
    RelayoutText(-1);
}

void DornelDoc::SetMergeSource(std::unique_ptr<Story::CMailMergeProvider> source)
{
    // Takes ownership and destroys the previous source. Layout and merge fields are not touched
    // here. After a null source, selecting and stepping return at once.
    m_pMergeProvider = std::move(source);
}

void DornelDoc::SelectMergeRecord(int index, bool refresh)
{
    Story::CMailMergeProvider* source = m_pMergeProvider.get();
    if (!source || !source->IsOpen())
        return;
    // -1 reads the current record again (its data may have changed).
    const int record = index == -1 ? source->GetCurrentRecord() : index;
    // Also refuses a negative current record taken over through -1, and every index when the
    // source has no records.
    if (record < 0 || record >= source->GetRecordCount())
        return;
    InvalidateStoryLayout();
    source->MoveToRecord(record);
    RelayoutText(-1);
    RefreshMergeFields(refresh);
}

bool DornelDoc::StepMergeRecord(int step, bool refresh)
{
    Story::CMailMergeProvider* source = m_pMergeProvider.get();
    if (!source || !source->IsOpen())
        return false;
    const int current = source->GetCurrentRecord();
    const int count = source->GetRecordCount();
    // Compared, not added, so that no step overflows.
    const bool inside = step >= 0 ? current < count - step : current >= -step;
    // With 10 records and record 7 current, step 2 passes (7 < 8) and reaches 9, step 3 fails (7 <
    // 7), and step -7 passes (7 >= 7) and reaches 0. Layout is invalidated only after the move
    // succeeds.
    if (step == 0 || !inside || !source->MoveToRecord(current + step))
        return false;
    InvalidateStoryLayout();
    RelayoutText(-1);
    RefreshMergeFields(refresh);
    return true;
}

void DornelDoc::RefreshMergeFields(bool refresh)
{
    // Spreads, master spreads and the pasteboard are held apart, so each set is visited; null
    // entries are skipped.
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (Spread* spread = GetSpread(i))
            spread->ApplyMergeRecord(refresh);
    for (int i = 0; i < GetMasterSpreadCount(); ++i)
        if (Spread* spread = GetMasterSpread(i))
            spread->ApplyMergeRecord(refresh);
    if (Spread* pasteboard = GetSpecialSpread(0))
        pasteboard->ApplyMergeRecord(refresh);
    // The views are told once, after all spreads have the record, and not at all when there are no
    // spreads.
    if (refresh && GetSpreadCount() > 0)
        UpdateAllViews(nullptr, 0, GetSpread(0));
}
