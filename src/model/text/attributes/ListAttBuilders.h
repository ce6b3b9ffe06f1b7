#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/atts/CListAtt.h"

// Single-level list formats on the engine's first level. The hanging
// layout indents the text by half an inch with the marker hanging before
// it; the tab layout keeps the engine's indents and sets the text off the
// marker by a tab stop, with the given number gap.
enum class ListLayout
{
    Hanging,
    Tab,
};

// A bullet of the character in the face (Wingdings in its symbol set).
Story::CListAtt MakeBulletListAtt(char16_t marker, const CString& face, ListLayout layout, int numberGap = 750);
// A number of the format followed by ".", right-aligned, from 1.
Story::CListAtt MakeNumberListAtt(int numberFormat, ListLayout layout, int numberGap = 750);
// The list of a web list type (1 disc, 2 square, 3 circle, 4 decimal,
// 5 upper-case letters, 6 lower-case letters, 7 upper-case Roman,
// 8 lower-case Roman) without a number gap; false for any other type.
bool MakeWebListAtt(int webType, ListLayout layout, Story::CListAtt& list);
