/*
 * Turns the web paths of a site into absolute paths under one output folder. JoinPath works on the
 * text of the path, and MakePath adds the walk over its parts that looks for symbolic links.
 */
#include "web/export/OutputPathGuard.h"

#include "model/webinfo/WebPathHelpers.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <sys/stat.h>

OutputPathGuard::OutputPathGuard(const CString& outputFolder)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(outputFolder.ToQString()));
    // The closing slash matters to the prefix test in JoinPath: "/out" would also match
    // "/outer/a.html", and "/out/" does not. An empty folder stays empty, which makes JoinPath
    // refuse every path.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    m_strFolder = CString(folder);
}

bool OutputPathGuard::IsValidName(const CString& name)
{
    return IsWebNameComponent(name);
}

bool OutputPathGuard::IsAbsoluteSiteAddress(const CString& address)
{
    const QString text = address.ToQString().trimmed();
    for (const QChar c : text) {
        // Controls and marks that reorder text belong in no address (a
        // blank is percent-encoded where the address is written).
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.category() == QChar::Other_Format)
            return false;
    }
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool OutputPathGuard::IsValidWebPath(const CString& webPath, bool folder)
{
    QString text = webPath.ToQString();
    if (folder) {
        if (text.isEmpty())
            return true;
        // One slash is taken off, so "a/b/" is judged as "a" and "b", while "a//" still leaves an
        // empty part.
        if (text.endsWith(u'/'))
            text.chop(1);
    }
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(u'/');
    for (const QString& part : parts)
        if (!IsValidName(CString(part)))
            return false;
    return true;
}

bool OutputPathGuard::IsFreeOfLinks(const CString& path) const
{
    const QString absolute = path.ToQString();
    const QString root = m_strFolder.ToQString();
    // The path must be one that JoinPath made, because the folder's length is cut off its front
    // without comparing the text.
    QString probe = root;
    const QStringList parts = absolute.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        probe += part;
        // One lstat a part: this runs for every file a site writes.
        struct stat info{};
        // lstat describes a link itself, where stat would follow it. A part that does not exist
        // ends the walk, since nothing can exist below it.
        if (::lstat(QFile::encodeName(probe).constData(), &info) != 0)
            return true;
        if (S_ISLNK(info.st_mode))
            return false;
        probe += u'/';
    }
    return true;
}

bool OutputPathGuard::JoinPath(const CString& webPath, CString& path, bool folder) const
{
    // The result is cleared before the web path is read, so the two arguments must not be the same
    // string.
    path.Empty();
    if (m_strFolder.IsEmpty() || !IsValidWebPath(webPath, folder))
        return false;
    // An empty folder path gives "/out/" here, which cleanPath shortens to "/out". That fails the
    // prefix test, and the comparison with the folder itself lets it through.
    const QString absolute = m_strFolder.ToQString() + webPath.ToQString();
    // Belt and braces: the joined path must still lie under the folder.
    if (!QDir::cleanPath(absolute).startsWith(m_strFolder.ToQString()) && absolute != m_strFolder.ToQString())
        return false;
    path = CString(absolute);
    return true;
}

bool OutputPathGuard::MakePath(const CString& webPath, CString& path, bool folder) const
{
    if (!JoinPath(webPath, path, folder))
        return false;
    if (!IsFreeOfLinks(path)) {
        path.Empty();
        return false;
    }
    return true;
}
