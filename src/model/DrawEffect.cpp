/*
 * Turns a drawable's layer effects into one cached bitmap and draws that bitmap with the object. A
 * build renders the owner's content alone at the effect resolution, lets the effects set paint
 * from it into m_pEffectBitmap and records whether the object must still be drawn on top;
 * RenderEffects then fits the bitmap to the owner's visible box. The resolution fixes both the
 * pixel size of the object picture and the scale of the effects, so SyncEffectScale runs before
 * the effects measure or draw. Invalidation drops the bitmap, and until the next build the screen
 * shows the plain content.
 */
#include "model/DrawEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/DrawObject.h"
#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"

namespace {

constexpr int kBaseResolution = 96;
// Document units in an inch: at 96 pixels per inch one pixel is 750 units.
constexpr double kUnitsPerInch = 72000.0;
// Render-context flag set while an object is drawn into its effects
// picture; kinds may test it.
constexpr DWORD kObjectPictureFlag = 64;

// The rotation the effects turn against: anticlockwise on the page, while
// document transforms turn +x towards +y (clockwise, y pointing down).
double EffectRotation(const DrawObject* owner)
{
    return owner ? -owner->GetWorldTransform().GetRotation() : 0.0;
}

} // namespace

DrawEffect::DrawEffect() = default;

// Defined here because the owning pointer needs the complete CLayerEffects to delete it, and the
// header only declares that class.
DrawEffect::~DrawEffect() = default;

CLayerEffects* DrawEffect::GetEffects(bool create)
{
    if (!m_pEffects && create)
        m_pEffects = std::make_unique<CLayerEffects>();
    return m_pEffects.get();
}

void DrawEffect::ReleaseEffects()
{
    // The set must not be deleted while another thread builds or draws with it, since both hold
    // this lock.
    VCCriticalSectionLocker lock(m_EffectLock);
    InvalidateEffects(true);
    m_bDrawObjectOver = false;
    m_pEffects.reset();
}

// The added half puts exact whole results on a tie, which goes to the even neighbour. At 96 pixels
// per inch an extent of 750 gives 1.5 and so 2, 1500 gives 2.5 and also 2, and 0 gives 0.5 and so
// 0. Negative extents end as 0.
int DrawEffect::PixelExtent(int extent, int resolution)
{
    // The current rounding mode (to nearest, ties to even) is the rule here.
    const double pixels = std::nearbyint(static_cast<double>(resolution) * extent / kUnitsPerInch + 0.5);
    return std::max(0, Kernel::ClampToInt(pixels));
}

int DrawEffect::RenderEffects(VorelGDI::CRenderContextStack& context)
{
    if (!HasEnabledEffects())
        return 0;
    // BuildEffectBitmap below takes the same lock again on this thread, so the lock has to be
    // re-entrant.
    VCCriticalSectionLocker lock(m_EffectLock);
    DrawObject* owner = GetOwner();
    // Off the screen the picture must be right now; on the screen a stale
    // bitmap waits for the idle update.
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen &&
        (!m_bBitmapValid || m_nPendingResolution != 0))
        BuildEffectBitmap();
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = m_pEffectBitmap;
    // Without a bitmap the object still appears, only without its effects. The answer stays 2, so
    // the caller doesn't take the object as undrawn.
    if (!m_bBitmapValid || !bitmap) {
        if (owner)
            owner->RenderAttributedContent(context);
        return 2;
    }

    const VCRect rect = GetOwnerVisibleBBox();
    bool smoothing = true;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Effect Smoothing"), smoothing);
    // Both settings belong to the context and are put back after the bitmap, so that whatever is
    // drawn next is not affected.
    const int oldSmoothing = context.GetBitmapSmoothing();
    const bool oldFastBlend = context.GetAllowFastBitmapBlend();
    context.SetBitmapSmoothing(smoothing ? 1 : 0);
    context.SetAllowFastBitmapBlend(true);
    context.DrawBitmap(*bitmap, rect);
    context.SetBitmapSmoothing(oldSmoothing);
    context.SetAllowFastBitmapBlend(oldFastBlend);

    // Set by the build when the effects did not paint the object themselves; the object then goes
    // on top of its effects.
    if (m_bDrawObjectOver && owner)
        owner->RenderAttributedContent(context);
    return 2;
}

