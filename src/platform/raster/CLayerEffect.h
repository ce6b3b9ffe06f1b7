#pragma once

#include <QPoint>
#include <QRect>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;
class CEffectInput;
class CLayerEffects;
class IClassProperty;
class QImage;
class V2DLtScale;
template <typename Owner> class AttributeTable;

// One effect of a layer-effects set. Lengths are pixels at 96 pixels per
// inch; a build multiplies them by the set's scale. Angles are radians,
// anticlockwise from the positive x axis.
class CLayerEffect : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(CLayerEffect)

public:
    // The places of a set; each effect class has exactly one.
    enum Slot
    {
        DropShadow = 0,
        InnerShadow = 1,
        OuterGlow = 2,
        InnerGlow = 3,
        Bevel = 4,
        Feather = 5,
        Outline = 6,
        Reflection = 7,
        ColourFill = 8,
        Blur = 9,    // held by no class of this library
        ThreeD = 10, // held by no class of this library
        SlotCount = 11
    };

    static const AttributeTable<CLayerEffect>& GetAttributeTable();

    ~CLayerEffect() override = default;

    virtual int GetSlot() const = 0;
    virtual CLayerEffect* Clone() const = 0;
    // Same class and same parameters.
    virtual bool IsEqual(const CLayerEffect& other) const;

    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    // Multiplies the effect's lengths by the scale (the geometric mean of
    // its two factors). The owner may be null.
    virtual void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner);

    // The pixels the effect paints outside the object, in object pixel
    // coordinates; empty when it paints only on the object.
    virtual QRect GetVisibleArea(const QRect& object, double scale, double rotation) const;
    // Whether the effect paints on or over the object, so that a build must
    // include the object's own pixels.
    virtual bool NeedsObject() const { return false; }

    // The three stages of a build: behind the object (on the canvas), on the
    // object's own layer (clipped to it), and over the object.
    virtual void RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const;
    virtual void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const;
    virtual void RenderFront(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const;

    // Archive form: schema, enabled flag, then the class's own fields.
    // Values out of range throw CArchiveException.
    void Serialize(CArchive& ar) override;
    // Property form: the enabled flag, then the class's own fields; a read
    // must give an effect that can be used.
    bool ExchangeProperties(PropertyExchange& ex) final;

    // Longest length a build uses, in pixels, whatever the parameters say.
    static constexpr double c_dMaxPixels = 2048.0;
    // A length at the build's scale, limited to 0 .. c_dMaxPixels.
    static double ToPixels(double length, double scale);

protected:
    CLayerEffect() = default;
    CLayerEffect(const CLayerEffect&) = default;
    CLayerEffect& operator=(const CLayerEffect&) = default;

    // The archive schema the effect writes (1 unless a class needs a later
    // one for what it holds), and the newest its class reads.
    virtual int GetStoredSchema() const { return 1; }
    virtual int GetNewestSchema() const { return 1; }
    // While SerializeFields runs: the schema being written or read.
    int GetArchiveSchema() const { return m_nArchiveSchema; }

    // The class's own fields after the base's.
    virtual void SerializeFields(CArchive& ar) = 0;
    // The same fields in either direction of a property pass, after the
    // base's; a refused value answers false.
    virtual bool ExchangeFields(PropertyExchange& ex) = 0;
    // Whether every field holds a value the effect can use.
    virtual bool IsValid() const { return true; }

    static bool IsLength(double value) { return value >= 0 && value <= 1e7; }
    static bool IsFiniteValue(double value);
    static double ScaleFactor(const V2DLtScale& scale);

private:
    bool m_bEnabled = true;
    int m_nArchiveSchema = 1;
};
