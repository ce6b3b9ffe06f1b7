#include "tools/gestures/ParameterHandleGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/EditObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtGeneral.h"
#include "tools/SelectTool.h"
#include "tools/shape/ParameterHandles.h"
#include "tools/shape/QShapeEditTool.h"

namespace {
constexpr UINT kEditQuickShape = 2252;
constexpr LONG kHintObjectArea = 8;
constexpr LONG kHintTextWrap = 17;
} // namespace

ParameterHandleGesture::ParameterHandleGesture(SelectTool& tool, QuickShape& shape, int index)
    : DragGesture(tool), m_pShape(&shape), m_nIndex(index)
{
}

ParameterHandleGesture::~ParameterHandleGesture() = default;

QuickShape* ParameterHandleGesture::GetShape() const
{
    Selection* selection = GetSelection();
    return selection && selection->GetSingleObject() == m_pShape ? m_pShape : nullptr;
}

void ParameterHandleGesture::Start(UINT)
{
    QuickShape* shape = GetShape();
    if (!shape || m_nIndex < 0 || m_nIndex >= shape->GetParamCount())
        return;
    m_pBackup = std::make_unique<QuickShape>(*shape);
    m_working = shape->GetParam(m_nIndex);
    m_startBox = CRect(shape->GetBBox(true));
}

void ParameterHandleGesture::Redraw(QuickShape& shape)
{
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document)
        return;
    document->UpdateAllViews(nullptr, kHintObjectArea, &shape);
    Selection wrapped(document, &shape);
    document->UpdateAllViews(nullptr, kHintTextWrap, &wrapped);
    shape.InvalidatePreview(DrawObject::InvalidateDelay);
}

void ParameterHandleGesture::Step(UINT)
{
    QuickShape* shape = GetShape();
    TileEngine* engine = Engine();
    if (!shape || !m_pBackup || !engine)
        return;
    m_bMoved = true;
    CPoint point = Tool().GetCurrentPaperPoint();
    engine->GetInverseObjectTransform(shape, false).ApplyTo(static_cast<POINT&>(point));
    // From the shape's own rectangle onto its box (they differ by the line).
    CRect box(shape->GetBBox(true));
    box.NormalizeRect();
    const CSize size = shape->GetSize();
    if (size.cx > 0 && size.cy > 0) {
        point.x = box.left + LONG((long long)point.x * box.Width() / size.cx);
        point.y = box.top + LONG((long long)point.y * box.Height() / size.cy);
    }
    m_working.SetValue(ParameterHandles::ValueAt(m_working, box, point));
    if (m_working == shape->GetParam(m_nIndex))
        return;
    shape->SetParam(m_nIndex, m_working);
    Redraw(*shape);
}

void ParameterHandleGesture::Finish(UINT)
{
    QuickShape* shape = GetShape();
    if (!shape || !m_pBackup)
        return;
    if (!m_bMoved) {
        m_pBackup.reset();
        return;
    }
    auto* edited = new QuickShape(*shape);
    shape->CopyFromQuickShape(*m_pBackup);
    shape->InvalidateBounds(DrawObject::InvalidateDelay);
    m_pBackup.reset();
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(edited, shape, kEditQuickShape));
    command->Execute(GetSelection(), true);
}

void ParameterHandleGesture::Cancel()
{
    QuickShape* shape = GetShape();
    if (!shape || !m_pBackup)
        return;
    shape->CopyFromQuickShape(*m_pBackup);
    shape->InvalidateBounds(DrawObject::InvalidateDelay);
    m_pBackup.reset();
    Redraw(*shape);
}

void ParameterHandleGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (auto* tool = dynamic_cast<QShapeEditTool*>(&Tool()))
        tool->DrawHandle(surface, m_nIndex);
}
