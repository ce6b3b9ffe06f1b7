// The drop-down navigation bar: its generated list and button, its names
// indented by depth, a page left out hiding its subtree, scaling that never
// changes its size, and its stored forms.
#include <gtest/gtest.h>

#include <vector>

#include "NavSiteFixture.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/RoundTrip.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/objects/ComboboxNavBarObject.h"

namespace {

using F = NavSiteFixture;

// Sets the three flags before the bar joins the page, so the first UpdateGenerated already sees
// them. The caller gets a plain pointer that the tests use only while the site is in scope and do
// not delete.
ComboboxNavBarObject* PlaceBar(NavSiteFixture& site, int page, bool button, bool children, bool indent)
{
    auto* bar = new ComboboxNavBarObject;
    bar->SetIncludeButton(button);
    bar->SetIncludeChildren(children);
    bar->SetIndentChildren(indent);
    // Moves the bar off the origin, so its local transform is not the identity when a test
    // compares placements.
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(page)->GetNextLayer()->AddObject(bar, true);
    return bar;
}

// The list's entries as "name", with "*" for the selected and "-" for a
// disabled one.
std::vector<std::string> Entries(ComboboxNavBarObject& bar)
{
    std::vector<std::string> out;
    // The list is expected to be the bar's first child, ahead of any button. A bar without
    // children, or with another kind of first child, gives an empty vector, so the comparison
    // fails instead of crashing.
    auto* combo = dynamic_cast<WebFormComboboxObject*>(bar.GetFirstChild());
    if (!combo)
        return out;
    // The marks are appended in a fixed order: a selected entry reads "About*", and one both
    // selected and disabled would read "About*-". Leading blanks are part of the name, so the
    // indent is compared too.
    for (const auto& item : combo->GetItems())
        out.push_back(Utf8(item.m_strName) + (item.m_bSelected ? "*" : "") + (item.m_bDisabled ? "-" : ""));
    return out;
}

// Maps the object's box through its own local transform, so that two children of one bar can be
// compared edge against edge.
CRect PlacedBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    return CRect(box);
}

} // namespace

// The bar stands on About in each row, which is why that entry carries the star. With indenting
// on, a level adds two blanks: Team, one level down, gets two, and Contact, below Team, gets four.
TEST(ComboboxNavBar, ListsPagesWithTheirSubPagesByDepth)
{
    struct Case
    {
        bool children;
        bool indent;
        std::vector<std::string> entries;
    };
    // Hidden is left out with Secret below it; Services after it stays.
    const Case cases[] = {
        {false, false, {"Welcome", "About*", "Services", "Blog"}},
        {true, false, {"Welcome", "About*", "Team", "Contact", "Services", "Blog"}},
        {true, true, {"Welcome", "About*", "  Team", "    Contact", "Services", "Blog"}},
    };
    for (const Case& test : cases) {
        // A new site for each row keeps the bar of an earlier row off the page under test.
        NavSiteFixture site;
        ComboboxNavBarObject* bar = PlaceBar(site, F::About, false, test.children, test.indent);
        ASSERT_TRUE(bar->UpdateGenerated());
        EXPECT_EQ(Entries(*bar), test.entries) << test.children << test.indent;
    }
}

TEST(ComboboxNavBar, TheGoButtonStandsBesideTheList)
{
    NavSiteFixture site;
    // Both bars go on the same page and differ in the button flag alone.
    ComboboxNavBarObject* without = PlaceBar(site, F::Team, false, true, true);
    ASSERT_TRUE(without->UpdateGenerated());
    int count = 0;
    for (Tree* child = without->GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    // With the button off, the list is the single generated child, so no hidden or empty button is
    // left behind.
    EXPECT_EQ(count, 1);

    ComboboxNavBarObject* with = PlaceBar(site, F::Team, true, true, true);
    ASSERT_TRUE(with->UpdateGenerated());
    auto* combo = dynamic_cast<WebFormComboboxObject*>(with->GetFirstChild());
    ASSERT_NE(combo, nullptr);
    // The button has to be the list's direct next sibling. A child generated between the two would
    // make this cast fail.
    auto* button = dynamic_cast<WebFormButtonObject*>(combo->GetNextSibling());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetButtonLabel(), CString(u"Go"));
    const CRect list = PlacedBox(*combo);
    const CRect go = PlacedBox(*button);
    // The button starts exactly one gap to the right of the list and shares its top edge.
    EXPECT_EQ(go.left, list.right + ComboboxNavBarObject::kButtonGap);
    EXPECT_EQ(go.top, list.top);
    EXPECT_EQ(with->GetDescription(), CString(u"Combo Navigation Bar"));
}

