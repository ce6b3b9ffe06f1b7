#include "app/quickbuilder/InsertPageCommand.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {
// Insert > Page: the new-page sheet for a page placed by the current one.
constexpr UINT ID_INSERT_PAGE = 34665;
} // namespace

void InsertPageCommand::Execute(const CPoint&)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame && GetActiveView())
        VUICommandBars::DispatchCommand(*frame, ID_INSERT_PAGE);
}
