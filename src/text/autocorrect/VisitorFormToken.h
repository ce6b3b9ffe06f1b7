#pragma once

#include "platform/mfc/CString.h"

class AutoCorrector;

// Forms the token that ends left of a position, walking leftwards: in text
// mode a run of non-whitespace characters, in word mode a run of letters
// ending with one character of any kind. Index marks are passed over; any
// other glyph that is not a character ends a token. Offsets are in the
// caret's story.
class VisitorFormToken
{
public:
    enum Mode
    {
        TextToken = 0,
        WordToken = 1,
    };

    explicit VisitorFormToken(AutoCorrector& owner) : m_owner(owner) {}

    // Whether the character before the trigger at the position is not
    // whitespace.
    bool IsAfterToken(int position) const;
    // The token ending just left of end: its text and [start, end). A token
    // never reaches across two whitespace characters.
    bool FormToken(int& start, int& end, CString& text, Mode mode) const;
    // The position one left of the nearest word character at or left of
    // from; false when there is none, or it is the story's first.
    bool FindWordCharLeft(int from, int& position) const;

private:
    AutoCorrector& m_owner;
};
