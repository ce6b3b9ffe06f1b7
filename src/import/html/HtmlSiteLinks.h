#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Which links of an imported page belong to the site being imported. A
// link belongs when its host (scheme and port kept) is one of the site's
// roots, compared without case; a local page's links belong when they stay
// inside the folder tree of the source.
class HtmlSiteLinks
{
public:
    // The root of an address: "scheme://host[:port]" in lower case for web
    // addresses, the folder for a local path; empty for anything else.
    static QString SiteRoot(const QString& address);
    // A local path, a file address or a drive path: no web address.
    static bool IsLocal(const QString& address);
    // Web and page extensions, the query ignored.
    static bool HasPageExtension(const QString& address);
    static QString WithoutFragment(const QString& address);

    void AddRoot(const QString& address);
    bool HasRoots() const { return !m_roots.isEmpty(); }
    // Whether the link from the page at base is one to follow: not the page
    // itself, on the site, no script or other opaque address, a page when
    // local, not listed yet.
    bool Belongs(const QString& link, const QString& base, const QStringList& listed) const;
    // Whether the address is on the site at all (for files the site holds).
    bool OnSite(const QString& address) const;

private:
    QSet<QString> m_roots;
};
