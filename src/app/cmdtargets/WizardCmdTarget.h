#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// Finishes a site just made from a design template: its user-details
// fields take the user's details, and the user is asked for them when the
// site shows any. It has no commands of its own.
class WizardCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WizardCmdTarget)

public:
    // The view's hint that a site made from a design template is ready.
    static constexpr LONG kHintTemplateReady = 78;

    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
};
