/*
 * Turns a click or dragged rectangle into a calendar. OnDragEnd finds the spread and rectangle,
 * and CreateCalendarInRect runs the options wizard, builds the calendar on its own, then inserts
 * and selects it. Pans and drags that begin off a spread go to PlacementTool instead.
 */
#include "tools/table/CalendarCreateTool.h"
#include "tools/table/NewTableReadying.h"

#include <memory>

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/tables/ICalendarOptionsSheet.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/TableFormat.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

IMPLEMENT_DYNCREATE(CalendarCreateTool, PlacementTool)

namespace {
constexpr UINT kPlacementName = 3850;
constexpr UINT kPanCursor = 15217;
constexpr UINT kCalendarCursor = 17028;
constexpr int kRectDrag = 2;
constexpr int kPanState = 7;
} // namespace

void CalendarCreateTool::GetPlacementName(CString& name)
{
    name = LoadResString(kPlacementName);
}

void CalendarCreateTool::CreateCalendarInRect(Spread* spread, const CRect& rect, bool click)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Layer* layer = view && spread ? view->GetPrimaryLayer(spread) : nullptr;
    // Checked before the wizard opens, so the user isn't asked for settings that have no layer to
    // go to.
    if (!document || !layer)
        return;
    std::unique_ptr<ICalendarOptionsSheet> sheet(
        CreateDialogByName<ICalendarOptionsSheet>("CalendarOptionsRequest"));
    if (!sheet)
        return;
    sheet->SetDocument(document, true);
    sheet->SetOptions(CalendarOptions::CreationDefaults());
    // Any result but Finish leaves here before a calendar exists, so the document is untouched.
    if (sheet->Run() != ID_WIZFINISH)
        return;
    auto calendar = std::make_unique<CalendarTableObject>();
    sheet->GetOptions().WriteTo(*calendar);
    calendar->SetTableFormat(sheet->GetTableFormat(), true);
    CRect placed = rect;
    // A click has no useful size, so only its corner is kept. Corner (100, 200) with a default
    // size of 300 by 400 gives right 400 and bottom 600. The options and format are applied before
    // the size is asked for.
    if (click) {
        const CSize size = calendar->GetDefaultSize();
        placed = CRect(rect.TopLeft(), size);
    }
    calendar->FitToRect(placed, false);
    // Built outside the document: nothing of it is recorded but the insert.
    calendar->CreateContent(document);
    CmdTransaction transaction(document, CString());
    // Released so that the unique_ptr doesn't delete a calendar that is now in the document; the
    // plain pointer serves the steps after the insert.
    CalendarTableObject* inserted = calendar.release();
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(inserted, layer, false)));
    // Runs after the insert, while the transaction object is still alive.
    inserted->WriteEvents();
    view->SelectObject(inserted, true);
}

void CalendarCreateTool::OnDragEnd(UINT flags)
{
    if (GetDragState() != kRectDrag) {
        PlacementTool::OnDragEnd(flags);
        return;
    }
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The spread under the start of the drag is used, so a drag that ends over another spread
    // still places the calendar on the first.
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    if (!spread) {
        PlacementTool::OnDragEnd(flags);
        return;
    }
    CreateCalendarInRect(spread, GetDragRectOnSpread(true), IsDragRectEmpty());
    view->ActivateCurrentTool(true, true);
    // The calendar's own tool shows the month and year boxes.
    ReadyNewTableForEditing(*view, true);
}

bool CalendarCreateTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPanState ? kPanCursor : kCalendarCursor);
    return true;
}
