// What each fill tells the web exporter: a colour for a page to show, a
// picture to draw, or nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"

using namespace VorelGDI;

namespace {

struct CssCase
{
    const char* name;
    std::function<std::unique_ptr<CFill>()> make;
    FillCss::Form form;
    DWORD rgb;
};

TEST(FillCss, EachKindDescribesHowAPageShowsIt)
{
    const CssCase cases[] = {
        {"none", [] { return std::make_unique<CFillNone>(); }, FillCss::Form::Nothing, 0},
        {"null", [] { return std::unique_ptr<CFill>(CFill::GetNull().Clone()); }, FillCss::Form::Nothing, 0},
        {"solid", [] { return std::make_unique<CFillSolid>(0x123456u); }, FillCss::Form::Colour, 0x123456u},
        // The colour shown is the tinted one: a tint of a scheme colour
        // publishes as the tint.
        {"tinted solid",
         [] { return std::make_unique<CFillSolid>(CRGBColour(0x0000FFu, CString(), 50)); },
         FillCss::Form::Colour, CColour::GetTintedRGB(0x0000FFu, 50)},
        {"linear", [] { return std::make_unique<CFillLinear>(); }, FillCss::Form::Picture, 0},
        {"ellipse", [] { return std::make_unique<CFillEllipse>(); }, FillCss::Form::Picture, 0},
    };
    for (const CssCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FillCss css = c.make()->GetCssDescription();
        EXPECT_EQ(css.form, c.form);
        if (c.form == FillCss::Form::Colour) {
            EXPECT_EQ(css.rgb, c.rgb);
        }
    }
}

TEST(FillCss, AShadeDoesNotChangeTheColourPublished)
{
    // Published pages have always shown a solid fill's colour without the
    // fill's shade; the description keeps that.
    CFillSolid shaded(0x336699u);
    shaded.SetShade(-40);
    EXPECT_EQ(shaded.GetCssDescription().rgb, 0x336699u);
}

} // namespace
