/*
 * Finds the files a web publish of the document involves and makes a row for them. An Add or Visit
 * method looks at one source, such as a page's background or an object's link, and passes a new
 * row to AddOutputFile or AddExportInfoFile together with the output file or settings that place
 * it. Exported pictures go through HasExportFile first, which rejects those without a name and
 * remembers the name it resolved. FolderOf tells which folder a file belongs to, with an exception
 * that AddNavTree switches on for a single call. The global navigation tree is shared by many
 * bars, so a flag keeps it to one row.
 */
#include "web/publish/WebFileItemVisitor.h"

#include "document/DornelDoc.h"
#include "document/web/DocAssetManager.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/Spread.h"
#include "model/merge/MergeObject.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/DocResource.h"
#include "web/forms/WebFormObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/publish/NavBarOptionPictureWalk.h"
#include "web/publish/WebFileTreeItemAnimMarqueeHyperlinkedFile.h"
#include "web/publish/WebFileTreeItemAnimMarqueeLinkedDbFile.h"
#include "web/publish/WebFileTreeItemAnimatedGIF.h"
#include "web/publish/WebFileTreeItemAnnoResource.h"
#include "web/publish/WebFileTreeItemAnnoResourceGlyphObject.h"
#include "web/publish/WebFileTreeItemBkImage.h"
#include "web/publish/WebFileTreeItemBkSound.h"
#include "web/publish/WebFileTreeItemCustomNavBarHyperlinkedFile.h"
#include "web/publish/WebFileTreeItemDrawObject.h"
#include "web/publish/WebFileTreeItemFavIcon.h"
#include "web/publish/WebFileTreeItemFormScript.h"
#include "web/publish/WebFileTreeItemGlobalNavTree.h"
#include "web/publish/WebFileTreeItemGlyphObject.h"
#include "web/publish/WebFileTreeItemHyperlinkedFile.h"
#include "web/publish/rss/WebFileTreeItemRSSChannelImage.h"
#include "web/publish/rss/WebFileTreeItemRSSFeed.h"
#include "web/publish/rss/WebFileTreeItemRSSItemEnclosure.h"
#include "web/publish/WebFileTreeItemHyperlinkedImage.h"
#include "web/publish/WebFileTreeItemHyperlinkedTextFile.h"
#include "web/publish/WebFileTreeItemIFrame.h"
#include "web/publish/WebFileTreeItemJavaAppletClass.h"
#include "web/publish/WebFileTreeItemJavaAppletResource.h"
#include "web/publish/WebFileTreeItemLinkedDbFile.h"
#include "web/publish/WebFileTreeItemNavTree.h"
#include "web/publish/WebFileTreeItemNavTreeHyperlinkedFile.h"
#include "web/publish/WebFileTreeItemOffsitePage.h"
#include "web/publish/WebFileTreeItemPVRolloverResource.h"
#include "web/publish/WebFileTreeItemPopupRolloverResource.h"
#include "web/publish/WebFileTreeItemRedirect.h"
#include "web/publish/WebFileTreeItemRobot.h"
#include "web/publish/WebFileTreeItemRolloverResource.h"
#include "web/publish/WebFileTreeItemSchemeBkImage.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionBackgroundImage.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionImage.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionSlidingDoors.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStyleBackgroundImage.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStyleImage.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStyleSlidingDoors.h"
#include "web/publish/WebFileTreeItemSiteResource.h"
#include "web/publish/WebFileTreeItemSitemap.h"
#include "web/publish/WebFileTreeItemSound.h"
#include "web/publish/WebFileTreeItemSpread.h"
#include "web/publish/WebFileTreeItemVideo.h"
#include "web/publish/WebFileTreeItemVideoResource.h"
#include "web/publish/WebFileTreeItemWebFormRedirectLink.h"

