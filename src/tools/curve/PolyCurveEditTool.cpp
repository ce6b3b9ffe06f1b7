/*
 * Feeds the curves of a single selected PolyCurveObject to the Bezier editing base class, fills
 * the context toolbar and offers targets for a dropped fill. The selection is looked up again by
 * dynamic_cast where it is needed, so no selection, or an object of another class, gives no curves
 * and no Fill or Both item.
 */
#include "tools/curve/PolyCurveEditTool.h"

#include "model/shapes/PolyCurveObject.h"
#include "tools/curve/FillMenuItems.h"

IMPLEMENT_DYNCREATE(PolyCurveEditTool, BezierEditTool)

namespace {

enum : UINT
{
    kApplyToBoth = 34396,
    kApplyToFill = 34397,
    kApplyToLine = 34399,
};

constexpr UINT kToolbar[] = {34123, 34127, 0,     34124, 34128, 0,     34133, 34130, 34132, 34134, 34131, 0,
                             34126, 34125, 34129, 0,     34796, 34797, 0,     34794, 0,     34795, 0,     34793,
                             34799, 34798};

} // namespace

PolyCurveEditTool::PolyCurveEditTool() = default;
PolyCurveEditTool::~PolyCurveEditTool() = default;

bool PolyCurveEditTool::GetCurves(V2DPolyCurve& out)
{
    const auto* curve = dynamic_cast<const PolyCurveObject*>(GetSingleSelectedObject());
    // out stays untouched on this path.
    if (!curve)
        return false;
    out = curve->GetPolyCurve();
    return true;
}

void PolyCurveEditTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

// The menu for a colour dropped on the curve: where it goes. Each item
// goes to the top, so the menu reads Both, Fill, Line, separator.
void PolyCurveEditTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    if (!menu || !IsFillForCurveItems(fill))
        return;
    InsertCurveFillItemAtTop(*menu, 0);
    InsertCurveFillItemAtTop(*menu, kApplyToLine);
    const auto* curve = dynamic_cast<const PolyCurveObject*>(GetSingleSelectedObject());
    // Without a closed curve only the separator and Line are inserted; with one, Fill and Both go
    // above them.
    if (curve && curve->HasClosedCurve()) {
        InsertCurveFillItemAtTop(*menu, kApplyToFill);
        InsertCurveFillItemAtTop(*menu, kApplyToBoth);
    }
}
