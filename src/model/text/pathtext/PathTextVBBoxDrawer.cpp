#include "model/text/pathtext/PathTextVBBoxDrawer.h"

#include "platform/story/layout/CColumn.h"

void PathTextVBBoxDrawer::ColumnDone(Story::CColumn& column, const CRect& area)
{
    // Drawing the column redraws its whole invalid area through its layout,
    // which for path text is the curve's.
    column.AddInvalidArea(area);
    column.Draw(area, erase);
}
