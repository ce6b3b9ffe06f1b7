#pragma once

#include <QRectF>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"

// The resource of an imported PDF file. It is never copied into a
// published site. Its page count and first page's box are read when it is
// loaded; its preview is the first page drawn at 96 per inch.
template <typename Owner> class AttributeTable;

class PdfResource : public VorelGDI::DocResource
{
    DECLARE_SERIAL(PdfResource)

public:
    // No rows of its own: a schema, then the library's part.
    static const AttributeTable<PdfResource>& GetAttributeTable();

    PdfResource() = default;
    explicit PdfResource(VorelGDI::CGDIResourceManager* manager) : VorelGDI::DocResource(manager) {}
    // A resource without manager, assigned from the given one.
    explicit PdfResource(const VorelGDI::DocResource& other);
    PdfResource(const PdfResource& other) = default;
    ~PdfResource() override = default;

    using VorelGDI::DocResource::operator=;
    virtual PdfResource& operator=(const PdfResource& other);

    // Always false: publishing leaves PDF files out.
    bool CopyResourceTo(const CString& path) override;
    // Holds the bytes (reading a linked file) and reads the pages; false
    // when there are no bytes or they are no PDF file with pages.
    bool LoadResource(const VorelGDI::tagImportInfo* info) override;
    bool LoadResourceFromBuffer(const void* buffer, qint64 size, const VorelGDI::tagImportInfo* info) override;
    void FreeResource() override;

    // Loaded first; 0 and an empty box when the file cannot be read.
    int GetPageCount();
    // The first page's crop box in points, y upwards.
    QRectF GetPageBox();
    // The same box in document units (1/72,000 inch), from the origin.
    CRect GetBBox();
    // The first page drawn at the resolution, at most MaxPreviewPixels;
    // null when the file cannot be read.
    Kernel::CPtr<VorelGDI::CLtBitmap> RenderPage(double dpi);
    // RenderPage at 96 per inch, made once per content.
    Kernel::CPtr<VorelGDI::CBitmap> GetPreview() override;
    static constexpr long long MaxPreviewPixels = 1LL << 24;

    // Schema 1, then the library's part.
    void Serialize(CArchive& ar) override;

private:
    bool ReadPages();

    bool m_bPagesRead = false;
    int m_nPageCount = 0;
    QRectF m_pageBox;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_preview;
};
