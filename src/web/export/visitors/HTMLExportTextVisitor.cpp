/*
 * Turns one composed text column into HTML divs, spans, links and breaks that follow the layout's
 * own lines. WriteColumn resets the state and walks the lines; VisitLine decides whether a
 * paragraph joins the open div or starts a new one, then hands the line's glyphs to the visit
 * methods. Most of these go through SetGlyphState, which brings label, span and link up to date
 * before anything is written. The flags record what is open, so closing a span, link, label, cell
 * or list table that is not open writes nothing.
 */
#include "web/export/visitors/HTMLExportTextVisitor.h"

#include <QString>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/text/TextObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/CNoteMark.h"
#include "platform/story/layout/VAlignTypes.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/text/HTMLExportCharStyle.h"
#include "web/export/visitors/HTMLExportGlyphObjectVisitor.h"
#include "web/export/text/HTMLExportParaStyle.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEntityMap.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/export/text/ListStyleTypes.h"
#include "web/export/text/TextRunHelpers.h"

using namespace Story;

namespace {

constexpr int kColumnPreamble = 6838;
constexpr int kAlignJustified = 3;
constexpr int kLeadingExactly = 2;
constexpr int kUnitsPerPixel = 750;

bool IsListParagraph(const CParaAtts& atts)
{
    const CListAtt* list = GetCurrentListAtt(atts);
    return list && list->GetType() != ParaList::None;
}

// A rule's CSS: "border-top: 2px solid #ff0000;padding-top:3px;".
CString RuleCss(const CAtt* att, const char16_t* side)
{
    const auto* rule = dynamic_cast<const LineAtt*>(att);
    if (!rule || !rule->IsShown())
        return CString();
    const VorelGDI::CLineStyle* style = rule->GetLineStyle();
    const VorelGDI::CFill* fill = rule->GetLineFill();
    const bool hasStyle = style && !style->IsNone();
    const bool hasFill = fill && !fill->IsNone();
    if (!hasStyle && !hasFill)
        return CString();
    // Truncated, as rules are drawn at whole pixels from their top.
    const int width = hasStyle ? int(style->GetWidth() / kUnitsPerPixel) : 0;
    // With 750 units a pixel, a line width of 1700 gives 2px and a gap of 2250 gives 3px of
    // padding.
    const int offset = int(rule->GetGap() / kUnitsPerPixel);
    CString colour;
    if (const VorelGDI::FillCss paint = fill ? fill->GetCssDescription() : VorelGDI::FillCss(); paint.IsColour())
        colour = FormatHtmlColour(paint.rgb);
    CString css;
    css.Format(u"border-%s: %dpx solid %s;padding-%s:%dpx;", CString(side), width, colour, CString(side),
               offset);
    return css;
}

} // namespace

HTMLExportTextVisitor::HTMLExportTextVisitor(HTMLExport& exporter, TextObject* object, CObject* context,
                                             const V2DLtScale& scale)
    : m_exporter(exporter), m_pObject(object), m_pContext(context), m_scale(scale)
{
}

HTMLExportTextVisitor::~HTMLExportTextVisitor() = default;

// A value below 256 is a state and replaces the state before it; a larger one is a flag and is
// added to those already set. So SetFlag(StateTextWritten) leaves an open span or cell marked as
// open.
void HTMLExportTextVisitor::SetFlag(int flag)
{
    if (flag < 256)
        m_nFlags = (m_nFlags & ~0xFF) | flag;
    else
        m_nFlags |= flag;
}

HTMLExportTarget& HTMLExportTextVisitor::Body() const
{
    return *m_exporter.GetBodyTarget();
}

// ---------------------------------------------------------------- column

void HTMLExportTextVisitor::WriteColumn(Story::CColumn& column, int widthPixels, bool /*frame*/, bool wrapper)
{
    m_nColumnWidth = widthPixels;
    m_bWrapper = wrapper;
    m_pColumn = &column;
    if (wrapper)
        OpenWrapperDiv();
    // The plain assignment also drops every flag left from the column before.
    m_nFlags = StateColumnStart;
    if (!column.IsComposed())
        column.Compose();
    CVisitorLayout::VisitColumn(column);
    if (GetState() != StateGroupClosed)
        CloseParagraph();
    if (wrapper)
        CloseWrapperDiv();
    m_pColumn = nullptr;
    m_pComposed.reset();
}

