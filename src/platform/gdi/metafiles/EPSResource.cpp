/*
 * Finds the size in points of an EPS and decodes the previews it carries. Loading from a file or
 * from a buffer ends in ReadBoundingBox, which splits the bytes into sections and takes the box
 * from the PostScript or, when that section is empty, from a preview. Otherwise previews wait for
 * CreatePreview, which goes back to the bytes through WithFileBytes. The m_bPreviewMade flag ties
 * these paths together: it stops a second decoding until FreeResource clears it.
 */
#include "platform/gdi/metafiles/EPSResource.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/EpsFile.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(EPSResource, DocResource, 1)

const AttributeTable<EPSResource>& EPSResource::GetAttributeTable()
{
    static const AttributeTable<EPSResource> table(RUNTIME_CLASS(EPSResource), &BoundedResource::GetAttributeTable());
    return table;
}

namespace {

Kernel::CPtr<CLtBitmap> DecodeTiff(const QByteArray& tiff)
{
    QByteArray bytes = tiff;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer, "tiff");
    // The header's size is checked before any pixels are made.
    const QSize size = reader.size();
    // A header that gives no size is refused as well. The sides are multiplied as long long
    // because the product of two ints could overflow.
    if (!size.isValid() || size.width() > CLtBitmap::MaxSide || size.height() > CLtBitmap::MaxSide ||
        static_cast<long long>(size.width()) * size.height() > CLtBitmap::MaxPixels)
        return nullptr;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return nullptr;
    return Kernel::CPtr<CLtBitmap>(new CLtBitmap(image));
}

} // namespace

EPSResource::EPSResource(CGDIResourceManager* manager)
    : BoundedResource(manager)
{
}

EPSResource::EPSResource(const EPSResource& other)
    : BoundedResource(other)
    , m_postScriptOffset(other.m_postScriptOffset)
    , m_postScriptLength(other.m_postScriptLength)
    , m_bPreviewMade(other.m_bPreviewMade)
    , m_previewMetafile(other.m_previewMetafile)
    , m_previewBitmap(other.m_previewBitmap)
{
    SetLoaded(other.IsLoaded());
}

EPSResource::~EPSResource() = default;

EPSResource& EPSResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    // Another kind of DocResource gives only its base part. The inherited m_bbox is copied here by
    // hand because the call above goes straight to DocResource's assignment.
    if (const auto* eps = dynamic_cast<const EPSResource*>(&other); eps && eps != this) {
        m_bbox = eps->m_bbox;
        m_postScriptOffset = eps->m_postScriptOffset;
        m_postScriptLength = eps->m_postScriptLength;
        m_bPreviewMade = eps->m_bPreviewMade;
        m_previewMetafile = eps->m_previewMetafile;
        m_previewBitmap = eps->m_previewBitmap;
        SetLoaded(eps->IsLoaded());
    }
    return *this;
}

DocResource* EPSResource::Clone() const
{
    return new EPSResource(*this);
}

// The result is that of use, so false can also mean that use refused the bytes.
template <typename Use> bool EPSResource::WithFileBytes(Use use) const
{
    if (IsEmbedded())
        return HasOriginal() && use(GetResourceData()->GetBytes());
    QFile file(GetFileName().ToQString());
    if (GetFileName().IsEmpty() || !file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    // Mapped rather than read: an EPS may be large and only its header and
    // comments are needed.
    uchar* mapped = file.map(0, file.size());
    // A file that cannot be mapped is read whole instead.
    if (!mapped)
        return use(file.readAll());
    // The array only points into the mapping, so use must not keep it or a shallow copy: the
    // memory is gone after unmap.
    const bool used =
        use(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), static_cast<qsizetype>(file.size())));
    file.unmap(mapped);
    return used;
}

