/*
 * Keeps one process-wide menu pointer, null until Set, without owning it.
 */
#include "text/commands/ISpellingMenu.h"

namespace {
ISpellingMenu* g_pMenu = nullptr;
} // namespace

ISpellingMenu* ISpellingMenu::Get()
{
    return g_pMenu;
}

void ISpellingMenu::Set(ISpellingMenu* menu)
{
    g_pMenu = menu;
}
