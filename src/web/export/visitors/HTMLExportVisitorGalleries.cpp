/*
 * Publishes photo galleries by handing the work to the gallery's own publishing interface, found
 * by a dynamic cast, with this visitor supplying the code items around it. A plain gallery is
 * prepared and then writes its own HTML, while the two Flash kinds go through the ordinary video
 * visit with preparation before it and an ending after it. In export mode 6 the gallery steps are
 * left out.
 */
#include "web/export/visitors/HTMLExportVisitor.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "web/export/HTMLExport.h"
#include "web/export/IPublishedFlashGallery.h"
#include "web/export/IPublishedGallery.h"
#include "web/objects/VideoObject.h"

int HTMLExportVisitor::VisitPhotoGalleryObject(PhotoGalleryObject* object)
{
    DrawObject* drawable = VisitAsParent<DrawObject>(object);
    auto* gallery = dynamic_cast<IPublishedGallery*>(drawable);
    // Object previews only close the object.
    if (!gallery || m_pExporter->GetMode() == 6) {
        EndObject();
        return Visitor::SkipChildren;
    }
    WriteObjectComment(DrawObjectAnnotations::Of(drawable));
    // The id is set before the object code is prepared and the gallery writes its HTML, so both
    // find it in place. An existing id is kept.
    if (drawable->GetObjectID().IsEmpty())
        drawable->SetObjectID(m_pDocument->GetHtmlIds()->MakeId(drawable));
    PrepareObjectCode(drawable);
    WriteCodeItemsBefore(drawable);
    gallery->PrepareGalleryOutput(*m_pExporter);
    gallery->WriteGalleryHtml(*m_pExporter, *this);
    WriteCodeItemsAfter(drawable);
    EndObject();
    return Visitor::SkipChildren;
}

namespace {

// The movie's own publishing between the gallery's preparation and its
// ending.
template <typename Visit> int PublishFlashGallery(VideoObject* video, HTMLExport& exporter, Visit visit)
{
    // A movie without this interface is still visited, as a plain video.
    auto* gallery = dynamic_cast<IPublishedFlashGallery*>(video);
    if (gallery && exporter.GetMode() != 6)
        gallery->PrepareFlashOutput(exporter);
    const int result = visit(video);
    // Tests the same condition as the preparation, so the two calls stay paired. The visit's
    // result is held back until the ending has run.
    if (gallery && exporter.GetMode() != 6)
        gallery->FinishFlashOutput();
    return result;
}

} // namespace

int HTMLExportVisitor::VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* object)
{
    return PublishFlashGallery(VisitAsParent<VideoObject>(object), *m_pExporter,
                               [this](VideoObject* video) { return VisitVideoObject(video); });
}

int HTMLExportVisitor::VisitFlashSlideGalleryObject(FlashSlideGalleryObject* object)
{
    return PublishFlashGallery(VisitAsParent<VideoObject>(object), *m_pExporter,
                               [this](VideoObject* video) { return VisitVideoObject(video); });
}
