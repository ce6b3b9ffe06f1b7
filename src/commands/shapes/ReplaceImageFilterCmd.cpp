/*
 * Puts one image filter on the single selected bitmap by working out the whole filter stack it
 * should end with and handing that to a nested image adjustment command. Do builds the stack from
 * the bitmap's current filters and runs the nested command; Undo and Redo just replay it between
 * their own view hints. The nested pointer is the shared state: while it is null, both do nothing,
 * so Do has to have reached a bitmap first.
 */
#include "commands/shapes/ReplaceImageFilterCmd.h"

#include "commands/shapes/AdjustImageCmd.h"
#include "commands/SelectionHints.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/raster/CCompositeFilterParams.h"

namespace {
constexpr UINT IDS_BITMAP_ATTRIBUTES = 1554;

bool HoldsType(const CFilterParams& params, int type)
{
    if (params.GetType() == type)
        return true;
    // Composites can hold composites, so the search goes down recursively: looking for type B in
    // [A, [B, C]] succeeds at the second level.
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(&params))
        for (int i = 0; i < composite->GetCount(); ++i)
            if (HoldsType(*composite->GetAt(i), type))
                return true;
    return false;
}

// A copy in which every filter of the filter's type is a copy of it.
CFilterParams* Replaced(const CFilterParams& params, const CFilterParams& filter)
{
    if (params.GetType() == filter.GetType())
        return filter.Clone();
    const auto* composite = dynamic_cast<const CCompositeFilterParams*>(&params);
    if (!composite)
        return params.Clone();
    auto* rebuilt = new CCompositeFilterParams;
    for (int i = 0; i < composite->GetCount(); ++i)
        rebuilt->Add(Replaced(*composite->GetAt(i), filter));
    return rebuilt;
}
} // namespace

ReplaceImageFilterCmd::ReplaceImageFilterCmd(CFilterParams* filter) : m_pFilter(filter)
{
}

ReplaceImageFilterCmd::~ReplaceImageFilterCmd() = default;

CString ReplaceImageFilterCmd::GetDescription(int) const
{
    return LoadResString(IDS_BITMAP_ATTRIBUTES);
}

CFilterParams* ReplaceImageFilterCmd::BuildStack(const CFilterParams* current, const CFilterParams& filter)
{
    if (!current)
        return filter.Clone();
    if (HoldsType(*current, filter.GetType()))
        return Replaced(*current, filter);
    // A composite grows at its own level rather than being nested: [A, B] with C gives [A, B, C],
    // while a lone A gives [A, C].
    if (current->GetType() == CFilterParams::TypeComposite) {
        CFilterParams* appended = current->Clone();
        static_cast<CCompositeFilterParams*>(appended)->Add(filter.Clone());
        return appended;
    }
    auto* both = new CCompositeFilterParams;
    both->Add(current->Clone());
    both->Add(filter.Clone());
    return both;
}

void ReplaceImageFilterCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    auto* bitmap = dynamic_cast<BitmapObject*>(GetSingleObject());
    if (!bitmap || !m_pFilter)
        return;
    // Dropped before the new stack is built, so that a failure there does not leave Undo and Redo
    // an adjustment from an earlier run.
    m_pAdjustment = nullptr;
    UpdateViews(SelectionHint::BeforeChange);
    const std::unique_ptr<CFilterParams> stack(BuildStack(bitmap->GetFilterParams(), *m_pFilter));
    m_pAdjustment = Kernel::CPtr<AdjustImageCmd>(new AdjustImageCmd(stack.get(), nullptr));
    m_pAdjustment->SetUpdateViews(GetUpdateViews());
    m_pAdjustment->Do(GetSelection());
    UpdateViews(SelectionHint::AfterChange);
}

void ReplaceImageFilterCmd::Redo()
{
    if (!m_pAdjustment)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_pAdjustment->Redo();
    UpdateViews(SelectionHint::AfterChange);
}

void ReplaceImageFilterCmd::Undo()
{
    if (!m_pAdjustment)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_pAdjustment->Undo();
    UpdateViews(SelectionHint::AfterChange);
}
