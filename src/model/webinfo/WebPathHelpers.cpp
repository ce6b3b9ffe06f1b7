#include "model/webinfo/WebPathHelpers.h"

#include <QStringList>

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
    QString text = ToWebPath(name).ToQString();
    text = text.mid(text.lastIndexOf(u'/') + 1);
    QString clean;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !GetInvalidWebPathCharacters().ToQString().contains(c))
            clean += c;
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
    return CString(clean);
}

bool IsWebNameComponent(const CString& name)
{
    const QString text = name.ToQString();
    if (text.isEmpty() || text == u"." || text == u"..")
        return false;
    if (text.toUtf8().size() > 255)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == u'/' || u == u'\\' || u == u':')
            return false;
    }
    return true;
}
