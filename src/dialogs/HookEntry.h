#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QEvent;

// One message hook of customize mode: while it is set, every event of its
// kind on the user-interface thread is first offered to the owner's
// filter, which lets it pass (true) or swallows it (false).
class HookEntry
{
public:
    enum Kind
    {
        // Mouse buttons, moves and the wheel.
        Mouse,
        // Key presses and releases, and shortcuts.
        Keyboard,
        // Windows being activated, deactivated, shown or hidden.
        CallWindow
    };
    using Filter = std::function<bool(QObject* receiver, QEvent* event)>;

    HookEntry(Kind kind, Filter filter);
    ~HookEntry();
    HookEntry(const HookEntry&) = delete;
    HookEntry& operator=(const HookEntry&) = delete;

    // Installs the hook on the application (once); false when there is no
    // application to hook.
    bool Set();
    void Unhook();
    bool IsSet() const { return m_pHook != nullptr; }
    Kind GetKind() const { return m_kind; }
    // Whether the event is of the hook's kind.
    bool IsOfKind(const QEvent* event) const;

    // A negative code passes the event on without asking the filter;
    // otherwise the filter decides. 1: swallowed; 0: passed on.
    int Dispatch(int code, QObject* receiver, QEvent* event);

private:
    class Hook;

    Kind m_kind;
    Filter m_filter;
    std::unique_ptr<Hook> m_pHook;
};
