/*
 * Turns a feed into the address that a link to it carries. The feed's web path is found first,
 * then joined to the site address, and that absolute address is finally wrapped for a reader
 * service or the podcast agent. No state is kept between these steps, and an empty string from
 * either of the first two means there is no address to link to.
 */
#include "web/export/FeedSubscribeAddress.h"

#include <QRegularExpression>
#include <QUrl>

#include "document/DornelDoc.h"
#include "model/ModelServices.h"
#include "model/links/RSSFeed.h"
#include "model/links/PodcastAgent.h"
#include "platform/common/VCAttributesMgr.h"
#include "web/export/HTMLExport.h"
#include "web/export/OutputPathGuard.h"

namespace {

// The reader services' hosts are settings.
CString ReaderHost(const char16_t* key, const char16_t* fallback)
{
    // Without application attributes the fallback host is returned as it stands.
    CString host(fallback);
    if (VCAttributesMgr* settings = ModelServices::GetAppAttributes())
        settings->Get(CString(key), host);
    return host;
}

} // namespace

bool FeedSubscribeAddress::NeedsSiteAddress(int agent)
{
    // A range test, so it relies on the enumerators from GoogleReader to ITunes being consecutive.
    return agent >= GoogleReader && agent <= ITunes;
}

CString FeedSubscribeAddress::FeedPath(DornelDoc* document, const RSSFeed& feed)
{
    if (feed.GetOutputFile().GetName().IsEmpty() || !document)
        return CString();
    const CString path = feed.GetOutputFile().GetPathName(document->GetWebRootDir(),
                                                          HTMLExport::GetNamingOptions(document), CString());
    // A name that is not one valid file name leaves no file to point at.
    return path.IsEmpty() || path.ToQString().endsWith(u'/') ? CString() : path;
}

CString FeedSubscribeAddress::JoinSiteUrl(const CString& siteUrl, const CString& relative)
{
    if (!OutputPathGuard::IsAbsoluteSiteAddress(siteUrl))
        return CString();
    QString base = siteUrl.ToQString().trimmed();
    // Resolving replaces whatever follows the last slash: a base ending in "/site" joined with
    // "feed.xml" would give "/feed.xml", while "/site/" gives "/site/feed.xml".
    if (!base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'/';
    const QUrl combined = QUrl(base).resolved(QUrl(relative.ToQString()));
    // The limit counts characters after encoding, where a space takes three.
    return CString(combined.toString(QUrl::FullyEncoded).left(2084));
}

CString FeedSubscribeAddress::ForAgent(int agent, const CString& feedAddress)
{
    // The feed's address is one query value of the service's address.
    const CString query = CString(QString::fromLatin1(QUrl::toPercentEncoding(feedAddress.ToQString(), ":/")));
    switch (agent) {
    case GoogleReader:
        return CString(u"http://") + ReaderHost(u"Google Reader Host", u"fusion.google.com") +
               CString(u"/add?feedurl=") + query;
    case MyYahoo:
        return CString(u"http://") + ReaderHost(u"My Yahoo Host", u"add.my.yahoo.com") + CString(u"/rss?url=") +
               query;
    case ITunes: {
        QString rest = feedAddress.ToQString();
        rest.remove(QRegularExpression(QStringLiteral("^https?:/*"), QRegularExpression::CaseInsensitiveOption));
        return CString(u"itpc://") + CString(rest);
    }
    default:
        return feedAddress;
    }
}
