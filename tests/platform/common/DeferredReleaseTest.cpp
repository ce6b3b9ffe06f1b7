#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/common/threads/DeferredRelease.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyForkStore.h"

// Releases given to a batch wait for Start, then run in order on another
// thread and are all done when Wait returns; Wait starts what was not
// started. Scopes nest, the inner batch only while it is open.
TEST(DeferredReleaseTest, ReleasesRunElsewhereInOrderFromStartAndAreDoneByWait)
{
    EXPECT_EQ(DeferredRelease::Current(), nullptr);
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<bool> ranHere{false};
    const std::thread::id caller = std::this_thread::get_id();
    const auto release = [&](int n) {
        return [&, n] {
            if (std::this_thread::get_id() == caller)
                ranHere = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::lock_guard lock(mutex);
            order.push_back(n);
        };
    };
    const auto ran = [&] {
        const std::lock_guard lock(mutex);
        return order;
    };
    DeferredRelease outer;
    {
        DeferredRelease::Scope outerScope(outer);
        EXPECT_EQ(DeferredRelease::Current(), &outer);
        DeferredRelease inner;
        {
            DeferredRelease::Scope innerScope(inner);
            EXPECT_EQ(DeferredRelease::Current(), &inner);
            inner.Add(release(1));
        }
        EXPECT_EQ(DeferredRelease::Current(), &outer);
        inner.Wait(); // never started: Wait starts it
        EXPECT_EQ(ran(), std::vector<int>{1});
        for (int n = 2; n <= 4; ++n)
            outer.Add(release(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(ran(), std::vector<int>{1}); // kept until started
        outer.Start();
        outer.Add(release(5));
    }
    EXPECT_EQ(DeferredRelease::Current(), nullptr);
    outer.Wait();
    EXPECT_EQ(ran(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(ranHere);
    outer.Wait(); // nothing left: returns at once
}

// A fork store ended inside a scope leaves its trees to the batch, which
// frees them on its thread; the forks are gone from the store at once.
TEST(DeferredReleaseTest, ForkStoreTreesAreFreedByTheBatch)
{
    DeferredRelease batch;
    {
        DeferredRelease::Scope scope(batch);
        VCPropertyForkStore store;
        VCClassProperty* fork = store.GetFork(u"spreads");
        ASSERT_NE(fork, nullptr);
        for (int i = 0; i < 1000; ++i)
            fork->AddChild(u"_item")->SetValue(u"Index", CVariant(i));
    }
    batch.Wait();
}
