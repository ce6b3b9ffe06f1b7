/*
 * Checks how a site's shop settings behave in two stored forms, the binary archive and the
 * property form, and how each copes with older, newer or untidy data. Filled builds settings with
 * data for providers 1 to 3 at once, Bytes turns settings into archive bytes, and Read loads bytes
 * into a new object and expects no error. Tests of older layouts write the fields by hand in the
 * order the reader takes them, so one misplaced field would shift those behind it. The two forms
 * differ in what they do with the named-window flag and with the saved sets, which is why they are
 * tested apart.
 */
#include <gtest/gtest.h>

#include <QString>

#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/NeighbourTestSupport.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

CString Text(const QString& text)
{
    return CString(text);
}

// The prompt is the same in each set made here, so two sets differ only by save name and type.
ECommOptionInfo Option(const QString& saveName, int type = ECommOptionInfo::Edit)
{
    ECommOptionInfo option;
    option.m_strSaveName = Text(saveName);
    option.m_nType = type;
    option.m_strPrompt = u"Size";
    return option;
}

// Fills in the data of providers 1 to 3 whatever number is passed, so the tests also show that
// data of a provider that is not selected is kept. Two calls with the same number give equal
// settings, which a test below uses to prove that an object was left unchanged.
ECommConfigInfo Filled(int provider)
{
    ECommConfigInfo config;
    config.m_nProvider = provider;
    config.m_bNamedWindow = true;
    config.m_bSandbox = true;
    config.m_strPaypalEmail = u"shop@example.com";
    config.m_dPaypalCartHandling = 2.5;
    config.m_nRomanStoreId = 1234;
    // The pound sign lies outside ASCII, so the round trips also cover a text that plain ASCII
    // could not carry.
    config.m_strRomanCurrency = u"\u00a3";
    config.m_bRomanAdvancedTax = true;
    config.m_strMalStoreId = u"A123";
    config.m_strMalsDomain = u"ww8.aitsafe.com";
    ECommOptionInfo combo = Option(u"Sizes"_qs, ECommOptionInfo::Combo);
    combo.m_bPriceChange = true;
    WebFormComboItem item;
    item.m_strName = u"Large";
    item.m_strValue = u"2.50";
    item.m_bSelected = true;
    combo.m_Items.push_back(item);
    config.m_OptionMemory.Append(combo);
    config.m_OptionMemory.Append(Option(u"Engraving"_qs));
    RomanPriceBreakInfo breaks;
    breaks.m_strSaveName = u"Bulk";
    breaks.m_bUsePriceBreaks = true;
    // Slots 0 and 4 are filled and 1 to 3 are left alone, so a form that stopped at the first
    // unfilled slot would lose the break of 100 at 2.00.
    breaks.m_QuantityBreaks[0] = u"10";
    breaks.m_QuantityPrices[0] = u"4.00";
    breaks.m_QuantityBreaks[4] = u"100";
    breaks.m_QuantityPrices[4] = u"2.00";
    breaks.m_strQuantityGroup = u"G1";
    config.m_RomanPriceBreakMemory.Append(breaks);
    // The shipping set is itself the list of its entries, with a save name beside them, hence
    // push_back on the object.
    RomanShippingMethodInfo shipping;
    shipping.m_strSaveName = u"Post";
    RomanShippingMethodEntry entry;
    entry.m_nMethod = 2;
    entry.m_strFirst = u"3.00";
    entry.m_strMax = u"9.00";
    shipping.push_back(entry);
    config.m_RomanShippingMethodMemory.Append(shipping);
    MalsPriceBreakInfo bands;
    bands.m_strSaveName = u"Bands";
    bands.m_bUsePriceBreaks = true;
    // Both bands travel in one text, so its commas and its colon have to come back unchanged.
    bands.m_strPriceBands = u"10,5.00:40,4.00";
    config.m_MalsPriceBreakMemory.Append(bands);
    return config;
}

// Serialize both reads and writes, depending on the archive it is given, so the settings cannot be
// const here even though this helper only writes them.
QByteArray Bytes(ECommConfigInfo& config)
{
    return ArchiveBytes([&](CArchive& ar) { config.Serialize(ar); });
}

// A failed load is reported with EXPECT because the ASSERT macros need a function that returns
// void. The caller gets its object even then, so its own checks still run.
std::unique_ptr<ECommConfigInfo> Read(const QByteArray& bytes)
{
    auto read = std::make_unique<ECommConfigInfo>();
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read->Serialize(ar); }), 0);
    return read;
}

