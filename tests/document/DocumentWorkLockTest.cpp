#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <thread>

#include "document/DocumentWorkLock.h"

namespace {

struct Installed
{
    Installed() { DocumentWorkLock::InstallOnUiThread(); }
    ~Installed() { DocumentWorkLock::Uninstall(); }
};

// Whether another thread could take the documents just now.
bool FreeForAWorker()
{
    bool taken = false;
    std::thread worker([&] {
        taken = DocumentWorkLock::GetMutex().try_lock();
        if (taken)
            DocumentWorkLock::GetMutex().unlock();
    });
    worker.join();
    return taken;
}

} // namespace

// Timers, posted calls and window events are handled while the UI thread
// holds the documents, whichever way the dispatcher signals its waits.
TEST(DocumentWorkLock, WhatTheUiThreadHandlesItHandlesHoldingTheDocuments)
{
    const Installed installed;
    ASSERT_TRUE(DocumentWorkLock::IsInstalled());
    EXPECT_FALSE(FreeForAWorker());
    QEventLoop loop;
    int handled = 0;
    bool freeInATimer = true;
    bool freeInAPostedCall = true;
    QTimer::singleShot(20, &loop, [&] {
        freeInATimer = FreeForAWorker();
        if (++handled == 2)
            loop.quit();
    });
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            freeInAPostedCall = FreeForAWorker();
            if (++handled == 2)
                loop.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(handled, 2);
    EXPECT_FALSE(freeInATimer);
    EXPECT_FALSE(freeInAPostedCall);
}

// The UI thread's sleep is the worker's turn.
TEST(DocumentWorkLock, AWorkerTakesTheDocumentsWhileTheUiThreadSleeps)
{
    const Installed installed;
    QEventLoop loop;
    std::atomic<bool> worked{false};
    std::thread worker([&] {
        const DocumentWorkLock::Hold hold = DocumentWorkLock::AcquireForWorker([] { return false; });
        worked = hold.owns_lock();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    worker.join();
    EXPECT_TRUE(worked);
    EXPECT_FALSE(FreeForAWorker());
}
