/*
 * Draws the shadow that an object's coverage casts behind it. HasGeometry picks one of two ways:
 * with scale and shear at their defaults the plain coverage is painted at an offset, otherwise
 * ShapeMask resamples the coverage through Geometry, and the mask is then moved, blurred and
 * painted. GetVisibleArea makes the same choice and uses the same mapped box, offset and blur
 * reach, so it has to change along with RenderBehind. Scaling, comparison, storing, exchange and
 * validity run the base class's part first and then add this class's fields.
 */
#include "platform/raster/CShadowEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(CShadowEffect, CBlurredAlphaEffect, 1)

namespace {
constexpr double kDefaultAngle = 3 * std::numbers::pi / 4;
constexpr double kDefaultDistance = 8.0;
constexpr double kMinScale = 0.01;
constexpr double kMaxScale = 10.0;
constexpr double kMaxShear = 10.0;
} // namespace

// The 102 is also what DefaultOpacity returns in the header, so the two belong together. Shear,
// scale and lock start from their member initialisers.
CShadowEffect::CShadowEffect()
    : CBlurredAlphaEffect(CEffectBlend::Normal, 102, 0, 1.0, 8.0), m_dAngle(kDefaultAngle),
      m_dDistance(kDefaultDistance)
{
}

const AttributeTable<CShadowEffect>& CShadowEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CShadowEffect;
    using EffectRows::Real;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CShadowEffect), &CBlurredAlphaEffect::GetAttributeTable(),
        Field(&Self::m_dAngle, u"Angle", Real(-Real::kNoLimit, Real::kNoLimit, 0.5), kDefaultAngle, Stored),
        Field(&Self::m_dDistance, u"Distance", Real(0, 1e7, 1.5), kDefaultDistance, Stored),
        Field(&Self::m_dShearX, u"ShearX", Real(-kMaxShear, kMaxShear, 1), 0.0, Stored),
        Field(&Self::m_dShearY, u"ShearY", Real(-kMaxShear, kMaxShear, 1), 0.0, Stored),
        Field(&Self::m_dScaleX, u"ScaleX", Real(kMinScale, kMaxScale, 1), 1.0, Stored),
        Field(&Self::m_dScaleY, u"ScaleY", Real(kMinScale, kMaxScale, 1), 1.0, Stored),
        Field(&Self::m_nLock, u"Lock", EffectRows::Long{}, -1, Stored));
    return table;
}

bool CShadowEffect::IsEqual(const CLayerEffect& other) const
{
    return CBlurredAlphaEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CShadowEffect&>(other));
}

void CShadowEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects* owner)
{
    CBlurredAlphaEffect::ScaleBy(scale, owner);
    // The angle goes back in unchanged because only the length scales. If the scaled distance is
    // refused, the old one stays.
    SetAngleAndDistance(m_dAngle, m_dDistance * ScaleFactor(scale));
}

void CShadowEffect::SetAngleAndDistance(double angle, double distance)
{
    // Both values are taken or neither is, so a bad distance cannot leave a new angle paired with
    // the old distance.
    if (std::isfinite(angle) && IsLength(distance)) {
        m_dAngle = angle;
        m_dDistance = distance;
    }
}

void CShadowEffect::SetShearX(double shear)
{
    // NaN and infinity leave the old value, while finite values are clamped: 25 becomes 10.
    if (std::isfinite(shear))
        m_dShearX = std::clamp(shear, -kMaxShear, kMaxShear);
}

void CShadowEffect::SetShearY(double shear)
{
    if (std::isfinite(shear))
        m_dShearY = std::clamp(shear, -kMaxShear, kMaxShear);
}

namespace {
// A negative scale mirrors the shadow: only its size is limited.
double LimitScale(double scale)
{
    // The size is clamped apart from the sign: -20 gives -10 and -0.001 gives -0.01. Zero gives
    // 0.01, so the result is never zero.
    const double size = std::clamp(std::fabs(scale), kMinScale, kMaxScale);
    return scale < 0 ? -size : size;
}
} // namespace

void CShadowEffect::SetScaleX(double scale)
{
    if (std::isfinite(scale))
        m_dScaleX = LimitScale(scale);
}

void CShadowEffect::SetScaleY(double scale)
{
    if (std::isfinite(scale))
        m_dScaleY = LimitScale(scale);
}

