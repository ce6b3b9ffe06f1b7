// The legacy navigation-bar sheet over a drop-down list bar: the type page
// enables what the chosen type takes, "Custom" brings the Customize page
// (and any other type takes it away), and OK builds a new bar from the
// pages that keeps what the sheet does not show.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <memory>

#include "../../objects/NavSiteFixture.h"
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

namespace {

using T = NavBarTypeDlg;

std::unique_ptr<ComboboxNavBarObject> ListBar(int type)
{
    auto bar = std::make_unique<ComboboxNavBarObject>(type, true, true, true, true, true, 8, nullptr,
                                                      HyperlinkTarget(), false, true, false);
    bar->SetCustomHomeText(CString(u"Start"));
    return bar;
}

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
            EXPECT_EQ(page.GetTargetTypeCombo()->isEnabled(), type != T::kCustomType);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        // The Customize page stands in the sheet only for "Custom".
        EXPECT_EQ(sheet.GetPageCount(), type == T::kCustomType ? 2 : 1);
    }
}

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
        EXPECT_EQ(sheet.GetActivePage(), &sheet.GetCustomPage());
        LinkImageTreeView* view = sheet.GetCustomPage().GetView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisibleTo(&sheet.GetCustomPage()));
        EXPECT_FALSE(sheet.GetCustomPage().GetNote()->isVisibleTo(&sheet.GetCustomPage()));
        ASSERT_GT(view->GetRowCount(), 1);
        // Back to a site type: the page goes; and to "Custom" again.
        sheet.SetActivePage(0);
        page.GetTypeButtons()->GetButton(0)->click();
        EXPECT_EQ(sheet.GetPageCount(), 1);
        page.GetTypeButtons()->GetButton(T::kCustomType)->click();
        EXPECT_EQ(sheet.GetPageCount(), 2);
        const int rows = view->GetRowCount();
        view->SelectRow(1);
        sheet.GetCustomPage().GetButton(NavBarCustomDlg::IDC_DELETE)->click();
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
    EXPECT_EQ(list->GetIncludeHome(), custom->SupportsIncludeHome());
    EXPECT_FALSE(list->GetNamed());
    EXPECT_EQ(list->GetAnchorPoint(), int(CObjectAnchorCtrl::kBottomRight));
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
    EXPECT_EQ(bar->GetAnchorPoint(), 8);
}

TEST(LegacyNavBarPropSheet, OtherBarsAreNotBuilt)
{
    NavSiteFixture site;
    ScriptNavBarObject script;
    EXPECT_EQ(LegacyNavBarPropSheet::GetKind(script), -1);
    LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), script);
    EXPECT_EQ(sheet.CreateNavBarObject(), nullptr);
}

} // namespace
