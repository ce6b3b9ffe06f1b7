/*
 * Checks the window a hyperlink opens in, kept as a type number, a window name and, for frames, an
 * active page and frame. The tests turn targets into the strings used in links and back, compare
 * them, and send them through the property and archive forms. Unknown types and names fall back to
 * the same window, type 0, which is also the default that the property form leaves out.
 */
#include <gtest/gtest.h>

#include "model/HyperlinkTarget.h"
#include "model/NeighbourTestSupport.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"

using namespace NeighbourTest;

namespace {

TEST(HyperlinkTargetTest, TargetStringOfEachType)
{
    // Types 4 and 5 both give the window name, and 6 gives an empty string. The last two entries,
    // 7 and -1, lie outside the known types and fall back to the same window.
    const char* expected[] = {"_self", "_parent", "_top", "_blank", "win", "win", "", "_self", "_self"};
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Str(HyperlinkTarget(types[i], u"win").GetTargetString()), expected[i]) << types[i];
}

TEST(HyperlinkTargetTest, TargetWindowStringsReadAsTypes)
{
    struct Case
    {
        const char16_t* text;
        int type;
        const char* name;
    };
    const Case cases[] = {
        {u"", 0, ""},          {u"_self", 0, ""},        {u"_parent", 1, ""},  {u"_top", 2, ""},
        {u"_blank", 3, ""},    {u"-main", 4, "main"},    {u"_TOP", 4, "_TOP"}, {u"frame1", 4, "frame1"},
        {u"-", 4, ""},
    };
    for (const Case& c : cases) {
        // Starts with another type and a name, so the empty names expected in the table show that
        // the old one was cleared.
        HyperlinkTarget target(HyperlinkTarget::IFrame, u"old");
        target.SetFromTargetString(c.text);
        EXPECT_EQ(target.GetTargetType(), c.type) << Str(CString(c.text));
        EXPECT_EQ(Str(target.GetTargetName()), c.name) << Str(CString(c.text));
    }
}

TEST(HyperlinkTargetTest, Equality)
{
    struct Case
    {
        const char* name;
        HyperlinkTarget a;
        HyperlinkTarget b;
        bool equal;
    };
    // For frames the name of the active frame counts only when there is no page. With page 3 the
    // names x and y are equal, with page -1 they are not.
    const Case cases[] = {
        {"self ignores names", HyperlinkTarget(0, u"a"), HyperlinkTarget(0, u"b"), true},
        {"named ignores case", HyperlinkTarget(4, u"Win"), HyperlinkTarget(4, u"wIN"), true},
        {"named differs", HyperlinkTarget(4, u"a"), HyperlinkTarget(4, u"b"), false},
        {"types differ", HyperlinkTarget(1), HyperlinkTarget(2), false},
        {"frames on a page", HyperlinkTarget(5, u"f", 3, u"x"), HyperlinkTarget(5, u"f", 3, u"y"), true},
        {"frames without page", HyperlinkTarget(5, u"f", -1, u"x"), HyperlinkTarget(5, u"f", -1, u"y"), false},
        {"frame name case", HyperlinkTarget(5, u"f", 0, u"X"), HyperlinkTarget(5, u"f", 0, u"x"), true},
        {"frame pages differ", HyperlinkTarget(5, u"f", 2), HyperlinkTarget(5, u"f", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.IsEqual(c.b), c.equal) << c.name;
        EXPECT_EQ(c.b.IsEqual(c.a), c.equal) << c.name;
    }
}

TEST(HyperlinkTargetTest, StoredFormsReadBackAndDefaultsStayOut)
{
    HyperlinkTarget standard;
    Pass pass;
    ASSERT_TRUE(standard.GetProperties(pass.Root()));
    // A default target succeeds in writing its properties but leaves no value behind.
    for (const char16_t* key : {u"TargetType", u"TargetName", u"ActiveFramePage", u"ActiveFrame"})
        EXPECT_FALSE(HasValue(pass.Root(), key));

    HyperlinkTarget target(HyperlinkTarget::IFrame, u"box", 7, u"inner");
    Pass written;
    target.GetProperties(written.Root());
    EXPECT_EQ(Str(StringValue(written.Root(), u"TargetType")), "IFrame");
    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<HyperlinkTarget>(target, writesAll);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetTargetType(), 5);
        EXPECT_EQ(Str(read->GetTargetName()), "box");
        EXPECT_EQ(read->GetActiveFramePage(), 7);
        EXPECT_EQ(Str(read->GetActiveFrame()), "inner");
    }

    HyperlinkTarget archived;
    ArchiveRoundTrip([&](CArchive& ar) { target.Serialize(ar); },
                     [&](CArchive& ar) { archived.Serialize(ar); });
    EXPECT_EQ(archived.GetTargetType(), 5);
    EXPECT_EQ(Str(archived.GetActiveFrame()), "inner");
    EXPECT_EQ(archived.GetActiveFramePage(), 7);

    // An unknown or missing type name is the same window.
    Pass odd;
    odd.Root()->SetValue(u"TargetType", CVariant(CString(u"Sideways")));
    // Starts as New, so that Self can only be the result of reading and not a value left from
    // before.
    HyperlinkTarget read(HyperlinkTarget::New);
    read.SetProperties(odd.Root());
    EXPECT_EQ(read.GetTargetType(), HyperlinkTarget::Self);
    HyperlinkTarget missing(HyperlinkTarget::New);
    Pass empty;
    missing.SetProperties(empty.Root());
    EXPECT_EQ(missing.GetTargetType(), HyperlinkTarget::Self);
}

} // namespace

