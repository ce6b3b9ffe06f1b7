// The navigation bar drawn from one theme graphic: one button per link laid
// side by side or stacked from the origin, its sizing after a rebuild, the
// portfolio's one button, the text-only bar's measure, and its stored forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "support/ThemeGraphicDrawings.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "web/objects/NavSiteFixture.h"

namespace {

using F = NavSiteFixture;
using Bar = ThemeGraphicNavBarObject;

// Makes a bar and adds it to a page's layer, shifted by 36000 both ways so that the bar's own
// position can be told from its buttons'. The page matters, because the links and their states
// depend on where the bar stands. Callers run UpdateGenerated before they look at the buttons.
Bar* PlaceBar(NavSiteFixture& site, ThemeGraphic* definition, bool horizontal = true, int page = F::About)
{
    auto* bar = new Bar;
    bar->SetHorizontal(horizontal);
    bar->SetThemeGraphic(definition);
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(page)->GetNextLayer()->AddObject(bar, true);
    return bar;
}

// Takes the rollovers among the bar's direct children in sibling order, which the tests read as
// link order. Tests collect them again after a rebuild instead of keeping old pointers.
std::vector<ThemeGraphicObjectRollover*> Buttons(Bar& bar)
{
    std::vector<ThemeGraphicObjectRollover*> buttons;
    for (Tree* child = bar.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child))
            buttons.push_back(button);
    return buttons;
}

// Looks through inherited values too, and gives an empty text when the name is not found.
CString Param(ThemeGraphicObjectRollover& button, const CString& name)
{
    CString text;
    button.GetParams().LookupText(name, text, true);
    return text;
}

// The visible box is in the button's own coordinates; its local transform brings it into the
// bar's, where the first button starts at 0, 0.
CRect Placed(DrawObject& object)
{
    RECT box = object.GetVisibleBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    return CRect(box);
}

void LeaveNavigation(NavSiteFixture& site, std::initializer_list<int> pages)
{
    for (int page : pages)
        site.Node(page)->SetInNavigation(false);
    // One hint goes out after all the given pages have changed, so a bar is rebuilt from the final
    // set of links. The sizing test finds its bar out of date after this call.
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
}

} // namespace

