/*
 * Turns enumeration values into CSS keywords and border style names by table lookup, with
 * out-of-range numbers falling back to a default row.
 */
#include "web/navbars/values/NavBarValueEnums.h"

#include "platform/common/ResourceStrings.h"

namespace {
// N comes from the table itself, so adding a row widens the range; fallback is not checked and
// must be a valid index. GetRepeatCss(3) gives "repeat", GetRepeatCss(7) "no-repeat".
template <size_t N> CString Pick(const char16_t* const (&table)[N], int value, int fallback)
{
    return CString(table[value >= 0 && value < static_cast<int>(N) ? value : fallback]);
}
} // namespace

CString GetRepeatCss(int repeat)
{
    static const char16_t* const css[] = {u"no-repeat", u"repeat-x", u"repeat-y", u"repeat"};
    return Pick(css, repeat, 0);
}

CString GetAttachmentCss(int attachment)
{
    static const char16_t* const css[] = {u"scroll", u"fixed"};
    return Pick(css, attachment, 0);
}

CString GetBorderStyleCss(int style)
{
    static const char16_t* const css[] = {u"none",   u"dotted", u"dashed", u"solid", u"double",
                                          u"groove", u"ridge",  u"inset",  u"outset"};
    return Pick(css, style, 0);
}

CString GetBorderStyleDisplayName(int style)
{
    // Follows the order of NavBarBorderStyle; the 9 below is this table's length.
    static constexpr UINT ids[] = {3888, 3884, 3883, 3891, 3885, 3886, 3890, 3887, 3889};
    return LoadResString(ids[style >= 0 && style < 9 ? style : 0]);
}
