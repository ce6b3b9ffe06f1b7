#pragma once

#include "platform/mfc/CString.h"

class AutoCorrector;

// Reads single characters leftwards for the sentence rule, within the
// caret's paragraph.
class VisitorCapsWord
{
public:
    explicit VisitorCapsWord(AutoCorrector& owner) : m_owner(owner) {}

    // Whether the glyph left of the position is a character that is
    // neither whitespace nor a delimiter (false at a paragraph start).
    bool IsWordCharBefore(int position) const;
    // The characters that are neither whitespace nor delimiters, leftwards
    // from the glyph at end itself; start is the leftmost read. The text
    // may be empty.
    void ReadWordLeft(int& start, int end, CString& text) const;

private:
    AutoCorrector& m_owner;
};
