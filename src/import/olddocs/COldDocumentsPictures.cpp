// The pictures of old documents: bitmaps, animated GIFs, metafiles and EPS.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "web/objects/AnimatedGIFObject.h"

namespace {

constexpr int kPath = 16;
constexpr int kCopyPath = 276;
constexpr int kPathSize = 260;

struct PictureFile
{
    CString path; // what is read
    CString source; // the name an embedded copy keeps
    bool embed = false;
};

PictureFile PictureFileOf(const OldRecord& record)
{
    const CString path = record.Text(kPath, kPathSize);
    const CString copy = record.Text(kCopyPath, kPathSize);
    if (copy.IsEmpty())
        return {path, CString(), false};
    return {copy, path, true};
}

// The picture from the program's filters, or null when none reads it.
Kernel::CPtr<VorelGDI::DocResource> ImportPicture(const PictureFile& file, ResourceManager* resources)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!filters || file.path.IsEmpty())
        return {};
    Kernel::CPtr<VorelGDI::DocResource> resource = filters->ImportResource(file.path, resources, file.embed);
    if (resource && file.embed && !file.source.IsEmpty())
        resource->SetFileName(file.source);
    return resource;
}

// The record's -100..100 scale from its old units; a hostile value stays
// within the filter's range.
int ScaledAdjustment(int value, double factor)
{
    return std::clamp(int(value * factor * 100.0 / 255.0), CBrightnessContrastParams::MinValue,
                      CBrightnessContrastParams::MaxValue);
}

} // namespace

void COldDocuments::PlaceInRect(DrawObject& object, const CRect& rect)
{
    object.SetSize(CSize(rect.Width(), rect.Height()));
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
}

void COldDocuments::SetPictureFill(DrawObject& object, const OldRecord& record, int shadeAt, int colourAt)
{
    const std::unique_ptr<VorelGDI::CFill> fill = FillFromPattern(0, record.Int32(colourAt), record.Int32(shadeAt));
    object.SetBrushFill(fill.get());
}

int COldDocuments::AddBitmap(int page, int objectId, const OldRecord& bitmap)
{
    Spread* spread = PageSpread(page);
    ResourceManager* resources = m_document.GetResourceManager();
    if (!spread || !resources)
        return 0;
    const int flags = bitmap.Int16(536);
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportPicture(PictureFileOf(bitmap), resources);
    // The filters make a GIF of more than one frame an animation.
    auto* animation = dynamic_cast<AnimatedGIFResource*>(resource.get());
    DrawObject* object = nullptr;
    if (animation) {
        object = new AnimatedGIFObject(animation);
    } else {
        auto* picture = new BitmapObject(resource.get());
        if (flags & 0x3) {
            VorelGDI::CTransparencyAttributes transparency;
            transparency.SetTransparencyColour((flags & 0x2) ? 0xFFFFFFu : DWORD(bitmap.Int32(538)));
            picture->SetTransparencyAttributes(transparency);
        }
        const int brightness = ScaledAdjustment(bitmap.Int16(562), 1.8);
        const int contrast = ScaledAdjustment(bitmap.Int16(564), 1.5);
        if (brightness || contrast) {
            const CBrightnessContrastParams params(brightness, contrast);
            picture->SetFilterParams(&params, nullptr, false);
        }
        object = picture;
    }
    PlaceInRect(*object, ConvertRect(bitmap, 0, page));
    SetPictureFill(*object, bitmap, 550, 554);
    Place(object, *spread, objectId);
    return 1;
}

int COldDocuments::AddEpsPicture(int page, int objectId, const OldRecord& eps, int)
{
    Spread* spread = PageSpread(page);
    ResourceManager* resources = m_document.GetResourceManager();
    if (!spread || !resources)
        return 0;
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportPicture(PictureFileOf(eps), resources);
    auto* object = new EPSObject(dynamic_cast<VorelGDI::EPSResource*>(resource.get()));
    PlaceInRect(*object, ConvertRect(eps, 0, page));
    SetPictureFill(*object, eps, 550, 554);
    Place(object, *spread, objectId);
    return 1;
}

int COldDocuments::AddMetafilePicture(int page, int objectId, const OldRecord& metafile)
{
    Spread* spread = PageSpread(page);
    ResourceManager* resources = m_document.GetResourceManager();
    if (!spread || !resources)
        return 0;
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportPicture(PictureFileOf(metafile), resources);
    if (dynamic_cast<VorelGDI::EPSResource*>(resource.get()))
        return AddEpsPicture(page, objectId, metafile, 0);
    DrawObject* object = nullptr;
    if (auto* vector = dynamic_cast<VorelGDI::MetafileResource*>(resource.get())) {
        object = new MetaFileObject(vector);
    } else if (resource && !dynamic_cast<AnimatedGIFResource*>(resource.get())) {
        // Any other picture the filters read is placed as what it is.
        object = new BitmapObject(resource.get());
    } else {
        // A missing or unreadable file still holds its place, empty.
        Kernel::CPtr<VorelGDI::MetafileResource> empty(new VorelGDI::MetafileResource(resources));
        object = new MetaFileObject(empty.get());
    }
    if (metafile.Int16(536) & 0x1) {
        if (auto* picture = dynamic_cast<PictureObject*>(object)) {
            VorelGDI::CTransparencyAttributes transparency;
            transparency.SetTransparencyColour(DWORD(metafile.Int32(538)));
            picture->SetTransparencyAttributes(transparency);
        }
    }
    PlaceInRect(*object, ConvertRect(metafile, 0, page));
    SetPictureFill(*object, metafile, 550, 554);
    Place(object, *spread, objectId);
    return 1;
}