void HTMLExportTextVisitor::VisitColumn(Story::CColumn& column, int from, int to)
{
    m_pComposed = column.GetComposed();
    if (!m_pComposed)
        return;
    to = std::min(to, int(m_pComposed->lines.size()));
    // The index is a member so that EndsColumn can tell the last line while its glyphs are
    // visited. With 5 lines, a range from -1 to 9 becomes 0 to 5.
    for (m_nLine = std::max(from, 0); m_nLine < to; ++m_nLine)
        CVisitorLayout::VisitLine(m_pComposed->lines[size_t(m_nLine)]);
}

bool HTMLExportTextVisitor::EndsColumn() const
{
    return m_pComposed && m_nLine == int(m_pComposed->lines.size()) - 1;
}

CString HTMLExportTextVisitor::GetTitleAttribute() const
{
    WebExportInfo* info = m_pObject ? m_pObject->GetWebExportInfo(false) : nullptr;
    if (!info || info->GetTitleText().IsEmpty())
        return CString();
    CString attribute;
    attribute.Format(u" title=\"%s\"", m_exporter.EscapeAttribute(info->GetTitleText()));
    return attribute;
}

void HTMLExportTextVisitor::OpenWrapperDiv()
{
    HTMLExportTarget& body = Body();
    body.Write(CString(u"<div"));
    if (auto* art = dynamic_cast<ArtTextObject*>(m_pObject)) {
        if (!art->GetObjectID().IsEmpty())
            body.WriteFormat(u" id=\"%s\"", m_exporter.EscapeAttribute(art->GetObjectID()));
        body.WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(art), kColumnPreamble,
                                       m_pContext, CString());
    } else if (auto* frame = dynamic_cast<Frame*>(m_pObject); frame && m_pColumn) {
        LONG object = 0, column = 0, row = 0, cell = 0;
        frame->GetWriteIds(object, column, row, cell);
        DornelDoc* document = m_exporter.GetDocument();
        // A column value of 1 writes the id, 0 leaves it to the document's setting, and other
        // values write none.
        const bool write =
            column == 1 || (column == 0 && document && document->GetKeyValues().m_bWriteIdColumn);
        if (const CString id = MakeColumnId(frame->GetObjectID(), m_pColumn->GetIndexInFrame());
            write && !id.IsEmpty())
            body.WriteFormat(u" id=\"%s\"", m_exporter.EscapeAttribute(id));
        body.WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(frame), kColumnPreamble,
                                       m_pContext, CString());
    }
    body.Write(GetTitleAttribute());
    body.Write(CString(u">\r\n"));
    body.RaiseIndent();
}

// The index counts from 0 and the id from 1, in at least two digits: index 0 of a frame "Text1"
// gives "Text1_C01" and index 11 gives "Text1_C12". A frame without an id gives an empty string,
// which the caller takes as no id.
CString HTMLExportTextVisitor::MakeColumnId(const CString& frameId, int index)
{
    CString id;
    if (!frameId.IsEmpty())
        id.Format(u"%s_C%02d", frameId, index + 1);
    return id;
}

void HTMLExportTextVisitor::CloseWrapperDiv()
{
    Body().LowerIndent();
    Body().Write(CString(u"</div>\r\n"));
}

// ---------------------------------------------------------------- lines

const CGlyphAtts& HTMLExportTextVisitor::FirstGlyphAtts(const CLinePart& line) const
{
    const CParagraph* paragraph = line.GetParagraph();
    const CGlyphAtts* atts = paragraph && paragraph->size() > 0 ? (*paragraph)[0].GetAtts() : nullptr;
    return atts ? *atts : *CGlyphAtts::GetDefault();
}

