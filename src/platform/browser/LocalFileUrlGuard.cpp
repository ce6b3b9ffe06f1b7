#include "platform/browser/LocalFileUrlGuard.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// Symbolic links resolved where the file exists, so that a link cannot
// lead out of the folder; a missing file keeps its cleaned path.
QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A missing file: resolve the nearest folder that exists.
    QString parent = QDir::cleanPath(info.absoluteFilePath());
    QString rest;
    while (!parent.isEmpty() && parent != QStringLiteral("/"))
    {
        const int slash = parent.lastIndexOf(QLatin1Char('/'));
        rest = parent.mid(slash) + rest;
        parent = slash > 0 ? parent.left(slash) : QStringLiteral("/");
        const QString existing = QFileInfo(parent).canonicalFilePath();
        if (!existing.isEmpty())
            return QDir::cleanPath(existing + rest);
    }
    return QDir::cleanPath(info.absoluteFilePath());
}
}

LocalFileUrlGuard::LocalFileUrlGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent)
{
}

void LocalFileUrlGuard::SetFolder(const QString& folder)
{
    m_folder = folder.isEmpty() ? QString() : ResolvedPath(folder);
    if (m_folder.size() > 1 && m_folder.endsWith(QLatin1Char('/')))
        m_folder.chop(1);
}

bool LocalFileUrlGuard::IsInsideFolder(const QUrl& url) const
{
    if (m_folder.isEmpty())
        return false;
    // A file URL that names another host is not on this machine's disk.
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0 || !url.host().isEmpty())
        return false;
    const QString path = ResolvedPath(url.toLocalFile());
    if (m_folder == QStringLiteral("/"))
        return true;
    return path == m_folder || path.startsWith(m_folder + QLatin1Char('/'));
}

bool LocalFileUrlGuard::Allows(const QUrl& url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return IsInsideFolder(url);
    if (!m_bLocalOnly)
        return true;
    return scheme == QLatin1String("data") || scheme == QLatin1String("about") || scheme == QLatin1String("blob") ||
           scheme == QLatin1String("qrc");
}

void LocalFileUrlGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (Allows(info.requestUrl()))
        return;
    info.block(true);
    emit Refused(info.requestUrl());
}