TEST(ThemeGraphicNavBar, OneButtonPerLinkTouchingFromTheOrigin)
{
    for (const bool horizontal : {true, false}) {
        NavSiteFixture site;
        ThemeGraphic* definition = RegisterNewThemeGraphic(site.doc, u"Set", u"Button");
        Bar* bar = PlaceBar(site, definition, horizontal);
        ASSERT_TRUE(bar->UpdateGenerated());
        const std::vector<ThemeGraphicObjectRollover*> buttons = Buttons(*bar);
        ASSERT_EQ(buttons.size(), 4u);
        std::vector<std::string> texts;
        for (ThemeGraphicObjectRollover* button : buttons) {
            texts.push_back(Utf8(Param(*button, u"Text")));
            EXPECT_EQ(Param(*button, u"$EnabledState"), CString(u"Enabled"));
            // Generated buttons do not count as users of the definition, so the number of links
            // does not affect its use count.
            EXPECT_FALSE(button->CountsUse());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Welcome", "About", "Services", "Blog"}));
        // An empty box at the origin stands in for the button before the first, so the loop needs
        // no special case: the first must start at 0, and the next ones must touch their neighbour
        // without gap or overlap.
        CRect previous(0, 0, 0, 0);
        for (ThemeGraphicObjectRollover* button : buttons) {
            const CRect box = Placed(*button);
            EXPECT_FALSE(box.IsRectEmpty());
            if (horizontal) {
                EXPECT_EQ(box.left, previous.right) << horizontal;
                EXPECT_EQ(box.top, 0);
            } else {
                EXPECT_EQ(box.top, previous.bottom) << horizontal;
                EXPECT_EQ(box.left, 0);
            }
            previous = box;
        }
        // The bar itself stays where it was put.
        const CRect whole(bar->GetBBox(true));
        // The box is in the bar's own coordinates, so it needs the bar's transform before it can
        // be compared with the 36000 from placing.
        RECT placed = whole;
        bar->GetLocalTransform().ApplyTo(placed);
        EXPECT_EQ(placed.left, 36000);
        EXPECT_EQ(placed.top, 36000);
        EXPECT_EQ(bar->GetDescription(), CString(u"Legacy Navigation Bar: Set - Button"));
    }
}

TEST(ThemeGraphicNavBar, ALinkWithoutTargetGetsADisabledButton)
{
    NavSiteFixture site;
    ThemeGraphic* definition = RegisterNewThemeGraphic(site.doc, u"Set", u"Button");
    Bar* bar = PlaceBar(site, definition, true, F::Welcome);
    bar->SetFactoryType(NavBarObject::PreviousAndNext);
    // Drops what was generated before, so that the update builds the buttons for the new type.
    bar->ResetGenerated();
    ASSERT_TRUE(bar->UpdateGenerated());
    const std::vector<ThemeGraphicObjectRollover*> buttons = Buttons(*bar);
    ASSERT_EQ(buttons.size(), 2u);
    // Welcome has no page before it. The button for Previous is still made, only disabled, so the
    // bar keeps two buttons wherever it stands.
    EXPECT_EQ(Param(*buttons[0], u"$EnabledState"), CString(u"Disabled"));
    EXPECT_EQ(Param(*buttons[1], u"$EnabledState"), CString(u"Enabled"));
}

TEST(ThemeGraphicNavBar, APortfolioHasOneHomeButton)
{
    NavSiteFixture site;
    // The mode is set before the bar is placed and generated. It replaces the site's four links
    // with one, whose text is "Home" and not the page's title.
    site.doc.SetDocumentMode(2);
    Bar* bar = PlaceBar(site, RegisterNewThemeGraphic(site.doc, u"Set", u"Button"));
    ASSERT_TRUE(bar->UpdateGenerated());
    const std::vector<ThemeGraphicObjectRollover*> buttons = Buttons(*bar);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(Param(*buttons[0], u"Text"), CString(u"Home"));
    EXPECT_EQ(Param(*buttons[0], u"$EnabledState"), CString(u"Enabled"));
}

// Two of four buttons leave: a fixed bar keeps its width, an aspect bar its
// width and its proportions, a stretching bar takes its buttons' width.
TEST(ThemeGraphicNavBar, SizingAfterARebuild)
{
    // The factors are the bar's size after the rebuild divided by its size before.
    struct Case
    {
        int option;
        double widthFactor;
        double heightFactor;
    };
    // Two buttons of four have half the natural width. The stretching bar takes that, giving 0.5.
    // The fixed bar doubles its width scale to make up for it, and the aspect bar doubles both
    // scales, so its height becomes 2.0 times the old one.
    const Case cases[] = {{Bar::HorizStretch, 0.5, 1.0}, {Bar::HorizFixed, 1.0, 1.0}, {Bar::AspectRatio, 1.0, 2.0}};
    for (const Case& test : cases) {
        NavSiteFixture site;
        // The bar stands on Welcome, which stays in the navigation when About and Services leave
        // it.
        Bar* bar = PlaceBar(site, RegisterNewThemeGraphic(site.doc, u"Set", u"Button"), true, F::Welcome);
        bar->SetSizingOption(test.option);
        ASSERT_TRUE(bar->UpdateGenerated());
        // Measured after the first build, as this is the size the rebuild has to keep or give up.
        const CRect before(bar->GetBBox(true));
        ASSERT_EQ(Buttons(*bar).size(), 4u);
        LeaveNavigation(site, {F::About, F::Services});
        EXPECT_FALSE(bar->IsUpToDate());
        ASSERT_TRUE(bar->UpdateGenerated());
        ASSERT_EQ(Buttons(*bar).size(), 2u);
        const CRect after(bar->GetBBox(true));
        // The boxes hold whole numbers, so scaling may be off by a unit or two.
        EXPECT_NEAR(after.Width(), before.Width() * test.widthFactor, 2) << test.option;
        EXPECT_NEAR(after.Height(), before.Height() * test.heightFactor, 2) << test.option;
    }
}

TEST(ThemeGraphicNavBar, MakeAllButtonsSameSizeStretchesToTheLargest)
{
    NavSiteFixture site;
    Bar* bar = PlaceBar(site, RegisterNewThemeGraphic(site.doc, u"Set", u"Button"));
    bar->SetMakeAllButtonsSameSize(true);
    ASSERT_TRUE(bar->UpdateGenerated());
    // Titles such as "Welcome" and "Blog" differ in length, so equal boxes come from the setting.
    // Comparing with the first button proves equal sizes without fixing a number that depends on
    // the font.
    for (ThemeGraphicObjectRollover* button : Buttons(*bar))
        EXPECT_EQ(Placed(*button).Size(), Placed(*Buttons(*bar).front()).Size());
}

// A minimum width above every title makes the measure exact whatever the
// font: items of 100 pixels, 30 pixels of padding each, 6 below, a border
// of 2 on both sides.
TEST(ThemeGraphicNavBar, ATextOnlyBarMeasuresItsTitles)
{
    for (const bool horizontal : {true, false}) {
        NavSiteFixture site;
        Bar* bar = PlaceBar(site, RegisterNewThemeGraphic(site.doc, u"Set", u"Button"), horizontal);
        bar->SetTextOnly(true);
        bar->GetTextMenu().m_nWidth = 100;
        bar->GetTextMenu().m_nBorderSize = 2;
        // The menu settings are changed before the reset, so that the update below builds and
        // measures with them.
        bar->ResetGenerated();
        ASSERT_TRUE(bar->UpdateGenerated());
        ASSERT_EQ(Buttons(*bar).size(), 4u);
        // Drops the stored bounds, so that the box is measured from the present settings.
        bar->InvalidateBounds(0);
        const CRect box(bar->GetBBox(true));
        const int px = Bar::kUnitsPerPixel;
        if (horizontal) {
            // Four items of 100, four paddings of 30 and a border of 2 at either end make 524
            // pixels.
            EXPECT_EQ(box.Width(), (4 * 100 + 4 * 30 + 4) * px);
        } else {
            // Stacked items share one width: 100, 30 and 4 make 134 pixels. The height depends on
            // the font, so it is only held above the 28 pixels of padding and border.
            EXPECT_EQ(box.Width(), (100 + 30 + 4) * px);
            EXPECT_GT(box.Height(), (4 * 6 + 4) * px);
        }
        EXPECT_FALSE(bar->HasWidth());
        EXPECT_FALSE(bar->HasHeight());
        const V2DLtGeneral before = bar->GetLocalTransform();
        // A text-only bar has no width or height to set, so scaling it by 2 and 3 leaves its box,
        // its scale factor and its matrix as they were.
        bar->ApplyTransform(V2DLtGeneral(V2DLtScale(2.0, 3.0)), 0);
        EXPECT_EQ(CRect(bar->GetBBox(true)).Size(), box.Size());
        EXPECT_EQ(bar->GetScale().GetX(), 1.0);
        EXPECT_EQ(bar->GetLocalTransform().GetM11(), before.GetM11());
    }
}

TEST(ThemeGraphicNavBar, StoredFormsKeepEverySetting)
{
    NavSiteFixture site;
    ThemeGraphic* definition = RegisterNewThemeGraphic(site.doc, u"Set", u"Button");
    Bar bar;
    bar.SetThemeGraphic(definition);
    bar.SetFactoryType(NavBarObject::ChildLevel);
    bar.SetMakeAllButtonsSameSize(true);
    bar.SetTextOnly(true);
    bar.SetSmoothFonts(false);
    bar.SetSizingOption(Bar::AspectRatio);
    bar.GetMenu().m_nBorderSize = 5;
    bar.GetTextMenu().m_nWidth = 77;
    bar.GetOwnParams().GetTextMap()[u"Colour"] = u"red";
    // The same bar goes through both stored forms, the archive and the properties, and one list of
    // checks serves for the two.
    const auto archived = ArchiveObjectRoundTrip<Bar>(bar);
    const auto properties = PropertyRoundTrip<Bar>(bar, false);
    for (const Bar* read : {archived.get(), properties.get()}) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetFactoryType(), NavBarObject::ChildLevel);
        EXPECT_TRUE(read->GetMakeAllButtonsSameSize());
        EXPECT_TRUE(read->IsTextOnly());
        EXPECT_FALSE(read->GetSmoothFonts());
        EXPECT_EQ(read->GetSizingOption(), Bar::AspectRatio);
        EXPECT_EQ(read->GetMenuProperties().m_nBorderSize, 5);
        EXPECT_EQ(read->GetTextMenuProperties().m_nWidth, 77);
        ASSERT_NE(read->GetThemeGraphic(), nullptr);
        EXPECT_EQ(read->GetThemeGraphic()->GetName(), CString(u"Button"));
        // The buttons are not stored with the bar; they are generated again from its settings.
        EXPECT_EQ(read->GetFirstChild(), nullptr);
        CString colour;
        // The cast is needed because the loop holds the bars as const; the call does no more than
        // read the value.
        const_cast<Bar*>(read)->GetOwnParams().LookupText(u"Colour", colour, false);
        EXPECT_EQ(colour, CString(u"red"));
    }
}

