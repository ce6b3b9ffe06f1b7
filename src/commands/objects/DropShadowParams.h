#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/Types.h"

class CArchive;
class CShadowEffect;
class DrawObject;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The drop-shadow settings in the units of the user interface, as the
// shadow tool and the effect properties dialog edit them: converted to and
// from the object's shadow effect, written as named properties and archived.
class DropShadowParams : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(DropShadowParams)

public:
    DropShadowParams();
    DropShadowParams(const DropShadowParams& other);
    DropShadowParams& operator=(const DropShadowParams& other);
    ~DropShadowParams() override;

    bool operator==(const DropShadowParams& other) const;
    bool operator!=(const DropShadowParams& other) const { return !(*this == other); }

    // Every setting, the on, lock and force-regenerate flags included.
    void CopyFrom(const DropShadowParams& other);
    // The object's shadow as settings (a missing one reads as a disabled
    // default shadow); the object gets an effects set when it has none.
    // Force regenerate ends up clear.
    void ReadFrom(DrawObject& object);
    // The same, leaving an object without an effects set as it is.
    void ReadFrom(const DrawObject& object);
    // Writes the settings into the object's shadow, making the effects set
    // when needed; a pending force regenerate first cleans the effects.
    void ApplyTo(DrawObject& object);
    void ToEffect(CShadowEffect& effect);
    // Leaves force regenerate set, so that applying the result rebuilds.
    void FromEffect(const CShadowEffect& effect);

    // Schema 2: lock and force regenerate follow blur.
    void Serialize(CArchive& ar) override;
    // Values equal to their defaults are left out unless the pass writes all.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<DropShadowParams>& GetAttributeTable();

    bool GetOn() const { return m_bOn; }
    // Switching on also resets intensity, opacity and blur to the values a
    // newly shown shadow starts with.
    void SetOn(bool on);
    double GetDistance() const { return m_dDistance; }
    void SetDistance(double distance) { m_dDistance = distance; }
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }
    double GetShearX() const { return m_dShearX; }
    void SetShearX(double shear) { m_dShearX = shear; }
    double GetShearY() const { return m_dShearY; }
    void SetShearY(double shear) { m_dShearY = shear; }
    double GetScaleX() const { return m_dScaleX; }
    void SetScaleX(double scale) { m_dScaleX = scale; }
    double GetScaleY() const { return m_dScaleY; }
    void SetScaleY(double scale) { m_dScaleY = scale; }
    // 0x00BBGGRR, as the colour controls give it.
    DWORD GetColour() const { return m_dwColour; }
    void SetColour(DWORD colour) { m_dwColour = colour; }
    double GetIntensity() const { return m_dIntensity; }
    void SetIntensity(double intensity) { m_dIntensity = intensity; }
    double GetOpacity() const { return m_dOpacity; }
    void SetOpacity(double opacity) { m_dOpacity = opacity; }
    double GetBlur() const { return m_dBlur; }
    void SetBlur(double blur) { m_dBlur = blur; }
    LONG GetLock() const { return m_nLock; }
    void SetLock(LONG lock) { m_nLock = lock; }
    bool GetForceRegenerate() const { return m_bForceRegenerate; }
    void SetForceRegenerate(bool force) { m_bForceRegenerate = force; }

private:
    bool m_bOn = true;
    double m_dDistance = 0;
    double m_dAngle = 0;
    double m_dShearX = 0;
    double m_dShearY = 0;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    DWORD m_dwColour = 0;
    double m_dIntensity = 0;
    double m_dOpacity = 1.0;
    double m_dBlur = 7.0;
    LONG m_nLock = -1;
    bool m_bForceRegenerate = false;
};
