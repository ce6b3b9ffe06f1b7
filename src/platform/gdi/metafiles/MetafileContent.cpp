/*
 * Loads a picture from embedded bytes, a memory buffer or a linked file, and holds the one decoded
 * result. The load paths set the tried flag even when they fail, and GetLoaded asks the owner to
 * load only while that flag is clear, so a broken picture is attempted once until Free resets it.
 * Bounds are converted from the metafile's own units on each request.
 */
#include "platform/gdi/metafiles/MetafileContent.h"

#include <QFile>

#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/MetafileReaders.h"

namespace VorelGDI {

namespace {

constexpr qint64 kDocumentUnitsPerInch = 72000;
// Metafile files beyond this are refused before they are read.
constexpr qint64 kLargestFile = 1LL << 30;

// Multiplies in 64 bits before dividing: 100000 * 72000 would not fit in 32. At 2540 units per
// inch, 1270 becomes 36000; fractions are cut towards zero.
LONG ToDocumentUnits(LONG value, int unitsPerInch)
{
    return static_cast<LONG>(qint64(value) * kDocumentUnitsPerInch / unitsPerInch);
}

} // namespace

MetafileContent::MetafileContent(const MetafileContent& other)
    : m_metafile(other.m_metafile ? other.m_metafile->Clone() : nullptr)
    , m_bTried(other.m_bTried)
{
}

MetafileContent& MetafileContent::operator=(const MetafileContent& other)
{
    if (this != &other) {
        m_metafile.reset(other.m_metafile ? other.m_metafile->Clone() : nullptr);
        // The flag is copied too, so a copy of a picture that failed to load does not try again.
        m_bTried = other.m_bTried;
    }
    return *this;
}

MetafileContent::~MetafileContent() = default;

bool MetafileContent::LoadFrom(const DocResource& resource)
{
    if (!resource.IsEmbedded())
        return LoadFromFile(resource.GetFileName());
    const auto& data = resource.GetResourceData();
    return LoadFromBytes(data ? data->GetBytes() : QByteArray(), resource.GetPreferredFileExtension());
}

bool MetafileContent::LoadFromBytes(const QByteArray& bytes, const CString&)
{
    m_metafile.reset();
    m_bTried = true;
    if (bytes.isEmpty())
        return false;
    QString error;
    m_metafile = CGDIMetafile::FromBytes(bytes, error);
    // A metafile that decodes but has nothing to draw counts as a failed load.
    if (m_metafile && !m_metafile->HasContent())
        m_metafile.reset();
    return m_metafile != nullptr;
}

bool MetafileContent::LoadFromBuffer(const void* buffer, qint64 size, const CString& extension)
{
    // The buffer is wrapped without being copied, so it must stay valid during the load. Null or a
    // size of zero or less becomes an empty array, which fails.
    const QByteArray bytes =
        buffer && size > 0 ? QByteArray::fromRawData(static_cast<const char*>(buffer), static_cast<qsizetype>(size))
                           : QByteArray();
    return LoadFromBytes(bytes, extension);
}

CGDIMetafile* MetafileContent::GetLoaded(DocResource& owner)
{
    if (!m_metafile && !m_bTried)
        owner.LoadResource(nullptr);
    return m_metafile.get();
}

bool MetafileContent::LoadFromFile(const CString& path)
{
    m_bTried = true;
    m_metafile.reset();
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    // peek leaves the read position at the start, so readAll still returns the whole file.
    if (DetectMetafileFormat(file.peek(64)) != MetafileFormat::Unknown)
        return file.size() <= kLargestFile && LoadFromBytes(file.readAll(), CString());
    file.close();
    // Plain picture files play as raster pictures.
    auto metafile = std::make_unique<CMetafile>();
    if (!metafile->FromDisk(path) || !metafile->HasContent())
        return false;
    m_metafile = std::move(metafile);
    return true;
}

CRect MetafileContent::GetBounds() const
{
    if (!m_metafile)
        return CRect();
    const CRect frame(m_metafile->GetFrame());
    const int unitsPerInch = m_metafile->GetUnitsPerInch();
    if (unitsPerInch <= 0)
        return CRect();
    return CRect(ToDocumentUnits(frame.left, unitsPerInch), ToDocumentUnits(frame.top, unitsPerInch),
                 ToDocumentUnits(frame.right, unitsPerInch), ToDocumentUnits(frame.bottom, unitsPerInch));
}

} // namespace VorelGDI
