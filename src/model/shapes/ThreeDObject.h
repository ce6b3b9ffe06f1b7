#pragma once

#include <array>
#include <functional>
#include <memory>

#include "model/shapes/ContentHolderObject.h"
#include "model/settings/BitmapPolyFilter.h"

class IDornelDoc;
class V2DOutline;
class V2DCurve;

namespace V3dApplet {
class BaseEffects;
class Effects;
class Parameters;
} // namespace V3dApplet

// Gives its one content object (the first child) a 3-D look: it shows,
// instead of the content, a bitmap the 3-D effects render from the
// content's outlines and fills. Most operations pass on to the content.
class ThreeDObject : public ContentHolderObject, public BitmapPolyFilter
{
    DECLARE_SERIAL(ThreeDObject)

public:
    static constexpr int DefaultResolution = 96;

    ThreeDObject();
    // New effects, then CopyFromThreeD.
    ThreeDObject(const ThreeDObject& other);
    ~ThreeDObject() override;

    // Passes the text to the content's SetMergeField.
    virtual void SetContentMergeField(const CString& text);
    // The outline of what the rendering shows, mapped onto the effects' box;
    // left empty when nothing renders.
    virtual void GetTracedOutline(V2DCurve& curve);

    // Gives the effects the parameters and keeps their lengths free of the
    // object's Scale, which is reset.
    void SetParameters(const V3dApplet::Parameters& parameters);
    const V3dApplet::Parameters& GetParameters() const;
    // The effects the parameters drive (for previews of their lighting).
    const V3dApplet::BaseEffects& GetEffects() const;
    // Feeds the content's shapes to the effects (nothing without content).
    void UpdateEffects(DrawObject* content, IDornelDoc* document = nullptr);
    void CopyFromThreeD(const ThreeDObject& other);
    // The content's wrap settings, fills, line, border and style become
    // this object's.
    void TakeContentAttributes();
    void OnColourSchemeChanged();
    // The content's shapes in its own coordinates, flattened within a unit.
    static void RecordContentOutline(DrawObject& content, V2DOutline& outline);
    // The content's outline under its world transform in a one-pixel dark
    // blue line without fill, as the selection shows it.
    void DrawContentOutline(VorelGDI::CRenderContextStack& context);

    // Dots per inch of the rendered bitmap; a value below 1 is refused and
    // the previous one stays.
    // (Named apart from the layer effects' resolution, which is another.)
    int Get3dResolution() const { return m_nResolution; }
    bool Set3dResolution(int resolution);
    int Get3dPendingResolution() const { return m_nPendingResolution; }
    // 0 clears it; other values below 1 are refused.
    void Set3dPendingResolution(int resolution);
    bool AreEffectsCurrent() const { return m_bEffectsCurrent; }
    // The flattening tolerance of content curves at the resolution: a
    // quarter pixel.
    static double FlatteningTolerance(int resolution);

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    DrawObject* GetContentObject() override;
    const DrawObject* GetContentObject() const override;
    VCRect GetBBox(bool normalise = false) override;
    bool IsClosedShape(bool allowThreeD) const override;
    bool IsEmpty() const override;
    CString GetText() const override;
    Hyperlink* GetHyperlink() const override;
    bool CanHaveHyperlink() const override;
    CString GetDescription() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    DrawObject* ApplyMergeRecord(bool notify) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* ReplaceResource(VorelGDI::DocResource* resource) override;
    void Transform(const V2DLtGeneral& transform) override;
    void SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide) override;
    void GetOutlineCurves(V2DPolyCurve& curves) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    bool DrawFeedbackOutline(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    const CString& GetAnchorName() const override;
    void SetAnchorName(const CString& name) override;
    AnchorInfo* GetAnchorInfo() const override;
    AnchorInfo* GetAnchorInfo(bool create) override;
    AnchorInfo* SetAnchorInfo(AnchorInfo* info, bool deleteOld) override;
    bool IsMergeField() const override;
    void SetIsMergeField(bool isMergeField) override;
    const CString& GetMergeField() const override;
    bool IsInPhotoEditor() const override;
    DrawObject* Clone() const override;

private:
    // Attributes and links passed on to the content show in a fresh preview.
    void OnContentAttributeSet() override;
    void OnContentLinkSet() override;
    // The renderer and quality settings for the draw mode.
    static void ReadRenderSettings(bool printing, int& renderer, int& quality);

    std::unique_ptr<V3dApplet::Effects> m_pEffects;
    bool m_bEffectsCurrent = false;
    bool m_bParametersSet = false;
    std::array<int, 4> m_scaleFreeLengths{};
    int m_nResolution = DefaultResolution;
    int m_nPendingResolution = 0;
};
