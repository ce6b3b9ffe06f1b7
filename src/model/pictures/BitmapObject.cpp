/*
 * Keeps a raster picture's state together with what is derived from it: the adjusted bitmap, the
 * warped bitmap's validity and the export-cache path. A new resource or new adjustments drop the
 * derived parts that no longer match. Adjustments that cannot be applied while drawing are marked
 * pending and a preview is requested; the finished bitmap arrives in OnAdjustedImage, and
 * GetSource prefers it from then on. Both stored forms read the base part first, then run through
 * one attribute table, and finally queue adjustments that still lack a finished bitmap.
 */
#include "model/pictures/BitmapObject.h"

#include <QUuid>

#include <algorithm>

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/WarpObject.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/VCMemoryManager.h"
#include "platform/gdi/colour/CColourAttributes.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/StringFormat.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CFilterParams.h"

IMPLEMENT_SERIAL(BitmapObject, PictureObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(BitmapObject)

const CString BitmapObject::AdjustedContainerGuid(u"{57A37CAA-367A-4540-916B-F183C5093A4B}");

namespace {

// The schema Serialize writes and the table steps branch on when reading. It is separate from the
// class schema in IMPLEMENT_SERIAL.
constexpr int kSchema = 3;
constexpr UINT kTypeName = 5060;
constexpr UINT kEmbeddedDescription = 1323;
constexpr UINT kLinkedDescription = 1324;
constexpr UINT kExportPrefix = 3218;
constexpr DWORD kWhite = 0x00FFFFFF;
// Old colour attributes ran from -255 to 255, the adjustments from -100 to 100.
constexpr int kOldAdjustmentRange = 255;
constexpr int kAdjustmentRange = 100;

const char16_t* const kResourceKey = u"BitmapResource";
const char16_t* const kAdjustedResourceKey = u"AdjustedResource";
const char16_t* const kExportCacheKey = u"ExportCache";
const char16_t* const kAdjustedImageProperty = u"AdjustedBitmap";
const char16_t* const kAdjustmentPersistence = u"Adjustment Persistence";

// Tests the low three bytes and ignores the top one, so 0x02FFFFFF counts as white too.
bool IsWhite(DWORD colour)
{
    return (colour & kWhite) == kWhite;
}

// The first set of that type, depth first through composites.
const CFilterParams* FindParams(const CFilterParams* params, int type)
{
    if (!params)
        return nullptr;
    if (params->GetType() == type)
        return params;
    // The type test above comes first, so a composite can itself be the match. Otherwise its
    // children are searched in index order, each to its full depth before the next one.
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(params)) {
        for (int i = 0; i < composite->GetCount(); ++i)
            if (const CFilterParams* found = FindParams(composite->GetAt(i), type))
                return found;
    }
    return nullptr;
}

// Null parameters answer false, so callers can pass m_pFilterParams without testing it first.
bool RunsOnWorker(const CFilterParams* params)
{
    return params && !params->CanApplyAtDrawTime();
}

bool AdjustmentsPersist()
{
    // True is the answer when there is no attribute manager to ask.
    bool persist = true;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(kAdjustmentPersistence), persist);
    return persist;
}

IDornelDoc* SessionDocument(IClassProperty* node)
{
    VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    return session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr;
}

// Gives a null pointer both for null and for a resource of another kind; callers that go on to use
// the result test it.
Kernel::CPtr<VorelGDI::BitmapResource> AsBitmapResource(const Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    return Kernel::CPtr<VorelGDI::BitmapResource>(dynamic_cast<VorelGDI::BitmapResource*>(resource.get()));
}

