#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"
#include "platform/mfc/Types.h"

class CCmdUI;

// The outline commands of the context toolbar: joining the outlines of
// the selected objects into one curve, and the line controls.
class CurveCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(CurveCmdTarget)

public:
    CurveCmdTarget();

private:
    void OnJoin(int operation);
    void OnUpdateJoin(CCmdUI* ui);
};

// Hands a control's notification to the window's command routing, as the
// control would; whether someone there handled it.
long SendNotifyToWindow(CCmdTarget* window, UINT id, int code, void* data);
// The same for the application's main window; 0 without one.
long SendNotifyToMainWindow(UINT id, int code, void* data);
