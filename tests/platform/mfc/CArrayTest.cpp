/*
 * Checks the array containers by editing them in place, by passing indices they must refuse, and
 * by sending them through an archive and back. The editing test runs one array through a chain of
 * steps, each expectation building on the state the last step left, so a changed step shifts the
 * values after it. The archive tests store with one lambda and load with another into a fresh
 * array, and also feed hand-made bytes to see what a failed load leaves behind. Object arrays get
 * a test of their own, because they hold pointers whose identity has to survive the trip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MfcTestSupport.h"
#include "support/ArchiveBytes.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CStringArray.h"

namespace {

// Copies the half-open range from GetData() to GetData() + GetSize(), so one comparison covers
// both length and content. An empty array gives an empty vector.
std::vector<int> Values(const CArray<int, int>& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

TEST(CArrayTest, EditingOperations)
{
    CArray<int, int> a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.Add(1), 0);
    EXPECT_EQ(a.Add(2), 1);
    // The arguments are index, value and count: the 2 at index 1 moves to index 3 to make room for
    // two nines.
    a.InsertAt(1, 9, 2);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 9, 9, 2}));
    // The size is 4 here, so inserting at 6 first fills slots 4 and 5 with zeros and then puts the
    // 5 in slot 6.
    a.InsertAt(6, 5);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 9, 9, 2, 0, 0, 5})) << "inserting past the end grows first";
    // The second argument is a count, not an end index: the elements at 1 and 2 go.
    a.RemoveAt(1, 2);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 0, 0, 5}));
    a.SetAt(2, 7);
    a[3] = 8;
    a.ElementAt(4) += 1;
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 7, 8, 6}));
    // With five elements, setting index 6 adds a zero at index 5 and makes the size 7.
    a.SetAtGrow(6, 4);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 7, 8, 6, 0, 4}));
    EXPECT_EQ(a.GetUpperBound(), 6);
    // Append returns the index of the first element added, which is the old size, 7. Source and
    // target are the same array, so growing must not lose the elements still to be copied.
    EXPECT_EQ(a.Append(a), 7) << "appending itself";
    EXPECT_EQ(a.GetCount(), 14);
    CArray<int, int> b;
    b.Copy(a);
    EXPECT_EQ(Values(b), Values(a));
    b.InsertAt(0, &b);
    EXPECT_EQ(b.GetSize(), 28);
    a.SetSize(2);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2}));
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);

    CStringArray strings;
    strings.Add(CString(u"x"));
    strings.Add(strings[0]); // an element of the array itself
    // The three copies go in front, moving the old elements from 0 and 1 to 3 and 4. The value
    // comes from the array being shifted, so it has to survive the move.
    strings.InsertAt(0, strings[1], 3);
    EXPECT_EQ(strings.GetSize(), 5);
    EXPECT_EQ(strings[4], CString(u"x"));
}

TEST(CArrayTest, IndicesOutsideTheArrayThrow)
{
    CArray<int, int> a;
    a.Add(1);
    EXPECT_THROW(a.GetAt(1), CInvalidArgException);
    EXPECT_THROW(a.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(a.SetAt(1, 0), CInvalidArgException);
    EXPECT_THROW(a[5], CInvalidArgException);
    // Index 0 is valid, but 0 + 2 passes the size of 1, so the whole range is checked and not just
    // its start.
    EXPECT_THROW(a.RemoveAt(0, 2), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(-1), CInvalidArgException);
    // Inserting past the end grows the array, yet a negative index is still refused.
    EXPECT_THROW(a.InsertAt(-1, 0), CInvalidArgException);
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
    // None of the refused calls may have changed the array on its way to throwing.
    EXPECT_EQ(Values(a), (std::vector<int>{1}));
}

TEST(CArrayTest, ArraysSerializeTheirCountAndElements)
{
    CArray<CPoint, CPoint> points;
    points.Add(CPoint(1, -2));
    points.Add(CPoint(3, 4));
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { points.Serialize(ar); });
    // The count takes two bytes, low byte first, and each point two 32-bit numbers in the same
    // order, so -2 becomes feffffff. In all that is 2 + 2 * 8 = 18 bytes.
    EXPECT_EQ(bytes.toHex(), QByteArray("0200"
                                        "01000000feffffff"
                                        "0300000004000000"));
    CArray<CPoint, CPoint> back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back[0], CPoint(1, -2));
    EXPECT_EQ(back[1], CPoint(3, 4));

    CStringArray names;
    names.Add(CString(u"one"));
    // The empty string sits between two others, so losing it would change the count and move the
    // last one.
    names.Add(CString());
    // This character lies outside the basic plane and takes two UTF-16 units, so a length counted
    // in characters would cut it.
    names.Add(CString(u"\U0001F600"));
    CStringArray namesBack;
    LoadBytes(StoredBytes([&](CArchive& ar) { names.Serialize(ar); }), [&](CArchive& ar) { namesBack.Serialize(ar); });
    ASSERT_EQ(namesBack.GetSize(), 3);
    EXPECT_EQ(namesBack[2], CString(u"\U0001F600"));

    CDWordArray words;
    words.Add(0xFFFFFFFFu);
    CDWordArray wordsBack;
    LoadBytes(StoredBytes([&](CArchive& ar) { words.Serialize(ar); }), [&](CArchive& ar) { wordsBack.Serialize(ar); });
    EXPECT_EQ(wordsBack[0], 0xFFFFFFFFu);
}

TEST(CArrayTest, AFailedLoadLeavesTheArrayAsItWas)
{
    CStringArray names;
    names.Add(CString(u"kept"));
    // Three strings announced, one present; then a count no file could hold.
    const QByteArray truncated = QByteArray::fromHex("0300"
                                                     "fffeff01"
                                                     "4100");
    // One string can be read before the data ends, so the load must not touch the old content
    // until it has everything.
    EXPECT_THROW(LoadBytes(truncated, [&](CArchive& ar) { names.Serialize(ar); }), CArchiveException);
    const QByteArray hostile = QByteArray::fromHex("ffff"
                                                   "ffffffff"
                                                   "ffffffffffffff7f");
    try {
        LoadBytes(hostile, [&](CArchive& ar) { names.Serialize(ar); });
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], CString(u"kept"));

    CArray<CRect, const CRect&> rects;
    try {
        // A CRect stores four 32-bit numbers, 16 bytes, so two need 32 and the 31 given are one
        // short.
        LoadBytes(QByteArray::fromHex("0200") + QByteArray(31, 0), [&](CArchive& ar) { rects.Serialize(ar); });
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << "two rectangles need 32 bytes";
    }
}

TEST(CArrayTest, PointerArraysCannotBeStored)
{
    CPtrArray pointers;
    int x = 0;
    pointers.Add(&x);
    EXPECT_THROW(StoredBytes([&](CArchive& ar) { pointers.Serialize(ar); }), CArchiveException);
}

TEST(CArrayTest, ObjectArraysKeepSharedObjectsAndNulls)
{
    // Loading creates the elements from their stored class, which has to be registered for that.
    CRuntimeClass::Register(RUNTIME_CLASS(CStringArray));
    CStringArray shared;
    shared.Add(CString(u"s"));
    CObArray objects;
    // The array holds plain pointers and does not own them; shared lives on the stack and goes in
    // twice.
    objects.Add(&shared);
    objects.Add(nullptr);
    objects.Add(&shared);
    CObArray back;
    LoadBytes(StoredBytes([&](CArchive& ar) { objects.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetSize(), 3);
    // One owner is enough: slots 0 and 2 hold the same loaded object, and a second owner would
    // delete it twice.
    std::unique_ptr<CObject> owner(back[0]);
    EXPECT_EQ(back[1], nullptr);
    EXPECT_EQ(back[2], back[0]);
    auto* strings = dynamic_cast<CStringArray*>(back[0]);
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ((*strings)[0], CString(u"s"));
}

} // namespace