// Gives the paragraph's attributes as they hold for this line: the shared set itself if nothing
// differs, else a changed copy. The line must have a paragraph. The state is read too, so the call
// has to come before BeginParagraph moves it on from StateColumnStart.
Kernel::CPtr<const CParaAtts> HTMLExportTextVisitor::AdjustParaAtts(const CLinePart& line) const
{
    const CParaAtts& atts = *line.GetParagraph()->GetAtts();
    CParaAttsDelta delta;
    if (!line.StartsParagraph())
        delta.Add(ParaInt::FirstIndent, 0);
    if (GetState() == StateColumnStart)
        delta.Add(ParaInt::SpaceBefore, 0);
    // Lines spread over the column's height: the spare height goes into
    // the leading between them.
    if (m_pColumn && m_pComposed && m_pColumn->GetFrame() &&
        m_pColumn->GetFrame()->GetVAlignType() == VAlign::Justify) {
        const int leading = int(line.GetLineRect().Height()) + GetSpreadLineGap(*m_pColumn, *m_pComposed);
        delta.Add(ParaInt::LeadingValue, leading);
        delta.Add(ParaInt::LeadingKind, kLeadingExactly);
    }
    // The marker cell takes up the indent of a list, so the paragraph in the text cell starts
    // flush.
    if (IsListParagraph(atts)) {
        delta.Add(ParaInt::LeftIndent, 0);
        delta.Add(ParaInt::FirstIndent, 0);
    }
    return delta.IsEmpty() ? line.GetParagraph()->GetAttsPtr() : atts.ApplyToCopy(delta);
}

// A flow box 100000 high with four whole lines of 20000 has 20000 to spare, which over three gaps
// gives 6666 each. Lines higher than the box give 0, and a single line gets all the spare height,
// as the divisor is at least 1.
int HTMLExportTextVisitor::GetSpreadLineGap(const Story::CColumn& column,
                                            const Story::CComposedColumn& composed)
{
    if (!column.GetFrame() || column.GetFrame()->GetVAlignType() != VAlign::Justify)
        return 0;
    // The whole lines' own heights against the column's: what is left is
    // shared out between them.
    int height = 0, count = 0;
    // A whole line may consist of several parts; counting only its last part takes each line once.
    for (const CLinePart& part : composed.lines)
        if (part.IsLastInWholeLine()) {
            height += int(part.GetLineRect().Height());
            ++count;
        }
    const int spare = std::max(0, int(column.GetFlowBox().Height()) - height);
    return spare / std::max(count - 1, 1);
}

void HTMLExportTextVisitor::VisitLine(const CLinePart& line, int first, int end)
{
    m_pLine = &line;
    const CParagraph* paragraph = line.GetParagraph();
    if (!paragraph)
        return;
    if (line.StartsParagraph() || GetState() == StateColumnStart) {
        const Kernel::CPtr<const CParaAtts> adjusted = AdjustParaAtts(line);
        const int state = GetState();
        // An open div is kept only if neither paragraph is a list, the new one has no first indent
        // and no space before or after, and the layout is otherwise the same. Joined paragraphs
        // are parted by the br that VisitEop writes.
        if (state != StateColumnStart && state != StateGroupClosed) {
            const bool previousList = m_pParaAtts && IsListParagraph(*m_pParaAtts);
            if (IsListParagraph(*adjusted) || adjusted->Get(ParaInt::FirstIndent) != 0 ||
                adjusted->Get(ParaInt::SpaceBefore) != 0 || adjusted->Get(ParaInt::SpaceAfter) != 0 ||
                previousList || !m_pParaAtts ||
                !HTMLExportParaStyle::IsSameParaLayout(*m_pParaAtts, m_scale, *adjusted, m_scale))
                CloseParagraph();
        }
        if (GetState() == StateColumnStart || GetState() == StateGroupClosed) {
            if (IsListParagraph(*adjusted)) {
                OpenListTable();
                // The marker cell opens and closes inside this call, and the text cell takes the
                // rest: a column of 300 pixels with a marker of 24 leaves 276.
                const int marker = WriteListMarker(line);
                OpenCell(m_nColumnWidth - marker);
            }
            m_pParaAtts = adjusted;
            BeginParagraph(*adjusted);
        }
        // Needed for a paragraph that joins the open div too, as spans, rules and alignment are
        // judged by this set.
        m_pParaAtts = adjusted;
        Body().SetBreakPending();
        WriteBorderDiv(line);
    } else if (!HasFlag(LineBroken) && !(m_pParaAtts && m_pParaAtts->Get(ParaInt::Alignment) == kAlignJustified)) {
        // A wrapped line ends where the layout ended it, whatever a browser's
        // measure would fit; justified lines are left to the browser, which
        // only stretches lines it wraps itself.
        Body().Write(CString(u"<br>"));
        ClearFlag(LastWasSpace);
    }
    ClearFlag(LineBroken);
    AcceptLineGlyphs(line, first, end, false);
    // A browser leaves the last line of a block unstretched. Here the paragraph goes on past the
    // column, so its line is padded until the browser wraps and stretches it.
    if (m_pParaAtts && m_pParaAtts->Get(ParaInt::Alignment) == kAlignJustified && EndsColumn() &&
        !line.EndsParagraph())
        PadJustifiedLine(line);
}