void DrawEffect::SyncEffectScale()
{
    if (!m_pEffects)
        return;
    // Asked through the virtual GetResolution(), so an override decides. 192 pixels per inch give
    // a scale of 2, and 48 give 0.5.
    const double scale = static_cast<double>(GetResolution()) / kBaseResolution;
    // A resolution below 1 has no scale; the effects keep theirs.
    if (scale > 0 && m_pEffects->GetScale() != scale)
        m_pEffects->SetScale(scale);
}

int DrawEffect::GetResolution() const
{
    return m_nResolution;
}

VCRect DrawEffect::GetEffectBounds(const RECT& rect)
{
    VCRect answer(rect);
    if (!HasEnabledEffects())
        return answer;
    SyncEffectScale();
    VCRect box;
    int width = 0;
    int height = 0;
    // Effects of an object without pixels are never drawn.
    if (!GetEffectBox(box, width, height))
        return answer;
    // The effects measure in pixels, so the rectangle goes to pixels, grows there and comes back.
    // With a box 144000 wide at 96 pixels per inch the picture has 192 pixels of 750 units each,
    // and a growth of 8 pixels returns as 6000 units.
    const V2DLtGeneral transform(CRect(0, 0, width, height), box);
    CRect pixels(rect);
    transform.ApplyTo(static_cast<RECT&>(pixels));
    m_pEffects->SetRotation(EffectRotation(GetOwner()));
    CRect grown = m_pEffects->GetVisibleArea(pixels);
    transform.GetInverse().ApplyTo(static_cast<RECT&>(grown));
    ::UnionRect(answer, rect, grown);
    return answer;
}

void DrawEffect::CleanEffects(bool force)
{
    if (m_pEffects && (force || !m_bKeepInput))
        m_pEffects->Clean();
}

void DrawEffect::SetResolution(int resolution)
{
    m_nResolution = resolution;
}

void DrawEffect::SetPendingResolution(int resolution)
{
    m_nPendingResolution = resolution;
}

void DrawEffect::InvalidateEffects(bool force)
{
    // The bitmap goes even when the prepared input is kept; force only matters for the input.
    m_bBitmapValid = false;
    m_pEffectBitmap = nullptr;
    if (m_pEffects && (force || !m_bKeepInput))
        m_pEffects->InvalidateInput();
}

void DrawEffect::ScaleEffects(const V2DLtScale& scale)
{
    if (m_pEffects)
        m_pEffects->ScaleBy(scale);
}

VCRect DrawEffect::GetOwnerVisibleBBox()
{
    DrawObject* owner = GetOwner();
    return owner ? owner->GetVisibleBBox(true) : VCRect(0, 0, 0, 0);
}

Kernel::CPtr<VorelGDI::CLtBitmap> DrawEffect::RenderObjectBitmap()
{
    VCRect box;
    int width = 0;
    int height = 0;
    // A false answer also covers a missing owner, which is why GetOwner() is used without a test
    // below.
    if (!GetEffectBox(box, width, height))
        return nullptr;
    VorelGDI::CAlphaBitmapRC context(1, width, height, 32, GetResolution());
    if (!context.IsValid())
        return nullptr;
    context.SetMapMode(true);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    context.SetRCFlag(kObjectPictureFlag, true);
    context.SetViewTransform(V2DLtGeneral(CRect(0, 0, width, height), box));
    GetOwner()->RenderAttributedContent(context);
    context.SetBitmapAlpha();
    return context.DetachBitmap();
}

bool DrawEffect::HasEnabledEffects() const
{
    return m_pEffects && m_pEffects->IsAnyEnabled();
}

bool DrawEffect::HasInnerEffects() const
{
    return m_pEffects && m_pEffects->HasInnerEffects();
}

void DrawEffect::SetKeepInput(bool keep)
{
    m_bKeepInput = keep;
    if (!keep)
        CleanEffects(true);
}

bool DrawEffect::UpdateEffectsPreview(int resolution)
{
    VCCriticalSectionLocker lock(m_EffectLock);
    // Stored even when there is nothing to build. A pending resolution still wins over it, because
    // the build takes that one over first.
    m_nResolution = resolution;
    if (!HasEnabledEffects())
        return false;
    BuildEffectBitmap();
    return true;
}

// Without an owner the outputs stay untouched. With one they are filled in even when the answer is
// false, so callers must test the result before using them.
bool DrawEffect::GetEffectBox(VCRect& box, int& width, int& height)
{
    DrawObject* owner = GetOwner();
    if (!owner)
        return false;
    box = owner->GetBaseBBox(true);
    const int resolution = GetResolution();
    width = PixelExtent(box.Width(), resolution);
    height = PixelExtent(box.Height(), resolution);
    return !box.IsRectEmpty() && width > 0 && height > 0;
}

