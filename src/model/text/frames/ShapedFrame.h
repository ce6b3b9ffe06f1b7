#pragma once

#include <memory>

#include "model/text/frames/Frame.h"
#include "platform/geom/V2DOutline.h"

class V2DPolyCurve;
class V2DQuickShape;
class V2DQuickShapeParam;

// A text frame whose outline is a parametric quick shape: the text flows
// inside the shape, made again for the frame's size whenever it changes.
class ShapedFrame : public Frame
{
    DECLARE_SERIAL(ShapedFrame)

public:
    static constexpr int kSchema = 1;
    // The shape type of a frame without a shape.
    static constexpr int kNoShape = -1;

    ShapedFrame();
    ~ShapedFrame() override;

    int GetShapeType() const { return m_nShapeType; }
    V2DQuickShape* GetShape() const { return m_pShape.get(); }
    const V2DOutline& GetShapeOutline() const { return m_Outline; }
    // Takes ownership of the shape; without one the library makes one for
    // the type (a type it does not know leaves the frame without a shape).
    void SetShape(int type, V2DQuickShape* shape);
    int GetShapeParamCount() const;
    // Indexes outside [0, GetShapeParamCount()) throw std::out_of_range.
    const V2DQuickShapeParam& GetShapeParam(int index) const;
    void SetShapeParam(int index, const V2DQuickShapeParam& param);

    // The Frame fields a clone takes, the outline, and a copy of the shape.
    virtual void CopyFrameData(const ShapedFrame& source);
    // The curves of the outline's first polygon set.
    virtual void GetShapeCurve(V2DPolyCurve& curves) const;
    virtual bool IsPlainRectangle() const;

    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    static const AttributeTable<Frame>& GetAttributeTable();
    void GetOutline(V2DPolyPolyCurve& outline) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void CreatePorts(PortArray& ports) override;
    void RenderBackground(VorelGDI::CRenderContextStack& context) override;
    void AddOutlineWrapShape() override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The shape's outline for the box (0, 0, width, height).
    void RegenerateOutline();
    RECT ShapeBox() const;

    int m_nShapeType = kNoShape;
    std::unique_ptr<V2DQuickShape> m_pShape;
    V2DOutline m_Outline{1};
};
