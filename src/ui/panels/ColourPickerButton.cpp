/*
 * Turns a press on the button into either an ordinary click or a drag that samples the screen. The
 * press handler notes that the left button is held, the move handler starts a pick once the
 * pointer leaves the button's rectangle and feeds further moves to the view's sampler, and the
 * release handler ends it. The view is fetched anew in each step, so a pick copes with the view
 * going away halfway.
 */
#include "ui/panels/ColourPickerButton.h"

#include <QMouseEvent>

#include "model/IColourSampler.h"
#include "model/IDornelView.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

namespace {

constexpr const char* kPickerTool = "ColourPickerTool";

CPoint ScreenPoint(const QMouseEvent& event)
{
    const QPoint at = event.globalPosition().toPoint();
    return CPoint(at.x(), at.y());
}

} // namespace

ColourPickerButton::ColourPickerButton(std::function<IDornelView*()> view, QWidget* parent)
    : FlexiDlgButton(StylePlain, parent), m_view(std::move(view))
{
}

bool ColourPickerButton::IsPickerCurrent() const
{
    // Both an empty callback and a callback returning null count as having no view.
    IDornelView* view = m_view ? m_view() : nullptr;
    const CRuntimeClass* picker = CRuntimeClass::FromName(kPickerTool);
    return view && picker && view->IsCurrentToolOfClass(picker);
}

bool ColourPickerButton::MakePickerCurrent()
{
    IDornelView* view = m_view ? m_view() : nullptr;
    const CRuntimeClass* picker = CRuntimeClass::FromName(kPickerTool);
    if (!view || !picker)
        return false;
    // This must return before the return tool is set: the current tool is now the picker, which
    // would otherwise be told to hand back to itself.
    if (view->IsCurrentToolOfClass(picker))
        return true;
    // The tool the picker hands back to stays active meanwhile.
    Tool* previous = view->GetCurrentTool();
    view->SetCurrentToolByClass(picker, false, true);
    IColourSampler* sampler = view->GetColourSampler();
    if (!sampler)
        return false;
    sampler->SetReturnTool(previous);
    return true;
}

void ColourPickerButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bHeld = true;
    FlexiDlgButton::mousePressEvent(event);
}

void ColourPickerButton::mouseMoveEvent(QMouseEvent* event)
{
    IDornelView* view = m_view ? m_view() : nullptr;
    if (!m_bSampling) {
        const bool outside = !rect().contains(event->position().toPoint());
        // A drag starts no pick while the picker is already the tool; such moves stay ordinary
        // button moves.
        if (!m_bHeld || !outside || !view || IsPickerCurrent()) {
            FlexiDlgButton::mouseMoveEvent(event);
            return;
        }
        // Out of the button with the press held: the pick starts.
        IColourSampler* sampler = MakePickerCurrent() ? view->GetColourSampler() : nullptr;
        if (!sampler)
            return;
        setCursor(CXTPCursorManager::LoadCursorW(kPickCursor));
        sampler->StartSampling();
        m_bSampling = true;
    }
    if (IColourSampler* sampler = view ? view->GetColourSampler() : nullptr; sampler && sampler->IsSampling())
        sampler->SampleAtScreen(ScreenPoint(*event));
}

void ColourPickerButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bHeld = false;
    if (!m_bSampling || event->button() != Qt::LeftButton) {
        FlexiDlgButton::mouseReleaseEvent(event);
        return;
    }
    // The button's own state is reset before the view is asked for, so a vanished view cannot
    // leave it pressed with the pick cursor.
    m_bSampling = false;
    // This release is not passed to the base class, so the pressed look has to be taken off here.
    setDown(false);
    unsetCursor();
    IDornelView* view = m_view ? m_view() : nullptr;
    if (IColourSampler* sampler = view ? view->GetColourSampler() : nullptr; sampler && sampler->IsSampling())
        sampler->FinishSampling(ScreenPoint(*event));
    update();
}
