/*
 * Keeps one shared flag, initially false, that callers read and write by reference.
 */
#include "web/navbars/ui/ScriptNavBarOptionTreeDlg.h"

bool& ScriptNavBarShowHiddenItems()
{
    static bool show = false;
    return show;
}