TEST(ComboboxNavBar, ScalingMovesButNeverResizes)
{
    NavSiteFixture site;
    ComboboxNavBarObject* bar = PlaceBar(site, F::About, true, true, true);
    ASSERT_TRUE(bar->UpdateGenerated());
    // Box and transform are taken after generating, so that the comparison measures the scaling
    // alone.
    const CRect before(bar->GetBBox(true));
    const V2DLtGeneral transform = bar->GetLocalTransform();
    // The two factors differ, so a bar that accepted either one would show it in its size or in
    // M11 or M22. Position is left unchecked, since the bar may move.
    bar->ApplyTransform(V2DLtGeneral(V2DLtScale(2.0, 3.0)), 0);
    EXPECT_EQ(CRect(bar->GetBBox(true)).Size(), before.Size());
    EXPECT_EQ(bar->GetLocalTransform().GetM11(), transform.GetM11());
    EXPECT_EQ(bar->GetLocalTransform().GetM22(), transform.GetM22());
}

TEST(ComboboxNavBar, StoredFormsKeepTheThreeFlags)
{
    // Two of the bar's own flags are off here. Because a missing flag reads as on, the property
    // form has to write these out, or they would come back switched on.
    ComboboxNavBarObject bar(NavBarObject::ChildLevel, true, false, false, true, false,
                             NavBarObject::AnchorCenter, nullptr, HyperlinkTarget(), false, true, false);
    EXPECT_TRUE(bar.GetHorizontal());
    const auto archived = ArchiveObjectRoundTrip<ComboboxNavBarObject>(bar);
    const auto properties = PropertyRoundTrip<ComboboxNavBarObject>(bar, false);
    // One set of expectations serves the archive and the property form, so both must carry the
    // base class's settings as well as the three flags.
    for (const ComboboxNavBarObject* read : {archived.get(), properties.get()}) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetFactoryType(), NavBarObject::ChildLevel);
        EXPECT_TRUE(read->GetIncludeHome());
        EXPECT_TRUE(read->GetHideCurrent());
        EXPECT_EQ(read->GetAnchorPoint(), NavBarObject::AnchorCenter);
        EXPECT_FALSE(read->GetIncludeChildren());
        EXPECT_TRUE(read->GetIndentChildren());
        EXPECT_FALSE(read->GetIncludeButton());
    }
    // Missing flags read as on.
    ComboboxNavBarObject plain;
    plain.SetIncludeButton(true);
    // False leaves values at their defaults out of the written form, so this read depends on what
    // the reader assumes for absent flags.
    const auto defaults = PropertyRoundTrip<ComboboxNavBarObject>(plain, false);
    ASSERT_NE(defaults, nullptr);
    EXPECT_TRUE(defaults->GetIncludeChildren() && defaults->GetIndentChildren() && defaults->GetIncludeButton());
}

// A page renamed makes the bar stale; its next refresh lists the new name.
TEST(ComboboxNavBar, RenamingAPageRegeneratesTheList)
{
    NavSiteFixture site;
    ComboboxNavBarObject* bar = PlaceBar(site, F::About, false, true, false);
    ASSERT_TRUE(bar->UpdateGenerated());
    // The name is changed directly on the page's properties while the bar still holds the list
    // generated above. The bar is expected to be stale once the document has announced the change
    // on the next line.
    site.PageSpread(F::Team)->GetPageProperties()->SetPageName(CString(u"Crew"));
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    EXPECT_FALSE(bar->IsUpToDate());
    ASSERT_TRUE(bar->UpdateGenerated());
    // Crew takes Team's place in page order and has no leading blanks, because this bar lists
    // sub-pages without indenting them.
    const std::vector<std::string> expected = {"Welcome", "About*", "Crew", "Contact", "Services", "Blog"};
    EXPECT_EQ(Entries(*bar), expected);
}
