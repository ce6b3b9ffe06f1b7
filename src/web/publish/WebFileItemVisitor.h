#pragma once

#include <unordered_map>

#include <vector>

#include "model/webinfo/WebFileVisitor.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class HyperlinkTree;
class NavBarObject;
class NavBarStyleDocAsset;
class ScriptNavBarObject;
class NavTreeDocAsset;
class WebSiteDirectory;

// The walk over a site's published files that makes a file-tree item for
// each and hands it on; what becomes of the items is the subclass's.
class WebFileItemVisitor : public WebFileVisitor
{
public:
    explicit WebFileItemVisitor(DornelDoc* document);

    DornelDoc* GetDocument() const { return m_pDocument; }
    // Settings that publish a file for the resource.
    bool HasExportFile(const WebExportInfo* exportInfo, const VorelGDI::DocResource* resource) const;
    // The name the last HasExportFile found, when it was asked about these
    // settings and resource; null otherwise. The walk changes nothing, so
    // the row made next for them need not work it out again.
    const CString* GetLastExportFileName(const WebExportInfo* exportInfo,
                                         const VorelGDI::DocResource* resource) const;
    // The folder a connection resolves to; null when it names none.
    const WebSiteDirectory* FolderOf(const WebSiteDirectoryConnection* file) const;

    void AddPageHtmlFile(Spread* page) override;
    void AddPageSound(Spread* page) override;
    void AddPageRedirect(Spread* page) override;
    void AddPageBackground(Spread* spread) override;
    void AddSchemeBackground() override;
    void AddFavIcon() override;
    void AddSiteResources() override;
    void AddSitemap() override;
    void AddRobots() override;
    void AddDocAssets() override;
    void AddOffsitePage(WebTreeExternalLink* node) override;
    void AddObjectPicture(DrawObject* object, VorelGDI::DocResource* resource) override;
    void AddObjectLinkFiles(DrawObject* object) override;
    void AddHtmlCodeResources(DrawObject* object, HTMLAnnotationListOwner* owner) override;
    void AddGlyphObjectFiles(const Story::CLogPos& position) override;
    void AddGlyphHtmlCodeResources(const Story::CLogPos& position) override;
    void VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                       const HyperLinkAttProxy& link) override;
    // The feed's file (a feed without a name publishes none), and the
    // file links of its channels and items.
    int VisitFeed(RSSFeed& feed) override;
    int VisitChannel(RSSChannel& channel) override;
    int VisitItem(RSSItem& item) override;
    void AddNavTree(NavTreeDocAsset* asset);
    // The document's navigation-tree assets in order, held: an item or row
    // holds its asset, and the document's list must not move under a walk.
    static std::vector<Kernel::CPtr<NavTreeDocAsset>> NavTreeAssetsOf(DornelDoc* document);
    // The entry, its first child's subtree, then its next sibling's.
    void AddNavTreeLinks(NavTreeDocAsset* asset, HyperlinkTree* entry);
    void AddCustomNavBarLinks(NavBarObject* bar, HyperlinkTree* entry);
    // The pictures a script bar's options publish, and those of a bar
    // style's options.
    void AddNavBarOptionImages(ScriptNavBarObject* bar);
    void AddNavBarStyleImages(NavBarStyleDocAsset* style);

    int VisitPictureObject(PictureObject* object) override;
    int VisitSoundObject(SoundObject* object) override;
    int VisitVideoObject(VideoObject* object) override;
    int VisitNavBarObject(NavBarObject* bar) override;
    int VisitScriptNavBarObject(ScriptNavBarObject* bar) override;
    int VisitJavaAppletObject(JavaAppletObject* applet) override;
    int VisitAnimatedMarqueeObject(AnimatedMarqueeObject* marquee) override;
    int VisitAnimatedGIFObject(AnimatedGIFObject* object) override;
    int VisitRolloverObject(RolloverObject* rollover) override;
    int VisitPVRolloverObject(PVRolloverObject* rollover) override;
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitPopupRolloverObject(PopupRolloverObject* rollover) override;
    int VisitPhotoGalleryObject(PhotoGalleryObject* object) override;
    int VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* object) override;
    int VisitFlashSlideGalleryObject(FlashSlideGalleryObject* object) override;

private:
    DornelDoc* m_pDocument;
    // Each spread's index, found once: pages are listed one by one.
    std::unordered_map<const Spread*, int> m_SpreadIndexes;
    // The output setting of a navigation tree being reported that names
    // nothing: the export writes such a tree into the scripts folder.
    const WebSiteDirectoryConnection* m_pInScriptsFolder = nullptr;
    struct ExportFileName
    {
        const WebExportInfo* exportInfo = nullptr;
        const VorelGDI::DocResource* resource = nullptr;
        CString name;
    };
    mutable ExportFileName m_LastExportFile;
};