namespace {

constexpr int kFileLink = 4;
// The site's search-engine flags that ask for robots.txt and sitemap.xml.
constexpr int kRobotsFlag = 4;
// Both flags are single bits tested with &: a value of 12 asks for both files, 8 for the sitemap
// alone and 4 for robots.txt alone.
constexpr int kSitemapFlag = 8;
// Bar kinds that carry their own tree rather than the site's.
constexpr int kOwnTreeBarFirst = 9;
// Both ends belong to the range: kinds 9 and 10 do not bring in the global tree's row, while 8 and
// 11 do.
constexpr int kOwnTreeBarLast = 10;

// A true result also means that the link is not null, so callers test what a getter returned and
// then dereference it without a check of their own.
bool IsFileLink(const Hyperlink* link)
{
    return link && link->GetType() == kFileLink && link->GetLinkFile();
}

// An image link publishes a picture of its own only under a name it was
// given.
bool IsNamedImageLink(const Hyperlink* link)
{
    return link && link->GetType() == Hyperlink::Image && !link->GetOutputFile().GetName().IsEmpty();
}

// Whether the object lies in a repeating data-merge area bound to a data
// source: only there does a database link publish files.
bool InBoundMergeArea(const DrawObject* object)
{
    // The search starts at the object itself and goes outwards, and the first merge object met
    // decides. An object in an unbound area that lies inside a bound one therefore gives false.
    for (const DrawObject* node = object; node; node = node->GetParentDrawObject())
        if (const MergeObject* merge = node->GetMergeObject())
            return merge->GetProvider() != nullptr;
    return false;
}

// Each published picture of the options as a row of the owner's three
// kinds, placed by the user output file of its settings.
template <typename ImageRow, typename BackgroundRow, typename DoorsRow, typename Owner>
void AddNavBarPictures(WebFileItemVisitor& visitor, DornelDoc* document, Owner* owner,
                       const ScriptNavBarOptionTree* options)
{
    // The walk is asked for published options only, so a switch adds the pictures of its chosen
    // branch and no others. The captured references are good because the walk runs to its end
    // before this function returns.
    const NavBarOptionPictureWalk walk(false, [&](NavBarOptionPictureWalk::Kind kind, WebExportInfo* settings,
                                                  VorelGDI::DocResource* picture, bool left) {
        // The check comes before the row is made, so a rejected picture leaves no row behind that
        // nobody owns.
        if (!settings || !visitor.HasExportFile(settings, picture))
            return;
        WebFileTreeItem* row = nullptr;
        // The cases cover each Kind, so row is set for whatever the walk reports. A Kind added
        // later needs a case here, or a null row would go to the visitor.
        switch (kind) {
        case NavBarOptionPictureWalk::Kind::Image:
            row = new ImageRow(document, owner, settings, picture);
            break;
        case NavBarOptionPictureWalk::Kind::Background:
            row = new BackgroundRow(document, owner, settings, picture);
            break;
        case NavBarOptionPictureWalk::Kind::SlidingDoors:
            row = new DoorsRow(document, owner, settings, picture, left);
            break;
        }
        visitor.AddOutputFile(&settings->GetUserOutputFile(), row);
    });
    walk.Run(options);
}

// The object is the one that carries the link, and the merge area is looked for around it. A
// database link elsewhere gets no row.
bool IsMergedDatabaseLink(const Hyperlink* link, const DrawObject* object)
{
    return link && link->GetType() == Hyperlink::DatabaseField && InBoundMergeArea(object);
}

// Display types that show no picture of their own: the object is played
// or linked without one.
bool ShowsPicture(int displayType)
{
    // False for 4, 5 and 6; 3 and 7 still give true.
    return displayType < 4 || displayType > 6;
}

// A link owns its output file and gives it out read-only; the walk's
// receivers may rewrite it in place.
WebSiteDirectoryConnection* OutputFileOf(const Hyperlink& link)
{
    // The address is that of the file inside the link, so a change made through it changes the
    // link itself, and it must not be used after the link is gone.
    return const_cast<WebOutputFile*>(&link.GetOutputFile());
}

} // namespace

// The methods here that call into the document test it for null first.
WebFileItemVisitor::WebFileItemVisitor(DornelDoc* document) : WebFileVisitor(document), m_pDocument(document)
{
}

// Whether the picture has a name to be published under: an empty resolved name means no file. The
// answer has a side effect, as the settings, the picture and the name are remembered for
// GetLastExportFileName.
bool WebFileItemVisitor::HasExportFile(const WebExportInfo* exportInfo,
                                       const VorelGDI::DocResource* resource) const
{
    // Replaced on every call, even when the name comes out empty, so a name left from an earlier
    // picture cannot be taken for this one's.
    m_LastExportFile = {exportInfo, resource,
                        WebFileTreeItemExportInfo::ResolveFileName(m_pDocument, exportInfo, resource)};
    return !m_LastExportFile.name.IsEmpty();
}

// Saves resolving a name again right after HasExportFile did so. The pointer leads into
// m_LastExportFile, whose text the next HasExportFile call replaces, so a caller that needs the
// name for longer must copy it. Null means that the pair asked for is not the last one checked.
const CString* WebFileItemVisitor::GetLastExportFileName(const WebExportInfo* exportInfo,
                                                         const VorelGDI::DocResource* resource) const
{
    // Both addresses must match, because the same picture can be used with other settings and then
    // have another name. A null picture never matches.
    const bool same = resource && m_LastExportFile.resource == resource &&
                      m_LastExportFile.exportInfo == exportInfo;
    return same ? &m_LastExportFile.name : nullptr;
}

