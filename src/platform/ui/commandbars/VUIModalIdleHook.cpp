/*
 * Runs a handler each time the current thread's event dispatcher is about to wait.
 */
#include "platform/ui/commandbars/VUIModalIdleHook.h"

#include <QAbstractEventDispatcher>
#include <QThread>

VUIModalIdleHook::VUIModalIdleHook(std::function<void()> onIdle, QObject* parent)
    : QObject(parent), m_OnIdle(std::move(onIdle))
{
    // A thread without a dispatcher gets no connection, so the handler never runs there.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // An idle pass that posts work must not run itself again inside.
            if (m_bRunning || !m_OnIdle)
                return;
            // A handler that spins a nested event loop would bring the signal round again; the
            // flag turns that inner call away.
            m_bRunning = true;
            m_OnIdle();
            m_bRunning = false;
        });
}

VUIModalIdleHook::~VUIModalIdleHook() = default;
