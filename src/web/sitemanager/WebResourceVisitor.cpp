/*
 * Walks a site document and passes a row to AddRow for each file use it finds. CollectAll takes
 * the document-wide sources first, then the stories, then the master spreads, pages and
 * pasteboard. Most drawable kinds add rows for their own files and then end in VisitDrawObject,
 * which adds the annotation and link rows common to them. Inline objects and text links are tied
 * to story positions instead of spreads. Apart from the document pointer the class keeps no state,
 * so a single Collect method can be run alone.
 */
#include "web/sitemanager/WebResourceVisitor.h"

#include "document/DornelDoc.h"
#include "document/web/DocAssetManager.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSItem.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PictureObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/BaseLayout.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebFileVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/DocResource.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "web/forms/WebFormObject.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/publish/WebFileItemVisitor.h"
#include "web/sitemanager/WebResourceListCustomNavBarHyperlinkedFile.h"
#include "web/sitemanager/WebResourceListItemAnimMarqueeHyperlinkedFile.h"
#include "web/sitemanager/WebResourceListItemAnnoResource.h"
#include "web/sitemanager/WebResourceListItemAnnoResourceGlyphObject.h"
#include "web/sitemanager/WebResourceListItemBitmapObject.h"
#include "web/sitemanager/WebResourceListItemBkImage.h"
#include "web/sitemanager/WebResourceListItemBkSound.h"
#include "web/sitemanager/WebResourceListItemEPSObject.h"
#include "web/sitemanager/WebResourceListItemFavIcon.h"
#include "web/sitemanager/WebResourceListItemFormScript.h"
#include "web/sitemanager/WebResourceListItemGlyphObject.h"
#include "web/sitemanager/WebResourceListItemJavaAppletClass.h"
#include "web/sitemanager/WebResourceListItemJavaAppletResource.h"
#include "web/sitemanager/WebResourceListItemMetaFileObject.h"
#include "web/sitemanager/WebResourceListItemObjectHyperlink.h"
#include "web/sitemanager/WebResourceListItemOffsitePage.h"
#include "web/sitemanager/WebResourceListItemRSSChannelImage.h"
#include "web/sitemanager/WebResourceListItemRSSItemEnclosure.h"
#include "web/sitemanager/WebResourceListItemPVRolloverResource.h"
#include "web/sitemanager/WebResourceListItemPopupRolloverResource.h"
#include "web/sitemanager/WebResourceListItemRedirect.h"
#include "web/sitemanager/WebResourceListItemRolloverResource.h"
#include "web/sitemanager/WebResourceListItemSMetaFileObject.h"
#include "web/sitemanager/WebResourceListItemSchemeBkImage.h"
#include "web/sitemanager/WebResourceListItemSiteResource.h"
#include "web/sitemanager/WebResourceListItemSound.h"
#include "web/sitemanager/WebResourceListItemTextHyperlink.h"
#include "web/sitemanager/WebResourceListItemVideo.h"
#include "web/sitemanager/WebResourceListItemVideoResource.h"
#include "web/sitemanager/WebResourceListNavTreeHyperlinkedFile.h"

namespace {

constexpr int kFileLink = WebResourceListItem::kFileLink;
constexpr int kPasteboard = 0;

// Both the type and the file must be there: a file link with no file set gives false. Null is
// accepted, so callers can pass a getter's result unchecked.
bool IsFileLink(const Hyperlink* link)
{
    return link && link->GetType() == kFileLink && link->GetLinkFile();
}

// Kinds whose classes live in libraries above this one are told by name.
bool IsKindOfNamed(const CObject* object, const char* name)
{
    // FromName searches the registered runtime classes and gives null for an unknown name; the
    // object then counts as not of that kind.
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    return object && cls && object->GetRuntimeClass()->IsDerivedFrom(cls);
}

} // namespace

WebResourceVisitor::WebResourceVisitor(DornelDoc* document) : WebFileVisitor(document), m_pDocument(document)
{
}

WebResourceVisitor::~WebResourceVisitor() = default;