QPoint CShadowEffect::GetPixelOffset(double scale, double rotation) const
{
    const double d = ToPixels(m_dDistance, scale);
    // The offset is in the object's own pixels, so its rotation is taken off to keep the light
    // still while the object turns. A distance of 8 pixels at the default 3/4 pi gives (6, 6),
    // right and down; with a rotation of pi/4 it becomes (0, 8).
    const double a = m_dAngle - rotation;
    return QPoint(static_cast<int>(std::lround(-d * std::cos(a))),
                  static_cast<int>(std::lround(d * std::sin(a))));
}

bool CShadowEffect::HasGeometry() const
{
    return m_dScaleX != 1 || m_dScaleY != 1 || m_dShearX != 0 || m_dShearY != 0;
}

namespace {

// Maps object pixels to shadow pixels about the anchor (bottom middle).
struct Geometry
{
    // Scales, shears and anchor. ShapeMask and GetVisibleArea fill these by position, so
    // reordering them would silently swap parameters.
    double sx, sy, hx, hy, ax, ay;
    void Map(double x, double y, double& ox, double& oy) const
    {
        const double dx = x - ax, dy = y - ay;
        // On the anchor's row dy is 0 and hx moves nothing. A point 10 pixels above it has dy =
        // -10, so a shear of 1 moves it 10 to the left.
        ox = ax + sx * dx + hx * dy;
        oy = ay + hy * dx + sy * dy;
    }
    bool Unmap(double x, double y, double& ox, double& oy) const
    {
        // Inverts the matrix that Map applies. A determinant near zero means the object collapses
        // onto a line, as with both scales and both shears at 1, and there is no way back;
        // ShapeMask then leaves the pixel at 0.
        const double det = sx * sy - hx * hy;
        if (std::fabs(det) < 1e-12)
            return false;
        const double dx = x - ax, dy = y - ay;
        ox = ax + (sy * dx - hx * dy) / det;
        oy = ay + (-hy * dx + sx * dy) / det;
        return true;
    }
};

QRect MappedBoundsUnlimited(const Geometry& g, const QRect& r)
{
    double xs[4], ys[4];
    // The map is affine, so the extremes lie at the corners. QRect::right() is left + width - 1
    // and would lose the far edge of the last column, hence the sums.
    g.Map(r.left(), r.top(), xs[0], ys[0]);
    g.Map(r.left() + r.width(), r.top(), xs[1], ys[1]);
    g.Map(r.left(), r.top() + r.height(), xs[2], ys[2]);
    g.Map(r.left() + r.width(), r.top() + r.height(), xs[3], ys[3]);
    // Far corners are cut back before the conversion to int, which is undefined for a double out
    // of its range. Floor and ceil then round outwards to keep partly covered pixels: -2.3 to 7.1
    // becomes -3 to 8.
    const double l = std::max(-1e7, *std::min_element(xs, xs + 4));
    const double t = std::max(-1e7, *std::min_element(ys, ys + 4));
    const double rr = std::min(1e7, *std::max_element(xs, xs + 4));
    const double b = std::min(1e7, *std::max_element(ys, ys + 4));
    const int il = static_cast<int>(std::floor(l)), it = static_cast<int>(std::floor(t));
    return QRect(il, it, static_cast<int>(std::ceil(rr)) - il, static_cast<int>(std::ceil(b)) - it);
}

// The mapped box of the object, kept within the longest length of a build
// around it so that no parameter can ask for a huge bitmap.
QRect MappedBounds(const Geometry& g, const QRect& r)
{
    const int limit = static_cast<int>(CLayerEffect::c_dMaxPixels);
    return MappedBoundsUnlimited(g, r).intersected(r.adjusted(-limit, -limit, limit, limit));
}

} // namespace

