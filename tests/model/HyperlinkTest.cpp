/*
 * Checks a Hyperlink through its public interface: what each setter stores, how links compare and
 * copy, how they survive both storage forms, and how they are described, validated and turned into
 * an address. Most tests walk a table whose rows hold a small function that configures a link, so
 * adding a kind of link mostly means adding rows. EveryKind and SetCommonFields feed the copy and
 * round-trip tests, with ExpectSameFields as the shared comparison. WriteOldLink produces byte
 * streams in the older archive layouts, and LinkDocument supplies the pages, page items and feeds
 * that descriptions and validity checks look up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "model/Hyperlink.h"
#include "model/NeighbourTestSupport.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ILinkDocument.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// A document of three pages, one HTML page item (number 4) and two feeds.
class LinkDocument : public ILinkDocument
{
public:
    // Each feed is filled in before it goes into the map, because emplace builds the stored feed
    // from the local one and later edits to the local would not reach it. Only the podcast sets
    // m_nType; the news feed keeps the type it was constructed with, which the description test
    // expects to see as a plain RSS feed.
    LinkDocument()
    {
        RSSFeed podcast(u"abc");
        podcast.GetChannel(0)->m_nType = PodCast;
        podcast.GetChannel(0)->m_strTitle = u"Talks";
        m_feeds.emplace(CString(u"abc"), podcast);
        RSSFeed news(u"def");
        news.GetChannel(0)->m_strTitle = u"News";
        m_feeds.emplace(CString(u"def"), news);
    }
    int GetPageCount() const override { return 3; }
    // An index outside 0 to 2 gives an empty name instead of reading past the array.
    CString GetPageName(int index) const override
    {
        const char16_t* names[] = {u"Home", u"About", u"Contact"};
        return index >= 0 && index < 3 ? CString(names[index]) : CString();
    }
    // When the number is not 4 the function returns false and leaves name as the caller had it.
    bool FindHtmlPageItem(int number, CString& name) const override
    {
        if (number != 4)
            return false;
        name = u"HTML Page 4";
        return true;
    }
    // The map is keyed by the bare hash, such as "abc", while the links in the tests carry
    // "abc_0", so a lookup succeeds only if the suffix is removed first. The returned pointer
    // refers into m_feeds and is valid as long as this document lives.
    const RSSFeed* FindRSSFeed(const CString& hash) const override
    {
        const auto found = m_feeds.find(hash);
        return found == m_feeds.end() ? nullptr : &found->second;
    }

private:
    std::map<CString, RSSFeed> m_feeds;
};

// The caller has to hold on to the returned pointer for as long as it uses the raw pointer from
// get().
Kernel::CPtr<VorelGDI::DocResource> MakeFile(const char16_t* name)
{
    Kernel::CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
    file->SetFileName(name);
    file->SetEmbedding(false);
    return file;
}

// One link of every kind with the data of its kind and settings shared by
// all kinds away from their defaults.
std::vector<std::pair<const char*, std::function<void(Hyperlink&)>>> EveryKind()
{
    // The file is static because the functions in the table run after EveryKind has returned.
    // Being static also lets the "file" entry use it without capturing it.
    static const Kernel::CPtr<VorelGDI::DocResource> file = MakeFile(u"/data/report.pdf");
    return {
        {"none", [](Hyperlink& l) { l.Clear(); }},
        {"url", [](Hyperlink& l) { l.SetURL(u"http://example.com/a?b=c"); }},
        {"site page", [](Hyperlink& l) { l.SetSitePage(2); }},
        {"email", [](Hyperlink& l) { l.SetEmail(u"me@example.com"); }},
        {"file", [](Hyperlink& l) { l.SetFile(file.get(), u"files"); }},
        {"anchor", [](Hyperlink& l) { l.SetAnchor(1, u"top"); }},
        {"image", [](Hyperlink& l) { l.SetImage(CString()); }},
        {"html page", [](Hyperlink& l) { l.SetSitePageIndex(4); }},
        {"ecommerce",
         [](Hyperlink& l) {
             // Both records are locals that end with this function, while the link is inspected
             // later, so the link has to keep copies of its own.
             NameValueList values;
             values.SetValue(u"item_name", u"cup");
             ECommActionInfo action;
             action.m_nProvider = ECommActionInfo::Mals;
             action.m_strDescription = u"Add to cart";
             action.m_strMalsAlternateDomain = u"ww4";
             l.SetECommAction(&values, &action);
         }},
        {"nav", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavRight); }},
        {"title only", [](Hyperlink& l) { l.SetTitleOnly(); }},
        {"user data", [](Hyperlink& l) { l.SetUserData(8); }},
        {"database field", [](Hyperlink& l) { l.SetDatabaseField(u"Picture", false, u"db"); }},
        {"smart object", [](Hyperlink& l) { l.SetSmartObject(u"obj"); }},
        {"rss", [](Hyperlink& l) { l.SetRSSFeed(u"abc_0"); }},
        {"hosted feed", [](Hyperlink& l) { l.SetVwrFeed(u"feed"); }},
    };
}

// Call this after the kind has been set: the "none" entry of EveryKind calls Clear, which resets
// the popup and would undo part of this work. The values differ from those of a new link, for
// example record number 3 against -1, so a field lost on the way shows up as a difference.
void SetCommonFields(Hyperlink& link)
{
    link.m_Target = HyperlinkTarget(HyperlinkTarget::Named, u"side", 2, u"frame");
    link.m_strTitle = u"Go there";
    link.m_cAccessKey = u'k';
    link.m_nRecordNum = 3;
    link.m_bForceAbsolute = true;
    link.m_strVWRHash = u"h1";
    link.m_strVWRName = u"Hosted";
    WebPopupInfo popup;
    popup.m_nWidth = 400;
    popup.m_nValidFlags = WebPopupInfo::WidthValid;
    popup.m_nChromeFlags = 0x8;
    link.SetPopup(Hyperlink::PopupFixed, &popup);
}

// Fields that IsEqual leaves out for some kinds, compared directly.
void ExpectSameFields(const Hyperlink& read, const Hyperlink& written)
{
    // IsEqual alone is not enough here, since it ignores some fields by kind, such as the record
    // number of a URL link. The title and the details of the target are left to it.
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_EQ(read.GetType(), written.GetType());
    EXPECT_EQ(Str(read.GetText()), Str(written.GetText()));
    EXPECT_EQ(read.GetLinkPage(), written.GetLinkPage());
    EXPECT_EQ(read.GetPopupType(), written.GetPopupType());
    // Popup, file and e-commerce data are compared by presence, not by address, because a link
    // that was copied or read back holds different objects.
    EXPECT_EQ(read.GetPopupInfo() != nullptr, written.GetPopupInfo() != nullptr);
    EXPECT_EQ(read.GetNavAction(), written.GetNavAction());
    EXPECT_EQ(read.GetUserDataIndex(), written.GetUserDataIndex());
    EXPECT_EQ(read.m_nRecordNum, written.m_nRecordNum);
    EXPECT_EQ(read.GetDbFileEmbed(), written.GetDbFileEmbed());
    EXPECT_EQ(read.m_bForceAbsolute, written.m_bForceAbsolute);
    EXPECT_EQ(read.m_cAccessKey, written.m_cAccessKey);
    EXPECT_EQ(Str(read.GetOutputFile().GetSavedPath()), Str(written.GetOutputFile().GetSavedPath()));
    EXPECT_EQ(read.GetLinkFile() != nullptr, written.GetLinkFile() != nullptr);
    EXPECT_EQ(read.GetECommActionInfo() != nullptr, written.GetECommActionInfo() != nullptr);
}

// Pins the values of a fresh link and shows that the property form omits a value that equals its
// default. A changed default therefore also changes what an absent key means when stored
// properties are read.
TEST(HyperlinkTest, NewLinkDefaultsAndTheKeysItLeavesOut)
{
    Hyperlink link;
    EXPECT_EQ(link.GetType(), Hyperlink::NoLink);
    EXPECT_EQ(link.GetUserDataIndex(), 21);
    EXPECT_EQ(link.m_nRecordNum, -1);
    EXPECT_TRUE(link.GetDbFileEmbed());
    EXPECT_EQ(link.m_Target.GetTargetType(), HyperlinkTarget::Self);
    EXPECT_EQ(link.m_Target.GetActiveFramePage(), -1);
    EXPECT_TRUE(IsEmptyLink(&link));
    EXPECT_TRUE(IsEmptyLink(nullptr));

    Pass pass;
    ASSERT_TRUE(link.GetProperties(pass.Root()));
    for (const char16_t* key : {u"Type", u"LinkText", u"LinkPage", u"UserDataIndex", u"RecordNum", u"ForceAbsolute",
                                u"DbFileEmbed", u"NavAction", u"PopupType", u"iVwrType"})
        EXPECT_FALSE(HasValue(pass.Root(), key)) << Str(CString(key));
    EXPECT_EQ(pass.Root()->FindChild(u"ECommActionInfo"), nullptr);
}

TEST(HyperlinkTest, EachSetterStoresItsKindAndData)
{
    struct Case
    {
        const char* name;
        std::function<void(Hyperlink&)> set;
        int type;
        const char* linkText;
        const char* text;
        int targetPage;
    };
    // The expected columns show that GetText picks its source by kind: a database field has an
    // empty link text but returns "F" from GetText. For anchors the target page comes from the
    // number in front of the hash, so "7#here" gives page 7, and SetAnchor(3, "top") builds the
    // text "3#top".
    const Case cases[] = {
        {"url", [](Hyperlink& l) { l.SetURL(u"http://a.b"); }, 1, "http://a.b", "http://a.b", 0},
        {"site page", [](Hyperlink& l) { l.SetSitePage(5); }, 2, "", "", 5},
        {"email", [](Hyperlink& l) { l.SetEmail(u"x@y"); }, 3, "x@y", "x@y", 0},
        {"anchor text", [](Hyperlink& l) { l.SetAnchor(u"7#here"); }, 5, "7#here", "7#here", 7},
        {"anchor parts", [](Hyperlink& l) { l.SetAnchor(3, u"top"); }, 5, "3#top", "3#top", 3},
        {"image", [](Hyperlink& l) { l.SetImage(CString()); }, 6, "", "", 0},
        {"html page", [](Hyperlink& l) { l.SetSitePageIndex(9); }, 7, "", "", 9},
        {"nav", [](Hyperlink& l) { l.SetNavElement(4); }, 9, "", "", 0},
        {"title only", [](Hyperlink& l) { l.SetTitleOnly(); }, 10, "", "", 0},
        {"user data", [](Hyperlink& l) { l.SetUserData(19); }, 11, "", "", 0},
        {"database field", [](Hyperlink& l) { l.SetDatabaseField(u"F", false, u"d"); }, 12, "", "F", 0},
        {"smart object", [](Hyperlink& l) { l.SetSmartObject(u"s"); }, 13, "s", "s", 0},
        {"rss", [](Hyperlink& l) { l.SetRSSFeed(u"h_0"); }, 14, "", "h_0", 0},
        {"hosted feed", [](Hyperlink& l) { l.SetVwrFeed(u"v"); }, 15, "", "v", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hyperlink link;
        // Starting from a URL link proves that a setter replaces the previous text: a site page
        // must report an empty link text, not "old".
        link.SetURL(u"old");
        c.set(link);
        EXPECT_EQ(link.GetType(), c.type);
        EXPECT_EQ(Str(link.GetLinkText()), c.linkText);
        EXPECT_EQ(Str(link.GetText()), c.text);
        EXPECT_EQ(link.GetTargetPage(), c.targetPage);
    }
    // One link is reused, so each value is checked before a later setter changes the kind again.
    // The folder "pics" comes back as "pics/", with the separator added.
    Hyperlink link;
    link.SetNavElement(4);
    EXPECT_EQ(link.GetNavAction(), 4);
    link.SetUserData(19);
    EXPECT_EQ(link.GetUserDataIndex(), 19);
    link.SetDatabaseField(u"F", false, u"pics");
    EXPECT_FALSE(link.GetDbFileEmbed());
    EXPECT_EQ(Str(link.GetOutputFile().GetSavedPath()), "pics/");
    link.SetVwrFeed(u"v");
    EXPECT_EQ(link.m_iVwrType, Hyperlink::VwrChildren);
}

TEST(HyperlinkTest, ChangingTheKindDropsWhatOtherKindsKeep)
{
    const auto file = MakeFile(u"/a/b.txt");
    Hyperlink link;
    link.SetFile(file.get(), u"files");
    EXPECT_EQ(link.GetLinkFile(), file.get());
    link.SetURL(u"http://x");
    EXPECT_EQ(link.GetLinkFile(), nullptr);

    // Null arguments still create both records, so an e-commerce link made this way can be read
    // without further setup.
    link.SetECommAction(nullptr, nullptr);
    const ECommActionInfo* action = link.GetECommActionInfo();
    ASSERT_NE(action, nullptr);
    ASSERT_NE(link.GetNameValueList(), nullptr);
    // Setting the kind the link already has must leave its records in place, hence the comparison
    // with the earlier pointer. Moving to another kind drops them, after which action must not be
    // used.
    link.SetType(Hyperlink::ECommerce);
    EXPECT_EQ(link.GetECommActionInfo(), action);
    link.SetType(Hyperlink::SitePage);
    EXPECT_EQ(link.GetECommActionInfo(), nullptr);
    EXPECT_EQ(link.GetNameValueList(), nullptr);

    // Popup and output file are not tied to a kind: the popup survives the change to Email, and
    // both go back to their empty state only through Clear.
    WebPopupInfo popup;
    link.SetPopup(Hyperlink::PopupImage, &popup);
    WebOutputFile output;
    output.SetName(u"page.html");
    link.SetOutputFile(output);
    link.SetType(Hyperlink::Email);
    EXPECT_EQ(link.GetPopupType(), Hyperlink::PopupImage);
    link.Clear();
    EXPECT_EQ(link.GetPopupType(), Hyperlink::PopupNoSize);
    EXPECT_EQ(link.GetPopupInfo(), nullptr);
    EXPECT_TRUE(link.GetOutputFile().GetName().IsEmpty());
}

TEST(HyperlinkTest, ParseAnchorTakesTheLeadingNumberAndTheNameAfterTheHash)
{
    struct Case
    {
        const char16_t* text;
        int page;
        const char* name;
    };
    // The number and the name are found independently. "12#a#b" splits at the first hash into 12
    // and "a#b"; "5name" has no hash, so its whole text is the name although 5 is still read as
    // the page; "#x" and "abc" have no leading number and give 0.
    const Case cases[] = {
        {u"3#top", 3, "top"}, {u"12#a#b", 12, "a#b"}, {u"5name", 5, "5name"},
        {u"#x", 0, "x"},      {u"abc", 0, "abc"},     {u"-1#neg", -1, "neg"},
    };
    for (const Case& c : cases) {
        Hyperlink link;
        link.SetAnchor(c.text);
        // The value 99 is not a result in the table, so it would reveal a page that ParseAnchor
        // failed to write.
        int page = 99;
        CString name;
        link.ParseAnchor(page, name);
        EXPECT_EQ(page, c.page) << Str(CString(c.text));
        EXPECT_EQ(Str(name), c.name) << Str(CString(c.text));
    }
    // The text looks like an anchor but the kind is a URL, so both outputs are reset to 0 and
    // empty instead of being parsed or left alone.
    Hyperlink url;
    url.SetURL(u"3#top");
    int page = 99;
    CString name = u"x";
    url.ParseAnchor(page, name);
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(name.IsEmpty());
}

// Each row builds a link, copies it, changes one thing in the copy and states whether the two
// still count as equal. The rows marked true document data that a kind ignores, such as the popup
// of an email link or the record number of a URL link.
TEST(HyperlinkTest, EqualityFollowsTheKindsRules)
{
    struct Case
    {
        const char* name;
        std::function<void(Hyperlink&)> base;
        std::function<void(Hyperlink&)> change;
        bool equal;
    };
    // This is declared ahead of the table because two rows capture it by reference, and it must
    // stay alive until the loop has run them.
    WebPopupInfo popup;
    popup.m_nValidFlags = WebPopupInfo::WidthValid;
    popup.m_nWidth = 300;
    const Case cases[] = {
        {"force absolute", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.m_bForceAbsolute = true; }, true},
        {"text case", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.SetLinkText(u"U"); }, false},
        {"email popup", [](Hyperlink& l) { l.SetEmail(u"e"); },
         [&](Hyperlink& l) { l.SetPopup(Hyperlink::PopupFixed, &popup); }, true},
        {"url popup", [](Hyperlink& l) { l.SetURL(u"u"); },
         [&](Hyperlink& l) { l.SetPopup(Hyperlink::PopupFixed, &popup); }, false},
        {"site page", [](Hyperlink& l) { l.SetSitePage(1); }, [](Hyperlink& l) { l.SetSitePage(2); }, false},
        {"page of url", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.SetSitePage(2); l.SetURL(u"u"); },
         true},
        {"nav action", [](Hyperlink& l) { l.SetNavElement(1); }, [](Hyperlink& l) { l.SetNavElement(2); }, false},
        {"user data of url", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.SetUserData(8); l.SetURL(u"u"); },
         true},
        {"record of anchor", [](Hyperlink& l) { l.SetAnchor(u"1#a"); }, [](Hyperlink& l) { l.m_nRecordNum = 4; }, false},
        {"record of url", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.m_nRecordNum = 4; }, true},
        {"target name case", [](Hyperlink& l) { l.m_Target = HyperlinkTarget(4, u"Win"); },
         [](Hyperlink& l) { l.m_Target.SetTargetName(u"WIN"); }, true},
        {"title", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.m_strTitle = u"t"; }, false},
        {"access key", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.m_cAccessKey = u'a'; }, false},
        {"vwr type", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.m_iVwrType = 2; }, false},
        {"output file", [](Hyperlink& l) { l.SetURL(u"u"); }, [](Hyperlink& l) { l.SetOutputFolderPath(u"x"); }, false},
        {"ecomm values",
         [](Hyperlink& l) { l.SetECommAction(nullptr, nullptr); },
         [](Hyperlink& l) {
             // The base link has e-commerce records made from null arguments; a single added name
             // and value is enough to make the links differ.
             NameValueList values;
             values.SetValue(u"a", u"b");
             l.SetECommAction(&values, nullptr);
         },
         false},
        {"ecomm records missing", [](Hyperlink& l) { l.SetECommAction(nullptr, nullptr); },
         [](Hyperlink& l) { l.SetType(Hyperlink::ECommerce); l.SetType(Hyperlink::SitePage); l.SetType(8); }, false},
    };
    // The comparison is made in both directions, which matters when just one side has data. In the
    // last row the copy leaves the e-commerce kind, losing its records, and returns to it through
    // SetType(8), which does not bring them back; neither side may then report equality.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hyperlink a;
        c.base(a);
        // The copy must equal its source before the change, otherwise a row that expects false
        // could pass for the wrong reason.
        Hyperlink b(a);
        EXPECT_TRUE(a.IsEqual(b));
        c.change(b);
        EXPECT_EQ(a.IsEqual(b), c.equal);
        EXPECT_EQ(b.IsEqual(a), c.equal);
    }

    // Two file links without a resource are not equal to each other, yet such a link equals
    // itself. Once both have files the names decide, ignoring case, so two separate resources
    // named "/a/one.txt" and "/A/ONE.txt" match.
    Hyperlink fileA;
    fileA.SetType(Hyperlink::File);
    Hyperlink fileB;
    fileB.SetType(Hyperlink::File);
    EXPECT_FALSE(fileA.IsEqual(fileB));
    EXPECT_TRUE(fileA.IsEqual(fileA));
    const auto one = MakeFile(u"/a/one.txt");
    const auto same = MakeFile(u"/A/ONE.txt");
    fileA.SetFile(one.get(), CString());
    fileB.SetFile(same.get(), CString());
    EXPECT_TRUE(fileA.IsEqual(fileB));
}

// A copy gets its own popup and e-commerce records, so changing or destroying one link cannot
// affect the other's. The file resource is the exception: both links point to the same object.
TEST(HyperlinkTest, CopiesOwnTheirRecordsAndShareTheFile)
{
    for (const auto& [name, set] : EveryKind()) {
        SCOPED_TRACE(name);
        Hyperlink link;
        set(link);
        SetCommonFields(link);
        Hyperlink copy(link);
        ExpectSameFields(copy, link);
        EXPECT_EQ(copy.GetLinkFile(), link.GetLinkFile());
        if (link.GetPopupInfo())
            EXPECT_NE(copy.GetPopupInfo(), link.GetPopupInfo());
        if (link.GetECommActionInfo()) {
            EXPECT_NE(copy.GetECommActionInfo(), link.GetECommActionInfo());
            EXPECT_NE(copy.GetNameValueList(), link.GetNameValueList());
        }
    }
}

TEST(HyperlinkTest, EveryKindReadsBackFromBothStoredForms)
{
    for (const auto& [name, set] : EveryKind()) {
        SCOPED_TRACE(name);
        Hyperlink link;
        set(link);
        SetCommonFields(link);

        std::unique_ptr<Hyperlink> archived = ArchiveObjectRoundTrip<Hyperlink>(link);
        // The checks below dereference the result, so the test stops here when nothing was read.
        ASSERT_TRUE(archived);
        // The hosted-item mode is not part of the archive form.
        Hyperlink expected(link);
        // IsEqual takes m_iVwrType into account, so the expected link has to be put back to the
        // normal mode. Without this the "hosted feed" entry, whose setter selects VwrChildren,
        // would fail although the archive behaved as intended.
        expected.m_iVwrType = Hyperlink::VwrNormal;
        ExpectSameFields(*archived, expected);
        EXPECT_EQ(archived->m_iVwrType, Hyperlink::VwrNormal);

        // Both ways of writing the properties must lead to the same link. Unlike the archive, this
        // form keeps m_iVwrType, so the result is compared with the link itself.
        for (bool writesAll : {false, true}) {
            std::unique_ptr<Hyperlink> read = PropertyRoundTrip<Hyperlink>(link, writesAll);
            ASSERT_TRUE(read);
            ExpectSameFields(*read, link);
            EXPECT_EQ(read->m_iVwrType, link.m_iVwrType);
        }
    }
}

TEST(HyperlinkTest, PropertyFormWritesKindDataOnlyForItsKind)
{
    Hyperlink link;
    // True is also the default of DbFileEmbed, which a new link leaves out of its properties; here
    // it must be written all the same because of the kind.
    link.SetDatabaseField(u"F", true, CString());
    Pass db;
    link.GetProperties(db.Root());
    EXPECT_TRUE(HasValue(db.Root(), u"DbFileEmbed")) << "always written for kind 12";
    EXPECT_EQ(Str(StringValue(db.Root(), u"Type")), "DatabaseField");

    // The same link moves on to another kind, and DbFileEmbed must then be missing from its
    // properties.
    link.SetNavElement(Hyperlink::NavPrevious);
    link.m_nRecordNum = 2;
    Pass nav;
    link.GetProperties(nav.Root());
    EXPECT_EQ(Str(StringValue(nav.Root(), u"NavAction")), "Previous");
    EXPECT_FALSE(HasValue(nav.Root(), u"DbFileEmbed"));

    // Unknown names read as the defaults.
    Pass odd;
    odd.Root()->SetValue(u"Type", CVariant(CString(u"Teleport")));
    odd.Root()->SetValue(u"PopupType", CVariant(CString(u"Huge")));
    Hyperlink read;
    // The link starts as a URL so that the result NoLink proves the unknown name was acted on, not
    // just skipped with the old kind left standing.
    read.SetURL(u"x");
    ASSERT_TRUE(read.SetProperties(odd.Root()));
    EXPECT_EQ(read.GetType(), Hyperlink::NoLink);
    EXPECT_EQ(read.GetPopupType(), Hyperlink::PopupNoSize);

    // E-commerce records of another kind are read but not kept.
    Hyperlink shop;
    // The properties come from a real e-commerce link and only the kind name is then overwritten,
    // so the tree still holds the record data when it is read as a URL link.
    shop.SetECommAction(nullptr, nullptr);
    Pass shopPass;
    shop.GetProperties(shopPass.Root());
    shopPass.Root()->SetValue(u"Type", CVariant(CString(u"URL")));
    Hyperlink notShop;
    ASSERT_TRUE(notShop.SetProperties(shopPass.Root()));
    EXPECT_EQ(notShop.GetType(), Hyperlink::InternetPage);
    EXPECT_EQ(notShop.GetECommActionInfo(), nullptr);
}

// An older archive written item by item from the layout of each schema.
struct OldLink
{
    // The values are chosen to differ from those of a new link, so an item read from the wrong
    // place or not read at all is noticed.
    LONG type = Hyperlink::InternetPage;
    CString text = u"http://old";
    LONG page = 2;
    // Used by schemas 3 to 6, where the target is a single string; "-win" is read as the named
    // target "win".
    CString targetString = u"-win";
    // Type number 3 is read as HyperlinkTarget::New in schemas 7 to 16.
    WORD targetType = 3;
    bool popup = true;
    LONG navAction = 3;
    // The low half, 0x0061, is the letter a that the test expects. The high half, 0x007A, would be
    // z, so taking the wrong half is visible.
    LONG accessKey = 0x7A0061; // high half ignored
    LONG userData = 9;
    LONG recordNum = 5;
    bool dbEmbed = false;
    bool forceAbsolute = true;
};

// The stream holds no field names, so the reader relies on the order and the width of the items:
// each LONG, WORD and bool has to keep its type and place. Items for a new schema go where
// Hyperlink::Serialize reads them, under a condition that leaves the older layouts unchanged.
QByteArray WriteOldLink(int schema, const OldLink& old)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar << static_cast<LONG>(schema) << old.type << old.text << old.page;
        // Schema 0 has a flag saying whether a file follows, and later schemas store an object
        // pointer. This helper writes no file in either case.
        if (schema == 0)
            ar << false;
        else
            ar.WriteObject(nullptr);
        // The target has three successive forms: one string in 3 to 6, a type number with a name
        // in 7 to 16, and the target's own serialized form from 17 on. Schemas 0 to 2 have none.
        if (schema >= 3 && schema <= 6)
            ar << old.targetString;
        if (schema >= 7 && schema <= 16)
            ar << old.targetType << CString(u"named");
        if (schema >= 17)
            HyperlinkTarget(HyperlinkTarget::Top, nullptr, 4, u"f").Serialize(ar);
        // This flag ends with schema 8; from 9 on a popup type, written after the title, takes
        // over.
        if (schema >= 4 && schema <= 8)
            ar << old.popup;
        if (schema >= 5) {
            WebOutputFile output;
            output.SetSavedPath(u"out");
            output.Serialize(ar);
        }
        // In schemas 8 to 17 both records are in the stream whatever the kind of the link, so the
        // reader must consume them even for a URL. From 18 on two flags stand in their place, both
        // false here.
        if (schema >= 8 && schema <= 17) {
            ECommActionInfo().Serialize(ar);
            NameValueList().Serialize(ar);
        }
        if (schema >= 18)
            ar << false << false;
        if (schema >= 9)
            ar << CString(u"Old title") << static_cast<LONG>(Hyperlink::PopupFixed);
        // These two numbers belong to schema 9 alone and are its last items.
        if (schema == 9)
            ar << LONG(11) << LONG(12);
        // Schema 11 lacks this flag although 10 and 12 have it, so the condition cannot be
        // shortened to "10 and later".
        if (schema == 10 || schema >= 12)
            ar << false;
        if (schema >= 11)
            ar << old.navAction;
        if (schema >= 12)
            ar << old.accessKey;
        if (schema >= 13)
            ar << old.userData;
        if (schema >= 15)
            ar << old.recordNum;
        if (schema >= 16)
            ar << old.dbEmbed;
        if (schema >= 19)
            ar << old.forceAbsolute;
        if (schema >= 20)
            ar << CString(u"hash") << CString(u"name");
    });
}

// The loop runs up to kSchema, so raising that constant puts the new layout under test at once,
// and WriteOldLink and the expectations below have to be extended with it.
TEST(HyperlinkTest, EveryArchiveSchemaReadsItsItems)
{
    const OldLink old;
    for (int schema = 0; schema <= Hyperlink::kSchema; ++schema) {
        SCOPED_TRACE(schema);
        // A new link for each schema makes the constructor's defaults visible wherever the layout
        // has no such item, for example user data 21 below schema 13.
        Hyperlink link;
        EXPECT_EQ(ArchiveLoad(WriteOldLink(schema, old), [&](CArchive& ar) { link.Serialize(ar); }), 0);
        EXPECT_EQ(link.GetType(), Hyperlink::InternetPage);
        EXPECT_EQ(Str(link.GetURL()), "http://old");
        EXPECT_EQ(link.GetLinkPage(), 2);

        const HyperlinkTarget& target = link.m_Target;
        // These limits mirror the three target forms in WriteOldLink and must be changed together
        // with them.
        if (schema < 3) {
            EXPECT_EQ(target.GetTargetType(), HyperlinkTarget::Self);
        } else if (schema <= 6) {
            EXPECT_EQ(target.GetTargetType(), HyperlinkTarget::Named);
            EXPECT_EQ(Str(target.GetTargetName()), "win");
        } else if (schema <= 16) {
            EXPECT_EQ(target.GetTargetType(), HyperlinkTarget::New);
            EXPECT_EQ(Str(target.GetTargetName()), "named");
        } else {
            EXPECT_EQ(target.GetTargetType(), HyperlinkTarget::Top);
            EXPECT_EQ(target.GetActiveFramePage(), 4);
        }

        // Schemas 4 to 8 store only a flag, and true is read as PopupImage. Schema 9 and later
        // store the type itself, here PopupFixed, while below 4 the default remains.
        int popup = Hyperlink::PopupNoSize;
        if (schema >= 9)
            popup = Hyperlink::PopupFixed;
        else if (schema >= 4)
            popup = Hyperlink::PopupImage;
        EXPECT_EQ(link.GetPopupType(), popup);
        EXPECT_EQ(Str(link.GetOutputFile().GetSavedPath()), schema >= 5 ? "out/" : "");
        EXPECT_EQ(link.GetECommActionInfo(), nullptr) << "dropped for a kind other than 8";
        EXPECT_EQ(Str(link.m_strTitle), schema >= 9 ? "Old title" : "");
        EXPECT_EQ(link.GetNavAction(), schema >= 11 ? 3 : 0);
        EXPECT_EQ(link.m_cAccessKey, schema >= 12 ? u'a' : 0);
        EXPECT_EQ(link.GetUserDataIndex(), schema >= 13 ? 9 : 21);
        EXPECT_EQ(link.m_nRecordNum, schema >= 15 ? 5 : -1);
        // Below schema 16 the default true applies; from 16 on the stored false is read, so the
        // expected value is the comparison itself.
        EXPECT_EQ(link.GetDbFileEmbed(), schema < 16);
        EXPECT_EQ(link.m_bForceAbsolute, schema >= 19);
        EXPECT_EQ(Str(link.m_strVWRName), schema >= 20 ? "name" : "");
    }
}

TEST(HyperlinkTest, ArchiveEdgesOfOlderSchemas)
{
    // An e-commerce link of schema 8 keeps its records.
    OldLink shop;
    // Schema 8 is the first layout that carries the records, and with a matching kind they must
    // stay after loading.
    shop.type = Hyperlink::ECommerce;
    Hyperlink link;
    ArchiveLoad(WriteOldLink(8, shop), [&](CArchive& ar) { link.Serialize(ar); });
    EXPECT_NE(link.GetECommActionInfo(), nullptr);
    EXPECT_NE(link.GetNameValueList(), nullptr);

    // Target types outside the table read as the same window.
    OldLink odd;
    // The link from the previous step is reused, so the read has to set the target to Self itself
    // and cannot count on a fresh link.
    odd.targetType = 7;
    ArchiveLoad(WriteOldLink(12, odd), [&](CArchive& ar) { link.Serialize(ar); });
    EXPECT_EQ(link.m_Target.GetTargetType(), HyperlinkTarget::Self);

    // A schema-0 file is a plain resource read in place.
    VorelGDI::DocResource file;
    file.SetFileName(u"/x/old.doc");
    file.SetEmbedding(false);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // Written by hand because WriteOldLink stores false for the schema-0 file flag. Here the
        // flag is true and the resource's own data follows directly, without the object pointer of
        // later schemas.
        ar << LONG(0) << LONG(Hyperlink::File) << CString() << LONG(0) << true;
        file.Serialize(ar);
    });
    Hyperlink withFile;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { withFile.Serialize(ar); }), 0);
    ASSERT_NE(withFile.GetLinkFile(), nullptr);
    EXPECT_EQ(Str(withFile.GetLinkFile()->GetFileName()), "/x/old.doc");

    // A newer schema, or a truncated stream, is refused and leaves the link.
    Hyperlink kept;
    kept.SetEmail(u"keep@me");
    // This number must stay above kSchema; once schema 21 exists, the test needs a higher one.
    const QByteArray newer = ArchiveBytes([](CArchive& ar) { ar << LONG(21); });
    EXPECT_EQ(ArchiveLoadCause(newer, [&](CArchive& ar) { kept.Serialize(ar); }), CArchiveException::badSchema);
    QByteArray cut = WriteOldLink(20, OldLink());
    // Three bytes are taken from the final string, so the items before it can still be read. The
    // email must survive even then, which means Serialize may change the link only after the whole
    // stream has been read.
    cut.chop(3);
    // Any failure cause will do here; only the newer schema is tied to a particular one.
    EXPECT_NE(ArchiveLoadCause(cut, [&](CArchive& ar) { kept.Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(Str(kept.GetEmail()), "keep@me");
}

TEST(HyperlinkTest, DescriptionsInFullAndShortForm)
{
    const LinkDocument document;
    const auto file = MakeFile(u"/home/u/report.pdf");
    struct Case
    {
        const char* name;
        std::function<void(Hyperlink&)> set;
        const char* full;
        const char* shortForm;
    };
    // The page and feed names come from LinkDocument: the anchor to page 2 becomes "Anchor:
    // Contact#form" in full and "form" in short. An unknown navigation number such as 17 falls
    // back to the parent entry, an unknown user data number gives nothing, and the short
    // navigation form is a placeholder like "%childname%".
    const Case cases[] = {
        {"none", [](Hyperlink&) {}, "", ""},
        {"url", [](Hyperlink& l) { l.SetURL(u"http://a"); }, "URL: http://a", ""},
        {"site page", [](Hyperlink& l) { l.SetSitePage(1); }, "Page: About", "About"},
        {"email", [](Hyperlink& l) { l.SetEmail(u"a@b"); }, "Email: a@b", "Email: a@b"},
        {"file", [&](Hyperlink& l) { l.SetFile(file.get(), CString()); }, "File: /home/u/report.pdf", "report.pdf"},
        {"file without resource", [](Hyperlink& l) { l.SetType(Hyperlink::File); }, "", ""},
        {"anchor", [](Hyperlink& l) { l.SetAnchor(2, u"form"); }, "Anchor: Contact#form", "form"},
        {"image", [](Hyperlink& l) { l.SetImage(CString()); }, "", ""},
        {"html page", [](Hyperlink& l) { l.SetSitePageIndex(4); }, "Page: HTML Page 4", "HTML Page 4"},
        {"ecommerce",
         [](Hyperlink& l) {
             // The description is taken from the action record, so the missing list of values does
             // not matter.
             ECommActionInfo action;
             action.m_strDescription = u"Buy now";
             l.SetECommAction(nullptr, &action);
         },
         "Buy now", "Buy now"},
        {"nav", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavDown); }, "Down (child)", "%childname%"},
        {"nav unknown", [](Hyperlink& l) { l.SetNavElement(17); }, "Up (parent)", "%parentname%"},
        {"title only",
         [](Hyperlink& l) {
             l.SetTitleOnly();
             l.m_strTitle = u"Tip";
         },
         "Title Only: Tip", ""},
        {"user data", [](Hyperlink& l) { l.SetUserData(21); }, "Work Web", ""},
        {"user data unknown", [](Hyperlink& l) { l.SetUserData(3); }, "", ""},
        {"database field", [](Hyperlink& l) { l.SetDatabaseField(u"Photo", true, CString()); }, "Database field: Photo",
         ""},
        {"smart object",
         [](Hyperlink& l) {
             // The text "x" does not appear in the description; the name in m_strVWRName does.
             l.SetSmartObject(u"x");
             l.m_strVWRName = u"Poll";
         },
         "Smart Object: Poll", ""},
        {"podcast", [](Hyperlink& l) { l.SetRSSFeed(u"abc_0"); }, "Podcast: Talks", ""},
        {"feed", [](Hyperlink& l) { l.SetRSSFeed(u"def_0"); }, "RSS Feed: News", ""},
        {"missing feed", [](Hyperlink& l) { l.SetRSSFeed(u"zzz_0"); }, "", ""},
        {"hosted feed", [](Hyperlink& l) { l.SetVwrFeed(u"hosted"); }, "hosted", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hyperlink link;
        c.set(link);
        // The same string serves both calls, so the short form has to replace the full one, even
        // where the short form is empty.
        CString text;
        link.GetDescription(text, &document, false);
        EXPECT_EQ(Str(text), c.full);
        link.GetDescription(text, &document, true);
        EXPECT_EQ(Str(text), c.shortForm);
    }

    // Without a document the page name cannot be looked up, so only the prefix remains, and the
    // earlier content "stale" must still be replaced.
    Hyperlink page;
    page.SetSitePage(1);
    CString text = u"stale";
    page.GetDescription(text, nullptr, false);
    EXPECT_EQ(Str(text), "Page: ");
}

TEST(HyperlinkTest, TargetValidityChecksPagesAndHtmlPageItems)
{
    const LinkDocument document;
    struct Case
    {
        std::function<void(Hyperlink&)> set;
        bool valid;
    };
    // The document has pages 0 to 2, so 2 is the last valid page while 3 and -1 fail; anchors are
    // checked by the page in their text. An HTML page item is valid only if the document knows its
    // number, here 4, and a URL has no page to check.
    const Case cases[] = {
        {[](Hyperlink& l) { l.SetSitePage(2); }, true},     {[](Hyperlink& l) { l.SetSitePage(3); }, false},
        {[](Hyperlink& l) { l.SetSitePage(-1); }, false},   {[](Hyperlink& l) { l.SetAnchor(0, u"a"); }, true},
        {[](Hyperlink& l) { l.SetAnchor(5, u"a"); }, false}, {[](Hyperlink& l) { l.SetSitePageIndex(4); }, true},
        {[](Hyperlink& l) { l.SetSitePageIndex(5); }, false}, {[](Hyperlink& l) { l.SetURL(u"x"); }, true},
    };
    for (const Case& c : cases) {
        Hyperlink link;
        c.set(link);
        EXPECT_EQ(link.IsTargetValid(&document), c.valid) << Str(link.GetText()) << " " << link.GetLinkPage();
        // With no document there is nothing to check against, so even the links that fail above
        // count as valid.
        EXPECT_TRUE(link.IsTargetValid(nullptr));
    }
}

TEST(HyperlinkTest, ECommerceLinkAddressCarriesTheEscapedParameters)
{
    // Passes no site and drops the target output, so the checks compare the address alone.
    const auto url = [](const Hyperlink& link) {
        CString target;
        return Str(link.GetECommActionUrl(nullptr, target));
    };
    Hyperlink link;
    EXPECT_EQ(url(link), "");
    NameValueList values;
    values.SetValue(u"business", u"a b");
    values.SetValue(u"item_name", u"x");
    ECommActionInfo action;
    action.m_strScriptUrl = u"https://cart.example/s";
    link.SetECommAction(&values, &action);
    // The parameters follow in the order they were added, with "?" before the first and "&"
    // between them, and the space in "a b" becomes "%20".
    EXPECT_EQ(url(link), "https://cart.example/s?business=a%20b&item_name=x");

    link.SetECommAction(&values, nullptr);
    // An empty list must leave the script address as it is, without a trailing "?".
    NameValueList none;
    Hyperlink bare;
    bare.SetECommAction(&none, &action);
    EXPECT_EQ(url(bare), "https://cart.example/s");

    // A new site has no PayPal address: a link using it has no address.
    action.m_nProvider = ECommActionInfo::PayPal;
    bare.SetECommAction(nullptr, &action);
    EXPECT_EQ(url(bare), "");
}

} // namespace
