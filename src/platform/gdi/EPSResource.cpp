#include "platform/gdi/EPSResource.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>

#include "platform/common/VCFF.h"
#include "platform/gdi/CLtBitmap.h"
#include "platform/kernel/PropertyExchange.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(EPSResource, DocResource, 1)

namespace {

constexpr int kSchema = 0;

// The binary form: a mark, then offset and length of the PostScript, the
// metafile preview and the TIFF preview (little-endian 32-bit each), then a
// checksum.
constexpr char kBinaryMark[] = "\xC5\xD0\xD3\xC6";
constexpr qsizetype kBinaryHeaderSize = 30;
constexpr char kBoundingBox[] = "%%BoundingBox:";
// Coordinates beyond this are no page's; they would overflow when scaled.
constexpr double kLargestCoordinate = 1e7;

struct Sections
{
    QByteArray postScript;
    QByteArray metafile;
    QByteArray tiff;
};

quint32 ReadLittleEndian(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A section named by the header: it must lie inside the file.
bool TakeSection(const QByteArray& file, qsizetype headerAt, QByteArray& section)
{
    const quint64 offset = ReadLittleEndian(file, headerAt);
    const quint64 length = ReadLittleEndian(file, headerAt + 4);
    if (length == 0)
        return true;
    if (offset > quint64(file.size()) || length > quint64(file.size()) - offset)
        return false;
    section = QByteArray::fromRawData(file.constData() + offset, static_cast<qsizetype>(length));
    return true;
}

// The sections are views into the file's bytes, valid while they are.
bool SplitFile(const QByteArray& file, Sections& sections)
{
    if (file.startsWith(kBinaryMark)) {
        if (file.size() < kBinaryHeaderSize)
            return false;
        return TakeSection(file, 4, sections.postScript) && TakeSection(file, 12, sections.metafile) &&
               TakeSection(file, 20, sections.tiff) && !sections.postScript.isEmpty();
    }
    if (!file.startsWith("%!"))
        return false;
    sections.postScript = file;
    return true;
}

bool ParseBox(const QByteArray& text, CRect& box)
{
    const QList<QByteArray> fields = text.simplified().split(' ');
    if (fields.size() != 4)
        return false;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = fields[i].toDouble(&ok);
        if (!ok || !(std::abs(values[i]) <= kLargestCoordinate))
            return false;
    }
    // Fractional boxes are widened to whole points that still hold them.
    box = CRect(LONG(std::floor(values[0])), LONG(std::floor(values[1])), LONG(std::ceil(values[2])),
                LONG(std::ceil(values[3])));
    return true;
}

// The first bounding-box comment with four numbers: a box deferred to the
// trailer ("(atend)") is found there.
bool FindBoundingBox(const QByteArray& postScript, CRect& box)
{
    const qsizetype markLength = qsizetype(sizeof(kBoundingBox) - 1);
    for (qsizetype at = postScript.indexOf(kBoundingBox); at >= 0;
         at = postScript.indexOf(kBoundingBox, at + markLength)) {
        if (at > 0 && postScript[at - 1] != '\n' && postScript[at - 1] != '\r')
            continue;
        const qsizetype start = at + markLength;
        qsizetype end = start;
        while (end < postScript.size() && postScript[end] != '\n' && postScript[end] != '\r')
            ++end;
        if (ParseBox(postScript.mid(start, end - start), box))
            return true;
    }
    return false;
}

Kernel::CPtr<CLtBitmap> DecodeTiff(const QByteArray& tiff)
{
    QByteArray bytes = tiff;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer, "tiff");
    // The header's size is checked before any pixels are made.
    const QSize size = reader.size();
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
    SetLoaded(other.IsLoaded());
}

EPSResource::~EPSResource() = default;

EPSResource& EPSResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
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
    if (!mapped)
        return use(file.readAll());
    const bool used =
        use(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), static_cast<qsizetype>(file.size())));
    file.unmap(mapped);
    return used;
}

bool EPSResource::ReadBoundingBox(const QByteArray& file)
{
    Sections sections;
    CRect box;
    if (!SplitFile(file, sections) || !FindBoundingBox(sections.postScript, box))
        return false;
    m_bbox = box;
    return true;
}

bool EPSResource::LoadResource(const tagImportInfo*)
{
    SetLoaded(WithFileBytes([this](const QByteArray& file) { return ReadBoundingBox(file); }));
    return IsLoaded();
}

bool EPSResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    SetLoaded(buffer && size > 0 &&
              ReadBoundingBox(
                  QByteArray::fromRawData(static_cast<const char*>(buffer), static_cast<qsizetype>(size))));
    return IsLoaded();
}

void EPSResource::FreeResource()
{
    m_bPreviewMade = false;
    m_previewMetafile.Free();
    m_previewBitmap = nullptr;
    DocResource::FreeResource();
}

bool EPSResource::CreatePreview()
{
    if (!m_bPreviewMade) {
        m_bPreviewMade = true;
        WithFileBytes([this](const QByteArray& file) {
            Sections sections;
            if (!SplitFile(file, sections))
                return false;
            if (!sections.tiff.isEmpty())
                m_previewBitmap = DecodeTiff(sections.tiff);
            if (!sections.metafile.isEmpty())
                m_previewMetafile.LoadFromBytes(sections.metafile, CString(u"wmf"));
            return true;
        });
    }
    return m_previewBitmap || m_previewMetafile.Get();
}

Kernel::CPtr<CBitmap> EPSResource::GetPreview()
{
    CreatePreview();
    return Kernel::CPtr<CBitmap>(m_previewBitmap.get());
}

void EPSResource::Serialize(CArchive& ar)
{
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
