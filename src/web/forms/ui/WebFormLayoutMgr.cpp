/*
 * Arranges a form's controls and labels, then sizes the form around them. LayoutAll works out the
 * whole arrangement anew, while PlaceNew places just the newly created objects, in rows below the
 * present content. Both leave their extent in m_nRowWidth and m_nTotalHeight, which FitForm turns
 * into the form's size, and both end with OrderObjects. Neither does anything until IsReady holds.
 */
#include "web/forms/ui/WebFormLayoutMgr.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormSizeVisitor.h"
#include "web/forms/ui/WebFormWizVisitor.h"

IMPLEMENT_DYNCREATE(WebFormLayoutMgr, WebFormLayoutMgrBase)

namespace {

constexpr int kSchema = 1;
constexpr int S = WebFormLayoutMgrBase::kSpacing;

CSize BoxSize(DrawObject& object)
{
    const CRect box(object.GetBBox(true));
    return CSize(box.Width(), box.Height());
}

} // namespace

void WebFormLayoutMgr::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    WebFormLayoutMgrBase::Serialize(ar);
}

void WebFormLayoutMgr::Setup(DornelDoc* document, CmdTransaction* transaction, DrawObject* form)
{
    WebFormLayoutMgrBase::Setup(document, transaction, form);
    // Drops the positions left from a form handled earlier by the same manager.
    ResetFlow();
}

void WebFormLayoutMgr::ResetFlow()
{
    m_nX = S;
    m_nY = S;
    m_nRowWidth = S;
    m_nTotalHeight = S;
    m_nRowHeight = 0;
    m_nWidestLabel = 0;
    m_nWidestControl = 0;
}

// m_nX and m_nY hold the next free corner. If S were 10, a 100 by 20 item after a reset gets (10,
// 10, 110, 30) and widens the row to 110; a 40 by 30 item after it would end at 160, so it wraps
// to (10, 40, 50, 70). m_nTotalHeight is left for the caller to update.
CRect WebFormLayoutMgr::FlowPlace(const CSize& size)
{
    const int w = size.cx;
    const int h = size.cy;
    // A wide item stays on the current row, widening it.
    if (w + S > m_nRowWidth)
        m_nRowWidth = m_nX + w;
    if (m_nX + w > m_nRowWidth) {
        m_nX = S;
        m_nY += m_nRowHeight + S;
        m_nRowHeight = 0;
    }
    const CRect rect(m_nX, m_nY, m_nX + w, m_nY + h);
    m_nX += w + S;
    m_nRowHeight = std::max(m_nRowHeight, h);
    return rect;
}

CSize WebFormLayoutMgr::GetFlowSize() const
{
    // The stored extents leave out the right and bottom margins, which are added here.
    return CSize(m_nRowWidth + S, m_nTotalHeight + S);
}

void WebFormLayoutMgr::FitForm()
{
    SizeForm(GetFlowSize());
}

