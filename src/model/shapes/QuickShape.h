#pragma once

#include <memory>

#include "model/DrawObject.h"
#include "model/settings/BitmapPolyFilter.h"
#include "platform/geom/V2DOutline.h"

class V2DPolyPolygon;
class V2DQuickShape;
class V2DQuickShapeParam;
class VCUnit;

// A parametric shape of the catalogue (rectangle, ellipse, star, arrow...)
// drawn at the object's size. The geometry is never stored: it is made
// again from the shape, its parameters and the size whenever one changes.
class QuickShape : public DrawObject, public BitmapPolyFilter
{
    DECLARE_SERIAL(QuickShape)

public:
    // The catalogue's pie, which cannot stand as a form label or an image
    // button.
    static constexpr int PieShapeType = 34;

    // The rectangle, without brush fill or transparency.
    QuickShape();
    QuickShape(const QuickShape& other);
    ~QuickShape() override;

    virtual int GetParamCount() const;
    virtual const V2DQuickShapeParam& GetParam(int index) const;
    virtual V2DQuickShape* GetQuickShape() const { return m_pShape.get(); }
    virtual bool IsParamLocked(int index) const;
    virtual void CopyFromQuickShape(const QuickShape& other);
    // The outline for (0, 0, Size), then the wrap outline.
    virtual void UpdateShape();
    // The catalogue's rectangle without shaped corners.
    virtual bool IsPlainRectangle() const;

    int GetShapeType() const { return m_nShapeType; }
    const V2DOutline& GetShapeOutline() const { return m_Outline; }
    // A new shape of that type at the catalogue's defaults.
    void SetShapeType(int type);
    // Takes ownership of a shape made elsewhere (null keeps the current one).
    void SetQuickShape(V2DQuickShape* shape, int type);
    void SetParam(int index, const V2DQuickShapeParam& param);
    // The edit fields' value; the outline is not made again here.
    void SetShapeUnitValue(int index, const VCUnit& unit);
    void SetShapeLockGeometry(bool lock, const RECT& rect);
    // The first outline polygon at Size, stroked by the line when there is
    // one, moved to the origin when asked.
    void GetShapeStrokeOutline(V2DPolyPolygon& out, bool moveToOrigin);

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    void GetAnnotationOwnerDescription(CString& text) const override;

    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what a new object takes from the application's defaults.
    static const AttributeTable<QuickShape>& GetAttributeTable();
    void GetOutline(V2DPolyPolyCurve& outline) override;
    void CopyFrom(const DrawObject* other) override;
    void SetSize(const CSize& size) override;
    void Transform(const V2DLtGeneral& transform) override;
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    // The nearest outline point within the tolerance, numbered in order.
    bool HitTestVertex(const CPoint& point, int tolerance, int& index, CPoint& vertex) override;
    void GetOutlineCurves(V2DPolyCurve& curves) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    bool DrawFeedbackOutline(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void GetCurves(V2DPolyCurve& curves) override;
    CString GetClassLabel() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void CreatePorts(PortArray& ports) override;

private:
    CRect GetShapeRect() const;

    int m_nShapeType = 0;
    std::unique_ptr<V2DQuickShape> m_pShape;
    V2DOutline m_Outline;
};
