#pragma once

#include "model/pictures/MetafilePictureObject.h"
#include "platform/gdi/metafiles/MetafileResource.h"

// A picture of a Windows metafile or an enhanced metafile, played as
// vectors in the picture mode its play setting chooses; its colours can be
// replaced through a colour mapper.
class MetaFileObject : public MetafilePictureObject<VorelGDI::MetafileResource>
{
    DECLARE_SERIAL(MetaFileObject)

public:
    // The picture's rows, then its resource and the older schemas' parts as archive steps.
    static const AttributeTable<MetaFileObject>& GetAttributeTable();

    MetaFileObject();
    explicit MetaFileObject(VorelGDI::MetafileResource* resource);
    MetaFileObject(const MetaFileObject& other);
    MetaFileObject& operator=(const MetaFileObject&) = delete;
    ~MetaFileObject() override;

    // Unless copying from itself: the picture part and a share of the
    // source's resource.
    virtual void CopyFromMetaFile(const MetaFileObject* source);

    // Takes the resource; the Size becomes its box; makes its preview.
    void SetMetafileResource(VorelGDI::MetafileResource* resource);
    VorelGDI::MetafileResource* GetMetafileResource() const { return m_pResource.get(); }

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    void CopyFrom(const DrawObject* other) override;
    bool GetContentSize(CSize& size) const override;
    DrawObject* Clone() const override;
    VorelGDI::CGDIMetafile* GetMetafile() override;
    // Plays the metafile into the rectangle in the play mode's picture
    // mode, which is restored after.
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
};
