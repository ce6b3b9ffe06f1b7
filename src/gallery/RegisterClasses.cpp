// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/EditGalleryCmd.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Base.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"

// Takes each class through two steps: its run-time class is registered, then its GetAttributeTable
// is called with the result dropped, so that call counts for its effect alone. Code that looks one
// of these classes up by name has to run after this function. A new gallery class needs its own
// lines here, and its header included above so that RUNTIME_CLASS compiles.
void RegisterGalleryClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryAlbumData));
    CGalleryAlbumData::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryImage));
    CGalleryImage::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryObject));
    CGalleryObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PhotoGallery_Base));
    PhotoGallery_Base::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PhotoGallery_Standard));
    PhotoGallery_Standard::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PhotoGallery_ThumbGrid));
    PhotoGallery_ThumbGrid::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PhotoGalleryObject));
    PhotoGalleryObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(FlashPhotoGalleryObject));
    FlashPhotoGalleryObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(FlashSlideGalleryObject));
    FlashSlideGalleryObject::GetAttributeTable();
    // The command gets no attribute table call, so registration is its one step here.
    CRuntimeClass::Register(RUNTIME_CLASS(EditGalleryCmd));
}
