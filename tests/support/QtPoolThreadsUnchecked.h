#pragma once

// Under ThreadSanitizer, the threads of Qt's global thread pool are left
// unchecked. Only Qt's own work runs on them (its smooth image scaling hands
// rows to the pool; the program's code never uses the pool), and the pool
// hands every job, its queue entry and its lambda over under QMutex and
// QSemaphore, which lock through futexes ThreadSanitizer cannot see, from
// places inside Qt that have no symbol to suppress by. So are the threads Qt
// starts for itself by name (the file model's gatherer, the D-Bus
// connection, the X event reader), for the same reason, and those the
// browser engine, GLib and the GL driver start for themselves. What the program's
// own threads do, through Qt's functions too, stays checked. Elsewhere this
// does nothing.

#if defined(__SANITIZE_THREAD__)
#define TESSARY_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSARY_TSAN_BUILD 1
#endif
#endif

#if defined(TESSARY_TSAN_BUILD)
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <cstdarg>
#include <cstddef>
#include <cstring>

extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace QtThreadsUnchecked {

// Threads Qt starts for itself and runs only its own work on, by the names
// they give themselves: the file model's gatherer reads the disc, the D-Bus
// connection (a desktop's theme and accessibility) talks to the bus, and the
// X connection's reader takes the display's events; each hands what it
// found over through Qt's own queues. The pool's threads too, by the name
// each gives itself as it starts: a program copy, which does not start them
// ahead (LeaveQtPoolThreadsUnchecked), leaves them unchecked so.
// Compared as the system keeps them, to their first 15 characters.
inline bool IsQtOwnThread(const char* name)
{
    constexpr std::size_t kKept = 15;
    if (!name)
        return false;
    for (const char* own : {"QFileInfoGatherer", "QDBusConnectionManager", "QXcbEventQueue", "Thread (pooled)"})
        if (std::strncmp(name, own, kKept) == 0)
            return true;
    return false;
}

// The browser engine's own threads (the preview window starts it), by the
// names the engine gives them: its I/O, network, GPU and task-pool threads
// run only the engine's code, which has no symbols and locks in ways
// ThreadSanitizer cannot see. The engine's work on the main thread stays
// checked.
inline bool IsBrowserEngineThread(const char* name)
{
    constexpr std::size_t kKept = 15;
    if (!name)
        return false;
    for (const char* own : {"Chrome_IOThread", "Chrome_InProcGpuThread", "Chrome_ChildIOThread", "NetworkService",
                            "ThreadPoolServiceThread", "ThreadPoolForegroundWorker", "ThreadPoolBackgroundWorker",
                            "ThreadPoolSingleThreadForegroundBlocking", "ThreadPoolSingleThreadSharedForeground",
                            "ThreadPoolSingleThreadSharedBackgroundBlocking", "CompositorTileWorker",
                            "VizCompositorThread", "GpuWatchdog", "inotify_reader"})
        if (std::strncmp(name, own, kKept) == 0)
            return true;
    return false;
}

// Threads the system libraries start for themselves: GIO's main-context and
// D-Bus workers (the desktop's file types) and the software GL driver's
// rasteriser threads, named "llvmpipe-" and a number. They run only their
// libraries' code, which hands memory over through futexes of its own.
inline bool IsSystemLibraryThread(const char* name)
{
    constexpr std::size_t kKept = 15;
    if (!name)
        return false;
    for (const char* own : {"gmain", "gdbus"})
        if (std::strncmp(name, own, kKept) == 0)
            return true;
    constexpr const char kRasteriser[] = "llvmpipe-";
    return std::strncmp(name, kRasteriser, sizeof kRasteriser - 1) == 0;
}

// On the thread itself, as it starts (before its first piece of work); the
// mark comes off as it finishes, as for the pool's threads.
inline void LeaveCurrentThreadUnchecked()
{
    __tsan_ignore_thread_begin();
    QObject::connect(QThread::currentThread(), &QThread::finished, [] { __tsan_ignore_thread_end(); });
}

// The same for a thread that is not Qt's: the mark comes off with the
// thread's own storage, as it ends. Marked once, however often it is named.
inline void LeaveCurrentForeignThreadUnchecked()
{
    struct Mark
    {
        Mark() { __tsan_ignore_thread_begin(); }
        ~Mark() { __tsan_ignore_thread_end(); }
    };
    thread_local Mark mark;
    (void)mark;
}

} // namespace QtThreadsUnchecked

// Qt names each thread it starts from the thread itself (prctl's
// PR_SET_NAME): the one moment code of ours runs on one of Qt's own threads
// before it works. Forwarded to the next prctl (the sanitizer's, then the
// C library's) in every case.
extern "C" inline int prctl(int option, ...) noexcept
{
    va_list arguments;
    va_start(arguments, option);
    const unsigned long a = va_arg(arguments, unsigned long);
    const unsigned long b = va_arg(arguments, unsigned long);
    const unsigned long c = va_arg(arguments, unsigned long);
    const unsigned long d = va_arg(arguments, unsigned long);
    va_end(arguments);
    using Next = int (*)(int, ...);
    static const Next next = reinterpret_cast<Next>(dlsym(RTLD_NEXT, "prctl"));
    const int result = next ? next(option, a, b, c, d) : -1;
    if (option == PR_SET_NAME && QtThreadsUnchecked::IsQtOwnThread(reinterpret_cast<const char*>(a)))
        QtThreadsUnchecked::LeaveCurrentThreadUnchecked();
    else if (option == PR_SET_NAME && QtThreadsUnchecked::IsBrowserEngineThread(reinterpret_cast<const char*>(a)))
        QtThreadsUnchecked::LeaveCurrentForeignThreadUnchecked();
    return result;
}

// GLib and the GL driver name their threads through pthread_setname_np,
// whose own call of prctl stays inside the C library. Forwarded likewise.
extern "C" inline int pthread_setname_np(pthread_t thread, const char* name) noexcept
{
    using Next = int (*)(pthread_t, const char*);
    static const Next next = reinterpret_cast<Next>(dlsym(RTLD_NEXT, "pthread_setname_np"));
    const int result = next ? next(thread, name) : -1;
    if (pthread_equal(thread, pthread_self()) && QtThreadsUnchecked::IsSystemLibraryThread(name))
        QtThreadsUnchecked::LeaveCurrentForeignThreadUnchecked();
    return result;
}

// Every thread the pool may use is started now, marked and kept: each job
// holds its thread until all have one. A thread that ended unchecked would
// itself be reported, so the mark comes off as the thread finishes.
inline void LeaveQtPoolThreadsUnchecked()
{
    // Kept in the program, so that Qt's own threads find it when they name
    // themselves.
    static int (*const volatile namer)(int, ...) noexcept = &prctl;
    static int (*const volatile threadNamer)(pthread_t, const char*) noexcept = &pthread_setname_np;
    (void)namer;
    (void)threadNamer;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    QSemaphore started, released, finished;
    for (int i = 0; i < threads; ++i)
        pool->start([&] {
            __tsan_ignore_thread_begin();
            QObject::connect(QThread::currentThread(), &QThread::finished, [] { __tsan_ignore_thread_end(); });
            started.release();
            released.acquire();
            finished.release();
        });
    started.acquire(threads);
    released.release(threads);
    finished.acquire(threads);
}
#else
inline void LeaveQtPoolThreadsUnchecked()
{
}
#endif
