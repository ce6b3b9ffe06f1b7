#pragma once

#include "model/pictures/PictureObject.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/kernel/CPtr.h"

// A picture of an Encapsulated PostScript file: output that takes
// PostScript gets the file's PostScript; everything else shows its preview
// (or the picture box with the file's title when it has none).
class EPSObject : public PictureObject
{
    DECLARE_SERIAL(EPSObject)

public:
    // The picture's rows, then its resource as an archive step.
    static const AttributeTable<EPSObject>& GetAttributeTable();

    EPSObject();
    explicit EPSObject(VorelGDI::EPSResource* resource);
    // The picture part and a share of the resource.
    EPSObject(const EPSObject& other);
    EPSObject& operator=(const EPSObject&) = delete;
    ~EPSObject() override;

    virtual VorelGDI::EPSResource* GetEPSResource() const { return m_pResource.get(); }

    // Takes the resource; the Size becomes its bounding box (in document
    // units); makes its preview.
    void SetEPSResource(VorelGDI::EPSResource* resource);

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    bool IsClosedShape(bool allowThreeD) const override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    bool GetContentSize(CSize& size) const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    // An EPS picture has no curves to give.
    void GetCurves(V2DPolyCurve& curves) override;
    DrawObject* Clone() const override;
    VorelGDI::DocResource* GetResource() const override;
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Kernel::CPtr<VorelGDI::EPSResource> m_pResource;
};
