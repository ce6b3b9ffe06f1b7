/*
 * Gives text objects their shared behaviour: owning inline children, clearing anchors and
 * bookmarks, and answering where text lies on the line, column and page. Rectangles start in
 * column coordinates and are mapped to the object; page lookups go on through the world transform
 * to the spread. The page index found there feeds the page number, web page and right-hand page
 * queries. The free functions at the end lead from columns and story positions back to objects and
 * layouts, the latter by way of the root's StoryLayoutList.
 */
#include "model/text/TextObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/kinds/KindCapabilities.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/visitors/BookmarkVisitor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmd.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(TextObject, DrawObject)
TESSARY_KIND_CAPABILITIES(TextObject, .HasOnlyUnrotatedContent = Yes, .ScalesChildren = No);

// A transform that mirrors or turns can leave the sides swapped: left 10 and right 4 come back as
// 4 and 10.
CRect NormalRect(const RECT& rect)
{
    CRect normal(rect);
    normal.NormalizeRect();
    return normal;
}

TextObject::TextObject()
{
    const VorelGDI::CLineStyleNone none;
    DrawObject::SetLineStyle(&none);
}

// The CFrame base is built fresh, so this constructor takes nothing from the source's frame.
TextObject::TextObject(const TextObject& other) : DrawObject(other), Story::CFrame() {}

TextObject::~TextObject()
{
    // The inline children belong to their glyphs: they are let go, not
    // deleted. A child no glyph holds (read from a file that listed it) has
    // no other owner.
    while (Tree* child = GetFirstChild()) {
        // The first child is asked for again on each pass, so both branches must take the child
        // off the tree for the loop to end.
        const auto* object = dynamic_cast<DrawObject*>(child);
        if (object && object->GetInlineAnchor())
            child->Unlink();
        else
            delete child;
    }
}

CString TextObject::GetText() const
{
    Story::CStory* story = GetStory(0);
    return story ? story->GetText() : CString();
}

void TextObject::SetText(const CString& text)
{
    if (Story::CStory* story = GetStory(0))
        story->SetText(text);
}

void TextObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (attributes)
        GetWrapOutline().StoreWrapDefaults(*attributes, WrapOutline::TextDefaults, WrapOutline::Anchor::None);
}

void TextObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect&)
{
    if (attributes)
        m_WrapOutline.LoadWrapDefaults(*attributes, WrapOutline::TextDefaults);
}

void TextObject::SetTransform(const V2DLtGeneral& transform)
{
    // With children present, the composition is dropped while the old transform still stands,
    // before the new one is set.
    if (GetFirstChild())
        Uncompose();
    DrawObject::SetTransform(transform);
}

namespace {

// Null until a maker is registered. DeleteAnchorBookmarks throws if it has to make a command
// before then.
TextObject::DeleteBookmarkCommandMaker g_makeDeleteBookmarkCommand = nullptr;

} // namespace

void TextObject::SetDeleteBookmarkCommandMaker(DeleteBookmarkCommandMaker maker)
{
    g_makeDeleteBookmarkCommand = maker;
}

void TextObject::ClearAnchorName()
{
    DrawObject::ClearAnchorName();
    // The object's own name is cleared first, then the anchors inside its text. The visitor
    // collects them all before any is deleted, so the walk does not run over text that is
    // changing.
    GlyphAnchorVisitor anchors;
    Accept(&anchors);
    anchors.DeleteAnchors();
}

bool TextObject::DeleteTextBookmarks(BookmarkVisitor& bookmarks, std::vector<Kernel::CPtr<VCCmd>>& commands,
                                     bool testOnly)
{
    GlyphAnchorVisitor anchors;
    Accept(&anchors);
    return DeleteAnchorBookmarks(GetDocument(), anchors, bookmarks, commands, testOnly);
}

// Returns whether any anchor's name leads to a bookmark. With testOnly the first match ends the
// search, so no command is made and no maker is needed. Otherwise one command is appended for each
// bookmark: two anchors named A and two bookmarks found for A give two commands, not four.
bool TextObject::DeleteAnchorBookmarks(IDornelDoc* document, const GlyphAnchorVisitor& anchors,
                                       BookmarkVisitor& bookmarks, std::vector<Kernel::CPtr<VCCmd>>& commands,
                                       bool testOnly)
{
    if (!document)
        return false;
    bool found = false;
    std::vector<CString> handled;
    for (const GlyphAnchorVisitor::Anchor& anchor : anchors.Anchors) {
        const CString& name = anchor.Glyph->GetAnchorName();
        // Two anchors of one name lead to the same bookmarks, which are
        // deleted once.
        if (std::find(handled.begin(), handled.end(), name) != handled.end())
            continue;
        handled.push_back(name);
        Bookmark* bookmark = bookmarks.FindNext(name, nullptr);
        if (!bookmark)
            continue;
        if (testOnly)
            return true;
        if (!g_makeDeleteBookmarkCommand)
            throw std::logic_error("no bookmark deletion command is registered");
        found = true;
        // The commands are only collected here, not run, so each bookmark can still serve as the
        // starting point for finding the next.
        for (; bookmark; bookmark = bookmarks.FindNext(name, bookmark)) {
            commands.push_back(g_makeDeleteBookmarkCommand(document, bookmark));
        }
    }
    return found;
}

