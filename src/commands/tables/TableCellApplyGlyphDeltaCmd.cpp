#include "commands/tables/TableCellApplyGlyphDeltaCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "commands/tables/TableCellText.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(TableCellApplyGlyphDeltaCmd, TableCellAttributeCmd)

CString TableCellApplyGlyphDeltaCmd::GetDescription(int) const
{
    return LoadResString(1607);
}

void TableCellApplyGlyphDeltaCmd::Apply(Table::CCell& cell)
{
    ApplyToWholeStory(cell, new Story::CCmdApplyGlyphDelta(m_value.get()));
    // The whole story stops short of the last paragraph end, which sets the
    // height of the line it ends; an empty cell's end does take the format.
    // So a filled cell's end takes it too, or text written later sits
    // differently in cells that were filled and cells that were empty.
    Story::CStory* story = cell.GetStory();
    if (!story || story->GetParagraphCount() == 0)
        return;
    Story::CParagraph& last = *story->GetParagraph(story->GetParagraphCount() - 1);
    if (last.size() > 1)
        Story::CCmdApplyGlyphDelta(m_value.get()).MergeAtts(last, last.size() - 1, last.size());
}
