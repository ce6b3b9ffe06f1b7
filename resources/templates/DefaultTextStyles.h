#pragma once

// The text styles the program ships: the default file every new site takes
// its styles from until the user saves their own, and the styles the design
// templates' text names. "Body", "Table Body" and "Artistic Body" are the
// styles new frames, tables and artistic text name; they add nothing to the
// plain paragraph, so text made in them looks as it always did.

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"

inline constexpr const char16_t* kDefaultParaStyle = u"Normal";
inline constexpr const char16_t* kDefaultCharStyle = u"Default Paragraph Font";

inline void FillDefaultTextStyles(Story::CStyleSheet& sheet)
{
    const CString normal(kDefaultParaStyle);
    sheet.Add(Story::CStyle(normal, true));
    sheet.Add(Story::CStyle(CString(kDefaultCharStyle), false));
    sheet.SetDefaultParaStyleName(normal);
    sheet.SetDefaultCharStyleName(CString(kDefaultCharStyle));
    for (const char16_t* name : {u"Body", u"Table Body", u"Artistic Body"}) {
        Story::CStyle style{CString(name), true};
        style.SetBasedOn(normal);
        sheet.Add(style);
    }
    // Headings: bold, from 24 points down, with room after them; published
    // as the HTML headings of their level.
    const struct
    {
        const char16_t* name;
        int size;
        int level;
    } headings[] = {{u"Heading 1", 24000, 1}, {u"Heading 2", 18000, 2}, {u"Heading 3", 14000, 3}};
    for (const auto& heading : headings) {
        Story::CStyle style{CString(heading.name), true};
        style.SetBasedOn(normal);
        style.SetNextStyle(CString(u"Body"));
        Story::CGlyphAttsDelta glyphs;
        glyphs.Add(Story::GlyphInt::Size, heading.size);
        glyphs.Add(Story::GlyphInt::Weight, 700);
        style.SetGlyphAttsDelta(&glyphs);
        Story::CParaAttsDelta paragraph;
        paragraph.Add(Story::ParaInt::SpaceAfter, heading.size / 3);
        paragraph.Add(Story::ParaInt::HtmlTag, heading.level);
        style.SetParaAttsDelta(&paragraph);
        sheet.Add(style);
    }
    Story::CStyle emphasis{CString(u"Emphasis"), false};
    emphasis.SetBasedOn(CString(kDefaultCharStyle));
    Story::CGlyphAttsDelta italic;
    italic.Add(Story::GlyphBool::Italic, true);
    emphasis.SetGlyphAttsDelta(&italic);
    sheet.Add(emphasis);
}
