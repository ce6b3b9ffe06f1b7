/*
 * Builds a style for each case, dresses it with fill attributes and checks that UsesSchemeColours
 * answers yes for a solid brush or line fill made from a scheme colour, and no for an empty style,
 * a plain colour or a gradient.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "settings/SchemeColour.h"

TEST(StyleSchemeColours, OnlySolidFillsOfSchemeColoursCount)
{
    const SchemeColour accent(3, nullptr);
    const VorelGDI::CFillSolid scheme(accent), plain(0x00336699u);
    const VorelGDI::CFillLinear gradient;
    const VorelGDI::CTransparencyFlat half(128);
    const struct
    {
        const char* name;
        std::function<void(ObStyle&)> dress;
        bool uses;
    } cases[] = {
        {"no attributes", [](ObStyle&) {}, false},
        {"a plain fill", [&](ObStyle& s) { s.AddAttribute(new ObStyleAtt_BrushFill(&plain)); }, false},
        {"a gradient", [&](ObStyle& s) { s.AddAttribute(new ObStyleAtt_BrushFill(&gradient)); }, false},
        {"a scheme fill", [&](ObStyle& s) { s.AddAttribute(new ObStyleAtt_BrushFill(&scheme)); }, true},
        {"a scheme line colour",
         [&](ObStyle& s) {
             // The transparency goes in first and holds no scheme colour, so the answer has to
             // come from the line fill added after it.
             s.AddAttribute(new ObStyleAtt_BrushTransparency(&half));
             s.AddAttribute(new ObStyleAtt_LineFill(&scheme));
         },
         true},
    };
    for (const auto& c : cases) {
        // A new style for each case keeps attributes from an earlier one out of the answer.
        ObStylePtr style(new ObStyle);
        c.dress(*style);
        EXPECT_EQ(style->UsesSchemeColours(), c.uses) << c.name;
    }
}
