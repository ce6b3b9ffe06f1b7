#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/common/threads/PooledTask.h"

// Pieces that wait for pieces of their own, many more of them than there
// are kept threads: every piece runs once and no wait lasts for ever, since
// a waiter does a piece nobody has begun.
TEST(PooledTaskTest, PiecesWaitingForTheirOwnPiecesAllRunOnce)
{
    constexpr int kOuter = 40;
    constexpr int kInner = 40;
    std::vector<std::atomic<int>> runs(kOuter * kInner);
    std::vector<PooledTask> outer;
    for (int i = 0; i < kOuter; ++i)
        outer.emplace_back([&runs, i] {
            std::vector<PooledTask> inner;
            for (int k = 0; k < kInner; ++k)
                inner.emplace_back([&runs, i, k] { ++runs[std::size_t(i * kInner + k)]; });
            for (PooledTask& piece : inner)
                piece.Wait();
        });
    for (PooledTask& piece : outer)
        piece.Wait();
    for (const std::atomic<int>& count : runs)
        EXPECT_EQ(count.load(), 1);
}

TEST(PooledTaskTest, WhatAPieceThrowsReachesItsWaiterOnce)
{
    PooledTask failing([] { throw std::runtime_error("no room"); });
    EXPECT_THROW(failing.Wait(), std::runtime_error);
    EXPECT_NO_THROW(failing.Wait());

    // A piece nobody waits for is still done before its task goes.
    std::atomic<bool> done{false};
    {
        PooledTask unasked([&done] { done = true; });
    }
    EXPECT_TRUE(done.load());
}