// Schemas 5 to 8 held the link target in the bar's part; before 6 there
// were no text-only bars and no text menu settings of their own.
TEST(ThemeGraphicNavBar, OlderSchemasReadTheirLinkTargetAndDefaults)
{
    // Writes the older layouts by hand, field by field, since their order is what the reader
    // depends on. For schema 6, text-only and the width of 55 are read, while smooth fonts and
    // sizing take their defaults: true and HorizStretch.
    for (const int schema : {5, 6, 7, 8}) {
        NavSiteFixture site;
        ThemeGraphic* definition = RegisterNewThemeGraphic(site.doc, u"Set", u"Button");
        Bar source;
        source.GetTextMenu().m_nWidth = 55;
        source.SetTextOnly(true);
        source.SetSmoothFonts(false);
        source.SetSizingOption(Bar::HorizFixed);
        const QByteArray bytes = ArchiveBytes(
            [&](CArchive& ar) {
                // The schema number comes first, because the reader chooses the fields to expect
                // by it.
                ar << LONG(schema);
                // The qualified call writes the base class's part alone; an unqualified one would
                // write the whole bar in its current form.
                source.NavBarObject::Serialize(ar);
                source.GetOwnParams().Serialize(ar);
                source.GetMenu().Serialize(ar);
                ar.WriteObject(definition);
                ar << CString(u"Set");
                bool same = true;
                VCFF::Serialize(ar, same);
                // The link target's kind and frame name, which the reader has to pass on to the
                // bar's target.
                LONG kind = 3;
                CString frame(u"side");
                VCFF::Serialize(ar, kind);
                VCFF::Serialize(ar, frame);
                // From here on a field is present from its schema upwards. Writing one too early
                // would shift the fields read after it.
                if (schema >= 6) {
                    bool textOnly = true;
                    VCFF::Serialize(ar, textOnly);
                    source.GetTextMenu().Serialize(ar);
                }
                if (schema >= 7) {
                    bool smooth = false;
                    VCFF::Serialize(ar, smooth);
                }
                if (schema >= 8) {
                    LONG sizing = Bar::HorizFixed;
                    VCFF::Serialize(ar, sizing);
                }
            },
            &site.doc);
        Bar read;
        // Reading uses the same document as writing, so the definition resolves to the very object
        // registered above.
        ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }, &site.doc);
        EXPECT_EQ(read.GetTarget().GetTargetType(), 3) << schema;
        EXPECT_EQ(read.GetTarget().GetTargetName(), CString(u"side")) << schema;
        EXPECT_TRUE(read.GetMakeAllButtonsSameSize());
        EXPECT_EQ(read.IsTextOnly(), schema >= 6) << schema;
        EXPECT_EQ(read.GetTextMenuProperties().m_nWidth, schema >= 6 ? 55 : 0) << schema;
        // The stored value is false and the default true, so the result shows whether the field
        // was read.
        EXPECT_EQ(read.GetSmoothFonts(), schema < 7) << schema;
        EXPECT_EQ(read.GetSizingOption(), schema >= 8 ? int(Bar::HorizFixed) : int(Bar::HorizStretch)) << schema;
        EXPECT_EQ(read.GetThemeGraphic(), definition) << schema;
    }
}

