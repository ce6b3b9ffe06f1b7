/*
 * Turns Qt's drag events on one widget into calls of the target's virtual methods. An event filter
 * catches the events, attaches their data, asks the target for an effect, limits that to what the
 * source allows and answers Qt. The effect of the last enter or move is remembered and decides
 * what a drop does. Register ties the filter to a window and Revoke unties it.
 */
#include "platform/ui/services/COleDropTarget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPointer>
#include <QWidget>

#include "platform/common/clipboard/COleDataObject.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace {

CPoint PointOf(const QDropEvent& event)
{
    const QPoint p = event.position().toPoint();
    return CPoint(p.x(), p.y());
}

// Takes the effect only when the drag allows it.
DROPEFFECT Allowed(DROPEFFECT effect, const QDropEvent& event)
{
    // A target that answers copy and move gets only copy if the source permits only copying. The
    // scroll flag is dropped since it is no drop action.
    return effect & DropEffect::FromActions(event.possibleActions()) & ~DROPEFFECT_SCROLL;
}

void Answer(QDropEvent& event, DROPEFFECT effect)
{
    if (effect == DROPEFFECT_NONE) {
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
        return;
    }
    event.setDropAction(DropEffect::ToAction(effect));
    event.accept();
}

} // namespace

class COleDropTarget::EventFilter : public QObject
{
public:
    explicit EventFilter(COleDropTarget* target) : m_pTarget(target) {}

    QPointer<QWidget> m_pWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window is held by a QPointer, which turns null when the widget is destroyed.
        if (watched != m_pWindow)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            m_data.Attach(drag->mimeData());
            // Stored for the drop, which does not ask for the effect again.
            m_lastEffect = Allowed(m_pTarget->OnDragEnter(m_pWindow, &m_data, KeyState(*drag), PointOf(*drag)), *drag);
            Answer(*drag, m_lastEffect);
            // The moves must keep coming even where nothing can be dropped,
            // so that the feedback follows the pointer.
            drag->accept();
            return true;
        }
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            m_data.Attach(drag->mimeData());
            m_lastEffect = Allowed(m_pTarget->OnDragOver(m_pWindow, &m_data, KeyState(*drag), PointOf(*drag)), *drag);
            Answer(*drag, m_lastEffect);
            return true;
        }
        case QEvent::DragLeave:
            m_pTarget->OnDragLeave(m_pWindow);
            // The mime data belongs to the drag, so it is let go as soon as the drag has left.
            m_data.Release();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            m_data.Attach(drop->mimeData());
            const DROPEFFECT effect = m_lastEffect;
            if (effect == DROPEFFECT_NONE) {
                // A drop on a place that refused it ends as a leave, so the target can still
                // remove its drag feedback.
                m_pTarget->OnDragLeave(m_pWindow);
                Answer(*drop, DROPEFFECT_NONE);
            } else {
                const DROPEFFECT list = DropEffect::FromActions(drop->possibleActions());
                DROPEFFECT done = m_pTarget->OnDropEx(m_pWindow, &m_data, effect, list, PointOf(*drop));
                // The value -1 means that OnDropEx did not handle the drop, and only then is
                // OnDrop asked; its true stands for the whole remembered effect.
                if (done == DROPEFFECT(-1))
                    done = m_pTarget->OnDrop(m_pWindow, &m_data, effect, PointOf(*drop)) ? effect : DROPEFFECT_NONE;
                // An effect outside the source's list becomes none, and the drop is then ignored.
                Answer(*drop, done & list);
            }
            m_data.Release();
            m_lastEffect = DROPEFFECT_NONE;
            return true;
        }
        default:
            return false;
        }
    }

private:
    static DWORD KeyState(const QDropEvent& event) { return DropEffect::KeyState(event.modifiers(), event.buttons()); }

    COleDropTarget* m_pTarget;
    COleDataObject m_data;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};

COleDropTarget::COleDropTarget() : m_pFilter(std::make_unique<EventFilter>(this)) {}

COleDropTarget::~COleDropTarget()
{
    // Has to run while the filter still exists, since m_pFilter is destroyed after this body.
    Revoke();
}

bool COleDropTarget::Register(QWidget* window)
{
    // One target serves one window at a time: a second call fails until Revoke, or until the
    // window is destroyed and the QPointer is null.
    if (!window || m_pFilter->m_pWindow)
        return false;
    m_pFilter->m_pWindow = window;
    window->setAcceptDrops(true);
    window->installEventFilter(m_pFilter.get());
    return true;
}

void COleDropTarget::Revoke()
{
    if (QWidget* window = m_pFilter->m_pWindow) {
        window->removeEventFilter(m_pFilter.get());
        window->setAcceptDrops(false);
    }
    m_pFilter->m_pWindow = nullptr;
}

QWidget* COleDropTarget::GetWindow() const
{
    return m_pFilter->m_pWindow;
}

DROPEFFECT COleDropTarget::OnDragEnter(QWidget*, COleDataObject*, DWORD, CPoint)
{
    // The defaults refuse everything. A derived class must override OnDragOver as well as
    // OnDragEnter, because each move replaces the remembered effect.
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(QWidget*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(QWidget*) {}

bool COleDropTarget::OnDrop(QWidget*, COleDataObject*, DROPEFFECT, CPoint)
{
    return false;
}

DROPEFFECT COleDropTarget::OnDropEx(QWidget*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return DROPEFFECT(-1);
}
