#pragma once

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

class CParagraph;
class CStory;

namespace SpellStatus {
// Glyph integer 17: 0 not checked (or being typed), 1 correct,
// 2 misspelt (underlined), 3 ignored by the user.
enum Type : int
{
    Unchecked = 0,
    Correct = 1,
    Misspelt = 2,
    Ignored = 3
};
} // namespace SpellStatus

// The spelling interface the program implements: where words start and end
// and whether one is spelt right. A root given a checker has the words of
// every paragraph it composes checked, and their glyphs marked.
class CSpell : public CObject, public Kernel::CRefCount
{
public:
    ~CSpell() override = default;

    // The word at a position; empty where no word is.
    virtual CLogRange GetWordRange(const CLogPos& position) = 0;
    // The first position from position, before end, where a word may start;
    // end when there is none.
    virtual CLogPos SkipToWordStart(const CLogPos& position, const CLogPos& end) = 0;
    virtual bool IsCorrect(const CLogRange& range) = 0;
    // Where the user is typing in the story: a word ending or standing at
    // it is not marked yet. False when no one is.
    virtual bool GetTypingPosition(const CStory* story, CLogPos& position) const { return false; }

    // Whether every glyph of the range has the status (false for an empty
    // range).
    static bool IsStatusSetAll(const CLogRange& range, int status);
    static int GetStatus(const CParagraph& paragraph, int glyph);

    // Marks each word of the paragraph correct or misspelt, the word being
    // typed and the glyphs between words unchecked; glyphs the user ignored
    // keep their status. Only glyphs whose status changes are touched, so a
    // paragraph checked before is left as it is. True when a status changed.
    bool CheckParagraph(CParagraph& paragraph);
};

} // namespace Story
