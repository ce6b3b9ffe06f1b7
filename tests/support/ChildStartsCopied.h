#pragma once

// Under ThreadSanitizer, a child process is started with its own copy of the
// parent's memory. Qt starts every QProcess child the vfork way (clone with
// CLONE_VM | CLONE_VFORK: the child runs in the parent's memory until it
// executes its program), and the sanitizer's set-up for a new child then runs
// in the parent's memory too: the starting thread is left ignoring every
// access, lock and intercepted call for the rest of the run, and every other
// thread is taken for gone. Its later races are missed, and each other
// thread's reads of what it wrote before the start are reported as races.
// Started with a copy, the child is what fork gives, which the sanitizer
// follows. Elsewhere this does nothing.

#if defined(__SANITIZE_THREAD__)
#define TESSARY_TSAN_CHILD_STARTS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSARY_TSAN_CHILD_STARTS 1
#endif
#endif

#if defined(TESSARY_TSAN_CHILD_STARTS)
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

// Forwarded to the next clone (the sanitizer's, then the C library's) in
// every case; only a vfork-style start of a process loses its two flags.
extern "C" inline int clone(int (*fn)(void*), void* stack, int flags, void* argument, ...) noexcept
{
    va_list more;
    va_start(more, argument);
    pid_t* const parentTid = va_arg(more, pid_t*);
    void* const tls = va_arg(more, void*);
    pid_t* const childTid = va_arg(more, pid_t*);
    va_end(more);
    using Next = int (*)(int (*)(void*), void*, int, void*, ...);
    static const Next next = reinterpret_cast<Next>(dlsym(RTLD_NEXT, "clone"));
    constexpr int kSharedStart = CLONE_VM | CLONE_VFORK;
    if ((flags & kSharedStart) == kSharedStart && (flags & CLONE_THREAD) == 0)
        flags &= ~kSharedStart;
    return next ? next(fn, stack, flags, argument, parentTid, tls, childTid) : -1;
}

// Called from main: keeps clone in the program, so that Qt's calls find it.
inline void StartChildrenWithACopy()
{
    static int (*const volatile starter)(int (*)(void*), void*, int, void*, ...) noexcept = &clone;
    (void)starter;
}
#else
inline void StartChildrenWithACopy()
{
}
#endif
