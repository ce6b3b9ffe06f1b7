#include "tools/gestures/PickGesture.h"

#include <QWidget>

#include "app/view/DornelView.h"
#include "platform/gdi/CColour.h"
#include "tools/MouseTool.h"
#include "tools/picture/ColourPicker.h"

namespace {
// The live colour under the pointer, sent to the view and on from there.
constexpr LONG kHintPreviewColour = 52;
} // namespace

PickGesture::PickGesture(MouseTool& tool, ColourPicker& picker) : DragGesture(tool), m_picker(picker)
{
}

void PickGesture::Start(UINT)
{
    DornelView* view = View();
    m_picker.Begin(view ? view->viewport() : nullptr);
    SampleAtPaper(Mouse().GetDragPoint());
}

void PickGesture::Step(UINT)
{
    SampleAtPaper(Mouse().GetDragPoint());
}

void PickGesture::Finish(UINT)
{
    SampleAtPaper(Mouse().GetDragPoint());
}

void PickGesture::Cancel()
{
    m_picker.End();
}

bool PickGesture::SampleAtPaper(const CPoint& paper)
{
    DornelView* view = View();
    if (!view)
        return false;
    const CPoint client = view->PaperToClient(paper);
    return SampleAtScreen(view->viewport()->mapToGlobal(QPoint(client.x, client.y)));
}

bool PickGesture::SampleAtScreen(const QPoint& screen)
{
    if (!m_picker.IsRunning())
        return false;
    m_picker.SampleAt(screen);
    const VorelGDI::CColour* picked = m_picker.GetPicked();
    if (!picked)
        return false;
    if (DornelView* view = View())
        view->OnUpdate(nullptr, kHintPreviewColour, const_cast<VorelGDI::CColour*>(picked));
    return true;
}
