#include "ui/panels/DNDockDialogSwatches.h"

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
