#include "platform/ui/CXTPControl.h"

#include "platform/ui/CXTPControlCmdUI.h"

CXTPControl* CXTPControl::FromUI(CCmdUI* ui)
{
    auto* controlUI = dynamic_cast<CXTPControlCmdUI*>(ui);
    return controlUI ? controlUI->GetControl() : nullptr;
}