// Splits a line after its leading glyphs that are ignorable at a line start. With markers it
// visits those and stops; without, it skips them and visits the rest. Of a marker, a tab, A and B,
// the marker pass takes the first two and the text pass the last two.
void HTMLExportTextVisitor::AcceptLineGlyphs(const CLinePart& line, int first, int end, bool markers)
{
    const CParagraph& paragraph = *line.GetParagraph();
    if (markers) {
        // The markers the composition set at the line's start, then any
        // marker glyphs of the text itself.
        for (const CLogGlyphState& state : line.GetGenerated())
            state.Accept(*this);
    }
    const bool lastParagraph =
        paragraph.GetStory() && paragraph.GetIndex() == paragraph.GetStory()->GetParagraphCount() - 1;
    bool leading = true;
    for (int i = std::max(first, 0); i < std::min(end, paragraph.size()); ++i) {
        const CLogGlyphState& state = paragraph[i];
        const bool marker = state.GetAtts() && state.GetAtts()->Get(GlyphBool::IgnorableAtLineStart);
        leading = leading && marker;
        if (leading != markers) {
            if (markers)
                break;
            continue;
        }
        state.Accept(*this, lastParagraph && i == paragraph.size() - 1);
    }
}

void HTMLExportTextVisitor::BeginParagraph(const CParaAtts& atts)
{
    const int listKind =
        IsListParagraph(atts) ? HTMLExportParaStyle::ListItem : HTMLExportParaStyle::PlainParagraph;
    const CGlyphAtts& first = m_pLine ? FirstGlyphAtts(*m_pLine) : *CGlyphAtts::GetDefault();
    Body().WriteFormat(u"<div class=\"%s\">\r\n",
                       m_exporter.GetParaClassName(atts, listKind, m_scale, first));
    Body().RaiseIndent();
    SetFlag(StateParagraphOpen);
}

// Inner elements close before the div that holds them. The state is left to the caller:
// CloseParagraph sets StateGroupClosed, while WriteListMarker goes on to the text cell.
void HTMLExportTextVisitor::EndParagraph()
{
    CloseLink();
    CloseSpan();
    ClearFlag(LastWasSpace);
    if (!HasFlag(RuleDivOpen))
        CloseLabel();
    Body().LowerIndent();
    Body().Write(CString(u"</div>\r\n"));
}

// Ends what the paragraph opened from the inside out: rule div, paragraph div, then cell and
// table, which write nothing for a plain paragraph. The state it leaves makes VisitLine open a new
// div.
void HTMLExportTextVisitor::CloseParagraph()
{
    // A rule div still open sits inside the paragraph div.
    if (HasFlag(RuleDivOpen)) {
        CloseLink();
        CloseSpan();
        CloseRuleDiv();
    }
    EndParagraph();
    CloseCell();
    CloseListTable();
    SetFlag(StateGroupClosed);
}