TEST(ECommConfigInfoTest, ANewSiteHasNoProviderAndTheDefaultMalsServer)
{
    ECommConfigInfo config;
    EXPECT_EQ(config.m_nProvider, 0);
    EXPECT_TRUE(config.m_strPaypalEmail.IsEmpty());
    EXPECT_EQ(config.m_nRomanStoreId, 0);
    EXPECT_FALSE(config.m_bSandbox);
    EXPECT_FALSE(config.m_bNamedWindow);
    // The server has a preset value, yet provider 3 does not count as configured in the loop
    // below: the server alone is not enough.
    EXPECT_EQ(Str(config.m_strMalsDomain), "ww11.aitsafe.com");
    for (int provider = 0; provider <= 3; ++provider)
        EXPECT_FALSE(config.IsProviderConfigured(provider)) << provider;
    ECommConfigInfo filled = Filled(1);
    // The answer depends on the provider asked about, not on the selected one. Provider 1 is
    // selected here, and 2 and 3 are configured as well.
    for (int provider = 1; provider <= 3; ++provider)
        EXPECT_TRUE(filled.IsProviderConfigured(provider)) << provider;
    // With the server emptied, the store id that is still there no longer makes provider 3
    // configured, so it needs both.
    filled.m_strMalsDomain.Empty();
    EXPECT_FALSE(filled.IsProviderConfigured(3));
}

TEST(ECommConfigInfoTest, TheArchiveKeepsEverythingAndTheNamedWindowByProvider)
{
    struct Case
    {
        int provider;
        bool namedWindowRead;
    };
    // The archive has window bytes only for providers 2 and 3. Settings with provider 0 or 1 have
    // no byte to take the flag from, so a flag written as true is read back as false.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        ECommConfigInfo config = Filled(c.provider);
        const QByteArray bytes = Bytes(config);
        EXPECT_TRUE(config.m_bNamedWindow) << "writing changes nothing, provider " << c.provider;
        auto read = Read(bytes);
        EXPECT_EQ(read->m_bNamedWindow, c.namedWindowRead) << c.provider;
        // Puts back the one value that is expected to differ for providers 0 and 1, so that
        // IsEqual can compare all the rest.
        read->m_bNamedWindow = true;
        EXPECT_TRUE(read->IsEqual(config)) << c.provider;
        // These two values are looked at directly, so the test does not rest on IsEqual alone.
        EXPECT_EQ(Str(read->m_RomanShippingMethodMemory.GetAt(0).GetSaveName()), "Post");
        EXPECT_EQ(Str(read->m_OptionMemory.GetAt(0).m_Items.at(0).m_strName), "Large");
    }
}

// A round trip cannot notice a change that the writer and the reader share, but fixed bytes can.
// Numbers are stored with the low byte first, so 02000000 is 2. A text is the mark fffeff, a
// length and UTF-16 units: fffeff016100 is the one letter "a", and fffeff00 is an empty text. Both
// window bytes are 01, although only provider 2 is selected.
TEST(ECommConfigInfoTest, GoldenArchiveBytes)
{
    ECommConfigInfo config;
    config.m_nProvider = 2;
    config.m_bNamedWindow = true;
    config.m_strPaypalEmail = u"a";
    config.m_nRomanStoreId = 7;
    config.m_strMalsDomain = u"m";
    // Schema 2, provider, no options, sandbox, the charge, the address,
    // store id, currency, the RomanCart window byte, tax, two memories with
    // their schemas, user id, server, the Mal's window byte, a memory.
    EXPECT_EQ(Bytes(config).toHex().toStdString(),
              "02000000"
              "02000000"
              "00000000"
              "00"
              "0000000000000000"
              "fffeff016100"
              "07000000"
              "fffeff00"
              "01"
              "00"
              "0100000000000000"
              "0200000000000000"
              "fffeff00"
              "fffeff016d00"
              "01"
              "0100000000000000");
}

