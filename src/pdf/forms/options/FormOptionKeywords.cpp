/*
 * Maps the numbers of enumerated options to output words. Keyword and Count both go through Words,
 * so a table's size and contents cannot disagree.
 */
#include "pdf/forms/options/FormOptionKeywords.h"

#include <initializer_list>
#include <span>

namespace FormOptionKeywords {

namespace {

// The position in each array is the stored value, so reordering or inserting words changes what
// existing values mean.
constexpr const char16_t* kAlignment[] = {u"left", u"center", u"right"};
constexpr const char16_t* kBorderstyle[] = {u"solid", u"beveled", u"dashed", u"inset", u"underline"};
constexpr const char16_t* kButtonlayout[] = {u"below", u"above", u"right", u"left", u"overlaid"};
constexpr const char16_t* kButtonstyle[] = {u"check", u"cross", u"diamond", u"circle", u"star", u"square"};
constexpr const char16_t* kDisplay[] = {u"visible", u"hidden", u"noview", u"noprint"};
constexpr const char16_t* kHighlight[] = {u"none", u"invert", u"outline", u"push"};
constexpr const char16_t* kLinewidth[] = {u"1", u"2", u"3"};
constexpr const char16_t* kOrientate[] = {u"north", u"west", u"south", u"east"};

// The span points at the static arrays and copies nothing. An unknown table gives an empty span,
// hence a count of 0.
std::span<const char16_t* const> Words(Table table)
{
    switch (table) {
    case Alignment:
        return kAlignment;
    case Borderstyle:
        return kBorderstyle;
    case Buttonlayout:
        return kButtonlayout;
    case Buttonstyle:
        return kButtonstyle;
    case Display:
        return kDisplay;
    case Highlight:
        return kHighlight;
    case Linewidth:
        return kLinewidth;
    case Orientate:
        return kOrientate;
    }
    return {};
}

} // namespace

CString Keyword(Table table, int value)
{
    const auto words = Words(table);
    // The negative test comes before the cast, which would turn -1 into a huge index. Alignment 1
    // gives center; 3 gives an empty text.
    if (value < 0 || std::size_t(value) >= words.size())
        return CString();
    return CString(words[std::size_t(value)]);
}

int Count(Table table)
{
    return int(Words(table).size());
}

CString TrueFalse(int value)
{
    return CString(value ? u"true" : u"false");
}

} // namespace FormOptionKeywords