CAlphaMask CShadowEffect::ShapeMask(const CEffectInput& input, int pad) const
{
    const QRect object = input.ObjectRect();
    if (!HasGeometry())
        return CAlphaMask::FromImage(input.Object(), input.Origin(), pad, false);
    const Geometry g{m_dScaleX,
                     m_dScaleY,
                     m_dShearX,
                     m_dShearY,
                     object.left() + object.width() / 2.0,
                     double(object.top() + object.height())};
    // The source gets one pixel of padding because the bilinear sample reads a neighbour past the
    // edge; the room for the blur goes on the output instead.
    const CAlphaMask source = CAlphaMask::FromImage(input.Object(), input.Origin(), 1, false);
    CAlphaMask out(MappedBounds(g, object).adjusted(-pad, -pad, pad, pad), 0);
    for (int y = 0; y < out.Height(); ++y) {
        uint8_t* row = out.Row(y);
        for (int x = 0; x < out.Width(); ++x) {
            double sx, sy;
            // Looking back from each shadow pixel to the object leaves no gaps when the shadow is
            // enlarged, as mapping forward would. The half pixel added here aims at the pixel's
            // centre.
            if (!g.Unmap(out.Origin().x() + x + 0.5, out.Origin().y() + y + 0.5, sx, sy))
                continue;
            // Bilinear sample between pixel centres.
            sx -= 0.5;
            sy -= 0.5;
            // With a horizontal scale of 2 and the anchor at x = 50, shadow pixel 60 looks up
            // 55.25, which is 54.75 after the shift: a quarter of pixel 54 and three quarters of
            // pixel 55. Floor is needed for negative positions: -0.25 must give pixel -1 with
            // fraction 0.75.
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const double fx = sx - x0, fy = sy - y0;
            const double v = (1 - fy) * ((1 - fx) * source.At(x0, y0) + fx * source.At(x0 + 1, y0)) +
                             fy * ((1 - fx) * source.At(x0, y0 + 1) + fx * source.At(x0 + 1, y0 + 1));
            row[x] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
        }
    }
    return out;
}

QRect CShadowEffect::GetVisibleArea(const QRect& object, double scale, double rotation) const
{
    if (object.isEmpty())
        return QRect();
    QRect shape = object;
    if (HasGeometry()) {
        const Geometry g{m_dScaleX,
                         m_dScaleY,
                         m_dShearX,
                         m_dShearY,
                         object.left() + object.width() / 2.0,
                         double(object.top() + object.height())};
        shape = MappedBounds(g, object);
    }
    const int reach = CAlphaBlur::Reach(ToPixels(GetRadius(), scale));
    // With a reach of 4 and an offset of (6, 6), the left edge moves by 2 and the right edge by
    // 10.
    return shape.translated(GetPixelOffset(scale, rotation)).adjusted(-reach, -reach, reach, reach);
}

void CShadowEffect::RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const
{
    const int reach = CAlphaBlur::Reach(ToPixels(GetRadius(), input.Scale()));
    const QPoint offset = GetPixelOffset(input.Scale(), input.Rotation());
    if (!HasGeometry()) {
        // The plain coverage, blurred as a glow of the same size blurs it.
        PaintCoverage(input, reach + 1, canvas, canvasOrigin, offset);
        return;
    }
    // The padding is requested before the blur so that the coverage has room to spread. Changing
    // the origin moves the mask by whole pixels without resampling it.
    CAlphaMask mask = ShapeMask(input, reach + 1);
    mask.SetOrigin(mask.Origin() + offset);
    BlurAndStrengthen(mask, input.Scale());
    CEffectBlend::PaintMask(canvas, canvasOrigin, mask, GetColour(), GetOpacity(), GetBlendMode(), false);
}

void CShadowEffect::SerializeFields(CArchive& ar)
{
    // An archive is read in the order it was written, so the base class's fields must stay ahead
    // of these.
    CBlurredAlphaEffect::SerializeFields(ar);
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CShadowEffect::ExchangeFields(PropertyExchange& ex)
{
    // When the base class fails, the chain stops and this class's own fields are not exchanged.
    return CBlurredAlphaEffect::ExchangeFields(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CShadowEffect::IsValid() const
{
    // Scales are tested by size because a negative one is a valid mirror image.
    return CBlurredAlphaEffect::IsValid() && std::isfinite(m_dAngle) && IsLength(m_dDistance) &&
           std::fabs(m_dShearX) <= kMaxShear && std::fabs(m_dShearY) <= kMaxShear &&
           std::fabs(m_dScaleX) >= kMinScale && std::fabs(m_dScaleX) <= kMaxScale &&
           std::fabs(m_dScaleY) >= kMinScale && std::fabs(m_dScaleY) <= kMaxScale;
}
