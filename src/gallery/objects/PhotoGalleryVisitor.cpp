#include "gallery/objects/PhotoGalleryVisitor.h"

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"

int PhotoGalleryVisitor::VisitDrawObject(DrawObject* object)
{
    if (auto* gallery = dynamic_cast<PhotoGalleryObject*>(object))
        return VisitPhotoGalleryObject(gallery);
    return Continue;
}

int PhotoGalleryVisitor::VisitPhotoGalleryObject(PhotoGalleryObject* gallery)
{
    if (gallery && gallery->GetImageSet())
        VisitGallery(*gallery->GetImageSet());
    return Continue;
}

void PhotoGalleryVisitor::VisitGallery(CGalleryObject&) {}

void PhotoGalleryNormalizeVisitor::VisitGallery(CGalleryObject& set)
{
    set.Normalize();
}

void PhotoGalleryNameVisitor::VisitGallery(CGalleryObject& set)
{
    if (set.IsEmbedded())
        return;
    for (int i = 0; i < set.GetImageCount(); ++i)
        m_names.push_back(set.GetImage(i)->GetFileName());
}
