// The JavaScript gallery as older documents stored it: its pictures as
// file names or picture resources with their own adjustments, its layout as
// one of nine named styles, a grid's measures in a quick shape.

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashGalleryFiles.h"
#include "gallery/objects/LegacyGalleryImages.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "model/PropertyFunctions.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CFilterParams.h"
#include "web/objects/BaseSquare.h"

namespace {

const Kernel::EnumName kOldStyles[] = {
    {0, u"ThumbGridInWindow"},       {1, u"ThumbGridWithIndividualPopup"}, {2, u"ThumbGridWithSharedPopup"},
    {3, u"ThumbStripWithFullBelow"}, {4, u"ThumbStripWithFullAbove"},      {5, u"ThumbBarWithFullRight"},
    {6, u"ThumbBarWithFullLeft"},    {7, u"FullWithHorizontalNav"},        {8, u"FullWithVerticalNav"},
};

// The old grids (the first three styles) became the lightbox grid; every
// other style a slideshow.
constexpr int kGridType = 10;
bool IsOldGridStyle(int style)
{
    return style >= 0 && style <= 2;
}

// The grid's thumbnail size and spacing, in the quick shape's first three
// values; a shape with fewer leaves the grid as made.
void TakeGridMeasures(PhotoGallery_ThumbGrid& grid, const QuickShape& shape)
{
    if (shape.GetParamCount() < 3)
        return;
    grid.SetThumbSize(shape.GetParam(0).GetValue());
    grid.SetHorizSpace(shape.GetParam(1).GetValue());
    grid.SetVertSpace(shape.GetParam(2).GetValue());
}

// What the conversion reads and lets go stays alive with the archive:
// later back references in it may point at any object read.
struct KeptObjects : CArchiveKeeper
{
    std::vector<std::unique_ptr<CObject>> objects;
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> resources;
};

// Each image owns its objects: a reference back to another is refused.
CObject* ReadOwned(CArchive& ar, KeptObjects& kept)
{
    kept.objects.emplace_back(ar.ReadNewObject(RUNTIME_CLASS(CObject)));
    return kept.objects.back().get();
}

void DiscardResource(CArchive& ar, KeptObjects& kept)
{
    kept.resources.emplace_back();
    ReadResourceRef(ar, kept.resources.back(), RUNTIME_CLASS(VorelGDI::DocResource));
}

} // namespace

void PhotoGalleryObject::BeginOldForm(DornelDoc* document)
{
    if (!m_pImageSet->IsInitialised())
        m_pImageSet->Init(document);
    // The old gallery's size lived in its scale: the drawable now covers
    // its visible box with a unit scale.
    RECT world = CRect(GetVisibleBBox(true));
    GetWorldTransform().ApplyTo(world);
    CRect box(world);
    box.NormalizeRect();
    BaseSquare::FitToRect(*this, box);
    SyncStyleToBounds();
}

void PhotoGalleryObject::UseImageAreaForSet()
{
    const CRect& area = static_cast<PhotoGallery_Standard*>(m_pStyle.get())->GetImageRect();
    m_pImageSet->SetBespokeImageSize(CSize(area.Width(), area.Height()));
    m_pImageSet->SetImageSize(CSize(area.Width(), area.Height()));
}

void PhotoGalleryObject::EndOldForm(bool fromArchive)
{
    RefreshCachedBitmap(nullptr);
    m_bLoadedFromDocument = true;
    m_bCacheRefreshPending = true;
    if (fromArchive)
        m_bLoadedFromArchive = true;
}