// Results of the steps before the spreads are not looked at. A non-zero result from a spread ends
// the collection at once, so the spreads after it and the pasteboard give no rows.
int WebResourceVisitor::CollectAll()
{
    if (!m_pDocument)
        return 0;
    CollectSchemeBackground();
    CollectRSSFeeds();
    CollectFavIcon();
    CollectSiteResources();
    CollectDocAssets();
    CollectSiteTree(m_pDocument->GetSiteRoot());
    // The qualified call runs CVisitorLogical's own version, even if a derived class overrides
    // VisitRoot.
    if (Story::CRoot* root = m_pDocument->GetStoryRoot())
        Story::CVisitorLogical::VisitRoot(*root);
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
        if (const int result = VisitSpread(m_pDocument->GetMasterSpread(i)))
            return result;
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
        if (const int result = VisitSpread(m_pDocument->GetSpread(i)))
            return result;
    return VisitSpread(m_pDocument->GetSpecialSpread(kPasteboard));
}

void WebResourceVisitor::CollectSchemeBackground()
{
    const ColourScheme* scheme = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    if (scheme && scheme->GetPictureBackground())
        AddRow(new WebResourceListItemSchemeBkImage(m_pDocument));
}

// The base visit comes last, so the channel's own rows stand ahead of any rows it leads to. Its
// result is passed back unchanged.
int WebResourceVisitor::VisitChannel(RSSChannel& channel)
{
    if (WebResourceListItemHyperlink::IsFileLink(channel.GetSiteLink()))
        AddRow(new WebResourceListItemRSSChannelLink(m_pDocument, &channel));
    if (WebResourceListItemHyperlink::IsFileLink(channel.GetImage()))
        AddRow(new WebResourceListItemRSSChannelImage(m_pDocument, &channel));
    return RSSFeedVisitor::VisitChannel(channel);
}

// The link and the enclosure are tested apart, so one item gives two rows, one or none.
int WebResourceVisitor::VisitItem(RSSItem& item)
{
    if (WebResourceListItemHyperlink::IsFileLink(item.GetItemLink()))
        AddRow(new WebResourceListItemRSSItemLink(m_pDocument, &item));
    if (WebResourceListItemHyperlink::IsFileLink(item.GetEnclosure()))
        AddRow(new WebResourceListItemRSSItemEnclosure(m_pDocument, &item));
    return 0;
}

void WebResourceVisitor::CollectFavIcon()
{
    const ResourceOutputPair* icon = m_pDocument ? m_pDocument->GetFavIcon() : nullptr;
    // A pair can exist without a resource; such an icon gives no row.
    if (icon && icon->GetResource())
        AddRow(new WebResourceListItemFavIcon(m_pDocument));
}

void WebResourceVisitor::CollectSiteResources()
{
    const ResourceOutputPairList* list = m_pDocument ? m_pDocument->GetSiteResources() : nullptr;
    if (!list)
        return;
    // Rows carry the position in the full list, with entries that have no resource still counted.
    // If entries 0 and 2 have one and entry 1 does not, the rows get 0 and 2; numbering only the
    // rows made would point the second at the wrong entry.
    for (int i = 0; i < list->GetSize(); ++i)
        if (const ResourceOutputPair* pair = list->GetAt(i); pair && pair->GetResource())
            AddRow(new WebResourceListItemSiteResource(m_pDocument, i));
}

void WebResourceVisitor::CollectDocAssets()
{
    for (const Kernel::CPtr<NavTreeDocAsset>& tree : WebFileItemVisitor::NavTreeAssetsOf(m_pDocument))
        CollectNavTreeAsset(tree.get());
}

void WebResourceVisitor::CollectNavTreeAsset(NavTreeDocAsset* asset)
{
    const NavTree* tree = asset ? asset->GetNavTree() : nullptr;
    // The tree is reached through a const pointer, but a row needs a changeable node because its
    // Replace works on the node's link.
    if (tree && tree->GetTree())
        CollectNavTreeLinks(asset, const_cast<HyperlinkTree*>(tree->GetTree()));
}

void WebResourceVisitor::CollectNavTreeLinks(NavTreeDocAsset* asset, HyperlinkTree* node)
{
    // Siblings in a loop, children by recursion: long lists do not deepen
    // the stack.
    for (; node; node = node->GetNextItem()) {
        if (IsFileLink(&node->GetHyperlink()))
            AddRow(new WebResourceListNavTreeHyperlinkedFile(m_pDocument, asset, node));
        // A node without children passes null, and the loop in that call ends at once. For a node
        // A with child B and next sibling C the rows come in the order A, B, C. Only the depth of
        // the tree adds calls to the stack.
        CollectNavTreeLinks(asset, node->GetFirstItem());
    }
}

