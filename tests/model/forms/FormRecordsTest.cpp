/*
 * Exercises the name/value list and the web form object record in memory, in their archive bytes
 * and as class properties. The tests build their records from scratch and share no state, so they
 * can run in any order. Archive checks write with ArchiveBytes and read back with ArchiveLoad,
 * while property checks write into the root of a Pass and read from it again. The layouts, key
 * names and enum numbers expected here are stored forms, so changing one changes how saved records
 * read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// Renders each pair as name=value in list order, so one comparison covers contents, order and
// duplicates. A pair with empty name and value shows as a lone "=".
std::vector<std::string> Pairs(const NameValueList& list)
{
    std::vector<std::string> out;
    for (const auto& pair : list.GetPairs())
        out.push_back(Str(pair.first) + "=" + Str(pair.second));
    return out;
}

TEST(NameValueListTest, SetValueKeepsPlacesAndNamesCompareExactly)
{
    NameValueList list;
    list.SetValue(u"item", u"1");
    list.SetValue(u"price", u"2.50");
    // An existing name is overwritten where it stands, so item stays first. The next call differs
    // in case and therefore adds a third pair.
    list.SetValue(u"item", u"3");
    list.SetValue(u"Item", u"4");
    EXPECT_EQ(Pairs(list), (std::vector<std::string>{"item=3", "price=2.50", "Item=4"}));

    CString stored = u"untouched";
    CString value;
    // Both "item" and "Item" match here; the first in list order wins, which gives 3 and not 4.
    EXPECT_TRUE(list.FindNoCase(u"ITEM", stored, value));
    EXPECT_EQ(Str(stored), "item");
    EXPECT_EQ(Str(value), "3");
    stored = u"untouched";
    EXPECT_FALSE(list.FindNoCase(u"missing", stored, value));
    EXPECT_EQ(Str(stored), "untouched");
    // The value still held 3 from the hit above, so a miss has to clear it while leaving the
    // stored name alone.
    EXPECT_TRUE(value.IsEmpty());

    value = u"x";
    EXPECT_FALSE(list.GetValue(u"ITEM", value));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(Str(list.ToString()), "item:3;price:2.50;Item:4;");
}

TEST(NameValueListTest, RemoveValueTakesOnlyTheFirstOfDuplicates)
{
    NameValueList source;
    source.SetValue(u"a", u"1");
    source.SetValue(u"b", u"2");
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        source.Serialize(ar);
        source.Serialize(ar);
    });
    // Loading appends, so loading twice gives duplicates.
    NameValueList list;
    ArchiveLoad(bytes, [&](CArchive& ar) {
        list.Serialize(ar);
        list.Serialize(ar);
    });
    EXPECT_EQ(Pairs(list), (std::vector<std::string>{"a=1", "b=2", "a=1", "b=2"}));
    EXPECT_TRUE(list.RemoveValue(u"a"));
    EXPECT_EQ(Pairs(list), (std::vector<std::string>{"b=2", "a=1", "b=2"}));
    // The later duplicate moved up to be the first match, so this call succeeds too and only the
    // third finds nothing.
    EXPECT_TRUE(list.RemoveValue(u"a"));
    EXPECT_FALSE(list.RemoveValue(u"a"));
}

TEST(NameValueListTest, EqualityIgnoresOrderButNotLength)
{
    NameValueList a;
    a.SetValue(u"x", u"1");
    a.SetValue(u"y", u"2");
    NameValueList b;
    b.SetValue(u"y", u"2");
    b.SetValue(u"x", u"1");
    EXPECT_TRUE(a.IsEqual(b));
    // Loading x=1 into this copy appends a second x, making three pairs that all occur in the
    // shorter list. Only the differing length can tell the two apart, and it must do so from
    // either side.
    NameValueList longer(b);
    ArchiveLoad(ArchiveBytes([&](CArchive& ar) {
                    NameValueList one;
                    one.SetValue(u"x", u"1");
                    one.Serialize(ar);
                }),
                [&](CArchive& ar) { longer.Serialize(ar); });
    EXPECT_FALSE(a.IsEqual(longer));
    EXPECT_FALSE(longer.IsEqual(a));
    b.SetValue(u"x", u"one");
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(NameValueListTest, PropertyFormKeepsEmptyPairsAndOrder)
{
    NameValueList source;
    source.SetValue(u"", u"");
    source.SetValue(u"redirect", u"thanks.html");
    Pass pass;
    source.GetProperties(pass.Root());
    QVector<IClassProperty*> items;
    pass.Root()->GetChildren(u"_item", items);
    ASSERT_EQ(items.size(), 2);
    // Empty strings are not written as values, yet their item is, which keeps the pair's place in
    // the list.
    EXPECT_FALSE(HasValue(items[0], u"first"));
    EXPECT_FALSE(HasValue(items[0], u"second"));

    NameValueList target;
    // Reading properties replaces the old contents, whereas loading from an archive appends to
    // them.
    target.SetValue(u"old", u"gone");
    target.SetProperties(pass.Root());
    EXPECT_EQ(Pairs(target), (std::vector<std::string>{"=", "redirect=thanks.html"}));

    Pass empty;
    NameValueList().GetProperties(empty.Root());
    EXPECT_EQ(empty.Root()->GetChildCount(), 0);
}

TEST(NameValueListTest, ACountTheArchiveCannotHoldIsRefused)
{
    // The archive holds the count and nothing after it: one count is negative, the other promises
    // pairs for which there are no bytes.
    for (LONG count : {LONG(-1), LONG(1000)}) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar << count; });
        NameValueList list;
        EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException)
            << count;
        EXPECT_EQ(list.GetCount(), 0);
    }
}

// Gives all seven fields a nonzero value, so that a lost field shows. The negative option tests
// the sign, and 65536 would become 0 if it were narrowed to a word.
WebFormObjectInfo FilledInfo()
{
    WebFormObjectInfo info;
    info.SetLabelNextWebFormItem(true);
    info.SetImageButton(true);
    info.SetImageButtonAction(WebFormObjectInfo::ActionReset);
    info.SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    info.SetItemIndex(7);
    info.SetOption(-2);
    info.SetRadioIndex(65536);
    return info;
}

TEST(WebFormObjectInfoTest, SchemaTwoArchiveHasItsFixedLayout)
{
    WebFormObjectInfo source = FilledInfo();
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    // Schema, two bools, two words, three longs.
    ASSERT_EQ(bytes.size(), 4 + 1 + 1 + 2 + 2 + 4 + 4 + 4);
    // The fields are read one by one and not through Serialize, because a reordering made in both
    // its reading and writing would pass a plain round trip.
    LONG schema = 0;
    bool label = false;
    bool button = false;
    WORD action = 0;
    WORD type = 0;
    LONG item = 0;
    LONG option = 0;
    LONG radio = 0;
    ArchiveLoad(bytes, [&](CArchive& ar) {
        ar >> schema >> label >> button >> action >> type >> item >> option >> radio;
    });
    EXPECT_EQ(schema, 2);
    EXPECT_TRUE(label && button);
    EXPECT_EQ(action, 2);
    EXPECT_EQ(type, 16);
    EXPECT_EQ(item, 7);
    EXPECT_EQ(option, -2);
    EXPECT_EQ(radio, 65536);

    WebFormObjectInfo target;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.Serialize(ar); }), 0);
    EXPECT_EQ(target, source);
}

TEST(WebFormObjectInfoTest, ASchemaOneRecordHasNoItemIndex)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 1;
        VCFF::SerializeSchema(ar, schema);
        ar << false << true << WORD(1) << WORD(5) << LONG(3) << LONG(4);
    });
    WebFormObjectInfo target;
    // The preset 99 tells a field that loading skips from one that it resets to 0.
    target.SetItemIndex(99);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.Serialize(ar); }), 0);
    EXPECT_EQ(target.GetItemIndex(), 99);
    EXPECT_EQ(target.GetOption(), 3);
    EXPECT_EQ(target.GetRadioIndex(), 4);
    EXPECT_EQ(target.GetECommType(), WebFormObjectInfo::ECommOptionRadio);
}

TEST(WebFormObjectInfoTest, PropertiesLeaveOutZerosAndFalse)
{
    Pass fresh;
    WebFormObjectInfo().GetProperties(fresh.Root());
    EXPECT_EQ(fresh.Root()->GetValueCount(), 0);

    // Each field alone is the only key written.
    struct Case
    {
        const char16_t* key;
        // A plain function pointer suffices, as the lambdas below capture nothing.
        void (*set)(WebFormObjectInfo&);
    };
    const Case cases[] = {
        {u"LabelNextWebFormItem", [](WebFormObjectInfo& i) { i.SetLabelNextWebFormItem(true); }},
        {u"ImageButton", [](WebFormObjectInfo& i) { i.SetImageButton(true); }},
        {u"ImageButtonAction", [](WebFormObjectInfo& i) { i.SetImageButtonAction(1); }},
        {u"ECommType", [](WebFormObjectInfo& i) { i.SetECommType(22); }},
        {u"ItemIndex", [](WebFormObjectInfo& i) { i.SetItemIndex(1); }},
        {u"Option", [](WebFormObjectInfo& i) { i.SetOption(1); }},
        {u"RadioIndex", [](WebFormObjectInfo& i) { i.SetRadioIndex(1); }},
    };
    for (const Case& c : cases) {
        WebFormObjectInfo info;
        c.set(info);
        Pass pass;
        info.GetProperties(pass.Root());
        EXPECT_EQ(pass.Root()->GetValueCount(), 1) << Str(CString(c.key));
        EXPECT_TRUE(HasValue(pass.Root(), c.key)) << Str(CString(c.key));
    }

    // With true the Pass takes defaults as well, so an empty record writes all seven keys.
    Pass all(true);
    WebFormObjectInfo().GetProperties(all.Root());
    EXPECT_EQ(all.Root()->GetValueCount(), 7);
}

TEST(WebFormObjectInfoTest, PropertiesRoundTripAndUnknownNamesReadAsZero)
{
    WebFormObjectInfo source = FilledInfo();
    Pass pass;
    source.GetProperties(pass.Root());
    EXPECT_EQ(Str(StringValue(pass.Root(), u"ECommType")), "Standalone_Button");
    EXPECT_EQ(Str(StringValue(pass.Root(), u"ImageButtonAction")), "Reset");
    WebFormObjectInfo target;
    target.SetProperties(pass.Root());
    EXPECT_EQ(target, source);

    // The target already holds a known type, so ECommNone proves that an unknown name resets the
    // field and does not keep the old value. The action beside it still reads normally.
    pass.Root()->SetValue(u"ECommType", CVariant(u"Written_By_A_Later_Version"));
    target.SetProperties(pass.Root());
    EXPECT_EQ(target.GetECommType(), WebFormObjectInfo::ECommNone);
    EXPECT_EQ(target.GetImageButtonAction(), WebFormObjectInfo::ActionReset);
}

} // namespace
