#include "document/DocumentWorkLock.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QThread>

#include <chrono>

#include "platform/mfc/TimedLock.h"

namespace {

struct UiHold
{
    bool installed = false;
    bool held = false;
    QMetaObject::Connection awake;
    QMetaObject::Connection aboutToBlock;
};

UiHold& Hold()
{
    static UiHold hold;
    return hold;
}

void TakeUiHold()
{
    UiHold& hold = Hold();
    if (hold.installed && !hold.held) {
        DocumentWorkLock::GetMutex().lock();
        hold.held = true;
    }
}

void GiveUiHoldBack()
{
    UiHold& hold = Hold();
    // A nested loop (a modal dialog) sleeps in the middle of some work:
    // the documents stay the UI thread's.
    if (hold.held && QThread::currentThread()->loopLevel() <= 1) {
        hold.held = false;
        DocumentWorkLock::GetMutex().unlock();
    }
}

} // namespace

std::recursive_timed_mutex& DocumentWorkLock::GetMutex()
{
    static std::recursive_timed_mutex mutex;
    return mutex;
}

void DocumentWorkLock::InstallOnUiThread()
{
    UiHold& hold = Hold();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (hold.installed || !dispatcher)
        return;
    hold.installed = true;
    hold.awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, &TakeUiHold,
                                  Qt::DirectConnection);
    hold.aboutToBlock = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                         &GiveUiHoldBack, Qt::DirectConnection);
    TakeUiHold();
}

bool DocumentWorkLock::IsInstalled()
{
    return Hold().installed;
}

void DocumentWorkLock::Uninstall()
{
    UiHold& hold = Hold();
    if (!hold.installed)
        return;
    QObject::disconnect(hold.awake);
    QObject::disconnect(hold.aboutToBlock);
    if (hold.held)
        GetMutex().unlock();
    hold = UiHold();
}

std::unique_lock<std::recursive_timed_mutex> DocumentWorkLock::AcquireForWorker(const std::function<bool()>& giveUp)
{
    std::recursive_timed_mutex& mutex = GetMutex();
    while (!TryLockFor(mutex, std::chrono::milliseconds(20)))
        if (giveUp && giveUp())
            return {};
    std::unique_lock<std::recursive_timed_mutex> lock(mutex, std::adopt_lock);
    if (giveUp && giveUp())
        return {};
    return lock;
}
