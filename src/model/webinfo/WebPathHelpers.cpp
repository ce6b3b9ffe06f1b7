#include "model/webinfo/WebPathHelpers.h"

#include <QStringList>

#include <algorithm>
#include <bitset>

CString ToFilePath(const CString& path)
{
    CString result = path;
    result.Replace(u'/', u'\\');
    return result;
}

CString ToWebPath(const CString& path)
{
    CString result = path;
    result.Replace(u'\\', u'/');
    return result;
}

CString GetUrlFolder(const CString& path)
{
    const QString text = path.ToQString();
    const qsizetype slash = text.lastIndexOf(u'/');
    return slash < 0 ? CString() : CString(text.left(slash + 1));
}

CString GetUrlFileName(const CString& path)
{
    const QString text = path.ToQString();
    return CString(text.mid(text.lastIndexOf(u'/') + 1));
}

CString GetRelativeWebPath(const CString& target, const CString& base)
{
    const QString targetText = ToWebPath(target).ToQString();
    QStringList baseFolders = ToWebPath(GetUrlFolder(ToWebPath(base))).ToQString().split(u'/', Qt::SkipEmptyParts);
    QStringList targetParts = targetText.split(u'/');
    // The last part of the target is its file name (empty for a folder).
    qsizetype shared = 0;
    while (shared < baseFolders.size() && shared + 1 < targetParts.size()
           && baseFolders[shared] == targetParts[shared])
        ++shared;
    QString result;
    for (qsizetype i = shared; i < baseFolders.size(); ++i)
        result += u"../";
    result += targetParts.mid(shared).join(u'/');
    return CString(result);
}

CString GetInvalidWebPathCharacters()
{
    return CString(u"\\:*?\"<>|");
}

void EnsureTrailingSlash(CString& path)
{
    if (path.IsEmpty())
        return;
    path.TrimRight(u'\\');
    if (!path.IsEmpty() && path.ToQString().back() != u'/')
        path += u'/';
}

void RemoveTrailingSlash(CString& path)
{
    if (!path.IsEmpty() && path.ToQString().back() == u'/')
        path.Truncate(path.GetLength() - 1);
}

CString MakeWebFileName(const WebFileNameOptions& options, const CString& name)
{
    // The last element after either kind of slash; a clean name is kept as
    // it is, with no string made for it.
    const QString& source = name.ToQString();
    QString clean = source.mid(std::max(source.lastIndexOf(u'/'), source.lastIndexOf(u'\\')) + 1);
    if (std::any_of(clean.cbegin(), clean.cend(), IsInvalidWebNameCharacter))
        clean.removeIf(IsInvalidWebNameCharacter);
    if (options.RemoveSymbols) {
        const qsizetype dot = clean.lastIndexOf(u'.');
        const QString stem = dot < 0 ? clean : clean.left(dot);
        const QString extension = dot < 0 ? QString() : clean.mid(dot + 1);
        QString kept;
        for (const QChar c : stem)
            if (c.isLetterOrNumber())
                kept += c;
        if (!kept.isEmpty())
            clean = extension.isEmpty() && dot < 0 ? kept : kept + u'.' + extension;
    } else if (options.RemoveSpaces) {
        clean.remove(u' ');
    }
    if (options.LowerCase)
        clean = clean.toLower();
    return MakeWebNameComponent(CString(clean));
}

namespace {

// Names that hosts on Windows file systems take for devices, whatever
// follows the first dot.
bool IsDeviceName(QStringView name)
{
    QStringView stem = name.left(name.indexOf(u'.'));
    while (stem.endsWith(u' '))
        stem.chop(1);
    if (stem.size() == 3)
        return stem.compare(u"CON", Qt::CaseInsensitive) == 0 || stem.compare(u"PRN", Qt::CaseInsensitive) == 0
               || stem.compare(u"AUX", Qt::CaseInsensitive) == 0 || stem.compare(u"NUL", Qt::CaseInsensitive) == 0;
    return stem.size() == 4
           && (stem.left(3).compare(u"COM", Qt::CaseInsensitive) == 0
               || stem.left(3).compare(u"LPT", Qt::CaseInsensitive) == 0)
           && stem[3] >= u'1' && stem[3] <= u'9';
}

} // namespace

bool IsInvalidWebNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return false;
    // Every name's dots and dashes come here: the plain characters are
    // looked up in a table made once from the invalid ones.
    static const std::bitset<128> kAscii = [] {
        std::bitset<128> invalid;
        for (char16_t control = 0; control < 0x20; ++control)
            invalid.set(control);
        invalid.set(0x7F);
        invalid.set(u'/');
        const CString listed = GetInvalidWebPathCharacters();
        for (const QChar each : listed.ToQString())
            if (each.unicode() < 128)
                invalid.set(each.unicode());
        return invalid;
    }();
    if (u < 128)
        return kAscii.test(u);
    if (u <= 0x9F)
        return true;
    // Marks that reorder what is shown: a name could read as another.
    if (u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return true;
    static const QString invalid = GetInvalidWebPathCharacters().ToQString();
    return invalid.contains(c);
}

bool IsWebNameComponent(const CString& name)
{
    const QString& text = name.ToQString();
    if (text.isEmpty() || text == u"." || text == u"..")
        return false;
    qsizetype utf8Bytes = 0;
    for (const QChar c : text) {
        if (IsInvalidWebNameCharacter(c))
            return false;
        // A surrogate pair is four bytes, two for each half.
        const char16_t u = c.unicode();
        utf8Bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    if (utf8Bytes > 255)
        return false;
    if (text.endsWith(u' ') || text.endsWith(u'.'))
        return false;
    // A leading blank is lost or shown as nothing; a leading dot hides the
    // file, and many hosts refuse to serve it.
    if (text.startsWith(u' ') || text.startsWith(u'.'))
        return false;
    return !IsDeviceName(text);
}

CString MakeWebNameComponent(const CString& name)
{
    // Most names are clean already: they are taken as they are, after one
    // pass.
    if (IsWebNameComponent(name))
        return name;
    const QString& source = name.ToQString();
    QString text;
    if (std::none_of(source.begin(), source.end(), IsInvalidWebNameCharacter)) {
        text = source;
    } else {
        text.reserve(source.size());
        for (const QChar c : source)
            if (!IsInvalidWebNameCharacter(c))
                text += c;
    }
    while (text.endsWith(u' ') || text.endsWith(u'.'))
        text.chop(1);
    qsizetype lead = 0;
    while (lead < text.size() && (text[lead] == u' ' || text[lead] == u'.'))
        ++lead;
    text.remove(0, lead);
    if (!text.isEmpty() && IsDeviceName(text))
        text.prepend(u'_');
    const CString result(text);
    return IsWebNameComponent(result) ? result : CString();
}

CString MakeSafeFolderPath(const CString& folderWebPath, bool* refused)
{
    if (refused)
        *refused = false;
    for (const QString& part : folderWebPath.ToQString().split(u'/', Qt::SkipEmptyParts))
        if (!IsWebNameComponent(CString(part))) {
            if (refused)
                *refused = true;
            return CString();
        }
    return folderWebPath;
}
