/*
 * Defines the numbers used for navigation-bar values and the tables that pair them with stored
 * names. The same numbers serve as indexes into the CSS and display tables and as positions in the
 * text style dialog's combo boxes. An enumeration, its name table and those lists therefore have
 * to change together.
 */
#pragma once

#include "platform/kernel/EnumName.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The enumerations of the navigation-bar values, with their stored names,
// CSS keywords and display strings.

enum NavBarBackgroundRepeat : int
{
    Repeat_none = 0,
    Repeat_x = 1,
    Repeat_y = 2,
    // Tiling both ways is written in CSS as plain "repeat".
    Repeat_xy = 3
};

enum NavBarBackgroundAttachment : int
{
    Attachment_Scroll = 0,
    Attachment_Fixed = 1
};

enum NavBarBorderStyle : int
{
    // The values run from 0 without gaps because they index the nine-row CSS and display name
    // tables. An entry inserted in the middle would shift the meaning of every number after it.
    NavBarBorder_none = 0,
    NavBarBorder_dotted,
    NavBarBorder_dashed,
    NavBarBorder_solid,
    NavBarBorder_double,
    NavBarBorder_groove,
    NavBarBorder_ridge,
    NavBarBorder_inset,
    NavBarBorder_outset
};

enum NavBarRuleAlign : int
{
    NavBarRule_left = 0,
    NavBarRule_centre = 1,
    NavBarRule_right = 2
};

enum NavBarTextWeight : int
{
    // Zero is the plain state here, and also the value that the dialog falls back to when nothing
    // is selected.
    NavBarText_Normal = 0,
    NavBarText_Bold = 1
};
enum NavBarTextAlign : int
{
    NavBarText_left = 0,
    NavBarText_centre,
    NavBarText_right,
    NavBarText_justify
};
enum NavBarTextVariant : int
{
    // These enumerations are unscoped and share one namespace, so the plain states of variant,
    // slant and transform need names distinct from NavBarText_Normal.
    NavBarText_normalVariant = 0,
    NavBarText_smallcaps = 1
};
enum NavBarTextTransform : int
{
    NavBarText_noTransform = 0,
    NavBarText_capitalise,
    NavBarText_upper,
    NavBarText_lower
};
enum NavBarTextSlant : int
{
    NavBarText_normalSlant = 0,
    NavBarText_italic,
    NavBarText_oblique
};
enum NavBarSpacingType : int
{
    // The dialog enables the amount field only for kinds above this one.
    NavBarSpacing_normal = 0,
    NavBarSpacing_expanded,
    NavBarSpacing_condensed
};

namespace NavBarValueNames {
// The strings are the stored names and are kept apart from the CSS keywords: 3 is stored as
// Repeat_xy but exported as "repeat". Renaming a string changes the stored form, not just a label.
inline constexpr Kernel::EnumName kRepeat[] = {
    {0, u"Repeat_none"}, {1, u"Repeat_x"}, {2, u"Repeat_y"}, {3, u"Repeat_xy"}};
inline constexpr Kernel::EnumName kAttachment[] = {{0, u"Attachment_Scroll"}, {1, u"Attachment_Fixed"}};
inline constexpr Kernel::EnumName kBorderStyle[] = {{0, u"none"},   {1, u"dotted"}, {2, u"dashed"},
                                                    {3, u"solid"},  {4, u"double"}, {5, u"groove"},
                                                    {6, u"ridge"},  {7, u"inset"},  {8, u"outset"}};
inline constexpr Kernel::EnumName kRuleAlign[] = {{0, u"left"}, {1, u"centre"}, {2, u"right"}};
inline constexpr Kernel::EnumName kWeight[] = {{0, u"Normal"}, {1, u"Bold"}};
inline constexpr Kernel::EnumName kTextAlign[] = {{0, u"left"}, {1, u"centre"}, {2, u"right"}, {3, u"justify"}};
// Stored as one word, unlike the CSS keyword small-caps.
inline constexpr Kernel::EnumName kVariant[] = {{0, u"normal"}, {1, u"smallcaps"}};
inline constexpr Kernel::EnumName kTransform[] = {{0, u"none"}, {1, u"capitalise"}, {2, u"upper"}, {3, u"lower"}};
inline constexpr Kernel::EnumName kSlant[] = {{0, u"normal"}, {1, u"italic"}, {2, u"oblique"}};
inline constexpr Kernel::EnumName kSpacing[] = {{0, u"normal"}, {1, u"expanded"}, {2, u"condensed"}};
} // namespace NavBarValueNames

// CSS keywords; a value outside a table gives the keyword of its default row.
CString GetRepeatCss(int repeat);
// For this and the other two CSS functions the default row is the first one.
CString GetAttachmentCss(int attachment);
CString GetBorderStyleCss(int style);
// "None", "Dotted" ... from the string table.
CString GetBorderStyleDisplayName(int style);
