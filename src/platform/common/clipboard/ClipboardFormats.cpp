/*
 * Maps clipboard format numbers to MIME types and back, and hands out numbers for named formats
 * from one process-wide list guarded by a mutex. Standard formats go through fixed switches; a
 * registered one is looked up by name and gets a desktop type from the known table, or else a
 * private type built from a slug of its name. Names are only appended, so a number stays valid
 * once given. GetName takes the mutex, so code holding it must not call GetName or MimeType.
 */
#include "platform/common/clipboard/ClipboardFormats.h"

#include <QByteArray>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <vector>

namespace {

// The formats the desktop already has a type for, by our name.
struct KnownType
{
    const char* name;
    const char* mimeType;
};

constexpr KnownType kKnownTypes[] = {
    {"HTML Format", "text/html"},
    {"Rich Text Format", "text/rtf"},
    // Tables from spreadsheets arrive as comma-separated text.
    {"Csv", "text/csv"},
};

const char kTextType[] = "text/plain;charset=utf-8";
const char kOurPrefix[] = "application/x-tessary-";

struct Registry
{
    QMutex mutex;
    std::vector<QString> names; // index + kFirstRegistered is the number
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

// Lower-case letters and digits, runs of anything else one "-".
QString Slug(const QString& name)
{
    // A dash is written only when a kept character follows, so none starts or ends the slug: "My
    // Format (2)" becomes "my-format-2".
    QString slug;
    bool dash = false;
    for (QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            if (dash && !slug.isEmpty())
                slug += u'-';
            slug += c.toLower();
            dash = false;
        } else {
            dash = true;
        }
    }
    return slug;
}

bool IsTextType(const QString& mimeType)
{
    return mimeType == u"text/plain" || mimeType.startsWith(u"text/plain;");
}

bool IsPictureType(const QString& mimeType)
{
    if (mimeType == u"application/x-qt-image")
        return true;
    if (!mimeType.startsWith(u"image/"))
        return false;
    // Qt's list is fetched once and kept; an image type Qt has no decoder for is refused.
    static const QList<QByteArray> decoded = QImageReader::supportedMimeTypes();
    return decoded.contains(mimeType.toLatin1());
}

} // namespace

CLIPFORMAT ClipboardFormats::Register(const CString& name)
{
    const QString& text = name.ToQString();
    if (text.isEmpty())
        return 0;
    Registry& registry = GetRegistry();
    QMutexLocker lock(&registry.mutex);
    for (size_t i = 0; i < registry.names.size(); ++i) {
        if (registry.names[i].compare(text, Qt::CaseInsensitive) == 0)
            return CLIPFORMAT(kFirstRegistered + i);
    }
    // The 16-bit type leaves 0x10000 - 0xC000 = 16384 numbers; one more would wrap round to 0.
    if (registry.names.size() >= size_t(0x10000 - kFirstRegistered))
        return 0;
    registry.names.push_back(text);
    return CLIPFORMAT(kFirstRegistered + registry.names.size() - 1);
}

bool ClipboardFormats::GetName(CLIPFORMAT format, CString& name)
{
    if (format < kFirstRegistered)
        return false;
    Registry& registry = GetRegistry();
    QMutexLocker lock(&registry.mutex);
    const size_t index = format - kFirstRegistered;
    if (index >= registry.names.size())
        return false;
    // Copied under the lock, as another thread's Register may reallocate the list.
    name = registry.names[index];
    return true;
}

QString ClipboardFormats::MimeType(CLIPFORMAT format)
{
    switch (format) {
    case CF_TEXT:
    case CF_OEMTEXT:
    case CF_UNICODETEXT:
        return QString::fromLatin1(kTextType);
    case CF_BITMAP:
    case CF_DIB:
        return QStringLiteral("image/png");
    case CF_METAFILEPICT:
        return QStringLiteral("image/x-wmf");
    case CF_ENHMETAFILE:
        return QStringLiteral("image/x-emf");
    case CF_HDROP:
        return QStringLiteral("text/uri-list");
    default:
        break;
    }
    // Standard numbers without a case above, such as CF_PALETTE, end with an empty type, since
    // GetName refuses numbers below 0xC000.
    CString name;
    if (!GetName(format, name))
        return QString();
    for (const KnownType& known : kKnownTypes) {
        if (name.ToQString().compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known.mimeType);
    }
    return QString::fromLatin1(kOurPrefix) + Slug(name.ToQString());
}

bool ClipboardFormats::Reads(CLIPFORMAT format, const QString& mimeType)
{
    switch (format) {
    case CF_TEXT:
    case CF_OEMTEXT:
    case CF_UNICODETEXT:
        return IsTextType(mimeType);
    case CF_BITMAP:
    case CF_DIB:
        return IsPictureType(mimeType);
    default:
        break;
    }
    // An empty type means the format has none, and it must not match an empty mimeType.
    const QString own = MimeType(format);
    return !own.isEmpty() && own == mimeType;
}

CLIPFORMAT ClipboardFormats::FromMimeType(const QString& mimeType)
{
    if (IsTextType(mimeType))
        return CF_UNICODETEXT;
    // Metafiles are tested before the general picture check, which would answer CF_DIB for them if
    // Qt had a decoder.
    if (mimeType == u"image/x-wmf")
        return CF_METAFILEPICT;
    if (mimeType == u"image/x-emf")
        return CF_ENHMETAFILE;
    if (IsPictureType(mimeType))
        return CF_DIB;
    if (mimeType == u"text/uri-list")
        return CF_HDROP;
    Registry& registry = GetRegistry();
    // MimeType locks the same mutex through GetName, and QMutex is not recursive, so holding it
    // across the loop would deadlock. Indexes in the copy stay right because names are only
    // appended.
    std::vector<QString> names;
    {
        QMutexLocker lock(&registry.mutex);
        names = registry.names;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const CLIPFORMAT format = CLIPFORMAT(kFirstRegistered + i);
        if (MimeType(format) == mimeType)
            return format;
    }
    return 0;
}
