/*
 * Holds one owned effect per place and composites an object's bitmap with the enabled ones. Open
 * stores the bitmap and its position, PreProcess turns it into a cached CEffectInput, and Draw has
 * Compose paint three stages onto a per-thread scratch canvas before blending that onto the
 * target. The cached input depends on bitmap, position, scale and rotation, and a build prepares
 * it again when one of them has changed. One attribute table drives comparison, archive and
 * property exchange, while scale, rotation and pipeline state stay outside it.
 */
#include "platform/raster/CLayerEffects.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/kernel/AttributeElementRows.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(CLayerEffects, VCObject, 1)

namespace {

// Painting order within each stage, bottom first.
constexpr int kBehind[] = {CLayerEffect::Reflection, CLayerEffect::DropShadow, CLayerEffect::OuterGlow};
constexpr int kOnObject[] = {CLayerEffect::Feather, CLayerEffect::ColourFill, CLayerEffect::InnerGlow,
                             CLayerEffect::InnerShadow, CLayerEffect::Bevel};
// Bevel is in this list and the one above, so one enabled bevel is called twice in a build: on the
// object's layer and again over the canvas.
constexpr int kFront[] = {CLayerEffect::Outline, CLayerEffect::Bevel};

QRect ToQRect(const CRect& r)
{
    // QRect's right() and bottom() are the last pixels inside, while CRect's right and bottom lie
    // one past them: a CRect of 0, 0, 10, 10 has right() 9 here.
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// A bitmap a build works in, kept by each thread from one build to the next
// so that large ones are not mapped and faulted in afresh every time.
class ScratchImage
{
public:
    // A bitmap over the kept store; valid until the next Take on this thread.
    QImage Take(QSize size)
    {
        // Rows are packed at four bytes a pixel. The store is not cleared, so the image starts
        // with what the last build left and the caller must fill or overwrite it. A resize can
        // move the store, which kills earlier images.
        const qsizetype stride = qsizetype(size.width()) * 4;
        const std::size_t bytes = std::size_t(stride) * std::size_t(size.height());
        if (m_store.size() < bytes)
            m_store.resize(bytes);
        return QImage(m_store.data(), size.width(), size.height(), stride,
                      QImage::Format_ARGB32_Premultiplied);
    }
    // Lets a very large store go once its build is over.
    void Trim()
    {
        // Swapping with an empty vector gives the memory back, which clear() would not promise.
        // 4096 by 4096 pixels are exactly 64 MiB and are kept; one row more is released. No image
        // from Take may be used afterwards.
        if (m_store.size() > kKeptBytes)
            std::vector<uchar>().swap(m_store);
    }

private:
    static constexpr std::size_t kKeptBytes = std::size_t(64) << 20;
    std::vector<uchar> m_store;
};

thread_local ScratchImage t_canvas;
thread_local ScratchImage t_layer;

// The property key of each place; none for the places no class of this
// library fills.
constexpr const char16_t* kSlotKeys[CLayerEffect::SlotCount] = {
    u"DropShadow", u"InnerShadow", u"OuterGlow", u"InnerGlow", u"Bevel", u"Feather",
    u"Outline",    u"Reflection",  u"ColourFill", nullptr,      nullptr};

// The node describes the whole set: a flag it leaves out is the default,
// whatever the pass fills.
struct WholeSetFlag : EffectRows::Flag
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        // A read starts from the default and not from the current value: a set whose flag is false
        // reads true from a node without the key. The value is assigned after success, so a
        // refused read leaves it alone.
        bool read = ex.IsStoring() ? value : def;
        if (!VorelGDI::Props::Exchange(ex, key, read, def))
            return false;
        value = read;
        return true;
    }
};

