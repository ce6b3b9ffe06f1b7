#pragma once

#include "model/pictures/MetafilePictureObject.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"

// A picture of the program's own metafile format, which may wrap an EPS
// file: then PostScript output gets the PostScript itself, and in preview
// mode smooth drawing shows the wrapped file's preview (or a bitmap made at
// the preview resolution and kept) instead of the vectors.
class SMetaFileObject : public MetafilePictureObject<VorelGDI::SMetaFileResource>
{
    DECLARE_SERIAL(SMetaFileObject)

public:
    // The picture's rows, then its resource as an archive step; the preview's keys are written by hand.
    static const AttributeTable<SMetaFileObject>& GetAttributeTable();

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
    CString GetDescription() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    void CopyFrom(const DrawObject* other) override;
    bool GetContentSize(CSize& size) const override;
    DrawObject* Clone() const override;
    VorelGDI::CGDIMetafile* GetSMetafile() override;
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bPreviewMode = false;
    int m_nPreviewDpi = DefaultPreviewDpi;
    Kernel::CPtr<VorelGDI::CBitmap> m_pPreview;
};
