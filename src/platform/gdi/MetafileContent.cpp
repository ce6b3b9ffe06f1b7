/*
 * Holds the decoded metafile of a resource and loads it from a linked file, held bytes or a raw
 * buffer. Every route ends in LoadFromFile, with bytes passing through a temporary file first. A
 * flag remembers that loading was tried, so GetLoaded does not repeat a failed attempt.
 */
#include "platform/gdi/MetafileContent.h"

#include <QFile>

#include "platform/common/VCFileName.h"
#include "platform/gdi/DocResource.h"

namespace VorelGDI {

namespace {

constexpr qint64 kDocumentUnitsPerInch = 72000;

// Multiplies before dividing, in 64 bits: 720 at 1440 units per inch gives 36000, while 40000 *
// 72000 would already overflow 32 bits. The caller must rule out zero units.
LONG ToDocumentUnits(LONG value, int unitsPerInch)
{
    return static_cast<LONG>(qint64(value) * kDocumentUnitsPerInch / unitsPerInch);
}

} // namespace

// Each copy owns its own clone; the tried flag goes along, so a copy of a failed load does not try
// again.
MetafileContent::MetafileContent(const MetafileContent& other)
    : m_metafile(other.m_metafile ? other.m_metafile->Clone() : nullptr)
    , m_bTried(other.m_bTried)
{
}

MetafileContent& MetafileContent::operator=(const MetafileContent& other)
{
    if (this != &other) {
        m_metafile.reset(other.m_metafile ? other.m_metafile->Clone() : nullptr);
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
    // An embedded resource without data passes empty bytes, which drops the old content and fails.
    return LoadFromBytes(data ? data->GetBytes() : QByteArray(), resource.GetPreferredFileExtension());
}

bool MetafileContent::LoadFromBytes(const QByteArray& bytes, const CString& extension)
{
    m_metafile.reset();
    m_bTried = true;
    if (bytes.isEmpty())
        return false;
    // Metafiles are read from disk; the bytes go through a temporary copy.
    const CString temp = VCFileName::MakeTempFileName(extension);
    QFile file(temp.ToQString());
    // A short write counts as failure, so a truncated file is never decoded.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // Closing flushes the buffered bytes before the file is read back by name.
    file.close();
    const bool loaded = written && LoadFromFile(temp);
    QFile::remove(temp.ToQString());
    return loaded;
}

bool MetafileContent::LoadFromBuffer(const void* buffer, qint64 size, const CString& extension)
{
    const QByteArray bytes =
        buffer && size > 0 ? QByteArray::fromRawData(static_cast<const char*>(buffer), static_cast<qsizetype>(size))
                           : QByteArray();
    return LoadFromBytes(bytes, extension);
}

CGDIMetafile* MetafileContent::GetLoaded(DocResource& owner)
{
    // The owner's LoadResource is expected to load into this object; the result is read from
    // m_metafile afterwards, null if that failed.
    if (!m_metafile && !m_bTried)
        owner.LoadResource(nullptr);
    return m_metafile.get();
}

bool MetafileContent::LoadFromFile(const CString& path)
{
    m_bTried = true;
    // Decoded into a local first and taken over only when it has content; a failure discards the
    // previous metafile too.
    auto metafile = std::make_unique<CMetafile>();
    if (!metafile->FromDisk(path) || !metafile->HasContent()) {
        m_metafile.reset();
        return false;
    }
    m_metafile = std::move(metafile);
    return true;
}

// The frame in units of 1/72000 inch; empty when nothing is loaded or the metafile gives no
// positive resolution to divide by.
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