// The effect in one place: a child object of the place's key when there is
// one, of the place's class alone (another class, a derived one too, refuses
// the read); a missing child leaves the place empty.
struct PlacedEffect
{
    using Value = Kernel::ClonePtr<CLayerEffect>;
    int slot;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value)
                VorelGDI::Props::WriteObject(node, CString(key), value.get());
            return true;
        }
        const CRuntimeClass* cls = CLayerEffects::GetSlotClass(slot);
        bool found = false;
        IPropHandler* handler = VorelGDI::Props::ReadObject(node, CString(key), cls, found);
        if (!found) {
            value.reset();
            return true;
        }
        auto* effect = dynamic_cast<CLayerEffect*>(handler);
        // The class must match exactly, because a derived class would pass the cast. A refused
        // object goes back to the child node to discard, and the place keeps the effect it had.
        if (!effect || effect->GetRuntimeClass() != cls) {
            if (handler)
                node->FindChild(CString(key))->DiscardObject(handler);
            return false;
        }
        value.reset(effect);
        return true;
    }
    bool Equal(const Value& a, const Value& b) const { return !a == !b && (!a || a->IsEqual(*b)); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Value effect(static_cast<CLayerEffect*>(CLayerEffects::GetSlotClass(slot)->CreateObject()));
        effect->SetEnabled(seed % 2 == 0);
        return effect;
    }
};

} // namespace

CLayerEffects::CLayerEffects() = default;

// The copy gets its own effects and the settings but neither the open bitmap nor the prepared
// input, so it needs its own Open before Draw.
CLayerEffects::CLayerEffects(const CLayerEffects& other)
    : VCObject(other), m_slots(other.m_slots), m_dScale(other.m_dScale),
      m_bScaleWithObject(other.m_bScaleWithObject), m_dRotation(other.m_dRotation),
      m_bDrawNoObject(other.m_bDrawNoObject)
{
}

CLayerEffects& CLayerEffects::operator=(const CLayerEffects& other)
{
    if (this != &other) {
        // A whole copy first, so a failed clone changes nothing.
        m_slots = Slots(other.m_slots);
        m_dScale = other.m_dScale;
        m_bScaleWithObject = other.m_bScaleWithObject;
        m_dRotation = other.m_dRotation;
        m_bDrawNoObject = other.m_bDrawNoObject;
        // The prepared input was built for the old scale and rotation. An open bitmap of this set
        // stays open, and the next build prepares it again.
        Clean();
    }
    return *this;
}

CLayerEffects::~CLayerEffects() = default;

