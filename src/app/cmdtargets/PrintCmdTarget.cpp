#include "app/cmdtargets/PrintCmdTarget.h"

#include "platform/mfc/CCmdUI.h"

IMPLEMENT_DYNCREATE(PrintCmdTarget, BaseCmdTarget)

namespace {

// Print, Print Publication and manual duplex: the printing subsystem.
constexpr UINT kWaitingCommands[] = {57607, 34941, 34807};

} // namespace

PrintCmdTarget::PrintCmdTarget()
{
    for (UINT id : kWaitingCommands)
        GetMessageMap().OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
}
