/*
 * Samples the colour under the pointer at the press, at each step and at the release, turning the
 * paper point into client pixels and then a screen point for the picker. Only Cancel ends the pick
 * here; after Finish it is still open.
 */
#include "tools/gestures/PickGesture.h"

#include <QWidget>

#include "app/view/DornelView.h"
#include "tools/MouseTool.h"
#include "tools/picture/ColourPicker.h"

PickGesture::PickGesture(MouseTool& tool, ColourPicker& picker) : DragGesture(tool), m_picker(picker)
{
}

void PickGesture::Start(UINT)
{
    DornelView* view = View();
    // Without a view the pick begins with a null widget, and SampleAtPaper returns false.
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
    return m_picker.SampleForView(screen, View());
}
