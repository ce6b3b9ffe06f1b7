// The site-map settings: columns clamped, the multi-column controls only
// with several columns, a one-column map keeping the default margin, and
// the new object built from the fields after OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

#include "dialogs/SiteMapNavBarDlg.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/VUIUnitEdit.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

TEST(SiteMapNavBarDlg, ColumnsDecideTheMultiColumnControls)
{
    SiteMapNavBarDlg dialog(nullptr, nullptr, 1);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Site Map"));
    EXPECT_EQ(dialog.GetColumnsEdit()->value(), 1);
    EXPECT_FALSE(dialog.GetKeepTogetherCheck()->isEnabled());
    EXPECT_FALSE(dialog.GetMarginEdit()->isEnabled());
    dialog.GetColumnsEdit()->setValue(3);
    EXPECT_TRUE(dialog.GetKeepTogetherCheck()->isEnabled());
    EXPECT_TRUE(dialog.GetMarginEdit()->isEnabled());
    // Typed beyond the range: the edit stops at its ends.
    for (const auto& [typed, stored] : {std::pair{0, 1}, std::pair{25, 10}}) {
        dialog.GetColumnsEdit()->setValue(typed);
        EXPECT_EQ(dialog.GetColumnsEdit()->value(), stored);
    }
    // The level styles can be modified.
    for (int level = 0; level < SiteMapNavBarDlg::kLevels; ++level)
        EXPECT_TRUE(dialog.GetModifyButton(level)->isEnabled());
}

TEST(SiteMapNavBarDlg, NewMapDefaultsAndTheBuiltObject)
{
    ScriptedDialogs script;
    SiteMapNavBarDlg dialog(nullptr, nullptr, 1);
    script.AnswerOK([](QWidget& window) {
        auto& d = dynamic_cast<SiteMapNavBarDlg&>(window);
        d.GetColumnsEdit()->setValue(2);
        d.GetKeepTogetherCheck()->setChecked(true);
        d.GetMarginEdit()->SetValue(15000);
        d.GetSchemeCheck(1)->setChecked(true);
        d.GetUnderlineCheck(2)->setChecked(true);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The top level is bold and spaced; the lower levels are indented.
    ASSERT_NE(dialog.GetGlyphDelta(0), nullptr);
    ASSERT_NE(dialog.GetParaDelta(1), nullptr);
    std::unique_ptr<SiteMapNavBarObject> map(dialog.CreateObject());
    EXPECT_EQ(map->GetNumColumns(), 2);
    EXPECT_TRUE(map->GetKeepBlocksTogether());
    EXPECT_EQ(map->GetColumnMargin(), 15000);
    EXPECT_EQ(map->GetIndent(), SiteMapNavBarDlg::kDefaultLength);
    EXPECT_FALSE(map->GetUseDefaultColour(0));
    EXPECT_TRUE(map->GetUseDefaultColour(1));
    EXPECT_TRUE(map->GetUseUnderline(2));
    EXPECT_EQ(map->GetGlyphDelta(0), dialog.GetGlyphDelta(0));
    EXPECT_EQ(map->GetParaDelta(2), dialog.GetParaDelta(2));
}

TEST(SiteMapNavBarDlg, OneColumnMapKeepsTheDefaultMargin)
{
    SiteMapNavBarObject map;
    map.SetNumColumns(1);
    map.SetColumnMargin(99000);
    map.SetKeepBlocksTogether(true);
    map.SetIndent(3000);
    SiteMapNavBarDlg dialog(nullptr, nullptr, 1, nullptr, &map);
    EXPECT_EQ(dialog.GetColumnMargin(), SiteMapNavBarDlg::kDefaultLength);
    EXPECT_FALSE(dialog.GetKeepTogether());
    EXPECT_EQ(dialog.GetIndent(), 3000);
    map.SetNumColumns(4);
    SiteMapNavBarDlg several(nullptr, nullptr, 1, nullptr, &map);
    EXPECT_EQ(several.GetColumnMargin(), 99000);
    EXPECT_TRUE(several.GetKeepTogether());
    // Cancel leaves the fields as they came.
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) { dynamic_cast<SiteMapNavBarDlg&>(window).GetColumnsEdit()->setValue(7); });
    EXPECT_EQ(several.DoModal(), IDCANCEL);
    EXPECT_EQ(several.GetNumColumns(), 4);
}

} // namespace
