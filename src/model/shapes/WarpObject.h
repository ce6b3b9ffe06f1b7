#pragma once

#include <memory>

#include "model/shapes/ContentHolderObject.h"

namespace VorelGDI {
class CWarpMesh;
}

// Bends its content (its only child) through a mesh envelope: the content
// is drawn with the mesh pushed on the render context. The mesh's source
// box is the content box: the content's path box when "UsePathBBox" is set
// (art text), else its base box.
class WarpObject : public ContentHolderObject
{
    DECLARE_SERIAL(WarpObject)

public:
    // The mesh-warp commands: none and reattach change no envelope; the
    // others give envelope styles 1 to 24 in order.
    static constexpr UINT IdMeshWarpNone = 38271;
    static constexpr UINT IdReattachMeshWarp = 38272;
    static constexpr UINT IdMeshWarpRectangle = 38273;
    static constexpr UINT IdMeshWarpWaveInvert = 38296;

    WarpObject();
    WarpObject(const WarpObject& other);
    ~WarpObject() override;

    const VorelGDI::CWarpMesh* GetMesh() const { return m_pMesh.get(); }
    // The mesh to edit in place (the warp-edit tool); InvalidateWarp after.
    VorelGDI::CWarpMesh* GetMesh() { return m_pMesh.get(); }
    bool GetUsePathBBox() const { return m_bUsePathBBox; }

    // The content's merge field becomes the text; nothing without content.
    virtual void SetContentMergeField(const CString& field);
    // A new straight mesh of that many cells over the content box.
    void CreateMesh(int columns, int rows);
    // Takes a copy of the mesh (ignored when null), then InvalidateWarp.
    void SetMesh(const VorelGDI::CWarpMesh* mesh);
    // The envelope of a mesh-warp command (see above), then InvalidateWarp.
    void ApplyEnvelopeStyle(UINT commandId);
    // Marks the bounds, the mesh's bounds and every warped picture inside
    // stale.
    void InvalidateWarp();
    VCRect GetContentBox();
    // Takes the content's attributes onto this object (used when a warp is
    // made around an object).
    void TakeContentAttributes();
    void CopyFromWarp(const WarpObject* other);

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    DrawObject* GetContentObject() override;
    const DrawObject* GetContentObject() const override;
    CString GetText() const override;
    Hyperlink* GetHyperlink() const override;
    bool CanHaveHyperlink() const override;
    const CString& GetAnchorName() const override;
    AnchorInfo* GetAnchorInfo() const override;
    AnchorInfo* GetAnchorInfo(bool create) override;
    bool IsMergeField() const override;
    const CString& GetMergeField() const override;
    CString GetDescription() const override;
    void SetIsMergeField(bool isMergeField) override;
    DrawObject* ApplyMergeRecord(bool notify) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* ReplaceResource(VorelGDI::DocResource* resource) override;
    void SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide) override;
    void GetOutlineCurves(V2DPolyCurve& curves) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    bool DrawFeedbackOutline(VorelGDI::CRenderContextStack& context) override;
    void SetAnchorName(const CString& name) override;
    AnchorInfo* SetAnchorInfo(AnchorInfo* info, bool deleteOld) override;
    DrawObject* Clone() const override;
    // The warp-edit tool.
    const CRuntimeClass* GetEditToolClass() const override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The boxes from the mesh's unit bounds over the content box; without
    // a mesh or content all empty (and not marked valid).
    void RecalcBoundingBoxes() override;

private:
    // The text passed on to the content bends anew.
    void OnContentTextSet() override;
    // A 1 x 1 mesh over the empty rectangle when there is none.
    void EnsureMesh();
    // The mesh's source box follows the content box.
    void FitMeshToContent();

    std::unique_ptr<VorelGDI::CWarpMesh> m_pMesh;
    bool m_bUsePathBBox = false;
};