// The image adjustments, owned: a child of the key (a missing or unreadable
// child leaves them as they are) and an object in the archive.
struct Adjustments
{
    using Value = std::unique_ptr<CFilterParams>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteObjectProperty(node, key, value.get());
            return true;
        }
        bool found = false;
        // The test is on the object read, not on found: a child that is present but yields no
        // object also keeps the old value.
        if (Value read = Kernel::Props::ReadOwnedObject<CFilterParams>(node, CString(key), found))
            value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        // The archive hands over a raw pointer, which value owns from here on. Unlike the property
        // form, a stored null clears the adjustments.
        CFilterParams* read = nullptr;
        ar >> read;
        value.reset(read);
    }
    // Two empty values are equal and one empty value differs from a set one; the parameters are
    // compared by content, not by address.
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : !a && !b; }
    Value Clone(const Value& value) const { return Value(value ? value->Clone() : nullptr); }
    // Builds a value from the seed alone: seed 0 gives brightness 5 and contrast -7, seed 1 gives
    // 6 and -7.
    Value Other(const Value&, int seed) const { return std::make_unique<CBrightnessContrastParams>(5 + seed, -7); }
};

} // namespace

TESSARY_KIND_CAPABILITIES(BitmapObject, .HasLayerEffectsObject = Yes, .CapabilityE = Yes,
                          .ExportPrefixId = kExportPrefix);

// ---------------------------------------------------------------- life

BitmapObject::BitmapObject()
{
    // A picture starts with neither fill nor outline. The constructor taking a resource delegates
    // here, so it starts the same way.
    const VorelGDI::CFillNone noFill;
    SetBrushFill(&noFill);
    const VorelGDI::CLineStyleNone noLine;
    SetLineStyle(&noLine);
}

// The bases are default-constructed and CopyFromBitmap does the copying. The mutex cannot be
// copied and the adjusting flag is not, so a copy starts with its own lock and no running job.
BitmapObject::BitmapObject(const BitmapObject& other) : PictureObject(), WarpCache(), AdjustImageThreadClient()
{
    CopyFromBitmap(&other);
}

BitmapObject::BitmapObject(VorelGDI::DocResource* resource) : BitmapObject()
{
    SetBitmapResource(resource);
}

BitmapObject::~BitmapObject()
{
    // No result may reach a picture that is going.
    CancelAdjustment();
    m_pResource = nullptr;
    m_pFilterParams.reset();
    m_pExportCacheData.reset();
    m_pAdjustedResource = nullptr;
}

DrawObject* BitmapObject::Clone() const
{
    return new BitmapObject(*this);
}

// ---------------------------------------------------------------- resources

VorelGDI::DocResource* BitmapObject::GetResource() const
{
    return m_pResource.get();
}

VorelGDI::BitmapResource* BitmapObject::GetSource() const
{
    return m_pAdjustedResource ? m_pAdjustedResource.get() : m_pResource.get();
}

void BitmapObject::ResetCachedSizes()
{
    m_nCachedWidth = m_nCachedHeight = m_nCachedExtra = 0;
}

void BitmapObject::InvalidateWarp()
{
    m_bWarpDirty = true;
    m_bWarpValid = false;
}

void BitmapObject::SetBitmapResource(VorelGDI::DocResource* resource)
{
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource);
    if (!bitmap)
        return;
    // A linked file that changed size keeps the picture's size on the page.
    // A file gone reads as size 0: then Size and Scale stay.
    if (m_pResource && !m_pResource->IsEmbedded()) {
        // This is the size of the resource being replaced, read afresh, not that of the new one.
        // With a Size of 200 x 100 and a file now 400 x 100, the Size becomes 400 x 100 and a
        // scale of 0.5 x 1 is applied, which keeps 200 x 100 on the page.
        const CSize now = m_pResource->GetOriginalSize();
        if (now.cx > 0 && now.cy > 0 && m_Size.cx > 0 && m_Size.cy > 0 && now != m_Size) {
            const CSize old = m_Size;
            SetSize(now);
            ApplyScale(V2DLtScale(double(old.cx) / now.cx, double(old.cy) / now.cy));
        }
    }
    m_pResource = bitmap;
    // Null makes it use the picture's own document; a picture without one keeps its cache data as
    // it was.
    SetExportCachePathFromDocument(nullptr);
    // From here on it is the new resource's size that counts. An unreadable size of 0 leaves the
    // Size alone, so later divisions by it keep a usable value.
    const CSize size = bitmap->GetOriginalSize();
    if (size.cx > 0 && size.cy > 0)
        SetSize(size);
    CreateResourcePreview(bitmap);
    InvalidateWarp();
    // Not fitted: the path is used in the resource's own coordinates and the mapping is ignored.
    // It has to follow the assignment of m_pResource, which is where the path is read from.
    TakeClipPath(false, V2DLtGeneral());
    ResetCachedSizes();
    // A negative answer means no index to take, and the current one stays.
    const int selection = bitmap->GenerateBitmapSelectionIndex();
    if (selection >= 0)
        m_nBitmapSelectionIndex = selection;
}