// The folder a file is to be listed under, or null without a file or a document.
const WebSiteDirectory* WebFileItemVisitor::FolderOf(const WebSiteDirectoryConnection* file) const
{
    // Holds for the one file that AddNavTree has marked. If the document has no scripts folder,
    // the marked file is placed like the others, by the line below.
    if (file && file == m_pInScriptsFolder && m_pDocument && m_pDocument->GetWebScriptsDir())
        return m_pDocument->GetWebScriptsDir();
    return file && m_pDocument ? file->GetDirectory(m_pDocument->GetWebRootDir()) : nullptr;
}

void WebFileItemVisitor::AddPageHtmlFile(Spread* page)
{
    WebPageProperties* properties = page ? page->GetPageProperties() : nullptr;
    if (!properties || !m_pDocument)
        return;
    // Filled on first use in one pass, so that each page afterwards costs a look-up and not a
    // search through all spreads. It is not refilled here once it has entries, so the spreads must
    // keep their order while this visitor is in use.
    if (m_SpreadIndexes.empty())
        for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
            m_SpreadIndexes.emplace(m_pDocument->GetSpread(i), i);
    const auto found = m_SpreadIndexes.find(page);
    // A spread that is not in the document's list gets -1 and no row. Index 0 is the first page,
    // hence the test for 0 or more.
    const int index = found == m_SpreadIndexes.end() ? -1 : found->second;
    if (index >= 0)
        AddOutputFile(&properties->GetDirectoryConnection(),
                      new WebFileTreeItemSpread(m_pDocument, page, index));
}

void WebFileItemVisitor::AddPageSound(Spread* page)
{
    WebPageProperties* properties = page ? page->GetPageProperties() : nullptr;
    if (!properties || !properties->GetSound().GetResource())
        return;
    // The row knows which output file belongs to the page's sound, so it is made first and then
    // asked for it.
    auto* item = new WebFileTreeItemBkSound(m_pDocument, page);
    AddOutputFile(item->GetOutputFile(), item);
}

// Lists the file a page redirects to. A redirect to anything but a file gives no row, as there is
// nothing to publish for it.
void WebFileItemVisitor::AddPageRedirect(Spread* page)
{
    const WebPageProperties* properties = page ? page->GetPageProperties() : nullptr;
    const Hyperlink* redirect = properties ? properties->GetRedirectLink() : nullptr;
    if (IsFileLink(redirect))
        AddOutputFile(OutputFileOf(*redirect), new WebFileTreeItemRedirect(m_pDocument, page));
}

int WebFileItemVisitor::VisitFeed(RSSFeed& feed)
{
    // An unnamed feed gets no row of its own, but the base visit below is made all the same.
    if (!feed.GetOutputFile().GetName().IsEmpty())
        AddOutputFile(&feed.GetOutputFile(), new WebFileTreeItemRSSFeed(m_pDocument, &feed));
    return WebFileVisitor::VisitFeed(feed);
}

// The site link and the image are tested separately, so a channel can give no row, one or two
// before the base visit goes on.
int WebFileItemVisitor::VisitChannel(RSSChannel& channel)
{
    if (IsFileLink(channel.GetSiteLink()))
        AddOutputFile(OutputFileOf(*channel.GetSiteLink()), new WebFileTreeItemRSSChannelLink(m_pDocument, &channel));
    if (IsFileLink(channel.GetImage()))
        AddOutputFile(OutputFileOf(*channel.GetImage()), new WebFileTreeItemRSSChannelImage(m_pDocument, &channel));
    return WebFileVisitor::VisitChannel(channel);
}

// As for a channel, the two links are independent of each other. The visit ends here with 0 and
// does not go on to the base class.
int WebFileItemVisitor::VisitItem(RSSItem& item)
{
    if (IsFileLink(item.GetItemLink()))
        AddOutputFile(OutputFileOf(*item.GetItemLink()), new WebFileTreeItemRSSItemLink(m_pDocument, &item));
    if (IsFileLink(item.GetEnclosure()))
        AddOutputFile(OutputFileOf(*item.GetEnclosure()), new WebFileTreeItemRSSItemEnclosure(m_pDocument, &item));
    return 0;
}

