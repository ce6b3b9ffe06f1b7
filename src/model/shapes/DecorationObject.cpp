/*
 * Draws a bitmap cut into nine tiles as a border round a box, and works out the room that border
 * takes. The resource, flags, weight and tile ratios are the lasting state; the texture options
 * are derived from the resource and, while null, mark the tiles as not ready. Drawing prepares
 * them on demand, so code that takes in another resource has to reset them. The margins feed the
 * bounding box, which in turn is the box the border is drawn in.
 */
#include "model/shapes/DecorationObject.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/PropertyFunctions.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/DecorationObjectPosition.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/COptions.h"
#include "platform/gdi/render/CTextureBase.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/kernel/RefRawData.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

using VorelGDI::TileRatios;

// Class schema 11 adds the decoration's own state after the drawable part;
// up to 10 (the schema of the drawable classes) it is the drawable part alone.
IMPLEMENT_SERIAL(DecorationObject, DrawObject, VERSIONABLE_SCHEMA | 11)

namespace {

// Has to equal the schema in IMPLEMENT_SERIAL, since Serialize compares with it to learn whether
// the decoration's state follows the drawable part.
constexpr UINT kClassSchema = 11;
// Tiles are numbered row by row over three columns, so 2 ends the first row and 6 starts the
// third.
constexpr int kTopLeft = 0, kTopRight = 2, kBottomLeft = 6;
constexpr float kThird = 1.0f / 3.0f;

LONG RoundHalfUp(double value)
{
    // Halves go up, so 2.5 gives 3 and -2.5 gives -2. The clamp keeps even an infinite value
    // within a 32-bit LONG before the cast.
    return static_cast<LONG>(std::clamp(std::floor(value + 0.5), -1e9, 1e9));
}

LONG Truncate(double value)
{
    return static_cast<LONG>(std::clamp(std::trunc(value), -1e9, 1e9));
}

// The proportional size that an inward margin is a fraction of, along one
// axis: first and second are the ratios of the two sides (left and right,
// or top and bottom).
double InwardSize(double size, double first, double second, bool firstOn, bool secondOn, double e)
{
    // The box coming in already includes the margins of the sides that are on, so each branch
    // undoes what the outward case added. A side that is on gave back e of its ratio, which leaves
    // 1 - e of it to subtract; half is that remainder, 0.5 for e = 0.5 and 0 for e = 1.
    const double half = e == 0.5 ? e : 0.0;
    // With both ratios 0.1, e = 1 and the second side off, an inner 80 had grown to 90, and 90 /
    // (1 - 0.1) gives the proportional size of 100 again.
    if (!secondOn)
        return size / (1 - second - half * first);
    if (!firstOn)
        return size / (1 - first - half * second);
    // With both ratios 0.1 and e = 0.5, an inner 80 had grown by 5 on each side to 90, and 90 / (1
    // - 0.5 * 0.2) is 100. For e = 1 the box is itself the proportional size.
    return e == 1 ? size : size / (1 - e * (first + second));
}

void ScalePair(float& a, float& b)
{
    const float sum = a + b;
    // The outward margins divide by 1 minus this sum, so the limit has to stay below 1. One factor
    // for both sides keeps their proportion to each other.
    if (sum >= DecorationObject::kMaxRatioPairSum) {
        const float f = DecorationObject::kMaxRatioPairSum / sum;
        a *= f;
        b *= f;
    }
}

} // namespace

DecorationObject::DecorationObject()
{
    ResetDecoration();
}

DecorationObject::DecorationObject(const DecorationObject& other) : DrawObject(other)
{
    ResetDecoration();
    CopyDecorationFields(other);
}

DecorationObject::DecorationObject(VorelGDI::VOZBitmapResource* resource)
{
    ResetDecoration();
    m_pResource = resource;
    // Called directly, so the ratios come from the art's own tiles; PrepareTilesKeepingCut would
    // keep the thirds set by ResetDecoration.
    PrepareTiles();
}

DecorationObject::~DecorationObject() = default;

void DecorationObject::ResetDecoration()
{
    m_dwBorderFlags = kDefaultFlags;
    m_nWeight = kDefaultWeight;
    m_TileRatios = {kThird, kThird, kThird, kThird};
    m_pTextureOptions.reset();
    m_pResource = nullptr;
    m_strDisplayName = CString();
}

void DecorationObject::CopyFromDecoration(const DecorationObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    CopyDecorationFields(other);
}

