#include <gtest/gtest.h>

#include <functional>

#include "model/NeighbourTestSupport.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"

using namespace NeighbourTest;

namespace {

ECommActionInfo Filled()
{
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Roman;
    action.m_nButtonType = 3;
    action.m_strScriptUrl = u"https://cart/s";
    action.m_strDescription = u"Search";
    action.m_bPaypalUseDefaultEmail = false;
    action.m_bRomanUseDefaultStoreId = false;
    action.m_nRomanAlternateStoreId = 77;
    action.m_bMalsUseAlternateStoreId = false;
    action.m_strMalsAlternateStoreId = u"m1";
    action.m_strMalsAlternateDomain = u"ww5";
    action.m_strMalsCurrencySymbol = u"$";
    NameValueList options;
    options.SetValue(u"currency_code", u"EUR");
    action.SetAdvancedOptions(&options);
    return action;
}

TEST(ECommActionInfoTest, EqualityLooksAtTheFieldsOfTheRecordsProvider)
{
    struct Case
    {
        const char* name;
        int provider;
        std::function<void(ECommActionInfo&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"mals domain", ECommActionInfo::Mals, [](ECommActionInfo& a) { a.m_strMalsAlternateDomain = u"x"; }, false},
        {"mals flag", ECommActionInfo::Mals, [](ECommActionInfo& a) { a.m_bMalsUseAlternateStoreId = true; }, false},
        {"roman store of paypal", ECommActionInfo::PayPal, [](ECommActionInfo& a) { a.m_nRomanAlternateStoreId = 9; },
         true},
        {"roman store", ECommActionInfo::Roman, [](ECommActionInfo& a) { a.m_nRomanAlternateStoreId = 9; }, false},
        {"paypal flag", ECommActionInfo::PayPal, [](ECommActionInfo& a) { a.m_bPaypalUseDefaultEmail = true; }, false},
        {"description", ECommActionInfo::NotSpecified, [](ECommActionInfo& a) { a.m_strDescription = u"d"; }, false},
        {"options dropped", ECommActionInfo::NotSpecified, [](ECommActionInfo& a) { a.SetAdvancedOptions(nullptr); },
         false},
    };
    for (const Case& c : cases) {
        ECommActionInfo a = Filled();
        a.m_nProvider = c.provider;
        ECommActionInfo b(a);
        EXPECT_TRUE(a.IsEqual(b)) << c.name;
        c.change(b);
        EXPECT_EQ(a.IsEqual(b), c.equal) << c.name;
    }
}

TEST(ECommActionInfoTest, StoredForms)
{
    ECommActionInfo action = Filled();
    ECommActionInfo archived;
    ArchiveRoundTrip([&](CArchive& ar) { action.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    EXPECT_EQ(archived.GetAdvancedOptions(), nullptr) << "not archived";
    archived.SetAdvancedOptions(action.GetAdvancedOptions());
    EXPECT_TRUE(archived.IsEqual(action));
    EXPECT_EQ(Str(archived.m_strMalsCurrencySymbol), "$");

    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<ECommActionInfo>(action, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsEqual(action));
        EXPECT_EQ(read->m_bMalsUseAlternateStoreId, false);
    }
    Pass pass;
    action.GetProperties(pass.Root());
    EXPECT_EQ(Str(StringValue(pass.Root(), u"Provider")), "Roman");

    Pass odd;
    odd.Root()->SetValue(u"Provider", CVariant(CString(u"Cartomatic")));
    ECommActionInfo read = Filled();
    read.SetProperties(odd.Root());
    EXPECT_EQ(read.m_nProvider, ECommActionInfo::NotSpecified);
    EXPECT_EQ(Str(read.m_strDescription), "Search") << "missing keys leave fields";
}

TEST(ECommActionInfoTest, FeedHashIsThePartBeforeTheFirstSeparator)
{
    EXPECT_EQ(Str(GetRSSFeedLinkHash(u"ab12_0")), "ab12");
    EXPECT_EQ(Str(GetRSSFeedLinkHash(u"ab_1_2")), "ab");
    EXPECT_EQ(Str(GetRSSFeedLinkHash(u"plain")), "plain");
    RSSFeed feed(u"h");
    ASSERT_NE(feed.GetChannel(0), nullptr);
    EXPECT_EQ(feed.GetChannel(1), nullptr);
    EXPECT_EQ(feed.GetChannel(-1), nullptr);
}

} // namespace