// The result is in the object's own coordinates for each kind. Where the line, column, spread or
// page cannot be found, the object's box from 0,0 to its size is returned, so a caller gets a
// rectangle in every case.
CRect TextObject::GetTextRect(const Story::CLayPos& pos, int kind, bool indented)
{
    const CRect objectBox(0, 0, GetSize().cx, GetSize().cy);
    // The rectangle is taken by value because the transform changes it in place; the caller's line
    // or flow box stays as it was.
    auto mapped = [&](RECT rect) {
        GetTextTransform(pos).ApplyTo(rect);
        return NormalRect(rect);
    };
    switch (kind) {
    case CaretRect:
    case LineRect: {
        const Story::CLinePart* line = pos.GetLine();
        if (!line)
            return objectBox;
        // The engine keeps no indented area apart from the line's own.
        const CRect& lineRect = line->GetLineRect();
        if (kind == LineRect || indented)
            return mapped(lineRect);
        // The caret gives a box of one unit by one. For a line from top 100 to bottom 120 and x
        // 50, it is (50, 120, 51, 121), or (50, 100, 51, 101) when only inline objects or
        // ignorable glyphs stand before it.
        const int edge = IsLineStartBefore(pos) ? lineRect.top : lineRect.bottom;
        const int x = pos.GetPos().x;
        return mapped(CRect(x, edge, x + 1, edge + 1));
    }
    case ColumnRect: {
        Story::CColumn* column = pos.GetColumn();
        return column ? mapped(column->GetFlowBox()) : objectBox;
    }
    case PageMarginRect:
    case PageRect: {
        auto* spread = dynamic_cast<Spread*>(GetSpread());
        if (!spread || spread->GetSpreadNumber() == -1)
            return objectBox;
        // The page is looked up by the object's first column, not by the column of the position.
        const CRect area = GetColumnAreaInObject(this, nullptr);
        const int page = spread->GetPageIndexAt(area, true);
        if (page < 0 || page >= spread->GetPageCount())
            return objectBox;
        RECT rect = kind == PageRect ? spread->GetPageRect(page) : spread->GetMarginRect(page);
        // Page and margin rectangles are in the spread's coordinates, so the inverse world
        // transform brings them back to the object's.
        GetWorldTransform().GetInverse().ApplyTo(rect);
        return NormalRect(rect);
    }
    default:
        return objectBox;
    }
}

// Takes the column's area in the object's coordinates and returns it mapped by the object's world
// transform, ready for a page lookup on the spread. Without a column the object's first one is
// used; without an object or any column the result is empty.
CRect TextObject::GetColumnAreaInObject(const TextObject* object, const Story::CColumn* column)
{
    if (!object)
        return CRect();
    if (!column)
        column = object->GetColumn(0);
    if (!column)
        return CRect();
    CRect area = column->GetFlowBox();
    // An artistic column is represented by a square of side kArtisticBox at its origin, not by its
    // flow box.
    if (column->IsArtistic()) {
        const CPoint origin = column->GetArtisticOrigin();
        area = CRect(origin.x, origin.y, origin.x + kArtisticBox, origin.y + kArtisticBox);
    }
    RECT rect = area;
    object->GetWorldTransform().ApplyTo(rect);
    return NormalRect(rect);
}

// Gives a zero-based index, or a negative value when there is no spread or no page. On a master
// spread it counts within that spread only; elsewhere the pages of earlier spreads are added. With
// spreads of 1, 2 and 2 pages, page 1 of the third gives 1 + 2 + 1 = 4.
int TextObject::GetColumnPageIndex(const Story::CColumn* column) const
{
    auto* self = const_cast<TextObject*>(this);
    auto* spread = dynamic_cast<Spread*>(self->GetSpread());
    if (!spread)
        return -1;
    const int page = spread->GetPageIndexAt(GetColumnAreaInObject(this, column), true);
    if (page < 0 || spread->IsMasterSpread())
        return page;
    // The document-wide index: the pages of the spreads before this one.
    IDornelDoc* document = self->GetDocument();
    if (!document)
        return page;
    int before = 0;
    for (int s = 0; s < document->GetSpreadCount(); ++s) {
        Spread* other = document->GetSpread(s);
        if (other == spread)
            return before + page;
        if (other)
            before += other->GetPageCount();
    }
    // A spread that is not in the document's list keeps its index within the spread.
    return page;
}

int TextObject::GetPageNumber(const Story::CColumn& column) const
{
    // An index of -1 becomes 0, which AddPageNumber takes to mean that there is no page.
    return GetColumnPageIndex(&column) + 1;
}

