/*
 * Pins down the contract of the object list that commands work on: adding at either end, removing,
 * copying, comparing and holding a pending transform. The fixture gives each test a fresh document
 * and three loose objects. Selections made in the test bodies end before those objects do, so the
 * pointers in them stay valid.
 */
#include <gtest/gtest.h>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"

namespace {

class SelectionTest : public ::testing::Test
{
protected:
    DornelDoc doc;
    DrawObject a;
    DrawObject b;
    DrawObject c;
};

TEST_F(SelectionTest, AddRefusesNullAndRepeatsUnlessForced)
{
    Selection selection(&doc);
    EXPECT_EQ(selection.AddObject(nullptr), -1);
    EXPECT_EQ(selection.AddObject(&a), 0);
    EXPECT_EQ(selection.AddObject(&b), 1);
    // A refused repeat returns -1 and leaves b as the last added. Forcing it appends a second
    // entry for a at index 2, so two objects count as 3.
    EXPECT_EQ(selection.AddObject(&a), -1);
    EXPECT_EQ(selection.GetLastAdded(), &b);
    EXPECT_EQ(selection.AddObject(&a, true), 2);
    EXPECT_EQ(selection.GetLastAdded(), &a);
    EXPECT_EQ(selection.GetCount(), 3);
    EXPECT_EQ(selection.IndexOf(&b), 1);
    EXPECT_EQ(selection.IndexOf(&c), -1);
    EXPECT_EQ(selection.IndexOf(nullptr), -1);
    EXPECT_EQ(selection.GetAt(-1), nullptr);
    EXPECT_EQ(selection.GetAt(3), nullptr);
    EXPECT_EQ(selection.GetSingleObject(), nullptr);
    EXPECT_EQ(Selection(&doc, &c).GetSingleObject(), &c);
    EXPECT_EQ(Selection(&doc, nullptr).GetCount(), 0);
}

TEST_F(SelectionTest, AddObjectAtFrontAndRemove)
{
    Selection selection(&doc, &a);
    selection.AddObjectAtFront(&b);
    selection.AddObjectAtFront(&a); // already there
    EXPECT_EQ(selection.GetAt(0), &b);
    EXPECT_EQ(selection.GetCount(), 2);
    // The refused insert of a must not take the mark from b.
    EXPECT_EQ(selection.GetLastAdded(), &b);

    Selection gone(&doc, &b);
    selection.RemoveObjects(gone);
    EXPECT_EQ(selection.GetCount(), 1);
    // Removing the last-added object clears the mark; it does not fall back to a, which is still
    // selected.
    EXPECT_EQ(selection.GetLastAdded(), nullptr);
    // Here the list being read is also the one that shrinks.
    selection.RemoveObjects(selection);
    EXPECT_TRUE(selection.IsEmpty());

    Selection full(&doc, &a);
    full.AddObject(&b);
    full.Clear();
    EXPECT_TRUE(full.IsEmpty());
    EXPECT_EQ(full.GetLastAdded(), nullptr);
    EXPECT_EQ(full.GetDocument(), &doc);
}

TEST_F(SelectionTest, CopiesCarryWhatEqualityCompares)
{
    Selection original(&doc, &a);
    original.AddObject(&b);
    original.SetObjectLevel(true);
    V2DLtGeneral shared(1, 0, 0, 1, 20, 30);
    original.SetPendingTransform(shared);

    Selection copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.GetDocument(), &doc);
    EXPECT_TRUE(copy.IsObjectLevel());
    // Checked by itself because equality ignores the transform: the "same" case below sets none
    // and still equals the original.
    EXPECT_EQ(copy.GetPendingTransform(), shared);
    EXPECT_EQ(copy.GetLastAdded(), &b);

    Selection assigned(&doc);
    assigned = original;
    EXPECT_EQ(assigned, original);

    struct Case
    {
        const char* what;
        std::vector<DrawObject*> objects;
        bool objectLevel;
        bool equal;
    };
    for (const Case& k : {Case{"same", {&a, &b}, true, true}, Case{"order", {&b, &a}, true, false},
                          Case{"fewer", {&a}, true, false}, Case{"flags", {&a, &b}, false, false}}) {
        Selection other(&doc);
        for (DrawObject* object : k.objects)
            other.AddObject(object);
        other.SetObjectLevel(k.objectLevel);
        EXPECT_EQ(other == original, k.equal) << k.what;
        EXPECT_EQ(other != original, !k.equal) << k.what;
    }
}

TEST_F(SelectionTest, PendingTransformOnlyForSeveralObjects)
{
    V2DLtGeneral shared(2, 0, 0, 2, 0, 0);
    Selection single(&doc, &a);
    single.SetPendingTransform(shared);
    // With one object the call has no effect and identity comes back; the same call works once b
    // is added.
    EXPECT_TRUE(single.GetPendingTransform().IsIdentity());
    single.AddObject(&b);
    single.SetPendingTransform(shared);
    EXPECT_EQ(single.GetPendingTransform(), shared);
    single.Clear();
    EXPECT_TRUE(single.GetPendingTransform().IsIdentity());
}

} // namespace
