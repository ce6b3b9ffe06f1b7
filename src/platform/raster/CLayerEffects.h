#pragma once

#include <QImage>
#include <QPoint>

#include <array>
#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/raster/CLayerEffect.h"

namespace VorelGDI {
class CLtBitmap;
}

class CArchive;
class CEffectInput;
class IClassProperty;
class PropertyExchange;
class V2DLtScale;

// A set of layer effects: up to one effect in each of the eleven places,
// each enabled or not, with the scale at which the set is computed (pixels
// per inch / 96) and the pipeline that turns an object's bitmap into the
// bitmap of the object with its effects.
//
// Pipeline: Open on the object bitmap, SetRotation and SetDrawNoObject as
// wanted, PreProcess (prepares the input; kept until Clean or
// InvalidateInput), Draw into a target, Close.
class CLayerEffects : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CLayerEffects)

public:
    static const AttributeTable<CLayerEffects>& GetAttributeTable();

    CLayerEffects();
    CLayerEffects(const CLayerEffects& other);
    CLayerEffects& operator=(const CLayerEffects& other);
    ~CLayerEffects() override;

    // Same effects in the same places and the same scale-with-object flag.
    bool operator==(const CLayerEffects& other) const;
    bool operator!=(const CLayerEffects& other) const { return !(*this == other); }

    // The effect in a place, null when there is none (or the place is out of range).
    CLayerEffect* GetEffect(int slot) const;
    // Puts a copy of the effect in its place, replacing what was there.
    void SetEffect(const CLayerEffect& effect);
    void RemoveEffect(int slot);
    // Takes copies of the other set's effects and its scale-with-object flag;
    // the scale and the pipeline state stay.
    void SetEffects(const CLayerEffects& other);
    // Removes every effect.
    void Clear();

    double GetScale() const { return m_dScale; }
    // Positive finite scales only.
    void SetScale(double scale);
    // When the effects scale with their object, each effect scales its lengths.
    void ScaleBy(const V2DLtScale& scale);
    bool IsScaleWithObject() const { return m_bScaleWithObject; }
    void SetScaleWithObject(bool scale) { m_bScaleWithObject = scale; }

    bool IsAnyEnabled() const;
    // Enabled effects that paint on or over the object.
    bool HasInnerEffects() const;
    // Enabled effects that paint outside the object.
    bool HasOuterEffects() const;
    // The rectangle (object pixels) grown by what the enabled effects paint
    // outside it, at the current scale and rotation.
    CRect GetVisibleArea(const CRect& rect) const;

    // The object's bitmap; rect (null for all of it) is the part that is the
    // object, point where its top-left lies in object pixels.
    void Open(const QImage& bitmap, const CRect* rect, CPoint point);
    void Open(const VorelGDI::CLtBitmap& bitmap, const CRect* rect, CPoint point);
    void SetRotation(double radians) { m_dRotation = std::isfinite(radians) ? radians : 0.0; }
    double GetRotation() const { return m_dRotation; }
    // When set, a build leaves the object out unless an effect paints on it.
    void SetDrawNoObject(bool noObject) { m_bDrawNoObject = noObject; }
    bool GetDrawNoObject() const { return m_bDrawNoObject; }
    // Prepares the input from the opened bitmap (the same bitmap as Open's);
    // an input prepared from the same pixels is kept.
    void PreProcess(const QImage& bitmap);
    void PreProcess(const VorelGDI::CLtBitmap& bitmap);
    // Composites the object with its effects onto the target (ARGB32
    // premultiplied); target pixel (0, 0) is object pixel translation.
    // Throws CInvalidArgException when nothing is open or the target is not
    // ARGB32 premultiplied.
    void Draw(QImage& target, CPoint translation, int opacity = 255, int blendMode = 0);
    // Into a bitmap: a transparent one is composited onto like an image; an
    // opaque one's alpha means nothing, so where the effects reach its
    // pixels are replaced by theirs, colour and coverage (a build clears a
    // new bitmap and then makes it transparent).
    void Draw(VorelGDI::CLtBitmap& target, CPoint translation, int opacity = 255, int blendMode = 0);
    // Ends the pipeline; the prepared input stays until Clean.
    void Close();
    // Whether the last Draw included the object's own pixels.
    bool IsObjectDrawn() const;

    // Drops the prepared input.
    void Clean();
    void InvalidateInput() { Clean(); }
    bool HasPreparedInput() const { return m_pInput != nullptr; }

    // Schema 1: scale-with-object flag, a count, then each present effect by
    // class (no back references) with its own data.
    void Serialize(CArchive& ar) override;
    // "ScaleWithObject" and one child per present effect, keyed by place.
    // Without a node, false.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The property key and run-time class of each place; null for the places
    // no class of this library fills.
    static const char16_t* GetSlotKey(int slot);
    static const CRuntimeClass* GetSlotClass(int slot);

private:
    using Slots = std::array<Kernel::ClonePtr<CLayerEffect>, CLayerEffect::SlotCount>;
    const CLayerEffect* Enabled(int slot) const;
    // The object with its effects over the visible area, and that area.
    QImage Compose(QRect& area);

    Slots m_slots;
    double m_dScale = 1.0;
    bool m_bScaleWithObject = true;
    double m_dRotation = 0;
    bool m_bDrawNoObject = false;
    bool m_bOpen = false;
    QImage m_openBitmap;
    QPoint m_openPoint;
    std::unique_ptr<CEffectInput> m_pInput;
    qint64 m_nInputKey = 0;
};
