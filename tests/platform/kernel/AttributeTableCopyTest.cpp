#include <gtest/gtest.h>

#include "platform/kernel/AttributeRowKinds.h"

namespace {

// Rows over members laid out with a member between them that no row names,
// padding, a text, and a setter whose side effect a later row overrides.
struct Sample
{
    int a = 0;
    bool c = false;
    bool untouched = false;
    bool e = false;
    int b = 0;
    CString text;
    int d = 0;
    int mirror = 0;

    int GetD() const { return d; }
    void SetD(int value)
    {
        d = value;
        mirror = value * 10;
    }
};

const AttributeTable<Sample>& SampleTable()
{
    using namespace Attr;
    static const AttributeTable<Sample> table(
        nullptr, nullptr, Field(&Sample::a, u"A", Kept<int>{}, 0, Copied),
        Field(&Sample::c, u"C", Kept<bool>{}, false, Copied), Field(&Sample::e, u"E", Kept<bool>{}, false, Copied),
        Field(&Sample::b, u"B", Kept<int>{}, 0, Copied), Field(&Sample::text, u"Text", CheckedText{}, CString(), Copied),
        Accessor(&Sample::GetD, &Sample::SetD, u"D", Kept<int>{}, 0, Copied),
        Field(&Sample::mirror, u"Mirror", Kept<int>{}, 0, Copied));
    return table;
}

Sample Filled()
{
    Sample s;
    s.a = 11;
    s.c = true;
    s.untouched = true;
    s.e = true;
    s.b = 22;
    s.text = CString(u"label");
    s.d = 4;
    s.mirror = 7;
    return s;
}

// The plan copies what the rows copy one by one, in their order, and
// nothing else.
TEST(AttributeTableCopy, CopiesWhatTheRowsCopyAndLeavesOtherMembers)
{
    const auto& table = SampleTable();
    const Sample from = Filled();

    Sample expected;
    for (const auto& row : table.Rows())
        row->Copy(expected, from);

    Sample to;
    Attributes::Copy(table, to, from);

    EXPECT_EQ(to.a, 11);
    EXPECT_TRUE(to.c);
    EXPECT_TRUE(to.e);
    EXPECT_EQ(to.b, 22);
    EXPECT_EQ(to.text, CString(u"label"));
    EXPECT_EQ(to.d, 4);
    // The member between copied rows keeps its own value.
    EXPECT_FALSE(to.untouched);
    // The setter ran before the later row, which then took the other's value.
    EXPECT_EQ(to.mirror, 7);
    EXPECT_EQ(to.mirror, expected.mirror);
    EXPECT_TRUE(Attributes::Equal(table, to, expected));
}

// A second copy through the same plan, onto an object that already holds
// other values, replaces them all; copying an object onto itself keeps it.
TEST(AttributeTableCopy, ASecondCopyReplacesAndASelfCopyKeeps)
{
    const auto& table = SampleTable();
    Sample first = Filled();
    Sample to;
    Attributes::Copy(table, to, first);

    Sample second;
    second.a = 5;
    second.text = CString(u"other");
    second.mirror = 3;
    Attributes::Copy(table, to, second);
    EXPECT_EQ(to.a, 5);
    EXPECT_FALSE(to.c);
    EXPECT_EQ(to.b, 0);
    EXPECT_EQ(to.text, CString(u"other"));
    EXPECT_EQ(to.d, 0);
    EXPECT_EQ(to.mirror, 3);

    Attributes::Copy(table, first, first);
    EXPECT_EQ(first.text, CString(u"label"));
    EXPECT_EQ(first.mirror, 7);
    EXPECT_TRUE(first.untouched);
}

// A text row leaves the target sharing the source's text whatever the
// target held: a text already shared is left as it is, and one that only
// looks the same (the same characters at the same address without sharing
// the buffer, as a view over the source's characters) is assigned.
TEST(AttributeTableCopy, TextsEndSharingTheSourcesText)
{
    const auto& table = SampleTable();
    const CString source(QString::fromUtf16(u"shared label"));
    const QString& chars = source.ToQString();
    struct Case
    {
        const char* name;
        CString before;
        CString from;
    };
    const Case cases[] = {
        {"same characters, own buffer", CString(QString::fromUtf16(u"shared label")), source},
        {"already shared", source, source},
        {"view over the source's characters", CString(QString::fromRawData(chars.constData(), chars.size())), source},
        {"shorter view over them", CString(QString::fromRawData(chars.constData(), chars.size() - 1)), source},
        {"other text", CString(u"other"), source},
        {"to an empty text", CString(u"other"), CString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sample from = Filled();
        from.text = c.from;
        Sample to;
        to.text = c.before;
        Attributes::Copy(table, to, from);
        EXPECT_EQ(to.text, c.from);
        if (!c.from.IsEmpty())
            EXPECT_TRUE(to.text.ToQString().isSharedWith(from.text.ToQString()));
    }
}

} // namespace