// A pasted bar whose definition clashes by name with another one of the
// same set points to a renamed copy.
TEST(ThemeGraphicNavBar, AClashingDefinitionIsRenamedOnReading)
{
    NavSiteFixture from;
    Bar bar;
    bar.SetThemeGraphic(RegisterNewThemeGraphic(from.doc, u"Set", u"Button"));
    // WriteObject stores the bar as a whole object, so that it can be created anew from the bytes
    // in the other document.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&bar); }, &from.doc);

    NavSiteFixture to;
    // Registered before the bar is read, since the clash has to exist at that moment.
    ThemeGraphic* other = RegisterNewThemeGraphic(to.doc, u"Set", u"Button");
    const auto read = ArchiveReadObject<Bar>(bytes, &to.doc);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetThemeGraphic(), nullptr);
    // The document's own "Button" is left alone, and the pasted bar gets a definition of its own.
    EXPECT_NE(read->GetThemeGraphic(), other);
    EXPECT_EQ(read->GetThemeGraphic()->GetName(), CString(u"Button (Copy 1)"));
}

// A bar whose rebuilt buttons have no width (its definition is gone) has
// no new width to scale by: it keeps its size factor and its place.
TEST(ThemeGraphicNavBar, ABarRebuiltWithoutWidthKeepsItsScaleAndAnchor)
{
    // These two options scale a rebuilt bar to keep its old width, so a new width of 0 would have
    // to serve as a divisor.
    for (const int option : {Bar::HorizFixed, Bar::AspectRatio}) {
        NavSiteFixture site;
        Bar* bar = PlaceBar(site, RegisterNewThemeGraphic(site.doc, u"Set", u"Button"));
        bar->SetSizingOption(option);
        ASSERT_TRUE(bar->UpdateGenerated());
        bar->GetBBox(true);
        const V2DLtGeneral placed = bar->GetLocalTransform();
        bar->SetThemeGraphic(nullptr);
        // The old buttons still stand after the definition is taken away, so there is a width to
        // keep when the rebuild starts.
        ASSERT_GT(CRect(bar->GetBBox(true)).Width(), 0);
        bar->Regenerate();
        EXPECT_EQ(bar->GetScale().GetX(), 1.0) << option;
        EXPECT_EQ(bar->GetScale().GetY(), 1.0) << option;
        // The offsets are compared as well, because rescaling around an anchor could move the bar
        // even with its scale at 1.0.
        EXPECT_EQ(bar->GetLocalTransform().GetDx(), placed.GetDx()) << option;
        EXPECT_EQ(bar->GetLocalTransform().GetDy(), placed.GetDy()) << option;
    }
}
