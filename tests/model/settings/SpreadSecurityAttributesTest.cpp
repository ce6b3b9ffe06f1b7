/*
 * Checks that SpreadSecurityAttributes compares its values exactly and keeps them through the
 * property form and the archive form. It also covers a key that does not fit into bytes and an
 * archive that ends too early.
 */
#include <gtest/gtest.h>

#include "model/NeighbourTestSupport.h"
#include "model/settings/SpreadSecurityAttributes.h"

using namespace NeighbourTest;

namespace {

TEST(SpreadSecurityAttributesTest, EqualityComparesAllFourValuesExactly)
{
    const SpreadSecurityAttributes base(true, CString(u"Members"), CString(u"ab12"), "key");
    struct Case
    {
        SpreadSecurityAttributes other;
        bool equal;
    };
    // After the equal row, each row changes a single value, three of them only in letter case.
    const Case cases[] = {
        {SpreadSecurityAttributes(true, CString(u"Members"), CString(u"ab12"), "key"), true},
        {SpreadSecurityAttributes(true, CString(u"members"), CString(u"ab12"), "key"), false},
        {SpreadSecurityAttributes(false, CString(u"Members"), CString(u"ab12"), "key"), false},
        {SpreadSecurityAttributes(true, CString(u"Members"), CString(u"AB12"), "key"), false},
        {SpreadSecurityAttributes(true, CString(u"Members"), CString(u"ab12"), "Key"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base.IsEqual(c.other), c.equal) << Str(c.other.GetName());
}

TEST(SpreadSecurityAttributesTest, BothStoredFormsKeepTheValuesAndNarrowTheKey)
{
    // The name holds a character beyond eight bits, while the key's E9 still fits into one byte;
    // both must survive.
    SpreadSecurityAttributes source(true, CString(u"Members \u03A9"), CString(u"ab12"), "k\xE9y");
    for (const bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<SpreadSecurityAttributes>(source, writesAll);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->IsEqual(source));
    }
    SpreadSecurityAttributes read;
    ArchiveRoundTrip([&](CArchive& ar) { source.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsEqual(source));

    // A key character eight bits cannot hold is lost, and stays lost.
    Pass pass;
    pass.Root()->SetValue(u"Key", CVariant(u"a\u03A9b"));
    read.SetProperties(pass.Root());
    // The key is kept as bytes, so the Greek letter becomes a question mark on reading.
    EXPECT_EQ(read.GetKey(), QByteArray("a?b"));

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    // With its last byte cut off the archive must fail to load, not pass with a partly read value.
    EXPECT_NE(ArchiveLoadCause(bytes.left(bytes.size() - 1), [&](CArchive& ar) { read.Serialize(ar); }),
              CArchiveException::none);
}

} // namespace