void DecorationObject::CopyDecorationFields(const DecorationObject& other)
{
    m_pResource = other.m_pResource;
    m_dwBorderFlags = other.m_dwBorderFlags;
    m_nWeight = other.m_nWeight;
    m_TileRatios = other.m_TileRatios;
    m_strDisplayName = other.m_strDisplayName;
    // The resource is shared with the other object but the options are not; this object makes its
    // own when it is next drawn.
    m_pTextureOptions.reset();
}

TileRatios DecorationObject::SanitiseTileRatios(const TileRatios& ratios)
{
    TileRatios kept = ratios;
    // Has to come before the pairs are scaled: a NaN sum would fail the comparison there and stay,
    // and an infinite one would turn into NaN.
    for (float& ratio : kept)
        if (!std::isfinite(ratio) || ratio < 0)
            ratio = 0;
    // The order in the array is left, right, top, bottom, so each pair holds the two bands along
    // one axis.
    ScalePair(kept[0], kept[1]);
    ScalePair(kept[2], kept[3]);
    return kept;
}

void DecorationObject::SetTileRatios(float left, float right, float top, float bottom)
{
    m_TileRatios = SanitiseTileRatios({left, right, top, bottom});
}

bool DecorationObject::HasTiles() const
{
    // Also rules out a null resource, which lets PrepareTiles use the pointer without a test of
    // its own.
    return m_pResource && m_pResource->GetOverallBitmap() && m_pResource->HasTiles() &&
           m_pResource->GetTileCount() > 0;
}

void DecorationObject::DropResource()
{
    // The options describe the pixel format of this resource, so they go with it.
    m_pResource = nullptr;
    m_pTextureOptions.reset();
}

bool DecorationObject::StorePngData(VorelGDI::VOZBitmapResource& resource, const VorelGDI::CBitmap& bitmap)
{
    // The program's filter manager when it runs, else one of our own: the
    // export needs no state of the application's.
    std::optional<VorelGDI::FilterManager> own;
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    if (!filters)
        filters = &own.emplace();
    QByteArray png;
    // A failed export leaves the resource's data untouched.
    if (!filters->ExportBitmap(bitmap, CString(u"png"), png))
        return false;
    resource.SetResourceData(new Kernel::RefRawData(std::move(png)), CString(u"png"));
    return true;
}

// Needs a resource, which HasTiles has checked for PrepareTiles. m_pResource is replaced only at
// the end, so a false return leaves the old one in place.
bool DecorationObject::RebuildAsNineTiles()
{
    Kernel::CPtr<VorelGDI::VOZBitmapResource> old = m_pResource;
    // Sub-sampling goes back to index 0 before the bitmap is read, since the new tiles and the
    // stored PNG are both made from that bitmap.
    if (old->IsOverallBitmapSubSampled())
        old->SetSubSamplingIndex(0, false, true, false);
    const Kernel::CPtr<VorelGDI::CBitmap> bitmap = old->GetOverallBitmap();
    Kernel::CPtr<VorelGDI::VOZBitmapResource> rebuilt(new VorelGDI::VOZBitmapResource);
    if (!bitmap || !rebuilt->CreateFromBitmap(bitmap, 3, 3))
        return false;
    rebuilt->SetEmbedding(old->IsEmbedded());
    rebuilt->SetFileName(old->GetFileName());
    rebuilt->SetTimeStamp(0);
    // An embedded resource carries its own data, so the new one needs bytes to store. This
    // precedes the manager's part, so a failed export leaves no unfinished resource there.
    if (rebuilt->IsEmbedded() && !StorePngData(*rebuilt, *bitmap))
        return false;
    // An equal resource the manager already holds is shared instead of adding a second one, but
    // only if it has nine tiles, as the corner indexes rely on that cut. Without a manager the new
    // resource is simply kept by this object.
    if (auto* manager = dynamic_cast<ResourceManager*>(old->GetManager())) {
        auto* equal = dynamic_cast<VorelGDI::VOZBitmapResource*>(manager->FindEqualResource(rebuilt.get()));
        if (equal && equal->HasTiles() && equal->GetTileCount() == 9)
            rebuilt = equal;
        else
            manager->AddResource(rebuilt.get());
    }
    m_pResource = rebuilt;
    return true;
}

