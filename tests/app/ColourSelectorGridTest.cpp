// The colour grids of the context bars' colour popups: what they list from
// the site, how they are laid out, their keys and their tips.
#include <gtest/gtest.h>

#include <QString>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DNXTPControlPaletteColorSelector.h"
#include "app/DNXTPControlSchemeColorSelector.h"
#include "app/view/DornelView.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace {

using Grid = DNXTPControlColorSelector;

void FillPalette(DornelDoc& document, int colours)
{
    FillTable* palette = document.GetColourTable();
    palette->Clear();
    for (int i = 0; i < colours; ++i)
        palette->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(DWORD(0x010203u * (i + 1)))));
}

} // namespace

// "None" and at most 39 palette colours, in at most five rows; without a
// site only "None".
TEST(ColourSelectorGrid, ThePaletteGridShowsNoneAndAtMostThirtyNineColours)
{
    {
        DNXTPControlPaletteColorSelector alone;
        alone.OnCalcDynamicSize();
        ASSERT_EQ(alone.GetCellCount(), 1);
        EXPECT_NE(dynamic_cast<const VorelGDI::CFillNone*>(alone.GetCell(0)), nullptr);
    }
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    DornelDoc& document = *app->GetMainFrame()->GetActiveDornelView()->GetDornelDoc();
    struct Row
    {
        int colours;
        int cells;
        int rows;
    };
    for (const Row& row : {Row{60, 40, 5}, Row{3, 4, 1}, Row{0, 1, 1}}) {
        FillPalette(document, row.colours);
        DNXTPControlPaletteColorSelector palette;
        palette.OnCalcDynamicSize();
        EXPECT_EQ(palette.GetCellCount(), row.cells) << row.colours;
        const CSize size = palette.GetSize();
        EXPECT_EQ(size.cx, 148);
        EXPECT_EQ(size.cy, row.rows * 18 + 4 + palette.GetCaptionHeight() + 2) << row.colours;
        if (row.colours > 0) {
            EXPECT_TRUE(*palette.GetCell(1) == *document.GetColourTable()->GetFill(0)) << "in the palette's order";
        }
    }
    // A cell's place, and what lies under a point.
    FillPalette(document, 20);
    DNXTPControlPaletteColorSelector palette;
    palette.OnCalcDynamicSize();
    palette.GetSize();
    const CRect cell = palette.GetCellRect(9);
    EXPECT_EQ(cell.left, 18 + 2);
    EXPECT_EQ(cell.top, 18 + 4 + palette.GetCaptionHeight());
    EXPECT_EQ(palette.HitTest(CPoint(cell.left + 1, cell.top + 1)), 9);
    EXPECT_EQ(palette.HitTest(CPoint(200, 1)), -1);
}

