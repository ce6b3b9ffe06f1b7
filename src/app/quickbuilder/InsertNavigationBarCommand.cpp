#include "app/quickbuilder/InsertNavigationBarCommand.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {
// Insert > Navigation Bar: its sheet, then the bar centred in the view and
// kept inside the page, as one undo step.
constexpr UINT ID_INSERT_NAVBAR = 34660;
} // namespace

void InsertNavigationBarCommand::Execute(const CPoint&)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame && GetActiveView())
        VUICommandBars::DispatchCommand(*frame, ID_INSERT_NAVBAR);
}
