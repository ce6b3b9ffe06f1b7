/*
 * Walks a document and reports, through its Add and Visit methods, each thing that may need a file
 * in the published site. Run goes from the site-wide files to the external links of the site tree,
 * then through the text, and last through the spreads and their objects. Objects anchored in text
 * are left out of the object walk, because the story walk reports them by position. Link runs and
 * inline objects are found by two helpers that take a handler.
 */
#include "model/webinfo/WebFileVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteProperties.h"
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
#include "model/webinfo/NodeAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// Null when the glyph has no attributes or its hyperlink attribute is of another class. The
// pointer belongs to the glyph's attributes.
const HyperLinkAttProxy* LinkOf(const Story::CLogGlyphState& state)
{
    const Story::CGlyphAtts* atts = state.GetAtts();
    return atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
}

// Two separate attributes with equal contents count as one link, and so do two nulls; a link and a
// null differ.
bool SameLink(const HyperLinkAttProxy* a, const HyperLinkAttProxy* b)
{
    return a == b || (a && b && *static_cast<const Story::CAtt*>(a) == *b);
}

bool IsListedLink(const HyperLinkAttProxy* link)
{
    return link && (link->GetType() == Story::GlyphHyperLink::File ||
                    link->GetType() == Story::GlyphHyperLink::DatabaseFile);
}

// An object in text, or inside one, is the text walk's.
bool IsInText(const DrawObject* object)
{
    // The tree's own mark, not a cast: the layers and spreads above every
    // object would fail one each.
    for (const Tree* node = object; node; node = node->GetParent())
        if (node->IsDrawObject() && static_cast<const DrawObject*>(node)->GetAnchorPlaceHolder())
            return true;
    return false;
}

} // namespace

WebFileVisitor::WebFileVisitor(IDornelDoc* document) : m_pDocument(document)
{
}

WebFileVisitor::~WebFileVisitor() = default;

// Empty, so a visitor with no interest in text links need not override it.
void WebFileVisitor::VisitTextLink(const Story::CLogPos&, const Story::CLogPos&, const HyperLinkAttProxy&)
{
}

void WebFileVisitor::AddRSSFeeds()
{
    VisitDocumentFeeds(m_pDocument);
}

// Zero means the walk went to its end, or that there is no document. Another value from a spread's
// visit stops the walk at once and is returned.
int WebFileVisitor::Run()
{
    if (!m_pDocument)
        return 0;
    AddSchemeBackground();
    AddFavIcon();
    AddSiteResources();
    AddRSSFeeds();
    AddSitemap();
    AddRobots();
    AddDocAssets();
    if (WebSiteProperties* site = m_pDocument->GetWebSiteProperties())
        AddSiteTreeLinks(site->GetRoot());
    if (Story::CRoot* root = m_pDocument->GetStoryRoot())
        Story::CVisitorLogical::VisitRoot(*root);
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        Spread* spread = m_pDocument->GetSpread(i);
        if (!spread)
            continue;
        AddPageHtmlFile(spread);
        AddPageSound(spread);
        AddPageRedirect(spread);
        Spread* master = spread->GetMaster();
        // The background comes from the master where there is one, so spreads sharing a master
        // report the same one each time.
        AddPageBackground(master ? master : spread);
        // In this mode the objects are left to the single VisitDocument call after the loop;
        // visiting them here as well would report them twice.
        if (m_bEverySpread)
            continue;
        if (const int result = VisitSpreadWithMasters(spread))
            return result;
    }
    return m_bEverySpread ? VisitDocument(m_pDocument) : 0;
}

// A null node ends the loop at once, so an empty tree or a leaf needs no test. The recursion goes
// only as deep as the tree, however many siblings a level has.
void WebFileVisitor::AddSiteTreeLinks(WebTree* node)
{
    // Siblings in a loop, children by recursion. Imported HTML pages
    // publish nothing of their own here.
    for (; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        if (auto* external = dynamic_cast<WebTreeExternalLink*>(node))
            AddOffsitePage(external);
        AddSiteTreeLinks(static_cast<WebTree*>(node->GetFirstChild()));
    }
}

void WebFileVisitor::AddPageFiles(Spread* page)
{
    if (!page)
        return;
    AddPageHtmlFile(page);
    AddPageSound(page);
    AddPageRedirect(page);
    // Unlike Run, a page with a master reports no background here.
    if (!page->GetMaster())
        AddPageBackground(page);
}

// The object's own files come first, then the base class goes on with the walk. A null object or
// one in text gives 0, which lets the walk continue.
int WebFileVisitor::AddObjectFiles(DrawObject* object, bool exportPicture, VorelGDI::DocResource* resource)
{
    if (!object || IsInText(object))
        return 0;
    if (exportPicture)
        AddObjectPicture(object, resource);
    AddHtmlCodeResources(object, &object->GetAnnotationPart());
    AddObjectLinkFiles(object);
    // Named with its class on purpose: a virtual call would come back to VisitDrawObject below and
    // from there to this method, without end.
    return Visitor::VisitDrawObject(object);
}

void WebFileVisitor::AddGlyphObjectFiles(const Story::CLogPos& position)
{
    AddGlyphHtmlCodeResources(position);
}

