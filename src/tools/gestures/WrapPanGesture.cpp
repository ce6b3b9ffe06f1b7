#include "tools/gestures/WrapPanGesture.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/HideCmd.h"
#include "commands/ShowCmd.h"
#include "commands/TransformSelectionCmd.h"
#include "commands/WrapCmd.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/shape/IrregularWrapTool.h"

namespace {
constexpr UINT kPanCurveNodes = 1685;
constexpr int kPanKind = 9;
} // namespace

WrapPanGesture::WrapPanGesture(IrregularWrapTool& tool) : RestoringGesture(tool), m_tool(tool)
{
}

void WrapPanGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    V2DPolyCurve curves;
    if (!selection || !view || !m_tool.GetCurves(curves))
        return;
    const CPoint by = m_tool.GetCurrentPaperPoint() - m_tool.GetDragStart();
    const V2DLtGeneral move{V2DLtTranslate(by.x, by.y)};
    auto* transform = new TransformSelectionCmd(TransformSelectionCmd::Move, move, false);
    transform->SetReselect(false);
    if (preview) {
        Run(new WrapCmd(kPanKind, curves, move), false);
        Run(transform, false);
        return;
    }
    const Selection hidden(*selection);
    CmdTransaction transaction(view->GetDornelDoc(), LoadResString(kPanCurveNodes));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HideCmd(hidden)), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WrapCmd(kPanKind, curves, move)), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(transform), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ShowCmd(hidden)), selection);
}
