// The drawable's walks over its children and the notifications of the
// document it enters, leaves or is detached from.

#include "model/DrawObject.h"

#include "model/DrawObjectInternal.h"
#include "model/IDornelDoc.h"
#include "model/kinds/KindCapabilities.h"
#include "platform/geom/V2DPolyPolyCurve.h"

using DrawObjectInternal::ForEachChildDrawObject;

// ---------------------------------------------------------------- children

void DrawObject::GetOutline(V2DPolyPolyCurve& outline)
{
    // Appends to whatever the caller's outline already holds; an object without children adds
    // nothing.
    ForEachChildDrawObject(this, [&outline](DrawObject* child) {
        V2DPolyPolyCurve own;
        child->GetOutline(own);
        // Each level applies only the child's own local transform, so the recursion composes
        // nested transforms on the way up.
        own.Transform(child->GetLocalTransform());
        outline.AppendPilfer(own);
    });
}

DrawObject* DrawObject::ApplyMergeRecord(bool notify)
{
    // What the children return is dropped; the caller gets this object back.
    ForEachChildDrawObject(this, [notify](DrawObject* child) { child->ApplyMergeRecord(notify); });
    return this;
}

bool DrawObject::HasOnlyUnrotatedContent()
{
    // Any answer but Inherit settles it here, and the children are not asked.
    if (const KindAnswer own = GetKindCapabilities().HasOnlyUnrotatedContent; own != KindAnswer::Inherit)
        return IsYes(own);
    bool result = true;
    ForEachChildDrawObject(this, [&result](DrawObject* child) {
        // Only rotation below this object counts: a child turned by 90 gives false, while this
        // object's own rotation is left to its parent's check. Once false, the remaining children
        // are skipped.
        if (result && (!child->HasOnlyUnrotatedContent() || child->GetLocalTransform().GetRotation() != 0))
            result = false;
    });
    return result;
}

bool DrawObject::CanRotate()
{
    if (const KindAnswer own = GetKindCapabilities().CanRotate; own != KindAnswer::Inherit)
        return IsYes(own);
    // Without children the answer stays true; one child that cannot rotate makes it false.
    bool result = true;
    ForEachChildDrawObject(this, [&result](DrawObject* child) {
        if (result && !child->CanRotate())
            result = false;
    });
    return result;
}

bool DrawObject::CapabilityI()
{
    if (const KindAnswer own = GetKindCapabilities().CapabilityI; own != KindAnswer::Inherit)
        return IsYes(own);
    return CanRotate();
}

bool DrawObject::HasWidth()
{
    // A box exactly 1 wide counts as having no width.
    return GetPathBBox(true).Width() > 1;
}

bool DrawObject::HasHeight()
{
    return GetPathBBox(true).Height() > 1;
}

void DrawObject::RemoveEmptyChildren()
{
    ForEachChildDrawObject(this, [](DrawObject* child) {
        // Depth first, so a child that loses its last content here is tested for emptiness
        // afterwards. This object itself is never deleted.
        child->RemoveEmptyChildren();
        if (child->IsEmpty())
            child->DisconnectAndDelete();
    });
}

void DrawObject::WalkHook(void (DrawObject::*hook)())
{
    (this->*hook)();
    // Parents get the hook before their children.
    ForEachChildDrawObject(this, [hook](DrawObject* child) { child->WalkHook(hook); });
}

void DrawObject::RelinkWalk()
{
    RelinkChildren();
    ForEachChildDrawObject(this, [](DrawObject* child) { child->RelinkWalk(); });
    // Runs after the whole subtree is relinked, so descendants are repaired before their parents.
    FixWebDirectories();
}

void DrawObject::NotifyReturnedToDocument()
{
    // The hook reaches the whole subtree before any relinking starts, so an OnReturnedToDocument
    // override must not rely on relinked children.
    WalkHook(&DrawObject::OnReturnedToDocument);
    RelinkWalk();
}

void DrawObject::NotifyRemovedFromDocument()
{
    WalkHook(&DrawObject::OnRemovedFromDocument);
}

void DrawObject::NotifyDetachedFromDocument()
{
    WalkHook(&DrawObject::OnDetachedFromDocument);
}

void DrawObject::OnReturnedToDocument()
{
}

void DrawObject::OnRemovedFromDocument()
{
}

void DrawObject::OnDetachedFromDocument()
{
}

void DrawObject::FixWebDirectories()
{
    if (IDornelDoc* document = GetDocument())
        document->RepairWebDirectories(this);
}

void DrawObject::OnPrepareSubtree()
{
}

void DrawObject::OnFinishSubtree()
{
}

void DrawObject::OnWalkSubtree()
{
}

void DrawObject::OnTextHook1(int, int)
{
}

void DrawObject::OnTextHook2(int, int)
{
}

void DrawObject::OnTextHook3(int, int)
{
}

void DrawObject::AddTextToSelection(Story::CSelection*, int)
{
}
