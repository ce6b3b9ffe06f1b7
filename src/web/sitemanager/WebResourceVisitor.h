#pragma once

#include "model/webinfo/WebFileVisitor.h"

class DornelDoc;
class DrawObject;
class FileResourceList;
class HTMLAnnotationListOwner;
class HyperlinkTree;
class NavTreeDocAsset;
class TextObject;
class WebFormObject;
class WebResourceListItem;
class WebTree;
class WebTreeExternalLink;

namespace Story {
class CLogPos;
class CHyperLinkAtt;
} // namespace Story

// Walks the site document and makes one resource row for every place that
// uses a file resource: pictures, linked files, HTML-code files, page
// backgrounds and sounds, the site's own files. It keeps no rows: each goes
// to AddRow, and the subclass decides who owns it. The collecting
// operations are public one by one, so that a source that has just been
// edited can be collected again alone, and an edit action's report of its
// own source arrives at them. Layers that do not print give no rows, as in
// every walk.
class WebResourceVisitor : public WebFileVisitor
{
public:
    explicit WebResourceVisitor(DornelDoc* document);
    ~WebResourceVisitor() override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitPictureObject(PictureObject* object) override;
    int VisitBitmapObject(BitmapObject* object) override;
    int VisitSMetaFileObject(SMetaFileObject* object) override;
    int VisitMetaFileObject(MetaFileObject* object) override;
    int VisitEPSObject(EPSObject* object) override;
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitNavBarObject(NavBarObject* bar) override;
    int VisitJavaAppletObject(JavaAppletObject* applet) override;
    int VisitAnimatedMarqueeObject(AnimatedMarqueeObject* marquee) override;
    int VisitVideoObject(VideoObject* video) override;
    int VisitRolloverObject(RolloverObject* rollover) override;
    int VisitPVRolloverObject(PVRolloverObject* rollover) override;
    int VisitPopupRolloverObject(PopupRolloverObject* rollover) override;
    int VisitSpread(Spread* spread) override;

    // Receives each row; the receiver owns it from then on.
    virtual void AddRow(WebResourceListItem* row) = 0;
    // One run of text linked to a file.
    virtual void VisitTextHyperlink(const Story::CLogPos& start, const Story::CLogPos& end,
                                    const Story::CHyperLinkAtt& link);
    // The whole document; 0, or the first non-zero result of a spread.
    virtual int CollectAll();

    void CollectSchemeBackground();
    // A row for each file link of every channel (site link, image) and
    // item (link, enclosure), in the feeds' order.
    void CollectRSSFeeds() { VisitDocumentFeeds(GetDocumentBase()); }
    int VisitChannel(RSSChannel& channel) override;
    int VisitItem(RSSItem& item) override;
    void CollectFavIcon();
    void CollectSiteResources();
    void CollectDocAssets();
    void CollectNavTreeAsset(NavTreeDocAsset* asset);
    // The node, its following siblings and everything below them.
    void CollectSiteTree(WebTree* node);
    void CollectOffsitePage(WebTreeExternalLink* node);
    void CollectSpreadResources(Spread* spread);
    void CollectBackgroundSound(Spread* spread);
    void CollectRedirect(Spread* spread);
    void CollectBackgroundImage(Spread* spread);
    void CollectObjectHyperlink(DrawObject* object);
    void CollectAnnotationResources(DrawObject* object, HTMLAnnotationListOwner* owner);
    void CollectGlyphObject(const Story::CLogPos& position);
    void CollectGlyphAnnotations(const Story::CLogPos& position);

    // What a source publishes, as resource rows; the file-tree items of the
    // walk are not this visitor's.
    void AddOutputFile(WebSiteDirectoryConnection*, WebFileTreeItem*) override {}
    void AddExportInfoFile(WebExportInfo*, WebFileTreeItem*) override {}
    void VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                       const HyperLinkAttProxy& link) override;
    void AddPageSound(Spread* page) override { CollectBackgroundSound(page); }
    void AddPageRedirect(Spread* page) override { CollectRedirect(page); }
    void AddPageBackground(Spread* spread) override { CollectBackgroundImage(spread); }
    void AddSchemeBackground() override { CollectSchemeBackground(); }
    void AddFavIcon() override { CollectFavIcon(); }
    void AddRSSFeeds() override { CollectRSSFeeds(); }
    void AddSiteResources() override { CollectSiteResources(); }
    void AddDocAssets() override { CollectDocAssets(); }
    void AddOffsitePage(WebTreeExternalLink* node) override { CollectOffsitePage(node); }
    void AddObjectLinkFiles(DrawObject* object) override { CollectObjectHyperlink(object); }
    void AddHtmlCodeResources(DrawObject* object, HTMLAnnotationListOwner* owner) override
    {
        CollectAnnotationResources(object, owner);
    }
    void AddGlyphObjectFiles(const Story::CLogPos& position) override { CollectGlyphObject(position); }
    void AddGlyphHtmlCodeResources(const Story::CLogPos& position) override
    {
        CollectGlyphAnnotations(position);
    }

    DornelDoc* GetDocument() const { return m_pDocument; }
    // The text object that shows a story position; null when none does.
    TextObject* FindTextObjectAt(const Story::CLogPos& position) const;

private:
    // Pre-order over a link tree from the root: node, first child's
    // subtree, next sibling's.
    void CollectNavBarTree(NavBarObject* bar, HyperlinkTree* node);
    void CollectNavTreeLinks(NavTreeDocAsset* asset, HyperlinkTree* node);
    // A row of the kind for each entry of the object's own list that holds a
    // file, by index.
    template <class Row, class Object> void AddFileRows(Object* object, const FileResourceList& files);

    DornelDoc* m_pDocument;
};
