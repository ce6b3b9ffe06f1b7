#pragma once

#include <memory>
#include <vector>

#include "platform/story/layout/CLinePart.h"

namespace Story {

class CParagraph;

// Where composition stands: the column (the overflow column after the
// client ones), the height of the next line's top, and whether the column
// has no line yet (space before is dropped there).
struct CComposeCursor
{
    int column = 0;
    int y = 0;
    bool atTop = true;
    // The height the column's footnotes take at its foot so far.
    int notes = 0;
    // Set after a paragraph whose end is hidden: the next paragraph carries
    // on along the same line from runOnX (y stays that line's top).
    bool runOn = false;
    int runOnX = 0;

    bool operator==(const CComposeCursor& other) const = default;
};

// Shared, so that incremental work takes over old lines without copying.
struct CComposedLine
{
    int column = 0;
    std::shared_ptr<const CLinePart> part;
    // A footnote's line: its place below the top of the column's note
    // area (the part's heights count from there); -1 for the story's own.
    int noteOffset = -1;
};

// Where a paragraph began, to restart or line up incremental work there.
struct CParaStart
{
    CParagraph* paragraph = nullptr;
    unsigned long long stamp = 0;
    int firstLine = 0;
    CComposeCursor cursor;
    bool keepWithNext = false;
    // The list level (-1 for none) and the paragraph's number in its list.
    int listLevel = -1;
    int listNumber = 0;
    // The footnotes and endnotes marked before it in the story: its marks'
    // numbers count on from them.
    int notesBefore[2] = {0, 0};
    // How far down its lines and the bands tried for them reached (the
    // column's notes not counted).
    int reach = 0;
    // Its lines may be taken over moved up or down in the same column: all
    // in the column it starts and ends in, set where no wrap shape met
    // them, with no footnote, no object (told where it stands) and no
    // run-on.
    bool movable = false;
    // Its lines may be taken over set again from another place, into the
    // same or other columns, each whole line as it was: every line set
    // where no wrap shape met it, no footnote, object, field, drop cap or
    // run-on, and no artistic column.
    bool reflowable = false;
};

// A layout's composition in story order; split into columns when it is
// published.
struct CCompositionRecord
{
    std::vector<CComposedLine> lines;
    std::vector<CParaStart> paragraphs;
    // Where the next paragraph starts.
    CComposeCursor end;
    // The lines end with those of the story's endnotes.
    bool endnotes = false;
};

} // namespace Story
