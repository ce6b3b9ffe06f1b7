// The legacy navigation-bar sheet: which pages each kind of bar gets, the
// type page enabling what the chosen type takes, "Custom" bringing the
// Customize page (and any other type taking it away), OK building a new bar
// from the pages that keeps what the sheet does not show, and whether that
// bar differs from the old one.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../objects/NavSiteFixture.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "platform/common/VCUnit.h"
#include "model/commands/TreeConnection.h"
#include "support/ThemeGraphicDrawings.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "model/HyperlinkTarget.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "ui/controls/CObjectAnchorCtrl.h"
#include "ui/controls/LinkImageTreeView.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ui/LegacyNavBarPropSheet.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/navbars/ui/MenuPreviewWnd.h"

#include <QSpinBox>

namespace {

using T = NavBarTypeDlg;

// Gives the tests a drop-down bar whose type is the one thing that varies. The settings fixed here
// are read back later: anchor point 8 and the three closing flags, which the "Custom" test expects
// as no children, indented children and no button. Changing a value here means changing those
// expectations too.
std::unique_ptr<ComboboxNavBarObject> ListBar(int type)
{
    // The include flags are all on, so a type that does not take one of them still arrives at the
    // sheet with it set. That is what makes the enabled state of a box, and what OK stores, worth
    // checking apart from the old value.
    auto bar = std::make_unique<ComboboxNavBarObject>(type, true, true, true, true, true, 8, nullptr,
                                                      HyperlinkTarget(), false, true, false);
    // This text is on no page of the sheet, so a bar built on OK can have it only by carrying it
    // over from the old bar.
    bar->SetCustomHomeText(CString(u"Start"));
    return bar;
}

// A theme-graphic bar of a kind (0 to 3) on the fixture's "Set"/"Button"
// graphic, with menus of border 2 and text menus of 11 points.
std::unique_ptr<ThemeGraphicNavBarObject> ThemedBar(NavSiteFixture& site, int kind, int type = 0)
{
    // The two menu settings are given different values, border 2 here and 11 points below, so that
    // a page showing the wrong one of them would be noticed.
    WebNavMenuProperties menu;
    menu.m_nBorderSize = 2;
    WebNavMenuProperties textMenu;
    // The font size is held as a whole number of document units, so the conversion from points
    // drops any fraction. Tests that read it back in points therefore allow a difference of 0.01.
    textMenu.m_nFontSize = int(VCUnit(11, VCUnit::Points).GetValue(VCUnit::DocumentUnits));
    // The kind is spread over two flags: one is on for the even kinds 0 and 2, the other for the
    // text-only kinds 2 and 3. Kind 2 sets both, kind 1 neither. GetKind has to work the number
    // out again from the bar, which the tests check. Sizing starts as HorizStretch for all four
    // kinds.
    auto bar = std::make_unique<ThemeGraphicNavBarObject>(menu, textMenu, type, true, false, false, false, true,
                                                          kind == 0 || kind == 2, 8, nullptr, HyperlinkTarget(),
                                                          true, ThemeGraphicNavBarObject::HorizStretch,
                                                          kind >= 2, false);
    ThemeGraphic* definition = ThemeGraphicMgr::FindGraphic(&site.doc, u"Set", u"Button");
    // The graphic is registered only if the document lacks it, so calling this twice on one
    // fixture gives both bars the same definition instead of a second one of the same name.
    if (!definition)
        definition = RegisterNewThemeGraphic(site.doc, u"Set", u"Button");
    bar->SetThemeGraphic(definition);
    // A text of the bar's own and, below, a custom link text: the sheet shows neither, so the OK
    // test uses them to see that the new bar keeps what it was not asked about.
    bar->GetOwnParams().GetTextMap()[CString(u"Text")] = CString(u"Go");
    bar->SetCustomNextText(CString(u"Onward"));
    return bar;
}

// The captions come in page order, so comparing the result with a list checks the order of the
// pages as well as which ones are there.
std::vector<std::string> Captions(const LegacyNavBarPropSheet& sheet)
{
    std::vector<std::string> captions;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        captions.push_back(Utf8(sheet.GetPage(i)->GetCaption()));
    return captions;
}

// Opens the sheet on a bar of each kind and looks at it while it is up, then leaves by Cancel. The
// kind decides the pages; the type chosen on the first page decides whether the menu page has
// anything to offer.
TEST(LegacyNavBarPropSheet, EachKindGetsItsPages)
{
    struct Case
    {
        // Kinds 0 to 3 are theme-graphic bars as ThemedBar makes them; 4 is the drop-down bar from
        // ListBar.
        int kind;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {0, {"Navigation Type", "Popup Menu Properties"}},
        {1, {"Navigation Type", "Popup Menu Properties"}},
        {2, {"Navigation Type", "Text Only Properties", "Popup Menu Properties"}},
        {3, {"Navigation Type", "Text Only Properties", "Popup Menu Properties"}},
        {4, {"Navigation Type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new site for each case, so that no graphic or page state is carried from one kind to
        // the next.
        NavSiteFixture site;
        std::unique_ptr<NavBarObject> bar;
        if (c.kind == 4)
            bar = ListBar(0);
        else
            bar = ThemedBar(site, c.kind);
        EXPECT_EQ(LegacyNavBarPropSheet::GetKind(*bar), c.kind);
        LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), *bar);
        ScriptedDialogs script;
        // The callback has to be in place before DoModal, which does not return until the sheet is
        // closed. Everything inside it runs while the sheet is open, and Cancel is pressed after
        // it.
        script.AnswerCancel([&](QWidget&) {
            EXPECT_EQ(Captions(sheet), c.pages);
            NavBarTypeDlg& type = sheet.GetTypePage();
            // Only a bar of graphic buttons side by side or stacked takes a
            // fixed width.
            EXPECT_EQ(type.GetCheck(T::FixedWidth)->isEnabled(), c.kind <= 1);
            EXPECT_EQ(type.GetCheck(T::SameSize)->isEnabled(), c.kind != 4);
            if (c.kind == 4)
                return;
            // The menu pages stand on the bar's menus and text menus.
            sheet.SetActivePage(&sheet.GetMenuPage());
            WebNavMenuPropDlg& menu = sheet.GetMenuPage();
            EXPECT_FALSE(menu.IsTextOnly());
            EXPECT_EQ(menu.GetBorderSize()->value(), 2);
            EXPECT_TRUE(menu.GetMenusBox()->isEnabled());
            EXPECT_TRUE(menu.GetFontList()->isEnabled());
            // A type with no levels below has no menus to offer.
            type.GetTypeButtons()->GetButton(9)->click(); // "Back"
            // The menu page is the active one here, so this also shows that it follows a click on
            // the type page at once, without being left and entered again. Type 0 brings the menus
            // back.
            EXPECT_FALSE(menu.GetMenusBox()->isEnabled());
            type.GetTypeButtons()->GetButton(0)->click();
            EXPECT_TRUE(menu.GetMenusBox()->isEnabled());
            // Kinds 0 and 1 have no text-only page, so there is nothing more to look at.
            if (c.kind < 2)
                return;
            sheet.SetActivePage(&sheet.GetTextMenuPage());
            WebNavMenuPropDlg& text = sheet.GetTextMenuPage();
            EXPECT_TRUE(text.IsTextOnly());
            EXPECT_TRUE(text.GetMenusBox()->isHidden());
            // The size was cut to whole document units in ThemedBar, and the page must still show
            // it as a plain 11 and not as a fraction just below.
            EXPECT_EQ(text.GetSizeCombo()->currentText(), QStringLiteral("11"));
            EXPECT_TRUE(text.GetFontList()->isEnabled());
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    }
}

// Changes something on each page that the kind has, presses OK and reads the new bar. What was
// changed must have arrived, and what no page showed must have come over from the old bar.
TEST(LegacyNavBarPropSheet, OkBuildsAThemeGraphicBarFromThePages)
{
    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        NavSiteFixture site;
        auto bar = ThemedBar(site, kind);
        LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), *bar);
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget&) {
            NavBarTypeDlg& type = sheet.GetTypePage();
            // ThemedBar starts with type 0, so this click alone makes the new bar differ from the
            // old one for all four kinds.
            type.GetTypeButtons()->GetButton(3)->click(); // "Previous and Next"
            if (kind <= 1) {
                // Fixed width is clicked first and the aspect box set after it; together they turn
                // the bar's HorizStretch into AspectRatio. Both boxes belong to kinds 0 and 1, so
                // the text-only kinds skip this step and are expected to keep HorizStretch.
                type.GetCheck(T::FixedWidth)->click();
                type.GetCheck(T::MaintainAspect)->setChecked(true);
            }
            sheet.SetActivePage(&sheet.GetMenuPage());
            sheet.GetMenuPage().GetBorderSize()->setValue(4);
            if (kind >= 2) {
                sheet.SetActivePage(&sheet.GetTextMenuPage());
                sheet.GetTextMenuPage().GetSizeCombo()->setEditText(QStringLiteral("14"));
            }
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        // The sheet hands over a new object that the caller owns. It is asked for after DoModal
        // has returned, so the pages must still hold their values once the sheet is closed.
        std::unique_ptr<NavBarObject> made(sheet.CreateNavBarObject());
        auto* themed = dynamic_cast<ThemeGraphicNavBarObject*>(made.get());
        ASSERT_NE(themed, nullptr);
        EXPECT_TRUE(sheet.Differs(*made));
        EXPECT_EQ(LegacyNavBarPropSheet::GetKind(*themed), kind);
        EXPECT_EQ(themed->GetFactoryType(), 3);
        // The new bar points at the very same graphic definition, not at a copy of it.
        EXPECT_EQ(themed->GetThemeGraphic(), bar->GetThemeGraphic());
        EXPECT_EQ(themed->GetSizingOption(),
                  kind <= 1 ? int(ThemeGraphicNavBarObject::AspectRatio) : int(ThemeGraphicNavBarObject::HorizStretch));
        EXPECT_EQ(themed->GetMenuProperties().m_nBorderSize, 4);
        // For kinds 0 and 1 no page shows the text menus, yet the new bar must still carry the old
        // 11 points. Only kinds 2 and 3 had the size set to 14.
        EXPECT_NEAR(themed->GetTextMenuProperties().GetFontSize(VCUnit::Points), kind >= 2 ? 14.0 : 11.0, 0.01);
        EXPECT_TRUE(themed->GetMakeAllButtonsSameSize());
        EXPECT_TRUE(themed->GetNamed());
        EXPECT_EQ(themed->GetAnchorPoint(), 8);
        // Smooth fonts, the graphic's own values and the link texts are on
        // no page: they stay.
        EXPECT_FALSE(themed->GetSmoothFonts());
        CString text;
        ASSERT_TRUE(themed->GetOwnParams().LookupText(u"Text", text, false));
        EXPECT_EQ(text, CString(u"Go"));
        EXPECT_EQ(themed->GetCustomNextText(), CString(u"Onward"));
    }
}

