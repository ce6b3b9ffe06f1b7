#include "platform/ui/services/DropSourceEventFilter.h"

#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/common/clipboard/DropEffect.h"
#include "platform/ui/services/COleDropSource.h"

namespace {

// The modifiers once the key event has happened: a modifier key's own
// press or release is not yet in its event's modifiers on every desktop.
Qt::KeyboardModifiers ModifiersAfter(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers();
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (event.key()) {
    case Qt::Key_Shift:
        own = Qt::ShiftModifier;
        break;
    case Qt::Key_Control:
        own = Qt::ControlModifier;
        break;
    case Qt::Key_Alt:
        own = Qt::AltModifier;
        break;
    default:
        return modifiers;
    }
    if (event.type() == QEvent::KeyPress)
        modifiers |= own;
    else
        modifiers &= ~Qt::KeyboardModifiers(own);
    return modifiers;
}

} // namespace

DropSourceEventFilter::DropSourceEventFilter(COleDropSource* source, std::function<void()> cancel)
    : m_pSource(source), m_cancel(std::move(cancel))
{
    if (!m_cancel)
        m_cancel = [] { QDrag::cancel(); };
}

DropSourceEventFilter::~DropSourceEventFilter() = default;

bool DropSourceEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's drag reads its events at the window; widgets see them
    // again after it, and are not asked about twice.
    if (!m_pSource || m_bCancelled || !watched || !watched->isWindowType())
        return false;
    bool escape = false;
    bool release = false;
    DWORD keys = 0;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        escape = event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape;
        keys = DropEffect::KeyState(ModifiersAfter(*key), QGuiApplication::mouseButtons());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        release = event->type() == QEvent::MouseButtonRelease;
        keys = DropEffect::KeyState(mouse->modifiers(), mouse->buttons());
        break;
    }
    default:
        return false;
    }
    switch (m_pSource->QueryContinueDrag(escape, keys)) {
    case COleDropSource::CancelDrag:
        m_bCancelled = true;
        m_cancel();
        return true;
    case COleDropSource::Continue:
        // The desktop would end the drag on these; the source keeps it.
        return escape || release;
    default:
        return false;
    }
}
