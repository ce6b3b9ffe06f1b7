/*
 * Checks how an e-commerce action record is compared, hashed and stored, and how publishing merges
 * it with the settings of the site. The publishing rules sit in one table, RuleCases, and
 * RunRuleCases sends each row down two paths: ApplySiteSettings for a form and GetECommActionUrl
 * for a link, whose expected results differ in places. Site supplies the settings, and a row
 * adjusts both them and the record before either path runs. The table runs once as is and once
 * under a German locale, with the same expected texts. The last test decodes link addresses again
 * to show that difficult texts come through unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <QFile>
#include <QStringList>
#include <QUrl>

#include "model/NeighbourTestSupport.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "model/links/ILinkDocument.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "support/GermanLocale.h"

using namespace NeighbourTest;

namespace {

// A record with fields of all three providers filled at once, so a test can switch m_nProvider and
// see which of them count. The three flags start out true in a fresh record, so false here makes a
// lost flag visible.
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
    // Despite the name, true selects the site's store and false the record's own id and domain;
    // GetAccountText and the publishing rules both read it that way.
    action.m_bMalsUseAlternateStoreId = false;
    action.m_strMalsAlternateStoreId = u"m1";
    action.m_strMalsAlternateDomain = u"ww5";
    action.m_strMalsCurrencySymbol = u"$";
    NameValueList options;
    options.SetValue(u"currency_code", u"EUR");
    // The list is a local that ends with this function, while the record goes on being used, so
    // the record has to hold its own copy.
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
    // Each row changes one thing in a copy. A provider's own fields count only for a record of
    // that provider: a new Roman store id makes two Roman records differ but leaves two PayPal
    // records equal. The description and the advanced options count even when no provider is set.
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
        // Set before copying, so both records have the same provider and the row's change is the
        // only difference.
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
    // The advanced options the user typed survive a saved site.
    ASSERT_NE(action.GetAdvancedOptions(), nullptr);
    ASSERT_NE(archived.GetAdvancedOptions(), nullptr);
    EXPECT_TRUE(archived.IsEqual(action));
    EXPECT_EQ(Str(archived.m_strMalsCurrencySymbol), "$");
    // Without them a record keeps its older form, which reads as before.
    ECommActionInfo bare = Filled();
    bare.SetAdvancedOptions(nullptr);
    const QByteArray bareBytes = ArchiveBytes([&](CArchive& ar) { bare.Serialize(ar); });
    ASSERT_GE(bareBytes.size(), 4);
    // The leading four bytes are the schema, low byte first: 1 without advanced options and 2 with
    // them.
    EXPECT_EQ(bareBytes.left(4), QByteArray::fromHex("01000000"));
    ECommActionInfo bareRead;
    EXPECT_EQ(ArchiveLoad(bareBytes, [&](CArchive& ar) { bareRead.Serialize(ar); }), 0);
    EXPECT_EQ(bareRead.GetAdvancedOptions(), nullptr);
    EXPECT_TRUE(bareRead.IsEqual(bare));
    const QByteArray withBytes = ArchiveBytes([&](CArchive& ar) { action.Serialize(ar); });
    EXPECT_EQ(withBytes.left(4), QByteArray::fromHex("02000000"));
    // Apart from the schema, the longer form must begin with exactly the bytes of the shorter one.
    // A field inserted in the middle would break this even if the round trip still worked.
    EXPECT_TRUE(withBytes.startsWith(QByteArray::fromHex("02000000") + bareBytes.mid(4)))
        << "the options follow the older fields";

    // Runs the property form both ways, with default values left out and with all values written.
    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<ECommActionInfo>(action, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsEqual(action));
        // A fresh record holds true here, so a false dropped on writing would come back as true.
        EXPECT_EQ(read->m_bMalsUseAlternateStoreId, false);
    }
    Pass pass;
    action.GetProperties(pass.Root());
    EXPECT_EQ(Str(StringValue(pass.Root(), u"Provider")), "Roman");

    Pass odd;
    odd.Root()->SetValue(u"Provider", CVariant(CString(u"Cartomatic")));
    // Starts from a filled Roman record and reads properties that hold a provider name alone. The
    // unknown name resets the provider, while fields without a key keep what they had.
    ECommActionInfo read = Filled();
    read.SetProperties(odd.Root());
    EXPECT_EQ(read.m_nProvider, ECommActionInfo::NotSpecified);
    EXPECT_EQ(Str(read.m_strDescription), "Search") << "missing keys leave fields";
}

TEST(ECommActionInfoTest, GoldenArchiveBytes)
{
    // The RomanCart and Mal's flags stay at their initial true and appear as 01 below; only the
    // PayPal flag is cleared and appears as 00.
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::PayPal;
    action.m_nButtonType = 3;
    // A string is stored as the marker fffeff, a length byte and then two bytes per character, low
    // byte first. So "s" becomes fffeff017300, and the domain, which is never set, is just
    // fffeff00.
    action.m_strScriptUrl = u"s";
    action.m_strDescription = u"d";
    action.m_bPaypalUseDefaultEmail = false;
    action.m_nRomanAlternateStoreId = 7;
    action.m_strMalsAlternateStoreId = u"m";
    action.m_strMalsCurrencySymbol = u"$";
    // Provider, button type, address, description, the PayPal byte, the
    // RomanCart byte and store id, the Mal's byte, store id, domain and
    // currency.
    const std::string fields = "01000000"
                               "03000000"
                               "fffeff017300"
                               "fffeff016400"
                               "00"
                               "01"
                               "07000000"
                               "01"
                               "fffeff016d00"
                               "fffeff00"
                               "fffeff012400";
    // Serializes the record anew on each call, so the second use below picks up the options set in
    // between.
    const auto hex = [&] { return ArchiveBytes([&](CArchive& ar) { action.Serialize(ar); }).toHex().toStdString(); };
    EXPECT_EQ(hex(), "01000000" + fields);
    // With advanced options: schema 2, and the list after the rest.
    NameValueList advanced;
    // One pair adds a four-byte count of 1, then the name and the value as strings.
    advanced.SetValue(u"a", u"b");
    action.SetAdvancedOptions(&advanced);
    EXPECT_EQ(hex(), "02000000" + fields + "01000000" "fffeff016100" "fffeff016200");
    // Read over a record that holds options, the older form leaves none.
    EXPECT_EQ(ArchiveLoad(QByteArray::fromHex(QByteArray::fromStdString("01000000" + fields)),
                        [&](CArchive& ar) { action.Serialize(ar); }),
              0);
    EXPECT_EQ(action.GetAdvancedOptions(), nullptr);
    EXPECT_EQ(action.m_strMalsAlternateStoreId, CString(u"m"));
}

TEST(ECommActionInfoTest, FeedHashIsThePartBeforeTheFirstSeparator)
{
    EXPECT_EQ(Str(GetRSSFeedLinkHash(u"ab12_0")), "ab12");
    // With two separators the cut is at the first, so the result is "ab" and not "ab_1".
    EXPECT_EQ(Str(GetRSSFeedLinkHash(u"ab_1_2")), "ab");
    EXPECT_EQ(Str(GetRSSFeedLinkHash(u"plain")), "plain");
    // A feed made from a hash alone already has one channel; an index past the end or below zero
    // gives null.
    RSSFeed feed(u"h");
    ASSERT_NE(feed.GetChannel(0), nullptr);
    EXPECT_EQ(feed.GetChannel(1), nullptr);
    EXPECT_EQ(feed.GetChannel(-1), nullptr);
}

// A site holding nothing but its e-commerce settings.
class Site : public ILinkDocument
{
public:
    int GetPageCount() const override { return 0; }
    CString GetPageName(int) const override { return CString(); }
    bool FindHtmlPageItem(int, CString&) const override { return false; }
    const RSSFeed* FindRSSFeed(const CString&) const override { return nullptr; }
    ECommConfigInfo* GetECommConfig() const override { return &config; }

    // Mutable because GetECommConfig is const yet hands out a pointer through which the settings
    // can be changed.
    mutable ECommConfigInfo config;
};

// Keeps the pairs in the order given, which the expected field strings and link addresses rely on.
NameValueList Pairs(std::initializer_list<std::pair<const char16_t*, const char16_t*>> pairs)
{
    NameValueList list;
    for (const auto& [name, value] : pairs)
        list.AppendValue(name, value);
    return list;
}

// One publishing rule with its input and both expected outcomes. The hidden parameters feed the
// form and the link alike, but ignoreSandbox reaches only the form. "keep" is the text
// RunRuleCases puts in beforehand, so expecting it means that the call must leave the value alone,
// while an empty string means that it must clear it. In the same way "_blank" as the form's target
// means that the target was not touched.
struct RuleCase
{
    const char* name;
    std::function<void(ECommActionInfo&, ECommConfigInfo&)> set;
    NameValueList hidden;
    bool ignoreSandbox;
    // The form's hidden fields, action and target after publishing.
    const char* fields;
    std::string action;
    const char* target;
    // The link's address built from the same record and parameters.
    std::string link;
    const char* linkTarget;
};

const std::string kLive = "https://www.paypal.com/cgi-bin/webscr";
const std::string kSandbox = "https://www.sandbox.paypal.com/cgi-bin/webscr";

std::vector<RuleCase> RuleCases()
{
    // Makes a setter for a PayPal record of the given button type with an account on the site. The
    // button is captured by value because the setter runs long after this call has returned.
    const auto paypal = [](int button) {
        return [button](ECommActionInfo& a, ECommConfigInfo& c) {
            a.m_nProvider = ECommActionInfo::PayPal;
            a.m_nButtonType = button;
            c.m_strPaypalEmail = u"shop@example.com";
        };
    };
    // Chains two setters into one, the second running last so that it can override the first. Both
    // are captured by value, since the parameters are gone when the row runs.
    const auto then = [](std::function<void(ECommActionInfo&, ECommConfigInfo&)> first,
                         std::function<void(ECommActionInfo&, ECommConfigInfo&)> next) {
        return [first, next](ECommActionInfo& a, ECommConfigInfo& c) {
            first(a, c);
            next(a, c);
        };
    };
    // For PayPal, the site's account replaces business and alias only where those parameters are
    // already present. Cart handling depends on the button type: 2.5 on type 2 appends
    // handling_cart as 2.50, 0 on type 3 removes a stored 9.00, and type 1 drops the pair even
    // when the site charges 2.5. Types 13 and 14 fill the form as usual but give the link an empty
    // address. Without a provider no site settings are applied, and the link's pairs are escaped
    // as UTF-8, with a space as %20.
    return {
        {"business and alias replaced when present", paypal(1),
         Pairs({{u"cmd", u"_xclick"}, {u"business", u"old"}, {u"alias", u"old"}}), false,
         "cmd:_xclick;business:shop@example.com;alias:shop@example.com;", kLive, "_self",
         kLive + "?cmd=_xclick&business=shop%40example.com&alias=shop%40example.com", "keep"},
        {"neither added when absent", paypal(1), Pairs({{u"item_name", u"Mug"}}), false, "item_name:Mug;", kLive, "_self",
         kLive + "?item_name=Mug", "keep"},
        {"own account kept", then(paypal(1), [](ECommActionInfo& a, ECommConfigInfo&) { a.m_bPaypalUseDefaultEmail = false; }),
         Pairs({{u"business", u"mine@example.com"}}), false, "business:mine@example.com;", kLive, "_self",
         kLive + "?business=mine%40example.com", "keep"},
        {"empty site address", [](ECommActionInfo& a, ECommConfigInfo&) { a.m_nProvider = ECommActionInfo::PayPal; },
         Pairs({{u"business", u"old"}}), false, "business:;", "", "_self", "?business=", "keep"},
        {"cart handling 2.50", then(paypal(2), [](ECommActionInfo&, ECommConfigInfo& c) { c.m_dPaypalCartHandling = 2.5; }),
         Pairs({{u"cmd", u"_cart"}}), false, "cmd:_cart;handling_cart:2.50;", kLive, "_self",
         kLive + "?cmd=_cart&handling_cart=2.50", "keep"},
        {"cart handling removed at 0", paypal(3), Pairs({{u"handling_cart", u"9.00"}, {u"cmd", u"_cart"}}), false,
         "cmd:_cart;", kLive, "_self", kLive + "?cmd=_cart", "keep"},
        {"never on buy now", then(paypal(1), [](ECommActionInfo&, ECommConfigInfo& c) { c.m_dPaypalCartHandling = 2.5; }),
         Pairs({{u"handling_cart", u"1.00"}}), false, "", kLive, "_self", kLive, "keep"},
        {"sandbox", then(paypal(1), [](ECommActionInfo&, ECommConfigInfo& c) { c.m_bSandbox = true; }), Pairs({}),
         false, "", kSandbox, "_self", kSandbox, "keep"},
        {"conversion keeps the live address",
         then(paypal(1), [](ECommActionInfo&, ECommConfigInfo& c) { c.m_bSandbox = true; }), Pairs({}), true, "",
         kLive, "_self", kSandbox, "keep"},
        {"paypal window", then(paypal(1), [](ECommActionInfo&, ECommConfigInfo& c) { c.m_bNamedWindow = true; }),
         Pairs({}), false, "", kLive, "paypal", kLive, "paypal"},
        {"store id 0",
         [](ECommActionInfo& a, ECommConfigInfo&) {
             // The site's store id is still 0 here, and it is written all the same. RomanCart
             // leaves the form's action alone, while the link takes its address from the script
             // address.
             a.m_nProvider = ECommActionInfo::Roman;
             a.m_strScriptUrl = u"http://www.romancart.com/cart.asp";
         },
         Pairs({{u"itemname", u"Mug"}}), false, "itemname:Mug;storeid:0;", "keep", "_self",
         "http://www.romancart.com/cart.asp?itemname=Mug&storeid=0", "keep"},
        {"own store id and window",
         [](ECommActionInfo& a, ECommConfigInfo& c) {
             a.m_nProvider = ECommActionInfo::Roman;
             // With the flag off, the record's 42 wins over the site's 7 and replaces the old
             // storeid of 1 in place. No script address is set, so the link is only the query.
             a.m_bRomanUseDefaultStoreId = false;
             a.m_nRomanAlternateStoreId = 42;
             c.m_nRomanStoreId = 7;
             c.m_bNamedWindow = true;
         },
         Pairs({{u"storeid", u"1"}}), false, "storeid:42;", "keep", "romancart", "?storeid=42", "romancart"},
        {"search form keeps its window",
         [](ECommActionInfo& a, ECommConfigInfo& c) {
             a.m_nProvider = ECommActionInfo::Roman;
             // Button type 3 is the search form, whose target stays as it was although the site
             // asks for a named window. The link built from the same record still gets that
             // window.
             a.m_nButtonType = 3;
             c.m_nRomanStoreId = 7;
             c.m_bNamedWindow = true;
         },
         Pairs({}), false, "storeid:7;", "keep", "_blank", "?storeid=7", "romancart"},
        {"two Mal's host replacements",
         [](ECommActionInfo& a, ECommConfigInfo& c) {
             a.m_nProvider = ECommActionInfo::Mals;
             // The host occurs twice, once in a parameter, and both places change to the site's
             // domain. Mal's also sets the form's action, which RomanCart does not.
             a.m_strScriptUrl = u"http://ww4.aitsafe.com/cf/add.cfm?back=ww4.aitsafe.com";
             c.m_strMalStoreId = u"A123";
             c.m_strMalsDomain = u"ww8.aitsafe.com";
             c.m_bNamedWindow = true;
         },
         Pairs({}), false, "userid:A123;", "http://ww8.aitsafe.com/cf/add.cfm?back=ww8.aitsafe.com", "malscart",
         "http://ww8.aitsafe.com/cf/add.cfm?back=ww8.aitsafe.com?userid=A123", "malscart"},
        {"Mal's own account, address without the host",
         [](ECommActionInfo& a, ECommConfigInfo& c) {
             a.m_nProvider = ECommActionInfo::Mals;
             // False selects the record's own B9 over the site's A123. The address contains no
             // Mal's host, so the alternate domain has nothing to replace and the address stays as
             // typed.
             a.m_bMalsUseAlternateStoreId = false;
             a.m_strMalsAlternateStoreId = u"B9";
             a.m_strMalsAlternateDomain = u"ww2.aitsafe.com";
             a.m_strScriptUrl = u"http://cart.example/cf/review.cfm";
             c.m_strMalStoreId = u"A123";
         },
         Pairs({{u"userid", u"x"}}), false, "userid:B9;", "http://cart.example/cf/review.cfm", "_self",
         "http://cart.example/cf/review.cfm?userid=B9", "keep"},
        {"advanced options replace in place and append",
         then(paypal(1),
              [](ECommActionInfo& a, ECommConfigInfo&) {
                  // EUR takes the place of USD at the front, and lc, which the parameters lack,
                  // goes to the end. The cast gives the temporary list an address to pass; the
                  // list lives only until this call ends.
                  a.SetAdvancedOptions(&static_cast<const NameValueList&>(
                      Pairs({{u"currency_code", u"EUR"}, {u"lc", u"DE"}})));
              }),
         Pairs({{u"currency_code", u"USD"}, {u"item_name", u"Mug"}}), false, "currency_code:EUR;item_name:Mug;lc:DE;",
         kLive, "_self", kLive + "?currency_code=EUR&item_name=Mug&lc=DE", "keep"},
        {"no provider: escaped pairs", [](ECommActionInfo& a, ECommConfigInfo&) { a.m_strScriptUrl = u"https://s/x"; },
         Pairs({{u"business", u"a b"}, {u"item_name", u"x"}}), false, "business:a b;item_name:x;", "keep", "_blank",
         "https://s/x?business=a%20b&item_name=x", "keep"},
        {"UTF-8 escaped", [](ECommActionInfo& a, ECommConfigInfo&) { a.m_strScriptUrl = u"https://s/x"; },
         Pairs({{u"item_name", u"Gr\u00fc\u00dfe & \U0001F600"}}), false, "item_name:Gr\u00fc\u00dfe & \U0001F600;", "keep", "_blank",
         "https://s/x?item_name=Gr%C3%BC%C3%9Fe%20%26%20%F0%9F%98%80", "keep"},
        {"repeating buy-now link has no address", paypal(13), Pairs({{u"business", u"x"}}), false,
         "business:shop@example.com;", kLive, "_self", "", "keep"},
        {"repeating add-to-cart link has no address", paypal(14), Pairs({}), false, "", kLive, "_self", "", "keep"},
    };
}

// Each row starts with a new site and a new record, so no setting carries over from the row
// before.
void RunRuleCases()
{
    for (const RuleCase& c : RuleCases()) {
        Site site;
        ECommActionInfo action;
        c.set(action, site.config);

        // The form path edits its parameters in place, so it works on a copy and the link path
        // below still starts from the row's own list.
        NameValueList hidden(c.hidden);
        CString formAction = u"keep";
        HyperlinkTarget target(HyperlinkTarget::New);
        // The parts refer to the three locals above, which is why the checks below see what the
        // call changed.
        action.ApplySiteSettings(&site, ECommFormParts{hidden, formAction, target}, c.ignoreSandbox);
        EXPECT_EQ(Str(hidden.ToString()), c.fields) << c.name;
        EXPECT_EQ(Str(formAction), c.action) << c.name;
        EXPECT_EQ(Str(target.GetTargetString()), c.target) << c.name;

        Hyperlink link;
        link.SetECommAction(&c.hidden, &action);
        CString linkTarget = u"keep";
        // This call takes no sandbox argument, so in the conversion row the link points to the
        // sandbox while the form keeps the live address.
        EXPECT_EQ(Str(link.GetECommActionUrl(&site, linkTarget)), c.link) << c.name;
        EXPECT_EQ(Str(linkTarget), c.linkTarget) << c.name;
    }
}

TEST(ECommActionInfoTest, PublishingFillsFormsAndLinksFromTheSiteSettings)
{
    RunRuleCases();
}

TEST(ECommActionInfoTest, PublishingRulesHoldUnderADecimalCommaLocale)
{
    GermanLocale german;
    // If the locale were not in effect, the cases would pass without testing anything. When it is,
    // an amount formatted by locale would read 2,50 and miss the expected 2.50.
    ASSERT_TRUE(german.IsActive());
    RunRuleCases();
}

TEST(ECommActionInfoTest, AccountTextAndProviderNames)
{
    Site site;
    site.config.m_strPaypalEmail = u"shop@example.com";
    site.config.m_nRomanStoreId = 77;
    site.config.m_strMalStoreId = u"A1";
    site.config.m_strMalsDomain = u"ww8.aitsafe.com";
    // PayPal's own account is read from this parameter, whereas the RomanCart and Mal's accounts
    // come from fields of the record.
    const NameValueList values = Pairs({{u"business", u"own@example.com"}});
    struct Case
    {
        int provider;
        bool useSite;
        const char* text;
    };
    for (const Case& c : {Case{ECommActionInfo::PayPal, true, "shop@example.com"},
                          Case{ECommActionInfo::PayPal, false, "own@example.com"},
                          Case{ECommActionInfo::Roman, true, "77"}, Case{ECommActionInfo::Roman, false, "5"},
                          Case{ECommActionInfo::Mals, true, "A1 (ww8.aitsafe.com)"},
                          Case{ECommActionInfo::Mals, false, "B2 (ww3.aitsafe.com)"},
                          Case{ECommActionInfo::NotSpecified, true, "unchanged"}}) {
        ECommActionInfo action;
        action.m_nProvider = c.provider;
        // True means the site's account for all three flags, so one column of the table can drive
        // them together.
        action.m_bPaypalUseDefaultEmail = action.m_bRomanUseDefaultStoreId = action.m_bMalsUseAlternateStoreId =
            c.useSite;
        action.m_nRomanAlternateStoreId = 5;
        action.m_strMalsAlternateStoreId = u"B2";
        action.m_strMalsAlternateDomain = u"ww3.aitsafe.com";
        CString text = u"unchanged";
        action.GetAccountText(&site, &values, text);
        EXPECT_EQ(Str(text), c.text) << c.provider << c.useSite;
        CString untouched = u"unchanged";
        // Without a parameter list the text stays unchanged in each case, even where the account
        // would not come from the list.
        action.GetAccountText(&site, nullptr, untouched);
        EXPECT_EQ(Str(untouched), "unchanged");
    }
    // These are display names: provider 2 reads RomanCart here but is stored as Roman in the
    // property form. Numbers outside 1 to 3 give an empty text.
    EXPECT_EQ(Str(ECommActionInfo::GetECommProviderName(1)), "PayPal");
    EXPECT_EQ(Str(ECommActionInfo::GetECommProviderName(2)), "RomanCart");
    EXPECT_EQ(Str(ECommActionInfo::GetECommProviderName(3)), "Mal's-E");
    EXPECT_EQ(Str(ECommActionInfo::GetECommProviderName(0)), "");
    EXPECT_EQ(Str(ECommActionInfo::GetECommProviderName(4)), "");
}

TEST(ECommActionInfoTest, EqualRecordsHashAlike)
{
    ECommActionInfo a = Filled();
    // Runs through no provider, PayPal, RomanCart and Mal's in turn. The hash must leave out
    // whatever IsEqual ignores for that provider, or equal records would be lost in a hashed
    // lookup.
    for (int provider = 0; provider <= 3; ++provider) {
        a.m_nProvider = provider;
        ECommActionInfo b(a);
        // Fields the provider does not look at may differ.
        if (provider != ECommActionInfo::PayPal)
            b.m_bPaypalUseDefaultEmail = !b.m_bPaypalUseDefaultEmail;
        if (provider != ECommActionInfo::Mals)
            b.m_strMalsAlternateDomain = u"elsewhere";
        ASSERT_TRUE(a.IsEqual(b)) << provider;
        EXPECT_EQ(a.GetHash(), b.GetHash()) << provider;
    }
    ECommActionInfo c = Filled();
    c.m_nButtonType = 4;
    // Unequal records may share a hash in general; this pair shows that the button type goes into
    // it.
    EXPECT_NE(Filled().GetHash(), c.GetHash());
}

// Every attack text as the site's account, a parameter's name and value and
// an advanced option comes back byte for byte from the link's address.
TEST(ECommActionInfoTest, AttackTextsSurviveTheLinkAddress)
{
    // TESSARY_TEST_DATA has to name the folder that holds the text file; the test stops at the
    // next line if the file cannot be opened.
    QFile file(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Splitting leaves an empty entry after a final newline, and such entries carry no text to
    // test.
    lines.removeAll(QString());
    // An empty list would skip the loop and pass without checking anything.
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        Site site;
        site.config.m_strPaypalEmail = CString(line);
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::PayPal;
        NameValueList advanced;
        advanced.SetValue(u"custom", CString(line));
        action.SetAdvancedOptions(&advanced);
        NameValueList values;
        // The pair must exist, though empty, because the site's account only replaces a business
        // parameter and never adds one.
        values.SetValue(u"business", u"");
        // The added "!" keeps the name from ever equalling business or custom, whose values the
        // site and the advanced options overwrite.
        values.SetValue(CString(line + QStringLiteral("!")), CString(line));
        Hyperlink link;
        link.SetECommAction(&values, &action);
        CString target;
        const QString url = link.GetECommActionUrl(&site, target).ToQString();
        // The live address has no question mark of its own, so the first one found starts the
        // query.
        const qsizetype query = url.indexOf(u'?');
        ASSERT_GT(query, 0) << line.toStdString();
        EXPECT_EQ(url.left(query).toStdString(), kLive);
        // Nothing but escapes and the separators: no text of its own shows.
        EXPECT_FALSE(url.mid(query).contains(u'<') || url.mid(query).contains(u'"') || url.mid(query).contains(u' '));
        QList<QPair<QString, QString>> pairs;
        // The query is split before anything is decoded. A raw & or = inside a text would then
        // give an extra piece and fail the count below, while decoding first would make escaped
        // and raw separators look the same.
        for (const QString& pair : url.mid(query + 1).split(u'&')) {
            const QStringList parts = pair.split(u'=');
            ASSERT_EQ(parts.size(), 2) << pair.toStdString();
            // Percent decoding does not turn a plus into a space, so a space written as a plus
            // would not compare equal.
            pairs.append({QUrl::fromPercentEncoding(parts[0].toLatin1()), QUrl::fromPercentEncoding(parts[1].toLatin1())});
        }
        // The parameters keep their order, and custom comes last because an advanced option
        // missing from the list is appended.
        const QList<QPair<QString, QString>> expected = {{u"business"_qs, line}, {line + QStringLiteral("!"), line}, {u"custom"_qs, line}};
        EXPECT_EQ(pairs, expected) << line.toStdString();
    }
}

} // namespace