// OK with nothing changed builds a bar equal to the old one, even where the
// old bar holds a setting its type does not offer (which OK drops) and the
// menu page was looked at; any change is seen.
TEST(LegacyNavBarPropSheet, AnUntouchedSheetBuildsNoDifferentBar)
{
    struct Case
    {
        const char* what;
        int kind;
        int type;
        // Runs while the sheet is open, just before OK. An empty function stands for a user who
        // presses OK straight away.
        std::function<void(LegacyNavBarPropSheet&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"a theme-graphic bar looked through", 0, 0,
         [](LegacyNavBarPropSheet& sheet) {
             // Going to a page and back makes it show its values without altering any; that alone
             // must not count as a change.
             sheet.SetActivePage(&sheet.GetMenuPage());
             sheet.SetActivePage(0);
         },
         false},
        {"a text-only bar looked through", 3, 0,
         [](LegacyNavBarPropSheet& sheet) {
             // The text page shows 11 for a size that was cut to whole units. Reading it back must
             // not give a size that Differs takes for a new one.
             sheet.SetActivePage(&sheet.GetTextMenuPage());
             sheet.SetActivePage(&sheet.GetMenuPage());
         },
         false},
        {"a home bar holding 'same size'", 0, 5, [](LegacyNavBarPropSheet&) {}, false},
        {"a list bar", 4, 0, [](LegacyNavBarPropSheet&) {}, false},
        {"another anchor point", 0, 0,
         [](LegacyNavBarPropSheet& sheet) {
             sheet.GetTypePage().GetAnchorCtrl()->SetSelectedArea(CObjectAnchorCtrl::kBottomRight);
         },
         true},
        {"a menu page change", 1, 0,
         [](LegacyNavBarPropSheet& sheet) {
             sheet.SetActivePage(&sheet.GetMenuPage());
             sheet.GetMenuPage().GetStyleButton(WebNavMenuPropDlg::Italic)->setChecked(true);
         },
         true},
        {"a list bar's type", 4, 0,
         [](LegacyNavBarPropSheet& sheet) { sheet.GetTypePage().GetTypeButtons()->GetButton(1)->click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavSiteFixture site;
        std::unique_ptr<NavBarObject> bar;
        if (c.kind == 4)
            bar = ListBar(c.type);
        else
            bar = ThemedBar(site, c.kind, c.type);
        LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), *bar);
        ScriptedDialogs script;
        // The callback holds the case by reference, which is fine because DoModal runs it within
        // the same pass of the loop.
        script.AnswerOK([&](QWidget&) { c.change(sheet); });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        std::unique_ptr<NavBarObject> made(sheet.CreateNavBarObject());
        // Differs takes the bar by reference, so a null result has to stop the test before the
        // next line.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(sheet.Differs(*made), c.differs);
    }
}