void BitmapObject::TakeClipPath(bool fitted, const V2DLtGeneral& mapping)
{
    // A clip area that comes from the wrap outline takes precedence, so the file's path does not
    // overwrite it.
    const V2DPolyCurve* path = m_pResource ? m_pResource->GetClipArea() : nullptr;
    if (!path || IsClipFromWrap())
        return;
    // Work on a copy: pictures can share the resource, and mapping the path in place would move it
    // for all of them.
    V2DPolyCurve clip = *path;
    // On this path FitToRect has already invalidated the bounds, and neither the wrap outline nor
    // the surrounding text is updated.
    if (fitted) {
        mapping.ApplyTo(clip);
        SetClipArea(clip, false);
        return;
    }
    SetClipArea(clip, false);
    InvalidateBounds(InvalidateDelay);
    // When the picture is cropped to its wrap, the outline has to equal the new clip and is set as
    // a custom one; otherwise it is recalculated from the picture.
    if (IsCropToWrap()) {
        WrapOutline outline = GetWrapOutline();
        outline.SetOutline(clip);
        SetCustomWrapOutline(outline);
    } else {
        RecalcWrapOutline();
    }
    // Text around the picture can reflow only when it sits on a Spread; the cast gives null
    // elsewhere.
    if (auto* spread = dynamic_cast<Spread*>(GetSpread()))
        spread->UpdateTextWrap(this);
}

void BitmapObject::DetachResource()
{
    m_pResource = nullptr;
    ResetCachedSizes();
    m_bWarpValid = false;
}

bool BitmapObject::TakeResource(VorelGDI::DocResource* resource)
{
    // Tested here because SetBitmapResource ignores another kind without telling its caller.
    if (!dynamic_cast<VorelGDI::BitmapResource*>(resource))
        return false;
    SetBitmapResource(resource);
    return true;
}

// The frame number passed in is not used; the index comes from the resource itself, and a negative
// one is dropped.
void BitmapObject::SelectResourceFrame(int)
{
    if (!m_pResource)
        return;
    const int selection = m_pResource->GenerateBitmapSelectionIndex();
    if (selection >= 0)
        m_nBitmapSelectionIndex = selection;
}

void BitmapObject::ReloadAtLevel(int level, bool loadNow)
{
    if (!m_pResource)
        return;
    // Fetches a resource whose loading was put off, before its pixels are looked at below.
    if (loadNow && m_pResource->GetDelayLoad()) {
        const VorelGDI::tagImportInfo info{};
        m_pResource->DelayLoad(&info);
    }
    // Fills in a missing import filter from the container format of the pixels at hand, before the
    // level is set. Nothing changes when there are no pixels, no format or no matching filter.
    if (m_pResource->GetImportFilter().IsEmpty()) {
        const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(m_pResource->GetBitmap(false).get());
        const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
        if (pixels && filters && !pixels->GetContainerFormat().isNull())
            if (const VorelGDI::ImportFilter* filter = filters->ImportFilterFromGuid(pixels->GetContainerFormat()))
                m_pResource->SetImportFilter(filter->GetName());
    }
    // Both resources move to the same level, so the original and the adjusted bitmap stay matched
    // whichever one GetSource returns.
    m_pResource->SetSubSamplingIndex(level, true, loadNow, true);
    if (m_pAdjustedResource)
        m_pAdjustedResource->SetSubSamplingIndex(level, true, loadNow, true);
    // A warped bitmap made from the former level no longer matches the pixels.
    m_bWarpValid = false;
}

// ---------------------------------------------------------------- copying

