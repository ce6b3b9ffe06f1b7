#pragma once

#include "model/DrawObject.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/shapes/WarpCache.h"

class AnimatedGIFResource;

// An animated GIF picture on a page: the file is published as it is, so
// that the browser animates it; on the page the object shows the picture's
// first frame, bent through the meshes of the warp objects around it. It
// can carry a hyperlink.
//
// Stored forms: docs/formats.md "Animated GIF objects".
class AnimatedGIFObject : public DrawObject, public WarpCache
{
    DECLARE_SERIAL(AnimatedGIFObject)

public:
    static constexpr int kSchema = 4;

    static const AttributeTable<AnimatedGIFObject>& GetAttributeTable();

    AnimatedGIFObject();
    explicit AnimatedGIFObject(AnimatedGIFResource* resource);
    AnimatedGIFObject(const AnimatedGIFObject& other);
    ~AnimatedGIFObject() override;

    // The picture, null when the pair holds no animated GIF.
    AnimatedGIFResource* GetResource() const;
    ResourceOutputPair& GetPicture() { return m_Picture; }
    const ResourceOutputPair& GetPicture() const { return m_Picture; }
    // The picture becomes the resource, loaded; the object takes its frame
    // size in pixels (100 by 100 without a frame).
    void SetAnimatedGIF(AnimatedGIFResource* resource);
    // Unless other is this object: the drawable part and the picture.
    void CopyAnimatedGIF(const AnimatedGIFObject& other);
    // Hands the frame to the warp cache for drawing in the context, bent
    // again when the frame changed since the last drawing. The bent frame
    // (the cache's own) or null when no warp object around it bends bitmaps.
    const VorelGDI::CLtBitmap* UpdateFrameBitmap(VorelGDI::CRenderContextStack* context);
    bool IsFrameStale() const { return m_bFrameStale; }

    DrawObject* GetCacheOwner() override { return this; }

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CSize GetNaturalSize() const override;
    CString GetDescription() const override;
    bool PrefersProportionalResize(CSize& size) const override;
    CString GetTypeName() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    DrawObject* ReplaceResource(VorelGDI::DocResource* resource) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    // Connectors join it at the middles of its box's sides.
    void CreatePorts(PortArray& ports) override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    ResourceOutputPair m_Picture;
    bool m_bFrameStale = true;
};
