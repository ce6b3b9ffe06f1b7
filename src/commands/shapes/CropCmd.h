#pragma once

#include <memory>

#include "commands/shapes/PolyCurveCmd.h"
#include "model/settings/ObjectPositions.h"
#include "platform/geom/V2DLtGeneral.h"

class V2DQuickShape;

// The curve command of cropping: its curve is the clip area (the crop
// outline) of the one selected object. Kinds 0 to 8 edit the outline's
// nodes and segments; the others keep the outline where it is on the page
// while the object is panned (9), scaled (10) or turned (12), or set the
// outline and the clip feather (11) or the feather alone (13). After every
// change the object's wrap outline and a picture's fit state follow the
// crop.
class CropCmd : public PolyCurveCmd
{
    DECLARE_DYNAMIC(CropCmd)

public:
    enum : int
    {
        PanCropped = 9,
        ScaleCropped = 10,
        SetCropAndFeather = 11,
        RotateCropped = 12,
        SetFeather = 13
    };

    CropCmd(int kind, const V2DPolyCurve& curve, int value);
    // Without a curve: the crop tools give it through SetEdit.
    CropCmd(int kind, int value);
    // The transform is the pan, scale or turn the tool gave the object, on
    // the page.
    CropCmd(int kind, const V2DPolyCurve& curve, const V2DLtGeneral& transform, int value);
    ~CropCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    V2DPolyCurve* GetCurve(Selection* selection) override;
    // Keeps whether the object's clip came from its wrap outline.
    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override;
    virtual void SetClipFeather(Selection* selection, int value);

private:
    // The fit flags and alignment the fit follow-up may change.
    struct FitState
    {
        bool noScale = false, stretch = false, min = false, max = false;
        int alignment = -1;
    };

    void RedoEdit();
    void UndoEdit();
    void RedoMoved();
    void RedoFeather(bool setCurve);
    void UndoRecorded();
    // The outline mapped by the inverse of the object's move, seen from the
    // object; false when there is nothing to map.
    bool MoveCropBack(DrawObject& object);
    static void WrapFollowUp(DrawObject& object);
    static void FitFollowUp(DrawObject& object);
    static FitState SaveFit(const DrawObject& object);
    static void RestoreFit(DrawObject& object, const FitState& state);

    V2DLtGeneral m_Transform;
    ObjectPositions m_Positions;
    int m_nValue = 0;
    // Kinds 0 to 8: what the edit changed beside the outline, for Undo, and
    // whether the edit is in place (a Do that failed before its swap leaves
    // nothing to swap back).
    std::unique_ptr<V2DQuickShape> m_pCropShape;
    FitState m_SavedFit;
    bool m_bEdited = false;
};
