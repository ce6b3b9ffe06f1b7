#include "web/sitemanager/sheets/SitePathParts.h"

#include <QStringList>

#include "document/DornelDoc.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"

SitePathParts SitePathParts::Split(DornelDoc* document, const CString& typed)
{
    SitePathParts parts;
    QString path = typed.ToQString().trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QStringList folders = path.left(slash + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folderPath;
    for (const QString& folder : folders) {
        if (!IsWebNameComponent(CString(folder)))
            parts.valid = false;
        folderPath += folder + QLatin1Char('/');
    }
    if (!name.isEmpty() && !IsWebNameComponent(CString(name)))
        parts.valid = false;
    parts.folderPath = CString(folderPath);
    parts.name = CString(name);
    WebSiteDirectory* root = document ? document->GetWebRootDir() : nullptr;
    if (root && parts.valid)
        parts.folder = root->FindByPath(parts.folderPath);
    return parts;
}

CString SitePathParts::Joined(bool backslashes) const
{
    QString path = folderPath.ToQString() + name.ToQString();
    if (backslashes)
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return CString(path);
}