bool PhotoGalleryObject::ConvertOldProperties(PropertyExchange& ex, DornelDoc* document)
{
    IClassProperty* node = ex.GetNode();
    BeginOldForm(document);
    CString styleName;
    Kernel::Props::ReadString(node, u"Style", styleName);
    // A missing or unknown name is the first style, a grid.
    const int oldStyle = Kernel::GetEnumFromName(kOldStyles, styleName, 0);
    if (IsOldGridStyle(oldStyle)) {
        SetGalleryType(kGridType);
        auto* grid = static_cast<PhotoGallery_ThumbGrid*>(m_pStyle.get());
        if (node->FindChild(u"QS")) {
            QuickShape shape;
            if (ExchangeEmbedded(ex, u"QS", &shape)) {
                TakeGridMeasures(*grid, shape);
                m_pImageSet->SetThumbSize(CSize(grid->GetThumbSize(), grid->GetThumbSize()));
            }
        }
        m_pImageSet->SetThumbAspect(true);
    } else {
        SetGalleryType(0);
        UseImageAreaForSet();
    }
    LegacyGalleryImages::Read(ex, u"Image", *m_pImageSet, document);
    EndOldForm(false);
    return true;
}

void PhotoGalleryObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        DrawObject::Serialize(ar);
        return;
    }
    const UINT schema = ar.GetObjectSchema();
    DrawObject::Serialize(ar);
    // Schema 1 is this program's own, the drawable alone; the older
    // program's galleries carry their pictures and style after it.
    if (schema != 1)
        ReadOldArchive(ar, schema);
}

void PhotoGalleryObject::ReadOldArchive(CArchive& ar, UINT schema)
{
    if (schema > 3)
        throw CArchiveException(CArchiveException::badSchema);
    auto* document = dynamic_cast<DornelDoc*>(ar.m_pDocument);
    auto keeper = std::make_unique<KeptObjects>();
    KeptObjects& kept = *keeper;
    ar.Keep(std::move(keeper));
    BeginOldForm(document);
    SetGalleryType(0);
    UseImageAreaForSet();
    bool embedded = true;
    if (schema > 0)
        VCFF::Serialize(ar, embedded);
    m_pImageSet->SetEmbed(embedded);
    // The smallest image record: a null resource reference, four null
    // objects and an empty string.
    LONG count = 0;
    ar >> count;
    if (count < 0 || ULONGLONG(count) * 10 > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    int position = 0;
    for (LONG i = 0; i < count; ++i) {
        LegacyGalleryImages::Source source;
        if (schema > 0 && !embedded) {
            VCFF::Serialize(ar, source.fileName);
            DiscardResource(ar, kept);
            if (schema > 1) {
                LONG discarded = 0;
                ar >> discarded;
            }
        } else {
            ReadResourceRef(ar, source.resource, RUNTIME_CLASS(VorelGDI::DocResource));
            kept.resources.push_back(source.resource);
            if (schema > 2)
                DiscardResource(ar, kept);
        }
        if (auto* params = dynamic_cast<CBrightnessContrastParams*>(ReadOwned(ar, kept))) {
            source.hasAdjustments = true;
            source.brightness = params->GetBrightness();
            source.contrast = params->GetContrast();
        }
        ReadOwned(ar, kept); // layer effects
        VCFF::Serialize(ar, source.caption);
        ReadOwned(ar, kept); // scale
        if (LegacyGalleryImages::Add(*m_pImageSet, source, position + 1, cloakroom))
            ++position;
    }
    LONG oldStyle = 0;
    ar >> oldStyle;
    const CObject* stored = ReadOwned(ar, kept);
    LONG discardedNumber = 0;
    ar >> discardedNumber;
    CString discardedText;
    VCFF::Serialize(ar, discardedText);
    m_pImageSet->WaitForLoad();
    if (IsOldGridStyle(oldStyle)) {
        auto grid = std::make_unique<PhotoGallery_ThumbGrid>();
        if (const auto* shape = dynamic_cast<const QuickShape*>(stored))
            TakeGridMeasures(*grid, *shape);
        // The caller of the swap owns both styles: the one left out goes.
        if (auto* standard = dynamic_cast<PhotoGallery_Standard*>(m_pStyle.get())) {
            PhotoGallery_ThumbGrid* next = grid.release();
            SwapStyleObjects(kGridType, standard, next, true);
            if (m_pStyle.get() == next)
                delete standard;
            else
                delete next;
        }
    }
    EndOldForm(true);
}
