#pragma once

#include "commands/shapes/PolyCurveCmd.h"
#include "model/settings/ObjectPositions.h"
#include "platform/geom/V2DLtGeneral.h"

// An edit of the single selected object's text-wrap curve made with the
// wrap-outline tool. Node edits swap the curve like any curve edit; a pan
// of the whole curve maps the stored curve back through the move and puts
// the object's state back on Undo. An object cropped to its wrap outline
// has its crop follow the curve.
class WrapCmd : public PolyCurveCmd
{
    DECLARE_DYNAMIC(WrapCmd)

public:
    // The whole wrap curve moved by the matrix.
    static constexpr int PanCurve = 9;

    WrapCmd(int kind, const V2DPolyCurve& curve);
    WrapCmd(int kind, const V2DPolyCurve& curve, const V2DLtGeneral& matrix);
    ~WrapCmd() override;

    // "Pan Curve Nodes" for a pan, otherwise the curve edit's text.
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

    // A copy of the single object's wrap curve; null without one object or
    // when it wraps no text (its curve is empty).
    V2DPolyCurve* GetCurve(Selection* selection) override;
    // The curve becomes the object's wrap curve, custom unless it is the
    // computed curve an edit replaced; an empty curve is ignored.
    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override;

private:
    void RedoPan();
    void UndoPan();
    // The clip area of an object cropped to its wrap outline becomes the
    // wrap curve.
    void FollowCrop(bool sendHints);

    V2DLtGeneral m_Matrix;
    ObjectPositions m_Positions;
    // What the snapshots leave out and a pan changes.
    bool m_bWasCustom = false;
    bool m_bClipWasFromWrap = false;
    bool m_bPanned = false;
    // Whether the outline is custom with the curve SetCurve puts in.
    bool m_bCurveCustom = true;
};
