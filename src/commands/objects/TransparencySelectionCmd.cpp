/*
 * Puts one brush transparency on the selected objects and can give back what they had before. Do
 * stores the selection, saves a clone of the transparency for each drawable object in the selected
 * subtrees, then lets Redo make the change. Undo hands the clones back by position, so it must
 * walk the same objects in the same order as Do did. Style detaching brackets this: Detach runs in
 * Do and Redo, Restore at the end of Undo.
 */
#include "commands/objects/TransparencySelectionCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(TransparencySelectionCmd, SelectionCmd)

namespace {
constexpr UINT IDS_OBJECT_TRANSPARENCY = 1733;
constexpr int kTransparencyAttribute = 2;
constexpr LONG kHintPreviews = 39;

// Recurses to the leaves first and visits the object itself last. A child that is not a DrawObject
// is passed over together with whatever hangs below it.
void ChildrenFirst(DrawObject& object, const std::function<void(DrawObject&)>& visit)
{
    for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* drawable = dynamic_cast<DrawObject*>(child))
            ChildrenFirst(*drawable, visit);
    }
    visit(object);
}
} // namespace

TransparencySelectionCmd::TransparencySelectionCmd(const VorelGDI::CFill* transparency, const CRect& reference)
    : m_pTransparency(transparency ? transparency->Clone() : nullptr), m_rcReference(reference),
      m_Detacher(kTransparencyAttribute)
{
}

TransparencySelectionCmd::~TransparencySelectionCmd() = default;

CString TransparencySelectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_OBJECT_TRANSPARENCY);
}

void TransparencySelectionCmd::Walk(const std::function<void(DrawObject&)>& visit) const
{
    Selection& stored = *GetSelection();
    for (Spread* spread = stored.GetFirstSpread(); spread; spread = stored.GetNextSpread(spread)) {
        for (DrawObject* object = stored.GetFirstObjectOnSpread(spread); object;
             object = stored.GetNextObjectOnSpread(object))
            ChildrenFirst(*object, visit);
    }
}

void TransparencySelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    m_Saved.clear();
    Walk([this](DrawObject& object) {
        const VorelGDI::CFill* transparency = object.GetBrushTransparency();
        // An object without transparency still takes a slot, a null one, because Undo matches
        // slots to objects by counting.
        m_Saved.emplace_back(transparency ? transparency->Clone() : nullptr);
    });
    m_Detacher.Detach(GetSelection(), true);
    Redo();
}

void TransparencySelectionCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (Spread* spread = stored->GetFirstSpread(); spread; spread = stored->GetNextSpread(spread)) {
        for (DrawObject* object = stored->GetFirstObjectOnSpread(spread); object;
             object = stored->GetNextObjectOnSpread(object)) {
            // Each object gets its own clone, since the mapping below depends on that object's box
            // and would otherwise build up from one object to the next.
            std::unique_ptr<VorelGDI::CFill> transparency(m_pTransparency ? m_pTransparency->Clone() : nullptr);
            // With an empty reference rectangle the geometry is used as given.
            if (transparency && !m_rcReference.IsRectEmpty())
                transparency->Transform(V2DLtGeneral(object->GetBBox(true), m_rcReference));
            object->SetBrushTransparency(transparency.get());
        }
    }
    m_Detacher.Detach(stored, false);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(kHintPreviews);
}

void TransparencySelectionCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    std::size_t n = 0;
    Walk([this, &n](DrawObject& object) {
        // Meeting more objects than were saved stops Undo here instead of reading past the end.
        if (n >= m_Saved.size())
            throw CInvalidArgException(u"no saved transparency for an object");
        const VorelGDI::CFill* saved = m_Saved[n++].get();
        // The qualified call bypasses virtual dispatch, so no override can touch the children,
        // which the walk has already restored.
        if (object.IsGroup())
            object.DrawObject::SetBrushTransparency(saved);
        else
            object.SetBrushTransparency(saved);
    });
    m_Detacher.Restore(stored);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(kHintPreviews);
}
