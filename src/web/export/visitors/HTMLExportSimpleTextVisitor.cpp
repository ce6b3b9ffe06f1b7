/*
 * Writes a story as flowing HTML: WriteStory walks the composed layout, VisitLine opens and closes
 * lists and paragraphs, and the glyph visits write the characters. Before a glyph's output,
 * SetGlyphState compares its attributes with those of the previous one and renews span and link
 * where they differ. Flags record which tags are open. They nest as list, paragraph, span, link,
 * and have to be closed in the reverse order.
 */
#include "web/export/visitors/HTMLExportSimpleTextVisitor.h"

#include <QChar>
#include <QString>

#include "model/DrawObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/HTMLExport.h"
#include "web/export/text/HTMLExportCharStyle.h"
#include "web/export/visitors/HTMLExportGlyphObjectVisitor.h"
#include "web/export/text/HTMLExportParaStyle.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/ListStyleTypes.h"
#include "web/export/text/TextRunHelpers.h"

using namespace Story;

namespace {

int ListTypeOf(const CParagraph& paragraph)
{
    const CListAtt* list = GetCurrentListAtt(*paragraph.GetAtts());
    return list ? list->GetType() : ParaList::None;
}

const CGlyphAtts& FirstGlyphAtts(const CParagraph& paragraph)
{
    // An empty paragraph or a glyph without attributes falls back to the shared defaults, so
    // callers can always ask for a class name.
    const CGlyphAtts* atts = paragraph.size() > 0 ? paragraph[0].GetAtts() : nullptr;
    return atts ? *atts : *CGlyphAtts::GetDefault();
}

// Glyphs that are not part of the published text: hidden for export, and
// markers the composition made.
bool IsLeftOut(const CLogGlyphState& state)
{
    const CGlyphAtts* atts = state.GetAtts();
    return atts && (atts->Get(GlyphBool::HiddenForExport) || atts->Get(GlyphBool::IgnorableAtLineStart));
}

// The line's text goes on without a space after it: it ended in a space, a
// break or the paragraph's end already.
bool EndsWithoutSpace(const CLinePart& line)
{
    const CParagraph& paragraph = *line.GetParagraph();
    // GetEnd is exclusive: a line over glyphs 0 to 9 has end 10, and its last glyph is 9. An index
    // outside the paragraph counts as needing no space.
    const int last = line.GetEnd() - 1;
    if (last < 0 || last >= paragraph.size())
        return true;
    const CGlyph* glyph = paragraph[last].GetGlyph();
    return !glyph || glyph->IsEop() || glyph->IsWhiteSpace();
}

} // namespace

HTMLExportSimpleTextVisitor::HTMLExportSimpleTextVisitor(HTMLExport& exporter, DrawObject* object, CObject* context)
    : m_exporter(exporter), m_pObject(object), m_pContext(context)
{
}

int& HTMLExportSimpleTextVisitor::SimpleTextLineLength()
{
    // Shared by all visitors on the thread, so the count runs on from one story to the next. It
    // counts characters, not tags, since the last line break in the HTML source, and is reset
    // wherever one of the closing tags here ends a paragraph or list.
    thread_local int length = 0;
    return length;
}

CString HTMLExportSimpleTextVisitor::GetParagraphTag(const CParaAtts& atts)
{
    const int level = atts.Get(ParaInt::HtmlTag);
    // Level 2 gives "h2"; 0, 7 or another value outside 1 to 6 gives an ordinary paragraph.
    if (level >= 1 && level <= 6) {
        CString tag;
        tag.Format(u"h%d", level);
        return tag;
    }
    return CString(u"p");
}

HTMLExportTarget& HTMLExportSimpleTextVisitor::Body() const
{
    return *m_exporter.GetBodyTarget();
}

void HTMLExportSimpleTextVisitor::Write(const CString& text) const
{
    Body().Write(text);
}

