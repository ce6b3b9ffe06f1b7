#include "platform/gdi/bitmaps/CExportCacheData.h"

#include <QFileInfo>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

#include <atomic>

namespace VorelGDI {

namespace {

std::atomic<CExportCacheData::GoingHandler> g_goingHandler{nullptr};

} // namespace

CExportCacheData::~CExportCacheData()
{
    if (const GoingHandler handler = g_goingHandler.load())
        handler(this);
}

void CExportCacheData::SetGoingHandler(GoingHandler handler)
{
    g_goingHandler.store(handler);
}

IMPLEMENT_SERIAL(CExportCacheData, VCObject, 1)

namespace {

constexpr int kSchema = 0;
constexpr int kMaxExtensionLength = 8;

bool IsNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u'.';
}

bool IsValidQuality(int quality)
{
    return quality >= -1 && quality <= 100;
}

} // namespace

bool CExportCacheData::operator==(const CExportCacheData& other) const
{
    return m_strFileName == other.m_strFileName && m_strExtension == other.m_strExtension &&
           m_nChecksum == other.m_nChecksum && m_nQuality == other.m_nQuality && m_bCurrent == other.m_bCurrent &&
           m_nSourceTime == other.m_nSourceTime && m_nStatus == other.m_nStatus &&
           m_bPersisted == other.m_bPersisted;
}

bool CExportCacheData::IsValidFileName(const CString& name)
{
    const QString text = name.ToQString();
    if (text.isEmpty() || text.size() > MaxNameLength || text.startsWith(u'.'))
        return false;
    return std::all_of(text.begin(), text.end(), IsNameCharacter);
}

bool CExportCacheData::IsValidExtension(const CString& extension)
{
    const QString text = extension.ToQString();
    return text.size() <= kMaxExtensionLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return IsNameCharacter(c) && c != u'.'; });
}

bool CExportCacheData::SetFileName(const CString& name)
{
    if (!name.IsEmpty() && !IsValidFileName(name))
        return false;
    m_strFileName = name;
    return true;
}

bool CExportCacheData::SetExtension(const CString& extension)
{
    if (!IsValidExtension(extension))
        return false;
    m_strExtension = extension;
    return true;
}

CString CExportCacheData::GetFullPath() const
{
    if (m_strCachePath.IsEmpty() || m_strFileName.IsEmpty() || !IsValidFileName(m_strFileName) ||
        !IsValidExtension(m_strExtension))
        return CString();
    QString path = m_strCachePath.ToQString() + u'/' + m_strFileName.ToQString();
    if (!m_strExtension.IsEmpty())
        path += u'.' + m_strExtension.ToQString();
    return CString(path);
}

QString CExportCacheData::GetCheckedCacheFile() const
{
    const CString full = GetFullPath();
    if (full.IsEmpty())
        return QString();
    const QFileInfo file(full.ToQString());
    if (file.isSymLink() || !file.isFile())
        return QString();
    const QString folder = QFileInfo(m_strCachePath.ToQString()).canonicalFilePath();
    if (folder.isEmpty() || QFileInfo(file.canonicalFilePath()).path() != folder)
        return QString();
    return file.canonicalFilePath();
}

void CExportCacheData::Reset()
{
    m_nChecksum = 0;
    m_bCurrent = false;
}

void CExportCacheData::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    if (ar.IsStoring()) {
        ar << m_strFileName << m_strExtension << DWORD(m_nChecksum) << LONG(m_nQuality) << m_bCurrent
           << LONGLONG(m_nSourceTime) << LONG(m_nStatus) << m_bPersisted;
        return;
    }
    Fields read;
    LONG quality = -1, status = 0;
    LONGLONG time = 0;
    DWORD checksum = 0;
    ar >> read.name >> read.extension >> checksum >> quality >> read.current >> time >> status >> read.persisted;
    read.checksum = checksum;
    read.quality = quality;
    read.status = status;
    read.time = time;
    if (!Take(read))
        throw CArchiveException(CArchiveException::genericException);
}

bool CExportCacheData::ExchangeProperties(PropertyExchange& ex)
{
    CString name = m_strFileName, extension = m_strExtension;
    DWORD checksum = m_nChecksum;
    int quality = m_nQuality, status = m_nStatus;
    bool current = m_bCurrent, persisted = m_bPersisted;
    // Milliseconds, exact in a double far beyond any file time.
    double time = double(m_nSourceTime);
    if (!Props::Exchange(ex, u"FileName", name) || !Props::Exchange(ex, u"Extension", extension) ||
        !Props::Exchange(ex, u"Checksum", checksum, DWORD(0)) || !Props::Exchange(ex, u"Quality", quality, -1) ||
        !Props::Exchange(ex, u"Current", current, false) || !Props::Exchange(ex, u"SourceTime", time, 0.0) ||
        !Props::Exchange(ex, u"Status", status, 0) || !Props::Exchange(ex, u"Persisted", persisted, false))
        return false;
    if (ex.IsStoring())
        return true;
    // Whole milliseconds within what a 64-bit time holds.
    if (!(time >= -9.0e15 && time <= 9.0e15) || time != double(qint64(time)))
        return false;
    return Take({name, extension, checksum, quality, current, qint64(time), status, persisted});
}

bool CExportCacheData::Take(const Fields& read)
{
    if ((!read.name.IsEmpty() && !IsValidFileName(read.name)) || !IsValidExtension(read.extension) ||
        !IsValidQuality(read.quality) || read.status < 0 || read.status > 7)
        return false;
    m_strFileName = read.name;
    m_strExtension = read.extension;
    m_nChecksum = read.checksum;
    m_nQuality = read.quality;
    m_bCurrent = read.current;
    m_nSourceTime = read.time;
    m_nStatus = read.status;
    m_bPersisted = read.persisted;
    m_bLoadFromCache = read.persisted;
    return true;
}

} // namespace VorelGDI
