/*
 * Walks the document and replaces one folder path by another wherever a file reference stores it.
 * The base walk reports pages, objects, links and resources to the Add and Visit methods, which
 * bring each reference to UpdateOutputFile, the one virtual place where a path is changed and
 * counted. References that can be reached directly are changed in place; links, page sounds and
 * text attributes are copied, changed and put back if the path differs. A derived visitor can
 * override UpdateOutputFile and use the same walk for another rule.
 */
#include "document/web/WebFileDirUpdateVisitor.h"

#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/DocAsset.h"
#include "document/web/DocAssetManager.h"
#include "document/web/IWebFolderReferences.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/visitors/RSSFeedVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"

WebFileDirUpdateVisitor::WebFileDirUpdateVisitor(DornelDoc& document, const CString& oldPath,
                                                 const CString& newPath)
    : WebFileVisitor(&document), m_Document(document), m_strOldPath(oldPath), m_strNewPath(newPath)
{
    // A reference on a layer that does not print, or on a spread the walk would otherwise pass
    // over, stores the old path just the same, so the walk must take these in.
    SetSkipNonPrintingLayers(false);
    SetWalkEverySpread();
}

void WebFileDirUpdateVisitor::UpdateOutputFile(WebSiteDirectoryConnection& file) const
{
    const CString& saved = file.GetSavedPath();
    // The match is on text alone, so the old path must end where a folder name ends: "img" would
    // also match "imgs/". An empty old path changes nothing, as it would match everything.
    if (m_strOldPath.IsEmpty() || saved.GetLength() < m_strOldPath.GetLength() ||
        saved.Left(m_strOldPath.GetLength()) != m_strOldPath)
        return;
    // Replacing "images/" by "pics/" turns "images/a/" into "pics/a/": the first 7 characters go
    // and the rest is kept.
    file.SetSavedPath(m_strNewPath + saved.Mid(m_strOldPath.GetLength()));
    ++m_nUpdated;
}

int WebFileDirUpdateVisitor::Run()
{
    // The shared script's place stays set whether or not a bar uses it now.
    if (WebOutputFile* navTree = m_Document.GetGlobalNavTreeOutputFile())
        UpdateOutputFile(*navTree);
    return WebFileVisitor::Run();
}

// The walk here makes no file-tree items (they live above this library):
// every report arrives without one.
void WebFileDirUpdateVisitor::AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem*)
{
    if (outputFile)
        UpdateOutputFile(*outputFile);
}

void WebFileDirUpdateVisitor::AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item)
{
    // The user's output file names the picture only while the settings say
    // so; otherwise it is a leftover that publishes nothing.
    if (exportInfo && exportInfo->GetWebPictureOption() == WebExportInfo::PictureUserName)
        AddOutputFile(&exportInfo->GetUserOutputFile(), item);
}

// Works on a copy and sets it on the link when the path has changed, so other links are not
// written to. Callers may pass null for a link that is not there.
void WebFileDirUpdateVisitor::UpdateLinkFile(Hyperlink* link) const
{
    if (!link)
        return;
    WebOutputFile file(link->GetOutputFile());
    const CString before = file.GetSavedPath();
    UpdateOutputFile(file);
    if (file.GetSavedPath() != before)
        link->SetOutputFile(file);
}

void WebFileDirUpdateVisitor::AddPageHtmlFile(Spread* page)
{
    if (WebPageProperties* properties = page ? page->GetPageProperties() : nullptr)
        UpdateOutputFile(properties->GetDirectoryConnection());
}

void WebFileDirUpdateVisitor::AddPageSound(Spread* page)
{
    WebPageProperties* properties = page ? page->GetPageProperties() : nullptr;
    if (!properties)
        return;
    ResourceOutputPair sound(properties->GetSound());
    // Taken as a copy, because UpdateOutputFile changes the pair in place and the old path would
    // be lost for the comparison.
    const CString before = sound.GetOutputFile().GetSavedPath();
    UpdateOutputFile(sound.GetOutputFile());
    if (sound.GetOutputFile().GetSavedPath() != before)
        properties->SetSound(sound);
}

void WebFileDirUpdateVisitor::AddPageRedirect(Spread* page)
{
    if (WebPageProperties* properties = page ? page->GetPageProperties() : nullptr)
        UpdateLinkFile(properties->GetRedirectLink());
}

void WebFileDirUpdateVisitor::AddFavIcon()
{
    if (ResourceOutputPair* icon = m_Document.GetFavIcon())
        UpdateOutputFile(icon->GetOutputFile());
}

void WebFileDirUpdateVisitor::AddSiteResources()
{
    if (ResourceOutputPairList* list = m_Document.GetSiteResources())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            if (ResourceOutputPair* pair = (*list)[i])
                UpdateOutputFile(pair->GetOutputFile());
}

namespace {

// The links of the site's feeds, handed to the folder update one by one.
class FeedLinkFiles : public RSSFeedVisitor
{
public:
    explicit FeedLinkFiles(const WebFileDirUpdateVisitor& update) : m_update(update) {}