// PostScript without a readable box fails even when there is a preview. The box, offset and length
// change only on success.
bool EPSResource::ReadBoundingBox(const QByteArray& file)
{
    EpsFile sections;
    CRect box;
    if (!EpsFile::Split(file, sections))
        return false;
    if (sections.postScript.isEmpty()) {
        if (!TakePreviewBox(sections))
            return false;
    } else if (EpsFile::FindBoundingBox(sections.postScript, box)) {
        m_bbox = box;
    } else {
        return false;
    }
    m_postScriptOffset = quint32(sections.postScriptOffset);
    m_postScriptLength = quint32(sections.postScript.size());
    return true;
}

bool EPSResource::TakePreviewBox(const EpsFile& sections)
{
    // Set here so that a later CreatePreview does not decode the same sections again.
    m_bPreviewMade = true;
    MakePreview(sections);
    CRect box;
    constexpr qint64 kUnitsPerPoint = 1000;
    if (m_previewMetafile.Get()) {
        const CRect bounds = m_previewMetafile.GetBounds();
        // Widened to 64 bits before subtracting, and made absolute because the bounds may run
        // either way. A width of 72500 gives 72 points; one under 1000 gives 0 and is refused
        // below.
        box = CRect(0, 0, LONG(std::abs(qint64(bounds.right) - bounds.left) / kUnitsPerPoint),
                    LONG(std::abs(qint64(bounds.bottom) - bounds.top) / kUnitsPerPoint));
    } else if (m_previewBitmap) {
        // A missing horizontal resolution counts as 72 dpi, one pixel to a point, and a missing
        // vertical one takes the horizontal. For example, 300 pixels at 150 dpi make 144 points.
        const int dpi = m_previewBitmap->GetXResolution() > 0 ? m_previewBitmap->GetXResolution() : 72;
        const int yDpi = m_previewBitmap->GetYResolution() > 0 ? m_previewBitmap->GetYResolution() : dpi;
        box = CRect(0, 0, LONG(qint64(m_previewBitmap->GetWidth()) * 72 / dpi),
                    LONG(qint64(m_previewBitmap->GetHeight()) * 72 / yDpi));
    }
    if (box.Width() <= 0 || box.Height() <= 0)
        return false;
    m_bbox = box;
    return true;
}

void EPSResource::MakePreview(const EpsFile& sections)
{
    if (!sections.tiff.isEmpty())
        m_previewBitmap = DecodeTiff(sections.tiff);
    if (!sections.metafile.isEmpty())
        m_previewMetafile.LoadFromBytes(sections.metafile, CString(u"wmf"));
}

bool EPSResource::Verify(const CString& path)
{
    EPSResource probe;
    return !path.IsEmpty() && probe.Create(path, false, nullptr);
}

bool EPSResource::LoadResource(const tagImportInfo*)
{
    SetLoaded(WithFileBytes([this](const QByteArray& file) { return ReadBoundingBox(file); }));
    return IsLoaded();
}

// The buffer is wrapped without copying, so it must stay valid throughout the call.
bool EPSResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    SetLoaded(buffer && size > 0 &&
              ReadBoundingBox(
                  QByteArray::fromRawData(static_cast<const char*>(buffer), static_cast<qsizetype>(size))));
    return IsLoaded();
}

void EPSResource::FreeResource()
{
    // Without this reset CreatePreview would take the freed previews as already made and never
    // decode them again.
    m_bPreviewMade = false;
    m_previewMetafile.Free();
    m_previewBitmap = nullptr;
    DocResource::FreeResource();
}

bool EPSResource::CreatePreview()
{
    if (!m_bPreviewMade) {
        // Set before the attempt, so a failure is not retried on each call.
        m_bPreviewMade = true;
        WithFileBytes([this](const QByteArray& file) {
            EpsFile sections;
            if (!EpsFile::Split(file, sections))
                return false;
            MakePreview(sections);
            return true;
        });
    }
    return m_previewBitmap || m_previewMetafile.Get();
}

// Null also when the only preview is a metafile, although CreatePreview then returns true.
Kernel::CPtr<CBitmap> EPSResource::GetPreview()
{
    CreatePreview();
    return Kernel::CPtr<CBitmap>(m_previewBitmap.get());
}

} // namespace VorelGDI
