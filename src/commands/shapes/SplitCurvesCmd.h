#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

class PolyCurveObject;

// Replaces every selected curve object by one curve object per sub-curve,
// with the same attributes, transform and layer effects. Other kinds are
// left alone.
class SplitCurvesCmd : public SelectionCmd
{
public:
    SplitCurvesCmd();
    // Deletes whichever set is out of the tree.
    ~SplitCurvesCmd() override;

    // "Split Curves".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    Story::CCmd* BaseClone() const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const std::vector<PolyCurveObject*>& GetSources() const { return m_Sources; }
    const std::vector<PolyCurveObject*>& GetParts() const { return m_Parts; }
    bool ArePartsDetached() const { return m_bPartsDetached; }

private:
    void Split(const Selection& selection);
    // Takes one set out of the tree, puts the other back where it was
    // recorded and selects it.
    void Exchange(const std::vector<PolyCurveObject*>& leaving, ObjectPositions& returning,
                  const std::vector<PolyCurveObject*>& returned);
    // Sends the select hints with a selection of the objects and keeps it.
    void SelectObjects(const std::vector<PolyCurveObject*>& objects);

    std::vector<PolyCurveObject*> m_Sources;
    std::vector<PolyCurveObject*> m_Parts;
    ObjectPositions m_SourcePositions;
    ObjectPositions m_PartPositions;
    bool m_bPartsDetached = false;
};
