/*
 * Turns the answer of the dialog's element script into typed picture properties and shortens a
 * picture's address for display. Both functions depend only on their arguments, apart from the
 * disk lookups FromScript makes for local files. Numbers that are absent or unusable stay at -1,
 * which the dialog takes as "no row".
 */
#include "app/preview/HtmlPreviewImageProperties.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

HtmlPreviewImageProperties HtmlPreviewImageProperties::FromScript(const QVariantMap& answer, const QString& folder)
{
    HtmlPreviewImageProperties properties;
    properties.found = answer.value(QStringLiteral("found")).toBool();
    if (!properties.found)
        return properties;
    properties.file = answer.value(QStringLiteral("src")).toString();
    bool ok = false;
    // A missing or non-numeric value leaves ok false and a negative one is refused, so the field
    // stays -1; 0 is kept as a real width.
    if (const int width = answer.value(QStringLiteral("width")).toInt(&ok); ok && width >= 0)
        properties.width = width;
    if (const int height = answer.value(QStringLiteral("height")).toInt(&ok); ok && height >= 0)
        properties.height = height;
    properties.id = answer.value(QStringLiteral("id")).toString();
    properties.title = answer.value(QStringLiteral("title")).toString();
    properties.alt = answer.value(QStringLiteral("alt")).toString();
    const QUrl url(properties.file);
    if (url.isLocalFile() && !folder.isEmpty())
    {
        // Canonical paths resolve links and ".." before the comparison, and the added slash stops
        // a sibling from matching: with root /tmp/site, /tmp/site2/a.png gets no size.
        const QFileInfo info(url.toLocalFile());
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (info.exists() && !root.isEmpty() && info.canonicalFilePath().startsWith(root + QLatin1Char('/')))
            properties.fileSize = info.size();
    }
    return properties;
}

QString HtmlPreviewImageProperties::ShownFile(const QString& address, const QString& folder)
{
    if (folder.isEmpty() || !address.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return address;
    // The part after the folder's own name and its separator.
    QString name = QDir::cleanPath(folder);
    // cleanPath has dropped any trailing slash, which would otherwise leave the name empty.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        return address;
    const QString path = QUrl(address).toLocalFile();
    const int at = path.indexOf(QLatin1Char('/') + name + QLatin1Char('/'), 0, Qt::CaseInsensitive);
    if (at < 0)
        return address;
    // For folder /tmp/Site and path /tmp/site/img/a.png, "/Site/" is found at 4, and 4 + 4 + 2 =
    // 10 skips the name with both its slashes, giving img/a.png.
    return path.mid(at + name.size() + 2);
}
