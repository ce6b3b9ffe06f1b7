#pragma once

#include <memory>

#include "model/DrawObject.h"
#include "model/settings/BitmapPolyFilter.h"

class V2DCurve;
class V2DQuickShape;

namespace VorelGDI {
class CColourAttributes;
class CColourMapper;
class CGDIMetafile;
class CTransparencyAttributes;
} // namespace VorelGDI

// The drawable every picture kind derives from. A bare picture is the empty
// picture frame: it draws a placeholder box (and its merge-field label).
// The base holds what all pictures share: a crop shape (whose outline is
// kept in the clip area), a colour mapper, transparency attributes and the
// override of how metafiles play; it draws the content between the colour
// passes of its fill, mapper and attributes, fits the content into its frame
// and traces the outline of what it shows.
class PictureObject : public DrawObject, public BitmapPolyFilter
{
    DECLARE_SERIAL(PictureObject)

public:
    // Drawn from the inside edge of the box: the placeholder's inset and
    // the width of its grey line.
    static constexpr int PlaceholderInset = 1000;
    // The side of the bitmap the outline is traced in, in pixels.
    static constexpr int TraceSize = 201;

    PictureObject();
    PictureObject(const PictureObject& other);
    PictureObject& operator=(const PictureObject&) = delete;
    ~PictureObject() override;

    // ---- what the picture kinds give
    virtual const VorelGDI::CColourAttributes* GetColourAttributes() const;
    virtual VorelGDI::CGDIMetafile* GetMetafile();
    virtual VorelGDI::CGDIMetafile* GetSMetafile();
    // Frees a metafile that GetMetafile made for the call.
    virtual void ReleaseMetafile(VorelGDI::CGDIMetafile* metafile);
    virtual VorelGDI::DocResource* GetResource() const;
    // Copies the drawable part, the transparency attributes (a source
    // without them leaves this picture's own), the crop shape and the old
    // fit flag; not the colour mapper nor the play override.
    virtual void CopyFromPicture(const PictureObject* source);
    // The empty-picture drawing: a white box with a grey line and its two
    // diagonals, 1000 units inside the rectangle (or the clip outline when
    // the picture is clipped); labelled "photo" or "image" it shows the
    // photo icon at the icon's aspect ratio.
    virtual void RenderPlaceholder(VorelGDI::CRenderContextStack& context, const CRect& rect);
    virtual void OnPictureHook(int value);
    virtual void DetachResource();
    // Fills a colour mapper from the picture's colours when it has none.
    virtual void EnsureColourMapper();
    // Fills the mapper with the picture's colours; false when the kind has
    // no colours to give.
    virtual bool FillColourMapper(VorelGDI::CColourMapper& mapper);
    // Whether anything beyond the plain content shows: a fill, a line, a
    // brush transparency, a border with content, a layer effect, a clip, a
    // colour mapper with entries or transparency that is transparent.
    virtual bool NeedsAttributeRendering() const;
    // The closed outline of the picture's visible pixels, in the picture's
    // coordinates.
    virtual void TraceOutline(V2DCurve* out);
    // -1: the document setting "Play Metafile As" applies.
    virtual int GetPlayMetafileAs() const;
    // The content; here the placeholder and the merge label. Nothing in
    // draw modes 1 and 4, nor into a printer that is not a vector context.
    virtual void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect);

    // ---- placing and attributes
    // Keeps a copy of the attributes.
    void SetTransparencyAttributes(const VorelGDI::CTransparencyAttributes& attributes);
    // Back to none, as a picture that never had any.
    void ClearTransparencyAttributes();
    const VorelGDI::CTransparencyAttributes* GetTransparencyAttributes() const
    {
        return m_pTransparencyAttributes.get();
    }
    // Keeps a clone (null clears); answers the new mapper or null.
    VorelGDI::CColourMapper* SetColourMapper(const VorelGDI::CColourMapper* mapper);
    const VorelGDI::CColourMapper* GetColourMapper() const { return m_pColourMapper.get(); }
    // Takes the shape; its outline for the scaled Size rectangle becomes
    // the clip area. Null clears the shape and leaves the clip area.
    void SetCropShape(V2DQuickShape* shape);
    V2DQuickShape* GetCropShape() const { return m_pCropShape.get(); }
    int GetPlayMetafileAsOverride() const { return m_nPlayMetafileAs; }
    void SetPlayMetafileAsOverride(int mode) { m_nPlayMetafileAs = mode; }
    // Set on a picture read from a drawable archive from before the
    // "scale to fit max" flag existed.
    bool IsLegacyFit() const { return m_bLegacyFit; }
    // Cleared once the picture was fitted the current way.
    void ClearLegacyFit() { m_bLegacyFit = false; }
    // Sizes and aligns the content inside its frame by the fit flags and
    // "FrameAlignment"; only for a frame object with a resource.
    void FitToFrame();
    // The label is, case-sensitively, "photo" or "image" (strings 3991 and
    // 3990).
    bool IsPlaceholderLabel() const;

    // ---- DrawObject
    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    bool IsClosedShape(bool allowThreeD) const override;
    CString GetDescription() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    // With a null rectangle the object's box is the target.
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what a new object takes from the application's defaults.
    static const AttributeTable<PictureObject>& GetAttributeTable();
    DrawObject* ApplyMergeRecord(bool notify) override;
    void CopyFrom(const DrawObject* other) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    void GetOutlineCurves(V2DPolyCurve& curves) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    void RenderHighlight(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void GetCurves(V2DPolyCurve& curves) override;
    bool IsFrameObject() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void CreatePorts(PortArray& ports) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    void OnDrawObjectSchemaRead(int schema) override;
    // The Size rectangle at the origin, mapped through the Scale.
    CRect GetContentRect() const;
    // The crop shape's outline into the clip area, when there is a shape.
    void RecomputeCropClip();
    // For a merge field of a document with a merge source: true, with the
    // current record's picture for the field (null when it has none).
    bool GetMergeRecordPicture(Kernel::CPtr<VorelGDI::DocResource>& resource);

private:
    void DrawMergeLabel(VorelGDI::CRenderContextStack& context);

    std::unique_ptr<VorelGDI::CColourMapper> m_pColourMapper;
    int m_nPlayMetafileAs = -1;
    std::unique_ptr<V2DQuickShape> m_pCropShape;
    std::unique_ptr<VorelGDI::CTransparencyAttributes> m_pTransparencyAttributes;
    bool m_bLegacyFit = false;
};
