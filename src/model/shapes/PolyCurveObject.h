#pragma once

#include "model/DrawObject.h"
#include "platform/geom/V2DPolyPolygon.h"

class V2DCurve;

// Lines, open curves and closed free-form shapes: one or more Bezier
// sub-curves stroked with the pen and, where closed or asked for, filled
// with the brush. The curves are in the object's unscaled coordinates.
class PolyCurveObject : public DrawObject
{
    DECLARE_SERIAL(PolyCurveObject)

public:
    // Flattening tolerance of the cached outline, in units.
    static constexpr double FlattenTolerance = 250;

    PolyCurveObject();
    PolyCurveObject(const PolyCurveObject& other);
    ~PolyCurveObject() override;

    virtual bool GetFillOpenCurve() const { return m_bFillOpenCurve; }
    virtual void CopyFromPolyCurve(const PolyCurveObject& other);

    // Replaces the curves by a copy and invalidates.
    void SetCurve(const V2DPolyCurve& curves);
    // The curve alone, without invalidating.
    void SetSingleCurve(const V2DCurve& curve);
    void ReplaceSubCurve(int index, const V2DCurve& curve);
    const V2DCurve& GetSubCurve(int index) const { return m_PolyCurve.GetCurve(index); }
    int GetSubCurveCount() const { return m_PolyCurve.GetCount(); }
    const V2DPolyCurve& GetPolyCurve() const { return m_PolyCurve; }
    const V2DPolyPolygon& GetFlattenedOutline() const { return m_FlattenedOutline; }
    bool HasClosedCurve() const;
    // The area the stroked line covers (the flattened outline when there is
    // no line), moved so that its box starts at the origin when asked.
    void GetStrokeOutline(V2DPolyPolygon& out, bool moveToOrigin);

    // The single-curve body of the older curve kinds.
    void SerializeSingleCurve(CArchive& ar);
    // Reads either property form: the poly-curve, or one "curve".
    bool SetPropertiesCompat(IClassProperty* node);

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    bool IsClosedShape(bool allowThreeD) const override;
    CString GetDescription() const override;
    void SetPenFill(const VorelGDI::CFill* fill) override;
    void SetBrushFill(const VorelGDI::CFill* fill) override;
    void SetLineStyle(const VorelGDI::CLineStyle* lineStyle) override;
    bool CanHaveHyperlink() const override;
    bool ExportsHyperlink() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what a new object takes from the application's defaults.
    static const AttributeTable<PolyCurveObject>& GetAttributeTable();
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    // The nearest on-curve point within the tolerance, numbered in point
    // order over all sub-curves.
    bool HitTestVertex(const CPoint& point, int tolerance, int& index, CPoint& vertex) override;
    void GetOutlineCurves(V2DPolyCurve& curves) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    bool DrawFeedbackOutline(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void CreatePorts(PortArray& ports) override;

protected:
    // Both property directions of the curve and the flag.
    bool ExchangeCurveProperties(PropertyExchange& ex);
    // ExchangeProperties, except that a read without the poly-curve takes
    // the older single "curve".
    bool ExchangeCompatProperties(PropertyExchange& ex);
    // What both property readers do once the fields are read.
    void FinishPropertyRead();
    void RebuildFlattenedOutline();
    // Older forms never filled open curves: a brush they stored goes.
    void DropBrushOfOpenCurves();
    // The boxes of the curves' own coordinates, mapped through the Scale and
    // finished with the clip area, border and decorations.
    void SetCurveBounds(RECT box, RECT path);

    V2DPolyCurve m_PolyCurve;
    bool m_bFillOpenCurve = false;
    V2DPolyPolygon m_FlattenedOutline;
};