// ---------------------------------------------------------------- lists

void HTMLExportTextVisitor::OpenListTable()
{
    Body().WriteFormat(u"<table width=\"%dpx\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\r\n",
                       m_nColumnWidth);
    Body().Write(CString(u"<tr>"));
    SetFlag(ListTableOpen);
}

void HTMLExportTextVisitor::CloseListTable()
{
    if (!HasFlag(ListTableOpen))
        return;
    Body().Write(CString(u"</tr>\r\n"));
    Body().Write(CString(u"</table>\r\n"));
    ClearFlag(ListTableOpen);
}

// Writes the marker cell as wide as the left indent and returns that width in pixels, so the
// caller can take it off the text cell. Expects an open table row.
int HTMLExportTextVisitor::WriteListMarker(const CLinePart& line)
{
    // Read from the paragraph itself, since AdjustParaAtts sets the indents of a list to 0.
    const CParaAtts& atts = *line.GetParagraph()->GetAtts();
    const int left = atts.Get(ParaInt::LeftIndent);
    const int firstIndent = atts.Get(ParaInt::FirstIndent);
    const int width = left >= 1 ? left : 0;
    // A negative first indent hangs the marker out of the left indent: with 18000 left and -13500
    // first, the marker starts 4500 into its cell. A first indent of 0 or more gives 0.
    const int hanging = firstIndent < 0 ? firstIndent + width : 0;
    CParaAttsDelta delta;
    delta.Add(ParaInt::RightIndent, 0);
    delta.Add(ParaInt::LeftIndent, 0);
    delta.Add(ParaInt::FirstIndent, hanging);
    const Kernel::CPtr<const CParaAtts> marker = atts.ApplyToCopy(delta);
    const int pixels = UnitsToPixels(width);
    OpenCell(pixels);
    m_pParaAtts = marker;
    BeginParagraph(*marker);
    AcceptLineGlyphs(line, line.GetFirst(), line.GetEnd(), true);
    // Only a written character sets StateTextWritten, so a marker of tabs alone, or of no glyphs,
    // gets no br.
    if (GetState() == StateTextWritten)
        Body().Write(CString(u"<br>"));
    SetFlag(StateParagraphOpen);
    EndParagraph();
    CloseCell();
    return pixels;
}

void HTMLExportTextVisitor::OpenCell(int widthPixels)
{
    Body().WriteFormat(u"<td width=\"%dpx\" valign=\"top\" align=\"left\">\r\n", widthPixels);
    Body().RaiseIndent();
    SetFlag(TableCellOpen);
}

void HTMLExportTextVisitor::CloseCell()
{
    if (!HasFlag(TableCellOpen))
        return;
    Body().LowerIndent();
    Body().Write(CString(u"</td>"));
    ClearFlag(TableCellOpen);
}

// ---------------------------------------------------------------- rules

void HTMLExportTextVisitor::WriteBorderDiv(const CLinePart& line)
{
    if (!line.StartsParagraph() || !m_pParaAtts)
        return;
    const CString top = RuleCss(m_pParaAtts->Get(ParaAtt::RuleAbove), u"top");
    const CString bottom = RuleCss(m_pParaAtts->Get(ParaAtt::RuleBelow), u"bottom");
    if (top.IsEmpty() && bottom.IsEmpty())
        return;
    // The label holds text only: it closes before the div and opens again
    // inside it.
    CloseLink();
    CloseSpan();
    CloseLabel();
    // The flag tells VisitEop and CloseParagraph to end this div. The label comes back with the
    // next glyph, through SetGlyphState.
    SetFlag(RuleDivOpen);
    Body().WriteFormat(u"<div style=\"%s%s\"", top, bottom);
    Body().Write(GetTitleAttribute());
    Body().Write(CString(u">"));
}