void BitmapObject::CopyFromBitmap(const BitmapObject* source)
{
    // The self test matters: further down m_pFilterParams is reset before the source's is cloned,
    // so copying from itself would lose the adjustments.
    if (!source || source == this)
        return;
    PictureObject::CopyFromPicture(source);
    // Resources are shared by pointer, while adjustments and export-cache data are cloned below,
    // so that changing them in one picture leaves the other alone.
    m_pResource = source->m_pResource;
    m_pAdjustedResource = source->m_pAdjustedResource;
    m_nCachedWidth = source->m_nCachedWidth;
    m_nCachedHeight = source->m_nCachedHeight;
    m_nCachedExtra = source->m_nCachedExtra;
    m_nBitmapSelectionIndex = source->m_nBitmapSelectionIndex;
    m_pFilterParams.reset();
    InvalidateWarp();
    m_bAdjustmentPending = false;
    if (source->m_pFilterParams) {
        m_pFilterParams.reset(source->m_pFilterParams->Clone());
        // A pending state carries over only for adjustments that need the worker. The source's job
        // delivers to the source, so a copy still waiting asks for a preview of its own.
        if (RunsOnWorker(m_pFilterParams.get())) {
            m_bAdjustmentPending = source->m_bAdjustmentPending;
            if (m_bAdjustmentPending)
                InvalidatePreview(0);
        }
    }
    m_pExportCacheData.reset(source->m_pExportCacheData
                                 ? new VorelGDI::CExportCacheData(*source->m_pExportCacheData)
                                 : nullptr);
}

void BitmapObject::CopyFromPicture(const PictureObject* source)
{
    // Sends a bitmap source through the full copy even when the caller holds it as a
    // PictureObject; any other picture gives only the base part.
    if (const auto* bitmap = dynamic_cast<const BitmapObject*>(source))
        CopyFromBitmap(bitmap);
    else
        PictureObject::CopyFromPicture(source);
}

void BitmapObject::CopyFrom(const DrawObject* other)
{
    if (const auto* bitmap = dynamic_cast<const BitmapObject*>(other))
        CopyFromBitmap(bitmap);
    else
        PictureObject::CopyFrom(other);
}

// ---------------------------------------------------------------- adjustments

void BitmapObject::SetFilterParams(const CFilterParams* params, VorelGDI::BitmapResource* adjusted,
                                   bool keepAdjusted)
{
    // Cancel before anything changes, or a result computed from the old parameters could arrive
    // and be shown with the new ones.
    CancelAdjustment();
    SetAdjusting(false);
    m_pFilterParams.reset();
    if (params) {
        m_pFilterParams.reset(params->Clone());
        // The caller vouches for the adjusted bitmap, so nothing is queued and the warp state is
        // not touched.
        if (keepAdjusted)
            return;
        // With a finished bitmap at hand no job is needed. Without one, the old adjusted bitmap is
        // dropped at once, and GetSource falls back to the unadjusted resource until the worker
        // delivers.
        if (RunsOnWorker(m_pFilterParams.get())) {
            if (adjusted) {
                m_pAdjustedResource = adjusted;
            } else {
                m_pAdjustedResource = nullptr;
                m_bAdjustmentPending = true;
                InvalidatePreview(0);
            }
            return;
        }
    } else if (keepAdjusted) {
        return;
    }
    // Reached with no parameters, or with ones applied while drawing. An adjusted bitmap left here
    // would hide the original, and draw-time adjustments would be applied on top of the old ones.
    m_pAdjustedResource = nullptr;
    m_bWarpValid = false;
    m_bWarpDirty = true;
}

bool BitmapObject::GetBrightnessContrast(int& brightness, int& contrast) const
{
    // The outputs are written only on success, so a caller's defaults survive a false answer.
    const auto* found = dynamic_cast<const CBrightnessContrastParams*>(
        FindParams(m_pFilterParams.get(), CFilterParams::TypeBrightnessContrast));
    if (!found)
        return false;
    brightness = found->GetBrightness();
    contrast = found->GetContrast();
    return true;
}

// For a caller that altered the adjustments by another way: it sets the flags but neither cancels
// a running job nor requests a preview.
void BitmapObject::MarkAdjustmentsChanged()
{
    m_bWarpDirty = true;
    m_bAdjustmentPending = true;
    m_bWarpValid = false;
}

