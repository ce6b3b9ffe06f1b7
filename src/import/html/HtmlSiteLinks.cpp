/*
 * Decides which addresses belong to a site. SiteRoot reduces an address to its root, a folder for
 * a local one and scheme, host and port for a web one; AddRoot stores roots and OnSite checks
 * addresses against them. Belongs builds on OnSite to pick the links worth following.
 */
#include "import/html/HtmlSiteLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HtmlSiteLinks::WithoutFragment(const QString& address)
{
    qsizetype hash = address.indexOf(u'#');
    return hash < 0 ? address : address.left(hash);
}

bool HtmlSiteLinks::IsLocal(const QString& address)
{
    // A drive path such as "C:/a" has its colon in second place after a letter; in "http:" the
    // colon comes later.
    return address.startsWith(u'/') || address.startsWith(u"file:", Qt::CaseInsensitive)
        || (address.size() > 2 && address[1] == u':' && address[0].isLetter());
}

bool HtmlSiteLinks::HasPageExtension(const QString& address)
{
    // Fragment and query must go before the suffix is read: "a.php?x=1#top" becomes "a.php".
    QString path = WithoutFragment(address);
    qsizetype query = path.indexOf(u'?');
    if (query >= 0)
        path.truncate(query);
    QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList kPages{QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("asp"),
                                    QStringLiteral("php"), QStringLiteral("xhtml"), QStringLiteral("jsp"),
                                    QStringLiteral("pl"), QStringLiteral("shtml"), QStringLiteral("aspx")};
    return kPages.contains(suffix);
}

QString HtmlSiteLinks::SiteRoot(const QString& address)
{
    if (IsLocal(address)) {
        QString path = address.startsWith(u"file:", Qt::CaseInsensitive) ? QUrl(address).toLocalFile() : address;
        if (path.isEmpty())
            return {};
        QFileInfo info(path);
        // A path that is not an existing folder is taken as a file and gives its parent folder.
        return QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    }
    QUrl url(address);
    QString scheme = url.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    QString root = scheme + QStringLiteral("://") + url.host().toLower();
    // A port counts just when the address spells it out, so port 8080 and no port make separate
    // roots.
    if (url.port() != -1)
        root += u':' + QString::number(url.port());
    return root;
}

void HtmlSiteLinks::AddRoot(const QString& address)
{
    QString root = SiteRoot(address);
    if (!root.isEmpty())
        m_roots.insert(root);
}

bool HtmlSiteLinks::OnSite(const QString& address) const
{
    if (IsLocal(address)) {
        QString path = address.startsWith(u"file:", Qt::CaseInsensitive) ? QUrl(address).toLocalFile() : address;
        if (path.isEmpty())
            return false;
        // Cleaning first folds "..": "/site/../b" becomes "/b", outside "/site". The slash added
        // to the root below keeps "/site2" from matching "/site".
        QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        // Inside a local root's folder tree; a web site never reaches files.
        for (const QString& root : m_roots)
            if (root.startsWith(u'/') && (clean == root || clean.startsWith(root + u'/')))
                return true;
        return false;
    }
    QString root = SiteRoot(address);
    return !root.isEmpty() && m_roots.contains(root);
}

bool HtmlSiteLinks::Belongs(const QString& link, const QString& base, const QStringList& listed) const
{
    if (link.isEmpty() || link.compare(base, Qt::CaseInsensitive) == 0)
        return false;
    if (link.left(10).compare(QStringLiteral("javascript"), Qt::CaseInsensitive) == 0)
        return false;
    if (!OnSite(link))
        return false;
    if (IsLocal(link) && !HasPageExtension(link))
        return false;
    QString bare = WithoutFragment(link);
    if (bare.compare(WithoutFragment(base), Qt::CaseInsensitive) == 0)
        return false;
    // The link is compared without its fragment, so entries of the list must be kept without
    // theirs to be recognised.
    for (const QString& item : listed)
        if (item.compare(bare, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}
