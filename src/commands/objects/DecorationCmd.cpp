#include "commands/objects/DecorationCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/connect/Link.h"
#include "model/settings/ObjectPosition.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(DecorationCmd, SelectionCmd)

namespace {
constexpr UINT kDescriptions[] = {1895, 1897, 1896, 1898};
constexpr int kDecorationAttribute = 7;

std::unique_ptr<DrawObject> Copy(const DrawObject* object)
{
    return std::unique_ptr<DrawObject>(object ? DrawObject::Duplicate(object) : nullptr);
}

void DeleteLinks(LinkArray& links)
{
    for (Link* link : links)
        delete link;
    links.clear();
}

// The template's settings the flags name, the rest as the decoration had them.
DWORD MergedFlags(DWORD own, DWORD from, unsigned flags)
{
    auto take = [&](unsigned flag, DWORD bits) {
        if (flags & flag)
            own = (own & ~bits) | (from & bits);
    };
    take(DecorationCmd::TakeSide, DecorationCmd::BehindBit);
    take(DecorationCmd::TakeBits300, 0x300);
    take(DecorationCmd::TakeBitsC00, 0xC00);
    take(DecorationCmd::TakeBitsF, 0xF);
    take(DecorationCmd::TakeBit1000, 0x1000);
    return own;
}
} // namespace

DecorationCmd::DecorationCmd(int kind) : m_nKind(kind), m_Detacher(kDecorationAttribute)
{
}

DecorationCmd::DecorationCmd(int kind, const DecorationObject* decorationTemplate, unsigned applyFlags)
    : m_nKind(kind), m_Detacher(kDecorationAttribute),
      m_pTemplate(decorationTemplate ? static_cast<DecorationObject*>(DrawObject::Duplicate(decorationTemplate))
                                     : nullptr),
      m_nApplyFlags(applyFlags)
{
}

DecorationCmd::~DecorationCmd()
{
    if (m_bDecorationOut)
        delete m_pDecoration;
    DeleteLinks(m_SavedLinks);
}

CString DecorationCmd::GetDescription(int) const
{
    if (m_nKind < Create || m_nKind > UnApply)
        return CString();
    return LoadResString(kDescriptions[m_nKind]);
}

void DecorationCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    m_Detacher.Detach(GetSelection(), true);
    Redo();
}

DrawObject* DecorationCmd::FirstBase() const
{
    Selection* stored = GetSelection();
    for (int i = 0; stored && i < stored->GetCount(); ++i) {
        if (!dynamic_cast<DecorationObject*>(stored->GetAt(i)))
            return stored->GetAt(i);
    }
    return nullptr;
}

void DecorationCmd::PushOld(DrawObject& object)
{
    m_Old.push_back({&object, Copy(object.GetFrontDecoration()), Copy(object.GetBackDecoration())});
}

void DecorationCmd::PopOldInto(DrawObject& object)
{
    if (m_Old.empty())
        return;
    OldDecorations old = std::move(m_Old.back());
    m_Old.pop_back();
    object.SetBackDecoration(old.back.get());
    object.SetFrontDecoration(old.front.get());
}

void DecorationCmd::Redo()
{
    if (!GetSelection())
        return;
    switch (m_nKind) {
    case Create: RedoCreate(); break;
    case Remove: RedoRemove(); break;
    case Apply: RedoApply(); break;
    case UnApply: RedoUnApply(); break;
    default: break;
    }
}

void DecorationCmd::Undo()
{
    if (!GetSelection())
        return;
    switch (m_nKind) {
    case Create: UndoCreate(); break;
    case Remove: UndoRemove(); break;
    case Apply:
    case UnApply: UndoSettings(); break;
    default: break;
    }
}

// ------------------------------------------------------------------ create