void DecorationObject::PrepareTiles()
{
    // The resource stays and no options are made, so Render draws no border and tries again the
    // next time.
    if (!HasTiles())
        return;
    // Art that cannot be cut into nine is dropped, which also stops later drawings from repeating
    // the attempt and takes away its margins.
    if ((m_pResource->GetTileColumns() != 3 || m_pResource->GetTileRows() != 3) && !RebuildAsNineTiles()) {
        DropResource();
        return;
    }
    // These three corners supply all four ratios below: the widths come from the two top ones, the
    // heights from the two left ones.
    if (!m_pResource->GetTile(kTopLeft) || !m_pResource->GetTile(kTopRight) ||
        !m_pResource->GetTile(kBottomLeft)) {
        DropResource();
        return;
    }
    const Kernel::CPtr<VorelGDI::CBitmap> overall = m_pResource->GetOverallBitmap();
    const bool transparent = overall->IsTransparent();
    auto options = std::make_unique<Texture::COptions>();
    options->m_nSourceFormat = Texture::GetPixelFormat(*overall);
    // Pixels stored as ARGB in a bitmap that is not transparent are read as RGB, so that their
    // alpha plays no part.
    if (options->m_nSourceFormat == Texture::PixelFormatARGB && !transparent)
        options->m_nSourceFormat = Texture::PixelFormatRGB;
    options->m_nDestFormat = options->m_nDestFormatTarget =
        transparent ? Texture::PixelFormatARGB : Texture::PixelFormatRGB;
    m_pTextureOptions = std::move(options);

    // At least 1, so that a source reporting no size does not lead to a division by zero. A top
    // left tile 100 wide in a source 400 wide gives a left ratio of 0.25.
    const double width = std::max(1, m_pResource->GetSourceWidth());
    const double height = std::max(1, m_pResource->GetSourceHeight());
    SetTileRatios(float(m_pResource->GetTileSourceSize(kTopLeft).cx / width),
                  float(m_pResource->GetTileSourceSize(kTopRight).cx / width),
                  float(m_pResource->GetTileSourceSize(kTopLeft).cy / height),
                  float(m_pResource->GetTileSourceSize(kBottomLeft).cy / height));
}

void DecorationObject::PrepareTilesKeepingCut()
{
    // The tiles are made when the art is first drawn; a cut of its own
    // (a copy's, one read back, one the user chose) stays.
    const TileRatios kept = m_TileRatios;
    PrepareTiles();
    if (m_pResource)
        m_TileRatios = kept;
}

// ---------------------------------------------------------------- margins

void DecorationObject::AdjustRectForBorder(RECT& rect, bool outward)
{
    const int placement = VorelGDI::GetTiledBorderPlacement(m_dwBorderFlags);
    // Inside art takes no room round the box; art without a picture none.
    if (!m_pResource || (placement != 0 && placement != 1))
        return;
    // Placement 0 puts the whole band outside the box, placement 1 only half of it, the other half
    // falling inside.
    const double e = placement == 0 ? 1.0 : 0.5;
    // Ratios set through the setters are sane already; these may come
    // straight from a subclass or a copy.
    const TileRatios r = SanitiseTileRatios(m_TileRatios);
    const double L = r[0], R = r[1], T = r[2], B = r[3];
    const bool leftOn = (m_dwBorderFlags & VorelGDI::TiledBorderLeft) != 0;
    const bool rightOn = (m_dwBorderFlags & VorelGDI::TiledBorderRight) != 0;
    const bool topOn = (m_dwBorderFlags & VorelGDI::TiledBorderTop) != 0;
    const bool bottomOn = (m_dwBorderFlags & VorelGDI::TiledBorderBottom) != 0;
    // The edges may be the wrong way round, so lengths are taken without sign and sx and sy
    // restore the direction below. Subtracting as double avoids overflow of a LONG.
    const double w = std::abs(double(rect.right) - rect.left);
    const double h = std::abs(double(rect.bottom) - rect.top);
    LONG margin[4] = {0, 0, 0, 0};
    if (VorelGDI::IsTiledBorderProportional(m_dwBorderFlags)) {
        // The ratios are shares of the whole picture while an outward box is only its inside: for
        // a width of 80 and ratios of 0.1 and 0.1, across is 80 / 0.8 = 100, and each margin is 10
        // at e = 1 or 5 at e = 0.5.
        const double across = outward ? w / (1 - (L + R)) : InwardSize(w, L, R, leftOn, rightOn, e);
        const double down = outward ? h / (1 - (T + B)) : InwardSize(h, T, B, topOn, bottomOn, e);
        margin[0] = RoundHalfUp(e * L * across);
        margin[1] = RoundHalfUp(e * R * across);
        margin[2] = RoundHalfUp(e * T * down);
        margin[3] = RoundHalfUp(e * B * down);
    } else {
        // Bands by weight depend on the picture's shape; without tiles or a source height it is
        // taken as square.
        const double aspect = HasTiles() && m_pResource->GetSourceHeight() > 0
                                  ? double(m_pResource->GetSourceWidth()) / m_pResource->GetSourceHeight()
                                  : 1.0;
        const auto factors = VorelGDI::GetWeightBandFactors(r, aspect);
        // A negative weight counts as 0, and a band astride the edge takes half, as e does in the
        // proportional case. The results are truncated, not rounded, so 2.7 gives a margin of 2.
        const double weight = double(std::max(0, m_nWeight)) * (placement == 1 ? 0.5 : 1.0);
        for (int i = 0; i < 4; ++i)
            margin[i] = Truncate(factors[i] * weight);
    }
    // Outward is away from the inside, whichever way round the edges are.
    const LONG sx = (rect.right >= rect.left ? 1 : -1) * (outward ? 1 : -1);
    const LONG sy = (rect.bottom >= rect.top ? 1 : -1) * (outward ? 1 : -1);
    // A side that is off keeps its edge, though its ratio still took part in the sizes above. For
    // a box with left 100 and right 0, outward makes sx -1, so a margin of 10 moves left to 110.
    if (leftOn)
        rect.left -= sx * margin[0];
    if (rightOn)
        rect.right += sx * margin[1];
    if (topOn)
        rect.top -= sy * margin[2];
    if (bottomOn)
        rect.bottom += sy * margin[3];
}

