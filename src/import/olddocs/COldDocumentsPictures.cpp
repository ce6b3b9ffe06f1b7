// The pictures of old documents: bitmaps, animated GIFs, metafiles and EPS.
#include "import/olddocs/COldDocuments.h"

#include <QFileInfo>

#include <algorithm>

#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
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

void NameAfterSource(VorelGDI::DocResource* resource, const PictureFile& file)
{
    if (resource && file.embed && !file.source.IsEmpty())
        resource->SetFileName(file.source);
}

// The picture from the program's filters, or null when none reads it.
Kernel::CPtr<VorelGDI::DocResource> ImportPicture(const PictureFile& file, ResourceManager* resources)
{
    DNFilterManager* filters = GetFilterManager();
    if (!filters || file.path.IsEmpty())
        return {};
    Kernel::CPtr<VorelGDI::DocResource> resource = filters->ImportResource(file.path, resources, file.embed);
    NameAfterSource(resource.get(), file);
    return resource;
}

// The picture as a resource of that kind, or null when it cannot be one.
Kernel::CPtr<VorelGDI::DocResource> ImportPictureAs(const PictureFile& file, ResourceManager* resources,
                                                    const CRuntimeClass* kind)
{
    if (file.path.IsEmpty())
        return {};
    Kernel::CPtr<VorelGDI::DocResource> resource = resources->FindOrImportResource(file.path, file.embed, kind);
    NameAfterSource(resource.get(), file);
    return resource;
}

// A GIF of more than one frame is an animation only where the record asks
// the file (a no-fill at full shade) or says so itself (flag bit 2).
const CRuntimeClass* BitmapKind(const OldRecord& bitmap, const PictureFile& file)
{
    if (bitmap.Int16(536) & 0x4)
        return RUNTIME_CLASS(AnimatedGIFResource);
    DNFilterManager* filters = GetFilterManager();
    if (!filters || file.path.IsEmpty())
        return nullptr;
    const VorelGDI::ImportFilter* filter = nullptr;
    const CRuntimeClass* kind = filters->GetResourceClass(file.path, filter);
    const bool askFile = bitmap.Int32(550) == 100 && bitmap.Int32(554) == -3;
    if (kind == RUNTIME_CLASS(AnimatedGIFResource) && !askFile)
        return RUNTIME_CLASS(VorelGDI::BitmapResource);
    return nullptr;
}

// The record's -100..100 scale from its old units; a hostile value stays
// within the filter's range.
int ScaledAdjustment(int value, double factor)
{
    return std::clamp(int(value * factor * 100.0 / 255.0), CBrightnessContrastParams::MinValue,
                      CBrightnessContrastParams::MaxValue);
}

constexpr int kPaletteDepth = 8;

// A palette picture keys the colour's entry, and nothing when the palette
// lacks it; a CMYK picture keys the colour's inks (white, no ink, as 0);
// any other picture keys the colour.
void SetBitmapTransparency(BitmapObject& picture, DWORD colour)
{
    VorelGDI::CTransparencyAttributes transparency;
    VorelGDI::BitmapResource* resource = picture.GetBitmapResource();
    const Kernel::CPtr<VorelGDI::CBitmap> pixels = resource ? resource->GetBitmap(true) : Kernel::CPtr<VorelGDI::CBitmap>();
    const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(pixels.get());
    if (dynamic_cast<const VorelGDI::CCMYKBitmap*>(raster)) {
        transparency.SetTransparencyColour(colour == 0xFFFFFF ? 0 : VorelGDI::CCMYK_Mapper::Instance().RGBToCMYK(colour));
    } else if (raster && raster->GetBitsPerPixel() <= kPaletteDepth) {
        // The nearest entry is not enough: only the colour itself counts.
        const int index = raster->GetColourIndex(colour);
        const QVector<QRgb> palette = raster->GetPalette();
        const QRgb wanted = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        if (index < 0 || index >= palette.size() || (palette[index] & 0xFFFFFFu) != (wanted & 0xFFFFFFu))
            return;
        transparency.SetTransparencyColour(colour);
        transparency.SetTransparencyIndex(index);
    } else {
        transparency.SetTransparencyColour(colour);
    }
    picture.SetTransparencyAttributes(transparency);
}

} // namespace

void COldDocuments::PlaceInRect(DrawObject& object, const CRect& rect)
{
    object.SetSize(CSize(rect.Width(), rect.Height()));
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
}

void COldDocuments::ApplyColourMap(PictureObject& picture, const OldRecord& record, int at)
{
    const OldRecord* list = record.Block(at);
    if (!list)
        return;
    constexpr int kEntrySize = 12;
    const OldRecord* entries = list->Block(2);
    const int count = entries ? std::clamp<int>(list->Int16(0), 0, entries->GetSize() / kEntrySize) : 0;
    VorelGDI::CColourMapper mapper;
    for (int i = 0; i < count; ++i)
        mapper.SetMapping(entries->UInt32(kEntrySize * i), *ColourFromRef(entries->Int32(kEntrySize * i + 4)));
    picture.SetColourMapper(&mapper);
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
    const PictureFile file = PictureFileOf(bitmap);
    const CRuntimeClass* kind = BitmapKind(bitmap, file);
    Kernel::CPtr<VorelGDI::DocResource> resource =
        kind ? ImportPictureAs(file, resources, kind) : ImportPicture(file, resources);
    auto* animation = dynamic_cast<AnimatedGIFResource*>(resource.get());
    DrawObject* object = nullptr;
    if (animation) {
        object = new AnimatedGIFObject(animation);
    } else {
        auto* picture = new BitmapObject(resource.get());
        if (flags & 0x3)
            SetBitmapTransparency(*picture, (flags & 0x2) ? 0xFFFFFFu : DWORD(bitmap.Int32(538)) & 0xFFFFFFu);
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
    // Linked to the path, or embedding the copy; a file that is no EPS
    // leaves an empty resource, so the object still holds its place.
    const Kernel::CPtr<VorelGDI::DocResource> made =
        ImportPictureAs(PictureFileOf(eps), resources, RUNTIME_CLASS(VorelGDI::EPSResource));
    Kernel::CPtr<VorelGDI::EPSResource> resource(dynamic_cast<VorelGDI::EPSResource*>(made.get()));
    if (resource)
        resource->CreatePreview();
    else
        resource = Kernel::CPtr<VorelGDI::EPSResource>(new VorelGDI::EPSResource(resources));
    auto* object = new EPSObject(resource.get());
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
    const PictureFile file = PictureFileOf(metafile);
    if (QFileInfo(file.path.ToQString()).suffix().compare(u"eps", Qt::CaseInsensitive) == 0
        && VorelGDI::EPSResource::Verify(file.path))
        return AddEpsPicture(page, objectId, metafile, 0);
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportPicture(file, resources);
    // The filters may read an EPS under another name too: it is placed as one.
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
    if (auto* picture = dynamic_cast<PictureObject*>(object)) {
        ApplyColourMap(*picture, metafile, 566);
        if (metafile.Int16(536) & 0x1) {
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
