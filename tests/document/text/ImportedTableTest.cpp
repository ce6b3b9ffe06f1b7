#include <gtest/gtest.h>

#include "../DocumentTestCommands.h"
#include "document/text/DNObjectFactory.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

// An imported table shown by a glyph takes the import's merges, sizes,
// fills, borders and margins.
TEST(ImportedTable, FinishingATableAppliesWhatTheImportTold)
{
    DornelDoc doc;
    DNObjectFactory factory(&doc);
    auto* table = new TableObject;
    table->SetSize(CSize(216000, 72000));
    table->InitTable(&doc, 3, 3, false);
    const Kernel::CPtr<GlyphObject> glyph(new GlyphObject(table, &doc));

    ImportedTable imported;
    imported.columns = 3;
    imported.rows = 3;
    imported.rowHeights = {30000, 0, 20000};
    imported.merges = {CRect(0, 0, 2, 1)};
    imported.fills = {{4, 0x0000FF}, {99, 0x00FF00}};
    ImportedTable::Border solid{1, 2000, 0xFF0000};
    ImportedTable::Border styled{7, 3000, 0x00FF00};
    imported.borders = {{8, {solid, ImportedTable::Border{}, styled, ImportedTable::Border{5, 9, 0}}}};
    imported.margins = CRect(100, 200, 300, 400);
    factory.FinishTable(imported, glyph.get());

    CTableProxy& grid = *table->GetTable();
    int end = 0;
    EXPECT_TRUE(grid.GetBreakEnd(end, 0, 0, 3));
    EXPECT_EQ(end, 1);
    EXPECT_EQ(grid.GetRowHeight(0), 30000);
    EXPECT_EQ(grid.GetRowHeight(2), 20000);
    EXPECT_GE(grid.GetRowHeight(1), grid.GetMinRowHeight(1));
    ASSERT_NE(grid.GetCell(1, 1)->GetBrushFill(), nullptr);
    EXPECT_EQ(grid.GetCell(2, 2)->GetBorder(0).GetWidth(), 2000);
    EXPECT_EQ(grid.GetCell(2, 2)->GetBorder(1).GetWidth(), 3000);
    EXPECT_FALSE(grid.GetCell(2, 2)->GetBorder(3).IsVisible());
    EXPECT_EQ(grid.GetCell(0, 2)->GetMargin(), CRect(100, 200, 300, 400));
    EXPECT_EQ(table->GetMargins(), VorelGDI::CMargins(100, 200, 300, 400));
    EXPECT_EQ(table->GetSize().cy, grid.GetBBox().Height());

    // Any other glyph is left alone.
    factory.FinishTable(imported, nullptr);
}

// A typed change of a cell waits for the end of the document's command,
// then the table evaluates again what reads the cell.
TEST(TableCommandEnd, TypedCellsAreTakenInWhenTheCommandEnds)
{
    DornelDoc doc;
    TableObject table;
    table.SetSize(CSize(216000, 24000));
    table.InitTable(&doc, 1, 2, false);
    CTableProxy& grid = *table.GetTable();
    grid.SetDocument(&doc);
    grid.GetCell(0, 0)->SetText(CString(u"2"));
    grid.GetCell(1, 0)->SetText(CString(u"=A1*3"));
    grid.NotifyCommandEnd();
    ASSERT_EQ(grid.GetCell(1, 0)->GetText(), CString(u"6"));

    Story::CStory* story = grid.GetCell(0, 0)->GetStory();
    story->SetText(CString(u"5"));
    doc.GetStoryRoot()->GetEventRouter()->OnChangeStory(Story::CChangeStoryEvent(story));
    EXPECT_EQ(grid.GetCell(1, 0)->GetText(), CString(u"6"));
    int value = 0;
    Record(doc, value, 1);
    EXPECT_EQ(grid.GetCell(1, 0)->GetText(), CString(u"15"));

    // Once told, the table waits no more; a later change waits again.
    story->SetText(CString(u"1"));
    doc.GetStoryRoot()->GetEventRouter()->OnChangeStory(Story::CChangeStoryEvent(story));
    Record(doc, value, 2);
    EXPECT_EQ(grid.GetCell(1, 0)->GetText(), CString(u"3"));
    // A table still waiting when it goes leaves the history clean.
    story->SetText(CString(u"4"));
    doc.GetStoryRoot()->GetEventRouter()->OnChangeStory(Story::CChangeStoryEvent(story));
}