bool DecorationObject::IsSameDecoration(const DecorationObject& other)
{
    // Resources are compared by pointer, so equal art held in two resources counts as different,
    // and the ratios have to match exactly.
    if (m_dwBorderFlags != other.m_dwBorderFlags || m_nWeight != other.m_nWeight ||
        m_pResource.get() != other.m_pResource.get() || m_TileRatios != other.m_TileRatios)
        return false;
    const VCRect a = GetBBox();
    const VCRect b = const_cast<DecorationObject&>(other).GetBBox();
    // One unit of difference is allowed on each edge: 100 and 101 match, 100 and 102 do not.
    return std::abs(a.left - b.left) < 2 && std::abs(a.top - b.top) < 2 && std::abs(a.right - b.right) < 2 &&
           std::abs(a.bottom - b.bottom) < 2;
}

// ---------------------------------------------------------------- geometry

void DecorationObject::FitToRect(const CRect& rect, bool)
{
    SetSize(CSize(rect.Width(), rect.Height()));
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    // The box is now given by size and position alone. A scale left from before would stretch it
    // again, since RecalcBoundingBoxes puts the size through m_Scale.
    SetScale(V2DLtScale());
    InvalidateBounds(InvalidateDelay);
}

VorelGDI::BitmapResource* DecorationObject::GetDecorationResource() const
{
    return m_pResource.get();
}

void DecorationObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    DrawObject::ApplyTransform(transform, flags);
    if (m_dwBorderFlags & VorelGDI::TiledBorderScaleWeight) {
        double sx = 1;
        double sy = 1;
        transform.GetScale(sx, sy);
        // The smaller of the two scales counts and the sign is ignored, so a mirrored object keeps
        // a positive weight: 20 under scales of -3 and 0.5 becomes 10. The fraction is dropped, so
        // 5 under 0.5 becomes 2.
        m_nWeight = Truncate(m_nWeight * std::min(std::abs(sx), std::abs(sy)));
    }
}

void DecorationObject::Transform(const V2DLtGeneral& transform)
{
    double sx = 1;
    double sy = 1;
    transform.GetScale(sx, sy);
    ApplyScale(V2DLtScale(sx, sy));
    DrawObject::Transform(transform);
}

void DecorationObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    RECT box{0, 0, m_Size.cx, m_Size.cy};
    m_Scale.ApplyTo(box);
    // Set after the base call, replacing the boxes it worked out. The path box stays the bare
    // scaled size and only the bounding box grows by the margins, so the copy has to be made
    // before the adjustment.
    m_rcBBox = m_rcPathBBox = VCRect(box);
    AdjustRectForBorder(m_rcBBox, true);
}

// ---------------------------------------------------------------- drawing