void TextObject::AddPageNumber(Story::CGlyphString& out, const Story::CColumn& column)
{
    IDornelDoc* document = GetDocument();
    const IDornelDoc::PageNumberSettings settings =
        document ? document->GetPageNumberSettings() : IDornelDoc::PageNumberSettings();
    const int page = GetPageNumber(column);
    CString text;
    if (page != 0) {
        // The setting gives the number of the first page: page 3 with a first number of 5 shows 7.
        // The sum is made in 64 bits so that it cannot overflow before the range check; a number
        // below 1 or above the int range adds nothing.
        const long long shown = static_cast<long long>(page) + settings.first - 1;
        if (shown <= 0 || shown > std::numeric_limits<int>::max())
            return;
        text = Story::CNumberFormatter::Get(settings.format, static_cast<int>(shown), settings.digits);
    } else {
        text = Story::CNumberFormatter::GetDisp(settings.format);
    }
    if (!text.IsEmpty())
        out.Add(text);
}

void TextObject::AddWebPageInfo(int type, Story::CGlyphString& out, const Story::CColumn& column)
{
    // The node stays null on a master spread, off any page, or without page properties or web site
    // settings. GetPageName is still asked then, and its answer for null decides whether any text
    // is added.
    const Tree* node = nullptr;
    auto* spread = dynamic_cast<Spread*>(GetSpread());
    if (spread && !spread->IsMasterSpread() && GetColumnPageIndex(&column) >= 0 && spread->GetPageProperties()) {
        IDornelDoc* document = GetDocument();
        WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr;
        if (site)
            node = site->FindPageNode(spread->GetPageProperties());
    }
    const CString text = GlyphFieldWebPageInfo::GetPageName(node, type);
    if (!text.IsEmpty())
        out.Add(text);
}

TextObject* GetColumnTextObject(const Story::CColumn* column)
{
    if (!column)
        return nullptr;
    // Climbs from the column's own frame through its parents, so a column in a nested frame gives
    // the nearest text object around it.
    for (Story::CFrame* frame = column->GetFrame(); frame; frame = frame->GetParentFrame())
        if (auto* object = dynamic_cast<TextObject*>(frame))
            return object;
    return nullptr;
}

TextObject* GetTextObjectAt(const Story::CLayPos& pos)
{
    return pos.HasPosition() ? GetColumnTextObject(pos.GetColumn()) : nullptr;
}

Story::CLayout* GetFirstLayoutOfStory(const Story::CStory* story)
{
    StoryLayoutList* list = story ? StoryLayoutList::Of(story->GetRoot()) : nullptr;
    if (!list)
        return nullptr;
    const auto layouts = list->GetLayouts(story);
    // The local copy of the list ends here, so the returned pointer is good only while the layout
    // stands in the root's list or is held elsewhere.
    return layouts.empty() ? nullptr : layouts.front().get();
}

Story::CLayPos GetLayPosOfLogPos(const Story::CLogPos& pos)
{
    if (!pos.HasPosition())
        return {};
    // A story with several layouts is mapped into the first one only. No position, or no layout,
    // gives an empty result.
    Story::CLayout* layout = GetFirstLayoutOfStory(pos.GetStory());
    return layout ? layout->MapToLayout(pos) : Story::CLayPos();
}

bool IsTextOnRightHandPage(TextObject* object)
{
    if (!object || !object->GetSpread())
        return false;
    // Null stands for the object's first column, so text running over several pages is judged by
    // where it begins.
    const int page = object->GetColumnPageIndex(nullptr);
    IDornelDoc* document = object->GetDocument();
    DocModel* model = document ? document->GetDocModel() : nullptr;
    return page >= 0 && model && model->IsRightHandPage(page);
}

// Tells whether nothing but inline objects and glyphs ignorable at a line start stands between the
// start of the whole line and the position. GetTextRect uses it to choose the caret's edge.
// Without a layout or position the answer is true.
bool IsLineStartBefore(const Story::CLayPos& pos)
{
    Story::CLayout* layout = pos.GetLayout();
    if (!layout || !pos.HasPosition())
        return true;
    const Story::CLogPos at = pos.GetLogPos();
    const Story::CLogPos start = layout->GetWholeLineStart(pos).GetLogPos();
    Story::CStory* story = at.GetStory();
    if (!story || start.GetStory() != story)
        return true;
    // Goes back from the state just before the position to the line's first: with a start of 10
    // and a position of 13 it checks 12, 11 and 10. At the start itself nothing is checked and the
    // answer is true.
    for (int offset = story->ToOffset(at) - 1, first = story->ToOffset(start); offset >= first; --offset) {
        const Story::CLogGlyphState& state = story->GetState(offset);
        const bool object = state.GetGlyph() && state.GetGlyph()->AsPlaceHolder();
        const bool ignorable = state.GetAtts() && state.GetAtts()->Get(Story::GlyphBool::IgnorableAtLineStart);
        if (!object && !ignorable)
            return false;
    }
    return true;
}
