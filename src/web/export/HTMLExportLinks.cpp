/*
 * Turns the links of a page into the href, target and attribute text that go into its tags, and
 * escapes text for the place where it is written. ResolveHyperlink is the centre: it picks the
 * address by the link's type and hands navigation relations to ResolveRelationLink and feed
 * references to ResolveRSSFeedLink. A relation that lands on an external entry of the site tree
 * goes back into ResolveHyperlink with that entry's own link. Relative addresses are worked out
 * from the page being written, so the current page, its node and its paths must be set first.
 */
#include "web/export/HTMLExport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QUrl>
#include <atomic>
#include <limits>
#include <functional>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "web/objects/NavBarObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "document/IDocumentHost.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "web/export/visitors/FeedLinkVisitor.h"
#include "document/web/HtmlTempExportData.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/VCAppRegistry.h"
#include "web/export/FileFolder.h"
#include "web/export/InstallOffersECommerce.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/KeptMasterOffsets.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebEditCommandOffsitePage.h"
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCRC32.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/common/VCExportTime.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExportFile.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "web/export/visitors/HTMLExportGlyphObjectVisitor.h"
#include "web/export/visitors/HTMLExportSimpleTableVisitor.h"
#include "web/export/visitors/HTMLExportTableVisitor.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HTMLExportFeedFiles.h"
#include "web/export/RobotsSitemapWriter.h"
#include "web/export/HtmlEscape.h"
#include "web/export/FeedSubscribeAddress.h"
#include "web/export/OutputPathGuard.h"

// How the exporter escapes what it writes and resolves the links of a page.

namespace {

// The relation link "back" is the browser's own history.
constexpr const char16_t* kHistoryBackUrl = u"javascript:history.back()";
// The user-detail fields that hold e-mail addresses.
constexpr int kUserEmailField = 8;

constexpr int kUserHomeEmailField = 19;

} // namespace

// --- escaping

CString HTMLExport::EscapeAttribute(const CString& text) const
{
    return EscapeForContext(text, EscapeContext::Attribute, GetCodePage());
}

// Escapes an address for a quoted attribute, with the warning list at hand for what the escaping
// has to report. The back link must match kHistoryBackUrl character for character to pass through
// unchanged.
CString HTMLExport::EscapeUrlAttribute(const CString& url) const
{
    // The back link is the resolver's own script, the one it ever writes.
    if (url == CString(kHistoryBackUrl))
        return url;
    return EscapeForContext(url, EscapeContext::Url, GetCodePage(), *m_pWarnings);
}

// --- links

CString HTMLExport::FormatPopupTarget(const Hyperlink* link, const CString& target) const
{
    // A null link, or one without pop-up settings of its own, takes the features of a default
    // WebPopupInfo.
    const WebPopupInfo* popup = link ? link->GetPopupInfo() : nullptr;
    const CString features = popup ? popup->GetFeatures() : WebPopupInfo().GetFeatures();
    // The window name stands in a script string inside the attribute.
    const CString name = EscapeForContext(target, EscapeContext::ScriptString, GetCodePage());
    CString attributes;
    // The name is escaped twice, for the script string first and for the attribute second, because
    // the browser undoes them in the opposite order: it reads the attribute, then runs the script.
    // The returned false keeps the link from also being followed in the ordinary way. The text has
    // no leading space; ResolveHyperlink adds it.
    attributes.Format(u"target=\"%s\" onclick=\"window.open(this.href,'%s','%s').focus(); return false;\"",
                      EscapeAttribute(target), EscapeAttribute(name), features);
    return attributes;
}

