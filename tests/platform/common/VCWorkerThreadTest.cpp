#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/common/threads/VCWorkerThread.h"

namespace {

// Counts until it is told to stop or reaches its limit; can be held at a
// gate, and throws when asked.
class CountingThread : public VCWorkerThread
{
public:
    ~CountingThread() override
    {
        Abort();
        WaitUntilFinished();
    }
    std::atomic<int> m_nCount{0};
    std::atomic<int> m_nAborts{0};
    std::atomic<int> m_nExits{0};
    std::atomic<bool> m_bGate{true};
    std::atomic<bool> m_bThrow{false};
    std::atomic<std::thread::id> m_worker;
    int m_nLimit = 1 << 30;

protected:
    void Execute() override
    {
        m_worker = std::this_thread::get_id();
        while (!m_bGate.load())
            std::this_thread::yield();
        if (m_bThrow)
            throw std::runtime_error("broken");
        while (!IsStopRequested() && m_nCount < m_nLimit)
            ++m_nCount;
    }
    void OnAbort() override { ++m_nAborts; }
    void OnExit() override { ++m_nExits; }
};

TEST(VCWorkerThreadTest, ARunEndsOnItsOwnAndOnAbort)
{
    CountingThread thread;
    thread.m_nLimit = 1000;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.WaitUntilFinished());
    EXPECT_FALSE(thread.IsExecuting());
    EXPECT_EQ(thread.m_nCount, 1000);
    EXPECT_NE(thread.m_worker.load(), std::this_thread::get_id());
    EXPECT_EQ(thread.m_nExits, 1);

    // With no limit only the stop request ends it; a new run clears it.
    thread.m_nLimit = 1 << 30;
    thread.m_nCount = 0;
    ASSERT_TRUE(thread.Start());
    while (thread.m_nCount == 0)
        std::this_thread::yield();
    thread.Abort();
    EXPECT_TRUE(thread.WaitUntilFinished());
    EXPECT_EQ(thread.m_nAborts, 1);
    EXPECT_LT(thread.m_nCount, 1 << 30);
    EXPECT_TRUE(thread.IsStopRequested());

    thread.m_nLimit = 5;
    thread.m_nCount = 0;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.WaitUntilFinished());
    EXPECT_FALSE(thread.IsStopRequested());
    EXPECT_EQ(thread.m_nCount, 5);
}

TEST(VCWorkerThreadTest, AHeldRunTimesOutAndCannotStartTwice)
{
    CountingThread thread;
    thread.m_bGate = false;
    thread.m_nLimit = 3;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.IsExecuting());
    EXPECT_FALSE(thread.Start());
    EXPECT_FALSE(thread.WaitUntilFinished(20));
    thread.m_bGate = true;
    EXPECT_TRUE(thread.WaitUntilFinished(-1));
    EXPECT_EQ(thread.m_nCount, 3);
    // Waiting again, or with nothing ever started, returns at once.
    EXPECT_TRUE(thread.WaitUntilFinished(0));
    CountingThread idle;
    EXPECT_TRUE(idle.WaitUntilFinished(0));
}

TEST(VCWorkerThreadTest, AThrowingRoutineEndsTheRunAsFailed)
{
    CountingThread thread;
    thread.m_bThrow = true;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.WaitUntilFinished());
    EXPECT_TRUE(thread.HasFailed());
    EXPECT_EQ(thread.m_nExits, 1);
    thread.m_bThrow = false;
    thread.m_nLimit = 1;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.WaitUntilFinished());
    EXPECT_FALSE(thread.HasFailed());
}

} // namespace

TEST(VCWorkerThreadTest, SeveralThreadsMayWaitForOneRunWhileAnotherStartsTheNext)
{
    // Two waiters joined the same thread object at once, and a start
    // replaced it under a waiter: both left the waiters hanging or joined
    // a thread twice.
    for (int round = 0; round < 200; ++round) {
        CountingThread thread;
        thread.m_nLimit = 2000;
        thread.m_bGate = false;
        ASSERT_TRUE(thread.Start());
        std::atomic<int> released{0};
        std::jthread first([&] {
            thread.WaitUntilFinished();
            ++released;
        });
        std::jthread second([&] {
            thread.WaitUntilFinished();
            thread.Start();
            ++released;
        });
        thread.m_bGate = true;
        thread.WaitUntilFinished();
        first.join();
        second.join();
        EXPECT_EQ(released, 2);
        thread.WaitUntilFinished();
        EXPECT_FALSE(thread.IsExecuting());
    }
}
