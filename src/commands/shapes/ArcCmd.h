#pragma once

#include <vector>

#include "commands/SelectionCmd.h"

class ArcObject;

// The start angle, sweep and pie flag an arc edit sets, each with a flag
// saying whether it is set; an arc takes only the set values.
class ArcParameters
{
public:
    ArcParameters() = default;
    // All three values of the arc, all set.
    explicit ArcParameters(const ArcObject& arc);

    void SetStartAngle(double angle);
    void SetSweep(double sweep);
    void SetPie(bool pie);

    double GetStartAngle() const { return m_dStartAngle; }
    double GetSweep() const { return m_dSweep; }
    bool IsPie() const { return m_bPie; }
    bool IsStartAngleSet() const { return m_bStartAngleSet; }
    bool IsSweepSet() const { return m_bSweepSet; }
    bool IsPieSet() const { return m_bPieSet; }
    bool HasSameFlags(const ArcParameters& other) const;
    // Takes every value the other has set.
    void TakeSetValues(const ArcParameters& other);
    // Writes the set values into the arc and rebuilds its curve.
    void ApplyTo(ArcObject& arc) const;

private:
    double m_dStartAngle = 0;
    double m_dSweep = 0;
    bool m_bPie = false;
    bool m_bStartAngleSet = false;
    bool m_bSweepSet = false;
    bool m_bPieSet = false;
};

// Sets the start angle, sweep or pie flag of the selected arcs. Edits that
// set the same values of the same arcs merge: a drag is one step.
class ArcCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ArcCmd)

public:
    explicit ArcCmd(const ArcParameters& parameters);
    ~ArcCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const ArcParameters& GetParameters() const { return m_Parameters; }

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    ArcParameters m_Parameters;
    // Each selected arc's values from before Do, in selection order.
    std::vector<ArcParameters> m_Saved;
};
