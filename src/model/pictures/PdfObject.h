#pragma once

#include "model/pictures/PictureObject.h"
#include "model/resources/PdfResource.h"
#include "platform/kernel/CPtr.h"

// A picture that holds an imported PDF file. It draws no content of its
// own: only the picture's attributes (line, border, decorations) show
// around an empty content area.
class PdfObject : public PictureObject
{
    DECLARE_SERIAL(PdfObject)

public:
    // The picture's rows, then its resource as an archive step.
    static const AttributeTable<PdfObject>& GetAttributeTable();

    PdfObject();
    explicit PdfObject(PdfResource* resource);
    PdfObject(const PdfObject& other);
    PdfObject& operator=(const PdfObject&) = delete;
    ~PdfObject() override;

    // Unless copying from itself: the picture part and a share of the
    // source's resource.
    virtual void CopyFromPdf(const PdfObject* source);

    // Takes the resource; the Size becomes its page box; makes its preview.
    void SetPdfResource(PdfResource* resource);
    PdfResource* GetPdfResource() const { return m_pResource.get(); }

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    void CopyFrom(const DrawObject* other) override;
    bool GetContentSize(CSize& size) const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    VorelGDI::DocResource* GetResource() const override;
    bool FillColourMapper(VorelGDI::CColourMapper& mapper) override;
    // Draws nothing.
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Kernel::CPtr<PdfResource> m_pResource;
};
