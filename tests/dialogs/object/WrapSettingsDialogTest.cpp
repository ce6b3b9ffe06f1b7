#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLayout>
#include <QTest>

#include "dialogs/WrapSettingsDialog.h"
#include "platform/common/VCUnit.h"
#include "platform/story/WrapTypes.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

WrapOutline Outline(LONG style, LONG side)
{
    WrapOutline outline;
    outline.SetWrapStyle(style);
    outline.SetWrapToSide(side);
    outline.SetBorders(1000, 2000, 3000, 4000);
    return outline;
}

void Choose(VUIBitmapRadioManager* group, int index)
{
    QAbstractButton* button = group->GetButton(index);
    ASSERT_TRUE(button);
    button->window()->layout()->activate();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Which controls the style leaves open: the sides and the four distances
// (left, right, top, bottom), the edge style never; a fixed style leaves
// only the distances, all four.
TEST(WrapSettingsDialog, TheStyleDecidesWhatCanBeEdited)
{
    struct Case
    {
        const char* name;
        LONG style;
        bool fixed;
        bool styles;
        bool sides;
        bool beside;
        bool across;
    };
    const Case cases[] = {
        {"none", Story::WrapStyle::None, false, true, false, false, false},
        {"top and bottom", Story::WrapStyle::BoundingBox, false, true, false, false, true},
        {"square", Story::WrapStyle::Rectangle, false, true, true, true, true},
        {"tight", Story::WrapStyle::Outline, false, true, true, true, true},
        {"inside", Story::WrapStyle::Column, false, true, true, true, true},
        {"fixed, none", Story::WrapStyle::None, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WrapSettingsDialog dialog(nullptr, VCUnit::Points);
        dialog.LoadFrom(Outline(c.style, Story::WrapToSide::Both), false);
        dialog.SetFixedStyle(c.fixed);
        dialog.InitDialog();
        for (int i = 0; i < WrapSettingsDialog::StyleCount; ++i)
            EXPECT_EQ(dialog.GetStyles()->GetButton(i)->isEnabled(), c.styles && i != WrapSettingsDialog::StyleEdge)
                << i;
        for (int i = 0; i < WrapSettingsDialog::SideCount; ++i)
            EXPECT_EQ(dialog.GetSides()->GetButton(i)->isEnabled(), c.sides) << i;
        EXPECT_EQ(dialog.GetDistanceEdit(0)->isEnabled(), c.beside);
        EXPECT_EQ(dialog.GetDistanceEdit(1)->isEnabled(), c.beside);
        EXPECT_EQ(dialog.GetDistanceEdit(2)->isEnabled(), c.across);
        EXPECT_EQ(dialog.GetDistanceEdit(3)->isEnabled(), c.across);
        EXPECT_EQ(dialog.GetStyles()->GetCurrentIndex(), WrapSettingsDialog::StyleIndexOf(c.style));
    }
}

// Choosing top and bottom disables the side distances but keeps their
// values, and keeps text off both sides of the object.
TEST(WrapSettingsDialog, TopAndBottomKeepsTheSideDistances)
{
    WrapSettingsDialog dialog(nullptr, VCUnit::Points);
    dialog.LoadFrom(Outline(Story::WrapStyle::Rectangle, Story::WrapToSide::Left), false);
    dialog.InitDialog();
    dialog.show();
    Choose(dialog.GetStyles(), WrapSettingsDialog::StyleTopBottom);
    EXPECT_FALSE(dialog.GetDistanceEdit(0)->isEnabled());
    EXPECT_TRUE(dialog.GetDistanceEdit(2)->isEnabled());
    ASSERT_TRUE(dialog.SaveControls());
    const WrapOutline result = dialog.GetResult();
    EXPECT_EQ(result.GetWrapStyle(), Story::WrapStyle::BoundingBox);
    EXPECT_EQ(result.GetWrapToSide(), Story::WrapToSide::Neither);
    EXPECT_EQ(result.GetBorders(), CRect(1000, 2000, 3000, 4000));

    // Opened on that wrap no side shows; Square without a side chosen lets
    // text beside the object again.
    WrapSettingsDialog again(nullptr, VCUnit::Points);
    again.LoadFrom(result, false);
    again.InitDialog();
    again.show();
    EXPECT_EQ(again.GetSides()->GetCurrentIndex(), -1);
    Choose(again.GetStyles(), WrapSettingsDialog::StyleSquare);
    ASSERT_TRUE(again.SaveControls());
    EXPECT_EQ(again.GetResult().GetWrapToSide(), Story::WrapToSide::Both);
}

// The buttons give the engine's values by what they say, and the choices
// and typed distances come back in the result; untouched distances keep
// their exact values, a distance that is no number keeps the dialog open.
TEST(WrapSettingsDialog, TheResultHoldsTheChoices)
{
    const std::pair<int, LONG> sides[] = {{WrapSettingsDialog::SideAll, Story::WrapToSide::Both},
                                          {WrapSettingsDialog::SideBoth, Story::WrapToSide::Both},
                                          {WrapSettingsDialog::SideLeft, Story::WrapToSide::Left},
                                          {WrapSettingsDialog::SideRight, Story::WrapToSide::Right},
                                          {WrapSettingsDialog::SideLargest, Story::WrapToSide::Largest}};
    for (const auto& [index, value] : sides) {
        SCOPED_TRACE(index);
        WrapSettingsDialog dialog(nullptr, VCUnit::Points);
        dialog.LoadFrom(Outline(Story::WrapStyle::None, Story::WrapToSide::Both), false);
        dialog.InitDialog();
        dialog.show();
        Choose(dialog.GetStyles(), WrapSettingsDialog::StyleTight);
        Choose(dialog.GetSides(), index);
        dialog.GetDistanceEdit(2)->setText(QStringLiteral("10pt"));
        dialog.GetCropBox()->setChecked(true);
        ASSERT_TRUE(dialog.SaveControls());
        const WrapOutline result = dialog.GetResult();
        EXPECT_EQ(result.GetWrapStyle(), Story::WrapStyle::Outline);
        EXPECT_EQ(result.GetWrapToSide(), value);
        EXPECT_EQ(result.GetBorders(), CRect(1000, 10000, 3000, 4000));
        EXPECT_TRUE(dialog.IsCropToOutline());
    }
    WrapSettingsDialog dialog(nullptr, VCUnit::Points);
    dialog.LoadFrom(Outline(Story::WrapStyle::Rectangle, Story::WrapToSide::Both), false);
    dialog.InitDialog();
    dialog.GetDistanceEdit(0)->setText(QStringLiteral("wide"));
    EXPECT_FALSE(dialog.SaveControls());
    EXPECT_EQ(dialog.GetDistances(), CRect(1000, 2000, 3000, 4000));
}

} // namespace
