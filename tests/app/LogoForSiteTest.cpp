#include <gtest/gtest.h>

#include "app/LogoForSite.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/logo/LogoObject.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/SchemeColour.h"
#include "support/document/DocumentFixture.h"

namespace {

Kernel::CPtr<ColourScheme> SchemeOf(const std::vector<DWORD>& colours)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const VorelGDI::CRGBColour colour(colours[i]);
        scheme->SetColour(i, &colour);
    }
    return scheme;
}

DWORD FillOf(const DrawObject& object)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(object.GetBrushFill());
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
}

} // namespace

// The chosen set's colour i takes the place of every reference to the site's
// colour i, whatever the site's colours look like: a site whose scheme gives
// two places one colour, and a site with no scheme at all, whose references
// all draw black.
TEST(LogoForSiteTest, EachSchemeReferenceTakesTheChosenColourOfItsOwnPlace)
{
    // Places 1 and 4 share a colour in the site's scheme.
    const std::vector<DWORD> shared = {0x101010, 0x202020, 0x303030, 0x404040, 0x202020, 0x606060,
                                       0x707070, 0x808080, 0x909090, 0xA0A0A0, 0xB0B0B0};
    const std::vector<DWORD> chosen = {0x000011, 0x000022, 0x000033, 0x000044, 0x000055, 0x000066,
                                       0x000077, 0x000088, 0x000099, 0x0000AA, 0x0000BB};
    for (const bool siteHasScheme : {true, false}) {
        SCOPED_TRACE(siteHasScheme);
        DocumentFixture fixture;
        DornelDoc& site = fixture.GetDocument();
        if (siteHasScheme)
            site.SetColourScheme(SchemeOf(shared).get(), 0);
        else
            site.SetColourScheme(nullptr, 0);
        ASSERT_EQ(site.GetColourScheme() != nullptr, siteHasScheme);
        LogoObject logo;
        std::vector<DrawObject*> members;
        for (int i : {4, 1, 0, 10}) {
            auto* member = new DrawObject;
            const SchemeColour reference(i, site.GetColourScheme());
            const VorelGDI::CFillSolid fill(reference);
            member->SetBrushFill(&fill);
            logo.AppendChild(member);
            members.push_back(member);
        }
        auto* own = new DrawObject;
        const VorelGDI::CFillSolid plain(VorelGDI::CRGBColour(0x202020));
        own->SetBrushFill(&plain);
        logo.AppendChild(own);

        const Kernel::CPtr<ColourScheme> set = SchemeOf(chosen);
        ReplaceSiteSchemeColours(site, logo, *set);
        EXPECT_EQ(FillOf(*members[0]), chosen[4]);
        EXPECT_EQ(FillOf(*members[1]), chosen[1]);
        EXPECT_EQ(FillOf(*members[2]), chosen[0]);
        EXPECT_EQ(FillOf(*members[3]), chosen[10]);
        EXPECT_EQ(FillOf(*own), 0x202020u) << "a colour of its own is no reference to the scheme";
    }
}
