#include "web/navbars/commands/ReplaceScriptNavBarOptionCmd.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ReplaceScriptNavBarOptionCmd, SelectionCmd)

namespace {
constexpr UINT kDescription = 1701;
constexpr LONG kBeforeChange = 6;
constexpr LONG kAfterChange = 7;
} // namespace

ReplaceScriptNavBarOptionCmd::ReplaceScriptNavBarOptionCmd(ScriptNavBarOptionImage* option,
                                                           VorelGDI::DocResource* picture)
    : m_Exchange(option, picture)
{
}

ReplaceScriptNavBarOptionCmd::ReplaceScriptNavBarOptionCmd(ScriptNavBarOptionBackground* option,
                                                           VorelGDI::DocResource* picture)
    : m_Exchange(option, picture)
{
}

ReplaceScriptNavBarOptionCmd::ReplaceScriptNavBarOptionCmd(ScriptNavBarOptionSlidingDoors* option, bool left,
                                                           VorelGDI::DocResource* picture)
    : m_Exchange(option, left, picture)
{
}

CString ReplaceScriptNavBarOptionCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ReplaceScriptNavBarOptionCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void ReplaceScriptNavBarOptionCmd::Undo()
{
    Redo();
}

void ReplaceScriptNavBarOptionCmd::Redo()
{
    UpdateViews(kBeforeChange);
    m_Exchange.Exchange();
    // The bars drawn from the option are drawn again.
    if (Selection* selection = GetSelection())
        for (int i = 0; i < selection->GetCount(); ++i)
            selection->GetAt(i)->InvalidatePreview(0);
    UpdateViews(kAfterChange);
}