// A bar whose theme graphic has left the document cannot be rebuilt.
TEST(LegacyNavBarPropSheet, ABarWhoseGraphicIsGoneIsNotBuilt)
{
    NavSiteFixture site;
    auto bar = ThemedBar(site, 0);
    // The manager gives back the removed graphic as a connection, which the test keeps until it is
    // restored at the end. The bar still points at its definition, but a search of the document no
    // longer finds it.
    std::unique_ptr<TreeConnection> removed = site.doc.GetThemeGraphicMgr()->RemoveGraphic(bar->GetThemeGraphic());
    ASSERT_EQ(ThemeGraphicMgr::FindGraphic(&site.doc, u"Set", u"Button"), nullptr);
    LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), *bar);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget&) {});
    // The missing graphic does not stop the sheet from opening or closing with OK; it is the
    // building afterwards that returns null, so a caller has to check for that.
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.CreateNavBarObject(), nullptr);
    site.doc.GetThemeGraphicMgr()->RestoreGraphic(*removed);
}

// Runs through types 0 to 12 with a list bar and compares the boxes with what the type's own
// iterator factory supports. The expected values are thus not written down a second time: a
// factory that changes its answer needs no change here, but a page that ignores the factory fails.
TEST(LegacyNavBarPropSheet, TheTypePageEnablesWhatTheTypeTakes)
{
    NavSiteFixture site;
    for (int type = 0; type < 13; ++type) {
        SCOPED_TRACE(type);
        auto bar = ListBar(type);
        LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), *bar);
        EXPECT_EQ(sheet.GetKind(), LegacyNavBarPropSheet::kDropDownKind);
        ScriptedDialogs script;
        script.AnswerCancel([&sheet, type](QWidget&) {
            NavBarTypeDlg& page = sheet.GetTypePage();
            // The factory is created for the caller, who deletes it; the same numbers select a
            // type here and a button on the page.
            std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(type));
            EXPECT_EQ(page.GetCheck(T::IncludeHome)->isEnabled(), factory->SupportsIncludeHome());
            EXPECT_EQ(page.GetCheck(T::IncludeParent)->isEnabled(), factory->SupportsIncludeParent());
            EXPECT_EQ(page.GetCheck(T::IncludeAnchors)->isEnabled(), factory->SupportsIncludeAnchors());
            EXPECT_EQ(page.GetCheck(T::HideCurrent)->isEnabled(), factory->SupportsHideCurrent());
            EXPECT_EQ(page.GetCheck(T::Named)->isEnabled(), factory->SupportsNamed());
            // A list sizes no buttons and has no fixed width.
            EXPECT_FALSE(page.GetCheck(T::SameSize)->isEnabled());
            EXPECT_FALSE(page.GetCheck(T::FixedWidth)->isEnabled());
            EXPECT_FALSE(page.GetCheck(T::MaintainAspect)->isEnabled());
            EXPECT_EQ(page.GetTypeButtons()->GetCurrentIndex(), type);
            EXPECT_EQ(page.GetAnchorCtrl()->GetSelectedArea(), 8);
            // A custom bar brings its own tree of links, and "Custom" is the one type for which
            // the target type cannot be chosen.
            EXPECT_EQ(page.GetTargetTypeCombo()->isEnabled(), type != T::kCustomType);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        // The Customize page stands in the sheet only for "Custom".
        EXPECT_EQ(sheet.GetPageCount(), type == T::kCustomType ? 2 : 1);
    }
}

