/*
 * Picks the column to use for a link: with 3 client columns, an overflow column gives index 2.
 */
#include "model/text/TextLink.h"

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"

Story::CColumn* TextLink::GetColumn() const
{
    if (column && column->IsOverflow() && layout && layout->GetColumnCount() > 0)
        return layout->GetColumn(layout->GetColumnCount() - 1);
    return column;
}
