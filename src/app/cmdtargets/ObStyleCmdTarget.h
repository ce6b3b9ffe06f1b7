#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DNDockDialogBase;
class ObStyle;

// The object-style commands of the Format and context menus: making a style
// of the selected object, finding its style in the studio, unlinking it;
// and the styles the studio's gallery applies or drags onto the page.
class ObStyleCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ObStyleCmdTarget)

public:
    ObStyleCmdTarget();

    // A style the gallery applies: to the one selected object, not a
    // group, while the page has the keyboard focus; one step.
    void OnStyleApplied(ObStyle* style);
    // A style the Styles tab dropped: to the object under the drop point,
    // brought into the document's sheet first when it lacks it; one step.
    void OnStyleDropped(DNDockDialogBase* panel);

private:
    // A style made of the selected object, named and filed in the
    // attribute editor, added and given to the object as one step.
    void OnCreate();
    bool HasStyledObject() const;
    void OnUnlink();
    void OnLocate();
};
