/*
 * Chooses the cursor shown during a drag that began in a page view. GiveFeedback compares the
 * remembered view with the one holding the keyboard focus, then asks that view's tool and drop
 * target whether the drag is still theirs; if so the tool sets the cursor, otherwise the base
 * class answers.
 */
#include "app/view/DornelDropSource.h"

#include <QApplication>
#include <QWidget>

#include "app/Tool.h"
#include "app/view/DornelDropTarget.h"
#include "app/view/DornelView.h"

IMPLEMENT_DYNAMIC(DornelDropSource, COleDropSource)

namespace {

// The page view holding the keyboard focus, if any.
DornelView* FocusedView()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (auto* view = dynamic_cast<DornelView*>(widget))
            return view;
    return nullptr;
}

} // namespace

DornelDropSource::DornelDropSource(DornelView* view) : m_pView(view)
{
}

DornelDropSource::~DornelDropSource() = default;

DornelView* DornelDropSource::GetView() const
{
    return m_pView.data();
}

COleDropSource::Answer DornelDropSource::QueryContinueDrag(bool escapePressed, DWORD keyState)
{
    return COleDropSource::QueryContinueDrag(escapePressed, keyState);
}

COleDropSource::Answer DornelDropSource::GiveFeedback(DROPEFFECT effect)
{
    DornelView* focused = FocusedView();
    // The pointer is a QPointer, so it also reads null once its view is destroyed; the focused
    // view then takes its place.
    if (!m_pView && focused)
        m_pView = focused;
    if (focused && focused == m_pView) {
        Tool* tool = m_pView->GetCurrentTool();
        const DornelDropTarget* target = m_pView->GetDropTarget();
        if (tool && tool->IsDragging() && target && target->IsDragOver()) {
            tool->UpdateCursor();
            return Continue;
        }
    }
    return COleDropSource::GiveFeedback(effect);
}
