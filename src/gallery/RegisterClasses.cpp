// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"

void RegisterGalleryClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryAlbumData));
    CGalleryAlbumData::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryImage));
    CGalleryImage::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryObject));
    CGalleryObject::GetAttributeTable();
}
