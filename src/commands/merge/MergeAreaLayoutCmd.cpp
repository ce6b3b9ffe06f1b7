/*
 * Swaps the data provider of the first selected object through one routine, Redo, which Do and
 * Undo both call. SetProvider has to come first, because without its change bit the swap is
 * skipped.
 */
#include "commands/merge/MergeAreaLayoutCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/merge/MergeObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

IMPLEMENT_DYNAMIC(MergeAreaLayoutCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_REPEATING_AREA = 1635;
} // namespace

MergeAreaLayoutCmd::MergeAreaLayoutCmd() = default;

MergeAreaLayoutCmd::~MergeAreaLayoutCmd() = default;

void MergeAreaLayoutCmd::SetProvider(Story::CMailMergeProvider* provider)
{
    m_pProvider.reset(provider);
    m_dwChanges |= Provider;
}

CString MergeAreaLayoutCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_REPEATING_AREA);
}

void MergeAreaLayoutCmd::Do(Selection* selection)
{
    // A null selection keeps the one already stored; Redo returns early if there is none or it is
    // empty.
    if (selection)
        SetSelection(*selection);
    Redo();
}

void MergeAreaLayoutCmd::Undo()
{
    Redo();
}

void MergeAreaLayoutCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    MergeObject* part = selection->GetAt(0)->GetMergeObject();
    // release() empties the member before the area's former provider is stored in it, so the reset
    // deletes nothing and a second run swaps the two back.
    if (part && (m_dwChanges & Provider))
        m_pProvider.reset(part->SetProvider(m_pProvider.release()));
    UpdateViews(SelectionHint::AfterChange);
}
