#pragma once

#include <chrono>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

// try_lock_for, seen by ThreadSanitizer too. The standard library waits on
// the steady clock through pthread_mutex_clocklock, which the ThreadSanitizer
// of Debian's GCC does not intercept: it would see only the unlock, report
// each one and miss the ordering the lock gives. Under it, the wait is
// announced as a try-lock of the same mutex; elsewhere this is try_lock_for.
template <class Mutex, class Rep, class Period>
bool TryLockFor(Mutex& mutex, const std::chrono::duration<Rep, Period>& timeout)
{
#if defined(__SANITIZE_THREAD__)
    void* const seen = mutex.native_handle();
    __tsan_mutex_pre_lock(seen, __tsan_mutex_try_lock);
    const bool locked = mutex.try_lock_for(timeout);
    __tsan_mutex_post_lock(seen, __tsan_mutex_try_lock | (locked ? 0u : __tsan_mutex_try_lock_failed), 0);
    return locked;
#else
    return mutex.try_lock_for(timeout);
#endif
}