// Finds the address of the page that stands in the given relation to the current node. The result
// is empty when there is no such page, for instance NavLeft on a first sibling or NavUp on a page
// directly below the root. Only a relation that leads to an external link changes target.
CString HTMLExport::ResolveRelationLink(int relation, CString& target, CString& attributes, WebEditCommand* command,
                                        bool keepAsTyped, bool absolute)
{
    // Needs no node, so it also works where m_pCurrentNode is null.
    if (relation == Hyperlink::NavPrevious)
        return CString(kHistoryBackUrl);
    Tree* node = m_pCurrentNode;
    Tree* related = nullptr;
    if (node) {
        switch (relation) {
        case Hyperlink::NavUp:
            related = node->GetParent();
            break;
        case Hyperlink::NavDown:
            related = node->GetFirstChild();
            break;
        case Hyperlink::NavLeft:
            related = node->GetPreviousSibling();
            break;
        case Hyperlink::NavRight:
            related = node->GetNextSibling();
            break;
        default:
            break;
        }
    }
    // The cast of a null neighbour gives null as well, so a missing relative and a node that is no
    // WebTree leave by the same door.
    auto* site = dynamic_cast<WebTree*>(related);
    if (!site)
        return CString();
    if (auto* external = dynamic_cast<WebTreeExternalLink*>(site)) {
        const Hyperlink* own = external->GetHyperlink();
        CString href;
        // A relation that leads to another relation is not followed.
        if (own && own->GetType() != Hyperlink::NavElement) {
            // Taken into locals because only the target is handed on. The attribute text made for
            // the external link is dropped: the calling ResolveHyperlink builds its own after this
            // returns.
            CString ownTarget;
            CString ownAttributes;
            ResolveHyperlink(own, href, ownTarget, ownAttributes, command, keepAsTyped, absolute);
            target = ownTarget;
            (void)attributes;
        }
        return href;
    }
    // The site's root stands for no page.
    if (!site->GetParent())
        return CString();
    return MakeLinkUrl(GetTreeNodeFileName(site), m_Paths[PathPage], absolute || AbsoluteLinksApply(), false);
}

CString HTMLExport::GetRSSFeedOutputPath(const RSSFeed& feed) const
{
    return FeedSubscribeAddress::FeedPath(m_pDocument, feed);
}

// Gives the address of a feed from the reference a link holds. An unknown feed, or one without an
// output path, gives an empty string, which ResolveHyperlink reports as a link that leads nowhere.
CString HTMLExport::ResolveRSSFeedLink(const CString& reference, bool absolute)
{
    CString hash;
    int agent = RSSStandard;
    ParseRSSFeedLink(reference, hash, agent);
    const RSSFeed* feed = m_pDocument && !hash.IsEmpty() ? m_pDocument->FindRSSFeed(hash) : nullptr;
    const CString path = feed ? GetRSSFeedOutputPath(*feed) : CString();
    if (path.IsEmpty())
        return CString();
    const CString encoded = EncodeUrlPath(path);
    // The reader services need the feed's address on the site; without an
    // absolute site address the link leads to the feed itself.
    const CString siteAddress = FeedSubscribeAddress::NeedsSiteAddress(agent) ? MakeSiteUrl(encoded) : CString();
    // Empty for two reasons: the agent can do with the feed file itself, or no site address could
    // be made. Both end in a link to the file, relative unless absolute is set.
    if (siteAddress.IsEmpty()) {
        if (absolute)
            m_bOutsideLinkWritten = true;
        return MakeLinkUrl(encoded, EncodeUrlPath(m_Paths[PathPage]), absolute, false);
    }
    m_bOutsideLinkWritten = true;
    return FeedSubscribeAddress::ForAgent(agent, siteAddress);
}

// Writes a link element into the head for each feed that the page or one of its masters links to.
// The visitor gathers the links first and the loop then goes through the document's feeds, so a
// feed linked five times is still announced once, in the document's order.
void HTMLExport::WriteFeedLinks(Spread* page, const std::vector<Spread*>& masters)
{
    const CRSSFeeds* feeds = m_pDocument ? m_pDocument->GetRSSFeeds() : nullptr;
    if (!m_pPageTarget || !page || !feeds || feeds->GetFeedCount() == 0)
        return;
    FeedLinkVisitor links(m_pDocument);
    {
        // The lock covers only the walk over the page and its masters, which other page writers
        // may be reading too; resolving and writing happen after it is released.
        std::unique_lock<SpinningRecursiveMutex> drawing(HTMLExportVisitor::GetDrawingLock());
        page->WalkVisitor(&links, true);
        for (Spread* master : masters)
            if (master)
                master->WalkVisitor(&links, true);
    }
    for (int i = 0; i < feeds->GetFeedCount(); ++i) {
        const RSSFeed* feed = feeds->GetFeed(i);
        if (!feed || !links.LinksTo(feed->GetHash()))
            continue;
        // The standard agent is asked for whatever agent the links on the page name, since they
        // are matched by the feed's hash alone.
        const CString href = ResolveRSSFeedLink(MakeRSSFeedLink(feed->GetHash(), RSSStandard), false);
        if (href.IsEmpty())
            continue;
        const RSSChannel* channel = feed->GetChannel(0);
        m_pPageTarget->WriteFormat(
            u"<link rel=\"alternate\" type=\"application/rss+xml\" title=\"%s\" href=\"%s\">\r\n",
            EscapeAttribute(channel ? channel->m_strTitle : CString()), EscapeAttribute(href));
    }
}

