/*
 * Feeds application events of one chosen kind to a filter function. Set installs a private QObject
 * on the application; its eventFilter checks the kind, calls Dispatch, and turns a result of 1
 * into Qt's stop signal. Unhook undoes this, and the destructor relies on it.
 */
#include "dialogs/HookEntry.h"

#include <QCoreApplication>
#include <QEvent>

// The application's event filter that stands for the hook.
class HookEntry::Hook : public QObject
{
public:
    explicit Hook(HookEntry& entry) : m_entry(entry) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true makes Qt drop the event; the kind test comes first, so the filter
        // function isn't called for other events.
        return m_entry.IsOfKind(event) && m_entry.Dispatch(0, watched, event) == 1;
    }

private:
    HookEntry& m_entry;
};

HookEntry::HookEntry(Kind kind, Filter filter) : m_kind(kind), m_filter(std::move(filter)) {}

HookEntry::~HookEntry()
{
    Unhook();
}

bool HookEntry::Set()
{
    if (m_pHook)
        return true;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    m_pHook = std::make_unique<Hook>(*this);
    application->installEventFilter(m_pHook.get());
    return true;
}

void HookEntry::Unhook()
{
    if (!m_pHook)
        return;
    // The application may be gone by now; the hook object is still released below.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(m_pHook.get());
    m_pHook.reset();
}

bool HookEntry::IsOfKind(const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return m_kind == Mouse;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return m_kind == Keyboard;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Show:
    case QEvent::Hide:
        return m_kind == CallWindow;
    default:
        return false;
    }
}

int HookEntry::Dispatch(int code, QObject* receiver, QEvent* event)
{
    // An empty filter counts as consent, so the event passes.
    if (code < 0 || !m_filter || m_filter(receiver, event))
        return 0;
    return 1;
}