void HTMLExportSimpleTextVisitor::WriteStory(CStory& story, CLayout* layout)
{
    if (!m_exporter.GetBodyTarget())
        return;
    SetFlags(0);
    m_pLine = nullptr;
    // Forgets the paragraph of an earlier story, so the first line here is not compared with it
    // when lists are closed.
    m_pLastParagraph = nullptr;
    // A caller without a layout gets the story's first one. If there is none either, nothing is
    // visited and the closing calls below find no open tags.
    if (!layout)
        layout = GetFirstLayoutOfStory(&story);
    m_pLayout = layout;
    if (layout) {
        // The walk goes by lines, which exist only after composition.
        if (!layout->IsComposed())
            layout->FullUpdate();
        VisitLayout(*layout);
    }
    m_pLayout = nullptr;
    // Innermost first. Paragraph ends close most of this already, but a list stays open until
    // here, and so does a paragraph whose end was not visited. Each call does nothing when its tag
    // is not open.
    CloseLink();
    CloseSpan();
    CloseParagraph();
    CloseLists();
    m_pLine = nullptr;
}

void HTMLExportSimpleTextVisitor::VisitColumn(CColumn& column, int from, int to)
{
    // The overflow column continues the last one; it stands on no page.
    m_bColumnStart = !m_pLayout || &column != m_pLayout->GetOverflowColumn();
    // Kept for VisitField, which needs the column but is not given it.
    m_pFieldColumn = &column;
    CVisitorLayout::VisitColumn(column, from, to);
}

void HTMLExportSimpleTextVisitor::VisitLine(const CLinePart& line, int first, int end)
{
    const CParagraph& paragraph = *line.GetParagraph();
    const bool columnStart = m_bColumnStart;
    // Cleared at once, so that just the first line of a column can count as its start.
    m_bColumnStart = false;
    m_pLine = &line;
    // A paragraph is opened by its first line, and only if the visited range takes in that line's
    // beginning; later lines carry on in the open tag.
    if (line.StartsParagraph() && first <= line.GetFirst()) {
        CloseParagraph();
        // The paragraph is closed first because its "li" lies inside the list. Going from bullets
        // to numbers or to plain text ends the list, while two bullet paragraphs in a row share
        // one "ul".
        if (m_pLastParagraph && ListTypeOf(*m_pLastParagraph) != ListTypeOf(paragraph))
            CloseLists();
        if (!HasFlags(BulletListOpen | NumberListOpen))
            OpenList(paragraph);
        OpenParagraph(paragraph, columnStart);
    }
    m_pLastParagraph = &paragraph;
    // The range begins with the paragraph's end, so there is no text to show. The space keeps the
    // line's height, and SetGlyphState first opens a span so that it takes the right font size. It
    // also marks the paragraph as written, so CloseParagraph adds no second space.
    if (first < end && first < paragraph.size() && paragraph[first].GetGlyph() &&
        paragraph[first].GetGlyph()->IsEop()) {
        SetGlyphState(paragraph[first]);
        Write(CString(u"&nbsp;"));
    }
    AcceptStates(paragraph, first, end);
    // Lines of the layout are not kept in the HTML, so words on either side of a line end need a
    // space: "blue" and "sky" would otherwise become "bluesky".
    if (first < end && !EndsWithoutSpace(line))
        Write(CString(u" "));
}

void HTMLExportSimpleTextVisitor::OpenList(const CParagraph& paragraph)
{
    m_pParaAtts = paragraph.GetAttsPtr();
    const int type = ListTypeOf(paragraph);
    if (type == ParaList::None)
        return;
    // The container takes its class from the paragraph that starts the list; later paragraphs
    // affect their own "li" alone.
    const CString className = m_exporter.GetParaClassName(*m_pParaAtts, HTMLExportParaStyle::ListContainer,
                                                          V2DLtScale(), FirstGlyphAtts(paragraph));
    CString attribute;
    attribute.Format(u"class=\"%s\"", className);
    // Bullets give "ul"; every other type except None, which has returned already, gives "ol".
    if (type == ParaList::Bullet) {
        Body().WriteFormat(u"<ul %s>\r\n", attribute);
        SetFlags(BulletListOpen);
    } else {
        Body().WriteFormat(u"<ol %s>\r\n", attribute);
        SetFlags(NumberListOpen);
    }
    Body().RaiseIndent();
}