void HTMLExportTextVisitor::CloseRuleDiv()
{
    CloseLabel();
    ClearFlag(RuleDivOpen);
    Body().Write(CString(u"</div>"));
}

void HTMLExportTextVisitor::OpenLabel()
{
    if (m_strLabelTarget.IsEmpty() || HasFlag(LabelOpen))
        return;
    Body().WriteFormat(u"<label for=\"%s\">", m_exporter.EscapeAttribute(m_strLabelTarget));
    SetFlag(LabelOpen);
}

void HTMLExportTextVisitor::CloseLabel()
{
    if (!HasFlag(LabelOpen))
        return;
    Body().Write(CString(u"</label>"));
    ClearFlag(LabelOpen);
}

// ---------------------------------------------------------------- runs

void HTMLExportTextVisitor::SetGlyphState(const CLogGlyphState& state)
{
    const CGlyphAtts* atts = state.GetAtts();
    if (!atts)
        return;
    OpenLabel();
    const CParaAtts& para = m_pParaAtts ? *m_pParaAtts : *CParaAtts::GetDefault();
    // Held by m_pGlyphAtts until the end.
    const CGlyphAtts* previous = m_pGlyphAtts.get();
    // Glyphs of the same look stay in the open span even if their attribute sets differ; only the
    // link may change. Otherwise a link that changes ends before the old span does, and the new
    // one starts inside the new span.
    if (HasFlag(SpanOpen) && previous && IsSameCharStyleAsBefore(*atts, *previous, para)) {
        UpdateLink(*atts, previous, false, state);
    } else {
        UpdateLink(*atts, previous, true, state);
        CloseSpan();
        OpenSpan(*atts);
        UpdateLink(*atts, previous, false, state);
    }
    if (atts != previous)
        m_pGlyphAtts = state.GetAttsPtr();
}

bool HTMLExportTextVisitor::IsSameCharStyleAsBefore(const CGlyphAtts& atts, const CGlyphAtts& previous,
                                                    const CParaAtts& para)
{
    // Attributes are shared and never change: a run of glyphs asks the same
    // question glyph after glyph, and the answer stays.
    if (m_sameStyle.atts.get() != &atts || m_sameStyle.previous.get() != &previous ||
        m_sameStyle.para.get() != &para) {
        // The pointers keep the three sets alive, so an equal address cannot belong to a new set
        // in the place of a freed one.
        m_sameStyle.atts = Kernel::CPtr<const CGlyphAtts>(&atts);
        m_sameStyle.previous = Kernel::CPtr<const CGlyphAtts>(&previous);
        m_sameStyle.para = Kernel::CPtr<const CParaAtts>(&para);
        m_sameStyle.same = HTMLExportCharStyle::IsSameCharStyle(atts, previous, para, para, m_scale, m_scale);
    }
    return m_sameStyle.same;
}

void HTMLExportTextVisitor::OpenSpan(const CGlyphAtts& atts)
{
    if (HasFlag(SpanOpen))
        return;
    const CParaAtts& para = m_pParaAtts ? *m_pParaAtts : *CParaAtts::GetDefault();
    Body().WriteFormat(u"<span class=\"%s\">", m_exporter.GetCharClassName(atts, para, m_scale));
    SetFlag(SpanOpen);
}

void HTMLExportTextVisitor::CloseSpan()
{
    if (!HasFlag(SpanOpen))
        return;
    Body().Write(CString(u"</span>"));
    ClearFlag(SpanOpen);
}