void BitmapObject::SetAdjusting(bool adjusting)
{
    // The lock covers m_bAdjusting and nothing else; the pending flag and the resources are
    // accessed without it.
    std::lock_guard lock(m_adjustingLock);
    m_bAdjusting = adjusting;
}

bool BitmapObject::IsAdjusting() const
{
    std::lock_guard lock(m_adjustingLock);
    return m_bAdjusting;
}

void BitmapObject::QueueAdjustmentIfNeeded()
{
    // An adjusted bitmap that was read along with the picture is kept, which saves computing it
    // again on each load.
    if (RunsOnWorker(m_pFilterParams.get()) && !m_pAdjustedResource) {
        m_bAdjustmentPending = true;
        InvalidatePreview(0);
    }
}

void BitmapObject::OnAdjustedImage(const Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    // Cleared before the null test, so a job that ends without a bitmap does not leave the picture
    // marked as busy. The former adjusted bitmap then stays.
    SetAdjusting(false);
    if (!bitmap)
        return;
    // The result is wrapped in a resource under the same manager as the original, or under none
    // when the original has gone.
    Kernel::CPtr<VorelGDI::BitmapResource> adjusted(
        new VorelGDI::BitmapResource(m_pResource ? m_pResource->GetManager() : nullptr));
    // Container format and import filter both carry the same GUID, which marks the pixels as made
    // by the worker rather than read from an image file.
    if (auto* pixels = dynamic_cast<VorelGDI::CLtBitmap*>(bitmap.get()))
        pixels->SetContainerFormat(QUuid(AdjustedContainerGuid.ToQString()));
    adjusted->Attach(bitmap, false);
    adjusted->SetImportFilter(AdjustedContainerGuid);
    m_pAdjustedResource = adjusted;
    // The source has changed, so the warp state has to be dropped before the views are told to
    // redraw.
    InvalidateWarp();
    if (IDornelDoc* document = GetDocument()) {
        document->UpdateAllViews(nullptr, 8, this);
        document->UpdateExportCache(this, dynamic_cast<Spread*>(GetSpread()));
    }
}

// ---------------------------------------------------------------- export cache

void BitmapObject::SetExportCachePath(const CString& folder)
{
    // Created on first use; later calls change only the path and keep the rest of the data.
    if (!m_pExportCacheData)
        m_pExportCacheData = std::make_unique<VorelGDI::CExportCacheData>();
    m_pExportCacheData->SetCachePath(folder);
}

void BitmapObject::SetExportCachePathFromDocument(IDornelDoc* document)
{
    if (!document)
        document = GetDocument();
    if (document)
        SetExportCachePath(document->GetExportCacheFolder());
}

// ---------------------------------------------------------------- kind

CSize BitmapObject::GetDefaultSize() const
{
    // Pixels are converted at the fixed pixel unit, whatever resolution the file states. Without a
    // readable size the base's default applies.
    const CSize pixels = m_pResource ? m_pResource->GetOriginalSize() : CSize();
    if (pixels.cx <= 0 || pixels.cy <= 0)
        return PictureObject::GetDefaultSize();
    auto toUnits = [](LONG value) {
        return LONG(VCUnit(value, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits) + 0.5);
    };
    return CSize(toUnits(pixels.cx), toUnits(pixels.cy));
}

CSize BitmapObject::GetNaturalSize() const
{
    // "Picture Use Resolution" 0 places a picture at the resolution it
    // was made at; anything above 0 at 96 dpi, as the default size is.
    int useResolution = 96;
    // The starting value of 96 is above 0, so without an attribute manager the default size is
    // used.
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Picture Use Resolution"), useResolution);
    const CSize dpi = m_pResource ? m_pResource->GetOriginalRes() : CSize();
    const CSize pixels = m_pResource ? m_pResource->GetOriginalSize() : CSize();
    if (useResolution > 0 || dpi.cx <= 0 || dpi.cy <= 0 || pixels.cx <= 0 || pixels.cy <= 0)
        return GetDefaultSize();
    // Divides by the file's own resolution per axis, then rounds to the nearest unit: 600 pixels
    // at 300 dpi come out 2 inches wide, where the default size would give 6.25 inches at 96 dpi.
    auto toUnits = [](LONG value, LONG perInch) {
        return LONG(double(value) * VCUnit(1, VCUnit::Inches).GetValue(VCUnit::DocumentUnits) / perInch + 0.5);
    };
    return CSize(toUnits(pixels.cx, dpi.cx), toUnits(pixels.cy, dpi.cy));
}