bool CLayerEffects::operator==(const CLayerEffects& other) const
{
    // Scale, rotation and the draw-no-object flag have no row in the table, so sets that differ
    // just in those compare equal.
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

CLayerEffect* CLayerEffects::GetEffect(int slot) const
{
    if (slot < 0 || slot >= CLayerEffect::SlotCount)
        return nullptr;
    return m_slots[slot].get();
}

const CLayerEffect* CLayerEffects::Enabled(int slot) const
{
    const CLayerEffect* effect = GetEffect(slot);
    return effect && effect->IsEnabled() ? effect : nullptr;
}

void CLayerEffects::SetEffect(const CLayerEffect& effect)
{
    const int slot = effect.GetSlot();
    if (slot < 0 || slot >= CLayerEffect::SlotCount)
        throw CInvalidArgException();
    // Clone runs before reset lets the old effect go, so passing an effect that this very set
    // holds works.
    m_slots[slot].reset(effect.Clone());
    Clean();
}

void CLayerEffects::RemoveEffect(int slot)
{
    if (slot >= 0 && slot < CLayerEffect::SlotCount)
        m_slots[slot].reset();
}

void CLayerEffects::SetEffects(const CLayerEffects& other)
{
    if (this == &other)
        return;
    m_slots = Slots(other.m_slots);
    m_bScaleWithObject = other.m_bScaleWithObject;
    Clean();
}

void CLayerEffects::Clear()
{
    for (auto& slot : m_slots)
        slot.reset();
    Clean();
}

void CLayerEffects::SetScale(double scale)
{
    // Zero, negative, infinite and NaN scales are ignored without an error. An unchanged scale
    // keeps the prepared input, which a new one makes stale.
    if (std::isfinite(scale) && scale > 0 && scale != m_dScale) {
        m_dScale = scale;
        Clean();
    }
}

void CLayerEffects::ScaleBy(const V2DLtScale& scale)
{
    if (!m_bScaleWithObject)
        return;
    for (auto& slot : m_slots)
        if (slot)
            slot->ScaleBy(scale, this);
}

bool CLayerEffects::IsAnyEnabled() const
{
    for (const auto& slot : m_slots)
        if (slot && slot->IsEnabled())
            return true;
    return false;
}

bool CLayerEffects::HasInnerEffects() const
{
    for (const auto& slot : m_slots)
        if (slot && slot->IsEnabled() && slot->NeedsObject())
            return true;
    return false;
}

bool CLayerEffects::HasOuterEffects() const
{
    const QRect probe(0, 0, 100, 100);
    for (const auto& slot : m_slots)
        if (slot && slot->IsEnabled() && !slot->GetVisibleArea(probe, m_dScale, m_dRotation).isEmpty())
            return true;
    return false;
}

CRect CLayerEffects::GetVisibleArea(const CRect& rect) const
{
    CRect r = rect;
    r.NormalizeRect();
    if (r.IsRectEmpty())
        return rect;
    QRect area = ToQRect(r);
    // Each effect is asked about the original object, so reaches are joined and not added up: with
    // 10 and 30 pixels around a 100 pixel square the result runs from -30 to 130.
    const QRect object = area;
    for (const auto& slot : m_slots)
        if (slot && slot->IsEnabled())
            area = area.united(slot->GetVisibleArea(object, m_dScale, m_dRotation));
    return CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void CLayerEffects::Open(const QImage& bitmap, const CRect* rect, CPoint point)
{
    QImage object = bitmap;
    if (rect) {
        CRect r = *rect;
        r.NormalizeRect();
        // The copy fills with zero what lies outside the bitmap. It also has a new cacheKey, so
        // reopening with a rectangle prepares the input again; without one the pixels and the key
        // are shared.
        object = bitmap.copy(ToQRect(r));
    }
    m_openBitmap = object;
    m_openPoint = QPoint(point.x, point.y);
    m_bOpen = true;
}

void CLayerEffects::PreProcess(const QImage& bitmap)
{
    // While a bitmap is open the argument is ignored. The key compared is that of the source,
    // since a converted image has a key of its own. Scale and rotation are not compared here;
    // Compose does that before it calls.
    const QImage& source = m_bOpen ? m_openBitmap : bitmap;
    if (m_pInput && m_nInputKey == source.cacheKey() && m_pInput->Origin() == m_openPoint)
        return;
    const QImage prepared = source.format() == QImage::Format_ARGB32_Premultiplied
                                ? source
                                : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_pInput = std::make_unique<CEffectInput>(prepared, m_openPoint, m_dScale, m_dRotation);
    m_nInputKey = source.cacheKey();
}

bool CLayerEffects::IsObjectDrawn() const
{
    // Follows the present flag and effects, so a change after a Draw can change the answer. An
    // enabled inner effect brings the object in even when the flag leaves it out.
    return !m_bDrawNoObject || HasInnerEffects();
}

// Paints back to front: effects behind the object, the object's layer with the effects on it, then
// those in front. The result lies over t_canvas, so it must be used before the next Take or Trim
// on this thread. An empty object gives a null image and an empty area.
QImage CLayerEffects::Compose(QRect& area)
{
    if (!m_bOpen)
        throw CInvalidArgException();
    // Rotation and scale may have changed since the input was prepared.
    if (m_pInput && (m_pInput->Rotation() != m_dRotation || m_pInput->Scale() != m_dScale))
        Clean();
    PreProcess(m_openBitmap);
    const CEffectInput& input = *m_pInput;
    const QRect object = input.ObjectRect();
    area = QRect();
    if (object.isEmpty())
        return QImage();
    area = ToQRect(GetVisibleArea(
        CRect(object.left(), object.top(), object.left() + object.width(), object.top() + object.height())));
    QImage canvas = t_canvas.Take(area.size());
    if (canvas.isNull())
        throw std::bad_alloc();
    canvas.fill(Qt::transparent);
    const QPoint origin = area.topLeft();

    for (int slot : kBehind)
        if (const CLayerEffect* effect = Enabled(slot))
            effect->RenderBehind(input, canvas, origin);
    if (IsObjectDrawn()) {
        QImage layer = t_layer.Take(input.Object().size());
        // Effects change the layer, a copy, so the prepared input stays usable for the next build.
        // Rows are copied one at a time because the two images may have different strides.
        const QImage& object = input.Object();
        for (int y = 0; y < object.height(); ++y)
            std::memcpy(layer.scanLine(y), object.constScanLine(y), std::size_t(object.width()) * 4);
        for (int slot : kOnObject)
            if (const CLayerEffect* effect = Enabled(slot))
                effect->RenderOnObject(input, layer, input.Origin());
        CEffectBlend::PaintImage(canvas, origin, layer, input.Origin(), 255, CEffectBlend::Normal);
    }
    for (int slot : kFront)
        if (const CLayerEffect* effect = Enabled(slot))
            effect->RenderFront(input, canvas, origin);
    return canvas;
}

void CLayerEffects::Draw(QImage& target, CPoint translation, int opacity, int blendMode)
{
    if (!m_bOpen || target.format() != QImage::Format_ARGB32_Premultiplied ||
        !CEffectBlend::IsValidMode(blendMode))
        throw CInvalidArgException();
    QRect area;
    const QImage canvas = Compose(area);
    if (!canvas.isNull())
        CEffectBlend::PaintImage(target, QPoint(translation.x, translation.y), canvas, area.topLeft(),
                                 opacity, blendMode);
    // The canvas lies over the store, so Trim has to wait until the painting is done.
    t_canvas.Trim();
    t_layer.Trim();
}

void CLayerEffects::Draw(VorelGDI::CLtBitmap& target, CPoint translation, int opacity, int blendMode)
{
    if (target.IsTransparent() || !target.IsValid()) {
        Draw(target.GetImage(), translation, opacity, blendMode);
        return;
    }
    if (!m_bOpen || !CEffectBlend::IsValidMode(blendMode))
        throw CInvalidArgException();
    QRect area;
    const QImage canvas = Compose(area);
    QImage& image = target.GetImage();
    const QPoint at(translation.x, translation.y);
    const QRect covered = area.intersected(QRect(at, image.size()));
    // The row pointer is shifted so that object x can index it: with a translation of -10, x = -10
    // is the bitmap's first pixel. The whole overlap is zeroed whatever the opacity, so old
    // colours cannot show through. Without an overlap bottom() is less than top() and no row is
    // touched.
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y - at.y())) - at.x();
        for (int x = covered.left(); x <= covered.right(); ++x)
            out[x] = 0;
    }
    if (!canvas.isNull())
        CEffectBlend::PaintImage(image, at, canvas, area.topLeft(), opacity, blendMode);
    t_canvas.Trim();
    t_layer.Trim();
}

