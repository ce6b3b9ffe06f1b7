#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelView;

// The view commands: zoom, rulers, guides and display settings. For now
// the rulers' command; the others come with the family.
class ViewCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ViewCmdTarget)

public:
    enum : UINT
    {
        ID_VIEW_RULERS = 35311,
    };

    ViewCmdTarget();

    // Shows or hides the rulers; a view fitted to its page fits again,
    // any other is laid out again.
    void OnViewRulers();
    void OnUpdateViewRulers(CCmdUI* ui);

private:
    DornelView* GetPageView() const;
};
