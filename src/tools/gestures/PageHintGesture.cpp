/*
 * Drags a page hint by changing the live hint while m_pWorking keeps its state from the press.
 * Each step places the hint anew from that copy and the total offset, so rounding and snapping do
 * not add up. A set m_pWorking also marks a running gesture: without it Step, Finish and Cancel do
 * nothing.
 */
#include "tools/gestures/PageHintGesture.h"

#include <cstdlib>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/PageHintCmd.h"
#include "model/CPageHint.h"
#include "model/Spread.h"
#include "tools/shape/PageHintEditTool.h"

namespace {
constexpr int kMovePageHint = 3;
} // namespace

PageHintGesture::PageHintGesture(PageHintEditTool& tool, CPageHint& hint)
    : DragGesture(tool), m_tool(tool), m_pHint(&hint)
{
}

PageHintGesture::~PageHintGesture() = default;

CSize PageHintGesture::Offset() const
{
    const CPoint to = m_tool.GetDragPoint();
    const CPoint from = m_tool.GetDragStart();
    return CSize(to.x - from.x, to.y - from.y);
}

void PageHintGesture::Start(UINT)
{
    // The copy is taken before Prepare, which may already open or close the live hint.
    m_pWorking.reset(m_pHint->Clone(false));
    Prepare(*m_pHint);
    m_tool.RedrawHint(*m_pHint);
}

void PageHintGesture::Step(UINT)
{
    if (!m_pWorking)
        return;
    // Redrawn before and after the change, to cover both the old place and the new one.
    m_tool.RedrawHint(*m_pHint);
    Place(*m_pHint, *m_pWorking, Offset());
    m_tool.RedrawHint(*m_pHint);
}

void PageHintGesture::Finish(UINT)
{
    if (!m_pWorking)
        return;
    std::unique_ptr<CPageHint> working = std::move(m_pWorking);
    m_tool.RedrawHint(*m_pHint);
    const CSize offset = Offset();
    // The slack includes its limit and must hold on both axes. Small shifts made by Step are
    // undone before the click is handled.
    if (std::abs(offset.cx) <= PageHintEditTool::kClickSlack && std::abs(offset.cy) <= PageHintEditTool::kClickSlack) {
        m_pHint->CopyFrom(*working);
        Click(*m_pHint);
        m_tool.RedrawHint(*m_pHint);
    } else {
        Spread* spread = m_pHint->GetSpread();
        DornelView* view = View();
        DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
        const int index = spread ? spread->IndexOfPageHint(m_pHint) : -1;
        if (!spread || !document || index >= spread->GetPageHintCount()) {
            m_pHint->CopyFrom(*working);
        } else {
            // The dragged state is cloned before the hint returns to its state at the press; the
            // command then receives the clone, which also becomes the current hint.
            CPageHint* moved = m_pHint->Clone(false);
            m_pHint->SetOpen(false);
            m_pHint->CopyFrom(*working);
            m_tool.m_pCurrentHint = moved;
            m_tool.m_pHintUnderPointer = nullptr;
            CmdTransaction transaction(document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new PageHintCmd(kMovePageHint, spread, moved, index)));
            m_tool.RedrawHint(*moved);
        }
    }
    if (ForgetsHint()) {
        m_tool.m_pCurrentHint = nullptr;
        m_tool.ChooseToolForSelection();
    }
}

void PageHintGesture::Cancel()
{
    if (!m_pWorking)
        return;
    m_tool.RedrawHint(*m_pHint);
    const bool open = m_pWorking->GetWindowState() != 0;
    m_pHint->CopyFrom(*m_pWorking);
    if (open || !ForgetsHint())
        m_pHint->SetOpen(true);
    m_pWorking.reset();
    m_tool.RedrawHint(*m_pHint);
}
