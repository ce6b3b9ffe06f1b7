/*
 * Checks one product option in its three stored forms: the binary archive, the property form and
 * the numbered parameters of a product record. In each of them a price-changing combo or radio can
 * be told by its type or style value, while in memory it is a plain type plus a flag, so the tests
 * follow that translation in both directions. OptionBytes writes an archive by hand with a chosen
 * type number, and Item builds the choices that combos and radios offer. The item text inside a
 * product record, with its separators and flags, is tested last.
 */
#include <gtest/gtest.h>

#include "model/forms/NameValueList.h"
#include "model/links/ECommOptionInfo.h"
#include "model/NeighbourTestSupport.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

using namespace NeighbourTest;

namespace {

// Both flags default to false, so a call with only a name and a value gives an item that can be
// chosen but is not preselected.
WebFormComboItem Item(const char16_t* name, const char16_t* value, bool disabled = false, bool selected = false)
{
    WebFormComboItem item;
    item.m_strName = name;
    item.m_strValue = value;
    item.m_bDisabled = disabled;
    item.m_bSelected = selected;
    return item;
}

// Writes the schema 1 layout, which has no field for the price change; the type number is the only
// hint the reader gets. The number is not checked here, so a test can also store one that no type
// uses.
QByteArray OptionBytes(int type)
{
    return ArchiveBytes([type](CArchive& ar) {
        LONG schema = 1;
        VCFF::Serialize(ar, schema);
        CString save = u"S", name = u"size";
        VCFF::Serialize(ar, save);
        VCFF::Serialize(ar, name);
        // The serializer takes its value by reference, and the captured type is const inside the
        // lambda, so a local copy is needed.
        int word = type;
        VCFF::SerializeAsWord(ar, word);
        CString prompt = u"Size", fixed;
        VCFF::Serialize(ar, prompt);
        VCFF::Serialize(ar, fixed);
        bool show = true;
        VCFF::Serialize(ar, show);
        WebFormComboItemArray items;
        items.push_back(Item(u"Small", u"1.00"));
        items.Serialize(ar);
    });
}

TEST(ECommOptionInfoTest, OlderPriceTypesReadAsPriceChangingOnes)
{
    struct Case
    {
        int stored;
        int type;
        bool priceChange;
        const char* description;
    };
    // The stored numbers 4 and 5 become Combo and Radio with the price change set, while 2 and 3
    // give the same two types without it. The description is built from both, so 4 reads
    // "Price-Changing Combo" and 2 just "Combo".
    for (const Case& c : {Case{4, ECommOptionInfo::Combo, true, "Price-Changing Combo"},
                          Case{5, ECommOptionInfo::Radio, true, "Price-Changing Radio"},
                          Case{2, ECommOptionInfo::Combo, false, "Combo"},
                          Case{3, ECommOptionInfo::Radio, false, "Radio Buttons"}}) {
        ECommOptionInfo archived;
        EXPECT_EQ(ArchiveLoad(OptionBytes(c.stored), [&](CArchive& ar) { archived.Serialize(ar); }), 0);
        EXPECT_EQ(archived.m_nType, c.type) << c.stored;
        EXPECT_EQ(archived.m_bPriceChange, c.priceChange) << c.stored;
        EXPECT_EQ(Str(archived.GetTypeDescription()), c.description);
        EXPECT_EQ(Str(archived.m_strName), "size");

        Pass pass;
        ECommOptionInfo written(archived);
        written.GetProperties(pass.Root());
        // Replaces the type name just written with the one that belongs to the stored number, so
        // the names are tested like the numbers above.
        pass.Root()->SetValue(u"Type", CVariant(CString(c.stored == 4   ? u"Mals_Price_Combo"
                                                        : c.stored == 5 ? u"Mals_Price_Radio"
                                                        : c.stored == 2 ? u"Combo"
                                                                        : u"Radio")));
        // The value is false in all four cases, yet the options stored as 4 and 5 must still come
        // back as price-changing.
        pass.Root()->SetValue(u"PriceChange", CVariant(false));
        ECommOptionInfo read;
        ASSERT_TRUE(read.SetProperties(pass.Root()));
        EXPECT_EQ(read.m_nType, c.type);
        EXPECT_EQ(read.m_bPriceChange, c.priceChange);
        EXPECT_EQ(Str(read.m_strName), "") << "the name is not in the property form";
    }
    ECommOptionInfo odd;
    // The two forms treat an unknown type differently: the archive load fails with an exception,
    // while the property form further down falls back to Edit.
    EXPECT_NE(ArchiveLoadCause(OptionBytes(9), [&](CArchive& ar) { odd.Serialize(ar); }), CArchiveException::none);
    Pass unknown;
    unknown.Root()->SetValue(u"Type", CVariant(CString(u"Slider")));
    // Starts from Fixed, so that finding Edit afterwards shows the reader has replaced the old
    // type.
    odd.m_nType = ECommOptionInfo::Fixed;
    odd.SetProperties(unknown.Root());
    EXPECT_EQ(odd.m_nType, ECommOptionInfo::Edit);
}

TEST(ECommOptionInfoTest, PropertyFormKeepsPriceChangeAndWritesItTwice)
{
    ECommOptionInfo option;
    option.m_strSaveName = u"Colours";
    option.m_nType = ECommOptionInfo::Radio;
    option.m_bPriceChange = true;
    option.m_strPrompt = u"Colour";
    option.m_bShowFixedValue = false;
    option.m_Items.push_back(Item(u"Red", u"0.50", false, true));
    // An item with an empty value that is also disabled must be kept; two items are expected after
    // reading.
    option.m_Items.push_back(Item(u"Blue", u"", true));
    Pass pass;
    option.GetProperties(pass.Root());
    // The flag is also written under this second key, as the text "1".
    EXPECT_EQ(Str(StringValue(pass.Root(), u"sPriceChange")), "1");
    auto read = PropertyRoundTrip<ECommOptionInfo>(option, false);
    ASSERT_TRUE(read);
    option.m_strName.Empty();
    EXPECT_TRUE(*read == option);
    EXPECT_EQ(read->m_Items.size(), 2u);

    ECommOptionInfo archived;
    // The flag has to come back together with the plain Radio type, as it does for the stored
    // number 5 in the test above.
    ArchiveRoundTrip([&](CArchive& ar) { option.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    EXPECT_TRUE(archived.m_bPriceChange) << "archived as the older type";
    EXPECT_EQ(archived.m_nType, ECommOptionInfo::Radio);
    EXPECT_TRUE(archived == option);
}

TEST(ECommOptionInfoTest, ProductRecordEncoding)
{
    ECommOptionInfo fixed;
    fixed.m_nType = ECommOptionInfo::Fixed;
    fixed.m_strName = u"engraving";
    fixed.m_strPrompt = u"Text";
    fixed.m_strFixedValue = u"Happy birthday";
    ECommOptionInfo combo;
    combo.m_nType = ECommOptionInfo::Combo;
    combo.m_bPriceChange = true;
    combo.m_Items.push_back(Item(u"Small", u"1.00"));
    combo.m_Items.push_back(Item(u"Large", u"2.50", true, true));
    ECommOptionInfo radio(combo);
    radio.m_nType = ECommOptionInfo::Radio;
    radio.m_bPriceChange = false;
    ECommOptionInfo edit;
    edit.m_nType = ECommOptionInfo::Edit;
    edit.m_strPrompt = u"Name";

    // The same five options are written in both modes. Only the name parameter depends on the
    // mode, so it is written, and can be read back, only when the flag is true.
    for (bool paypal : {true, false}) {
        NameValueList record;
        ECommOptionInfo::WriteOptionParameters(record, 1, &fixed, paypal);
        ECommOptionInfo::WriteOptionParameters(record, 2, &combo, paypal);
        ECommOptionInfo::WriteOptionParameters(record, 3, &radio, paypal);
        ECommOptionInfo::WriteOptionParameters(record, 4, &edit, paypal);
        // A null option is still written, as style 0. Reading treats it as no option, just like
        // number 6, for which nothing was written.
        ECommOptionInfo::WriteOptionParameters(record, 5, nullptr, paypal);
        EXPECT_EQ(Str(record.GetValue(u"Option1Style")), "4");
        // Style 6 stands for a combo that changes the price. The radio made from the same items
        // has the flag off and gets the plain style 2.
        EXPECT_EQ(Str(record.GetValue(u"Option2Style")), "6");
        // Small has no flags, so two bars stand between its value and the next name. Large is both
        // disabled and selected, which adds DS.
        EXPECT_EQ(Str(record.GetValue(u"Option2Value")), "Small|1.00||Large|2.50|DS");
        EXPECT_EQ(Str(record.GetValue(u"Option3Style")), "2");
        EXPECT_EQ(Str(record.GetValue(u"Option4Style")), "1");
        EXPECT_EQ(Str(record.GetValue(u"Option5Style")), "0");
        EXPECT_EQ(record.HasValue(u"Option1Name"), paypal);

        ECommOptionInfo read;
        ASSERT_TRUE(ECommOptionInfo::ReadOptionParameter(record, 1, read));
        EXPECT_EQ(read.m_nType, ECommOptionInfo::Fixed);
        EXPECT_EQ(Str(read.m_strFixedValue), "Happy birthday");
        EXPECT_FALSE(read.m_bShowFixedValue);
        EXPECT_EQ(Str(read.m_strName), paypal ? "engraving" : "");
        ECommOptionInfo readCombo;
        ASSERT_TRUE(ECommOptionInfo::ReadOptionParameter(record, 2, readCombo));
        EXPECT_EQ(readCombo.m_nType, ECommOptionInfo::Combo);
        EXPECT_TRUE(readCombo.m_bPriceChange);
        EXPECT_TRUE(readCombo.m_Items == combo.m_Items);
        ECommOptionInfo absent;
        EXPECT_FALSE(ECommOptionInfo::ReadOptionParameter(record, 5, absent));
        EXPECT_FALSE(ECommOptionInfo::ReadOptionParameter(record, 6, absent));
    }

    // A separator inside a name cannot come back intact; parsing stops at a
    // missing separator.
    WebFormComboItemArray piped;
    // The bar inside the name is taken for a separator on the way back, so the name ends after "a"
    // and the rest moves into the following fields.
    piped.push_back(Item(u"a|b", u"1"));
    const WebFormComboItemArray back = ECommOptionInfo::ParseItemListText(ECommOptionInfo::ItemListText(piped));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(Str(back[0].m_strName), "a");
    // No separator follows "Large", so parsing ends there and keeps only the finished item, Small.
    EXPECT_EQ(ECommOptionInfo::ParseItemListText(u"Small|1.00||Large").size(), 1u);
    EXPECT_TRUE(ECommOptionInfo::ParseItemListText(u"").empty());
}

} // namespace