CString BitmapObject::GetDescription() const
{
    if (!m_pResource)
        return PictureObject::GetDescription();
    CString text;
    text.Format(LoadResString(m_pResource->IsEmbedded() ? kEmbeddedDescription : kLinkedDescription),
                VCFileName::GetFileTitle(m_pResource->GetFileName()));
    return text;
}

CString BitmapObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

bool BitmapObject::GetContentSize(CSize& size) const
{
    // Passes false so that asking for a size does not force a decode. Decoded pixels report their
    // current width and height, which can differ from the size at import.
    const auto* pixels =
        m_pResource ? dynamic_cast<const VorelGDI::CLtBitmap*>(m_pResource->GetBitmap(false).get()) : nullptr;
    if (!pixels) {
        // Not decoded yet: the size it was imported at.
        if (!m_pResource || m_pResource->GetOriginalSize().cx <= 0)
            return false;
        size = m_pResource->GetOriginalSize();
        return true;
    }
    size = CSize(pixels->GetWidth(), pixels->GetHeight());
    return true;
}

// The presence of any parameters is enough, including those whose result is already in the
// adjusted bitmap.
bool BitmapObject::NeedsAttributeRendering() const
{
    return PictureObject::NeedsAttributeRendering() || m_pFilterParams != nullptr;
}

// ---------------------------------------------------------------- placing and bounds

void BitmapObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // Without a Size there is nothing to divide by in the scale below.
    if (m_Size.cx <= 0 || m_Size.cy <= 0) {
        PictureObject::FitToRect(rect, applyDefaults);
        return;
    }
    if (applyDefaults) {
        if (IDornelDoc* document = GetDocument())
            ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    }
    CRect box = rect;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    const int inset = line.IsNone() ? 0 : line.GetWidth() / 2;
    box.DeflateRect(inset, inset);
    // A box used up by the line leaves scale and transform as they were, though the default
    // attributes have been applied by now.
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    // From the identity, the Size rectangle mapped onto the box: the
    // scale goes into the Scale, the offset into the transform.
    const V2DLtScale scale(double(box.Width()) / m_Size.cx, double(box.Height()) / m_Size.cy);
    // Reset first, because the new scale is measured from the unscaled Size; applied to an
    // existing scale the two would multiply.
    ResetScale();
    ApplyScale(scale);
    SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
    InvalidateBounds(InvalidateDelay);
    // The clip is mapped by the scale alone; the offset lives in the transform.
    TakeClipPath(true, V2DLtGeneral(scale));
}

void BitmapObject::RecalcBoundingBoxes()
{
    PictureObject::RecalcBoundingBoxes();
    m_bWarpValid = false;
}

VCRect BitmapObject::GetBBox(bool normalise)
{
    // Read before the base call, which may bring the bounds up to date and so hide that they were
    // stale.
    const bool stale = !AreBoundsValid();
    VCRect box = PictureObject::GetBBox(normalise);
    if (!FindWarpAncestor(this) || GetWarpedBBox().IsRectEmpty())
        return box;
    // The base works from the unbent picture, so after it has recalculated, the warped box has to
    // be put back; the visible box is derived again from it to include the effects.
    if (stale || m_rcBBox != VCRect(GetWarpedBBox())) {
        m_rcBBox = VCRect(GetWarpedBBox());
        m_rcVisibleBBox = GetEffectBounds(GetWarpedBBox());
    }
    return normalise ? m_rcBBox.Normalized() : m_rcBBox;
}

// ---------------------------------------------------------------- stored forms

