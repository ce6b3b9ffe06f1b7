#pragma once

#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"

class WebExportInfo;

// Gives every selected object its own copy of the web export settings.
// Undo and Redo are the same swap: each object's settings change places
// with the ones the command holds for it.
class WebExportInfoCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(WebExportInfoCmd)

public:
    // Takes the settings (null puts none in, removing the objects' own).
    explicit WebExportInfoCmd(WebExportInfo* exportInfo);
    ~WebExportInfoCmd() override;

    // "Edit Image Export Options".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void Swap();

    std::unique_ptr<WebExportInfo> m_pExportInfo;
    // One record per selected object, in selection order, after the first run.
    std::vector<std::unique_ptr<WebExportInfo>> m_Held;
    bool m_bFirstRun = true;
    // Whether the objects hold the command's settings: a Do that failed
    // before its swap leaves nothing for Undo to swap back.
    bool m_bApplied = false;
};

// Clears the given site-check warning bits (all of them for 0) of the
// object's web export settings through an undoable WebExportInfoCmd;
// nothing happens when none of those bits is set.
void ClearObjectWebErrorAction(DrawObject& object, DWORD bits);
// The twin: sets the bits.
void SetObjectWebErrorAction(DrawObject& object, DWORD bits);