namespace {

TEST(HyperlinkTargetTest, TypeNamesAreTheTablesAndUnknownNamesReadAsTheSameWindow)
{
    const char* names[] = {"Self", "Parent", "Top", "New", "Named", "IFrame", "Default"};
    for (int type = 0; type < 7; ++type) {
        EXPECT_EQ(Str(HyperlinkTarget::GetTargetTypeName(type)), names[type]);
        int read = -1;
        EXPECT_TRUE(HyperlinkTarget::GetTargetTypeFromName(CString(QString::fromLatin1(names[type])), read));
        EXPECT_EQ(read, type);
    }
    // The seven names fill indexes 0 to 6, and the entry after them has an empty name that marks
    // the end.
    EXPECT_EQ(Str(CString(HyperlinkTargetTypeNames[7].name)), "") << "the table ends with the empty name";
    int kept = 3;
    EXPECT_FALSE(HyperlinkTarget::GetTargetTypeFromName(CString(u""), kept));
    // A failed lookup by name leaves the caller's number alone. ReadTargetTypeProperty below
    // behaves differently and sets it to 0 when it finds nothing.
    EXPECT_EQ(kept, 3);

    const struct
    {
        const char16_t* stored;
        bool found;
        int type;
    } cases[] = {{u"Default", true, 6}, {u"IFrame", true, 5}, {u"Sideways", false, 0}, {nullptr, false, 0}};
    // A null entry stores no value at all, which must read the same as an unknown name: not found,
    // and type 0 in place of the 4 set beforehand.
    for (const auto& c : cases) {
        Pass pass;
        if (c.stored)
            pass.Root()->SetValue(u"TargetType", CVariant(CString(c.stored)));
        int type = 4;
        EXPECT_EQ(HyperlinkTarget::ReadTargetTypeProperty(pass.Root(), type), c.found);
        EXPECT_EQ(type, c.type);
    }
    Pass written;
    HyperlinkTarget::WriteTargetTypeProperty(written.Root(), 6);
    EXPECT_EQ(Str(StringValue(written.Root(), u"TargetType")), "Default");
    Pass same;
    // Type 0 is expressed by the missing value, which ReadTargetTypeProperty turns back into 0.
    HyperlinkTarget::WriteTargetTypeProperty(same.Root(), 0);
    EXPECT_FALSE(HasValue(same.Root(), u"TargetType"));
}

} // namespace
