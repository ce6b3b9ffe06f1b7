/*
 * Keeps the one installed object; Install replaces it without deleting it.
 */
#include "print/IManualDuplexUI.h"

namespace {

IManualDuplexUI* g_ui = nullptr;

} // namespace

IManualDuplexUI* IManualDuplexUI::Get()
{
    return g_ui;
}

void IManualDuplexUI::Install(IManualDuplexUI* ui)
{
    g_ui = ui;
}
