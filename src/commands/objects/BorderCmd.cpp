/*
 * Replaces the border of the selected objects, or merges chosen properties into it. Do first saves
 * a copy of the border of every object under the selection, then has m_Detacher do its part and
 * runs Redo to apply the change. Undo walks the objects in the same order as Do and hands the
 * saved borders back by a running index, then lets m_Detacher restore.
 */
#include "commands/objects/BorderCmd.h"

#include "commands/SelectionHints.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(BorderCmd, SelectionCmd)

namespace {
constexpr UINT IDS_SET_BORDER = 1539;
constexpr int kBorderAttribute = 5;

} // namespace

BorderCmd::BorderCmd(const Border* border, unsigned mask)
    : m_pBorder(border ? border->Clone() : nullptr), m_nMask(mask), m_Detacher(kBorderAttribute)
{
}

BorderCmd::~BorderCmd() = default;

CString BorderCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_BORDER);
}

void BorderCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    Selection& stored = *GetSelection();
    m_SavedBorders.clear();
    for (int i = 0; i < stored.GetCount(); ++i) {
        ForEachObjectUnder(*stored.GetAt(i), [this](DrawObject& leaf) {
            const Border* border = leaf.GetBorder();
            // An object without a border still gets a null entry. Undo pairs entries with objects
            // purely by position, so leaving one out would shift every border after it.
            m_SavedBorders.emplace_back(border ? border->Clone() : nullptr);
        });
    }
    m_Detacher.Detach(&stored, true);
    Redo();
}

void BorderCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        if (!object.CanHaveBorder())
            continue;
        // Cases are tried in this order: the whole mask replaces the border outright, even with
        // null. Otherwise the Width bit with no border, or with one that names neither corner nor
        // side piece, removes it, whatever other bits are set. A null border with a mask lacking
        // Width changes nothing.
        if (m_nMask == WholeBorder) {
            object.SetBorder(m_pBorder.get());
        } else if ((m_nMask & Width) &&
                   (!m_pBorder || (m_pBorder->GetCornerName().IsEmpty() && m_pBorder->GetSideName().IsEmpty()))) {
            // A width without pieces is no border at all.
            object.SetBorder(nullptr);
        } else if (m_nMask != 0 && m_pBorder) {
            // Starts from a copy of the object's own border, or a new one if it has none, so
            // properties outside the mask survive. Mask 9 (Width and Align) takes over those two
            // and keeps the object's pieces.
            std::unique_ptr<Border> border(object.GetBorder() ? object.GetBorder()->Clone() : new Border);
            if (m_nMask & Width)
                border->SetWidth(m_pBorder->GetWidth());
            if (m_nMask & Align)
                border->SetAlign(m_pBorder->GetAlign());
            if (m_nMask & DrawnBeforeFill)
                border->SetDrawnBeforeFill(m_pBorder->IsDrawnBeforeFill());
            if (m_nMask & Scalable)
                border->SetScalable(m_pBorder->IsScalable());
            if (m_nMask & CornerPiece)
                border->SetCornerName(m_pBorder->GetCornerName());
            if (m_nMask & SidePiece)
                border->SetSideName(m_pBorder->GetSideName());
            object.SetBorder(border.get());
        }
    }
    m_Detacher.Detach(stored, false);
    UpdateViews(SelectionHint::AfterChange);
}

void BorderCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    std::size_t n = 0;
    for (int i = 0; i < stored->GetCount(); ++i) {
        // Containers too, through the base setter: a group passes its
        // border on to the members, which then get their own back.
        ForEachObjectUnder(*stored->GetAt(i), [this, &n](DrawObject& object) {
            // Stops reading past the saved list if the walk now meets more objects than Do saved.
            if (n >= m_SavedBorders.size())
                return;
            const Border* border = m_SavedBorders[n++].get();
            if (object.IsGroup())
                object.DrawObject::SetBorder(border);
            else
                object.SetBorder(border);
        });
    }
    m_Detacher.Restore(stored);
    UpdateViews(SelectionHint::AfterChange);
}