// The same walk as CollectNavTreeLinks, with each row tied to the bar instead of an asset. A null
// node, as for a bar without a custom tree, adds nothing.
void WebResourceVisitor::CollectNavBarTree(NavBarObject* bar, HyperlinkTree* node)
{
    for (; node; node = node->GetNextItem()) {
        if (IsFileLink(&node->GetHyperlink()))
            AddRow(new WebResourceListCustomNavBarHyperlinkedFile(m_pDocument, bar, node));
        CollectNavBarTree(bar, node->GetFirstItem());
    }
}

void WebResourceVisitor::CollectSiteTree(WebTree* node)
{
    // The walk over the tree is inherited; this class supplies the row for an off-site page
    // through its AddOffsitePage override.
    AddSiteTreeLinks(node);
}

void WebResourceVisitor::CollectOffsitePage(WebTreeExternalLink* node)
{
    if (node && IsFileLink(node->GetHyperlink()))
        AddRow(new WebResourceListItemOffsitePage(m_pDocument, node));
}

// Each of the three tests the spread for null itself, because each can also be called alone.
void WebResourceVisitor::CollectSpreadResources(Spread* spread)
{
    CollectBackgroundSound(spread);
    CollectRedirect(spread);
    CollectBackgroundImage(spread);
}

void WebResourceVisitor::CollectBackgroundSound(Spread* spread)
{
    const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    if (page && page->GetSound().GetResource())
        AddRow(new WebResourceListItemBkSound(m_pDocument, spread));
}

void WebResourceVisitor::CollectRedirect(Spread* spread)
{
    const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    if (page && IsFileLink(page->GetRedirectLink()))
        AddRow(new WebResourceListItemRedirect(m_pDocument, spread));
}

void WebResourceVisitor::CollectBackgroundImage(Spread* spread)
{
    // A page on a master shows the master's background.
    if (!spread || spread->GetMaster())
        return;
    const WebPageProperties* page = spread->GetPageProperties();
    const WebBackgroundInfo* background = page ? page->GetBackgroundInfo() : nullptr;
    // An image that is set while the background is not in use gives no row.
    if (background && background->GetInUse() && background->GetImage())
        AddRow(new WebResourceListItemBkImage(m_pDocument, spread));
}

void WebResourceVisitor::CollectObjectHyperlink(DrawObject* object)
{
    if (!object || !IsFileLink(object->GetHyperlink()))
        return;
    // An inline frame shows its page rather than linking to it.
    if (IsKindOfNamed(object, "IFrameObject"))
        return;
    // Sounds and videos are drawables too, so the general row would fit them as well; the specific
    // kinds have to be tested first. One object gives at most one row here.
    if (auto* sound = dynamic_cast<SoundObject*>(object))
        AddRow(new WebResourceListItemSound(m_pDocument, sound));
    else if (auto* video = dynamic_cast<VideoObject*>(object))
        AddRow(new WebResourceListItemVideo(m_pDocument, video));
    else
        AddRow(new WebResourceListItemObjectHyperlink(m_pDocument, object));
}

void WebResourceVisitor::CollectAnnotationResources(DrawObject* object, HTMLAnnotationListOwner* owner)
{
    if (!owner)
        return;
    // The index counts entries without a resource too, so that the row can find its entry again in
    // the owner's list.
    for (int i = 0; i < owner->GetResourceCount(); ++i)
        if (const ResourceOutputPair* pair = owner->GetResource(i); pair && pair->GetResource())
            AddRow(new WebResourceListItemAnnoResource(m_pDocument, object, owner, i));
}

TextObject* WebResourceVisitor::FindTextObjectAt(const Story::CLogPos& position) const
{
    // The declaration in this class hides the base function of the same name, so the call has to
    // be qualified to reach it.
    return WebFileVisitor::FindTextObjectAt(m_pDocument, position);
}

// A picture with a resource gives a row for itself, and any inline object gives rows for its
// annotations. An inline object that is not a picture can therefore still be listed for its
// HTML-code files.
void WebResourceVisitor::CollectGlyphObject(const Story::CLogPos& position)
{
    DrawObject* inlineObject = WebResourceListItemAnnoResourceGlyphObject::InlineObjectAt(position);
    if (!inlineObject)
        return;
    // The text object may be null when nothing shows the position; the row is made all the same.
    if (auto* picture = dynamic_cast<PictureObject*>(inlineObject); picture && picture->GetResource())
        AddRow(new WebResourceListItemGlyphObject(m_pDocument, FindTextObjectAt(position), inlineObject,
                                                  position));
    CollectGlyphAnnotations(position);
}