void CLayerEffects::Open(const VorelGDI::CLtBitmap& bitmap, const CRect* rect, CPoint point)
{
    Open(bitmap.GetImage(), rect, point);
}

void CLayerEffects::PreProcess(const VorelGDI::CLtBitmap& bitmap)
{
    PreProcess(bitmap.GetImage());
}

void CLayerEffects::Close()
{
    // The prepared input and its key outlive this, so opening the same unchanged bitmap whole at
    // the same point skips the preparation.
    m_bOpen = false;
    m_openBitmap = QImage();
}

void CLayerEffects::Clean()
{
    m_pInput.reset();
    m_nInputKey = 0;
}

const char16_t* CLayerEffects::GetSlotKey(int slot)
{
    return slot >= 0 && slot < CLayerEffect::SlotCount ? kSlotKeys[slot] : nullptr;
}

// Must agree with each class's GetSlot, as the archive read refuses an effect whose place names
// another class. A new effect class needs a case here, a key in kSlotKeys, a row in the table and
// a spot in a painting order.
const CRuntimeClass* CLayerEffects::GetSlotClass(int slot)
{
    switch (slot) {
    case CLayerEffect::DropShadow:
        return RUNTIME_CLASS(CShadowEffect);
    case CLayerEffect::InnerShadow:
        return RUNTIME_CLASS(CInnerShadowEffect);
    case CLayerEffect::OuterGlow:
        return RUNTIME_CLASS(COuterGlowEffect);
    case CLayerEffect::InnerGlow:
        return RUNTIME_CLASS(CInnerGlowEffect);
    case CLayerEffect::Bevel:
        return RUNTIME_CLASS(CBevelEffect);
    case CLayerEffect::Feather:
        return RUNTIME_CLASS(CFeatherEffect);
    case CLayerEffect::Outline:
        return RUNTIME_CLASS(COutlineEffect);
    case CLayerEffect::Reflection:
        return RUNTIME_CLASS(CReflectionEffect);
    case CLayerEffect::ColourFill:
        return RUNTIME_CLASS(CColourFillEffect);
    default:
        return nullptr;
    }
}