void HTMLExportSimpleTextVisitor::CloseLists()
{
    if (HasFlags(BulletListOpen)) {
        Body().LowerIndent();
        Write(CString(u"</ul>\r\n"));
        SimpleTextLineLength() = 0;
        ClearFlags(BulletListOpen);
    }
    if (HasFlags(NumberListOpen)) {
        Body().LowerIndent();
        Write(CString(u"</ol>\r\n"));
        SimpleTextLineLength() = 0;
        ClearFlags(NumberListOpen);
    }
}

void HTMLExportSimpleTextVisitor::OpenParagraph(const CParagraph& paragraph, bool columnStart)
{
    m_pParaAtts = paragraph.GetAttsPtr();
    const CParaAtts& atts = *m_pParaAtts;
    const CGlyphAtts& firstGlyph = FirstGlyphAtts(paragraph);
    if (HasFlags(BulletListOpen | NumberListOpen)) {
        Body().WriteFormat(u"<li class=\"%s\">",
                           m_exporter.GetParaClassName(atts, HTMLExportParaStyle::ListItem, V2DLtScale(), firstGlyph));
        SetFlags(ListItemOpen);
    } else {
        // The tag is remembered because CloseParagraph has to write the same one again.
        m_strParagraphTag = GetParagraphTag(atts);
        const CString className =
            m_exporter.GetParaClassName(atts, HTMLExportParaStyle::PlainParagraph, V2DLtScale(), firstGlyph);
        // At the top of a column the space before the paragraph is dropped. The inline style
        // overrides the margin of the shared class, which the same paragraph style still needs
        // elsewhere.
        if (columnStart && atts.Get(ParaInt::SpaceBefore) > 0)
            Body().WriteFormat(u"<%s class=\"%s\" style=\"margin-top:0px\">", m_strParagraphTag, className);
        else
            Body().WriteFormat(u"<%s class=\"%s\">", m_strParagraphTag, className);
        SetFlags(ParagraphOpen);
    }
    // The label lies inside the paragraph and around its spans, so CloseParagraph ends it after
    // the span and before the paragraph tag. The target must not change in between.
    if (!m_strLabelTarget.IsEmpty())
        Body().WriteFormat(u"<label for=\"%s\">", m_exporter.EscapeAttribute(m_strLabelTarget));
    Body().RaiseIndent();
    m_bWritten = false;
}

void HTMLExportSimpleTextVisitor::CloseParagraph()
{
    // Makes repeated calls harmless: VisitEop, VisitLine and WriteStory may all try to close the
    // same paragraph.
    if (!HasFlags(ParagraphOpen | ListItemOpen))
        return;
    // Spans and links never outlive their paragraph.
    CloseLink();
    CloseSpan();
    if (!m_strLabelTarget.IsEmpty()) {
        Write(CString(u"</label>"));
        SimpleTextLineLength() = 0;
    }
    if (HasFlags(ParagraphOpen)) {
        // Nothing visible was written, for instance because the glyphs were left out of the
        // export. A browser would collapse the empty paragraph to no height without this space.
        if (!m_bWritten)
            Write(CString(u"&nbsp;"));
        Body().WriteFormat(u"</%s>\r\n", m_strParagraphTag);
        Body().LowerIndent();
        SimpleTextLineLength() = 0;
        ClearFlags(ParagraphOpen);
    }
    if (HasFlags(ListItemOpen)) {
        if (!m_bWritten)
            Write(CString(u"&nbsp;"));
        Body().LowerIndent();
        Write(CString(u"</li>"));
        ClearFlags(ListItemOpen);
        SimpleTextLineLength() = 0;
    }
}

