#pragma once

namespace Story {
class CListAtt;
class CParaAtts;
} // namespace Story

// CSS list-style-type numbers: 0 none, 1 disc, 2 square, 3 circle,
// 4 decimal, 5 upper-alpha, 6 lower-alpha, 7 upper-roman, 8 lower-roman.
int ListStyleTypeOf(const Story::CListAtt& list);
// The CSS name of a type number; "none" for any other number.
const char16_t* ListStyleTypeName(int type);
// "inside" for position 1, "outside" for any other value.
const char16_t* ListStylePositionName(int position);
// A list whose first-line indent is 0 or more sits inside the text.
bool IsListInside(const Story::CParaAtts& atts);
// The list attribute of the paragraph's own list level; null when the
// paragraph belongs to no list.
const Story::CListAtt* GetCurrentListAtt(const Story::CParaAtts& atts);
