/*
 * Checks the set of ids that tells which attributes a style defines, through list edits,
 * comparison, ranges, the archive form and the property form. Two helpers build a set by plain
 * appends and read it back as a vector, so most checks see order and duplicates as well as
 * content. A third writes the archive layout by hand, which lets the tests compare the bytes the
 * class produces and feed it an older schema, a truncated list or an impossible count.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/styles/ObStyleAttBools.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

ObStyleAttBools Ids(std::initializer_list<int> ids)
{
    // Append rather than Add, so {3, 1, 750, 3} keeps its second 3, which the equality and archive
    // cases need.
    ObStyleAttBools set;
    for (int id : ids)
        set.Append(id);
    return set;
}

std::vector<int> List(const ObStyleAttBools& set)
{
    return {set.GetIds().cbegin(), set.GetIds().cend()};
}

// A stored set of the given schema: schema, count, ids.
QByteArray Record(int schema, std::initializer_list<int> ids)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar << static_cast<LONG>(schema) << static_cast<LONG>(ids.size());
        for (int id : ids)
            ar << static_cast<LONG>(id);
    });
}

} // namespace

TEST(ObStyleAttBoolsTest, AddKeepsIdsUniqueAppendDoesNotAndRemoveTakesTheFirst)
{
    ObStyleAttBools set;
    EXPECT_FALSE(set.Contains(0));
    set.Add(5);
    set.Add(3);
    set.Add(5);
    EXPECT_EQ(List(set), (std::vector<int>{5, 3}));
    set.Append(5);
    EXPECT_EQ(List(set), (std::vector<int>{5, 3, 5}));
    set.Remove(5);
    EXPECT_EQ(List(set), (std::vector<int>{3, 5}));
    set.Remove(42);
    EXPECT_EQ(set.GetSize(), 2);
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
}

TEST(ObStyleAttBoolsTest, EqualsComparesLengthAndContainmentOnly)
{
    struct Case
    {
        std::initializer_list<int> a, b;
        bool equal;
    };
    // Order of the operands matters when ids repeat: {1, 1} equals {1, 2} because both 1s are
    // found in the second list, but {1, 2} does not equal {1, 1} because 2 is missing there.
    const Case cases[] = {
        {{1, 2}, {2, 1}, true}, {{1, 1}, {1, 2}, true}, {{1, 2}, {1, 1}, false},
        {{1}, {1, 2}, false},   {{}, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(c.a).Equals(Ids(c.b)), c.equal);
}

TEST(ObStyleAttBoolsTest, RangesAndTheWholeSetOfIds)
{
    ObStyleAttBools set;
    set.AddRange(401, 405);
    // Both ends are included, and 403 to 405 are already present, so this adds 406 alone.
    set.AddRange(403, 406);
    EXPECT_EQ(List(set), (std::vector<int>{401, 402, 403, 404, 405, 406}));
    set.RemoveRange(402, 404);
    EXPECT_EQ(List(set), (std::vector<int>{401, 405, 406}));

    ObStyleAttBools all;
    all.AddAll();
    // The samples sit at the edges of the gaps between id blocks: 7 is in and 8 out, 63 in and 64
    // out, 829 in and 830 out.
    for (int id : {1, 7, 51, 63, 101, 304, 400, 829, 902, 1058})
        EXPECT_TRUE(all.Contains(id)) << id;
    for (int id : {0, 8, 50, 64, 305, 830, 900, 901, 1059})
        EXPECT_FALSE(all.Contains(id)) << id;

    EXPECT_TRUE(Ids({1, 402}).SharesAny(Ids({7, 402})));
    EXPECT_FALSE(Ids({1, 402}).SharesAny(Ids({7, 403})));
    EXPECT_FALSE(Ids({}).SharesAny(all));
}

TEST(ObStyleAttBoolsTest, ArchiveRoundTripAndTheSchemaOneLightingIds)
{
    ObStyleAttBools source = Ids({3, 1, 750, 3});
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    EXPECT_EQ(bytes, Record(2, {3, 1, 750, 3}));

    // Loading has to replace the 9, not add to it.
    ObStyleAttBools loaded = Ids({9});
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    EXPECT_EQ(List(loaded), (std::vector<int>{3, 1, 750, 3}));

    ObStyleAttBools old;
    // In schema 1 the id 750 brings 782 and 783 with it. They are appended without a duplicate
    // check, so a stored 782 ends up twice; a list without 750, as below, gains nothing.
    ArchiveLoad(Record(1, {750, 782}), [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_EQ(List(old), (std::vector<int>{750, 782, 782, 783}));
    ObStyleAttBools oldWithout;
    ArchiveLoad(Record(1, {751}), [&](CArchive& ar) { oldWithout.Serialize(ar); });
    EXPECT_EQ(List(oldWithout), (std::vector<int>{751}));
}

TEST(ObStyleAttBoolsTest, DamagedRecordsThrow)
{
    ObStyleAttBools set;
    EXPECT_THROW(ArchiveLoad(Record(3, {1}), [&](CArchive& ar) { set.Serialize(ar); }), CArchiveException);
    // Two ids make four LONGs, 16 bytes. The first 12 keep the count of 2 but just one id, so
    // reading runs out at the second.
    const QByteArray cut = Record(2, {1, 2}).left(12);
    EXPECT_THROW(ArchiveLoad(cut, [&](CArchive& ar) { set.Serialize(ar); }), CArchiveException);
    const QByteArray negative = ArchiveBytes([](CArchive& ar) { ar << LONG(2) << LONG(-1); });
    EXPECT_THROW(ArchiveLoad(negative, [&](CArchive& ar) { set.Serialize(ar); }), CArchiveException);
}

TEST(ObStyleAttBoolsTest, PropertiesRoundTripAndTheOlderItemList)
{
    ObStyleAttBools source = Ids({102, 7, 401});
    Pass pass;
    ASSERT_TRUE(source.GetProperties(pass.Root()));
    ObStyleAttBools target = Ids({1});
    ASSERT_TRUE(target.SetProperties(pass.Root()));
    EXPECT_EQ(List(target), (std::vector<int>{102, 7, 401}));

    Pass old;
    IClassProperty* list = old.Root()->AddChild(u"AttBools");
    // The repeated 5 has to survive, so this form is read by appending.
    for (int id : {5, 5, 63})
        list->AddChild(u"_item")->SetValue(u"_value", CVariant(id));
    // The older list wins over a newer value beside it.
    old.Root()->SetValue(u"AttBools2", CVariant(CString(u"1 2")));
    ASSERT_TRUE(target.SetProperties(old.Root()));
    EXPECT_EQ(List(target), (std::vector<int>{5, 5, 63}));

    // With neither form present the call still succeeds and empties the set, dropping the ids left
    // from the step before.
    Pass empty;
    ASSERT_TRUE(target.SetProperties(empty.Root()));
    EXPECT_TRUE(target.IsEmpty());
}