// Follows a list bar from a site type to "Custom", away and back again, with a link deleted on the
// way, and then checks three things in the new bar: what the pages set, what the type refuses, and
// what the sheet leaves alone.
TEST(LegacyNavBarPropSheet, CustomBringsItsPageAndOkBuildsTheBar)
{
    NavSiteFixture site;
    auto bar = ListBar(2);
    LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), *bar);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK); // should the link deleted have links below it
    script.AnswerOK([&](QWidget&) {
        NavBarTypeDlg& page = sheet.GetTypePage();
        // "Custom": the Customize page joins and is shown, with the site's
        // links to start from.
        page.GetTypeButtons()->GetButton(T::kCustomType)->click();
        EXPECT_EQ(sheet.GetPageCount(), 2);
        // The click both adds the page and moves to it, which is why the test returns to page 0
        // before it uses the type buttons again.
        EXPECT_EQ(sheet.GetActivePage(), &sheet.GetCustomPage());
        LinkImageTreeView* view = sheet.GetCustomPage().GetView();
        ASSERT_NE(view, nullptr);
        // isVisibleTo asks whether the view would be seen if its page were, so the answer does not
        // depend on the window really being on screen. The view and the note are expected to be in
        // opposite states.
        EXPECT_TRUE(view->isVisibleTo(&sheet.GetCustomPage()));
        EXPECT_FALSE(sheet.GetCustomPage().GetNote()->isVisibleTo(&sheet.GetCustomPage()));
        // Row 1 is selected and deleted further down, so at least two rows are needed.
        ASSERT_GT(view->GetRowCount(), 1);
        // Back to a site type: the page goes; and to "Custom" again.
        sheet.SetActivePage(0);
        page.GetTypeButtons()->GetButton(0)->click();
        EXPECT_EQ(sheet.GetPageCount(), 1);
        page.GetTypeButtons()->GetButton(T::kCustomType)->click();
        EXPECT_EQ(sheet.GetPageCount(), 2);
        // The view pointer was fetched before the page was taken away and is still used after it
        // came back: leaving "Custom" takes the page out of the sheet without destroying it or its
        // tree view.
        const int rows = view->GetRowCount();
        view->SelectRow(1);
        sheet.GetCustomPage().GetButton(NavBarCustomDlg::IDC_DELETE)->click();
        // The test asks for fewer rows, not for exactly one less, because deleting a link takes
        // the links below it too.
        EXPECT_LT(view->GetRowCount(), rows);
        sheet.SetActivePage(0);
        // Ticked boxes the type does not take are not stored.
        page.GetCheck(T::IncludeHome)->setChecked(true);
        page.GetCheck(T::Named)->setChecked(false);
        page.GetAnchorCtrl()->SetSelectedArea(CObjectAnchorCtrl::kBottomRight);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.GetTypePage().GetCaption(), CString(u"Navigation Type"));
    EXPECT_EQ(sheet.GetCustomPage().GetCaption(), CString(u"Customize"));
    std::unique_ptr<NavBarObject> made(sheet.CreateNavBarObject());
    auto* list = dynamic_cast<ComboboxNavBarObject*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetFactoryType(), T::kCustomType);
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> custom(
        CreateHyperlinkTreeIteratorFactory(T::kCustomType));
    // The box was ticked by code whether or not it was enabled, so the new bar may have the flag
    // only if the "Custom" factory supports it.
    EXPECT_EQ(list->GetIncludeHome(), custom->SupportsIncludeHome());
    EXPECT_FALSE(list->GetNamed());
    EXPECT_EQ(list->GetAnchorPoint(), int(CObjectAnchorCtrl::kBottomRight));
    // The tree is followed through this pointer next, so a bar without one has to end the test
    // here.
    ASSERT_NE(list->GetCustomTree(), nullptr);
    // The tree as the Customize page left it.
    EXPECT_TRUE(list->GetCustomTree()->IsEqualList(sheet.GetCustomPage().GetTree()));
    // What the sheet does not show stays as it was.
    EXPECT_FALSE(list->GetIncludeChildren());
    EXPECT_TRUE(list->GetIndentChildren());
    EXPECT_FALSE(list->GetIncludeButton());
    EXPECT_EQ(list->GetCustomHomeText(), CString(u"Start"));
    // The old bar is untouched.
    EXPECT_EQ(bar->GetFactoryType(), 2);
    // CreateNavBarObject builds a separate bar and does not edit the one the sheet was opened on;
    // replacing the old one is left to the caller.
    EXPECT_EQ(bar->GetAnchorPoint(), 8);
}

// A script bar is none of the five kinds, which GetKind reports as -1. The sheet can still be
// constructed on it, but it has nothing to build and returns null, here without ever having been
// shown.
TEST(LegacyNavBarPropSheet, OtherBarsAreNotBuilt)
{
    NavSiteFixture site;
    ScriptNavBarObject script;
    EXPECT_EQ(LegacyNavBarPropSheet::GetKind(script), -1);
    LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), script);
    EXPECT_EQ(sheet.CreateNavBarObject(), nullptr);
}

} // namespace