void HTMLExportSimpleTextVisitor::SetGlyphState(const CLogGlyphState& state)
{
    const CGlyphAtts& atts = state.GetAtts() ? *state.GetAtts() : *CGlyphAtts::GetDefault();
    const CParaAtts& para = m_pParaAtts ? *m_pParaAtts : *CParaAtts::GetDefault();
    if (m_pGlyphAtts) {
        // A change of hyperlink alone ends the link but keeps the span, which lies outside it.
        if (!IsSameHyperlink(GetRunHyperlink(m_pGlyphAtts.get()), GetRunHyperlink(&atts)))
            CloseLink();
        const V2DLtScale identity;
        // A new character style needs a new span, and the link inside the old one has to be closed
        // first. The same link is then opened again below, so one link over plain and bold text
        // becomes two "a" elements.
        if (!HTMLExportCharStyle::IsSameCharStyle(*m_pGlyphAtts, atts, para, para, identity, identity)) {
            CloseLink();
            CloseSpan();
        }
    }
    if (!HasFlags(SpanOpen))
        OpenSpan(atts);
    // LinkWithoutTag counts as open too, so a link that produced no tag is not tried again at each
    // of its glyphs.
    if (!HasFlags(LinkOpen | LinkWithoutTag))
        OpenLink(state);
    m_pGlyphAtts = &atts;
    // Tells CloseParagraph that the paragraph needs no filler space.
    m_bWritten = true;
}

void HTMLExportSimpleTextVisitor::OpenSpan(const CGlyphAtts& atts)
{
    const CParaAtts& para = m_pParaAtts ? *m_pParaAtts : *CParaAtts::GetDefault();
    CString attribute;
    attribute.Format(u"class=\"%s\"", m_exporter.GetCharClassName(atts, para, V2DLtScale()));
    Body().WriteFormat(u"<span %s>", attribute);
    SetFlags(SpanOpen);
}

void HTMLExportSimpleTextVisitor::CloseSpan()
{
    if (!HasFlags(SpanOpen))
        return;
    Write(CString(u"</span>"));
    ClearFlags(SpanOpen);
}

void HTMLExportSimpleTextVisitor::OpenLink(const CLogGlyphState& state)
{
    const CGlyphAtts* atts = state.GetAtts();
    // A hyperlink of the text itself wins over the link of the whole object, which is passed on
    // only when the text has none.
    const bool own = GetRunHyperlink(atts) != nullptr;
    if (!atts || (!own && !m_pObjectLink))
        return;
    // The edit action of a warning selects the one character at the glyph.
    WebEditCommandStoryHyperlink command = HTMLExport::MakeTextLinkAction(m_pObject, m_pLine, state);
    // If no start tag was written, the link is still marked as dealt with, but in a way that keeps
    // CloseLink from writing an end tag without a start.
    SetFlags(m_exporter.WriteTextLinkStart(*atts, own ? nullptr : m_pObjectLink, &command, m_pObject)
                 ? LinkOpen
                 : LinkWithoutTag);
}

void HTMLExportSimpleTextVisitor::CloseLink()
{
    if (HasFlags(LinkOpen))
        Write(CString(u"</a>"));
    ClearFlags(LinkOpen | LinkWithoutTag);
}

char32_t HTMLExportSimpleTextVisitor::TakeChar(char32_t c)
{
    if (c != 0)
        ++SimpleTextLineLength();
    if (c == U' ') {
        // HTML shows a run of spaces as one. The first stays an ordinary space and the following
        // ones become non-breaking: three spaces come out as one U+0020 and two U+00A0.
        if (HasFlags(LastWasSpace))
            c = 0x00A0;
        SetFlags(LastWasSpace);
    } else {
        ClearFlags(LastWasSpace);
    }
    return c;
}