// Compares the run's link with the previous run's and with what is open. With closingOnly it ends
// a link that no longer fits but starts none, which lets SetGlyphState swap the span in between.
void HTMLExportTextVisitor::UpdateLink(const CGlyphAtts& atts, const CGlyphAtts* previous, bool closingOnly,
                                       const CLogGlyphState& state)
{
    // A run's glyphs share their attribute set: its link is looked up once.
    if (m_linkOf.atts.get() != &atts)
    {
        m_linkOf.atts = Kernel::CPtr<const CGlyphAtts>(&atts);
        m_linkOf.link = GetRunHyperlink(&atts);
    }
    const CAtt* own = m_linkOf.link;
    const bool linked = own || m_pObjectLink;
    // The flag is compared as well, so that a link closed in between, by an anchor or a
    // paragraph's end, is opened again although the text's link is the same.
    if (previous && IsSameHyperlink(previous == &atts ? own : GetRunHyperlink(previous), own) &&
        HasFlag(LinkOpen) == linked)
        return;
    CloseLink();
    if (closingOnly || !linked)
        return;
    // A warning's edit action selects the one character at the glyph.
    WebEditCommandStoryHyperlink command = HTMLExport::MakeTextLinkAction(m_pObject, m_pLine, state);
    // Without a start tag the link still counts as open, so the glyphs that follow do not try
    // again, while CloseLink knows to write no end tag.
    if (!m_exporter.WriteTextLinkStart(atts, own ? nullptr : m_pObjectLink, &command, m_pObject))
        SetFlag(LinkWithoutTag);
    SetFlag(LinkOpen);
}

void HTMLExportTextVisitor::CloseLink()
{
    if (HasFlag(LinkOpen) && !HasFlag(LinkWithoutTag))
        m_exporter.WriteLinkEnd();
    ClearFlag(LinkOpen);
    ClearFlag(LinkWithoutTag);
}

// HTML shows a run of spaces as one. The first therefore stays a space and the others become
// no-break spaces: three in a row give one space and two no-break ones.
char32_t HTMLExportTextVisitor::TakeSpace(char32_t c)
{
    if (c == U' ') {
        if (HasFlag(LastWasSpace))
            c = 0x00A0;
        SetFlag(LastWasSpace);
    } else {
        ClearFlag(LastWasSpace);
    }
    return c;
}

// ---------------------------------------------------------------- glyphs

void HTMLExportTextVisitor::VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state)
{
    const CGlyphAtts* atts = state.GetAtts();
    // A run's glyphs share their attribute set, which never changes.
    if (m_charsOf.atts.get() != atts) {
        m_charsOf.atts = state.GetAttsPtr();
        m_charsOf.hidden = atts && atts->Get(GlyphBool::HiddenForExport);
        m_charsOf.shown = GetShownCharacters(atts);
    }
    // Left before SetGlyphState, so hidden text opens no span, link or label.
    if (m_charsOf.hidden)
        return;
    SetGlyphState(state);
    const char32_t c = TakeSpace(m_charsOf.shown.Apply(glyph.Get()));
    // Most characters are ASCII ones without an entity, which escaping
    // leaves as they are: written without the strings.
    if (c < 0x80 && !GetHtmlEntityMap().GetEntity(char16_t(c)))
    {
        const char16_t plain = char16_t(c);
        Body().Write(&plain, 1);
    }
    else
        Body().Write(m_exporter.EscapeText(CString(QString::fromUcs4(&c, 1))));
    SetFlag(StateTextWritten);
}

// A tab that is ignorable at a line start writes nothing. Other tabs become one space and count in
// a run of spaces, so a tab after a space gives a no-break space.
void HTMLExportTextVisitor::VisitTab(const CGlyphTab&, const CLogGlyphState& state)
{
    const CGlyphAtts* atts = state.GetAtts();
    if (atts && atts->Get(GlyphBool::IgnorableAtLineStart))
        return;
    SetGlyphState(state);
    const char32_t c = TakeSpace(U' ');
    Body().Write(m_exporter.EscapeText(CString(QString::fromUcs4(&c, 1))));
}

void HTMLExportTextVisitor::VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state)
{
    // Column, frame and page breaks end the column, not a line of it.
    if (glyph.GetBreakType() != Break::Line)
        return;
    SetGlyphState(state);
    Body().Write(CString(u"<br>"));
    ClearFlag(LastWasSpace);
    // The next VisitLine sees the flag and writes no br of its own.
    SetFlag(LineBroken);
}

void HTMLExportTextVisitor::VisitEos(const CGlyphEop& glyph, const CLogGlyphState& state)
{
    VisitEop(glyph, state);
}

