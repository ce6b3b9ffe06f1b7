#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/text/CLogGlyphState.h"

namespace Story {

class CGlyphNote;
class CNoteAtts;
class CStory;

// The reference mark a note shows where it stands in the text: its own
// custom mark when it has one, else its number among the notes of its kind
// in its story, written in the number format of that kind's settings.
class CNoteMark
{
public:
    // The note's place among the numbered notes (those without a custom
    // mark) of its kind in its story, from 1.
    static int GetIndex(const CGlyphNote& note);
    // Whether the note takes a number: it has no custom mark.
    static bool IsNumbered(const CGlyphNote& note);
    // The mark's text under the settings of the note's story (the
    // defaults when it lies in no story of a root).
    static CString GetText(const CGlyphNote& note);
    // The mark of the note at `index` (from 1) under the settings: the
    // start number moves every number; a custom format lists its marks
    // between commas, and past the end of the list they come round again,
    // each written once more (*, **, ...).
    static CString Format(const CNoteAtts& atts, int index);
    // The mark as glyphs to lay out and write in the note's place: set in
    // the note's own attributes, raised as superscript, marked as
    // generated, with the character deltas of the kind's mark style on top.
    static std::vector<CLogGlyphState> GetGlyphs(const CGlyphNote& note, const CLogGlyphState& state);
    // Marks every paragraph of the story that holds a note as changed, so
    // that layout sets its marks again: a note's settings or another note's
    // mark changed without a change of those paragraphs' text.
    static void TouchMarks(CStory& story);
};

} // namespace Story