void DecorationCmd::RedoCreate()
{
    Selection* stored = GetSelection();
    // Asked before validating, which sorts the selection into document
    // order: the order of selecting makes the front or back decoration.
    const bool front = stored->GetCount() > 0 && stored->GetAt(0) == FirstBase();
    stored->Validate();
    DrawObject* base = FirstBase();
    DrawObject* decoration = nullptr;
    for (int i = 0; i < stored->GetCount() && !decoration; ++i) {
        if (dynamic_cast<DecorationObject*>(stored->GetAt(i)))
            decoration = stored->GetAt(i);
    }
    if (!base || !decoration)
        return;
    IDornelDoc* document = stored->GetDocument();

    decoration->NotifyRemovedFromDocument();
    UpdateViews(SelectionHint::BeforeChange);
    Selection decorations(document, decoration);
    UpdateViews(SelectionHint::Deselect, &decorations);
    // The snapshot keeps the place, the transform and the links, so that
    // Undo puts the object back exactly.
    m_pDecorationPlace.reset(decoration->CreatePosition(1));
    DeleteLinks(m_SavedLinks);
    decoration->CopyLinksTo(m_SavedLinks);
    decoration->DetachLinks();
    decoration->Unlink();
    decoration->NotifyDetachedFromDocument();
    m_pDecoration = decoration;
    m_bDecorationOut = true;

    const V2DLtGeneral world = base->GetWorldTransform();
    if (world.IsInvertible())
        decoration->ApplyTransform(world.GetInverse(), 0);
    PushOld(*base);
    if (front)
        base->SetFrontDecoration(decoration);
    else
        base->SetBackDecoration(decoration);
    Selection bases(document, base);
    UpdateViews(SelectionHint::AfterChange, &bases);
    UpdateViews(SelectionHint::Select, &bases);
}

void DecorationCmd::UndoCreate()
{
    DrawObject* base = FirstBase();
    if (!base || !m_bDecorationOut)
        return;
    Selection bases(GetSelection()->GetDocument(), base);
    UpdateViews(SelectionHint::BeforeChange, &bases);
    PopOldInto(*base);
    m_pDecorationPlace->Restore(true);
    m_pDecoration->SetLinks(m_SavedLinks);
    m_pDecoration->AttachLinks();
    m_pDecoration->InvalidateBounds(DrawObject::InvalidateDelay);
    m_bDecorationOut = false;
    m_pDecoration->NotifyReturnedToDocument();
    m_pDecorationPlace.reset();
    DeleteLinks(m_SavedLinks);
    m_Detacher.Restore(GetSelection());
    UpdateViews(SelectionHint::AfterChange, &bases);
    UpdateViews(SelectionHint::Select, &bases);
}

// ------------------------------------------------------------------ remove

void DecorationCmd::RedoRemove()
{
    DrawObject* base = FirstBase();
    if (!base || !base->GetParent())
        return;
    IDornelDoc* document = GetSelection()->GetDocument();
    if (!m_pPageFront && !m_pPageBack) {
        const V2DLtGeneral place = base->GetLocalTransform();
        m_pPageFrontHeld = Copy(base->GetFrontDecoration());
        m_pPageBackHeld = Copy(base->GetBackDecoration());
        for (DrawObject* made : {m_pPageFrontHeld.get(), m_pPageBackHeld.get()}) {
            if (made)
                made->ApplyTransform(place, 0);
        }
        m_pPageFront = m_pPageFrontHeld.get();
        m_pPageBack = m_pPageBackHeld.get();
    }
    PushOld(*base);
    UpdateViews(SelectionHint::BeforeChange);
    base->SetFrontDecoration(nullptr);
    base->SetBackDecoration(nullptr);
    Selection shown(document, base);
    if (DrawObject* front = m_pPageFrontHeld.release()) {
        base->InsertAfter(front);
        shown.AddObject(front);
    }
    if (DrawObject* back = m_pPageBackHeld.release()) {
        base->InsertBefore(back);
        shown.AddObject(back);
    }
    for (DrawObject* made : {m_pPageFront, m_pPageBack}) {
        if (made)
            made->NotifyReturnedToDocument();
    }
    UpdateViews(SelectionHint::AfterChange, &shown);
    UpdateViews(SelectionHint::Select, &shown);
}