// A site's scheme colours, each a row from shade 50 to tint 50, with tips
// that say which; nothing before a site has been seen.
TEST(ColourSelectorGrid, TheSchemeGridShadesEachSchemeColour)
{
    {
        DNXTPControlSchemeColorSelector unseen;
        unseen.OnCalcDynamicSize();
        EXPECT_EQ(unseen.GetCellCount(), 0);
        EXPECT_EQ(unseen.GetSize().cy, 0) << "no height until a site was open once";
    }
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    DornelDoc& document = *app->GetMainFrame()->GetActiveDornelView()->GetDornelDoc();
    DNXTPControlSchemeColorSelector scheme;
    scheme.OnCalcDynamicSize();
    const int colours = document.GetDocMode() == 1 ? 11 : 5;
    ASSERT_EQ(scheme.GetSchemeColourCount(), colours);
    ASSERT_EQ(scheme.GetCellCount(), colours * 8);
    scheme.GetSize();
    for (int row = 0; row < colours; ++row) {
        const auto* plain = dynamic_cast<const VorelGDI::CFillSolid*>(scheme.GetCell(row * 8 + 4));
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->GetShade(), 0);
        const auto* darkest = dynamic_cast<const VorelGDI::CFillSolid*>(scheme.GetCell(row * 8));
        const auto* lightest = dynamic_cast<const VorelGDI::CFillSolid*>(scheme.GetCell(row * 8 + 7));
        EXPECT_EQ(darkest->GetShade(), -50);
        EXPECT_EQ(lightest->GetShade(), 50);
        EXPECT_EQ(plain->GetColour().GetRGB(), darkest->GetColour().GetRGB()) << "one colour per row";
    }
    auto tipOf = [&](int index) {
        const CRect cell = scheme.GetCellRect(index);
        CRect where;
        const QString tip = scheme.GetTooltipAt(CPoint(cell.left + 2, cell.top + 2), where);
        EXPECT_EQ(where, cell);
        return tip;
    };
    EXPECT_TRUE(tipOf(4).endsWith(QStringLiteral(" Tint 100%"))) << tipOf(4).toStdString();
    EXPECT_TRUE(tipOf(0).endsWith(QStringLiteral(" Shade 50%"))) << tipOf(0).toStdString();
    EXPECT_TRUE(tipOf(6).endsWith(QStringLiteral(" Tint 70%"))) << tipOf(6).toStdString();
    EXPECT_FALSE(tipOf(4).startsWith(u' ')) << "the colour's name comes first";
    CRect nowhere;
    EXPECT_TRUE(scheme.GetTooltipAt(CPoint(500, 500), nowhere).isEmpty());

    // The tool's colour is marked; one that is not in the grid marks none.
    scheme.SelectFill(scheme.GetCell(13));
    EXPECT_EQ(scheme.GetSelectedIndex(), 13);
    const VorelGDI::CFillSolid other(VorelGDI::CRGBColour(0x123456u));
    scheme.SelectFill(&other);
    EXPECT_EQ(scheme.GetSelectedIndex(), -1);
}

// The arrows walk the grid and stop at its edges, where the key is left for
// the popup to move the focus on; Home and End go to the ends.
TEST(ColourSelectorGrid, KeysMoveTheHotCellInsideTheGrid)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    FillPalette(*app->GetMainFrame()->GetActiveDornelView()->GetDornelDoc(), 20);
    DNXTPControlPaletteColorSelector grid;
    grid.OnCalcDynamicSize();
    ASSERT_EQ(grid.GetCellCount(), 21);
    grid.OnSetSelected(Grid::kEnteredForward);
    EXPECT_EQ(grid.GetHotIndex(), 0);
    struct Step
    {
        int key;
        bool handled;
        int hot;
    };
    const Step steps[] = {
        {Qt::Key_Left, false, 0},   {Qt::Key_Up, false, 0},    {Qt::Key_Right, true, 1}, {Qt::Key_Down, true, 9},
        {Qt::Key_Down, true, 17},   {Qt::Key_Down, false, 17}, {Qt::Key_End, true, 20},  {Qt::Key_Right, false, 20},
        {Qt::Key_Up, true, 12},     {Qt::Key_Home, true, 0},   {Qt::Key_Tab, false, 0},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(grid.OnHookKeyDown(step.key), step.handled) << step.key;
        EXPECT_EQ(grid.GetHotIndex(), step.hot) << step.key;
    }
    grid.OnSetSelected(Grid::kEnteredBackward);
    EXPECT_EQ(grid.GetHotIndex(), 20);
    grid.OnSetSelected(Grid::kNotSelected);
    EXPECT_EQ(grid.GetHotIndex(), -1);

    // Enter on the hot cell picks it.
    int picks = 0;
    grid.SetOnPicked([&](const VorelGDI::CFill& fill) {
        ++picks;
        EXPECT_TRUE(fill == *grid.GetCell(3));
    });
    grid.OnSetSelected(Grid::kEnteredForward);
    grid.OnHookKeyDown(Qt::Key_End);
    grid.OnHookKeyDown(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        grid.OnHookKeyDown(Qt::Key_Right);
    grid.OnClick(true, CPoint());
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(grid.GetSelectedIndex(), 3);
}
