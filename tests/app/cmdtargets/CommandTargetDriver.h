#pragma once

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"

// Commands and update requests sent to a page view as its menus and
// buttons send them, through the view's whole chain of targets.
class CommandTargetDriver
{
public:
    explicit CommandTargetDriver(DornelView& view) : m_view(view) {}

    bool Run(UINT id) { return m_view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        m_view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    bool Enabled(UINT id) { return Update(id).IsEnabled(); }
    int Checked(UINT id) { return Update(id).GetCheck(); }
    int Steps() { return Document().GetCmdStack()->UndoSize(); }
    CString LastStep() { return Document().GetCmdStack()->GetUndoDescription(0, 100); }
    DornelDoc& Document() { return *m_view.GetDornelDoc(); }

private:
    DornelView& m_view;
};