// Looks the inline object up again instead of taking it as an argument, because
// AddGlyphHtmlCodeResources calls this with only a position.
void WebResourceVisitor::CollectGlyphAnnotations(const Story::CLogPos& position)
{
    DrawObject* inlineObject = WebResourceListItemAnnoResourceGlyphObject::InlineObjectAt(position);
    if (!inlineObject)
        return;
    // One search serves all rows, since they share the position.
    TextObject* text = FindTextObjectAt(position);
    for (int i = 0; i < inlineObject->GetAnnotationPart().GetResourceCount(); ++i)
        if (const ResourceOutputPair* pair = inlineObject->GetAnnotationPart().GetResource(i);
            pair && pair->GetResource())
            AddRow(new WebResourceListItemAnnoResourceGlyphObject(m_pDocument, position, i, text));
}

// Forwards to the virtual VisitTextHyperlink, so a subclass that overrides that method also
// receives the links reported here.
void WebResourceVisitor::VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                                       const HyperLinkAttProxy& link)
{
    VisitTextHyperlink(start, end, link);
}

void WebResourceVisitor::VisitTextHyperlink(const Story::CLogPos& start, const Story::CLogPos& end,
                                            const Story::CHyperLinkAtt& link)
{
    if (link.GetType() != kFileLink)
        return;
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(&link);
    // The target file is read through the proxy class, so an attribute of another class is passed
    // over, as is a link whose target holds no resource.
    if (!proxy || !proxy->GetTargetFile().GetResource())
        return;
    // A linked run that no text object shows gives no row, unlike an inline picture. The search
    // uses the start of the run, so a run that goes on into another text object belongs to the one
    // where it begins.
    if (TextObject* text = FindTextObjectAt(start))
        AddRow(new WebResourceListItemTextHyperlink(m_pDocument, text, start, end));
}

int WebResourceVisitor::VisitSpread(Spread* spread)
{
    if (!spread)
        return 0;
    // A spread numbered -1 gives no sound, redirect or background rows, but its objects are still
    // walked below.
    if (spread->GetSpreadNumber() != -1)
        CollectSpreadResources(spread);
    // Any result other than Stop becomes 0. CollectAll ends on a non-zero result, so without this
    // some other code from the walk would cut off the remaining spreads.
    return spread->WalkVisitor(this, false) == Stop ? Stop : 0;
}

// The shared last step of the drawable visits: annotation files first, then the object's own link,
// then a marquee's message links. Null gives 0, which is why several callers pass their object on
// without a test.
int WebResourceVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    CollectAnnotationResources(object, DrawObjectAnnotations::Of(object));
    CollectObjectHyperlink(object);
    // A marquee's messages link on their own (a form's numbered link is
    // its redirect, which is no resource use).
    // The count first: the kind test costs more and most objects have none.
    if (object->GetIndexedHyperlinkCount() > 0 && dynamic_cast<AnimatedMarqueeObject*>(object))
        for (int i = 0; i < object->GetIndexedHyperlinkCount(); ++i)
            if (IsFileLink(object->GetIndexedHyperlink(i)))
                AddRow(new WebResourceListItemAnimMarqueeHyperlinkedFile(m_pDocument, object, i));
    // Names Visitor's version outright, so an override in a class between Visitor and this one is
    // not run.
    return Visitor::VisitDrawObject(object);
}

// Adds no row for the picture's resource; the bitmap, metafile and EPS visits do that for their
// own kinds.
int WebResourceVisitor::VisitPictureObject(PictureObject* object)
{
    return VisitDrawObject(object);
}

// For an inline bitmap the early return also skips VisitDrawObject. Otherwise its annotation files
// would be listed here and again by CollectGlyphAnnotations.
int WebResourceVisitor::VisitBitmapObject(BitmapObject* object)
{
    // Inline pictures are listed by the story pass.
    if (!object || object->GetAnchorPlaceHolder())
        return 0;
    if (object->GetResource())
        AddRow(new WebResourceListItemBitmapObject(m_pDocument, object));
    return VisitDrawObject(object);
}

int WebResourceVisitor::VisitSMetaFileObject(SMetaFileObject* object)
{
    if (object && object->GetResource())
        AddRow(new WebResourceListItemSMetaFileObject(m_pDocument, object));
    return VisitDrawObject(object);
}

