#pragma once

#include "commands/SelectionCmd.h"
#include "web/navbars/commands/ScriptNavBarPictureExchange.h"

// Puts another picture into an option of the selected bar: the image
// option's picture, its background value's, or one side of its sliding
// doors. Do, Undo and Redo are the same exchange.
class ReplaceScriptNavBarOptionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ReplaceScriptNavBarOptionCmd)

public:
    ReplaceScriptNavBarOptionCmd(ScriptNavBarOptionImage* option, VorelGDI::DocResource* picture);
    ReplaceScriptNavBarOptionCmd(ScriptNavBarOptionBackground* option, VorelGDI::DocResource* picture);
    ReplaceScriptNavBarOptionCmd(ScriptNavBarOptionSlidingDoors* option, bool left, VorelGDI::DocResource* picture);

    // "Edit Navigation Bar Option".
    CString GetDescription(int maxLength) const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

    VorelGDI::DocResource* GetHeldPicture() const { return m_Exchange.GetHeldPicture(); }

private:
    ScriptNavBarPictureExchange m_Exchange;
};