void WebFileItemVisitor::AddPageBackground(Spread* spread)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    WebBackgroundInfo* background = properties ? properties->GetBackgroundInfo() : nullptr;
    // HasExportFile stands last for two reasons: it needs the image that the tests before it make
    // sure of, and the name it remembers must be that of the row added next.
    if (!background || !background->GetInUse() || !background->GetImage() ||
        !HasExportFile(&background->GetExportInfo(), background->GetImage().get()))
        return;
    AddExportInfoFile(&background->GetExportInfo(), new WebFileTreeItemBkImage(m_pDocument, spread));
}

// The scheme belongs to the document and not to a page, so this background is a single row however
// many pages show it.
void WebFileItemVisitor::AddSchemeBackground()
{
    ColourScheme* scheme = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    if (!scheme || !scheme->GetPictureBackground())
        return;
    WebExportInfo* info = &scheme->GetPictureBackgroundInfo().GetExportInfo();
    if (HasExportFile(info, scheme->GetPictureBackground()))
        AddExportInfoFile(info, new WebFileTreeItemSchemeBkImage(m_pDocument));
}

void WebFileItemVisitor::AddFavIcon()
{
    ResourceOutputPair* icon = m_pDocument ? m_pDocument->GetFavIcon() : nullptr;
    // A resource pair brings its own output file, which places the row, so no export settings are
    // looked up and HasExportFile is not needed.
    if (icon && icon->GetResource())
        AddOutputFile(&icon->GetOutputFile(), new WebFileTreeItemFavIcon(m_pDocument, &icon->GetOutputFile(),
                                                                         icon->GetResource().get()));
}

void WebFileItemVisitor::AddSiteResources()
{
    ResourceOutputPairList* list = m_pDocument ? m_pDocument->GetSiteResources() : nullptr;
    if (!list)
        return;
    // A pair without a resource has nothing to write and is passed over; the others are listed in
    // the order of the document's list.
    for (int i = 0; i < list->GetSize(); ++i)
        if (ResourceOutputPair* pair = list->GetAt(i); pair && pair->GetResource())
            AddOutputFile(&pair->GetOutputFile(), new WebFileTreeItemSiteResource(m_pDocument, pair));
}

void WebFileItemVisitor::AddSitemap()
{
    // The file is listed only if the site asks for it, even when the document has an output file
    // for it.
    if (!m_pDocument || !(m_pDocument->GetKeyValues().m_nWebSearchEngineFlags & kSitemapFlag))
        return;
    if (WebOutputFile* file = m_pDocument->GetSitemapOutputFile())
        AddOutputFile(file, new WebFileTreeItemSitemap(m_pDocument, file));
}

void WebFileItemVisitor::AddRobots()
{
    if (!m_pDocument || !(m_pDocument->GetKeyValues().m_nWebSearchEngineFlags & kRobotsFlag))
        return;
    // robots.txt always stands in the root: a file of no folder, which the
    // receiver must not keep.
    WebOutputFile inRoot;
    // The row is given the document alone and not the local file, which ends with this method.
    AddOutputFile(&inRoot, new WebFileTreeItemRobot(m_pDocument));
}

// The navigation trees among the document's assets, in the manager's order; the result is empty
// without a document or a manager. The entries hold their assets, so the caller can use them even
// if the manager's list changes.
std::vector<Kernel::CPtr<NavTreeDocAsset>> WebFileItemVisitor::NavTreeAssetsOf(DornelDoc* document)
{
    std::vector<Kernel::CPtr<NavTreeDocAsset>> trees;
    if (DocAssetManager* assets = document ? DocAssetManager::Of(document) : nullptr)
        for (const Kernel::CPtr<DocAsset>& asset : assets->GetAssets())
            if (auto* tree = dynamic_cast<NavTreeDocAsset*>(asset.get()))
                trees.emplace_back(tree);
    return trees;
}

void WebFileItemVisitor::AddDocAssets()
{
    DocAssetManager* assets = m_pDocument ? DocAssetManager::Of(m_pDocument) : nullptr;
    if (!assets)
        return;
    // Held: a row holds its asset, and the list must not move under the walk.
    std::vector<Kernel::CPtr<DocAsset>> held(assets->GetAssets().begin(), assets->GetAssets().end());
    for (const Kernel::CPtr<DocAsset>& asset : held) {
        // Assets of other kinds give no row here.
        if (auto* tree = dynamic_cast<NavTreeDocAsset*>(asset.get()))
            AddNavTree(tree);
        else if (auto* style = dynamic_cast<NavBarStyleDocAsset*>(asset.get()))
            AddNavBarStyleImages(style);
    }
}

