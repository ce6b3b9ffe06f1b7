#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;

// The crop commands: choosing the square or the irregular crop tool, and
// taking a picture's crop away.
class CropCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(CropCmdTarget)

public:
    CropCmdTarget();

private:
    void ChooseTool(const char* className);
    void OnUpdateChooseTool(CCmdUI* ui, const char* className);
    void OnRemoveCrop();
    void OnUpdateRemoveCrop(CCmdUI* ui);
};
