#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"
#include "platform/threed/Parameters.h"

class DrawObject;
class ThreeDObject;

// Gives the selected objects a 3-D effect or a new parameter set (kind 0),
// puts removed effects back (kind 1) or removes them (kind 2). Removed
// effects are parked on their content so that the same effect object, with
// its parameters, can come back.
class ThreeDCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ThreeDCmd)

public:
    static constexpr int Apply = 0;
    static constexpr int PutBack = 1;
    static constexpr int Remove = 2;

    explicit ThreeDCmd(int kind);
    explicit ThreeDCmd(const V3dApplet::Parameters& parameters);
    ~ThreeDCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    Story::CCmd* BaseClone() const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // A new effect's parameters for the object: the defaults; artistic text
    // (or a 3-D object's) gets a depth and bevel from its size, and dark
    // solid text a key light from low on the right, so that its faces show.
    static V3dApplet::Parameters DefaultParametersFor(DrawObject& object);

    int GetKind() const { return m_nKind; }
    const V3dApplet::Parameters& GetParameters() const { return m_Parameters; }
    // The 3-D object kind 0 made around the selected object of that index.
    ThreeDObject* GetMadeObject(int index) const;

private:
    // The kind's change: Do's first run, or Redo's replay.
    void RunForward(bool replay);
    void ApplyParameters();
    void Unapply();
    // Runs the change on each selected object (on a replay only on those it
    // changed the first time); what it answers joins the new selection, a
    // null answer leaves the object as it is.
    void ChangeEach(bool replay, const std::function<DrawObject*(DrawObject&, int)>& change);
    void RemoveEffects(bool replay);
    void PutBackEffects(bool replay);
    // Hints 6 and 5; false, and nothing sent, when the command cannot run.
    bool Begin(bool needObjects);
    // Applies the pending moves, stores the new selection, hints 4, 7, 17.
    void Finish(Selection& result);

    int m_nKind;
    V3dApplet::Parameters m_Parameters;
    // Sets of objects that were 3-D already, from before the first apply.
    std::map<int, std::unique_ptr<V3dApplet::Parameters>> m_OldParameters;
    // Each 3-D object's set as it stood when the apply was undone: the tool
    // changes the set directly after the step, and Redo gives that back.
    std::map<int, V3dApplet::Parameters> m_UnappliedParameters;
    std::map<int, ThreeDObject*> m_MadeObjects;
    std::vector<bool> m_WasThreeD;
    // Effects parked on a content before this command parked one there,
    // kept while the command is done and given back by its Undo.
    std::map<int, std::vector<std::unique_ptr<DrawObject>>> m_Displaced;
    bool m_bOwnsMadeObjects = false;
    // Kind 0: the parameters are on the objects (set once the change is
    // made, so that abandoning a half-done step undoes only what was done).
    bool m_bApplied = false;
};
