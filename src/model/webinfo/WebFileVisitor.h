#pragma once

#include <functional>

#include "model/visitors/RSSFeedVisitor.h"
#include "model/visitors/Visitor.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "platform/table/CVisitorLayout.h"

class DrawObject;
class HTMLAnnotationListOwner;
class HyperLinkAttProxy;
class IDornelDoc;
class TableObject;
class TextObject;
class WebExportInfo;
class WebFileTreeItem;
class WebSiteDirectoryConnection;
class WebTree;
class WebTreeExternalLink;

namespace Story {
class CLogPos;
class CStory;
} // namespace Story

namespace VorelGDI {
class DocResource;
}

// The walk that lists every file a site publishes. The site keeps no such
// list: it is worked out from the document whenever someone asks. Each
// source of a published file has its report operation here, reporting
// nothing in this library: a subclass decides what a report becomes (a
// file-tree item handed with the setting that places the file to one of
// the two pure operations, a rewritten folder path, a resource row). The
// edit actions call the report operations one by one to list what their
// own source publishes.
class WebFileVisitor : public Visitor,
                       public Table::CVisitorLayout,
                       public Story::CVisitorLogical,
                       public RSSFeedVisitor
{
public:
    explicit WebFileVisitor(IDornelDoc* document);
    ~WebFileVisitor() override;

    // A file whose place the export settings decide (an exported picture).
    // The item is new (null when memory ran out) and the callee's.
    virtual void AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item) = 0;
    // A file placed by an output file (or, for a page, by its folder
    // connection); the item as above.
    virtual void AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem* item) = 0;
    // One run of text linked to a file or to a database field.
    virtual void VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                               const HyperLinkAttProxy& link);
    // The document's own files, the site tree, the text, then each page
    // with its masters' objects and its own; 0, or the first non-zero
    // result of a page.
    virtual int Run();

    // What one source publishes.
    virtual void AddPageFiles(Spread* page);
    virtual void AddPageHtmlFile(Spread*) {}
    virtual void AddPageSound(Spread*) {}
    virtual void AddPageRedirect(Spread*) {}
    virtual void AddPageBackground(Spread*) {}
    virtual void AddSchemeBackground() {}
    virtual void AddFavIcon() {}
    virtual void AddSiteResources() {}
    // The walk over the site's feeds: a subclass reports at the feed,
    // channel and item visits.
    virtual void AddRSSFeeds();
    virtual void AddSitemap() {}
    virtual void AddRobots() {}
    virtual void AddDocAssets() {}
    // The off-site links of the node, everything below it and its
    // following siblings.
    virtual void AddSiteTreeLinks(WebTree* node);
    // One off-site link of the site tree.
    virtual void AddOffsitePage(WebTreeExternalLink*) {}
    // 0; an inline object reports nothing here (the text walk lists it).
    virtual int AddObjectFiles(DrawObject* object, bool exportPicture, VorelGDI::DocResource* resource);
    // The object exported as a picture, when the settings publish one.
    virtual void AddObjectPicture(DrawObject*, VorelGDI::DocResource*) {}
    virtual void AddObjectLinkFiles(DrawObject*) {}
    virtual void AddHtmlCodeResources(DrawObject*, HTMLAnnotationListOwner*) {}
    virtual void AddGlyphHtmlCodeResources(const Story::CLogPos&) {}
    virtual void AddGlyphObjectFiles(const Story::CLogPos& position);

    // The per-class default: the object's files with its picture.
    int VisitDrawObject(DrawObject* object) override;
    int VisitTableObject(TableObject* table) override;

    // The text pass: linked runs, then the inline objects.
    using Story::CVisitorLogical::VisitStory;
    void VisitStory(Story::CStory& story) override;
    void VisitCell(Table::CCell& cell) override;

    IDornelDoc* GetDocumentBase() const { return m_pDocument; }
    // The text object that shows a story position; null when none does
    // (overflowed text).
    static TextObject* FindTextObjectAt(IDornelDoc* document, const Story::CLogPos& position);
    // The object placed inline at a story position; null for other glyphs.
    static DrawObject* InlineObjectAt(const Story::CLogPos& position);
    // Set once the site's global navigation tree file has been reported.
    bool IsNavTreeListed() const { return m_bNavTreeListed; }
    void SetNavTreeListed() { m_bNavTreeListed = true; }

    // Each maximal run of glyphs carrying an equal file or database link,
    // however many paragraphs it spans, in story order.
    using LinkRunHandler = std::function<void(const Story::CLogPos& start, const Story::CLogPos& end,
                                              const HyperLinkAttProxy& link)>;
    static void ForEachTextLinkRun(Story::CStory& story, const LinkRunHandler& handler);
    // Each inline object's position in story order.
    static void ForEachInlineObject(Story::CStory& story,
                                    const std::function<void(const Story::CLogPos&)>& handler);

protected:
    // Objects of every spread (masters, pages, the pasteboard), once each,
    // rather than each page with the masters it shows: for a walk that
    // must reach every reference, used or not.
    void SetWalkEverySpread() { m_bEverySpread = true; }

private:
    IDornelDoc* m_pDocument;
    bool m_bEverySpread = false;
    TableObject* m_pTable = nullptr;
    bool m_bNavTreeListed = false;
};
