/*
 * Turns four commands into on/off switches whose state lives only in the application attributes.
 * The constructor walks one table of command ids and keys and binds a toggle and a check mark to
 * each row, so a further switch needs just a row and an id.
 */
#include "app/cmdtargets/SnapCmdTarget.h"

#include "app/Tool.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CString.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_DYNCREATE(SnapCmdTarget, BaseCmdTarget)

namespace {

struct SnapSwitch
{
    UINT id;
    const char16_t* key;
};

constexpr SnapSwitch kSwitches[] = {
    {SnapCmdTarget::ID_SNAP_DYNAMIC_GUIDES, u"Snap To Objects"},
    {SnapCmdTarget::ID_SNAP_GRID_DOTS, u"Snap To Grid"},
    {SnapCmdTarget::ID_SNAP_RULER_GUIDES, u"Snap To Guides"},
    {SnapCmdTarget::ID_SNAP_RULER_MARKS, u"Snap To Ruler Marks"},
};

bool IsOn(const char16_t* key)
{
    // Without an attributes manager the switch reads as off.
    bool value = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

} // namespace

SnapCmdTarget::SnapCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const SnapSwitch& entry : kSwitches) {
        // The row is captured by value, because the loop's reference is gone when the command
        // runs.
        map.OnCommand(entry.id, [this, entry] { Toggle(entry.id, entry.key); });
        map.OnUpdate(entry.id, [key = entry.key](CCmdUI* ui) { ui->SetCheck(IsOn(key) ? 1 : 0); });
    }
}

void SnapCmdTarget::Toggle(UINT id, const char16_t* key)
{
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(CString(key), !IsOn(key));
    // Object snapping changed: what the tool found before no longer holds.
    if (id == ID_SNAP_DYNAMIC_GUIDES)
        if (Tool* tool = GetCurrentTool())
            tool->DropSnapCandidates();
}