// The rows have the bar as their owner, and the pictures come from the options stored in the bar
// itself. Those of a style are listed apart, by AddNavBarStyleImages.
void WebFileItemVisitor::AddNavBarOptionImages(ScriptNavBarObject* bar)
{
    if (bar)
        AddNavBarPictures<WebFileTreeItemScriptNavBarOptionImage, WebFileTreeItemScriptNavBarOptionBackgroundImage,
                          WebFileTreeItemScriptNavBarOptionSlidingDoors>(*this, m_pDocument, bar,
                                                                         bar->GetOptionTree());
}

// The same walk as for a bar's options, but with the style asset as the owner and the row types
// made for styles. A style asset without a style adds nothing.
void WebFileItemVisitor::AddNavBarStyleImages(NavBarStyleDocAsset* style)
{
    if (NavBarStyle* options = style ? style->GetStyle() : nullptr)
        AddNavBarPictures<WebFileTreeItemScriptNavBarStyleImage, WebFileTreeItemScriptNavBarStyleBackgroundImage,
                          WebFileTreeItemScriptNavBarStyleSlidingDoors>(*this, m_pDocument, style,
                                                                        options->GetOptionTree());
}

void WebFileItemVisitor::AddNavTree(NavTreeDocAsset* asset)
{
    NavTree* tree = asset ? asset->GetNavTree() : nullptr;
    if (!tree)
        return;
    // Without Export Options the tree's script is published in the scripts
    // folder, and is listed there.
    m_pInScriptsFolder =
        tree->GetOutputFile().GetStoredPathName().IsEmpty() ? &tree->GetOutputFile() : nullptr;
    // The mark must be in place before this call, since FolderOf compares the file it is asked
    // about with it.
    AddOutputFile(&tree->GetOutputFile(), new WebFileTreeItemNavTree(m_pDocument, asset));
    // Taken back at once, so that the exception covers the script's row alone and not a later
    // question about the same file.
    m_pInScriptsFolder = nullptr;
    // The rows for links take a writable entry, while the tree is handed out read-only. A tree
    // without entries is null and ends the loop at once.
    AddNavTreeLinks(asset, const_cast<HyperlinkTree*>(tree->GetTree()));
}

// Lists the files that the entry, its later siblings and everything below them link to. A parent
// comes before its children: for A with children A1 and A2, followed by B, the order is A, A1, A2,
// B.
void WebFileItemVisitor::AddNavTreeLinks(NavTreeDocAsset* asset, HyperlinkTree* entry)
{
    // Siblings in a loop, children by recursion: long lists do not deepen
    // the stack.
    for (; entry; entry = entry->GetNextItem()) {
        if (IsFileLink(&entry->GetHyperlink()))
            AddOutputFile(OutputFileOf(entry->GetHyperlink()),
                          new WebFileTreeItemNavTreeHyperlinkedFile(m_pDocument, asset, entry));
        // Done for entries without a file link too, since their children may have one. The depth
        // of the calls is the nesting of the tree.
        AddNavTreeLinks(asset, entry->GetFirstItem());
    }
}

// Goes through a bar's own tree in the order AddNavTreeLinks uses, but the rows belong to the bar
// and not to an asset. A null entry, as for a bar without such a tree, adds nothing.
void WebFileItemVisitor::AddCustomNavBarLinks(NavBarObject* bar, HyperlinkTree* entry)
{
    for (; entry; entry = entry->GetNextItem()) {
        if (IsFileLink(&entry->GetHyperlink()))
            AddOutputFile(OutputFileOf(entry->GetHyperlink()),
                          new WebFileTreeItemCustomNavBarHyperlinkedFile(m_pDocument, bar, entry));
        AddCustomNavBarLinks(bar, entry->GetFirstItem());
    }
}

// An external page is listed when its link leads to a file, because that file is published with
// the site; a link to any other target needs no row.
void WebFileItemVisitor::AddOffsitePage(WebTreeExternalLink* node)
{
    if (node && IsFileLink(node->GetHyperlink()))
        AddOutputFile(OutputFileOf(*node->GetHyperlink()), new WebFileTreeItemOffsitePage(m_pDocument, node));
}

void WebFileItemVisitor::AddObjectPicture(DrawObject* object, VorelGDI::DocResource* resource)
{
    // The same settings and picture serve the check and the row, so the name remembered by the
    // check fits the row that follows it.
    WebExportInfo* info = object ? object->GetWebExportInfo(false) : nullptr;
    if (HasExportFile(info, resource))
        AddExportInfoFile(info, new WebFileTreeItemDrawObject(m_pDocument, object, resource));
}

