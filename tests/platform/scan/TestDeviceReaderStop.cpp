#include <pthread.h>

// The scanner library's test device stops its reader thread with an
// asynchronous cancel, which can land while that thread is inside the
// allocator and leave the allocator's lock held: the next allocation
// anywhere in the process then waits for ever (seen under load, at the start
// of the scan after an immediate read error). The device closes the reader's
// pipe before the cancel, so the reader ends by itself at its next write and
// the join that follows the cancel waits for that; the cancel is left out.
// Only this test program links this; the program itself keeps the real one.
extern "C" int pthread_cancel(pthread_t)
{
    return 0;
}
