/*
 * Wraps the poll function of glib's default main context, so that a pair of callbacks runs around
 * the waits of the thread that installed them. Install puts its callbacks and the former poll
 * function into one process-wide hook; glib then calls the wrapper, which passes each poll on to
 * that former function. Uninstall undoes both.
 */
#include "platform/common/threads/UiEventWait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <glib.h>

namespace {

struct Hook
{
    bool installed = false;
    GPollFunc previous = nullptr;
    QThread* thread = nullptr;
    std::function<void()> beforeWait;
    std::function<void()> afterWait;
};

Hook& TheHook()
{
    static Hook hook;
    return hook;
}

gint PollAroundTheWait(GPollFD* fds, guint count, gint timeout)
{
    Hook& hook = TheHook();
    // A look without waiting, or another thread iterating the context,
    // is no sleep of the UI thread.
    if (timeout == 0 || !hook.installed || QThread::currentThread() != hook.thread)
        return hook.previous(fds, count, timeout);
    if (hook.beforeWait)
        hook.beforeWait();
    const gint ready = hook.previous(fds, count, timeout);
    if (hook.afterWait)
        hook.afterWait();
    return ready;
}

} // namespace

bool UiEventWait::Install(std::function<void()> beforeWait, std::function<void()> afterWait)
{
    Hook& hook = TheHook();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (hook.installed || !dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
        return false;
    GMainContext* context = g_main_context_default();
    hook.previous = g_main_context_get_poll_func(context);
    // Install takes the calling thread for the UI thread; polls from other threads pass through
    // without callbacks.
    hook.thread = QThread::currentThread();
    hook.beforeWait = std::move(beforeWait);
    hook.afterWait = std::move(afterWait);
    hook.installed = true;
    // Swapped in last, since the wrapper reads the hook filled above.
    g_main_context_set_poll_func(context, &PollAroundTheWait);
    return true;
}

void UiEventWait::Uninstall()
{
    Hook& hook = TheHook();
    if (!hook.installed)
        return;
    // Restored before the hook is emptied: the wrapper could not forward a poll once the former
    // function is gone.
    g_main_context_set_poll_func(g_main_context_default(), hook.previous);
    hook = Hook();
}