// The archive holds the resource, then the place of the colour attributes
// of old (always empty now, converted to adjustments when read from a
// schema before 3), then from schema 3 the adjustments.
const AttributeTable<BitmapObject>& BitmapObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = BitmapObject;
    static constexpr ArchiveStepAttribute<Self>::Routine resource = [](CArchive& ar, Self& picture, int) {
        if (ar.IsStoring()) {
            ar.WriteObject(picture.m_pResource.get());
            return;
        }
        // Reads into a general resource pointer first; a resource of another kind ends up as null.
        // The sizes and warp state of the former resource are dropped with it.
        Kernel::CPtr<VorelGDI::DocResource> read;
        ReadResourceRef(ar, read, RUNTIME_CLASS(VorelGDI::BitmapResource));
        picture.m_pResource = AsBitmapResource(read);
        picture.ResetCachedSizes();
        picture.InvalidateWarp();
        picture.SetExportCachePathFromDocument(dynamic_cast<IDornelDoc*>(ar.m_pDocument));
    };
    static constexpr ArchiveStepAttribute<Self>::Routine colourAttributes = [](CArchive& ar, Self& picture,
                                                                                int schema) {
        // The null keeps this place in the archive filled, since the reading side takes one object
        // here in every schema.
        if (ar.IsStoring()) {
            ar.WriteObject(nullptr);
            return;
        }
        VorelGDI::CColourAttributes* readAttributes = nullptr;
        ar >> readAttributes;
        // Owned at once, so the object is freed on the early return as well.
        const std::unique_ptr<VorelGDI::CColourAttributes> attributes(readAttributes);
        // In schema 0 a solid white fill stood for no fill, and it is turned into a real empty
        // one.
        if (schema == 0) {
            const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(picture.GetBrushFill());
            if (solid && IsWhite(solid->GetColour().GetRGB())) {
                const VorelGDI::CFillNone none;
                picture.SetBrushFill(&none);
            }
        }
        // For schemas 0 and 1 the transparency colour of a CMYK bitmap is converted: white becomes
        // 0 and any other colour is cleared. This step relies on the resource step having run
        // before it, and it loads the pixels to find out their kind.
        if (schema <= 1 && picture.m_pResource) {
            const VorelGDI::CTransparencyAttributes* transparency = picture.GetTransparencyAttributes();
            if (transparency && transparency->HasTransparencyColour() &&
                dynamic_cast<const VorelGDI::CCMYKBitmap*>(picture.m_pResource->GetBitmap(true).get())) {
                VorelGDI::CTransparencyAttributes converted = *transparency;
                if (IsWhite(converted.GetTransparencyColour()))
                    converted.SetTransparencyColour(0);
                else
                    converted.ClearTransparencyColour();
                picture.SetTransparencyAttributes(converted);
            }
        }
        // Cleared for every schema. From schema 3 on, the FilterParams field that follows in the
        // table fills it in again.
        picture.m_pFilterParams.reset();
        if (schema >= 3)
            return;
        const int brightness = attributes ? attributes->GetBrightness() : 0;
        const int contrast = attributes ? attributes->GetContrast() : 0;
        if (brightness != 0 || contrast != 0) {
            // Integer division truncates toward zero, as the conversion asks.
            auto scaled = [](int value) {
                // Multiplying before dividing keeps the precision: 128 gives 12800 / 255 = 50,
                // -128 gives -50 and 255 gives 100. The clamp catches stored values outside the
                // old range.
                return std::clamp(value * kAdjustmentRange / kOldAdjustmentRange, CBrightnessContrastParams::MinValue,
                                  CBrightnessContrastParams::MaxValue);
            };
            picture.m_pFilterParams = std::make_unique<CBrightnessContrastParams>(scaled(brightness), scaled(contrast));
        }
    };
    // The order of entries is the order in the archive, so moving or inserting one breaks existing
    // files. FilterParams is stored from schema 3; the selection index is a property and is not in
    // the archive.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(BitmapObject), &PictureObject::GetAttributeTable(), Step<Self>(u"BitmapResource", 0, resource),
        Step<Self>(u"ColourAttributes", 0, colourAttributes),
        Field(&Self::m_pFilterParams, u"FilterParams", Adjustments{}, Adjustments::Value(), Stored).Stored(3),
        Field(&Self::m_nBitmapSelectionIndex, u"BmpSelIdx", AlwaysInt{}, 0, Property | Copied));
    return table;
}

