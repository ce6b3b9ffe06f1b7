/*
 * Exercises HyperLinkAttProxy, the attribute that puts a link on text, through its target strings,
 * type changes, equality and hash, copying, construction from a Hyperlink, validity against a
 * document, and both storage forms. Most tests start from Full(), which moves the fields away from
 * their initial values so that a lost or unreset field shows. They then change, copy or store the
 * attribute and judge the result with operator==, reading single fields where equality alone would
 * not tell. Tables of cases run through one loop each, with SCOPED_TRACE naming the failing row.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ILinkDocument.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "support/RoundTrip.h"

namespace {

// Goes through QString to UTF-8, so that expectations compare with plain literals by content and a
// failure prints readable text.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Three pages and one HTML page item, number 4.
class ThreePages : public ILinkDocument
{
public:
    // Page indices count from zero, so 0 to 2 exist and 3 is the first one past the end.
    int GetPageCount() const override { return 3; }
    CString GetPageName(int) const override { return CString(); }
    // A miss also empties the name, so a caller never sees one left from an earlier lookup.
    bool FindHtmlPageItem(int number, CString& name) const override
    {
        name = number == 4 ? CString(u"Item") : CString();
        return number == 4;
    }
    const RSSFeed* FindRSSFeed(const CString&) const override { return nullptr; }
};

WebPopupInfo Popup()
{
    WebPopupInfo info;
    info.m_nWidth = 400;
    info.m_nHeight = 300;
    // Width and height are the only values flagged as valid here.
    info.m_nValidFlags = WebPopupInfo::WidthValid | WebPopupInfo::HeightValid;
    info.m_nChromeFlags = 5;
    return info;
}

// Every added field away from its initial value, on a link of the type.
HyperLinkAttProxy Full(int type)
{
    // The added fields are set on top of the engine part, which is the type, string and target.
    // The string "2" is given to every type, whether or not it suits it.
    HyperLinkAttProxy att(type);
    att.SetString(CString(u"2"));
    att.SetTargetString(CString(u"_blank"));
    const WebPopupInfo popup = Popup();
    // The settings passed in are a local that ends with this function, while callers read
    // GetPopupInfo() on the returned attribute.
    att.SetPopup(2, &popup);
    // The title carries a placeholder token because the property test checks that it is stored in
    // a language-neutral form and comes back unchanged.
    att.m_strTitle = CString(u"Go to %sitetitle%");
    att.m_cAccessKey = u'k';
    att.m_nRecordNum = 7;
    // A page has to be set for the frame name below to count in comparisons; with the initial -1 a
    // lost name would go unnoticed.
    att.m_nActiveFramePage = 1;
    att.m_strActiveFrame = CString(u"side");
    att.m_bForceAbsolute = true;
    // The shop records and the database file go only on the types that keep them. Embedding is set
    // to false because its initial value is true.
    if (type == Story::GlyphHyperLink::ECommerce) {
        NameValueList values;
        values.SetValue(CString(u"item"), CString(u"book"));
        ECommActionInfo action;
        action.m_strDescription = CString(u"Buy");
        att.SetECommAction(&values, &action);
    }
    if (type == Story::GlyphHyperLink::DatabaseFile)
        att.SetDatabaseFile(CString(u"data.csv"), false);
    return att;
}

} // namespace

// Parsing and writing are checked apart because they do not mirror each other: type 5 writes
// "-side", yet "-side" parses as type 4 with the dash removed.
TEST(HyperLinkAttProxyTest, TargetStringsParseExactlyAndSetTargetWritesThem)
{
    struct Parse
    {
        const char16_t* text;
        int type;
        const char* name;
    };
    // Empty text means the same as "_self". The reserved words match by exact case, so "_Blank" is
    // taken as a frame of that name.
    for (const Parse& c : {Parse{u"", 0, ""}, Parse{u"_self", 0, ""}, Parse{u"_parent", 1, ""},
                           Parse{u"_top", 2, ""}, Parse{u"_blank", 3, ""}, Parse{u"-side", 4, "side"},
                           Parse{u"side", 4, "side"}, Parse{u"_Blank", 4, "_Blank"}}) {
        SCOPED_TRACE(Str(CString(c.text)));
        HyperLinkAttProxy att(1);
        att.SetTargetString(CString(c.text));
        // The active frame is no part of the target string; it is set separately to see that
        // GetTarget passes it on.
        att.m_nActiveFramePage = 2;
        att.m_strActiveFrame = CString(u"main");
        HyperlinkTarget target;
        att.GetTarget(target);
        EXPECT_EQ(target.GetTargetType(), c.type);
        EXPECT_EQ(Str(target.GetTargetName()), c.name);
        EXPECT_EQ(target.GetActiveFramePage(), 2);
        EXPECT_EQ(Str(target.GetActiveFrame()), "main");
    }

    struct Write
    {
        int type;
        const char* text;
    };
    // Type 6 lies past the known ones and falls back to "_self".
    for (const Write& c : {Write{0, "_self"}, Write{1, "_parent"}, Write{2, "_top"}, Write{3, "_blank"},
                           Write{4, "side"}, Write{5, "-side"}, Write{6, "_self"}}) {
        SCOPED_TRACE(c.type);
        HyperLinkAttProxy att(1);
        // Gives the page a value beforehand, so that the -1 expected below can only come from
        // SetTarget. Neither this 3 nor the 2 in the target survives, while the frame name "inner"
        // does.
        att.m_nActiveFramePage = 3;
        att.SetTarget(HyperlinkTarget(c.type, u"side", 2, u"inner"));
        EXPECT_EQ(Str(att.GetTargetString()), c.text);
        HyperlinkTarget back;
        att.GetTarget(back);
        EXPECT_EQ(back.GetActiveFramePage(), -1);
        EXPECT_EQ(Str(back.GetActiveFrame()), "inner");
    }
}

// Each attribute passes through several types in turn, so a later check builds on what the earlier
// changes left.
TEST(HyperLinkAttProxyTest, ChangingTheTypeDropsWhatTheNewTypeDoesNotKeep)
{
    HyperLinkAttProxy file = Full(Story::GlyphHyperLink::File);
    file.SetTargetFile(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(new VorelGDI::DocResource), nullptr));
    // LinkText gives up the linked file but keeps the pop-up and the absolute flag; Email then
    // drops the flag, and None drops the pop-up.
    file.SetType(Story::GlyphHyperLink::LinkText);
    EXPECT_FALSE(file.GetTargetFile().GetResource());
    EXPECT_TRUE(file.m_bForceAbsolute);
    EXPECT_TRUE(file.GetPopupInfo());
    file.SetType(Story::GlyphHyperLink::Email);
    EXPECT_FALSE(file.m_bForceAbsolute);
    file.SetType(Story::GlyphHyperLink::None);
    EXPECT_EQ(file.GetPopupType(), 0);
    EXPECT_FALSE(file.GetPopupInfo());

    HyperLinkAttProxy shop = Full(Story::GlyphHyperLink::ECommerce);
    // Makes sure both records are there first; otherwise the check after the change would pass
    // without anything having been dropped.
    ASSERT_TRUE(shop.GetNameValueList() && shop.GetECommActionInfo());
    shop.SetType(Story::GlyphHyperLink::Url);
    // The negated "or" demands that both records are gone, not just one.
    EXPECT_FALSE(shop.GetNameValueList() || shop.GetECommActionInfo());

    HyperLinkAttProxy database = Full(Story::GlyphHyperLink::DatabaseFile);
    ASSERT_TRUE(database.GetDbConnection());
    EXPECT_FALSE(database.GetDbFileEmbed());
    database.SetType(Story::GlyphHyperLink::Url);
    EXPECT_FALSE(database.GetDbConnection());
}

// Attributes are shared by equality, so the hash must agree with it.
TEST(HyperLinkAttProxyTest, EqualityAndHashAgreeFieldByField)
{
    // A page link is used because the absolute flag makes a difference on it; on type 1, further
    // down, it is ignored.
    const HyperLinkAttProxy base = Full(Story::GlyphHyperLink::PageIndex);
    struct Change
    {
        const char* name;
        std::function<void(HyperLinkAttProxy&)> change;
        bool equal;
    };
    const std::vector<Change> changes = {
        {"copy", [](HyperLinkAttProxy&) {}, true},
        {"title", [](HyperLinkAttProxy& a) { a.m_strTitle = CString(u"Other"); }, false},
        {"access key", [](HyperLinkAttProxy& a) { a.m_cAccessKey = u'j'; }, false},
        {"popup type", [](HyperLinkAttProxy& a) { a.SetPopup(1, a.GetPopupInfo()); }, false},
        {"popup settings", [](HyperLinkAttProxy& a) { a.SetPopup(2, nullptr); }, false},
        {"record", [](HyperLinkAttProxy& a) { a.m_nRecordNum = 8; }, false},
        {"active page", [](HyperLinkAttProxy& a) { a.m_nActiveFramePage = 2; }, false},
        {"active frame", [](HyperLinkAttProxy& a) { a.m_strActiveFrame = CString(u"x"); }, false},
        {"force absolute", [](HyperLinkAttProxy& a) { a.m_bForceAbsolute = false; }, false},
        {"engine part", [](HyperLinkAttProxy& a) { a.SetString(CString(u"1")); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Every row changes a fresh copy, so one row's change cannot hide another's.
        HyperLinkAttProxy other(base);
        c.change(other);
        EXPECT_EQ(base == other, c.equal);
        // Hashes are compared only for equal attributes: unequal ones may share a hash, but equal
        // ones must never differ in it.
        if (c.equal)
            EXPECT_EQ(base.GetHash(), other.GetHash());
    }
    // Without an active-frame page its frame name does not count.
    HyperLinkAttProxy a(1), b(1);
    b.m_strActiveFrame = CString(u"x");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    // Nor does forcing the address absolute on a link that is absolute anyway.
    b.m_bForceAbsolute = true;
    // The frame name "x" is still set on b, so both ignored differences are present at once.
    EXPECT_TRUE(a == b);
    // A plain engine attribute is of another class.
    Story::CHyperLinkAtt plain(1);
    EXPECT_FALSE(a == plain);
}

// Two shop links are equal when either their actions or their hidden fields match. The hash has to
// agree in both cases, so it cannot vary with either record alone.
TEST(HyperLinkAttProxyTest, ShopLinksWithEqualActionsAreEqualWhateverTheirHiddenFields)
{
    HyperLinkAttProxy a = Full(Story::GlyphHyperLink::ECommerce);
    HyperLinkAttProxy b(a);
    NameValueList other;
    other.SetValue(CString(u"item"), CString(u"pen"));
    // The null action leaves "Buy" in place, so a and b now differ only in their fields, "book"
    // against "pen".
    b.SetECommAction(&other, nullptr);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    ECommActionInfo action;
    action.m_strDescription = CString(u"Sell");
    // Now both records differ, "book" with "Buy" against "pen" with "Sell", and nothing is left to
    // make the two equal.
    b.SetECommAction(nullptr, &action);
    EXPECT_FALSE(a == b);
    // Equal hidden fields suffice too.
    HyperLinkAttProxy c(a);
    // Keeps the "book" fields copied from a and replaces only the action.
    c.SetECommAction(nullptr, &action);
    EXPECT_TRUE(a == c);
    EXPECT_EQ(a.GetHash(), c.GetHash());
}

TEST(HyperLinkAttProxyTest, CopiesKeepEverythingAndAPlainAttributeGivesTheDefaults)
{
    // A page link, a shop link and a database link, which together take every branch of Full().
    for (int type : {2, 8, 12}) {
        SCOPED_TRACE(type);
        const HyperLinkAttProxy full = Full(type);
        // The copy is held as the base class, so comparison and hash are asked for through
        // Story::CAtt.
        Kernel::CPtr<Story::CAtt> copy = full.BaseGetMutable();
        EXPECT_TRUE(*copy == full);
        EXPECT_EQ(copy->GetHash(), full.GetHash());
    }
    Story::CHyperLinkAtt plain(2);
    plain.SetString(CString(u"1"));
    // Starts from a full attribute, so the defaults below prove that Assign clears the added
    // fields rather than leaving them alone.
    HyperLinkAttProxy att = Full(2);
    att.Assign(plain);
    EXPECT_EQ(Str(att.GetString()), "1");
    EXPECT_TRUE(att.m_strTitle.IsEmpty());
    EXPECT_EQ(att.m_nRecordNum, -1);
    EXPECT_EQ(att.m_nActiveFramePage, -1);
    EXPECT_EQ(att.m_cAccessKey, 0);
    EXPECT_FALSE(att.m_bForceAbsolute);
    EXPECT_EQ(att.GetPopupType(), 0);
    EXPECT_TRUE(HyperLinkAttProxy(plain) == HyperLinkAttProxy(att));
}

// The type and string depend on the kind of link, while title, pop-up, access key, record and
// target must carry over for every kind.
TEST(HyperLinkAttProxyTest, MadeFromAnObjectLinkOfEachKind)
{
    struct Case
    {
        const char* name;
        std::function<void(Hyperlink&)> make;
        int type;
        const char* text;
    };
    // Numbers become decimal text, and an anchor joins page and name, so page 1 with "top" gives
    // "1#top".
    const std::vector<Case> cases = {
        {"address", [](Hyperlink& l) { l.SetURL(CString(u"http://a.test/")); }, 1, "http://a.test/"},
        {"site page", [](Hyperlink& l) { l.SetSitePage(2); }, 2, "2"},
        {"e-mail", [](Hyperlink& l) { l.SetEmail(CString(u"a@b.test")); }, 3, "a@b.test"},
        {"anchor", [](Hyperlink& l) { l.SetAnchor(1, CString(u"top")); }, 5, "1#top"},
        {"page item", [](Hyperlink& l) { l.SetSitePageIndex(4); }, 7, "4"},
        {"navigation", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavLeft); }, 9, "2"},
        {"user data", [](Hyperlink& l) { l.SetUserData(5); }, 11, "5"},
        {"database", [](Hyperlink& l) { l.SetDatabaseField(CString(u"data.csv"), false, CString()); }, 12,
         "data.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hyperlink link;
        c.make(link);
        // The shared fields are set after the row's own call, so whatever that call does to them
        // cannot affect the result.
        link.m_Target = HyperlinkTarget(HyperlinkTarget::New);
        link.m_strTitle = CString(u"Title");
        const WebPopupInfo popup = Popup();
        link.SetPopup(Hyperlink::PopupFixed, &popup);
        link.m_cAccessKey = u'q';
        link.m_nRecordNum = 3;
        link.m_bForceAbsolute = true;
        const HyperLinkAttProxy att(&link);
        EXPECT_EQ(att.GetType(), c.type);
        EXPECT_EQ(Str(att.GetString()), c.text);
        EXPECT_EQ(Str(att.GetTargetString()), "_blank");
        EXPECT_EQ(Str(att.m_strTitle), "Title");
        EXPECT_EQ(att.GetPopupType(), Hyperlink::PopupFixed);
        // Has to stop the test on failure, since the next line dereferences the pointer.
        ASSERT_TRUE(att.GetPopupInfo());
        EXPECT_TRUE(att.GetPopupInfo()->IsEqual(popup));
        EXPECT_EQ(att.m_cAccessKey, u'q');
        EXPECT_EQ(att.m_nRecordNum, 3);
        EXPECT_TRUE(att.m_bForceAbsolute);
        if (c.type == 12) {
            EXPECT_FALSE(att.GetDbFileEmbed());
            EXPECT_TRUE(att.GetDbConnection());
        }
    }
    // A shop link is checked apart from the table because its content lies in two records rather
    // than in a string.
    Hyperlink shop;
    NameValueList values;
    values.SetValue(CString(u"item"), CString(u"book"));
    ECommActionInfo action;
    action.m_strDescription = CString(u"Buy");
    shop.SetECommAction(&values, &action);
    const HyperLinkAttProxy att(&shop);
    EXPECT_EQ(att.GetType(), 8);
    ASSERT_TRUE(att.GetNameValueList() && att.GetECommActionInfo());
    EXPECT_TRUE(att.GetNameValueList()->IsEqual(values));
    EXPECT_TRUE(att.GetECommActionInfo()->IsEqual(action));
    // The cast selects the constructor that takes a Hyperlink pointer, since a bare nullptr has no
    // such type. No link at all gives the same as a default attribute.
    EXPECT_TRUE(HyperLinkAttProxy(static_cast<const Hyperlink*>(nullptr)) == HyperLinkAttProxy());
}

TEST(HyperLinkAttProxyTest, TargetValidityByType)
{
    ThreePages document;
    struct Case
    {
        int type;
        const char16_t* text;
        int anchorPage;
        bool valid;
    };
    // Type 2 needs a number from 0 to 2, so "3", "-1" and "x" fail. Type 5 goes by the anchor's
    // page and ignores the empty text. Type 7 asks for the page item, and only 4 exists. Type 1 is
    // not looked up, so "9" passes.
    for (const Case& c : {Case{2, u"0", -1, true}, Case{2, u"2", -1, true}, Case{2, u"3", -1, false},
                          Case{2, u"-1", -1, false}, Case{2, u"x", -1, false}, Case{5, u"", 2, true},
                          Case{5, u"", 3, false}, Case{5, u"", -1, false}, Case{7, u"4", -1, true},
                          Case{7, u"3", -1, false}, Case{1, u"9", -1, true}}) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(Str(CString(c.text)));
        HyperLinkAttProxy att(c.type);
        att.SetString(CString(c.text));
        // Set on every row, including those whose type has no use for it: the valid rows of types
        // 1, 2 and 7 pass with page -1.
        att.SetAnchor({c.anchorPage, CString(u"a")});
        EXPECT_EQ(att.IsTargetValid(&document), c.valid);
        // Without a document there is nothing to check against, so even the rows that fail above
        // count as valid.
        EXPECT_TRUE(att.IsTargetValid(nullptr));
    }
}

TEST(HyperLinkAttProxyTest, ArchiveRoundTripKeepsEveryField)
{
    for (int type : {2, 8, 12}) {
        SCOPED_TRACE(type);
        HyperLinkAttProxy full = Full(type);
        const std::unique_ptr<HyperLinkAttProxy> read = ArchiveObjectRoundTrip<HyperLinkAttProxy>(full);
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == full);
        EXPECT_EQ(Str(read->m_strTitle), "Go to %sitetitle%");
        EXPECT_EQ(Str(read->m_strActiveFrame), "side");
        // Only the database link was given false; the other types must come back with the initial
        // true.
        EXPECT_EQ(read->GetDbFileEmbed(), type != 12);
    }
}

// An archive of schema 84 ends after the pop-up: the later fields keep their
// initial values.
TEST(HyperLinkAttProxyTest, OlderArchivesGiveTheInitialValuesOfLaterFields)
{
    Story::CHyperLinkAtt engine(Story::GlyphHyperLink::ECommerce);
    engine.SetString(CString(u"shop"));
    const WebPopupInfo popup = Popup();
    // Writes the old layout by hand. The order of the calls is the order in which Serialize reads,
    // so moving one would make every later value load from the wrong bytes.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        VCFF::SerializeSchema(ar, 84, 84);
        engine.Serialize(ar);
        ar.WriteObject(nullptr);  // no linked file
        NameValueList values;
        values.SetValue(CString(u"item"), CString(u"book"));
        values.Serialize(ar);
        ECommActionInfo action;
        action.m_strDescription = CString(u"Buy");
        action.Serialize(ar);
        ar << CString(u"Old title");
        LONG popupType = 2;
        VCFF::Serialize(ar, popupType);
        // Written as an object, which lets the archive hold a null in its place, unlike the two
        // shop records above that are serialized directly.
        ar.WriteObject(&popup);
    });
    // Loads over a full attribute of another type, so the access key, record and active page found
    // at their initial values below must have been reset by the load.
    HyperLinkAttProxy read = Full(2);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetType(), Story::GlyphHyperLink::ECommerce);
    EXPECT_EQ(Str(read.GetString()), "shop");
    ASSERT_TRUE(read.GetNameValueList() && read.GetECommActionInfo());
    EXPECT_EQ(Str(read.GetECommActionInfo()->m_strDescription), "Buy");
    EXPECT_EQ(Str(read.m_strTitle), "Old title");
    EXPECT_EQ(read.GetPopupType(), 2);
    ASSERT_TRUE(read.GetPopupInfo());
    EXPECT_TRUE(read.GetPopupInfo()->IsEqual(popup));
    EXPECT_EQ(read.m_cAccessKey, 0);
    EXPECT_EQ(read.m_nRecordNum, -1);
    EXPECT_TRUE(read.GetDbFileEmbed());
    EXPECT_EQ(read.m_nActiveFramePage, -1);
    EXPECT_FALSE(read.m_bForceAbsolute);
}

// Loading is all or nothing: a failure part way must not leave some fields new and others old.
TEST(HyperLinkAttProxyTest, TruncatedArchivesThrowAndLeaveTheAttributeAsItWas)
{
    // The archived attribute is a database link and the one loaded into is a page link, so even a
    // partly applied load would make the comparison fail.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) { Full(12).Serialize(ar); });
    // The cuts run from near the start to one byte short of the end. The last is the strictest, as
    // nearly everything has been read by the time it fails.
    for (int cut : {2, 10, int(bytes.size() / 2), int(bytes.size() - 1)}) {
        SCOPED_TRACE(cut);
        HyperLinkAttProxy att = Full(2);
        const HyperLinkAttProxy before(att);
        // Any cause will do, since which one is raised may depend on where the cut falls.
        EXPECT_NE(ArchiveLoadCause(bytes.left(cut), [&](CArchive& ar) { att.Serialize(ar); }),
                  CArchiveException::none);
        EXPECT_TRUE(att == before);
    }
}

TEST(HyperLinkAttProxyTest, PropertiesRoundTripWithPlaceholderTokensAndDefaults)
{
    for (int type : {2, 8, 12}) {
        // Both ways of writing must give back an equal attribute.
        for (bool all : {false, true}) {
            SCOPED_TRACE(type);
            SCOPED_TRACE(all);
            HyperLinkAttProxy full = Full(type);
            const std::unique_ptr<HyperLinkAttProxy> read = PropertyRoundTrip<HyperLinkAttProxy>(full, all);
            ASSERT_TRUE(read);
            EXPECT_TRUE(*read == full);
            EXPECT_EQ(Str(read->m_strTitle), "Go to %sitetitle%");
        }
    }
    // The title is stored with the token, not the word of this language.
    HyperLinkAttProxy titled = Full(2);
    // Looks at the stored XML itself, because a round trip ends with the same title whichever form
    // was stored.
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->PutObject(titled.GetRuntimeClassName(), &titled);
    const QString xml = QString::fromUtf8(VCPropertyXml::Write(*session.GetRoot()));
    EXPECT_TRUE(xml.contains(QStringLiteral("HTMLID_SITETITLE"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("%sitetitle%")));

    // A shop link stored without its records reads back empty ones.
    HyperLinkAttProxy bare(Story::GlyphHyperLink::ECommerce);
    const std::unique_ptr<HyperLinkAttProxy> read = PropertyRoundTrip<HyperLinkAttProxy>(bare, false);
    ASSERT_TRUE(read);
    // The records must exist even though none were set, and the numbers must come back as -1,
    // meaning unset, rather than zero.
    EXPECT_TRUE(read->GetNameValueList() && read->GetECommActionInfo());
    EXPECT_EQ(read->m_nRecordNum, -1);
    EXPECT_EQ(read->m_nActiveFramePage, -1);
}
