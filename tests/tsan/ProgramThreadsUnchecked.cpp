// Preloaded (LD_PRELOAD) under ThreadSanitizer into the program copies the
// tests start, which have none of the test programs' own set-up: the threads
// Qt, the browser engine and the graphics driver start for themselves are
// left unchecked from the moment they name themselves, and child processes
// start with a copy of the memory, as in the test programs
// (support/QtPoolThreadsUnchecked.h, support/ChildStartsCopied.h). The
// program's own threads stay checked.

#include "support/ChildStartsCopied.h"
#include "support/QtPoolThreadsUnchecked.h"

namespace {

// Keeps the interposing functions in the library's symbol table.
int (*const volatile kNamer)(int, ...) noexcept = &prctl;
int (*const volatile kThreadNamer)(pthread_t, const char*) noexcept = &pthread_setname_np;
int (*const volatile kStarter)(int (*)(void*), void*, int, void*, ...) noexcept = &clone;

} // namespace
