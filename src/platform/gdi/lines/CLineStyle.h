#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class PropertyExchange;
class V2DArrayPoint;
class V2DLtGeneral;
class V2DPolyCurve;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

struct LinePaint;
class COutlineLineVisitor;

// How a line is stroked: the abstract base of the line-style kinds. Widths
// are document units. Line styles are owned by one holder, cloned when
// copied and compared by kind and parameters.
class CLineStyle : public VCObject, public PropertyExchangeHandler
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

    // Drawn behind the object's contents (a word, kept as stored).
    DWORD GetBehindContents() const { return m_dwBehindContents; }
    void SetBehindContents(DWORD behind) { m_dwBehindContents = behind; }
    // The line ends by their catalogue codes (0 none).
    int GetStartLineEnd() const { return m_nStartLineEnd; }
    void SetStartLineEnd(int end) { m_nStartLineEnd = end; }
    int GetFinishLineEnd() const { return m_nFinishLineEnd; }
    void SetFinishLineEnd(int end) { m_nFinishLineEnd = end; }
    // The corner type and the value that goes with it (a mitre limit),
    // always set together.
    int GetCornerType() const { return m_nCornerType; }
    double GetCornerValue() const { return m_dCornerValue; }
    void SetCorner(int type, double value)
    {
        m_nCornerType = type;
        m_dCornerValue = value;
    }
    BYTE GetScaleWithObject() const { return m_nScaleWithObject; }
    void SetScaleWithObject(BYTE scale) { m_nScaleWithObject = scale; }
    bool GetIsInternalEnds() const { return m_bInternalEnds; }
    void SetIsInternalEnds(bool internal) { m_bInternalEnds = internal; }
    double GetLineEndScale() const { return m_dLineEndScale; }
    void SetLineEndScale(double scale) { m_dLineEndScale = scale; }
    int GetCap() const { return m_nCap; }
    void SetCap(int cap) { m_nCap = cap; }
    // The line's alignment: the shares of the width inside and outside the
    // outline (half and half for a centred line).
    double GetInnerWidthScalar() const { return m_dInnerWidthScalar; }
    void SetInnerWidthScalar(double scalar) { m_dInnerWidthScalar = scalar; }
    double GetOuterWidthScalar() const { return m_dOuterWidthScalar; }
    void SetOuterWidthScalar(double scalar) { m_dOuterWidthScalar = scalar; }

    // The line follows the object it strokes: its width is mapped along the
    // axis that the transform scales less.
    virtual void Transform(const V2DLtGeneral& transform);
    // A width mapped that way (rounded to whole units, halves upwards).
    static int ScaleWidth(int width, const V2DLtGeneral& transform);

    // The box the line covers when it strokes the points (a closed polygon
    // when closed), the curves, or the rectangle's sides, united with their
    // own box. A style that draws nothing, or the thinnest line, adds
    // nothing to it.
    CRect GetBBox(const V2DArrayPoint& points, bool closed) const;
    CRect GetBBox(const V2DPolyCurve& curves) const;
    CRect GetBBox(const RECT& rect) const;
    // Strokes the points (closing them when closed) with the line grown by
    // offset on each side, and gives the covered area to the visitor: the
    // stroke's rings united, with the polygon's interior when the visitor
    // takes it. A style that draws nothing strokes nothing.
    void Generate(const V2DArrayPoint& points, bool closed, COutlineLineVisitor& visitor, int offset) const;

    // Same kind and equal parameters.
    bool operator==(const CLineStyle& other) const;
    bool operator!=(const CLineStyle& other) const { return !(*this == other); }

    // The shared style that draws no line, answered where there is none.
    static const CLineStyle& GetNull();
    // A new line style of the registered class of that name (caller owns
    // it); null when the name is no creatable line-style class.
    static CLineStyle* CreateByClassName(const char* className);

    void Serialize(CArchive& ar) override;

    // The width and the line's shape; each kind chains its own table to it.
    static const AttributeTable<CLineStyle>& GetAttributeTable();

protected:
    explicit CLineStyle(int width) : m_nWidth(width) {}
    CLineStyle(const CLineStyle&) = default;
    CLineStyle& operator=(const CLineStyle&) = default;

    // The width a new style of the kind has; the property form leaves it out.
    virtual int GetDefaultWidth() const = 0;
    // "Width" in either direction; kinds add their own keys through
    // Props::ExchangeLevel.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // Called only with a style of the same run-time class; kinds compare
    // their own parameters and call the base.
    virtual bool IsEqual(const CLineStyle& other) const;

private:
    // Every member past the width at its default value.
    bool HasDefaultShape() const;

    int m_nWidth;
    DWORD m_dwBehindContents = 0;
    int m_nStartLineEnd = 0;
    int m_nFinishLineEnd = 0;
    int m_nCornerType = 0;
    double m_dCornerValue = 0;
    BYTE m_nScaleWithObject = 0;
    bool m_bInternalEnds = false;
    double m_dLineEndScale = 1;
    int m_nCap = 0;
    double m_dInnerWidthScalar = 0.5;
    double m_dOuterWidthScalar = 0.5;
};

} // namespace VorelGDI
