#include "document/DocumentWorkLock.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QThread>

#include <chrono>

#include "platform/common/threads/UiEventWait.h"

namespace {

struct UiHold
{
    bool installed = false;
    bool held = false;
    bool aroundWaits = false;
    QMetaObject::Connection awake;
    QMetaObject::Connection aboutToBlock;
};

UiHold& TheUiHold()
{
    static UiHold hold;
    return hold;
}

void TakeUiHold()
{
    UiHold& hold = TheUiHold();
    if (hold.installed && !hold.held) {
        DocumentWorkLock::GetMutex().lock();
        hold.held = true;
    }
}

void GiveUiHoldBack()
{
    UiHold& hold = TheUiHold();
    // A nested loop (a modal dialog) sleeps in the middle of some work:
    // the documents stay the UI thread's.
    if (hold.held && QThread::currentThread()->loopLevel() <= 1) {
        hold.held = false;
        DocumentWorkLock::GetMutex().unlock();
    }
}

} // namespace

DocumentWorkLock::Mutex& DocumentWorkLock::GetMutex()
{
    static Mutex mutex;
    return mutex;
}

void DocumentWorkLock::InstallOnUiThread()
{
    UiHold& hold = TheUiHold();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (hold.installed || !dispatcher)
        return;
    hold.installed = true;
    // Given back only for the sleep itself: the dispatcher's "about to
    // block" comes before it handles the pass's events, and its "awake"
    // after them, so the handlers would run without the hold.
    hold.aroundWaits = UiEventWait::Install(&GiveUiHoldBack, &TakeUiHold);
    if (!hold.aroundWaits) {
        hold.awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, &TakeUiHold,
                                      Qt::DirectConnection);
        hold.aboutToBlock = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                             &GiveUiHoldBack, Qt::DirectConnection);
    }
    TakeUiHold();
}

bool DocumentWorkLock::IsInstalled()
{
    return TheUiHold().installed;
}

void DocumentWorkLock::Uninstall()
{
    UiHold& hold = TheUiHold();
    if (!hold.installed)
        return;
    if (hold.aroundWaits)
        UiEventWait::Uninstall();
    QObject::disconnect(hold.awake);
    QObject::disconnect(hold.aboutToBlock);
    if (hold.held)
        GetMutex().unlock();
    hold = UiHold();
}

DocumentWorkLock::Hold DocumentWorkLock::AcquireForWorker(const std::function<bool()>& giveUp)
{
    Mutex& mutex = GetMutex();
    while (!mutex.try_lock_for(std::chrono::milliseconds(20)))
        if (giveUp && giveUp())
            return {};
    Hold lock(mutex, std::adopt_lock);
    if (giveUp && giveUp())
        return {};
    return lock;
}