    int VisitFeed(RSSFeed& feed) override
    {
        // The feed's own file is changed in place, while the links of channels and items go
        // through the copying UpdateLinkFile.
        m_update.UpdateOutputFile(feed.GetOutputFile());
        return RSSFeedVisitor::VisitFeed(feed);
    }
    int VisitChannel(RSSChannel& channel) override
    {
        m_update.UpdateLinkFile(channel.m_pSiteLink.get());
        m_update.UpdateLinkFile(channel.m_pImage.get());
        return RSSFeedVisitor::VisitChannel(channel);
    }
    int VisitItem(RSSItem& item) override
    {
        m_update.UpdateLinkFile(item.m_pItemLink.get());
        m_update.UpdateLinkFile(item.m_pEnclosure.get());
        return 0;
    }

private:
    const WebFileDirUpdateVisitor& m_update;
};

} // namespace

void WebFileDirUpdateVisitor::AddRSSFeeds()
{
    if (const CRSSFeeds* feeds = m_Document.GetRSSFeeds()) {
        FeedLinkFiles links(*this);
        feeds->Accept(links);
    }
}

void WebFileDirUpdateVisitor::AddSitemap()
{
    if (WebOutputFile* sitemap = m_Document.GetSitemapOutputFile())
        UpdateOutputFile(*sitemap);
}

void WebFileDirUpdateVisitor::AddOffsitePage(WebTreeExternalLink* node)
{
    if (node)
        UpdateLinkFile(node->GetHyperlink());
}

void WebFileDirUpdateVisitor::AddObjectPicture(DrawObject* object, VorelGDI::DocResource*)
{
    // The result may be null, which AddExportInfoFile accepts. The picture itself is not needed,
    // just the settings that name its file.
    if (object)
        AddExportInfoFile(object->GetWebExportInfo(false), nullptr);
}

void WebFileDirUpdateVisitor::AddObjectLinkFiles(DrawObject* object)
{
    if (!object)
        return;
    UpdateLinkFile(object->GetHyperlink());
    for (int i = 0; i < object->GetIndexedHyperlinkCount(); ++i)
        UpdateLinkFile(object->GetIndexedHyperlink(i));
    // The installed references get this visitor, so the places they hand back pass through the
    // same UpdateOutputFile, including an override of it.
    if (IWebFolderReferences* references = IWebFolderReferences::Get())
        references->UpdateObject(*object, *this);
}

void WebFileDirUpdateVisitor::AddDocAssets()
{
    IWebFolderReferences* references = IWebFolderReferences::Get();
    DocAssetManager* assets = DocAssetManager::Of(&m_Document);
    // Assets are reached through the installed references alone, so without them there is nothing
    // to do here.
    if (!references || !assets)
        return;
    // Held: the list must not move under the walk.
    const std::vector<Kernel::CPtr<DocAsset>> held(assets->GetAssets().begin(), assets->GetAssets().end());
    for (const Kernel::CPtr<DocAsset>& asset : held)
        if (asset)
            references->UpdateAsset(*asset, *this);
}

void WebFileDirUpdateVisitor::AddHtmlCodeResources(DrawObject*, HTMLAnnotationListOwner* owner)
{
    // A null owner ends the loop before its first step, so objects without HTML code need no test
    // by the caller.
    for (int i = 0; owner && i < owner->GetResourceCount(); ++i)
        if (ResourceOutputPair* pair = owner->GetResource(i))
            UpdateOutputFile(pair->GetOutputFile());
}

void WebFileDirUpdateVisitor::AddGlyphObjectFiles(const Story::CLogPos& position)
{
    // An object set in the text is found by its position, then gets the same three steps for its
    // picture, code resources and links.
    DrawObject* object = InlineObjectAt(position);
    AddObjectPicture(object, nullptr);
    AddHtmlCodeResources(object, DrawObjectAnnotations::Of(object));
    AddObjectLinkFiles(object);
}

void WebFileDirUpdateVisitor::VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                                            const HyperLinkAttProxy& link)
{
    // Other kinds of link have no target file of their own to move.
    if (link.GetType() != Story::GlyphHyperLink::File)
        return;
    ResourceOutputPair target(link.GetTargetFile());
    const CString before = target.GetOutputFile().GetSavedPath();
    UpdateOutputFile(target.GetOutputFile());
    // Leaving here spares the text a command that would apply an equal attribute.
    if (target.GetOutputFile().GetSavedPath() == before)
        return;
    // The link passed in is const and belongs to the text, so a changed copy takes its place
    // through a delta. The delta holds the hyperlink attribute alone, and the selection limits it
    // to the link's own range from start to end.
    auto* copy = new HyperLinkAttProxy(link);
    copy->SetTargetFile(target);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(copy));
    Story::CSelection selection(start, end);
    // The command is a local object, run at once and gone when the method returns, so nothing here
    // keeps it for a later undo.
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
}
