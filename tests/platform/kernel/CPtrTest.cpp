/*
 * Checks the reference counting of CPtr over an object that carries its own count. Tests compare
 * that count with the number of live objects after copies, moves, raw pointer assignments and
 * hand-overs, and the fixture then requires that no object is left. The last test repeats the
 * copying from several threads at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

namespace {

// A plain int is enough even with threads: objects are created and deleted on the main thread, and
// the workers change just the reference count.
int g_alive = 0;

// A new object starts with a count of 0, and the first CPtr built from it takes the first
// reference.
class Counted : public Kernel::CRefCount
{
public:
    explicit Counted(int v = 0) : value(v) { ++g_alive; }
    ~Counted() override { --g_alive; }
    int value;
};

class Derived : public Counted
{
public:
    Derived() : Counted(7) {}
};

// The reset in SetUp keeps a leak in one test from failing the next. TearDown runs after the test
// body's pointers are gone, so anything still alive has leaked.
class CPtrTest : public ::testing::Test
{
protected:
    void SetUp() override { g_alive = 0; }
    void TearDown() override { EXPECT_EQ(g_alive, 0) << "objects leaked or deleted twice"; }
};

} // namespace

TEST_F(CPtrTest, CountsCopiesAndDeletesWithTheLastReference)
{
    Counted* raw = new Counted(3);
    EXPECT_EQ(raw->GetRefCount(), 0);
    {
        Kernel::CPtr<Counted> a(raw);
        EXPECT_EQ(raw->GetRefCount(), 1);
        {
            Kernel::CPtr<Counted> b = a;
            Kernel::CPtr<Counted> c;
            c = b;
            EXPECT_EQ(raw->GetRefCount(), 3);
            EXPECT_TRUE(a == c);
            EXPECT_EQ(c->value, 3);
            EXPECT_EQ((*b).value, 3);
        }
        EXPECT_EQ(raw->GetRefCount(), 1);
        EXPECT_EQ(g_alive, 1);
    }
    EXPECT_EQ(g_alive, 0);
}

TEST_F(CPtrTest, SelfAssignmentKeepsTheObject)
{
    Kernel::CPtr<Counted> a(new Counted);
    Counted* raw = a.get();
    Kernel::CPtr<Counted>& alias = a;
    // With a count of 1, releasing the old pointer before taking the new one would delete the
    // object during its own assignment.
    a = alias;
    EXPECT_EQ(a.get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
    a = raw; // the raw pointer of the object already held
    EXPECT_EQ(a.get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
    a.Reset(raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
    a = std::move(alias);
    EXPECT_EQ(a.get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
}

TEST_F(CPtrTest, MoveTransfersWithoutCounting)
{
    Kernel::CPtr<Counted> a(new Counted);
    Counted* raw = a.get();
    Kernel::CPtr<Counted> b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);

    Kernel::CPtr<Counted> c(new Counted);
    c = std::move(b); // the object c held is released
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(c.get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);

    // Moving between two pointers to the same object drops one reference.
    Kernel::CPtr<Counted> d = c;
    // Both pointers hold a reference, so the count goes from 2 to 1: d gives up its own and takes
    // over c's.
    d = std::move(c);
    EXPECT_EQ(raw->GetRefCount(), 1);
    EXPECT_FALSE(c);
}

TEST_F(CPtrTest, AttachAndDetachHandOverReferences)
{
    Kernel::CPtr<Counted> a(new Counted);
    // Detach gives the reference to the caller with the count still at 1, and Attach below takes
    // it back without adding one.
    Counted* raw = a.Detach();
    EXPECT_FALSE(a);
    EXPECT_EQ(raw->GetRefCount(), 1);
    Kernel::CPtr<Counted> b;
    b.Attach(raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
    EXPECT_EQ(b.get(), raw);

    b.Attach(new Counted); // releases (and here deletes) the old object
    // Attach doesn't count, and the new object starts at 0, so the reference that b later releases
    // is added by hand.
    b->AddRef();
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(b->GetRefCount(), 1);

    b.Reset();
    EXPECT_FALSE(b);
    EXPECT_TRUE(b == nullptr);
}

TEST_F(CPtrTest, ConvertsToBaseAndCompares)
{
    Kernel::CPtr<Derived> d(new Derived);
    Kernel::CPtr<Counted> base = d;
    EXPECT_EQ(d->GetRefCount(), 2);
    EXPECT_TRUE(base == d);
    EXPECT_EQ(base->value, 7);
    Kernel::CPtr<Counted> other(new Counted);
    EXPECT_FALSE(base == other);
    EXPECT_NE(base <=> other, std::strong_ordering::equal);
    Kernel::CPtr<Counted> moved(std::move(d));
    // The two references are base and moved, which took over the one d held.
    EXPECT_EQ(moved->GetRefCount(), 2);
    EXPECT_FALSE(d);
}

TEST_F(CPtrTest, CountIsSafeAcrossThreads)
{
    Kernel::CPtr<Counted> shared(new Counted);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                Kernel::CPtr<Counted> copy = shared;
                // Building a second pointer from the raw one joins the same count, since the count
                // lives in the object.
                Kernel::CPtr<Counted> again(copy.get());
            }
        });
    for (std::thread& t : threads)
        t.join();
    // Each thread's captured copy is destroyed before its join returns, which leaves shared as the
    // sole holder.
    EXPECT_EQ(shared->GetRefCount(), 1);
    EXPECT_EQ(g_alive, 1);
}
