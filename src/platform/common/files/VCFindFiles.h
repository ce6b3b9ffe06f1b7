#pragma once

#include "platform/mfc/CString.h"

class CStringArray;

// Lists the entries of one folder that match a wildcard pattern, such as
// "/usr/share/tessary/navbars/*.tnb". The folder part is taken literally;
// only the last part may hold wildcards.
class VCFindFiles
{
public:
    // files and folders choose the kinds of entry listed; fullPaths gives
    // each as the folder, a separator and its name, else the bare name;
    // clear empties the list first. Answers the number of entries added; a
    // missing folder adds none. Names match whatever their case.
    static int Find(const CString& pattern, CStringArray& list, bool files = true, bool folders = false,
                    bool fullPaths = true, bool clear = true);
};