// Lists what an object's link publishes. The type of the link decides whether there is a row, and
// for a link to a file the class of the object decides which kind of row it is.
void WebFileItemVisitor::AddObjectLinkFiles(DrawObject* object)
{
    const Hyperlink* link = object ? object->GetHyperlink() : nullptr;
    // The link's own output file carries the picture's name, so it places the row and not the
    // object's export settings.
    if (IsNamedImageLink(link))
        AddOutputFile(OutputFileOf(*link), new WebFileTreeItemHyperlinkedImage(m_pDocument, object));
    if (IsMergedDatabaseLink(link, object))
        AddOutputFile(OutputFileOf(*link), new WebFileTreeItemLinkedDbFile(m_pDocument, object));
    // From here on the link is known to be there and to have a file.
    if (!IsFileLink(link))
        return;
    WebFileTreeItem* item = nullptr;
    // Sound, video and inline frame objects use their link as the source of what they play or
    // show, so their file gets a row of its own kind. Any other object is plainly linked to the
    // file and takes the last branch.
    if (dynamic_cast<SoundObject*>(object))
        item = new WebFileTreeItemSound(m_pDocument, object);
    else if (dynamic_cast<VideoObject*>(object))
        item = new WebFileTreeItemVideo(m_pDocument, object);
    else if (dynamic_cast<IFrameObject*>(object))
        item = new WebFileTreeItemIFrame(m_pDocument, object);
    else
        item = new WebFileTreeItemHyperlinkedFile(m_pDocument, object);
    AddOutputFile(OutputFileOf(*link), item);
}

void WebFileItemVisitor::AddHtmlCodeResources(DrawObject* object, HTMLAnnotationListOwner* owner)
{
    if (!owner)
        return;
    // The row is given the position in the owner's list, and empty pairs count: with pairs 0 and 2
    // filled and 1 empty, the rows get 0 and 2.
    for (int i = 0; i < owner->GetResourceCount(); ++i)
        if (ResourceOutputPair* pair = owner->GetResource(i); pair && pair->GetResource())
            AddOutputFile(&pair->GetOutputFile(),
                          new WebFileTreeItemAnnoResource(m_pDocument, object, owner, i));
}

int WebFileItemVisitor::VisitPictureObject(PictureObject* object)
{
    // The test for null protects the getter; the object itself is passed on as it is.
    return AddObjectFiles(object, true, object ? object->GetResource() : nullptr);
}

int WebFileItemVisitor::VisitSoundObject(SoundObject* object)
{
    // The picture of a sound object is its icon, and display types 4 to 6 show none, so the flag
    // turns false for them. The sound file itself is handled as the object's link, in
    // AddObjectLinkFiles.
    return AddObjectFiles(object, object && ShowsPicture(object->GetDisplayType()),
                          object ? object->GetIconResource() : nullptr);
}

// Lists the extra files of a movie before the object's usual files. They all share the output file
// of the link and are told apart by their index; without a link there is no place for them, and
// they are left out.
int WebFileItemVisitor::VisitVideoObject(VideoObject* object)
{
    // The files the movie loads go where its media file goes.
    if (const Hyperlink* link = object ? object->GetHyperlink() : nullptr)
        for (int i = 0; i < object->GetVideoResources().GetSize(); ++i)
            AddOutputFile(OutputFileOf(*link), new WebFileTreeItemVideoResource(m_pDocument, object, i));
    return AddObjectFiles(object, object && ShowsPicture(object->GetDisplayType()),
                          object ? object->GetIconResource() : nullptr);
}

// Also the last step of VisitScriptNavBarObject, so the links in a script bar's own tree are
// listed here as well.
int WebFileItemVisitor::VisitNavBarObject(NavBarObject* bar)
{
    if (bar)
        AddCustomNavBarLinks(bar, bar->GetCustomTree());
    // The bar's buttons are made from the site: nothing of them is listed.
    return SkipChildren;
}

// Galleries publish pictures of their own making, which are not listed.
int WebFileItemVisitor::VisitPhotoGalleryObject(PhotoGalleryObject*)
{
    return SkipChildren;
}

int WebFileItemVisitor::VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject*)
{
    return SkipChildren;
}

int WebFileItemVisitor::VisitFlashSlideGalleryObject(FlashSlideGalleryObject*)
{
    return SkipChildren;
}

