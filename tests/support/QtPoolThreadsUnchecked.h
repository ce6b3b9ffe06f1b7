#pragma once

// Under ThreadSanitizer, the threads of Qt's global thread pool are left
// unchecked. Only Qt's own work runs on them (its smooth image scaling hands
// rows to the pool; the program's code never uses the pool), and the pool
// hands every job, its queue entry and its lambda over under QMutex and
// QSemaphore, which lock through futexes ThreadSanitizer cannot see, from
// places inside Qt that have no symbol to suppress by. What the program's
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

extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

// Every thread the pool may use is started now, marked and kept: each job
// holds its thread until all have one. A thread that ended unchecked would
// itself be reported, so the mark comes off as the thread finishes.
inline void LeaveQtPoolThreadsUnchecked()
{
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
