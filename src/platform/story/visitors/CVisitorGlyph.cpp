/*
 * Sorts glyphs by kind and calls the matching operation of a visitor. AcceptStates walks a stretch
 * of a paragraph and calls Accept on each state, which finds the kind and passes on both the glyph
 * and the state itself. The default operations fall through to VisitGlyph, so a visitor may
 * override a few kinds, or VisitGlyph alone to catch whatever it does not handle separately.
 */
#include "platform/story/visitors/CVisitorGlyph.h"

#include <algorithm>

#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CGlyphTab.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

void CVisitorGlyph::VisitEos(const CGlyphEop& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitEop(const CGlyphEop& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitChar(const CGlyphChar& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitTab(const CGlyphTab& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitField(CGlyphField& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitIndex(CGlyphIndex& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitMerge(CGlyphMerge& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitSymbol(CGlyphListNum& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitNote(CGlyphNote& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitPlaceHolder(CGlyphPlaceHolder& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }
void CVisitorGlyph::VisitAnchor(CGlyphAnchor& glyph, const CLogGlyphState& state) { VisitGlyph(glyph, state); }

// Visitors that know only VisitChar still see every character.
void CVisitorGlyph::VisitWideChar(const CGlyphChar& glyph, const CLogGlyphState& state) { VisitChar(glyph, state); }

void CVisitorGlyph::AcceptStates(const CParagraph& paragraph, int first, int last)
{
    const CStory* story = paragraph.GetStory();
    // Compared by address, so only the paragraph object that stands last in its story counts. A
    // paragraph without a story has no end of story, and its last glyph goes to VisitEop.
    const bool lastParagraph = story && story->GetParagraph(story->GetParagraphCount() - 1) == &paragraph;
    for (int i = std::max(first, 0); i < std::min(last, paragraph.size()); ++i)
        paragraph[i].Accept(*this, lastParagraph && i == paragraph.size() - 1);
}

// Picks the operation by a chain of tests in which the first match wins, so a glyph reaches one
// operation only. The paragraph end, character and break tests ask the glyph itself and come
// before the dynamic casts, which spares the casts for ordinary text. The flag endOfStory matters
// for a paragraph end alone; for other kinds it is ignored.
void CLogGlyphState::Accept(CVisitorGlyph& visitor, bool endOfStory) const
{
    // The states own their glyphs; those that change in place are meant to
    // be changed by the visitors that walk them.
    CGlyph* glyph = const_cast<CGlyph*>(m_glyph.get());
    // A state without a glyph calls no operation, not even VisitGlyph.
    if (!glyph)
        return;
    if (glyph->IsEop()) {
        // The static casts here and below rest on the test before them: a class that answers true
        // to IsEop or IsChar, or gives a break type of 0 or more, must derive from the class cast
        // to.
        const auto& eop = static_cast<const CGlyphEop&>(*glyph);
        endOfStory ? visitor.VisitEos(eop, *this) : visitor.VisitEop(eop, *this);
    } else if (glyph->IsChar()) {
        const auto& ch = static_cast<const CGlyphChar&>(*glyph);
        // U+FFFF still goes to VisitChar, while U+1F600 goes to VisitWideChar, whose default leads
        // back to VisitChar.
        ch.Get() > 0xFFFF ? visitor.VisitWideChar(ch, *this) : visitor.VisitChar(ch, *this);
    } else if (glyph->GetBreakType() >= 0) {
        visitor.VisitBreak(static_cast<const CGlyphBreak&>(*glyph), *this);
    } else if (auto* tab = dynamic_cast<const CGlyphTab*>(glyph)) {
        visitor.VisitTab(*tab, *this);
    } else if (auto* field = dynamic_cast<CGlyphField*>(glyph)) {
        visitor.VisitField(*field, *this);
    } else if (auto* index = dynamic_cast<CGlyphIndex*>(glyph)) {
        visitor.VisitIndex(*index, *this);
    } else if (auto* merge = dynamic_cast<CGlyphMerge*>(glyph)) {
        visitor.VisitMerge(*merge, *this);
    } else if (auto* number = dynamic_cast<CGlyphListNum*>(glyph)) {
        visitor.VisitSymbol(*number, *this);
    } else if (auto* note = dynamic_cast<CGlyphNote*>(glyph)) {
        visitor.VisitNote(*note, *this);
    } else if (CGlyphPlaceHolder* holder = glyph->AsPlaceHolder()) {
        visitor.VisitPlaceHolder(*holder, *this);
    } else if (auto* anchor = dynamic_cast<CGlyphAnchor*>(glyph)) {
        visitor.VisitAnchor(*anchor, *this);
    } else {
        // A kind that none of the tests knows ends here, so a new glyph class is seen by
        // VisitGlyph until it gets a branch of its own.
        visitor.VisitGlyph(*glyph, *this);
    }
}

} // namespace Story
