/*
 * Removes the calendar event fields of a table cell by selecting them and running one delete
 * command over the whole selection. Takes decides by runtime type which glyphs qualify.
 */
#include "tables/CalendarEventDeleter.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/selection/CSelection.h"

bool CalendarEventDeleter::Takes(const Story::CGlyphField& glyph) const
{
    return dynamic_cast<const GlyphFieldCalendarEvent*>(&glyph) != nullptr;
}

void CalendarEventDeleter::DeleteEvents(DornelDoc* document, Table::CCell* cell)
{
    Story::CSelection& events = Select(cell);
    // Returns before a transaction is opened, so a cell without events adds no step to the
    // document.
    if (events.IsEmpty())
        return;
    Kernel::CPtr<Story::CCmd> command(new Story::CCmdDeleteText(1));
    if (document) {
        CmdTransaction transaction(document, CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(command.get()), &events);
    } else {
        command->Do(&events);
    }
}
