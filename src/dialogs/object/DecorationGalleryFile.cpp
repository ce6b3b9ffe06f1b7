/*
 * Carries a decoration between a document and a gallery file, with drawing objects as the carrier
 * both ways. Loading opens the file, reads one entry into objects and returns a copy of the only
 * decoration found among them. Storing puts a copy of the decoration on a new picture object,
 * wraps that in a new gallery item, appends the item to the loaded or new category and writes the
 * whole category back.
 */
#include "dialogs/object/DecorationGalleryFile.h"

#include <QFileInfo>

#include <vector>

#include "dialogs/object/DecorationGalleryItem.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/DecorationObject.h"

namespace {

constexpr DWORD kBehind = 0x4000;
constexpr int kDefaultSide = 144000;

// A decoration stored as an object's front decoration, else its back one.
const DecorationObject* StoredDecoration(const DrawObject& object)
{
    if (auto* front = dynamic_cast<const DecorationObject*>(object.GetFrontDecoration()))
        return front;
    return dynamic_cast<const DecorationObject*>(object.GetBackDecoration());
}

} // namespace

namespace DecorationGalleryFile {

std::unique_ptr<DecorationObject> LoadDesign(const QString& path, const CString& entry, DornelDoc* document)
{
    GalleryDesignReader reader(document);
    if (path.isEmpty() || !reader.Open(CString(path)))
        return nullptr;
    std::vector<DrawObject*> objects = GalleryItem::ReadObjects(reader.ReadEntry(entry));
    std::unique_ptr<DecorationObject> found;
    int decorated = 0;
    for (DrawObject* object : objects) {
        if (const DecorationObject* stored = StoredDecoration(*object)) {
            ++decorated;
            // The copy has to be made before the object it came from is deleted below.
            found = std::make_unique<DecorationObject>(*stored);
        }
        delete object;
    }
    // With two decorated objects, found holds the copy of the last one, yet the entry is still
    // refused because the choice would be arbitrary.
    if (decorated != 1)
        return nullptr;
    return found;
}

int StoreDesign(const QString& path, const CString& category, const CString& design,
                const DecorationObject& decoration, const CRect& box, DornelDoc* document)
{
    // When loading an existing file gives null, the function ends with 0 before anything is saved,
    // so the file is not replaced by a new category.
    Kernel::CPtr<GalleryCategory> file =
        QFileInfo::exists(path) ? LoadCategoryArchive(CString(path), document) : new GalleryCategory(category);
    if (!file)
        return 0;
    DecorationObject stored(decoration);
    stored.SetDisplayName(DecorationGalleryItem::MakeLabel(category, design));
    auto* holder = new PictureObject;
    holder->FitToRect(box.IsRectEmpty() ? CRect(0, 0, kDefaultSide, kDefaultSide) : box, true);
    // The flag picks the slot. StoredDecoration looks at the front slot and then the back one, so
    // LoadDesign finds the decoration in either.
    if (stored.GetBorderFlags() & kBehind)
        holder->SetBackDecoration(&stored);
    else
        holder->SetFrontDecoration(&stored);
    Kernel::CPtr<GalleryItem> item(new GalleryItem(design));
    item->AddObject(holder);
    item->RenderPreview(document);
    file->AddItem(item.get());
    if (!SaveCategoryArchive(CString(path), *file, document))
        return 0;
    return file->GetItemCount();
}

} // namespace DecorationGalleryFile