// The flag, then the effects: their count and each by class with its own
// data, read whole (a damaged one leaves the set as it was).
const AttributeTable<CLayerEffects>& CLayerEffects::GetAttributeTable()
{
    using namespace Attr;
    using Self = CLayerEffects;
    static constexpr ArchiveStepAttribute<Self>::Routine effects = [](CArchive& ar, Self& set, int) {
        if (ar.IsStoring()) {
            int count = 0;
            for (const auto& slot : set.m_slots)
                count += slot ? 1 : 0;
            ar.WriteCount(count);
            for (const auto& slot : set.m_slots) {
                if (!slot)
                    continue;
                ar.WriteClass(slot->GetRuntimeClass());
                slot->Serialize(ar);
            }
            return;
        }
        // Each effect takes at least a class tag and its schema.
        const ULONGLONG count = ar.ReadCount(6);
        // A count of 12 fails here; 10 or 11 passes but fails in the loop, as just nine places
        // have a class.
        if (count > ULONGLONG(CLayerEffect::SlotCount))
            throw CArchiveException(CArchiveException::badIndex);
        Slots places;
        for (ULONGLONG i = 0; i < count; ++i) {
            const CRuntimeClass* cls = ar.ReadClass(RUNTIME_CLASS(CLayerEffect));
            if (!cls)
                throw CArchiveException(CArchiveException::badClass);
            std::unique_ptr<CObject> object(cls->CreateObject());
            auto* effect = dynamic_cast<CLayerEffect*>(object.get());
            if (!effect)
                throw CArchiveException(CArchiveException::badClass);
            const int slot = effect->GetSlot();
            // One effect per place, and only the class that belongs there.
            if (slot < 0 || slot >= CLayerEffect::SlotCount || places[slot] || GetSlotClass(slot) != cls)
                throw CArchiveException(CArchiveException::badClass);
            // The unique_ptr still owns the effect here, so an exception from its data frees it;
            // ownership moves to the local array afterwards, and the set is touched once all
            // effects are read.
            effect->Serialize(ar);
            object.release();
            places[slot].reset(effect);
        }
        set.m_slots = std::move(places);
    };
    // Effects travel two ways: the step above handles them together in an archive, while these
    // rows, marked Property | Copied, handle each place by its key.
    const auto place = [](int slot) {
        return Element(&Self::m_slots, std::size_t(slot), kSlotKeys[slot], PlacedEffect{slot}, Slots::value_type(),
                       Property | Copied);
    };
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CLayerEffects), nullptr,
        Field(&Self::m_bScaleWithObject, u"ScaleWithObject", WholeSetFlag{}, true, Stored),
        Step<Self>(u"Effects", 0, effects), place(CLayerEffect::DropShadow), place(CLayerEffect::InnerShadow),
        place(CLayerEffect::OuterGlow), place(CLayerEffect::InnerGlow), place(CLayerEffect::Bevel),
        place(CLayerEffect::Feather), place(CLayerEffect::Outline), place(CLayerEffect::Reflection),
        place(CLayerEffect::ColourFill));
    return table;
}

void CLayerEffects::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 1, 1);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 1);
    if (ar.IsLoading())
        Clean();
}

bool CLayerEffects::ExchangeProperties(PropertyExchange& ex)
{
    if (!ex.GetNode())
        return false;
    if (!Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; }))
        return false;
    // Storing leaves the set unchanged, so the prepared input still fits then.
    if (ex.IsLoading())
        Clean();
    return true;
}
