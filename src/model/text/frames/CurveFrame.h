#pragma once

#include "model/text/frames/Frame.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"

// A text frame whose outline is a free curve: the columns' text flows inside
// the curve. The curve is in frame coordinates; its flattened copy is the
// outline handed to every column as a column wrap shape.
class CurveFrame : public Frame
{
    DECLARE_SERIAL(CurveFrame)

public:
    static constexpr int kSchema = 1;

    CurveFrame();
    ~CurveFrame() override;

    const V2DPolyCurve& GetCurve() const { return m_Curve; }
    const V2DOutline& GetCurveOutline() const { return m_Outline; }
    // Takes a copy of the curve (none empties it). Unless the placement is
    // kept, the frame moves to the curve box's corner, the curve is re-based
    // to start there and the frame takes the box's size.
    void SetCurve(const V2DPolyCurve* curve, bool keepPlacement);
    // The curve flattened into the outline.
    void RebuildOutline();
    // The Frame fields a clone takes, then the outline and the curve.
    virtual void CopyFrameData(const CurveFrame& source);

    // What curve and shaped frames share: their defaults past the wrap
    // defaults, and their content drawn with the clip area pushed with or
    // without its feather.
    // What a new curve or shaped frame takes from the application's
    // defaults: the rows of the class's table, and the story's formatting.
    static AttributeTable<Frame> MakeOutlineFrameTable(const CRuntimeClass* cls);
    static const AttributeTable<Frame>& GetAttributeTable();
    static void StoreOutlineFrameDefaults(const AttributeTable<Frame>& table, Frame& frame,
                                          VCAttributesMgr& attributes);
    static void ApplyOutlineFrameDefaults(const AttributeTable<Frame>& table, Frame& frame,
                                          VCAttributesMgr& attributes, const CRect& rect);
    static void RenderOutlineFrameContent(Frame& frame, VorelGDI::CRenderContextStack& context, bool feather);
    // The frame's brush and outline pen over the curve, or over the frame
    // box when the curve has no points.
    static void RenderOutlineBackground(Frame& frame, VorelGDI::CRenderContextStack& context,
                                        const V2DPolyCurve& curve);
    // The description of a frame in its chain: position, frame count and
    // the story's name.
    static CString DescribeInChain(const Frame& frame, UINT format);
    // The Frame fields a clone takes: size, column gap, vertical alignment,
    // auto fit, HTML-frame flag and overflow option.
    static void CopyFrameCloneFields(Frame& copy, const Frame& source);
    // The column shape of an outline's first polygon set; none when the
    // outline is empty or holds no area.
    static Kernel::CPtr<Story::CWrapShape> MakeOutlineWrapShape(const V2DOutline& outline);

    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void RenderBackground(VorelGDI::CRenderContextStack& context) override;
    void AddOutlineWrapShape() override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    V2DPolyCurve m_Curve;
    V2DOutline m_Outline{1};
};