V2DLtGeneral DrawEffect::GetEffectTransform()
{
    VCRect box;
    int width = 0;
    int height = 0;
    // An empty box has no pixels to map onto; scaling onto them would
    // divide by zero or collapse the plane.
    if (!GetEffectBox(box, width, height))
        return V2DLtGeneral();
    return V2DLtGeneral(CRect(0, 0, width, height), box);
}

void DrawEffect::BuildEffectBitmap()
{
    VCCriticalSectionLocker lock(m_EffectLock);
    // A pending resolution serves one build: it becomes the normal resolution and is reset, before
    // the scale and the object picture are derived from it.
    if (m_nPendingResolution != 0) {
        m_nResolution = m_nPendingResolution;
        m_nPendingResolution = 0;
    }
    SyncEffectScale();
    Kernel::CPtr<VorelGDI::CLtBitmap> object = RenderObjectBitmap();
    m_pEffectBitmap = nullptr;
    m_bBitmapValid = false;
    if (object && m_pEffects) {
        // The visible area depends on the rotation, so it is set first:
        // the bitmap must be the size the drawing will fill.
        m_pEffects->SetRotation(EffectRotation(GetOwner()));
        // The area may start left of or above the object. For a 192 by 192 picture with 8 pixels
        // of growth on each side it runs from -8 to 200, the bitmap is 208 by 208, and Draw
        // receives (-8, -8) as the position of its corner.
        const CRect area = m_pEffects->GetVisibleArea(CRect(0, 0, object->GetWidth(), object->GetHeight()));
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap);
        if (bitmap->Create(area.Width(), area.Height(), 32, 1, 0)) {
            bitmap->Clear(255, 255, 255);
            m_pEffects->Open(*object, nullptr, CPoint(0, 0));
            m_pEffects->SetDrawNoObject(true);
            m_pEffects->PreProcess(*object);
            m_pEffects->Draw(*bitmap, CPoint(area.left, area.top), 255, 0);
            m_pEffects->Close();
            bitmap->SetTransparent(true);
            m_pEffectBitmap = bitmap;
            // Set only after the drawing is complete, so a failed Create leaves the part invalid.
            m_bBitmapValid = true;
        }
        m_bDrawObjectOver = !m_pEffects->IsObjectDrawn();
    }
    CleanEffects(false);
}

void DrawEffect::SerializeEffects(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, 1);
    // A set whose effects are all off is stored as none. On loading this starts as false and takes
    // the archive's value.
    bool hasEffects = ar.IsStoring() && HasEnabledEffects();
    VCFF::SerializeAsBool(ar, hasEffects);
    if (hasEffects) {
        GetEffects(true)->Serialize(ar);
        if (ar.IsLoading())
            InvalidateEffects(true);
    }
    // A schema 0 form ends before the resolution, so m_nResolution then keeps its present value.
    if (schema >= 1)
        VCFF::SerializeAsWord(ar, m_nResolution);
}

bool DrawEffect::GetEffectProperties(IClassProperty* node)
{
    WriteIntPropertyDefault(node, u"DPI", m_nResolution, kBaseResolution);
    if (HasEnabledEffects())
        WriteEmbeddedProperties(node, m_pEffects.get(), u"Effects");
    return true;
}

bool DrawEffect::SetEffectProperties(IClassProperty* node)
{
    CP_GetIntDefault(node, u"DPI", m_nResolution, kBaseResolution);
    if (node->FindChild(u"Effects")) {
        ReadEmbeddedProperties(node, GetEffects(true), u"Effects");
        InvalidateEffects(true);
    } else if (HasEnabledEffects()) {
        m_pEffects->Clear();
        InvalidateEffects(true);
    }
    return true;
}

Kernel::CPtr<VorelGDI::CLtBitmap> DrawEffect::GetEffectBitmap() const
{
    return m_pEffectBitmap;
}

void DrawEffect::CopyFrom(const DrawEffect& other)
{
    // Copying onto itself would otherwise throw away the cached bitmap for nothing.
    if (&other == this)
        return;
    m_nResolution = other.m_nResolution;
    m_bBitmapValid = false;
    m_bDrawObjectOver = false;
    InvalidateEffects(true);
    // Effects that are present but all off count as none here, so their settings do not travel to
    // the copy.
    if (other.HasEnabledEffects())
        *GetEffects(true) = *other.m_pEffects;
    else if (HasEnabledEffects())
        m_pEffects->Clear();
}