void HTMLExportSimpleTextVisitor::WriteChar(char32_t c)
{
    // The conversion from UTF-32 turns a character above U+FFFF into a surrogate pair, which a
    // plain cast to one UTF-16 unit would cut off.
    Write(m_exporter.EscapeText(CString(QString::fromUcs4(&c, 1))));
}

void HTMLExportSimpleTextVisitor::VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state)
{
    // Comes before SetGlyphState, so a left-out glyph opens no span or link and does not count as
    // written text.
    if (IsLeftOut(state))
        return;
    SetGlyphState(state);
    const CGlyphAtts* atts = state.GetAtts();
    const char32_t c = TakeChar(glyph.Get());
    // Keeps source lines short. The line break replaces the space, as browsers show both alike; a
    // non-breaking space does not match and is never lost this way.
    if (c == U' ' && SimpleTextLineLength() > kLineLength) {
        Write(CString(u"\r\n"));
        SimpleTextLineLength() = 0;
        return;
    }
    WriteChar(GetShownCharacter(c, atts));
}

void HTMLExportSimpleTextVisitor::VisitTab(const CGlyphTab&, const CLogGlyphState& state)
{
    const CGlyphAtts* atts = state.GetAtts();
    if (atts && atts->Get(GlyphBool::IgnorableAtLineStart))
        return;
    SetGlyphState(state);
    // A tab becomes one space and joins in the space rule: right after another space it is written
    // as a non-breaking one.
    WriteChar(TakeChar(U' '));
}

void HTMLExportSimpleTextVisitor::VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state)
{
    // Column, frame and page breaks have no place in flowing text.
    if (glyph.GetBreakType() != Break::Line)
        return;
    SetGlyphState(state);
    Write(CString(u"<br>"));
    ClearFlags(LastWasSpace);
}

void HTMLExportSimpleTextVisitor::VisitEos(const CGlyphEop& glyph, const CLogGlyphState& state)
{
    VisitEop(glyph, state);
}

// The list stays open here, since the next paragraph may continue it; VisitLine or WriteStory
// decides.
void HTMLExportSimpleTextVisitor::VisitEop(const CGlyphEop&, const CLogGlyphState&)
{
    CloseLink();
    CloseSpan();
    CloseParagraph();
}

void HTMLExportSimpleTextVisitor::VisitAnchor(CGlyphAnchor& glyph, const CLogGlyphState&)
{
    // An anchor inside a link would nest one "a" in another; the link opens
    // again at the next glyph.
    CloseLink();
    // Does not go through SetGlyphState, so a paragraph that holds nothing but an anchor still
    // gets its filler space.
    Body().WriteFormat(u"<a name=\"%s\"></a>", m_exporter.EscapeAttribute(glyph.GetAnchorName()));
}

void HTMLExportSimpleTextVisitor::VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState& state)
{
    auto* object = dynamic_cast<GlyphObject*>(&glyph);
    if (!object)
        return;
    // Opens the span for the object's place in the text. It may also open the text's link, which
    // is why the check for an object link comes after it.
    SetGlyphState(state);
    // Links do not nest: an object with a link of its own ends the text's.
    if (HTMLExportGlyphObjectVisitor::HasObjectLink(*object))
        CloseLink();
    // The cast gives null when the story belongs to an object that is not a text object.
    HTMLExportGlyphObjectVisitor::WriteInText(m_exporter, dynamic_cast<TextObject*>(m_pObject), *object, m_pContext);
    ClearFlags(LastWasSpace);
}

void HTMLExportSimpleTextVisitor::VisitField(CGlyphField&, const CLogGlyphState& state)
{
    // The visitor passes itself along, with the column noted in VisitColumn, as a field's text can
    // depend on where it stands.
    m_fields.Accept(*this, state, m_pFieldColumn);
}
