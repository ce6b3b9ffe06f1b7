#include "web/navbars/commands/ReplaceScriptNavBarStyleCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ReplaceScriptNavBarStyleCmd, DocumentCmd)

namespace {
constexpr UINT kDescription = 1702;
} // namespace

ReplaceScriptNavBarStyleCmd::ReplaceScriptNavBarStyleCmd(NavBarStyleDocAsset* style, ScriptNavBarOptionImage* option,
                                                         VorelGDI::DocResource* picture)
    : m_pStyle(style), m_Exchange(option, picture)
{
}

ReplaceScriptNavBarStyleCmd::ReplaceScriptNavBarStyleCmd(NavBarStyleDocAsset* style,
                                                         ScriptNavBarOptionBackground* option,
                                                         VorelGDI::DocResource* picture)
    : m_pStyle(style), m_Exchange(option, picture)
{
}

ReplaceScriptNavBarStyleCmd::ReplaceScriptNavBarStyleCmd(NavBarStyleDocAsset* style,
                                                         ScriptNavBarOptionSlidingDoors* option, bool left,
                                                         VorelGDI::DocResource* picture)
    : m_pStyle(style), m_Exchange(option, left, picture)
{
}

CString ReplaceScriptNavBarStyleCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ReplaceScriptNavBarStyleCmd::Do()
{
    Redo();
}

void ReplaceScriptNavBarStyleCmd::Undo()
{
    Redo();
}

void ReplaceScriptNavBarStyleCmd::Redo()
{
    m_Exchange.Exchange();
    // Told even when nothing was exchanged.
    if (m_pStyle)
        m_pStyle->NotifyUsers();
}
