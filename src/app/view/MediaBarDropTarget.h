#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"

class CAlbumImage;
class DornelDoc;
class DornelView;
class DrawObject;
class IMediaBar;
namespace VorelGDI {
class DocResource;
}

// One kind of page object a dragged picture can go into: whether the
// object takes it, the drop itself and the highlight while the picture is
// over the object. Whoever holds the handlers sets the document and the
// view before each use.
class MediaBarDropTarget
{
public:
    virtual ~MediaBarDropTarget() = default;

    virtual bool CanDrop(DrawObject* object, int screenX, int screenY) = 0;
    virtual void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) = 0;
    // The object's drop highlight, drawn again when it changes.
    virtual void ShowFeedback(DrawObject* object, int screenX, int screenY, bool on);
    virtual void SetOwner(IMediaBar* owner) { m_pOwner = owner; }

    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    void SetView(DornelView* view) { m_pView = view; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    DornelView* GetView() const { return m_pView; }
    IMediaBar* GetOwner() const { return m_pOwner; }

protected:
    // The picture file as a resource of the document, embedded as the image
    // asks; null when no filter reads it.
    Kernel::CPtr<VorelGDI::DocResource> ImportImage(const CAlbumImage& image) const;

private:
    DornelDoc* m_pDocument = nullptr;
    DornelView* m_pView = nullptr;
    IMediaBar* m_pOwner = nullptr;
};
