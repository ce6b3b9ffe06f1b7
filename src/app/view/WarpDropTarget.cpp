/*
 * Passes a picture dropped on a warped object to the handler that accepts the object inside it.
 * CanDrop and Drop run the same search, so Drop does not rely on an earlier CanDrop, and the first
 * accepting handler in list order wins.
 */
#include "app/view/WarpDropTarget.h"

#include "app/view/IMediaBar.h"
#include "model/DrawObject.h"

MediaBarDropTarget* WarpDropTarget::FindContentTarget(DrawObject* object, int screenX, int screenY,
                                                      DrawObject*& content)
{
    content = nullptr;
    IMediaBar* owner = GetOwner();
    if (!owner || !object || !DrawObject::IsKindOfNamed(object, "WarpObject"))
        return nullptr;
    content = object->GetContentObject();
    if (!content)
        return nullptr;
    for (auto target = owner->GetDropTargetsBegin(); target != owner->GetDropTargetsEnd(); ++target) {
        MediaBarDropTarget* other = target->get();
        // Without this skip, CanDrop could call itself through the search.
        if (other == this)
            continue;
        // Handlers keep their own document and view, so these are set before the question and are
        // still there for Drop.
        other->SetDocument(GetDocument());
        other->SetView(GetView());
        if (other->CanDrop(content, screenX, screenY))
            return other;
    }
    return nullptr;
}

bool WarpDropTarget::CanDrop(DrawObject* object, int screenX, int screenY)
{
    DrawObject* content = nullptr;
    return FindContentTarget(object, screenX, screenY, content) != nullptr;
}

void WarpDropTarget::Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY)
{
    DrawObject* content = nullptr;
    if (MediaBarDropTarget* target = FindContentTarget(object, screenX, screenY, content))
        target->Drop(content, image, screenX, screenY);
}