TEST(ECommConfigInfoTest, SchemaOneHasNoCartHandlingAndSchemaZeroIsANewSite)
{
    ECommConfigInfo config = Filled(2);
    config.m_dPaypalCartHandling = 0.0;
    // Spells out the schema 1 layout step by step. It follows the order of the golden bytes above,
    // except that the address comes straight after the sandbox flag, with no eight-byte charge
    // between them.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        LONG schema = 1, provider = 2, store = 77;
        VCFF::Serialize(ar, schema);
        VCFF::Serialize(ar, provider);
        LONG none = 0;
        VCFF::Serialize(ar, none);
        bool sandbox = true;
        VCFF::Serialize(ar, sandbox);
        CString email = u"shop@example.com";
        VCFF::Serialize(ar, email);
        VCFF::Serialize(ar, store);
        CString currency = u"$";
        VCFF::Serialize(ar, currency);
        // The two window values differ, so the check below tells which one the reader used:
        // provider 2 takes the first, which is true.
        bool romanWindow = true, tax = false, malsWindow = false;
        VCFF::Serialize(ar, romanWindow);
        VCFF::Serialize(ar, tax);
        // Writes two empty memories, each as its own schema number followed by a count of 0.
        for (LONG memorySchema : {1, 2}) {
            VCFF::Serialize(ar, memorySchema);
            VCFF::Serialize(ar, none);
        }
        // This server is not the preset one, so finding it after the load proves that it came from
        // the archive.
        CString user = u"A1", server = u"ww2.aitsafe.com";
        VCFF::Serialize(ar, user);
        VCFF::Serialize(ar, server);
        VCFF::Serialize(ar, malsWindow);
        LONG malsSchema = 1;
        VCFF::Serialize(ar, malsSchema);
        VCFF::Serialize(ar, none);
    });
    auto read = Read(bytes);
    EXPECT_EQ(read->m_nProvider, 2);
    EXPECT_EQ(read->m_dPaypalCartHandling, 0.0);
    EXPECT_TRUE(read->m_bSandbox);
    EXPECT_TRUE(read->m_bNamedWindow);
    EXPECT_EQ(read->m_nRomanStoreId, 77);
    EXPECT_EQ(Str(read->m_strMalsDomain), "ww2.aitsafe.com");

    // Nothing follows the schema number 0. The reader has to stop there, as trying to read a
    // provider would run past the end of the data.
    const QByteArray standIn = ArchiveBytes([](CArchive& ar) {
        LONG zero = 0;
        VCFF::Serialize(ar, zero);
    });
    auto fresh = Read(standIn);
    EXPECT_TRUE(fresh->IsEqual(ECommConfigInfo()));

    const QByteArray newer = ArchiveBytes([](CArchive& ar) {
        LONG three = 3;
        VCFF::Serialize(ar, three);
    });
    // Starts from filled settings, because new ones could not show whether the refused load had
    // changed something. Schema 3 is turned down before a field is assigned, so the object still
    // equals Filled(1).
    ECommConfigInfo kept = Filled(1);
    EXPECT_EQ(ArchiveLoadCause(newer, [&](CArchive& ar) { kept.Serialize(ar); }), CArchiveException::badSchema);
    EXPECT_TRUE(kept.IsEqual(Filled(1)));
}

TEST(ECommConfigInfoTest, ThePropertyFormLeavesDefaultsOutAndKeepsTheSets)
{
    // A value left out has to mean the default, so new settings must produce neither a value nor a
    // child.
    ECommConfigInfo fresh;
    Pass empty;
    fresh.GetProperties(empty.Root());
    QVector<CString> names, children;
    empty.Root()->GetValueNames(names);
    empty.Root()->GetChildNames(children);
    EXPECT_TRUE(names.isEmpty()) << Str(names.value(0));
    EXPECT_TRUE(children.isEmpty()) << "empty memories write no child";

    for (int provider = 0; provider <= 3; ++provider) {
        ECommConfigInfo config = Filled(provider);
        // Passing false asks for changed values only. Unlike the archive, this form keeps the
        // named-window flag for providers 0 and 1 too, so nothing has to be put back before
        // comparing.
        auto read = PropertyRoundTrip<ECommConfigInfo>(config, false);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsEqual(config)) << provider;
        EXPECT_EQ(Str(read->m_RomanShippingMethodMemory.GetAt(0).GetSaveName()), "Post");
        EXPECT_EQ(read->m_OptionMemory.GetAt(0).m_bPriceChange, true);
    }
    Pass pass;
    ECommConfigInfo mals = Filled(3);
    mals.GetProperties(pass.Root());
    // The provider is written as a name instead of a number: 3 becomes "Mals".
    EXPECT_EQ(Str(StringValue(pass.Root(), u"Provider")), "Mals");
}