int WebFileVisitor::VisitDrawObject(DrawObject* object)
{
    return AddObjectFiles(object, true, nullptr);
}

int WebFileVisitor::VisitTableObject(TableObject* table)
{
    if (table && table->GetTable()) {
        // VisitCell receives just the cell but has to name its table, so the table is kept here
        // for the length of the cell walk and cleared afterwards. The table is then handled as an
        // object like others; a null one is caught in AddObjectFiles.
        m_pTable = table;
        VisitTable(*table->GetTable());
        m_pTable = nullptr;
    }
    return VisitDrawObject(table);
}

void WebFileVisitor::VisitCell(Table::CCell& cell)
{
    // Cells of another class carry no annotation part and are passed over.
    if (auto* proxy = dynamic_cast<TableCellProxy*>(&cell))
        AddHtmlCodeResources(m_pTable, &proxy->GetAnnotationPart());
}

// Two passes over the story: all link runs are reported before the first inline object.
void WebFileVisitor::VisitStory(Story::CStory& story)
{
    ForEachTextLinkRun(story, [this](const Story::CLogPos& start, const Story::CLogPos& end,
                                     const HyperLinkAttProxy& link) { VisitTextLink(start, end, link); });
    ForEachInlineObject(story, [this](const Story::CLogPos& position) { AddGlyphObjectFiles(position); });
}

// Calls the handler once for each unbroken run of one file link, with the end just past its last
// glyph. A run may cross paragraphs: if it starts at glyph 3 of a five-glyph paragraph 0 and
// covers two glyphs of paragraph 1, the ends are (0, 3) and (1, 2).
void WebFileVisitor::ForEachTextLinkRun(Story::CStory& story, const LinkRunHandler& handler)
{
    const int paragraphs = story.GetParagraphCount();
    for (int p = 0; p < paragraphs; ++p) {
        const Story::CParagraph* paragraph = story.GetParagraph(p);
        for (int g = 0; paragraph && g < paragraph->size();) {
            const HyperLinkAttProxy* link = LinkOf((*paragraph)[g]);
            if (!IsListedLink(link)) {
                ++g;
                continue;
            }
            const Story::CLogPos start(&story, p, g);
            int endPara = p;
            int endGlyph = g + 1;
            for (;;) {
                const Story::CParagraph* at = story.GetParagraph(endPara);
                // At the end of a paragraph the search moves to the start of the next, passing
                // empty ones. A link that stops with its paragraph therefore ends at glyph 0 of
                // the following one; in the last paragraph the end is its size.
                if (endGlyph >= at->size()) {
                    if (endPara + 1 >= paragraphs)
                        break;
                    ++endPara;
                    endGlyph = 0;
                    continue;
                }
                if (!SameLink(LinkOf((*at)[endGlyph]), link))
                    break;
                ++endGlyph;
            }
            handler(start, Story::CLogPos(&story, endPara, endGlyph), *link);
            // Scanning resumes in the paragraph where the run ended. Going on from p would report
            // the rest of the run again as a new one.
            if (endPara != p) {
                p = endPara;
                paragraph = story.GetParagraph(p);
            }
            g = endGlyph;
        }
    }
}

// Gives the handler the position of the glyph that holds the object, the form InlineObjectAt takes
// to find the object itself.
void WebFileVisitor::ForEachInlineObject(Story::CStory& story,
                                         const std::function<void(const Story::CLogPos&)>& handler)
{
    const int paragraphs = story.GetParagraphCount();
    for (int p = 0; p < paragraphs; ++p) {
        const Story::CParagraph* paragraph = story.GetParagraph(p);
        for (int g = 0; paragraph && g < paragraph->size(); ++g)
            if (dynamic_cast<const GlyphObject*>((*paragraph)[g].GetGlyph()))
                handler(Story::CLogPos(&story, p, g));
    }
}

// Maps the position through the first layout of its story and returns the text object of the
// column it falls in. Null when there is no document, story or layout, or when the position has no
// column.
TextObject* WebFileVisitor::FindTextObjectAt(IDornelDoc* document, const Story::CLogPos& position)
{
    StoryLayoutList* layouts = document ? StoryLayoutList::Of(document->GetStoryRoot()) : nullptr;
    if (!layouts || !position.GetStory())
        return nullptr;
    const auto found = layouts->GetLayouts(position.GetStory());
    if (found.empty())
        return nullptr;
    const Story::CLayPos at = found.front()->MapToLayout(position);
    return at.GetColumn() ? GetColumnTextObject(at.GetColumn()) : nullptr;
}

DrawObject* WebFileVisitor::InlineObjectAt(const Story::CLogPos& position)
{
    const Story::CParagraph* paragraph = position.GetParagraph();
    // A position may stand just past the last glyph, as the end of a link run can, so the index is
    // checked before the paragraph is read.
    if (!paragraph || position.GetIGlyph() < 0 || position.GetIGlyph() >= paragraph->size())
        return nullptr;
    const auto* glyph = dynamic_cast<const GlyphObject*>((*paragraph)[position.GetIGlyph()].GetGlyph());
    return glyph ? glyph->GetDrawObject() : nullptr;
}