void HTMLExportTextVisitor::VisitEop(const CGlyphEop&, const CLogGlyphState& state)
{
    // The span opens first, so the br of an empty paragraph stands in that paragraph's character
    // style.
    SetGlyphState(state);
    if (!EndsColumn()) {
        CloseLink();
        Body().Write(CString(u"<br>"));
        CloseSpan();
    }
    // With the span still open on the column's last line, the rule div waits for CloseParagraph,
    // which closes the span before it.
    if (!HasFlag(SpanOpen) && HasFlag(RuleDivOpen))
        CloseRuleDiv();
}

void HTMLExportTextVisitor::VisitAnchor(CGlyphAnchor& glyph, const CLogGlyphState&)
{
    // Links do not nest: an anchor inside linked text ends the link, and
    // the next character opens it again.
    CloseLink();
    OpenLabel();
    Body().WriteFormat(u"<a name=\"%s\"></a>", m_exporter.EscapeAttribute(glyph.GetAnchorName()));
}

void HTMLExportTextVisitor::VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState& state)
{
    auto* object = dynamic_cast<GlyphObject*>(&glyph);
    if (!object)
        return;
    // Comes before the link check, as it may open the text's link, which an object with its own
    // link then has to end.
    SetGlyphState(state);
    // Links do not nest: an object with a link of its own ends the text's.
    if (HTMLExportGlyphObjectVisitor::HasObjectLink(*object))
        CloseLink();
    HTMLExportGlyphObjectVisitor::WriteInText(m_exporter, m_pObject, *object, m_pContext);
    ClearFlag(LastWasSpace);
}

// ---------------------------------------------------------------- justified lines

void HTMLExportTextVisitor::PadJustifiedLine(const CLinePart& line)
{
    // Adds no-break spaces wider than the line's spare width, so the browser has to wrap after the
    // line's text and stretches it like the lines before.
    const CParagraph& paragraph = *line.GetParagraph();
    const std::vector<int>& justify = line.GetJustificationAdvances();
    const int first = line.GetFirst();
    const int end = std::min(line.GetEnd(), paragraph.size());
    int trailing = end;
    while (trailing > first && paragraph[trailing - 1].IsWhiteSpace())
        --trailing;
    const auto added = [&](int i) {
        return size_t(i - first) < justify.size() ? justify[size_t(i - first)] : 0;
    };
    // The sum is the width that justification added to the inner spaces. Trailing spaces already
    // fill part of it, so their natural widths are taken off below.
    int sum = 0;
    int space = 0;
    for (int i = first; i < trailing; ++i)
        if (paragraph[i].IsWhiteSpace()) {
            sum += added(i);
            space = std::max(space, line.GetGlyphAdvance(i) - added(i));
        }
    for (int i = trailing; i < end; ++i)
        if (const int natural = line.GetGlyphAdvance(i) - added(i); line.GetGlyphAdvance(i) > 0) {
            sum -= natural;
            space = std::max(space, natural);
        }
    // The natural width of a space of the line's text.
    if (sum < 0 || space <= 0)
        return;
    // The plain space is where the browser can break. Three inner spaces widened by 2000 each and
    // a trailing one of 3000 leave a sum of 3000; with a space width of 3000 that writes two
    // no-break spaces and ends at -3000. A width of 0 would never end the loop, hence the check
    // above.
    Body().Write(CString(u" "));
    do {
        Body().Write(CString(u"&nbsp;"));
        sum -= space;
    } while (sum >= 0);
}

void HTMLExportTextVisitor::VisitField(CGlyphField&, const CLogGlyphState& state)
{
    m_fields.Accept(*this, state, m_pColumn);
}

void HTMLExportTextVisitor::VisitNote(CGlyphNote& glyph, const CLogGlyphState& state)
{
    // The glyphs of the note's mark come back through this visitor, so they get span, link and
    // escaping like the text's own characters.
    for (const CLogGlyphState& shown : CNoteMark::GetGlyphs(glyph, state))
        shown.Accept(*this);
}
