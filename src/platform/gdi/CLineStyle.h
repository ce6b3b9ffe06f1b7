#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/Types.h"

class PropertyExchange;
class V2DLtGeneral;

namespace VorelGDI {

struct LinePaint;

// How a line is stroked: the abstract base of the line-style kinds. Widths
// are document units. Line styles are owned by one holder, cloned when
// copied and compared by kind and parameters.
class CLineStyle : public VCObject
{
    DECLARE_DYNAMIC(CLineStyle)

public:
    ~CLineStyle() override = default;

    virtual CLineStyle* Clone() const = 0;
    // True for the kinds that draw no line.
    virtual bool IsNone() const { return false; }

    // For the render context: how the style strokes. A zero width is the
    // device's thinnest line.
    virtual void GetLinePaint(LinePaint& paint) const;

    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }

    // The line follows the object it strokes: its width is mapped along the
    // axis that the transform scales less.
    virtual void Transform(const V2DLtGeneral& transform);
    // A width mapped that way (rounded to whole units, halves upwards).
    static int ScaleWidth(int width, const V2DLtGeneral& transform);

    // Same kind and equal parameters.
    bool operator==(const CLineStyle& other) const;
    bool operator!=(const CLineStyle& other) const { return !(*this == other); }

    // The shared style that draws no line, answered where there is none.
    static const CLineStyle& GetNull();
    // A new line style of the registered class of that name (caller owns
    // it); null when the name is no creatable line-style class.
    static CLineStyle* CreateByClassName(const char* className);

    void Serialize(CArchive& ar) override;
    // Both run ExchangeProperties.
    bool GetProperties(IClassProperty* node) final;
    bool SetProperties(IClassProperty* node) final;

protected:
    explicit CLineStyle(int width) : m_nWidth(width) {}
    CLineStyle(const CLineStyle&) = default;
    CLineStyle& operator=(const CLineStyle&) = default;

    // The width a new style of the kind has; the property form leaves it out.
    virtual int GetDefaultWidth() const = 0;
    // "Width" in either direction; kinds add their own keys through
    // Props::ExchangeLevel.
    virtual bool ExchangeProperties(PropertyExchange& ex);
    // Called only with a style of the same run-time class; kinds compare
    // their own parameters and call the base.
    virtual bool IsEqual(const CLineStyle& other) const;

private:
    int m_nWidth;
};

} // namespace VorelGDI
