#pragma once

#include "commands/objects/DropShadowParams.h"
#include "commands/pages/LayerEffectCmd.h"

// Sets the drop shadow of the selected objects ("Edit Shadow").
class ShadowCmd : public LayerEffectCmd<DropShadowParams>
{
    DECLARE_DYNAMIC(ShadowCmd)

public:
    explicit ShadowCmd(const DropShadowParams& settings);
    ~ShadowCmd() override;

    CString GetDescription(int maxLength) const override;

    // False: the edit stays a step of its own instead of joining the
    // shadow edit before it (the shadow tool keeps its own steps).
    void SetJoinsEarlierEdit(bool joins) { m_bJoinsEarlier = joins; }

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    bool m_bJoinsEarlier = true;
};
