#pragma once

#include <memory>

#include "commands/SelectionCmd.h"

class V2DCurve;
class V2DPolyCurve;

// Replaces the outline curve of the one selected object. The command keeps
// exactly one curve: each Do, Undo and Redo swaps it with the object's, so
// the stored curve always holds the other state. Subclasses say where the
// curve lives through GetCurve and SetCurve.
class PolyCurveCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(PolyCurveCmd)

public:
    // Edit kinds, which choose the description.
    enum : int
    {
        MoveNodes = 0,
        MoveSegment = 1,
        DeleteNode = 2,
        InsertNode = 3,
        CloseCurve = 4,
        BreakCurve = 5,
        BreakCurveAtSegment = 6,
        ChangeType = 7,
        ReverseCurves = 8
    };

    // No stored curve: the caller or a subclass sets it through SetEdit.
    explicit PolyCurveCmd(int kind);
    PolyCurveCmd(int kind, const V2DPolyCurve& curve);
    // A poly-curve of the one curve.
    PolyCurveCmd(int kind, const V2DCurve& curve);
    ~PolyCurveCmd() override;

    // The text of the edit kind; empty for kinds this class does not know.
    CString GetDescription(int maxLength) const override;
    // Both swap the stored curve with the object's: Redo only while the
    // object holds the other curve, Undo only while it holds the command's,
    // so that an Undo after a Do that failed before its swap changes nothing.
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // A new copy of the curve of the selection's single object, owned by
    // the caller; null when there is none.
    virtual V2DPolyCurve* GetCurve(Selection* selection);
    // Writes the curve into the selection's single object.
    virtual void SetCurve(Selection* selection, const V2DPolyCurve* curve);
    // Replaces the stored curve by a copy of the given one and the kind.
    virtual void SetEdit(int& kind, const V2DPolyCurve& curve);

    int GetEditKind() const { return m_nEditKind; }
    const V2DPolyCurve* GetStoredCurve() const { return m_pCurve.get(); }

protected:
    // Steps 1 to 4 of every swap: false, with nothing changed and no hint
    // sent, when the object has no curve to exchange.
    bool SwapCurve();
    // Whether the object holds the curve the command was made with.
    bool IsApplied() const { return m_bApplied; }

private:
    void SwapAndUpdate();

    int m_nEditKind;
    bool m_bApplied = false;
    std::unique_ptr<V2DPolyCurve> m_pCurve;
};