void DecorationObject::DrawPlaceholder(VorelGDI::CRenderContextStack& context, const RECT& rect) const
{
    context.DrawPictureBox(rect, m_pResource ? m_pResource->GetFileName() : CString(), true);
}

int DecorationObject::Render(VorelGDI::CRenderContextStack& context)
{
    // The options are null before the first drawing and again after a copy or a load, so the
    // preparation waits until here.
    if (!m_pTextureOptions)
        PrepareTilesKeepingCut();
    const int result = DrawObject::Render(context);
    // The border comes on top of the base part, and the value returned is that of the base part
    // whatever becomes of the border.
    if (!m_pTextureOptions || !m_pResource)
        return result;
    const VCRect box = GetBBox();
    const std::unique_ptr<Texture::CTextureBase> texturer = Texture::CTextureBase::CreateTexturer();
    if (!texturer) {
        DrawPlaceholder(context, box);
        return result;
    }
    // Straight into the device bitmap is quicker, but knows no clip: a
    // decoration inside a clipped group goes through the context.
    auto* bitmapContext = dynamic_cast<VorelGDI::CBitmapRC*>(&context);
    // Null unless the context is a bitmap one, not an alpha one, and has no clip. A null device
    // sends the border through the context at the end.
    VorelGDI::CLtBitmap* device =
        bitmapContext && !dynamic_cast<VorelGDI::CAlphaBitmapRC*>(&context) && !context.IsClipped()
            ? bitmapContext->GetBitmap()
            : nullptr;
    const Kernel::CPtr<VorelGDI::CBitmap> overall = m_pResource->GetOverallBitmap();
    // Transparent art also goes through the context, even when a device bitmap is at hand.
    if (device && overall && !overall->IsTransparent()) {
        int format = Texture::GetPixelFormat(*device);
        if (format == Texture::PixelFormatARGB && !device->IsTransparent())
            format = Texture::PixelFormatRGB;
        // The options outlive this call, so a format changed to suit this device also holds for
        // later drawings until another device bitmap differs.
        if (format != m_pTextureOptions->m_nDestFormat)
            m_pTextureOptions->m_nDestFormat = m_pTextureOptions->m_nDestFormatTarget = format;
        if (texturer->Init(*m_pTextureOptions))
            VorelGDI::CRenderContextStack::DrawTiledBorderToBitmap(*m_pResource, box, m_TileRatios, m_nWeight,
                                                                   *texturer, m_dwBorderFlags,
                                                                   context.GetDeviceTransform(), *device);
        else
            DrawPlaceholder(context, box);
        return result;
    }
    if (texturer->Init(*m_pTextureOptions))
        context.DrawTiledBorder(*m_pResource, box, m_TileRatios, m_nWeight, *texturer, m_dwBorderFlags);
    else
        DrawPlaceholder(context, box);
    return result;
}

// Draws as Render does, but lets the caller replace the box, ratios, weight or flags for this one
// drawing; a null argument means the object's own value, and the fields stay unchanged. The border
// goes through the context here, never straight into a device bitmap. Ratios passed in get the
// same limits as stored ones.
void DecorationObject::DrawDecoration(VorelGDI::CRenderContextStack& context, const RECT* rect,
                                      const TileRatios* ratios, const int* weight, const DWORD* flags)
{
    if (!m_pTextureOptions)
        PrepareTilesKeepingCut();
    DrawObject::Render(context);
    if (!m_pTextureOptions || !m_pResource)
        return;
    const RECT box = rect ? *rect : RECT(GetBBox());
    const std::unique_ptr<Texture::CTextureBase> texturer = Texture::CTextureBase::CreateTexturer();
    if (!texturer || !texturer->Init(*m_pTextureOptions)) {
        DrawPlaceholder(context, box);
        return;
    }
    context.DrawTiledBorder(*m_pResource, box, ratios ? SanitiseTileRatios(*ratios) : m_TileRatios,
                            weight ? *weight : m_nWeight, *texturer, flags ? *flags : m_dwBorderFlags);
}

// ---------------------------------------------------------------- copies and snapshots

ObjectPosition* DecorationObject::CreatePosition(int mode)
{
    return new DecorationObjectPosition(this, mode != 0);
}

DrawObject* DecorationObject::Clone() const
{
    return new DecorationObject(*this);
}

// ---------------------------------------------------------------- stored forms

