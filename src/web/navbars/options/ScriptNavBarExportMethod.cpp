/*
 * Maps an export method's number to its display text, with "Normal" for numbers that have no case
 * of their own.
 */
#include "web/navbars/options/ScriptNavBarExportMethod.h"

CString GetExportMethodText(int method)
{
    switch (method) {
    case 1:
        return CString(u"CSS");
    case 2:
        return CString(u"CSS in JS");
    case 3:
        return CString(u"CSS File");
    case 4:
        return CString(u"Flash");
    case 5:
        return CString(u"FlashVars");
    default:
        return CString(u"Normal");
    }
}