void WebFormLayoutMgr::LayoutAll()
{
    if (!IsReady())
        return;
    WebFormWizVisitor visitor;
    visitor.Collect(GetForm());
    const int n = visitor.GetCount();
    const auto& locations = visitor.GetLocations();
    const auto& labels = visitor.GetLabels();

    // Counts back from the end and stops at a labelled item, at one that is no button, or at the
    // limit of two; of three closing buttons the first therefore keeps a row of its own.
    int trailing = 0;
    for (int i = n - 1; i >= 0 && trailing < kMostTrailingButtons; --i) {
        if (labels[i] || !dynamic_cast<WebFormButtonObject*>(locations[i].GetDrawObject()))
            break;
        ++trailing;
    }
    const int mainRows = n - trailing;

    std::vector<CSize> labelSizes(n, CSize(0, 0));
    bool anyLabel = false;
    m_nWidestLabel = 0;
    m_nWidestControl = 0;
    for (int i = 0; i < mainRows; ++i) {
        if (labels[i]) {
            anyLabel = true;
            labelSizes[i] = MeasureText(labels[i]);
            m_nWidestLabel = std::max<int>(m_nWidestLabel, labelSizes[i].cx);
        }
        if (DrawObject* control = locations[i].GetDrawObject())
            m_nWidestControl = std::max<int>(m_nWidestControl, std::max<int>(BoxSize(*control).cx, kMinControlWidth));
    }
    // Labels start at S, so the widest one leaves a gap of 2 * S before the controls: if S were 10
    // and that label 50 wide, it would end at 60 and the controls start at 80.
    const int column = anyLabel ? m_nWidestLabel + 3 * S : S;
    int y = S;
    for (int i = 0; i < mainRows; ++i) {
        if (labels[i])
            PlaceObject(labels[i], CRect(CPoint(S, y), labelSizes[i]));
        DrawObject* control = locations[i].GetDrawObject();
        if (!control)
            continue;
        const CSize size = BoxSize(*control);
        if (locations[i].GetPageObject())
            PlaceObject(control, CRect(column, y, column + std::max<int>(size.cx, kMinControlWidth), y + size.cy));
        // The row's height counts even if GetPageObject gave null and the control was not moved.
        y += size.cy + S;
    }
    int x = S;
    int bottom = y;
    for (int i = mainRows; i < n; ++i) {
        DrawObject* button = locations[i].GetPageObject();
        if (!button)
            continue;
        const CSize size = BoxSize(*button);
        const int width = std::max<int>(size.cx, kMinControlWidth);
        PlaceObject(button, CRect(x, y, x + width, y + size.cy));
        x += width + S;
        bottom = std::max(bottom, y + static_cast<int>(size.cy));
    }
    m_nRowWidth = std::max(column + m_nWidestControl, x);
    m_nTotalHeight = bottom + S;
    FitForm();
    OrderObjects();
}

void WebFormLayoutMgr::PlaceNew()
{
    if (!IsReady())
        return;
    ResetFlow();
    const CSize present = BoxSize(*GetForm());
    // Takes off the margin that GetFlowSize adds back, so the form never ends up smaller than it
    // is now.
    m_nRowWidth = present.cx - S;
    m_nTotalHeight = present.cy - S;
    WebFormWizVisitor visitor;
    visitor.Collect(GetForm());
    for (int i = 0; i < visitor.GetCount(); ++i) {
        // Each pair starts a row of its own at the bottom; if neither part is new, m_nRowHeight
        // stays 0 and the height does not change.
        m_nX = S;
        m_nY = m_nTotalHeight;
        m_nRowHeight = 0;
        if (Frame* label = visitor.GetLabels()[i]; label && IsCreated(label))
            PlaceObject(label, FlowPlace(MeasureText(label)));
        if (DrawObject* control = visitor.GetLocations()[i].GetDrawObject(); control && IsCreated(control)) {
            const CSize size = BoxSize(*control);
            PlaceObject(control, FlowPlace(CSize(std::max<int>(size.cx, kMinControlWidth), size.cy)));
        }
        m_nTotalHeight = m_nY + m_nRowHeight;
    }
    WebFormSizeVisitor bounds;
    bounds.Walk(GetForm());
    const CRect& reach = bounds.GetRect();
    if (!reach.IsRectEmpty()) {
        m_nRowWidth = std::max<int>(m_nRowWidth, reach.right);
        m_nTotalHeight = std::max<int>(m_nTotalHeight, reach.bottom);
    }
    FitForm();
    OrderObjects();
}

void WebFormLayoutMgr::OrderObjects()
{
    if (!GetForm())
        return;
    // Each object brought to the front lands above the earlier ones, so the stacking follows the
    // collected order, with a label just beneath its control.
    WebFormWizVisitor visitor;
    visitor.Collect(GetForm());
    for (int i = 0; i < visitor.GetCount(); ++i) {
        DrawObject* control = visitor.GetLocations()[i].GetPageObject();
        if (!control)
            continue;
        if (Frame* label = visitor.GetLabels()[i])
            BringToFront(label);
        BringToFront(control);
    }
}
