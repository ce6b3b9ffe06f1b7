#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class CDroppingFill;
class DrawObject;
class Selection;
namespace VorelGDI {
class CFill;
}

// The transparency commands: the transparency dialog, the transparency tool
// and adding the selected object's transparency to the studio's galleries.
class TransCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(TransCmdTarget)

public:
    TransCmdTarget();

    // Kinds that live only on the web take no transparency.
    static bool IsWebOnly(const DrawObject* object);

private:
    // Enabled as the transparency dialog would be: for the single object
    // when it takes a transparency, else for any selection.
    bool CanTakeTransparency() const;
    // The selection's transparency in the dialog; OK applies it as one step.
    void OnTransparencyDialog();
    void OnTransparencyTool();
    void OnUpdateTransparencyTool(CCmdUI* ui);
    void OnAddToStudio();
    void OnUpdateAddToStudio(CCmdUI* ui);
    // The Transparency panel's swatches: chosen for the selection, or
    // dropped onto the object under the drop point.
    void ApplyTo(const VorelGDI::CFill& transparency, Selection* selection);
    bool Drop(const CDroppingFill& dropping);
};
