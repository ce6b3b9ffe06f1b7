/*
 * Supplies neutral answers to the tab menu's swatch queries, for panels to override, and keeps
 * swatch display settings in the user's registry.
 */
#include "ui/panels/DNDockDialogSwatches.h"

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {

const CString& SettingsSection()
{
    static const CString section(u"Settings");
    return section;
}

} // namespace

IMPLEMENT_DYNAMIC(DNDockDialogSwatches, DNDockDialogBase)

DNDockDialogSwatches::DNDockDialogSwatches(UINT templateId) : DNDockDialogBase(templateId)
{
}

bool DNDockDialogSwatches::IsSwatchSize(int) const
{
    return false;
}

bool DNDockDialogSwatches::IsSwatchCommandEnabled(UINT) const
{
    return false;
}

void DNDockDialogSwatches::OnSwatchCommand(UINT) {}

void DNDockDialogSwatches::ReadCellSize(CellSize& size, const char16_t* sizeKey, const char16_t* listKey)
{
    if (const VCRegistry* registry = VCAppRegistry::User()) {
        // The present values serve as the defaults, so the caller fills the structure before
        // reading. Without a user registry both fields stay untouched.
        size.size = registry->GetInt(SettingsSection(), CString(sizeKey), size.size);
        size.list = registry->GetBool(SettingsSection(), CString(listKey), size.list);
    }
}

void DNDockDialogSwatches::WriteCellSize(const CellSize& size, const char16_t* sizeKey, const char16_t* listKey)
{
    if (VCRegistry* registry = VCAppRegistry::User()) {
        registry->Set(SettingsSection(), CString(sizeKey), size.size);
        // The flag is stored as the number 1 or 0 and read back through GetBool.
        registry->Set(SettingsSection(), CString(listKey), size.list ? 1 : 0);
    }
}
