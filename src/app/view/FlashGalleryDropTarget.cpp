#include "app/view/FlashGalleryDropTarget.h"

#include <memory>

#include <QFileInfo>
#include <QImageReader>

#include "app/cmdtargets/WaitCursor.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "gallery/albums/CAlbumImage.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/EditGalleryCmd.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/kernel/CPtr.h"

bool FlashGalleryDropTarget::CanDrop(DrawObject* object, int, int)
{
    return object && (DrawObject::IsKindOfNamed(object, "PhotoGalleryObject") ||
                      DrawObject::IsKindOfNamed(object, "FlashPhotoGalleryObject") ||
                      DrawObject::IsKindOfNamed(object, "FlashSlideGalleryObject"));
}

namespace {

// The image set a gallery of any of the three kinds shows.
CGalleryObject* ImageSetOf(DrawObject* gallery)
{
    if (auto* photo = dynamic_cast<PhotoGalleryObject*>(gallery))
        return photo->GetImageSet();
    if (auto* flash = dynamic_cast<FlashPhotoGalleryObject*>(gallery))
        return flash->GetGalleryObject();
    if (auto* slides = dynamic_cast<FlashSlideGalleryObject*>(gallery))
        return slides->GetGalleryObject();
    return nullptr;
}

} // namespace

void FlashGalleryDropTarget::Drop(DrawObject* object, CAlbumImage& image, int, int)
{
    if (!CanDrop(object, 0, 0) || !GetDocument())
        return;
    object->SetDropHighlight(false);
    // A file the gallery could never cache would sit in the set as a
    // broken image, so it is not added at all.
    const QString path = image.GetPath().ToQString();
    if (!QFileInfo(path).isFile() || !QImageReader(path).canRead())
        return;

    WaitCursor wait;
    std::unique_ptr<DrawObject> copy(object->Clone());
    CGalleryObject* set = copy ? ImageSetOf(copy.get()) : nullptr;
    if (!set)
        return;
    if (!set->IsInitialised())
        set->Init(GetDocument());
    const int count = set->GetImageCount();
    auto added = std::make_unique<CGalleryImage>(nullptr, image.GetPath(), count + 1, count);
    added->SetRegenFlags(CGalleryImage::kBuildRecord);
    set->InsertImage(std::move(added));
    set->EnqueueLoad(set->GetImage(set->GetImageCount() - 1), true);
    set->WaitForLoad();
    if (auto* photo = dynamic_cast<PhotoGalleryObject*>(copy.get()))
        photo->RefreshCachedBitmap({});

    DrawObject* edited = copy.release();
    Kernel::CPtr<EditGalleryCmd> command(new EditGalleryCmd(edited, object));
    Selection selection(GetDocument(), object);
    command->Execute(&selection, true);
    // The gallery dropped on has left the document; its edited copy is the
    // one to show selected.
    if (DornelView* view = GetView())
        view->SelectObject(edited, true);
}
