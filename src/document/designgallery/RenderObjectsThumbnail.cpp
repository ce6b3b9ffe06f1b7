/*
 * Draws in two passes over the same objects: the first joins their transformed boxes into one
 * extent, the second renders them through a view transform that maps this extent onto the square.
 * Only the second pass runs under the process-wide render lock.
 */
#include "document/designgallery/RenderObjectsThumbnail.h"

#include <mutex>

#include "document/DornelDoc.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/DrawObject.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// Render contexts share caches that are not safe to fill from two threads
// at once; the panel and its loader both draw previews.
std::mutex& RenderLock()
{
    static std::mutex lock;
    return lock;
}

constexpr int kPreviewResolution = 96;

} // namespace

Kernel::CPtr<VorelGDI::CLtBitmap> RenderObjectsThumbnail(DornelDoc* document, const std::vector<DrawObject*>& objects)
{
    if (objects.empty())
        return {};
    // Done before measuring, or the boxes would be taken at places the objects are about to leave.
    if (document)
        document->GetObjectMoveQueue().ApplyAll();
    // The drawing's extent: each object's visible box where it lies.
    VCRect extent;
    for (DrawObject* object : objects) {
        if (!object)
            continue;
        object->UpdatePreview(kPreviewResolution, true);
        VCRect box = object->GetVisibleBBox(true);
        // Such an object adds nothing to the extent but is still rendered below.
        if (box.IsDefault() || box.IsRectEmpty())
            continue;
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        // A mirroring transform can swap the edges, which would spoil the union.
        box.Normalize();
        extent.Union(box);
    }
    std::lock_guard lock(RenderLock());
    VorelGDI::CAlphaBitmapRC context(1, kGalleryPreviewSize, kGalleryPreviewSize, 32, kPreviewResolution);
    if (!context.IsValid())
        return {};
    context.SetDrawQuality(16);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    if (document)
        context.SetFontMap(document->GetFontMap());
    // Without a usable extent the scale would divide by zero; the bitmap is then returned with
    // nothing drawn.
    if (!extent.IsDefault() && extent.Width() > 0 && extent.Height() > 0) {
        // The extent fitted into the square, centred in the spare direction.
        const double scale = std::min(double(kGalleryPreviewSize) / extent.Width(),
                                      double(kGalleryPreviewSize) / extent.Height());
        const double width = extent.Width() * scale;
        const double height = extent.Height() * scale;
        const double left = (kGalleryPreviewSize - width) / 2;
        const double top = (kGalleryPreviewSize - height) / 2;
        // An extent of 400 by 200 with its left edge at 40 gets scale 0.25, left 0 and top 25; the
        // x offset is -10, so x 40 lands on 0.
        context.SetViewTransform(
            V2DLtGeneral(scale, 0, 0, scale, left - extent.left * scale, top - extent.top * scale));
        for (DrawObject* object : objects) {
            if (!object)
                continue;
            context.PushWorldTransform(object->GetWorldTransform());
            object->Render(context);
            context.PopWorldTransform();
        }
    }
    context.SetBitmapAlpha();
    return context.DetachBitmap();
}