void WebFileItemVisitor::VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                                       const HyperLinkAttProxy& link)
{
    // Database links in text list only inside a merge area, which text
    // frames do not stand in here.
    if (link.GetType() != Story::GlyphHyperLink::File || !link.GetTargetFile().GetResource())
        return;
    // The proxy gives its target out read-only, but the walk's receivers take an output file they
    // can write to, as with OutputFileOf.
    auto& target = const_cast<ResourceOutputPair&>(link.GetTargetFile());
    // The row gets both ends of the link and the text object found at its start, so it can refer
    // to the linked text and not just to the file.
    auto* item = new WebFileTreeItemHyperlinkedTextFile(m_pDocument, &target.GetOutputFile(),
                                                        target.GetResource().get(),
                                                        FindTextObjectAt(m_pDocument, start), start, end);
    AddOutputFile(&target.GetOutputFile(), item);
}

// Lists the files of an object that stands in the text at this position: its picture, if it has
// one to export, and then the resources of its HTML code. A position without an object adds
// nothing.
void WebFileItemVisitor::AddGlyphObjectFiles(const Story::CLogPos& position)
{
    DrawObject* object = InlineObjectAt(position);
    if (!object)
        return;
    // Stays null for anything but a picture or an animated GIF. Such an object gets no picture
    // row, but its HTML code resources are still listed at the end.
    VorelGDI::DocResource* resource = nullptr;
    if (auto* picture = dynamic_cast<PictureObject*>(object))
        resource = picture->GetResource();
    else if (auto* gif = dynamic_cast<AnimatedGIFObject*>(object))
        resource = gif->GetResource();
    WebExportInfo* info = object->GetWebExportInfo(false);
    if (resource && HasExportFile(info, resource))
        AddExportInfoFile(info, new WebFileTreeItemGlyphObject(m_pDocument, position, object, resource));
    AddGlyphHtmlCodeResources(position);
}

// Looks the object up again from the position and so does not depend on what the caller found.
void WebFileItemVisitor::AddGlyphHtmlCodeResources(const Story::CLogPos& position)
{
    DrawObject* object = InlineObjectAt(position);
    if (!object)
        return;
    // The object's annotation part plays the role that the owner has in AddHtmlCodeResources, and
    // the row again gets the index with empty pairs counted.
    for (int i = 0; i < object->GetAnnotationPart().GetResourceCount(); ++i)
        if (ResourceOutputPair* pair = object->GetAnnotationPart().GetResource(i);
            pair && pair->GetResource())
            AddOutputFile(&pair->GetOutputFile(),
                          new WebFileTreeItemAnnoResourceGlyphObject(m_pDocument, position, object, i));
}

// Adds the global tree's script if this bar is the first to need it, then the pictures of the
// bar's options, and ends as a plain navigation bar does, without visiting children.
int WebFileItemVisitor::VisitScriptNavBarObject(ScriptNavBarObject* bar)
{
    if (!bar)
        return 0;
    const int kind = bar->GetFactoryType();
    // Bars that show the site's tree share one script, so the first of them lists it and the rest
    // find the flag set. A bar of kind 9 or 10 neither lists it nor sets the flag, which leaves it
    // to a later bar.
    if (!IsNavTreeListed() && (kind < kOwnTreeBarFirst || kind > kOwnTreeBarLast)) {
        if (WebOutputFile* file = m_pDocument ? m_pDocument->GetGlobalNavTreeOutputFile() : nullptr) {
            AddOutputFile(file, new WebFileTreeItemGlobalNavTree(m_pDocument, file));
            // Set only after a row was added: if the document gave no output file, the next bar
            // tries again.
            SetNavTreeListed();
        }
    }
    AddNavBarOptionImages(bar);
    return VisitNavBarObject(bar);
}

int WebFileItemVisitor::VisitJavaAppletObject(JavaAppletObject* applet)
{
    // Without its class an applet publishes nothing, not even its picture.
    if (!applet || !applet->GetResource())
        return 0;
    // The one output file places the class and all the resources below, so the resources are
    // listed where the class goes.
    WebSiteDirectoryConnection* file = &applet->GetClassResourcePair().GetOutputFile();
    AddOutputFile(file, new WebFileTreeItemJavaAppletClass(m_pDocument, applet));
    // Missing resources are skipped without renumbering, since the row finds its resource by the
    // index.
    for (int i = 0; i < applet->GetJavaResources().GetSize(); ++i)
        if (applet->GetJavaResources()[i])
            AddOutputFile(file, new WebFileTreeItemJavaAppletResource(m_pDocument, applet, i));
    return VisitDrawObject(applet);
}

