#include "web/export/text/HtmlTextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HtmlEntityMap.h"
#include "web/export/HtmlEscape.h"

namespace {

struct MimeType
{
    const char16_t* extension;
    const char16_t* type;
};

constexpr MimeType kMimeTypes[] = {
    {u"aif", u"audio/aiff"},
    {u"aifc", u"audio/aiff"},
    {u"aiff", u"audio/aiff"},
    {u"asf", u"video/x-ms-asf"},
    {u"asr", u"video/x-ms-asf"},
    {u"asx", u"video/x-ms-asf"},
    {u"au", u"audio/basic"},
    {u"snd", u"audio/basic"},
    {u"avi", u"video/avi"},
    {u"jar", u"application/x-java-archive"},
    {u"lsf", u"video/x-la-asf"},
    {u"lsx", u"video/x-la-asf"},
    {u"m3u", u"audio/x-mpegurl"},
    {u"m4a", u"audio/x-m4a"},
    {u"m4v", u"video/x-m4v"},
    {u"mid", u"audio/mid"},
    {u"mov", u"video/quicktime"},
    {u"movie", u"video/x-sgi-movie"},
    {u"mp2", u"video/mpeg"},
    {u"mpa", u"video/mpeg"},
    {u"mp3", u"audio/mpeg"},
    {u"mp4", u"video/mp4"},
    {u"mpe", u"video/mpeg"},
    {u"mpeg", u"video/mpeg"},
    {u"mpg", u"video/mpeg"},
    {u"mpv2", u"video/mpeg"},
    {u"pdf", u"application/pdf"},
    {u"qt", u"video/quicktime"},
    {u"ra", u"audio/x-pn-realaudio"},
    {u"ram", u"audio/x-pn-realaudio"},
    {u"rmi", u"audio/mid"},
    {u"swf", u"application/x-shockwave-flash"},
    {u"wav", u"audio/x-wav"},
    {u"wax", u"audio/x-ms-wax"},
    {u"wm", u"video/x-ms-wm"},
    {u"wma", u"audio/x-ms-wma"},
    {u"wmd", u"application/x-ms-wmd"},
    {u"wmv", u"video/x-ms-wmv"},
    {u"wmx", u"video/x-ms-wmx"},
    {u"wmz", u"application/x-ms-wmz"},
    {u"wvx", u"video/x-ms-wvx"},
    {u"zip", u"application/zip"},
};

constexpr const char16_t* kPageExtensions[] = {u"html", u"htm", u"asp", u"php", u"xhtml", u"jsp", u"pl", u"shtml", u"aspx"};
constexpr const char16_t* kWindowsMediaExtensions[] = {
    u"aif", u"aifc", u"aiff", u"asf", u"asr", u"asx", u"avi", u"lsf", u"lsx", u"m3u", u"mp2", u"mp3", u"mp4", u"mpa",
    u"mpe", u"mpeg", u"mpeg4", u"mpg", u"mpv2", u"snd", u"wav", u"wax", u"wma", u"wmd", u"wmv", u"wmz", u"wvx"};
constexpr const char16_t* kQuickTimeExtensions[] = {u"mov", u"qt"};
constexpr const char16_t* kRealMediaExtensions[] = {u"ra", u"ram", u"rm"};
constexpr const char16_t* kAudioExtensions[] = {u"aif", u"aifc", u"aiff", u"au",  u"m3u", u"m4a", u"mid", u"midi",
                                                u"mp3", u"ra",   u"ram",  u"rmi", u"snd", u"wav", u"wax", u"wma"};
constexpr const char16_t* kVideoExtensions[] = {u"asf", u"asr", u"asx",  u"avi", u"lsf", u"lsx", u"m4v", u"mov",
                                                u"movie", u"mp2", u"mp4", u"mpa", u"mpe", u"mpeg", u"mpg", u"mpv2",
                                                u"qt",  u"rv",  u"swf",  u"wmx", u"wmv", u"wvx"};

// CSS keywords, written exactly so wherever a family is published.
constexpr const char16_t* kGenericFamilies[] = {u"cursive", u"fantasy", u"monospace", u"sans-serif", u"serif"};
constexpr const char16_t* kSampleFaces[] = {u"Comic Sans MS", u"Impact", u"Courier New", u"Arial", u"Times New Roman"};
constexpr const char16_t* kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                       u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

template <std::size_t N> bool HasExtension(const char16_t* const (&table)[N], const CString& extension)
{
    for (const char16_t* entry : table)
    {
        if (extension.ToQString().compare(QString::fromUtf16(entry), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IsAsciiLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

bool IsAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

CString TableEntry(const char16_t* const (&table)[5], int kind)
{
    return kind >= 0 && kind < 5 ? CString(table[kind]) : CString();
}

} // namespace

CString WrapInScriptTag(const CString& text)
{
    return u"<script type=\"text/javascript\">\r\n" + text + u"\r\n</script>\r\n";
}

CString NormalizeLineEnds(const CString& text)
{
    QString out = text.ToQString();
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\r', u'\n');
    out.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return CString(std::move(out));
}

void SplitString(const CString& text, const CString& delimiters, CStringArray& tokens)
{
    tokens.RemoveAll();
    QString token;
    for (const QChar ch : text.ToQString())
    {
        if (delimiters.ToQString().contains(ch))
        {
            if (!token.isEmpty())
                tokens.Add(CString(token));
            token.clear();
        }
        else
            token += ch;
    }
    if (!token.isEmpty())
        tokens.Add(CString(token));
}

COLORREF ParseHtmlColour(const CString& text)
{
    const QString& in = text.ToQString();
    if (!in.startsWith(u'#'))
        return 0;
    COLORREF colour = 0;
    qsizetype at = 1;
    // Up to three pairs, as "%2x%2x%2x" reads them.
    for (int pair = 0; pair < 3; ++pair)
    {
        qsizetype end = at;
        while (end < in.size() && end - at < 2 && QStringLiteral("0123456789abcdefABCDEF").contains(in.at(end)))
            ++end;
        if (end == at)
            break;
        colour |= in.mid(at, end - at).toUInt(nullptr, 16) << (8 * pair);
        at = end;
    }
    return colour;
}

bool IsValidHtmlName(const CString& name)
{
    const QString& text = name.ToQString();
    if (text.isEmpty())
        return true;
    if (!IsAsciiLetter(text.front()))
        return false;
    for (const QChar ch : text)
    {
        if (!IsAsciiLetter(ch) && !IsAsciiDigit(ch) && ch != u'-' && ch != u'.' && ch != u':' && ch != u'_')
            return false;
    }
    return true;
}

bool IsValidIdentifier(const CString& name)
{
    return IsAsciiIdentifier(name, false);
}

bool LooksLikeEmailAddress(const CString& text)
{
    const QString& in = text.ToQString();
    const qsizetype at = in.indexOf(u'@');
    if (at < 0)
        return false;
    for (const QChar ch : in.left(at))
    {
        if (QStringLiteral("()<>@,;:\\\"[]").contains(ch))
            return false;
    }
    return in.indexOf(u'.', at + 1) >= 0;
}

bool IsMailtoUrl(const CString& url)
{
    const QString& in = url.ToQString();
    const qsizetype colon = in.indexOf(u':');
    if (colon <= 0 || in.mid(colon + 1, 2) == u"//")
        return false;
    for (const QChar ch : in.left(colon))
    {
        if (!IsAsciiLetter(ch) && !IsAsciiDigit(ch) && ch != u'+' && ch != u'-' && ch != u'.')
            return false;
    }
    return in.toLower().startsWith(QLatin1String("mailto"));
}

CString GetUrlDomainOrFolder(const CString& urlOrPath)
{
    const QString& in = urlOrPath.ToQString();
    if (in.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
    {
        QString host = in.mid(7);
        const qsizetype slash = host.indexOf(u'/');
        if (slash >= 0)
            host.truncate(slash);
        const qsizetype dot = host.indexOf(u'.');
        if (dot >= 0 && host.indexOf(u'.', dot + 1) >= 0)
            host = host.mid(dot + 1);
        return CString(host);
    }
    const qsizetype separator = std::max(in.lastIndexOf(u'\\'), in.lastIndexOf(u'/'));
    return separator >= 3 ? CString(in.left(separator + 1)) : urlOrPath;
}

CString MakeBrowserUrl(const CString& text)
{
    const QString& in = text.ToQString();
    const QString lower = in.toLower();
    if (lower.startsWith(QLatin1String("www.")))
        return u"http://" + text;
    if (lower.startsWith(QLatin1String("ftp.")))
        return u"ftp://" + text;
    if (in.startsWith(QLatin1String("\\\\")))
        return text;
    if (lower.startsWith(QLatin1String("file:")))
        return PathFromFileUrl(text);
    if (!in.isEmpty() && QFileInfo(in).isDir())
        return VCFileName::BuildFileName(text, u"index.html");
    const qsizetype colon = in.indexOf(u':');
    if (colon == 1 || colon == 4 || colon == 5 || in.startsWith(u'/'))
        return text;
    return LoadResString(3110) + text;
}

CString CompactPathToWidth(const QFont& font, const CString& path, int width)
{
    const QFontMetrics metrics(font);
    const QString& in = path.ToQString();
    if (metrics.horizontalAdvance(in) <= width)
        return path;
    // Keep the file's name; take characters off the end of its folder.
    const qsizetype separator = std::max(in.lastIndexOf(u'\\'), in.lastIndexOf(u'/'));
    const QString name = separator >= 0 ? in.mid(separator) : in;
    QString folder = separator >= 0 ? in.left(separator) : QString();
    while (!folder.isEmpty())
    {
        folder.chop(1);
        const QString candidate = folder + QLatin1String("...") + name;
        if (metrics.horizontalAdvance(candidate) <= width)
            return CString(candidate);
    }
    return CString(QLatin1String("...") + name);
}

CString GetMimeTypeForExtension(const CString& extension, bool* found)
{
    for (const MimeType& entry : kMimeTypes)
    {
        if (extension.ToQString().compare(QString::fromUtf16(entry.extension), Qt::CaseInsensitive) == 0)
        {
            if (found)
                *found = true;
            return entry.type;
        }
    }
    if (found)
        *found = false;
    return u"text/plain";
}

CString GetMimeTypeForFileName(const CString& fileName, bool* found)
{
    return GetMimeTypeForExtension(CString(VCFileName::GetExtension(fileName).ToQString().toLower()), found);
}

bool IsPageExtension(const CString& extension)
{
    return HasExtension(kPageExtensions, extension);
}

bool IsWindowsMediaExtension(const CString& extension)
{
    return HasExtension(kWindowsMediaExtensions, extension);
}

bool IsQuickTimeExtension(const CString& extension)
{
    return HasExtension(kQuickTimeExtensions, extension);
}

bool IsRealMediaExtension(const CString& extension)
{
    return HasExtension(kRealMediaExtensions, extension);
}

bool IsAudioExtension(const CString& extension)
{
    return HasExtension(kAudioExtensions, extension);
}

bool IsVideoExtension(const CString& extension)
{
    return HasExtension(kVideoExtensions, extension);
}

CString GetGenericFontFamily(int kind)
{
    return TableEntry(kGenericFamilies, kind);
}

CString GetSampleFontForFamily(int kind)
{
    return TableEntry(kSampleFaces, kind);
}

CString FormatHttpDate(const COleDateTime& time)
{
    const QDateTime value = time.GetStatus() == COleDateTime::valid ? time.ToQDateTime() : QDateTime();
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime clock = value.time();
    CString text;
    text.Format(u"%02d %s %04d %02d:%02d:%02d GMT", date.day(), CString(kMonths[date.month() - 1]), date.year(),
                clock.hour(), clock.minute(), clock.second());
    return text;
}

CString GetCharsetName(UINT codePage)
{
    if (GetHtmlEntityMap().GetCodePageNameId(codePage) == 0)
        return u"UTF-8";
    return VCCodePage::GetCharsetName(codePage);
}

double GetInternetExplorerVersion()
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(2);
    if (!registry)
        return 0;
    const QString version =
        registry->GetString(u"Software\\Microsoft\\Internet Explorer", u"Version").ToQString().left(256);
    if (version.isEmpty())
        return 0;
    const qsizetype first = version.indexOf(u'.');
    const qsizetype second = first >= 0 ? version.indexOf(u'.', first + 1) : -1;
    return version.left(second >= 0 ? second : version.size()).toDouble();
}

void ClearPreviewFolders()
{
    for (const UINT id : {7123u, 7124u})
    {
        const QString name = VCVersionString(LoadResString(id)).GetString().ToQString();
        // Only a plain folder name under the temporary folder is emptied.
        if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(u'\\'))
            continue;
        QDir folder(QDir::temp().filePath(name));
        folder.removeRecursively();
        QDir::temp().mkpath(name);
    }
}
