#pragma once

#include "commands/SelectionCmd.h"
#include "model/commands/Connections.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtGeneral.h"

class DrawObject;
class HotSpot;

// Reshapes the selected hot spot to the outline of the other selected
// object and puts it where that object stands, on top of its spread's last
// layer. Undo gives the hot spot its polygon, transform and place back.
class HotSpotToShapeCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(HotSpotToShapeCmd)

public:
    HotSpotToShapeCmd();
    ~HotSpotToShapeCmd() override;

    // "HotSpot To Shape".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The hot spot and the other object of a selection of two, in either
    // order; false for any other selection.
    static bool FindPair(const Selection& selection, HotSpot*& hotSpot, DrawObject*& shape);
    // The object's outline as one polygon in its own units, without a
    // repeated closing point.
    static V2DArrayPoint OutlineOf(DrawObject& shape);

private:
    V2DArrayPoint m_savedPolygon;
    V2DLtGeneral m_savedTransform;
    Connections m_connections;
};
