/*
 * Chooses which on-object buttons a selected logo gets, and answers for the logo button itself
 * while leaving the rest to SelectTool. Activate picks a table by whether the logo wizard is
 * present and whether the single selected object has children. The other overrides compare a hit
 * state with StateLogoButton and pass different states on to the base.
 */
#include "tools/LogoObjectTool.h"

#include "app/DornelApp.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNCREATE(LogoObjectTool, SelectTool)

namespace {

constexpr UINT kUngroupLogo = 2977;

// Each table ends with the -1 record. kWithDesignerEmpty points one record into this table, so the
// ungroup record has to stay first.
const SelectTool::ButtonRecord kWithDesigner[] = {
    {19013, SelectTool::StateUngroupButton, kUngroupLogo, 1},
    {19098, LogoObjectTool::StateLogoButton, LogoObjectTool::kEditLogo, 1},
    {15359, SelectTool::StateAttachedButton, 0, 15359},
    {-1, 0, 0, 0},
};
// An empty logo has nothing to ungroup.
const SelectTool::ButtonRecord* const kWithDesignerEmpty = kWithDesigner + 1;
// No designer: ungrouping and the attached button, whatever the children.
const SelectTool::ButtonRecord kNotInstalled[] = {
    {19013, SelectTool::StateUngroupButton, kUngroupLogo, 1},
    {15359, SelectTool::StateAttachedButton, 0, 15359},
    {-1, 0, 0, 0},
};

} // namespace

LogoObjectTool::LogoObjectTool() = default;

LogoObjectTool::~LogoObjectTool() = default;

const SelectTool::ButtonRecord* LogoObjectTool::ButtonTable(bool designerInstalled, bool hasChildren)
{
    if (!designerInstalled)
        return kNotInstalled;
    return hasChildren ? kWithDesigner : kWithDesignerEmpty;
}

void LogoObjectTool::Activate()
{
    Selection* selection = GetSelection();
    // With no single object selected, the choice is made as for a logo without children.
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    // The table is set before the base activates, so SelectTool::Activate runs with the right
    // buttons in place.
    SetButtonTable(ButtonTable(DornelApp::HasLogoWizard(), single && single->GetFirstChild()));
    SelectTool::Activate();
}

bool LogoObjectTool::IsButtonShown(int hitState)
{
    // The designer's button stands whenever it is in the table; the others
    // as the pointer tool shows them.
    if (hitState == StateLogoButton)
        return GetSelection() != nullptr;
    return SelectTool::IsButtonShown(hitState);
}

bool LogoObjectTool::GetStatusText(CString& text)
{
    if (GetHitState() != StateLogoButton)
        return SelectTool::GetStatusText(text);
    // Only the string's first line is status text: "Edit logo\nLogo" gives "Edit logo".
    text = CString(LoadResStringWithPlaceholders(kEditLogo).ToQString().section(QLatin1Char('\n'), 0, 0));
    return true;
}

void LogoObjectTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetHitState() == StateLogoButton) {
        // The press is used up here; passing it on as well would make the pointer tool act on it
        // too.
        SendFrameCommand(kEditLogo, true);
        return;
    }
    SelectTool::OnPress(flags, client);
}