TEST(ECommConfigInfoTest, OlderWindowKeysAreReadOnlyForTheirProvider)
{
    struct Case
    {
        const char16_t* provider;
        const char16_t* key;
        bool namedWindow;
    };
    // An older key counts only if it belongs to the selected provider. With "Roman" selected,
    // RomanNamedWindow sets the flag, while MalsNamedWindow is ignored although its value is true.
    for (const Case& c : {Case{u"Mals", u"MalsNamedWindow", true}, Case{u"Roman", u"MalsNamedWindow", false},
                          Case{u"Roman", u"RomanNamedWindow", true}, Case{u"PayPal", u"RomanNamedWindow", false},
                          Case{u"Mals", u"RomanNamedWindow", false}}) {
        Pass pass;
        pass.Root()->SetValue(u"Provider", CVariant(CString(c.provider)));
        pass.Root()->SetValue(c.key, CVariant(true));
        ECommConfigInfo read;
        ASSERT_TRUE(read.SetProperties(pass.Root()));
        EXPECT_EQ(read.m_bNamedWindow, c.namedWindow) << Str(c.provider) << " " << Str(c.key);
    }
    Pass both;
    both.Root()->SetValue(u"Provider", CVariant(CString(u"Mals")));
    // The current key says false and the matching older key says true. For false to win, the
    // reader must tell a key that is present and false from one that is absent.
    both.Root()->SetValue(u"NamedWindow", CVariant(false));
    both.Root()->SetValue(u"MalsNamedWindow", CVariant(true));
    ECommConfigInfo read;
    read.SetProperties(both.Root());
    EXPECT_FALSE(read.m_bNamedWindow) << "the current key wins";
}

TEST(ECommConfigInfoTest, ReadingTidiesTheSavedSets)
{
    ECommConfigInfo config;
    // Makes "Set 0" to "Set 102". Reading the property form keeps the first 100, so index 99 holds
    // "Set 99" and the last three are gone.
    for (int i = 0; i < 103; ++i)
        config.m_OptionMemory.Append(Option(QStringLiteral("Set %1").arg(i)));
    RomanPriceBreakInfo large;
    // The third set repeats the name of the first but has the group "second", because two sets are
    // stored by then. Reading keeps the earlier of two equal names, which the group "first"
    // proves. Names are compared with regard to case, so "large" stays and two sets remain.
    for (const char16_t* name : {u"Large", u"large", u"Large"}) {
        large.m_strSaveName = name;
        large.m_strQuantityGroup = name == std::u16string_view(u"Large") && config.m_RomanPriceBreakMemory.GetCount()
                                       ? u"second"
                                       : u"first";
        config.m_RomanPriceBreakMemory.Append(large);
    }
    auto read = PropertyRoundTrip<ECommConfigInfo>(config, false);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->m_OptionMemory.GetCount(), 100);
    EXPECT_EQ(Str(read->m_OptionMemory.GetAt(99).GetSaveName()), "Set 99");
    ASSERT_EQ(read->m_RomanPriceBreakMemory.GetCount(), 2);
    EXPECT_EQ(Str(read->m_RomanPriceBreakMemory.GetAt(0).GetSaveName()), "Large");
    EXPECT_EQ(Str(read->m_RomanPriceBreakMemory.GetAt(0).m_strQuantityGroup), "first");
    EXPECT_EQ(Str(read->m_RomanPriceBreakMemory.GetAt(1).GetSaveName()), "large");

    // The archive takes the sets as stored.
    auto archived = Read(Bytes(config));
    EXPECT_EQ(archived->m_OptionMemory.GetCount(), 103);
    EXPECT_EQ(archived->m_RomanPriceBreakMemory.GetCount(), 3);
}

TEST(ECommConfigInfoTest, ShippingEntriesOfSchemaOneDropTheirFifthText)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        LONG schema = 1, count = 1, method = 3;
        VCFF::Serialize(ar, schema);
        CString name = u"Old";
        VCFF::Serialize(ar, name);
        VCFF::Serialize(ar, count);
        VCFF::Serialize(ar, method);
        // An entry of schema 1 has five texts. The fourth ends up in m_strMax as "4.00" and the
        // fifth is not kept.
        for (const char16_t* text : {u"1.00", u"2.00", u"3.00", u"4.00", u"dropped"}) {
            CString value = text;
            VCFF::Serialize(ar, value);
        }
    });
    RomanShippingMethodInfo read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(Str(read.GetSaveName()), "Old");
    EXPECT_EQ(read[0].m_nMethod, 3);
    EXPECT_EQ(Str(read[0].m_strMax), "4.00");

    // What was taken from the old layout must also survive being written and read again by the
    // present code.
    RomanShippingMethodInfo again;
    ArchiveRoundTrip([&](CArchive& ar) { read.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); });
    EXPECT_EQ(again, read);
}

} // namespace
