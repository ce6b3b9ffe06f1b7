#pragma once

#include "commands/PolyCurveCmd.h"

class PathTextObject;

// The undoable edit of text on a path. Kinds below 10 are the curve edits
// of the path; kinds 14 to 16 set the start, the end or the vertical
// adjust of the text on one sub-curve. Each Do, Undo and Redo swaps the
// stored value with the curve's, so the stored value always holds the
// other state.
class PathTextEditCmd : public PolyCurveCmd
{
    DECLARE_DYNAMIC(PathTextEditCmd)

public:
    enum : int
    {
        MoveTextStart = 14,
        MoveTextEnd = 15,
        AdjustTextVertical = 16
    };

    // A curve edit of the path; the curve index is the sub-curve it
    // concerns (-1 for all).
    PathTextEditCmd(int kind, const V2DPolyCurve& curve, int curveIndex);
    // A value edit (kinds 14 to 16) of the text on one sub-curve.
    PathTextEditCmd(int kind, int curveIndex, double value);
    ~PathTextEditCmd() override;

    CString GetDescription(int maxLength) const override;
    using PolyCurveCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

    V2DPolyCurve* GetCurve(Selection* selection) override;
    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override;

    static bool IsPathTextKind(int kind) { return kind >= 10 && kind <= 18; }
    int GetCurveIndex() const { return m_nCurveIndex; }
    double GetValue() const { return m_dValue; }

private:
    PathTextObject* GetSelectedPathText() const;
    // Sets the stored value on the curve and keeps the one it replaced.
    void SwapValue();

    int m_nCurveIndex = -1;
    double m_dValue = 0.0;
};
