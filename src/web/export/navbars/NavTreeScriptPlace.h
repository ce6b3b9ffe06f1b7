#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class NavTree;

// Where a navigation tree's script is published: the site folder (a web
// path ending in '/', empty for the root) and the file name asked for,
// before a clash with another tree's file gives it a new one. Without
// Export Options the script goes to the scripts folder; a tree whose id is
// no script identifier takes the default name.
struct NavTreeScriptPlace
{
    CString folder;
    CString fileName;

    static CString VariableOf(const NavTree& tree);
    static NavTreeScriptPlace Of(DornelDoc* document, const NavTree& tree);
    CString GetWebPath() const { return folder + fileName; }
};
