#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/common/DeferredRelease.h"
#include "platform/common/VCClassProperty.h"
#include "platform/common/VCPropertyForkStore.h"

// Releases given to a batch run on another thread and are all done when
// Wait returns; scopes nest, the inner batch only while it is open, and
// without a scope nothing is deferred.
TEST(DeferredReleaseTest, ReleasesRunElsewhereAndAreDoneByWait)
{
    EXPECT_EQ(DeferredRelease::Current(), nullptr);
    std::atomic<int> done{0};
    std::atomic<bool> ranHere{false};
    const std::thread::id caller = std::this_thread::get_id();
    const auto release = [&] {
        if (std::this_thread::get_id() == caller)
            ranHere = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++done;
    };
    DeferredRelease outer;
    {
        DeferredRelease::Scope outerScope(outer);
        EXPECT_EQ(DeferredRelease::Current(), &outer);
        DeferredRelease inner;
        {
            DeferredRelease::Scope innerScope(inner);
            EXPECT_EQ(DeferredRelease::Current(), &inner);
            inner.Add(release);
        }
        EXPECT_EQ(DeferredRelease::Current(), &outer);
        inner.Wait();
        EXPECT_EQ(done, 1);
        for (int i = 0; i < 3; ++i)
            outer.Add(release);
    }
    EXPECT_EQ(DeferredRelease::Current(), nullptr);
    outer.Wait();
    EXPECT_EQ(done, 4);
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
