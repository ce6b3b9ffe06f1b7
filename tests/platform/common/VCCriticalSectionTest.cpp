/*
 * Exercises the critical section's two special rules: the holding thread may lock it again, one
 * unlock being due for every lock, and a copy starts out unlocked. Ownership belongs to a thread,
 * so the tests probe the state from a second one.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/common/threads/VCCriticalSection.h"

namespace {

bool OtherThreadCanLock(VCCriticalSection& section)
{
    // The launch policy forces a new thread; a deferred call would run inside get() on the
    // holder's own thread, where TryLock succeeds.
    return std::async(std::launch::async,
                      [&section] {
                          if (!section.TryLock())
                              return false;
                          section.Unlock();
                          return true;
                      })
        .get();
}

} // namespace

TEST(VCCriticalSection, TheHolderMayLockAgain)
{
    VCCriticalSection section;
    section.Lock();
    {
        VCCriticalSectionLocker again(section); // re-entry on the same thread
        EXPECT_TRUE(section.TryLock());
        section.Unlock();
        EXPECT_FALSE(OtherThreadCanLock(section));
    }
    EXPECT_FALSE(OtherThreadCanLock(section)) << "still held once";
    section.Unlock();
    EXPECT_TRUE(OtherThreadCanLock(section));
}

TEST(VCCriticalSection, ACopyIsANewLock)
{
    VCCriticalSection section;
    VCCriticalSectionLocker hold(section);
    VCCriticalSection copy(section);
    EXPECT_TRUE(OtherThreadCanLock(copy));
    EXPECT_FALSE(OtherThreadCanLock(section));
}
