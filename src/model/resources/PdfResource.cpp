/*
 * Keeps a PDF's bytes and derives from them the page count, the first page's box and a preview
 * bitmap. The getters load on first use, and ReadPages does the parsing and sets the flag that
 * stops later getters from loading again. FreeResource clears flag and results together, so the
 * next query starts over. Rendering opens the document afresh from the bytes, as no open document
 * is kept between calls.
 */
#include "model/resources/PdfResource.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdfimport/PdfDocument.h"

IMPLEMENT_SERIAL(PdfResource, VorelGDI::DocResource, 1)

const AttributeTable<PdfResource>& PdfResource::GetAttributeTable()
{
    static const AttributeTable<PdfResource> table(RUNTIME_CLASS(PdfResource), &VorelGDI::DocResource::GetAttributeTable());
    return table;
}

namespace {

constexpr double kPreviewDpi = 96;
constexpr double kDocumentUnitsPerPoint = 1000;

} // namespace

PdfResource::PdfResource(const VorelGDI::DocResource& other)
{
    // Takes over the base's part alone; page count, box and preview are not copied, even from
    // another PdfResource.
    VorelGDI::DocResource::operator=(other);
}

PdfResource& PdfResource::operator=(const PdfResource& other)
{
    VorelGDI::DocResource::operator=(other);
    if (this != &other) {
        m_bPagesRead = other.m_bPagesRead;
        m_nPageCount = other.m_nPageCount;
        m_pageBox = other.m_pageBox;
        m_preview = other.m_preview;
    }
    return *this;
}

bool PdfResource::CopyResourceTo(const CString&)
{
    return false;
}

bool PdfResource::ReadPages()
{
    // Set before anything can fail, so a PDF that does not open is not parsed again by every
    // query; the resets below make such a failure read as no pages and an empty box.
    m_bPagesRead = true;
    m_nPageCount = 0;
    m_pageBox = QRectF();
    m_preview = nullptr;
    if (!HasOriginal())
        return false;
    QString error;
    const std::unique_ptr<PdfDocument> document = PdfDocument::Open(GetResourceData()->GetBytes(), error);
    if (!document)
        return false;
    m_nPageCount = document->GetPageCount();
    m_pageBox = document->GetPageBox(1);
    return m_nPageCount > 0 && !m_pageBox.isEmpty();
}

bool PdfResource::LoadResource(const VorelGDI::tagImportInfo*)
{
    // If the bytes cannot be fetched, ReadPages does not run and the flag stays as it was, so a
    // getter that found it unset will try again next time.
    SetLoaded(EmbedOriginal() && ReadPages());
    return IsLoaded();
}

bool PdfResource::LoadResourceFromBuffer(const void*, qint64, const VorelGDI::tagImportInfo* info)
{
    // The base has taken the bytes; reading them is loading.
    return LoadResource(info);
}

void PdfResource::FreeResource()
{
    m_bPagesRead = false;
    m_nPageCount = 0;
    m_pageBox = QRectF();
    m_preview = nullptr;
    VorelGDI::DocResource::FreeResource();
}

int PdfResource::GetPageCount()
{
    if (!m_bPagesRead)
        LoadResource(nullptr);
    return m_nPageCount;
}

QRectF PdfResource::GetPageBox()
{
    if (!m_bPagesRead)
        LoadResource(nullptr);
    return m_pageBox;
}

CRect PdfResource::GetBBox()
{
    const QRectF box = GetPageBox();
    // The box's origin is dropped and its size scaled: 595 by 842 points gives 595000 by 842000.
    return CRect(0, 0, LONG(std::lround(box.width() * kDocumentUnitsPerPoint)),
                 LONG(std::lround(box.height() * kDocumentUnitsPerPoint)));
}

Kernel::CPtr<VorelGDI::CLtBitmap> PdfResource::RenderPage(double dpi)
{
    // Also triggers loading when needed, which fills the page box used below.
    if (GetPageCount() < 1)
        return nullptr;
    QString error;
    const std::unique_ptr<PdfDocument> document = PdfDocument::Open(GetResourceData()->GetBytes(), error);
    if (!document)
        return nullptr;
    const QImage page = document->RenderPage(1, dpi, MaxPreviewPixels);
    if (page.isNull())
        return nullptr;
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(page));
    // The resolution the page was drawn at, after any lowering for size.
    const int drawn = int(std::lround(page.width() * 72.0 / m_pageBox.width()));
    bitmap->SetResolution(std::max(1, drawn), std::max(1, drawn));
    return bitmap;
}

Kernel::CPtr<VorelGDI::CBitmap> PdfResource::GetPreview()
{
    // A failed rendering leaves this null, so the next call tries again.
    if (!m_preview)
        m_preview = RenderPage(kPreviewDpi);
    return Kernel::CPtr<VorelGDI::CBitmap>(m_preview.get());
}

void PdfResource::Serialize(CArchive& ar)
{
    // Page count, box and preview are not archived.
    VCFF::SerializeSchema(ar, 1, 1);
    VorelGDI::DocResource::Serialize(ar);
}
