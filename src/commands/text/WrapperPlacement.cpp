/*
 * Swaps an object and its wrapper in the tree, and keeps unused wrappers in the content's chain of
 * hidden objects. MoveInto and MoveOut mirror each other: the newcomer is inserted beside the one
 * it replaces before that one is unlinked, because the old one marks the place. Park, FindParked,
 * TakeParked and Unpark work on the hidden chain alone and leave the transforms as they are.
 */
#include "commands/text/WrapperPlacement.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/mfc/CException.h"

void WrapperPlacement::CheckCanMove(const DrawObject& object)
{
    if (object.GetAnchorPlaceHolder())
        throw CInvalidArgException(u"objects anchored in text cannot be wrapped");
}

void WrapperPlacement::CheckCanMove(const Selection& objects)
{
    for (int i = 0; i < objects.GetCount(); ++i)
        CheckCanMove(*objects.GetAt(i));
}

void WrapperPlacement::MoveInto(DrawObject& object, DrawObject& wrapper)
{
    CheckCanMove(object);
    wrapper.Unlink();
    wrapper.SetTransform(object.GetTransform());
    // An object with neither parent nor previous sibling has no place to hand over, so the wrapper
    // then stays outside a tree.
    if (object.GetParent() || object.GetPreviousSibling())
        object.InsertAfter(&wrapper);
    object.Unlink();
    // The wrapper now carries the transform; left on the child as well, it would apply twice.
    object.SetTransform(V2DLtGeneral());
    wrapper.AppendChild(&object);
    object.InvalidateBounds(DrawObject::InvalidateDelay);
    wrapper.InvalidateBounds(DrawObject::InvalidateDelay);
}

DrawObject* WrapperPlacement::MoveOut(DrawObject& wrapper)
{
    DrawObject* content = wrapper.GetContentObject();
    // A wrapper that names itself as its content counts as having none.
    if (!content || content == &wrapper)
        return nullptr;
    CheckCanMove(wrapper);
    content->Unlink();
    if (wrapper.GetParent() || wrapper.GetPreviousSibling())
        wrapper.InsertAfter(content);
    wrapper.Unlink();
    // Must come before the wrapper's transform is reset, as it is read from there.
    content->SetTransform(wrapper.GetTransform());
    wrapper.SetTransform(V2DLtGeneral());
    wrapper.InvalidateOwnBounds();
    content->InvalidateBounds(DrawObject::InvalidateDelay);
    return content;
}

DrawObject* WrapperPlacement::FindParked(const DrawObject& content, const CRuntimeClass* wrapperClass)
{
    for (Tree* node = content.GetHiddenObject(); node; node = node->GetNextSibling()) {
        // The cast relies on wrapperClass being DrawObject or a class derived from it.
        if (node->IsKindOf(wrapperClass))
            return static_cast<DrawObject*>(node);
    }
    return nullptr;
}

std::vector<std::unique_ptr<DrawObject>> WrapperPlacement::Park(DrawObject& content, DrawObject& wrapper,
                                                                const CRuntimeClass* wrapperClass)
{
    std::vector<std::unique_ptr<DrawObject>> displaced;
    while (DrawObject* older = TakeParked(content, wrapperClass)) {
        // If the wrapper is already parked here, it is only taken out and appended again; in the
        // displaced list a unique_ptr would own it too.
        if (older != &wrapper)
            displaced.emplace_back(older);
    }
    content.AppendHiddenObject(&wrapper);
    return displaced;
}

void WrapperPlacement::Unpark(DrawObject& content, std::vector<std::unique_ptr<DrawObject>>& displaced)
{
    // Ownership returns to the chain through release, which leaves null entries for clear to drop.
    for (auto& older : displaced)
        content.AppendHiddenObject(older.release());
    displaced.clear();
}

DrawObject* WrapperPlacement::TakeParked(DrawObject& content, const CRuntimeClass* wrapperClass)
{
    DrawObject* parked = FindParked(content, wrapperClass);
    if (parked)
        content.TakeHiddenObject(parked);
    return parked;
}
