#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

class PolyCurveObject;

// Merges the selected curve objects of each spread into one new curve
// object holding all their curves (where they overlap, the even-odd rule
// makes holes). The result takes the place and attributes of the spread's
// first selected curve.
class CombineCurvesCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(CombineCurvesCmd)

public:
    CombineCurvesCmd();
    ~CombineCurvesCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const std::vector<PolyCurveObject*>& GetResults() const { return m_Results; }
    // Every selected object that left the page, in the order combined.
    const std::vector<DrawObject*>& GetSources() const { return m_Sources; }
    bool AreResultsDetached() const { return m_bResultsDetached; }

private:
    PolyCurveObject* CombineOnSpread(Selection& stored, Spread* spread);
    // Stores a selection of the objects and sends hints 4 and 7 with it.
    template <typename Object>
    void SelectAndHint(const std::vector<Object*>& objects);

    std::vector<DrawObject*> m_Sources;
    std::vector<PolyCurveObject*> m_Results;
    ObjectPositions m_SourcePositions;
    ObjectPositions m_ResultPositions;
    bool m_bResultsDetached = false;
    // Do has made its results; before that nothing is to be undone.
    bool m_bDone = false;
};
