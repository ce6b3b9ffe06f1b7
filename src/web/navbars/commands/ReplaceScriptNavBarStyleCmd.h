#pragma once

#include "commands/DocumentCmd.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/commands/ScriptNavBarPictureExchange.h"

// Puts another picture into an option of a shared style; every bar using
// the style is drawn again. Do, Undo and Redo are the same exchange.
class ReplaceScriptNavBarStyleCmd : public DocumentCmd
{
    DECLARE_DYNAMIC(ReplaceScriptNavBarStyleCmd)

public:
    // The options belong to the style's option tree.
    ReplaceScriptNavBarStyleCmd(NavBarStyleDocAsset* style, ScriptNavBarOptionImage* option,
                                VorelGDI::DocResource* picture);
    ReplaceScriptNavBarStyleCmd(NavBarStyleDocAsset* style, ScriptNavBarOptionBackground* option,
                                VorelGDI::DocResource* picture);
    ReplaceScriptNavBarStyleCmd(NavBarStyleDocAsset* style, ScriptNavBarOptionSlidingDoors* option, bool left,
                                VorelGDI::DocResource* picture);

    // "Edit Navigation Bar Style".
    CString GetDescription(int maxLength) const override;
    using DocumentCmd::Do;
    void Do() override;
    void Undo() override;
    void Redo() override;

    VorelGDI::DocResource* GetHeldPicture() const { return m_Exchange.GetHeldPicture(); }

private:
    Kernel::CPtr<NavBarStyleDocAsset> m_pStyle;
    ScriptNavBarPictureExchange m_Exchange;
};
