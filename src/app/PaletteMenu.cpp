#include "app/PaletteMenu.h"

#include <QMenu>

#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "colour/PaletteFileList.h"
#include "platform/ui/commandbars/CQMenu.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

void SendToFrame(void* frame, UINT id)
{
    VUICommandBars::DispatchCommand(*static_cast<CMainFrame*>(frame), id);
}

} // namespace

void FillPaletteMenu(QMenu& menu, CMainFrame& frame)
{
    PaletteFileList& list = PaletteFileList::Instance();
    VUICommandBars* bars = frame.GetCommandBars();
    // A menu that still holds its placeholder was never filled.
    const bool placeholder = bars && menu.actions().contains(bars->GetAction(PaletteFileList::kFirstCommand));
    if (!list.IsBuilt() || placeholder) {
        CQMenu adapter(menu, &SendToFrame, &frame);
        DornelView* view = frame.GetActiveDornelView();
        list.BuildMenu(adapter, view ? view->GetDornelDoc() : nullptr);
    }
    // The items just made take their state (the check mark) now.
    if (bars)
        bars->UpdateMenu(menu);
}