void BitmapObject::Serialize(CArchive& ar)
{
    // The schema comes ahead of the base part, and it must be read before the table steps that
    // depend on it.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
    // The adjusted bitmap is not part of the archive, so adjustments that need the worker must be
    // computed again after loading.
    if (ar.IsLoading() && schema >= 3)
        QueueAdjustmentIfNeeded();
}

bool BitmapObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!PictureObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteResourceProperty(node, kResourceKey, m_pResource.get());
        // Only a save of the document itself keeps the cache file beside it.
        const IDornelDoc* document = SessionDocument(node);
        // Autosaves and stores with no document behind the session leave the flag alone. It is set
        // before the cache data is written below, so that the written data includes it.
        if (m_pExportCacheData && document && !document->IsAutoSaving())
            m_pExportCacheData->SetPersistedImage(true);
        Attributes::Exchange(GetAttributeTable(), ex, *this);
        WriteObjectProperty(node, kExportCacheKey, m_pExportCacheData.get());
        // Leaving the adjusted bitmap out costs only time: on reading, the adjustments are queued
        // again.
        if (m_pAdjustedResource && AdjustmentsPersist())
            WriteResourceProperty(node, kAdjustedResourceKey, m_pAdjustedResource.get());
        return true;
    }
    Kernel::CPtr<VorelGDI::DocResource> read;
    // Read without sharing, because this part may run on another thread; entering it among the
    // document's resources waits for the ordered step below.
    const bool readResource =
        ReadUnsharedResourceProperty(node, kResourceKey, read, RUNTIME_CLASS(VorelGDI::BitmapResource));
    if (readResource) {
        m_pResource = AsBitmapResource(read);
        ResetCachedSizes();
        InvalidateWarp();
    }
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    bool found = false;
    // Missing cache data keeps what the picture already has.
    if (auto cache = Kernel::Props::ReadOwnedObject<VorelGDI::CExportCacheData>(node, CString(kExportCacheKey), found))
        m_pExportCacheData = std::move(cache);
    Kernel::CPtr<VorelGDI::DocResource> adjusted;
    const bool readAdjusted =
        ReadUnsharedResourceProperty(node, kAdjustedResourceKey, adjusted, RUNTIME_CLASS(VorelGDI::BitmapResource));
    if (readAdjusted)
        m_pAdjustedResource = AsBitmapResource(adjusted);

    // What the document shares and keeps is done on the thread that reads
    // the list when this picture is read apart from it (at once otherwise).
    OrderedParallelBuild::DoInOrder([this, node, readResource, readAdjusted] {
        // Sharing may exchange the pointer for a resource the document already holds, so the
        // result is taken back into m_pResource.
        if (readResource && m_pResource) {
            Kernel::CPtr<VorelGDI::DocResource> shared(m_pResource.get());
            ShareReadResource(node, shared);
            m_pResource = AsBitmapResource(shared);
        }
        if (IDornelDoc* document = SessionDocument(node))
            SetExportCachePathFromDocument(document);
        if (readAdjusted && m_pAdjustedResource) {
            Kernel::CPtr<VorelGDI::DocResource> shared(m_pAdjustedResource.get());
            ShareReadResource(node, shared);
            m_pAdjustedResource = AsBitmapResource(shared);
        } else if (!readAdjusted && m_pResource) {
            // Without a stored adjusted resource, the adjusted image may be there as a plain image
            // property; it is wrapped in a new resource under the original's manager.
            const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
            if (Kernel::CPtr<VorelGDI::CLtBitmap> bitmap =
                    filters ? filters->GetImageProperty(node, CString(kAdjustedImageProperty)) : nullptr) {
                Kernel::CPtr<VorelGDI::BitmapResource> made(new VorelGDI::BitmapResource(m_pResource->GetManager()));
                made->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), false);
                m_pAdjustedResource = made;
            }
        }
        // Comes last, since it looks at m_pAdjustedResource: any earlier, and an image found just
        // above would still be queued for the worker.
        QueueAdjustmentIfNeeded();
    });
    return true;
}
