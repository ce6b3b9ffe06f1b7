#pragma once

#include "web/objects/ui/PVRolloverDlg.h"

// The same choice of the drawing program's export on the newer file
// dialog, whose check box reads "Embed Picture".
class PVRolloverVistaDlg : public PVRolloverDlg
{
public:
    PVRolloverVistaDlg() : PVRolloverDlg(CString(u"Embed Picture")) {}
};
