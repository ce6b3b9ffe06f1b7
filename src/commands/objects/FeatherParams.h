#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class CFeatherEffect;
class DrawObject;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The feather of an object's edges as the effects dialog edits it: on or
// off, an opacity from 0 to 1 and a blur radius. The object keeps it as the
// feather effect of its layer effects, with the opacity as a byte.
class FeatherParams : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(FeatherParams)

public:
    FeatherParams();
    // The object's feather; the record has force regenerate clear.
    explicit FeatherParams(DrawObject& object);
    FeatherParams(const FeatherParams& other);
    FeatherParams& operator=(const FeatherParams& other);
    ~FeatherParams() override;

    bool operator==(const FeatherParams& other) const;
    bool operator!=(const FeatherParams& other) const { return !(*this == other); }

    // Every setting, force regenerate included.
    void CopyFrom(const FeatherParams& other);
    // An object without a feather reads as a disabled default one; the
    // object gets an effects set when it has none. Force regenerate ends up
    // clear.
    void ReadFrom(DrawObject& object);
    // Writes the settings into the object's feather, making the effects set
    // when needed; a pending force regenerate first rebuilds the effects'
    // input and is then cleared.
    void ApplyTo(DrawObject& object);
    // The opacity byte is truncated, not rounded: 0.999 gives 254.
    void ToEffect(CFeatherEffect& effect) const;
    void FromEffect(const CFeatherEffect& effect);

    // On (byte), opacity (double), blur (double), force regenerate (byte).
    void Serialize(CArchive& ar) override;
    // All four values are always written.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<FeatherParams>& GetAttributeTable();

    bool GetOn() const { return m_bOn; }
    // Switching on from off starts again from full opacity and the default
    // blur, so that a feather turned on is visible.
    void SetOn(bool on);
    double GetOpacity() const { return m_dOpacity; }
    void SetOpacity(double opacity) { m_dOpacity = opacity; }
    double GetBlur() const { return m_dBlur; }
    void SetBlur(double blur) { m_dBlur = blur; }
    bool GetForceRegenerate() const { return m_bForceRegenerate; }
    void SetForceRegenerate(bool force) { m_bForceRegenerate = force; }

private:
    bool m_bOn = true;
    double m_dOpacity = 1.0;
    double m_dBlur = 5.0;
    bool m_bForceRegenerate = false;
};
