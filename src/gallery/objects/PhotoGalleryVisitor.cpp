/*
 * Finds the galleries met on a document walk and hands their image sets to VisitGallery, where a
 * derived visitor does its work. The handlers for the three gallery kinds return Continue, so a
 * gallery does not end the walk. A visitor that needs more than the set overrides the handler of
 * that kind and calls the base one to reach VisitGallery as well.
 */
#include "gallery/objects/PhotoGalleryVisitor.h"

#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"

int PhotoGalleryVisitor::VisitDrawObject(DrawObject* object)
{
    if (auto* gallery = dynamic_cast<PhotoGalleryObject*>(object))
        return VisitPhotoGalleryObject(gallery);
    if (auto* flash = dynamic_cast<FlashPhotoGalleryObject*>(object))
        return VisitFlashPhotoGalleryObject(flash);
    if (auto* slides = dynamic_cast<FlashSlideGalleryObject*>(object))
        return VisitFlashSlideGalleryObject(slides);
    return Continue;
}

int PhotoGalleryVisitor::VisitPhotoGalleryObject(PhotoGalleryObject* gallery)
{
    // DetachImageSet leaves a gallery without a set, so the pointer is tested before it is
    // dereferenced.
    if (gallery && gallery->GetImageSet())
        VisitGallery(*gallery->GetImageSet());
    return Continue;
}

int PhotoGalleryVisitor::VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* gallery)
{
    if (gallery)
        VisitGallery(*gallery->GetGalleryObject());
    return Continue;
}

int PhotoGalleryVisitor::VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery)
{
    if (gallery)
        VisitGallery(*gallery->GetGalleryObject());
    return Continue;
}

// An empty body rather than a pure virtual lets a visitor that works only on the gallery objects,
// like the scheme colour one, leave it out.
void PhotoGalleryVisitor::VisitGallery(CGalleryObject&) {}

int PhotoGalleryNormalizeVisitor::VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* gallery)
{
    if (gallery)
        gallery->WriteFilesAndPlayer(false);
    // The base handler passes the set on to VisitGallery; without this call the set of a Flash
    // gallery would not be normalised.
    return PhotoGalleryVisitor::VisitFlashPhotoGalleryObject(gallery);
}

int PhotoGalleryNormalizeVisitor::VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery)
{
    if (gallery)
        gallery->WritePreviewFiles(gallery->GetGalleryObject()->GetDocument(), false, false);
    return PhotoGalleryVisitor::VisitFlashSlideGalleryObject(gallery);
}

void PhotoGalleryNormalizeVisitor::VisitGallery(CGalleryObject& set)
{
    set.Normalize();
}

int PhotoGallerySchemeColourVisitor::VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery)
{
    if (gallery) {
        gallery->WriteParamFiles(m_pDocument, false, false);
        gallery->RefreshPreview(m_pDocument, true);
    }
    return Continue;
}

void PhotoGallerySchemeColourVisitor::ApplyTo(DornelDoc& document)
{
    PhotoGallerySchemeColourVisitor walk(&document);
    walk.VisitDocument(&document);
}

void PhotoGalleryNameVisitor::VisitGallery(CGalleryObject& set)
{
    if (set.IsEmbedded())
        return;
    // Names are added to those of earlier sets and not cleared here: unembedded sets of 3 and 2
    // images give 5 names.
    for (int i = 0; i < set.GetImageCount(); ++i)
        m_names.push_back(set.GetImage(i)->GetFileName());
}
