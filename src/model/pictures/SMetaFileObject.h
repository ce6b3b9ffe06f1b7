#pragma once

#include "model/pictures/PictureObject.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/kernel/CPtr.h"

// A picture of the program's own metafile format, which may wrap an EPS
// file: then PostScript output gets the PostScript itself, and in preview
// mode smooth drawing shows the wrapped file's preview (or a bitmap made at
// the preview resolution and kept) instead of the vectors.
class SMetaFileObject : public PictureObject
{
    DECLARE_SERIAL(SMetaFileObject)

public:
    static constexpr int DefaultPreviewDpi = 96;

    SMetaFileObject();
    explicit SMetaFileObject(VorelGDI::SMetaFileResource* resource);
    // The preview settings and the picture, not the kept preview.
    SMetaFileObject(const SMetaFileObject& other);
    SMetaFileObject& operator=(const SMetaFileObject&) = delete;
    ~SMetaFileObject() override;

    // Unless copying from itself: the picture part and a share of the
    // source's resource.
    virtual void CopyFromSMetaFile(const SMetaFileObject* source);
    // Off drops the kept preview.
    virtual void SetPreviewMode(bool on);
    virtual bool GetPreviewMode() const { return m_bPreviewMode; }
    // Another resolution drops the kept preview.
    virtual void SetPreviewDpi(int dpi);
    virtual int GetPreviewDpi() const { return m_nPreviewDpi; }
    // The preview bitmap made for drawing, or null.
    const Kernel::CPtr<VorelGDI::CBitmap>& GetCachedPreview() const { return m_pPreview; }

    // Takes the resource: a wrapped EPS file shows in preview mode at the
    // resolution the application settings give ("EPS Preview Enable",
    // "EPS Preview DPI"); the Size becomes its box; makes its preview.
    void SetSMetafileResource(VorelGDI::SMetaFileResource* resource);
    VorelGDI::SMetaFileResource* GetSMetafileResource() const { return m_pResource.get(); }

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    bool IsClosedShape(bool allowThreeD) const override;
    bool ExportsAsGraphic() const override { return false; }
    bool HasLayerEffectsObject() const override { return true; }
    CString GetDescription() const override;
    bool CapabilityE() const override { return true; }
    CString GetTypeName() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    void CopyFrom(const DrawObject* other) override;
    bool GetContentSize(CSize& size) const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    UINT GetExportPrefixId() const override;
    VorelGDI::CGDIMetafile* GetSMetafile() override;
    VorelGDI::DocResource* GetResource() const override;
    bool FillColourMapper(VorelGDI::CColourMapper& mapper) override;
    int GetPlayMetafileAs() const override;
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bPreviewMode = false;
    int m_nPreviewDpi = DefaultPreviewDpi;
    Kernel::CPtr<VorelGDI::CBitmap> m_pPreview;
    Kernel::CPtr<VorelGDI::SMetaFileResource> m_pResource;
};
