/*
 * Keeps one program-wide pointer, null until Set is called.
 */
#include "dialogs/VCFontManager.h"

namespace {

VCFontManager* g_manager = nullptr;

} // namespace

VCFontManager* VCFontManager::Get()
{
    return g_manager;
}

void VCFontManager::Set(VCFontManager* manager)
{
    g_manager = manager;
}
