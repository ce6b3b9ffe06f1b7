#pragma once

#include <functional>
#include <mutex>

#include "document/DocumentWorkLockMutex.h"

// Who may read and change the open documents at a time: the UI thread
// whenever it is working, a background worker only while the UI thread
// waits for events in its outermost loop. Once installed, the UI thread
// takes the lock each time it wakes and gives it back before it sleeps;
// a worker holds it for one piece of work.
class DocumentWorkLock
{
public:
    // On the UI thread, with its event dispatcher running or about to.
    static void InstallOnUiThread();
    static bool IsInstalled();
    // Gives the UI thread's hold back and stops taking it (the program
    // ends, or a test is done with it).
    static void Uninstall();

    using Mutex = DocumentWorkLockMutex;
    using Hold = std::unique_lock<Mutex>;

    // For a worker: waits for the lock until giveUp answers true (asked
    // every few milliseconds); an empty lock when it gave up.
    static Hold AcquireForWorker(const std::function<bool()>& giveUp);

    static Mutex& GetMutex();
};
