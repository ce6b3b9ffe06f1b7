#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/common/threads/SpinningRecursiveMutex.h"

// Many threads taking the lock at once, some spinning and some sleeping,
// never hold it together: a plain counter they all bump under it loses no
// step.
TEST(SpinningRecursiveMutexTest, ThreadsTakingItAtOnceNeverHoldItTogether)
{
    SpinningRecursiveMutex mutex;
    long counter = 0;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    constexpr int kThreads = 8;
    constexpr int kSteps = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kSteps; ++i) {
                const std::lock_guard lock(mutex);
                if (inside.fetch_add(1) != 0)
                    overlapped = true;
                ++counter;
                inside.fetch_sub(1);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(counter, long(kThreads) * kSteps);
}

// The holder may take it again; another thread gets it only once every
// hold is let go.
TEST(SpinningRecursiveMutexTest, TheHolderTakesItAgainAndOthersWaitForTheLastRelease)
{
    SpinningRecursiveMutex mutex;
    mutex.lock();
    mutex.lock();
    const auto otherTakes = [&] {
        bool taken = false;
        std::thread([&] {
            taken = mutex.try_lock();
            if (taken)
                mutex.unlock();
        }).join();
        return taken;
    };
    EXPECT_FALSE(otherTakes());
    mutex.unlock();
    EXPECT_FALSE(otherTakes());
    mutex.unlock();
    EXPECT_TRUE(otherTakes());

    // A waiter that spins past its time sleeps and still gets it.
    mutex.lock();
    std::atomic<bool> got{false};
    std::thread waiter([&] {
        const std::lock_guard lock(mutex);
        got = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(got);
    mutex.unlock();
    waiter.join();
    EXPECT_TRUE(got);
}