void DecorationObject::Serialize(CArchive& ar)
{
    // Called directly rather than through ReadObject: the current form.
    UINT schema = ar.IsLoading() ? ar.GetObjectSchema() : kClassSchema;
    if (schema == static_cast<UINT>(-1))
        schema = kClassSchema;
    DrawObject::Serialize(ar);
    // An older archive holds nothing more for this object, so reading on would take the next
    // object's data. The decoration's fields keep what they held.
    if (schema < kClassSchema)
        return;
    if (ar.IsStoring()) {
        // The order written here is the order read below: resource, flags, weight, the four
        // ratios, name. A change to one side needs the same change to the other.
        ar.WriteObject(m_pResource.get());
        ar << m_dwBorderFlags << static_cast<LONG>(m_nWeight);
        for (float ratio : m_TileRatios)
            ar << ratio;
        ar << m_strDisplayName;
        return;
    }
    // Another class of resource is refused before anything is made.
    Kernel::CPtr<VorelGDI::VOZBitmapResource> read(
        static_cast<VorelGDI::VOZBitmapResource*>(ar.ReadObject(RUNTIME_CLASS(VorelGDI::VOZBitmapResource))));
    if (read) {
        // Later back references in the archive point at it, whatever this
        // object does with it meanwhile.
        struct Keeper : CArchiveKeeper
        {
            Kernel::CPtr<VorelGDI::VOZBitmapResource> resource;
        };
        auto keeper = std::make_unique<Keeper>();
        keeper->resource = read;
        ar.Keep(std::move(keeper));
    }
    // Read into locals first, so an archive that fails midway leaves the decoration's own fields
    // as they were.
    DWORD flags = 0;
    LONG weight = 0;
    TileRatios ratios{};
    CString name;
    ar >> flags >> weight;
    for (float& ratio : ratios)
        ar >> ratio;
    ar >> name;
    m_pResource = read;
    m_dwBorderFlags = flags;
    m_nWeight = weight;
    // Render passes the ratios on as they are, so stored ones go through the same limits as the
    // setter's.
    m_TileRatios = SanitiseTileRatios(ratios);
    m_strDisplayName = name;
    // The old options belong to the former resource. The next drawing makes new ones and keeps the
    // ratios just read.
    m_pTextureOptions.reset();
}

bool DecorationObject::ExchangeDecorationProperties(PropertyExchange& ex)
{
    if (ex.IsStoring()) {
        WriteResourceProperty(ex.GetNode(), u"VOZBitmapResource", m_pResource.get());
    } else {
        // Cleared before reading, so that a node without a usable resource leaves none and not the
        // former one.
        m_pResource = nullptr;
        m_pTextureOptions.reset();
        Kernel::CPtr<VorelGDI::DocResource> read;
        if (ReadResourceProperty(ex.GetNode(), u"VOZBitmapResource", read,
                                 RUNTIME_CLASS(VorelGDI::VOZBitmapResource)))
            m_pResource = dynamic_cast<VorelGDI::VOZBitmapResource*>(read.get());
    }
    // The flags are exchanged as an int; the casts there and back keep all 32 bits, including the
    // top one.
    int flags = static_cast<int>(m_dwBorderFlags);
    Exchange(ex, u"BorderFlags", flags, static_cast<int>(kDefaultFlags));
    m_dwBorderFlags = static_cast<DWORD>(flags);
    // Filled from the current ratios, so that storing writes them. The list is taken back only on
    // loading, and only when the exchange succeeded.
    std::vector<double> ratios(m_TileRatios.begin(), m_TileRatios.end());
    if (Kernel::Props::ExchangeItems(ex, CString(u"TileRatios"), ratios,
                                     [](PropertyExchange& item, double& value) {
                                         return Kernel::Props::ExchangeRequired(item, CString(u"value"),
                                                                                value);
                                     }) &&
        ex.IsLoading()) {
        // At most four are taken; ratios not stored keep their values.
        TileRatios kept = m_TileRatios;
        for (size_t i = 0; i < ratios.size() && i < kept.size(); ++i)
            kept[i] = static_cast<float>(ratios[i]);
        m_TileRatios = SanitiseTileRatios(kept);
    }
    Exchange(ex, u"Weight", m_nWeight, kDefaultWeight);
    Exchange(ex, u"displayName", m_strDisplayName);
    return true;
}

bool DecorationObject::ExchangeProperties(PropertyExchange& ex)
{
    // The drawable part goes first, and if it fails the decoration's resource and fields are not
    // touched.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        return ExchangeDecorationProperties(ex);
    }
    return ExchangeDecorationProperties(ex);
}
