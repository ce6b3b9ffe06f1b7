/*
 * Turns the program's verdicts on words into a spelling status on glyphs. CheckParagraph first
 * works out the wanted status of the whole paragraph in a plain vector, walking it word by word,
 * and then writes just the differences, one stretch at a time.
 */
#include "platform/story/text/CSpell.h"

#include <vector>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

int CSpell::GetStatus(const CParagraph& paragraph, int glyph)
{
    const CGlyphAtts* atts = paragraph[glyph].GetAtts();
    // A glyph without attributes counts as unchecked.
    return atts ? atts->Get(GlyphInt::SpellingStatus) : 0;
}

bool CSpell::IsStatusSetAll(const CLogRange& range, int status)
{
    if (range.IsEmpty() || !range.GetFrom().HasPosition())
        return false;
    const CLogPos& from = range.GetFrom();
    const CLogPos& to = range.GetTo();
    CStory* story = from.GetStory();
    for (int p = from.GetIPara(); p <= to.GetIPara(); ++p) {
        const CParagraph& paragraph = *story->GetParagraph(p);
        // A range from glyph 5 of paragraph 2 to glyph 3 of paragraph 4 covers paragraph 2 from
        // glyph 5, all of paragraph 3, and glyphs 0 to 2 of paragraph 4.
        const int first = p == from.GetIPara() ? from.GetIGlyph() : 0;
        const int last = p == to.GetIPara() ? to.GetIGlyph() : paragraph.size();
        for (int i = first; i < last; ++i)
            if (GetStatus(paragraph, i) != status)
                return false;
    }
    return true;
}

bool CSpell::CheckParagraph(CParagraph& paragraph)
{
    CStory* story = paragraph.GetStory();
    // A paragraph of one glyph is just its end and has no word to check.
    if (!story || paragraph.size() < 2)
        return false;
    const int index = paragraph.GetIndex();
    const int size = paragraph.size();
    std::vector<int> wanted(size_t(size), SpellStatus::Unchecked);
    CLogPos typing;
    const bool typingHere = GetTypingPosition(story, typing) && typing.GetStory() == story && typing.GetIPara() == index;
    const CLogPos end(story, index, size - 1);
    CLogPos at(story, index, 0);
    while (at < end) {
        at = SkipToWordStart(at, end);
        if (!(at < end))
            break;
        CLogRange word = GetWordRange(at);
        // A word never reaches into the next paragraph here.
        if (word.IsEmpty() || word.GetFrom().GetIPara() != index || word.GetTo().GetIPara() != index ||
            !(at < word.GetTo())) {
            // Moving on by one glyph guarantees that the loop ends, even when the program returns
            // an empty word or one lying behind the position.
            at = CLogPos(story, index, at.GetIGlyph() + 1);
            continue;
        }
        // Moved past the word before the tests below, so that their continue statements cannot
        // repeat it.
        at = word.GetTo();
        const int first = word.GetFrom().GetIGlyph();
        const int last = word.GetTo().GetIGlyph();
        if (IsStatusSetAll(word, SpellStatus::Ignored))
            continue;
        // The word the caret types into (the caret in it or at its end) is
        // left until the typing moves on; a caret at its start is not in it.
        if (typingHere && first < typing.GetIGlyph() && typing.GetIGlyph() <= last)
            continue;
        const int status = IsCorrect(word) ? SpellStatus::Correct : SpellStatus::Misspelt;
        for (int i = first; i < last; ++i)
            wanted[size_t(i)] = status;
    }
    // Glyphs the user ignored stay ignored.
    for (int i = 0; i < size; ++i)
        if (GetStatus(paragraph, i) == SpellStatus::Ignored)
            wanted[size_t(i)] = SpellStatus::Ignored;
    bool changed = false;
    for (int i = 0; i < size;) {
        if (GetStatus(paragraph, i) == wanted[size_t(i)]) {
            ++i;
            continue;
        }
        int j = i + 1;
        // Joins neighbours that want the same new status into one change; a glyph that already has
        // its status ends the stretch.
        while (j < size && wanted[size_t(j)] == wanted[size_t(i)] && GetStatus(paragraph, j) != wanted[size_t(j)])
            ++j;
        paragraph.ApplyGlyphDelta(i, j, *Delta(GlyphInt::SpellingStatus, wanted[size_t(i)]));
        changed = true;
        i = j;
    }
    return changed;
}

} // namespace Story
