#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"

// One spelling error or grammar problem, handed to the proofing dialogs,
// which own it.
class ProofReaderError
{
public:
    // Whether the user may type a replacement of their own.
    bool editable = true;
    bool isSpelling = true;
    // -1 for a spelling error.
    int ruleId = -1;
    CString message;
    Story::CLogRange range;
    std::vector<CString> alternatives;
    // The misspelt word as checked, or the text of the problem.
    CString text;

    // The language of the first glyph of the range.
    int GetLanguage() const;
    // The sentence that holds the range: sentences are taken from the start
    // of the range's paragraph until one ends at or after the range's end.
    Story::CLogRange GetSentenceRange() const;
    Story::CLogPos GetSentenceStart() const { return GetSentenceRange().GetFrom(); }
    // Each glyph's own text.
    CString GetSentenceText() const;
    // Characters (glyph texts added up) from the sentence start to the
    // range's start.
    int GetOffsetInSentence() const;

    // Where the sentence that starts at the position ends: one glyph past a
    // hard line end, or past the white space or double quotation mark that
    // follows ".", "!" or "?".
    static Story::CLogPos FindSentenceEnd(const Story::CLogPos& from);
    // The text of the range, each glyph's own text.
    static CString TextOf(const Story::CLogRange& range);
};
