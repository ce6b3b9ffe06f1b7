/*
 * Checks how a cell style travels through the dialogs that edit it. One test loads a single border
 * line into the border page, finds the slot that shows it, and stores the page into an empty style
 * to see that the line returns to its own side. The other runs the whole property sheet with a
 * scripted answer and checks that nothing changes by merely opening it.
 */
#include <gtest/gtest.h>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/mfc/DialogResults.h"
#include "platform/table/CellFormat.h"
#include "platform/ui/services/DialogService.h"
#include "tables/ui/TableCellBorderDlg.h"
#include "tables/ui/TableFormatHelper.h"

namespace {
const VorelGDI::CFillSolid kBlue(0xff0000);
const VorelGDI::CLineStyleSolid kThick(2250);
} // namespace

// Each border page slot shows the style's line of its own kind and gives
// it back to the same side: the right line (kind 4) in slot 2.
TEST(TableFormatHelperTest, EachBorderSlotRoundTripsItsSide)
{
    // Kind and side are listed separately because their numbering differs: the right line has kind
    // 4 and side 3, yet sits in slot 2.
    struct Row
    {
        int kind;
        int side; // the style's side: 0 left, 1 top, 2 bottom, 3 right
    };
    const Row rows[] = {{Table::BorderApply::Left, 0},
                        {Table::BorderApply::Top, 1},
                        {Table::BorderApply::Bottom, 2},
                        {Table::BorderApply::Right, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Table::CellFormat style;
        style.GetBorder(row.side).SetLineStyle(&kThick);
        style.GetBorder(row.side).SetPenFill(&kBlue);
        TableCellBorderDlg page;
        TableFormatHelper::LoadBorders(page, style);
        int slot = -1;
        for (int edge = 0; edge < TableCellBorderDlg::kEdges; ++edge)
            if (page.GetLineStyle(edge)) {
                // A second slot with a line would mean that one side was loaded twice; slot is
                // still -1 only at the first hit.
                EXPECT_EQ(slot, -1) << "one slot only";
                slot = edge;
            }
        ASSERT_GE(slot, 0);
        EXPECT_EQ(TableCellBorderDlg::ApplyBitOf(slot), row.kind);
        // Stored into a style without borders, so a line found in it can only have come from the
        // page.
        Table::CellFormat back;
        TableFormatHelper::StoreBorders(page, back);
        // The three other sides must stay without a line style; an empty slot is not stored as a
        // line.
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(back.GetBorder(side).GetLineStyle() != nullptr, side == row.side) << side;
        EXPECT_TRUE(back.GetBorder(row.side) == style.GetBorder(row.side));
    }
    EXPECT_EQ(TableCellBorderDlg::ApplyBitOf(2), int(Table::BorderApply::Right));
}

// Confirming the sheet without changes keeps the style; Cancel keeps it
// too and answers false.
TEST(TableFormatHelperTest, TheSheetUnchangedKeepsTheStyle)
{
    Table::CellFormat style(CString(u"Blue"));
    style.SetBrushFill(&kBlue);
    style.SetMargin(CRect(100, 200, 300, 400));
    style.GetBorder(1).SetLineStyle(&kThick);
    style.GetBorder(1).SetPenFill(&kBlue);
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        // Each answer gets its own copy, so an edit made under OK cannot hide a fault in the
        // Cancel pass.
        Table::CellFormat edited(style);
        ScriptedDialogs script;
        script.Answer(answer);
        EXPECT_EQ(TableFormatHelper(nullptr).EditCellStyle(edited, nullptr), answer == IDOK);
        EXPECT_TRUE(Table::SameFill(edited.GetBrushFill(), &kBlue));
        EXPECT_EQ(edited.GetMargin(), style.GetMargin());
        EXPECT_TRUE(edited.GetBorder(1) == style.GetBorder(1));
        // Values that were absent must stay absent: the sheet may not turn a missing line or
        // transparency into a default one.
        EXPECT_EQ(edited.GetBorder(0).GetLineStyle(), nullptr);
        EXPECT_EQ(edited.GetBrushTransparency(), nullptr);
    }
}
