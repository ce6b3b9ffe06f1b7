#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;

// The object-style commands of the Format and context menus: making a style
// of the selected object, finding its style in the studio, unlinking it.
class ObStyleCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ObStyleCmdTarget)

public:
    ObStyleCmdTarget();

private:
    bool HasStyledObject() const;
    void OnUnlink();
};