void DecorationCmd::UndoRemove()
{
    DrawObject* base = FirstBase();
    if (!base || m_pPageFrontHeld || m_pPageBackHeld)
        return;
    Selection made(GetSelection()->GetDocument());
    for (DrawObject* object : {m_pPageFront, m_pPageBack}) {
        if (object) {
            object->NotifyRemovedFromDocument();
            made.AddObject(object);
        }
    }
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect, &made);
    // Exactly the objects Redo put on the page come off it again.
    for (DrawObject* object : {m_pPageFront, m_pPageBack}) {
        if (!object)
            continue;
        object->DetachLinks();
        object->Unlink();
        object->NotifyDetachedFromDocument();
    }
    m_pPageFrontHeld.reset(m_pPageFront);
    m_pPageBackHeld.reset(m_pPageBack);
    // The object gets back the decorations it had, in its own coordinates.
    PopOldInto(*base);
    m_Detacher.Restore(GetSelection());
    UpdateViews(SelectionHint::AfterChange);
}

// ------------------------------------------------------- apply and unapply

DrawObject* DecorationCmd::UpdatedDecoration(DrawObject& object, const DrawObject* current) const
{
    if (!m_pTemplate)
        return nullptr;
    if (m_nApplyFlags & WholeTemplate) {
        DrawObject* copy = DrawObject::Duplicate(m_pTemplate.get());
        const V2DLtGeneral world = object.GetWorldTransform();
        if (world.IsInvertible())
            copy->ApplyTransform(world.GetInverse(), 0);
        return copy;
    }
    // Settings alone need a decoration to change: an object without one
    // gets none.
    const auto* own = dynamic_cast<const DecorationObject*>(current);
    if (!own)
        return nullptr;
    auto* copy = static_cast<DecorationObject*>(DrawObject::Duplicate(own));
    copy->SetBorderFlags(MergedFlags(own->GetBorderFlags(), m_pTemplate->GetBorderFlags(), m_nApplyFlags));
    if (m_nApplyFlags & TakeWeight)
        copy->SetWeight(m_pTemplate->GetWeight());
    return copy;
}

void DecorationCmd::RedoApply()
{
    Selection* stored = GetSelection();
    stored->Validate();
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        if (!object.CanHaveBorder())
            continue;
        PushOld(object);
        const DrawObject* current =
            object.GetFrontDecoration() ? m_Old.back().front.get() : m_Old.back().back.get();
        object.SetFrontDecoration(nullptr);
        object.SetBackDecoration(nullptr);
        std::unique_ptr<DrawObject> made(UpdatedDecoration(object, current));
        auto* decoration = dynamic_cast<DecorationObject*>(made.get());
        if (!decoration)
            continue;
        CRect box = object.IsGroup() && current ? CRect(const_cast<DrawObject*>(current)->GetPathBBox(true))
                                                : CRect(object.GetPathBBox(true));
        if (object.IsGroup() && !current)
            box = object.GetBBox(true);
        decoration->FitTo(box);
        if (decoration->GetBorderFlags() & BehindBit)
            object.SetBackDecoration(decoration);
        else
            object.SetFrontDecoration(decoration);
    }
    m_Detacher.Detach(stored, false);
    UpdateViews(SelectionHint::AfterChange);
}

void DecorationCmd::RedoUnApply()
{
    Selection* stored = GetSelection();
    UpdateViews(SelectionHint::BeforeChange);
    Selection changed(stored->GetDocument());
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        PushOld(object);
        object.SetFrontDecoration(nullptr);
        object.SetBackDecoration(nullptr);
        changed.AddObject(&object);
    }
    m_Detacher.Detach(stored, false);
    UpdateViews(SelectionHint::AfterChange, &changed);
}

void DecorationCmd::UndoSettings()
{
    UpdateViews(SelectionHint::BeforeChange);
    while (!m_Old.empty())
        PopOldInto(*m_Old.back().object);
    m_Detacher.Restore(GetSelection());
    UpdateViews(SelectionHint::AfterChange);
}
