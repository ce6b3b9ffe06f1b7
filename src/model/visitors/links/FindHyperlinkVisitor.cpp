/*
 * Searches for a link that leads to one page, turning each candidate's target into a spread index
 * and letting PageMatches compare that spread's first page with SoughtPage. Object, marquee and
 * redirect links carry the index as a number, while text links carry it as text that LeadingNumber
 * reads. A match makes the visit answer 1 and sets Found, which nothing here clears, so each
 * search needs a new visitor or a reset. CheckLinkTree is not reached from the visits here; a
 * caller passes it a tree directly.
 */
#include "model/visitors/links/FindHyperlinkVisitor.h"

#include <QString>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/story/atts/CHyperLinkAtt.h"

namespace {

bool IsSitePageLink(const Hyperlink* link)
{
    return link && link->GetType() == Hyperlink::SitePage;
}

// "%ld": the leading number, 0 for a text that does not start with one.
int LeadingNumber(const CString& text)
{
    // For " 12,3" the blank is trimmed, the scan stops at the comma and 12 is returned. A lone
    // sign, or a number too large for a long, fails the conversion and gives 0.
    const QString s = text.ToQString().trimmed();
    qsizetype end = 0;
    if (end < s.size() && (s[end] == u'-' || s[end] == u'+'))
        ++end;
    while (end < s.size() && s[end].isDigit())
        ++end;
    bool ok = false;
    const long value = s.left(end).toLong(&ok);
    return ok ? int(value) : 0;
}

} // namespace

FindHyperlinkVisitor::FindHyperlinkVisitor(IDornelDoc* document, Page* soughtPage, Spread* contextSpread)
    : Document(document), SoughtPage(soughtPage), ContextSpread(contextSpread)
{
}

int FindHyperlinkVisitor::PageMatches(int pageIndex)
{
    // Links may hold an index outside the document, so the range is checked before GetSpread is
    // called.
    if (!Document || pageIndex < 0 || pageIndex >= Document->GetSpreadCount())
        return 0;
    Spread* spread = Document->GetSpread(pageIndex);
    // Pages are compared by identity, and only the first of the spread counts: a sought page
    // standing second on its spread is not matched by that spread's index. The count is tested
    // before page 0 is read.
    if (!spread || spread->GetPageCount() == 0 || spread->GetPage(0) != SoughtPage)
        return 0;
    Found = true;
    return 1;
}

int FindHyperlinkVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    const Hyperlink* link = object->GetHyperlink();
    // CanHaveHyperlink guards only the object's own link; the indexed links below are checked
    // whatever it answers.
    if (object->CanHaveHyperlink() && IsSitePageLink(link) && PageMatches(link->GetTargetPage()))
        return 1;
    // The messages of a marquee each carry a link.
    for (int i = 0; i < object->GetIndexedHyperlinkCount(); ++i) {
        const Hyperlink* message = object->GetIndexedHyperlink(i);
        if (IsSitePageLink(message) && PageMatches(message->GetTargetPage()))
            return 1;
    }
    return 0;
}

// Runs without a link, or whose link is not of type PageIndex, are passed over before their text
// is read as a number.
bool FindHyperlinkVisitor::CheckTextLinks(const HyperLinkVisitor& links)
{
    for (const TextLink& run : links.links)
        if (run.link && run.link->GetType() == Story::GlyphHyperLink::PageIndex &&
            PageMatches(LeadingNumber(run.link->GetString())))
            return true;
    return false;
}

int FindHyperlinkVisitor::VisitFrame(Frame* frame)
{
    // A collector of its own for each object, so runs gathered from an earlier one cannot match
    // here. The table, artistic text and path text visits work the same way.
    HyperLinkVisitor links(Document, 1, false, true);
    links.ClearAndVisitFrame(frame);
    return CheckTextLinks(links) ? 1 : 0;
}

int FindHyperlinkVisitor::VisitTableObject(TableObject* table)
{
    HyperLinkVisitor links(Document, 1, false, true);
    links.ClearAndVisitTable(table);
    return CheckTextLinks(links) ? 1 : 0;
}

int FindHyperlinkVisitor::VisitArtTextObject(ArtTextObject* object)
{
    HyperLinkVisitor links(Document, 1, false, true);
    links.ClearAndVisitArtText(object);
    return CheckTextLinks(links) ? 1 : 0;
}

int FindHyperlinkVisitor::VisitPathTextObject(PathTextObject* object)
{
    HyperLinkVisitor links(Document, 1, false, true);
    links.ClearAndVisitPathText(object);
    return CheckTextLinks(links) ? 1 : 0;
}

int FindHyperlinkVisitor::CheckLinkTree(const HyperlinkTree* node)
{
    // Siblings are taken in the loop and only children recurse, so the stack grows with the tree's
    // depth and not with its breadth.
    for (; node; node = static_cast<const HyperlinkTree*>(node->GetNextSibling())) {
        const Hyperlink& link = node->GetHyperlink();
        if (link.GetType() == Hyperlink::SitePage && PageMatches(link.GetTargetPage()))
            return 1;
        // An anchor link counts by its target page alone; which anchor on that page it names plays
        // no part.
        if (link.GetType() == Hyperlink::Anchor && PageMatches(link.GetTargetPage()))
            return 1;
        if (CheckLinkTree(static_cast<const HyperlinkTree*>(node->GetFirstChild())))
            return 1;
    }
    return 0;
}

int FindHyperlinkVisitor::VisitSpread(Spread* spread)
{
    if (!spread)
        return 0;
    const WebPageProperties* properties = spread->GetPageProperties();
    const Hyperlink* redirect = properties ? properties->GetRedirectLink() : nullptr;
    // Checked before the spread's contents, so a matching redirect spares the walk over the
    // objects.
    if (IsSitePageLink(redirect) && PageMatches(redirect->GetTargetPage()))
        return 1;
    // The base visit goes on to the spread's contents; without it the object and text visits above
    // would not be reached.
    return Visitor::VisitSpread(spread);
}