int WebFileItemVisitor::VisitAnimatedMarqueeObject(AnimatedMarqueeObject* marquee)
{
    // A marquee is drawn by the page, not by an applet class of its own;
    // the files its lines link to are published.
    for (int line = 0; marquee && line < marquee->GetMessageCount(); ++line)
        if (const Hyperlink* link = marquee->GetIndexedHyperlink(line); IsFileLink(link))
            AddOutputFile(OutputFileOf(*link), new WebFileTreeItemAnimMarqueeHyperlinkedFile(m_pDocument, marquee, line));
        else if (IsMergedDatabaseLink(link, marquee))
            AddOutputFile(OutputFileOf(*link),
                          new WebFileTreeItemAnimMarqueeLinkedDbFile(m_pDocument, marquee, line));
    // Reached for a marquee without lines too, so the marquee's visit as an ordinary object does
    // not depend on its links.
    return VisitDrawObject(marquee);
}

int WebFileItemVisitor::VisitAnimatedGIFObject(AnimatedGIFObject* object)
{
    // The settings and picture checked here are those of the row added next. The GIF gets a row
    // type of its own, and the object is then visited like any other.
    if (object && HasExportFile(object->GetWebExportInfo(false), object->GetResource()))
        AddExportInfoFile(object->GetWebExportInfo(false),
                          new WebFileTreeItemAnimatedGIF(m_pDocument, object));
    return VisitDrawObject(object);
}

// Each state of the rollover has its own picture and settings, so one object can give several
// rows. A state without a picture or without a name is left out, and the others keep their state
// numbers.
int WebFileItemVisitor::VisitRolloverObject(RolloverObject* rollover)
{
    if (!rollover)
        return 0;
    for (int state = 0; state < RolloverObject::StateCount; ++state) {
        VorelGDI::DocResource* resource = rollover->GetStateResource(state);
        if (resource && HasExportFile(&rollover->GetStateExportInfo(state), resource))
            AddExportInfoFile(&rollover->GetStateExportInfo(state),
                              new WebFileTreeItemRolloverResource(m_pDocument, rollover, state));
    }
    // The pictures are listed already, so the call is told to add none and gets null for the
    // resource.
    return AddObjectFiles(rollover, false, nullptr);
}

int WebFileItemVisitor::VisitPVRolloverObject(PVRolloverObject* rollover)
{
    if (!rollover)
        return 0;
    // The files are all placed by the object's single directory connection, so they share a
    // folder; the index in the row tells them apart.
    const FileResourceList& files = rollover->GetRolloverResources();
    for (int i = 0; i < files.GetSize(); ++i)
        if (files[i])
            AddOutputFile(&rollover->GetDirectoryConnection(),
                          new WebFileTreeItemPVRolloverResource(m_pDocument, rollover, i));
    return AddObjectFiles(rollover, false, nullptr);
}

// The script and the redirect are independent: a form can list both, one or neither.
int WebFileItemVisitor::VisitWebFormObject(WebFormObject* form)
{
    if (!form)
        return 0;
    // With any other way of submitting, a script kept in the form is not published and gets no
    // row.
    if (form->GetSubmitType() == WebFormSubmitType::ScriptFile)
        AddOutputFile(&form->GetScriptResourcePair().GetOutputFile(),
                      new WebFileTreeItemFormScript(m_pDocument, form));
    if (const Hyperlink* redirect = form->GetRedirectLink(); IsFileLink(redirect))
        AddOutputFile(OutputFileOf(*redirect), new WebFileTreeItemWebFormRedirectLink(m_pDocument, form));
    // Made in either case, so the form is still visited the base class's way after its own files.
    return WebFileVisitor::VisitWebFormObject(form);
}

int WebFileItemVisitor::VisitPopupRolloverObject(PopupRolloverObject* rollover)
{
    if (!rollover)
        return 0;
    // The trigger's own picture, then the pop-up part's.
    const std::pair<WebExportInfo*, VorelGDI::DocResource*> pictures[] = {
        {&rollover->GetImageExportInfo(), rollover->GetPopupResource()},
        {&rollover->GetPopupDrawObject().GetImageExportInfo(), rollover->GetPopupDrawObject().GetPopupResource()},
    };
    // The parts are checked one by one, so either can be missing without affecting the other. The
    // row is given the settings and the picture, because the rollover alone would not tell which
    // of the two it stands for.
    for (const auto& [settings, picture] : pictures)
        if (picture && HasExportFile(settings, picture))
            AddExportInfoFile(settings, new WebFileTreeItemPopupRolloverResource(m_pDocument, rollover, settings,
                                                                                 picture));
    // As with the other rollovers, no picture is passed on, because both have been dealt with
    // above.
    return AddObjectFiles(rollover, false, nullptr);
}
