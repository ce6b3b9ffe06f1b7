#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class CReflectionEffect;
class DrawObject;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The reflection settings as the effect properties dialog edits them.
class ReflectionParams : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ReflectionParams)

public:
    ReflectionParams();
    ReflectionParams(const ReflectionParams& other);
    ReflectionParams& operator=(const ReflectionParams& other);
    ~ReflectionParams() override;

    bool operator==(const ReflectionParams& other) const;
    bool operator!=(const ReflectionParams& other) const { return !(*this == other); }

    void CopyFrom(const ReflectionParams& other);
    // As for the shadow: a missing reflection reads as a disabled default.
    void ReadFrom(DrawObject& object);
    // The same, leaving an object without an effects set as it is.
    void ReadFrom(const DrawObject& object);
    void ApplyTo(DrawObject& object);
    // The reflection hangs below the object: its distance follows the
    // object's box at the time of application.
    void ToEffect(CReflectionEffect& effect, DrawObject& object);
    void FromEffect(const CReflectionEffect& effect);

    // Schema 1.
    void Serialize(CArchive& ar) override;
    // All four values are always written.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ReflectionParams>& GetAttributeTable();

    bool GetOn() const { return m_bOn; }
    void SetOn(bool on) { m_bOn = on; }
    double GetOpacity() const { return m_dOpacity; }
    void SetOpacity(double opacity) { m_dOpacity = opacity; }
    double GetHeight() const { return m_dHeight; }
    void SetHeight(double height) { m_dHeight = height; }
    bool GetForceRegenerate() const { return m_bForceRegenerate; }
    void SetForceRegenerate(bool force) { m_bForceRegenerate = force; }

private:
    bool m_bOn = true;
    double m_dOpacity = 0.5;
    double m_dHeight = 0.8;
    bool m_bForceRegenerate = false;
};
