/*
 * Holds the hidden-items switch, false until a caller changes it.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeDlg.h"

bool& ScriptNavBarShowHiddenItems()
{
    static bool show = false;
    return show;
}
