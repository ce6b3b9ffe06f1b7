/*
 * Checks that CowPtr shares one object between copies and clones it only when a holder needs its
 * own. Reading goes through a const pointer; Write(), release() and ShareOrCopy() decide from the
 * number of holders whether to clone. Most checks compare addresses to see whether a clone was
 * made, and the live count of Shape shows whether each object was freed once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/kernel/CowPtr.h"
#include "platform/kernel/CountedShapes.h"

namespace {

using KernelTest::Shape;
using KernelTest::Square;

class CowPtrTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(Shape::s_live, 0); }
};

} // namespace

TEST_F(CowPtrTest, CopiesShareUntilOneWritesAndWritingNeverReachesTheOthers)
{
    Kernel::CowPtr<Shape> original(new Square(3));
    Kernel::CowPtr<Shape> copy(original);
    Kernel::CowPtr<Shape> assigned;
    assigned = original;
    EXPECT_EQ(copy.get(), original.get());
    EXPECT_EQ(Shape::s_live, 1);
    EXPECT_TRUE(original.IsShared());

    // Three pointers hold the object here, so Write() first gives `copy` a clone of its own, still
    // a Square.
    copy.Write()->m_size = 5;
    EXPECT_NE(copy.get(), original.get());
    EXPECT_NE(dynamic_cast<const Square*>(copy.get()), nullptr);
    EXPECT_EQ(original->m_size, 3);
    EXPECT_EQ(assigned->m_size, 3);
    EXPECT_EQ(copy->m_size, 5);

    // The last holder writes in place.
    Shape* own = copy.Write();
    EXPECT_EQ(own, copy.get());
    // Leaves `original` as the only holder of the first object, so the Write() below needs no
    // clone.
    assigned = nullptr;
    EXPECT_FALSE(original.IsShared());
    EXPECT_EQ(original.Write(), original.get());
    // The object of `original` and the clone of `copy`.
    EXPECT_EQ(Shape::s_live, 2);
}

TEST_F(CowPtrTest, ReleaseHandsOverALoneObjectAndClonesASharedOne)
{
    Kernel::CowPtr<Shape> lone(new Shape(1));
    const Shape* held = lone.get();
    Shape* taken = lone.release();
    EXPECT_EQ(taken, held);
    EXPECT_FALSE(lone);
    delete taken;

    Kernel::CowPtr<Shape> a(new Shape(2));
    Kernel::CowPtr<Shape> b(a);
    // `b` still holds the object, so `a` hands over a clone and gives up its share, leaving `b`
    // alone.
    Shape* mine = a.release();
    EXPECT_NE(mine, b.get());
    mine->m_size = 7;
    EXPECT_EQ(b->m_size, 2);
    EXPECT_FALSE(b.IsShared());
    delete mine;
}

TEST_F(CowPtrTest, ShareOrCopySharesOnlyWhatIsSharedAlready)
{
    Kernel::CowPtr<Shape> shared(new Shape(1));
    const Kernel::CowPtr<Shape> keeper(shared);
    Kernel::CowPtr<Shape> lone(new Shape(2));

    Kernel::CowPtr<Shape> fromShared;
    fromShared.ShareOrCopy(shared);
    EXPECT_EQ(fromShared.get(), shared.get());
    Kernel::CowPtr<Shape> fromLone(new Shape(9));
    fromLone.ShareOrCopy(lone);
    EXPECT_NE(fromLone.get(), lone.get());
    EXPECT_EQ(fromLone->m_size, 2);
    Kernel::CowPtr<Shape> fromNull(new Shape(4));
    fromNull.ShareOrCopy(Kernel::CowPtr<Shape>());
    EXPECT_FALSE(fromNull);
    // Left are the shared object, the lone one and its clone; the shapes 9 and 4 were freed when
    // replaced.
    EXPECT_EQ(Shape::s_live, 3);
}

TEST_F(CowPtrTest, SelfAssignmentAndResetToTheHeldObjectKeepIt)
{
    Kernel::CowPtr<Shape> field(new Shape(1));
    const Kernel::CowPtr<Shape>& alias = field;
    field = alias;
    field = std::move(field);
    ASSERT_TRUE(field);
    const Shape* same = field.get();
    field.reset(const_cast<Shape*>(same));
    EXPECT_EQ(field.get(), same);
    // The source is the held object itself, so it must be cloned before it is freed.
    field.CopyFrom(same);
    EXPECT_NE(field.get(), same);
    EXPECT_EQ(field->m_size, 1);
    EXPECT_EQ(Shape::s_live, 1);
}

// Drawing threads copy and drop a shared value while its first holder
// writes its own: the count must not lose a holder (a leak or a double
// delete shows in the live count and under the sanitizers).
TEST_F(CowPtrTest, HoldersOnOtherThreadsKeepTheSharedValue)
{
    // Stays a holder to the end, so no reader ever drops the last share. Readers thus neither
    // create nor delete a Shape, and the plain int s_live changes on this thread only.
    const Kernel::CowPtr<Shape> shared(new Shape(10));
    Kernel::CowPtr<Shape> writer(shared);
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&shared] {
            for (int i = 0; i < 2000; ++i) {
                Kernel::CowPtr<Shape> copy(shared);
                if (copy->m_size != 10)
                    ADD_FAILURE() << "shared value changed";
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        // Drops the clone of the last round and shares again, so that each Write() has to clone
        // while the readers change the count.
        writer = shared;
        writer.Write()->m_size = i;
    }
    // The threads refer to `shared`, so they must end before it goes out of scope.
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(shared->m_size, 10);
    EXPECT_EQ(Shape::s_live, 2);
}