// Fills href, target and attributes for a link and returns whether there is an address. href comes
// back without attribute escaping, which is left to the caller, while attributes is ready to be
// written. A false result can still come with attributes, as for a link that has an access key but
// no address. File links have a side effect: the file is copied into the output.
bool HTMLExport::ResolveHyperlink(const Hyperlink* link, CString& href, CString& target, CString& attributes,
                                  WebEditCommand* command, bool keepAsTyped, bool absolute)
{
    href.Empty();
    target.Empty();
    attributes.Empty();
    if (!link)
        return false;
    const bool published = IsPublishedOutput();
    // The argument forces full addresses in any mode; the document's and the link's own settings
    // count only in published output.
    const bool makeAbsolute =
        absolute || (published && ((m_pDocument && m_pDocument->GetKeyValues().m_bForceAbsoluteLinks)
                                   || link->m_bForceAbsolute));
    HyperlinkTarget linkTarget = link->m_Target;
    target = linkTarget.GetTargetString();
    switch (link->GetType()) {
    case Hyperlink::InternetPage: {
        href = link->GetURL();
        if (!keepAsTyped) {
            const QUrl url = QUrl::fromUserInput(href.ToQString());
            // Only an address without a scheme is completed, so a bare host name gets http in
            // front while one typed with its scheme stays exactly as typed.
            if (QUrl(href.ToQString()).scheme().isEmpty() && url.isValid()) {
                href = CString(url.toString(QUrl::FullyEncoded));
                m_bOutsideLinkWritten = true;
            }
        }
        break;
    }
    case Hyperlink::SitePage: {
        const int page = link->GetLinkPage();
        if (linkTarget.GetTargetType() == 5 && page == m_nCurrentPageIndex)
            target.Empty();
        href = MakeLinkUrl(EncodeUrlPath(GetPageFileName(page)), EncodeUrlPath(m_Paths[PathPage]), makeAbsolute,
                           false);
        if (makeAbsolute)
            m_bOutsideLinkWritten = true;
        break;
    }
    case Hyperlink::Email: {
        href = link->GetEmail();
        if (!href.ToQString().startsWith(u"mailto:", Qt::CaseInsensitive))
            href = CString(u"mailto:") + href;
        target.Empty();
        break;
    }
    case Hyperlink::Anchor: {
        int page = 0;
        CString name;
        link->ParseAnchor(page, name);
        CString pageUrl;
        // An anchor on the page being written needs only its name: from page 2, anchor top on page
        // 2 gives #top, while the same anchor on page 3 gives that page's address followed by
        // #top.
        if (makeAbsolute || page != m_nCurrentPageIndex)
            pageUrl = MakeLinkUrl(EncodeUrlPath(GetPageFileName(page)), EncodeUrlPath(m_Paths[PathPage]),
                                  makeAbsolute, false);
        href.Format(u"%s#%s", pageUrl, EncodeUrlPath(name));
        break;
    }
    case Hyperlink::Image:
        href = link->GetText();
        break;
    case Hyperlink::File: {
        // The linked file goes into the site under its output record; one
        // that cannot be copied is said in the warnings.
        const ResourceOutputPair pair(Kernel::CPtr<VorelGDI::DocResource>(link->GetLinkFile()),
                                      &link->GetOutputFile());
        const CString written = CopyResourcePair(pair, command, WebExportWarningList::kRenamedText, command);
        CString path;
        // The file is recorded as written only when its name leads to an allowed output path; the
        // link itself needs just the name.
        if (!written.IsEmpty() && GetOutputPath(written, path))
            AddWrittenFile(path);
        if (!written.IsEmpty())
            href = MakeResourceUrl(
                MakeLinkUrl(EncodeUrlPath(written), EncodeUrlPath(m_Paths[PathPage]), makeAbsolute, false));
        break;
    }
    case Hyperlink::HtmlPageItem: {
        if (WebTreeHtmlPage* item = FindHtmlPageNode(m_pDocument, link->GetLinkPage()))
            href = MakeLinkUrl(EncodeUrlPath(item->GetOutputFile().GetStoredPathName()),
                               EncodeUrlPath(m_Paths[PathPage]), makeAbsolute, false);
        break;
    }
    case Hyperlink::ECommerce:
        if (InstallOffersECommerce()) {
            href = link->GetECommActionUrl(m_pDocument, target);
            m_bOutsideLinkWritten = true;
        }
        break;
    case Hyperlink::NavElement:
        // absolute is passed on rather than makeAbsolute because ResolveRelationLink adds its own
        // AbsoluteLinksApply test.
        href = ResolveRelationLink(link->GetNavAction(), target, attributes, command, keepAsTyped, absolute);
        if (link->GetNavAction() == Hyperlink::NavPrevious)
            target.Empty();
        break;
    case Hyperlink::UserDetails: {
        const CString value = GlyphFieldUserDetails::GetCurrentValueOfKind(link->GetUserDataIndex());
        // The two e-mail fields become a mail address with the link's text directly behind it.
        // Other fields are taken as web addresses and give no link when empty.
        if (link->GetUserDataIndex() == kUserEmailField || link->GetUserDataIndex() == kUserHomeEmailField) {
            href = CString(u"mailto:") + value + link->GetText();
            target.Empty();
        } else if (!value.IsEmpty()) {
            href = MakeBrowserUrl(value);
            m_bOutsideLinkWritten = true;
        }
        break;
    }
    case Hyperlink::SmartObject: {
        href = link->GetText();
        if (!keepAsTyped && !href.IsEmpty()) {
            const QUrl url = QUrl::fromUserInput(href.ToQString());
            if (QUrl(href.ToQString()).scheme().isEmpty() && url.isValid()) {
                href = CString(url.toString(QUrl::FullyEncoded));
                m_bOutsideLinkWritten = true;
            }
        }
        break;
    }
    case Hyperlink::RssFeed:
        href = ResolveRSSFeedLink(link->GetRSSFeed(), makeAbsolute);
        break;
    case Hyperlink::HostedFeed:
        href = link->GetText();
        m_bOutsideLinkWritten = true;
        break;
    default:
        break;
    }
    // Comes after the switch so that it overrides each type: in this mode a link that could not be
    // resolved also gets # and the method returns true.
    if (m_nMode == ModeNavBarPreview) {
        href = CString(u"#");
        target.Empty();
    }
    // New and named windows with a pop-up size open through a script the
    // pop-up settings give; only the plain target is written here.
    const int targetType = linkTarget.GetTargetType();
    const bool window = targetType == HyperlinkTarget::New || targetType == HyperlinkTarget::Named;
    const bool plainTarget = !window || link->GetPopupType() == Hyperlink::PopupNoSize;
    // Links to images get neither target nor pop-up script. They do get the access key below.
    if (link->GetType() == Hyperlink::Image)
        ;
    else if (plainTarget && !target.IsEmpty() && target.CompareNoCase(CString(u"_self")) != 0)
        attributes.Format(u" target=\"%s\"", EscapeAttribute(target));
    else if (window && link->GetPopupType() == Hyperlink::PopupFixed)
        attributes = u" " + FormatPopupTarget(link, target);
    // With a target before it the text reads target, space, accesskey; alone it starts without a
    // space. Callers that append it to a tag must allow for both forms.
    if (link->m_cAccessKey != 0) {
        if (!attributes.IsEmpty())
            attributes += u" ";
        attributes.AppendFormat(u"accesskey=\"%s\"", EscapeAttribute(CString(QString(QChar(link->m_cAccessKey)))));
    }
    return !href.IsEmpty();
}
