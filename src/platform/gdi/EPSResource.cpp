/*
 * Reads just enough of an Encapsulated PostScript file to place it on a page: the bounding box at
 * load time, and an embedded TIFF or metafile preview when one is first asked for. Both steps
 * fetch the bytes through WithFileBytes, which hides whether the resource is embedded or linked,
 * and cut them up with EpsFile::Split. The box belongs to the loaded state and is stored with the
 * document; the previews are kept under their own flag and made again from the file.
 */
#include "platform/gdi/EPSResource.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>

#include "platform/common/VCFF.h"
#include "platform/gdi/CLtBitmap.h"
#include "platform/gdi/EpsFile.h"
#include "platform/kernel/PropertyExchange.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(EPSResource, DocResource, 1)

namespace {

// Written by Serialize ahead of the bounds, separately from the schema number given to
// IMPLEMENT_SERIAL.
constexpr int kSchema = 0;

Kernel::CPtr<CLtBitmap> DecodeTiff(const QByteArray& tiff)
{
    // QBuffer needs a non-const array to point at; this copy shares the data and must outlive the
    // reader.
    QByteArray bytes = tiff;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer, "tiff");
    // The header's size is checked before any pixels are made.
    const QSize size = reader.size();
    // The sides are multiplied in 64 bits so that the pixel count cannot wrap before it is
    // compared.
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
    : DocResource(manager)
{
}

EPSResource::EPSResource(const EPSResource& other)
    : DocResource(other)
    , m_bbox(other.m_bbox)
    , m_bPreviewMade(other.m_bPreviewMade)
    , m_previewMetafile(other.m_previewMetafile)
    , m_previewBitmap(other.m_previewBitmap)
{
    // The box came along with the copy, so the loaded flag has to match it.
    SetLoaded(other.IsLoaded());
}

EPSResource::~EPSResource() = default;

EPSResource& EPSResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    // Another kind of resource supplies only the base part; box, previews and loaded flag then
    // keep what they had.
    if (const auto* eps = dynamic_cast<const EPSResource*>(&other); eps && eps != this) {
        m_bbox = eps->m_bbox;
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

// Returns what the callback returns, or false without calling it when there are no bytes. The
// callback must finish with the bytes before it returns, since a mapped array points into memory
// that is unmapped right after.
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
    const bool used =
        use(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), static_cast<qsizetype>(file.size())));
    file.unmap(mapped);
    return used;
}

// The box is parsed into a local, so a file that fails leaves m_bbox as it was.
bool EPSResource::ReadBoundingBox(const QByteArray& file)
{
    EpsFile sections;
    CRect box;
    if (!EpsFile::Split(file, sections) || !EpsFile::FindBoundingBox(sections.postScript, box))
        return false;
    m_bbox = box;
    return true;
}

// Loaded means that the bounding box was found; the preview is not touched here.
bool EPSResource::LoadResource(const tagImportInfo*)
{
    SetLoaded(WithFileBytes([this](const QByteArray& file) { return ReadBoundingBox(file); }));
    return IsLoaded();
}

// The buffer is wrapped, not copied or kept, so a later CreatePreview still reads the resource's
// own bytes or linked file.
bool EPSResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    SetLoaded(buffer && size > 0 &&
              ReadBoundingBox(
                  QByteArray::fromRawData(static_cast<const char*>(buffer), static_cast<qsizetype>(size))));
    return IsLoaded();
}

void EPSResource::FreeResource()
{
    // Clearing the flag lets the next CreatePreview read the file again.
    m_bPreviewMade = false;
    m_previewMetafile.Free();
    m_previewBitmap = nullptr;
    DocResource::FreeResource();
}

bool EPSResource::CreatePreview()
{
    if (!m_bPreviewMade) {
        // Set before the attempt, so a file without a usable preview is not opened and split on
        // every call until FreeResource.
        m_bPreviewMade = true;
        WithFileBytes([this](const QByteArray& file) {
            EpsFile sections;
            if (!EpsFile::Split(file, sections))
                return false;
            if (!sections.tiff.isEmpty())
                m_previewBitmap = DecodeTiff(sections.tiff);
            if (!sections.metafile.isEmpty())
                m_previewMetafile.LoadFromBytes(sections.metafile, CString(u"wmf"));
            return true;
        });
    }
    // Judged by what is held, so later calls give the same answer without reading the file.
    return m_previewBitmap || m_previewMetafile.Get();
}

// Null when the file carries only a metafile preview, although CreatePreview reports success then.
Kernel::CPtr<CBitmap> EPSResource::GetPreview()
{
    CreatePreview();
    return Kernel::CPtr<CBitmap>(m_previewBitmap.get());
}

void EPSResource::Serialize(CArchive& ar)
{
    // The schema number precedes the bounds and the base's part; reading depends on the same
    // order.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    SerializeWithBounds(ar, m_bbox);
}

bool EPSResource::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeWithBounds(ex, m_bbox);
}

bool EPSResource::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeWithBounds(ex, m_bbox);
}

} // namespace VorelGDI
