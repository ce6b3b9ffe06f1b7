#pragma once

#include <vector>

#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"
#include "platform/mfc/CRect.h"
#include "platform/raster/CLayerEffects.h"

// Gives every selected object a copy of one set of layer effects ("Edit
// Effects"); an empty set removes them. Objects that take no effects are
// left alone. Objects whose object style defines an effect are detached
// from it, since the effects are now set by hand.
//
// Run through a transaction it is one undo step. The effects dialog also
// calls Do directly to show its settings on the selection and then drops
// the command unrecorded.
class EffectsCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(EffectsCmd)

public:
    // The bounds (may be null) are the rectangle the caller set the effects
    // up for; the effects are given to every object as they are.
    explicit EffectsCmd(const CLayerEffects& effects, const CRect* bounds = nullptr);
    ~EffectsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    // Stores the selection, saves every object's effects and applies.
    void Do(Selection* selection) override;

    const CLayerEffects& GetEffects() const { return m_Effects; }
    // The effects the selected object at the index had before Do (an empty
    // set for one that had none), or null.
    const CLayerEffects* GetSavedEffects(int index) const;

private:
    CLayerEffects m_Effects;
    std::vector<CLayerEffects> m_SavedEffects;
    // Per place: whether the object held an effects set before Do; Undo
    // drops the set again where it did not.
    std::vector<bool> m_HadEffects;
    // Detaches from styles that define any effect kind.
    ObjectStyleDetacher m_Detacher;
};
