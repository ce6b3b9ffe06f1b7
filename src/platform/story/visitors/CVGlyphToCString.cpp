/*
 * Collects plain text from a logical walk by being both the walker and the glyph visitor. The walk
 * comes down through VisitParagraph to VisitRun, which makes each glyph state call back the visit
 * method for its kind, and these methods add to one string through Append. VisitRun also records
 * the paragraph and index, from which AppendExpansion builds the position it gives the field
 * expander. Once the string is full, paragraphs and glyphs still to come are passed over.
 */
#include "platform/story/visitors/CVGlyphToCString.h"

#include <algorithm>

#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CNoteMark.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

namespace {

const QString NewLine = QStringLiteral("\n");

} // namespace

CVGlyphToCString::CVGlyphToCString(int maxLength) : m_nMax(maxLength) {}

CVGlyphToCString::~CVGlyphToCString() = default;

void CVGlyphToCString::SetFieldExpander(const Kernel::CPtr<CFieldExpander>& expander)
{
    m_expander = expander;
}

CString CVGlyphToCString::GetText(const CLogPos& from, const CLogPos& to, int maxLength)
{
    CVGlyphToCString visitor(maxLength);
    visitor.VisitRange(from, to);
    return visitor.GetString();
}

void CVGlyphToCString::VisitParagraph(CParagraph& paragraph, int first, int last)
{
    if (IsFull())
        return;
    // A hidden break follows its field in the same paragraph only.
    m_bSkipLineBreak = false;
    CVisitorLogical::VisitParagraph(paragraph, first, last);
}

void CVGlyphToCString::VisitRun(CParagraph& paragraph, int first, int last)
{
    m_pParagraph = &paragraph;
    const CStory* story = paragraph.GetStory();
    // Tells the end of the story from an ordinary paragraph end: Accept sends the first to
    // VisitEos, which adds nothing, so a whole story's text gets no new line for its last
    // paragraph end.
    const bool lastParagraph = story && story->GetParagraph(story->GetParagraphCount() - 1) == &paragraph;
    for (int i = std::max(first, 0); i < std::min(last, paragraph.size()) && !IsFull(); ++i) {
        m_nIndex = i;
        // The flag is taken and cleared before the glyph is visited, so it reaches just the next
        // glyph: after a hiding field at index 4, a line break at 5 is dropped but one at 6 is
        // kept. As a member it also outlives the run, which matters when the field ends one run
        // and the break starts the next.
        const bool skip = m_bSkipLineBreak;
        m_bSkipLineBreak = false;
        const CGlyph* glyph = paragraph[i].GetGlyph();
        if (skip && glyph->GetBreakType() == Break::Line)
            continue;
        paragraph[i].Accept(*this, lastParagraph && i == paragraph.size() - 1);
    }
    m_pParagraph = nullptr;
}

void CVGlyphToCString::Append(const QString& text)
{
    if (m_nMax < 0) {
        m_text += text;
        return;
    }
    qsizetype room = m_nMax - m_text.size();
    // Past this test room is at least 1, which the index room - 1 below depends on.
    if (IsFull())
        return;
    if (room < text.size()) {
        // Marks the text full even if it ends short of the maximum. With a maximum of 5 and 4
        // units stored, a surrogate pair leaves room 1, which drops to 0, so the length stays 4;
        // without the mark a later single unit could still slip in behind the gap.
        m_bCut = true;
        // A cut never splits a character in two.
        if (text[room - 1].isHighSurrogate())
            --room;
    }
    m_text += text.left(room);
}

void CVGlyphToCString::VisitEop(const CGlyphEop&, const CLogGlyphState&)
{
    Append(NewLine);
}

void CVGlyphToCString::VisitBreak(const CGlyphBreak&, const CLogGlyphState&)
{
    Append(NewLine);
}

void CVGlyphToCString::VisitChar(const CGlyphChar& glyph, const CLogGlyphState&)
{
    const char32_t c = glyph.Get();
    Append(QString::fromUcs4(&c, 1));
}

void CVGlyphToCString::VisitTab(const CGlyphTab&, const CLogGlyphState&)
{
    Append(QStringLiteral("\t"));
}

void CVGlyphToCString::AppendExpansion(const CLogGlyphState& state)
{
    // Created at the first field that needs it and then kept for the later ones.
    if (!m_expander)
        m_expander = CGlyphFactory::GetInstance().NewFieldExpander();
    CStory* story = m_pParagraph ? m_pParagraph->GetStory() : nullptr;
    // Outside VisitRun there is no current paragraph, and the expander gets a default position.
    const CLogPos pos = story ? CLogPos(story, m_pParagraph->GetIndex(), m_nIndex) : CLogPos();
    for (const CLogGlyphState& out : m_expander->Expand(state, pos)) {
        const CGlyph* glyph = out.GetGlyph();
        if (glyph->IsChar()) {
            const char32_t c = glyph->Get();
            Append(QString::fromUcs4(&c, 1));
        } else if (glyph->GetBreakType() >= 0) {
            Append(NewLine);
        } else {
            Append(glyph->GetText().ToQString());
        }
    }
    // Read after Expand, so that it speaks of this field; VisitRun looks at it when it comes to
    // the next glyph.
    m_bSkipLineBreak = m_expander->IsHidingTrailingBreak();
}

void CVGlyphToCString::VisitField(CGlyphField&, const CLogGlyphState& state)
{
    AppendExpansion(state);
}

void CVGlyphToCString::VisitMerge(CGlyphMerge&, const CLogGlyphState& state)
{
    AppendExpansion(state);
}

void CVGlyphToCString::VisitSymbol(CGlyphListNum& glyph, const CLogGlyphState&)
{
    Append(glyph.GetMarker().ToQString());
}

void CVGlyphToCString::VisitNote(CGlyphNote& glyph, const CLogGlyphState&)
{
    Append(CNoteMark::GetText(glyph).ToQString());
}

void CVGlyphToCString::VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState&)
{
    Append(glyph.GetText().ToQString());
}

} // namespace Story
