#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DrawObject;
class WarpObject;

// The commands that choose the current tool. On initialisation it makes
// the select tool the view's tool; the tool commands come with their tools.
class ToolCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ToolCmdTarget)

public:
    ToolCmdTarget();

    // Hints 3 and 7 work out whether the selection may take a 3-D effect.
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;

protected:
    void Init() override;

private:
    // Makes the view's tool of the class (by name) current.
    void ChooseTool(const char* className, UINT commandId);
    // Checked while the view's current tool is of exactly that class.
    void UpdateToolChoice(CCmdUI* ui, const char* className, UINT commandId);
    // Every selected object takes layer effects (and so a 3-D effect); false
    // with nothing selected.
    bool SelectionTakesEffects() const;
    bool SelectionTakesThreeD() const;
    void OnFilterEffects();
    void OnInstantThreeD();
    // Puts the selected artistic text on the preset path of the command,
    // changes its path, or (the first command) takes it off its path.
    void OnPathTextPreset(UINT id);
    // One object selected that is warped or may be.
    bool CanWarpSelection() const;
    // A warp taken off the object earlier and kept among its children.
    static WarpObject* FindParkedWarp(DrawObject& object);
    void RunWarpCmd(UINT kind, int preset);
    void OnApplyWarp();
    void OnMeshWarpPreset(UINT id);

    bool m_bThreeDAllowed = false;
};
