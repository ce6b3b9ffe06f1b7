/*
 * Ties a picture to its file in an export cache folder and carries that link through saving and
 * loading. One attribute table serves comparison, the archive and the property form, so a field
 * listed there takes part in all three. Names are checked when they are set, when they are read
 * and again when the path is built, which keeps the path inside the folder. The folder itself must
 * be set before a path can be had, since no read supplies it.
 */
#include "platform/gdi/bitmaps/CExportCacheData.h"

#include <QFileInfo>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

#include <atomic>

namespace VorelGDI {

namespace {

// Shared by all records of the process; null means that nobody is told. The atomic covers the
// pointer only, not what the handler does.
std::atomic<CExportCacheData::GoingHandler> g_goingHandler{nullptr};

} // namespace

CExportCacheData::~CExportCacheData()
{
    // Loaded once, so the pointer tested is the one called even if another thread replaces it in
    // between. The members are still alive here, so the handler may read them.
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

// ASCII only, so '/', '\' and ':' fail and a name cannot lead into another folder or drive.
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
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

bool CExportCacheData::IsValidFileName(const CString& name)
{
    const QString text = name.ToQString();
    // Refusing a leading dot also rules out "." and "..", which consist of allowed characters.
    if (text.isEmpty() || text.size() > MaxNameLength || text.startsWith(u'.'))
        return false;
    return std::all_of(text.begin(), text.end(), IsNameCharacter);
}

bool CExportCacheData::IsValidExtension(const CString& extension)
{
    const QString text = extension.ToQString();
    // An empty extension passes, as all_of holds for no characters. A dot is refused because
    // GetFullPath adds the one separating dot: "jpeg" passes, "tar.gz" does not.
    return text.size() <= kMaxExtensionLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return IsNameCharacter(c) && c != u'.'; });
}

bool CExportCacheData::SetFileName(const CString& name)
{
    // An empty name is let through to clear the field, though IsValidFileName refuses it.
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
    // A missing extension is no obstacle: folder "/c" and name "a1" give "/c/a1", and with "png"
    // "/c/a1.png".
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
    // isFile follows links, so a link to a plain file has to be refused by its own test.
    if (file.isSymLink() || !file.isFile())
        return QString();
    // Both sides are resolved before they are compared, so a cache folder that is itself reached
    // through a link still matches. A folder that does not exist resolves to empty text.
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

namespace {

// Empty stands for a record without a file. IsValidExtension accepts empty text by itself and
// needs no such wrapper.
bool IsNameOrNone(const CString& name)
{
    return name.IsEmpty() || CExportCacheData::IsValidFileName(name);
}

// A text a read refuses unless it passes the check: a string property and
// the archive's string.
template <bool (*IsValid)(const CString&)> struct CheckedPart : Attr::CheckedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        // Works on a copy, so a refused text leaves the value as it was. The check applies to
        // loading only.
        CString read = value;
        if (!CheckedText::Exchange(ex, key, read, def) || (ex.IsLoading() && !IsValid(read)))
            return false;
        value = read;
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        CString read = value;
        CheckedText::Serialize(ar, read);
        // There is no result to return here, so a refused text ends the read by an exception.
        if (ar.IsLoading() && !IsValid(read))
            throw CArchiveException(CArchiveException::genericException);
        value = read;
    }
};

struct Status : PaintRows::Ranged<int, 0, 7>
{
    // Gives a value that differs from def: for def 0 to 7 and a seed of 0 or more the step is 1 to
    // 7, never a full turn of 8. Def 7 with seed 0 gives 0, with seed 6 gives 6.
    int Other(const int& def, int seed) const { return (def + 1 + seed % 7) % 8; }
};

// Milliseconds: a double property, exact far beyond any file time, read
// only as whole milliseconds within what a 64-bit time holds; a long long
// in the archive.
struct SourceTime : PaintRows::LongLong
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, qint64& value, const qint64& def) const
    {
        double time = double(value);
        if (!Props::Exchange(ex, key, time, double(def)))
            return false;
        if (ex.IsStoring())
            return true;
        // The range is tested before the cast, which is undefined for a double that does not fit;
        // written as a negation, it refuses NaN too. Whole numbers up to 9.0e15 lie below 2^53 and
        // are exact. 1.5 fails, as the cast makes it 1.
        if (!(time >= -9.0e15 && time <= 9.0e15) || time != double(qint64(time)))
            return false;
        value = qint64(time);
        return true;
    }
};

} // namespace

// Schema 0: name, extension, checksum (a double word), quality (a long),
// current (a bool), source time (a long long), status (a long), persisted
// (a bool). The folder is the reader's own and is not stored.
const AttributeTable<CExportCacheData>& CExportCacheData::GetAttributeTable()
{
    using namespace Attr;
    using Self = CExportCacheData;
    // Built at the first call and shared afterwards. The defaults repeat the member initialisers
    // in the header, such as -1 for quality, and have to change with them.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CExportCacheData), nullptr,
        Field(&Self::m_strFileName, u"FileName", CheckedPart<&IsNameOrNone>{}, CString(), Stored),
        Field(&Self::m_strExtension, u"Extension", CheckedPart<&IsValidExtension>{}, CString(), Stored),
        Field(&Self::m_nChecksum, u"Checksum", PaintRows::Word<0xFFFFFFFF>{}, DWORD(0), Stored),
        Field(&Self::m_nQuality, u"Quality", PaintRows::Ranged<int, -1, 100>{}, -1, Stored),
        Field(&Self::m_bCurrent, u"Current", PaintRows::Flag{}, false, Stored),
        Field(&Self::m_nSourceTime, u"SourceTime", SourceTime{}, qint64(0), Stored),
        Field(&Self::m_nStatus, u"Status", Status{}, 0, Stored),
        Field(&Self::m_bPersisted, u"Persisted", PaintRows::Flag{}, false, Stored));
    return table;
}

// A read takes every value or none; a saved copy then starts out drawing
// from the cache.
void CExportCacheData::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, kSchema);
    // Must follow the table, which has just filled m_bPersisted.
    if (ar.IsLoading())
        m_bLoadFromCache = m_bPersisted;
}

bool CExportCacheData::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; }))
        return false;
    // A refused read has returned above, so the flag changes only together with the values it
    // depends on.
    if (ex.IsLoading())
        m_bLoadFromCache = m_bPersisted;
    return true;
}

} // namespace VorelGDI