int WebResourceVisitor::VisitMetaFileObject(MetaFileObject* object)
{
    if (object && object->GetResource())
        AddRow(new WebResourceListItemMetaFileObject(m_pDocument, object));
    return VisitDrawObject(object);
}

int WebResourceVisitor::VisitWebFormObject(WebFormObject* form)
{
    // The script counts only while the form submits to a script file. A script resource still set
    // under another submit type gives no row.
    if (form && form->GetSubmitType() == WebFormSubmitType::ScriptFile && form->GetScriptResource())
        AddRow(new WebResourceListItemFormScript(m_pDocument, form));
    return VisitDrawObject(form);
}

int WebResourceVisitor::VisitEPSObject(EPSObject* object)
{
    if (object && object->GetResource())
        AddRow(new WebResourceListItemEPSObject(m_pDocument, object));
    return VisitDrawObject(object);
}

// Unlike the other drawable visits this one does not go on to VisitDrawObject, so only the links
// in the custom tree give rows.
int WebResourceVisitor::VisitNavBarObject(NavBarObject* bar)
{
    if (bar)
        CollectNavBarTree(bar, bar->GetCustomTree());
    // The bar's buttons are made from the site: nothing of them is listed.
    return SkipChildren;
}

// The caller names Row, and Object is deduced; Row needs a constructor taking the document, the
// object and an index. Empty entries are skipped but keep their number: files at 0 and 2 give rows
// 0 and 2. The body stands in this source file, so a use from another one would not link unless
// that instantiation exists here.
template <class Row, class Object>
void WebResourceVisitor::AddFileRows(Object* object, const FileResourceList& files)
{
    for (int i = 0; i < files.GetSize(); ++i)
        if (files.GetAt(i))
            AddRow(new Row(m_pDocument, object, i));
}

int WebResourceVisitor::VisitJavaAppletObject(JavaAppletObject* applet)
{
    // An applet without its class file lists none of its files.
    if (!applet || !applet->GetResource())
        return 0;
    // The class file's row comes before those of the applet's other files.
    AddRow(new WebResourceListItemJavaAppletClass(m_pDocument, applet));
    AddFileRows<WebResourceListItemJavaAppletResource>(applet, applet->GetJavaResources());
    return VisitDrawObject(applet);
}

int WebResourceVisitor::VisitAnimatedMarqueeObject(AnimatedMarqueeObject* marquee)
{
    // Its messages' files are listed by the drawable visit, not as an applet's.
    return VisitDrawObject(marquee);
}

int WebResourceVisitor::VisitVideoObject(VideoObject* video)
{
    if (!video)
        return 0;
    // These rows are for the files in the video's own list. If the video also has a file link,
    // VisitDrawObject adds a separate WebResourceListItemVideo row for it.
    AddFileRows<WebResourceListItemVideoResource>(video, video->GetVideoResources());
    return VisitDrawObject(video);
}

int WebResourceVisitor::VisitRolloverObject(RolloverObject* rollover)
{
    if (!rollover)
        return 0;
    // The state number itself goes into the row, so states without a file leave gaps: files for
    // states 0 and 2 give rows 0 and 2.
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        if (rollover->GetStateResource(state))
            AddRow(new WebResourceListItemRolloverResource(m_pDocument, rollover, state));
    return VisitDrawObject(rollover);
}

int WebResourceVisitor::VisitPVRolloverObject(PVRolloverObject* rollover)
{
    if (!rollover)
        return 0;
    AddFileRows<WebResourceListItemPVRolloverResource>(rollover, rollover->GetRolloverResources());
    return VisitDrawObject(rollover);
}

int WebResourceVisitor::VisitPopupRolloverObject(PopupRolloverObject* rollover)
{
    if (!rollover)
        return 0;
    // The last argument tells the two files apart: 0 is the resource of the rollover itself, 1
    // that of its popup draw object. They are tested independently, so a row with 1 can appear
    // without one with 0.
    if (rollover->GetPopupResource())
        AddRow(new WebResourceListItemPopupRolloverResource(m_pDocument, rollover, 0));
    if (rollover->GetPopupDrawObject().GetPopupResource())
        AddRow(new WebResourceListItemPopupRolloverResource(m_pDocument, rollover, 1));
    return VisitDrawObject(rollover);
}
