/*
 * Checks how the settings of one web page are copied, combined with the site's settings, and
 * stored. Fill sets a handful of fields and FillAll many more, while ExpectSameFields compares two
 * pages getter by getter. The storage tests send a filled page through the property form and the
 * archive form and look at what comes back. Others write the stored values by hand to stand for
 * older, unknown or cut content, and there the order of the writes has to match the order in which
 * the page reads.
 */
#include <gtest/gtest.h>

#include "model/Hyperlink.h"
#include "model/NeighbourTestSupport.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// Filled in place: a copy would drop the search texts.
void Fill(WebPageProperties& page)
{
    page.SetPageName(CString(u"Home"));
    page.SetFileName(CString(u"index.html"));
    page.SetCentre(WebPageProperties::CentreLeft);
    page.SetSoundLoop(true);
    page.SetSearchWords(CString(u"garden, roses"));
    page.SetDescription(CString(u"Our garden"));
    page.GetBackgroundInfo()->SetInUse(true);
    // The two colours differ, so a reader or writer that swapped them would fail the later
    // comparisons.
    page.GetBackgroundInfo()->SetColour(0x123456);
    page.GetBackgroundInfo()->SetOnPageColour(0x654321);
}

// Every field away from its default.
void FillAll(WebPageProperties& page)
{
    Fill(page);
    page.SetUseTitle(true);
    // The placeholder word makes the property round trips cover its conversion to a stored token
    // and back as well.
    page.SetTitleText(CString(u"Welcome to %sitetitle%"));
    // There is no final slash here, so the output path has to gain one: with the file name from
    // Fill it is expected to be "sub/deeper/index.html".
    page.GetDirectoryConnection().SetSavedPath(CString(u"sub/deeper"));
    page.SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"main", 3, u"frame1"));
    page.SetActiveFrameRedirect(true);
    ResourceOutputPair sound;
    sound.GetOutputFile().SetName(CString(u"tune.mp3"));
    page.SetSound(sound);
    page.GetBackgroundInfo()->SetUsePageColour(true);
    page.GetBackgroundInfo()->SetUseColour(false);
    page.GetBackgroundInfo()->GetExportInfo().SetAltText(CString(u"paper"));
    page.SetWebLanguage(CString(u"fr-be"));
    page.SetIncludeSiteKeywords(false);
    page.SetSearchEngineFlags(0x33);
    page.SetSitemapFrequencyOptions(6);
    page.SetSitemapPriorityOptions(9);
    page.SetSecurityAttributes(SpreadSecurityAttributes(true, CString(u"Members"), CString(u"ab12"), "k3y"));
    // No delete follows: SetRedirect hands the link over to the page. The copy test checks that
    // each page then has a link object of its own.
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/next.html"));
    page.SetRedirect(link, 7, true);
    // Effect 33 has a name in the property form, "Iris". An effect without a known name would read
    // back as 0 and fail the round trip.
    page.SetEntryTransition(true, 33, 2500);
    // The duration of 0 has to come back as 0, and not be taken for a missing value that a default
    // replaces.
    page.SetExitTransition(true, 12, 0);
}

// Compares field by field instead of through one equality call, so that a failure names the
// setting that was lost. The ASSERT inside leaves only this helper; the calling test carries on
// after it.
void ExpectSameFields(const WebPageProperties& a, const WebPageProperties& b)
{
    EXPECT_EQ(Str(a.GetPageName()), Str(b.GetPageName()));
    EXPECT_EQ(a.GetUseTitle(), b.GetUseTitle());
    EXPECT_EQ(Str(a.GetTitleText()), Str(b.GetTitleText()));
    EXPECT_EQ(Str(a.GetFileName()), Str(b.GetFileName()));
    EXPECT_TRUE(a.GetDirectoryConnection().IsEqual(b.GetDirectoryConnection()));
    EXPECT_EQ(a.GetCentre(), b.GetCentre());
    EXPECT_TRUE(a.GetTarget().IsEqual(b.GetTarget()));
    // Compared on its own as well, so the check does not depend on whether the target's IsEqual
    // looks at the active frame page.
    EXPECT_EQ(a.GetTarget().GetActiveFramePage(), b.GetTarget().GetActiveFramePage());
    EXPECT_EQ(a.GetActiveFrameRedirect(), b.GetActiveFrameRedirect());
    EXPECT_TRUE(a.GetSound() == b.GetSound());
    EXPECT_EQ(a.GetSoundLoop(), b.GetSoundLoop());
    // Each page has its own background object, so the contents are compared and not the pointers.
    EXPECT_TRUE(a.GetBackgroundInfo()->IsEqual(*b.GetBackgroundInfo()));
    EXPECT_TRUE(a.GetBackgroundInfo()->GetExportInfo().IsEqual(b.GetBackgroundInfo()->GetExportInfo()));
    EXPECT_EQ(Str(a.GetSearchWords()), Str(b.GetSearchWords()));
    EXPECT_EQ(Str(a.GetDescription()), Str(b.GetDescription()));
    EXPECT_EQ(Str(a.GetWebLanguage()), Str(b.GetWebLanguage()));
    EXPECT_EQ(a.GetIncludeSiteKeywords(), b.GetIncludeSiteKeywords());
    EXPECT_EQ(a.GetSearchEngineFlags(), b.GetSearchEngineFlags());
    EXPECT_EQ(a.GetSitemapFrequencyOptions(), b.GetSitemapFrequencyOptions());
    EXPECT_EQ(a.GetSitemapPriorityOptions(), b.GetSitemapPriorityOptions());
    EXPECT_TRUE(a.GetSecurityAttributes().IsEqual(b.GetSecurityAttributes()));
    // Both pages must have a link or both must have none. Going on after a mismatch could
    // dereference a null link of b just below.
    ASSERT_EQ(a.GetRedirectLink() != nullptr, b.GetRedirectLink() != nullptr);
    if (a.GetRedirectLink())
        EXPECT_TRUE(a.GetRedirectLink()->IsEqual(*b.GetRedirectLink()));
    EXPECT_EQ(a.GetRedirectInterval(), b.GetRedirectInterval());
    EXPECT_EQ(a.GetPageEntryTransition(), b.GetPageEntryTransition());
    EXPECT_EQ(a.GetPageEntryEffect(), b.GetPageEntryEffect());
    EXPECT_EQ(a.GetPageEntryDuration(), b.GetPageEntryDuration());
    EXPECT_EQ(a.GetPageExitTransition(), b.GetPageExitTransition());
    EXPECT_EQ(a.GetPageExitEffect(), b.GetPageExitEffect());
    EXPECT_EQ(a.GetPageExitDuration(), b.GetPageExitDuration());
}

// Choice 0 takes the site's setting, 1 turns centring off on a centred site, and 2 turns it on
// where the site has it off. A number outside these, such as 7, counts as not centred, even when
// the site is centred.
TEST(WebPagePropertiesTest, CentringFollowsTheSiteOnlyByDefault)
{
    struct Case
    {
        int centre;
        bool site;
        bool centred;
    };
    for (const Case& c : {Case{0, true, true}, Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                          Case{7, true, false}}) {
        WebPageProperties page;
        page.SetCentre(c.centre);
        EXPECT_EQ(page.IsCentred(c.site), c.centred) << c.centre << ' ' << c.site;
    }
}

// A page made from another keeps what names and shows it, not its search
// texts; assignment copies everything; the backgrounds are never shared.
TEST(WebPagePropertiesTest, CopiesAndAssignmentsDifferInTheirSearchTexts)
{
    WebPageProperties source;
    Fill(source);
    const WebPageProperties made(source);
    EXPECT_EQ(Str(made.GetPageName()), "Home");
    EXPECT_EQ(made.GetCentre(), WebPageProperties::CentreLeft);
    EXPECT_TRUE(made.GetSoundLoop());
    EXPECT_TRUE(made.GetSearchWords().IsEmpty());
    EXPECT_TRUE(made.GetDescription().IsEmpty());
    EXPECT_TRUE(made.GetBackgroundInfo()->IsEqual(*source.GetBackgroundInfo()));
    // Equal contents at a different address: changing the copy's background must leave the
    // source's alone.
    EXPECT_NE(made.GetBackgroundInfo(), source.GetBackgroundInfo());

    WebPageProperties assigned;
    assigned = source;
    EXPECT_EQ(Str(assigned.GetSearchWords()), "garden, roses");
    EXPECT_EQ(Str(assigned.GetDescription()), "Our garden");
    EXPECT_NE(assigned.GetBackgroundInfo(), source.GetBackgroundInfo());
    // Self-assignment must leave the page intact. An assignment that cleared its own fields before
    // copying would lose the name here.
    assigned = assigned;
    EXPECT_EQ(Str(assigned.GetPageName()), "Home");
}

TEST(WebPagePropertiesTest, PagesMadeFromOthersStartInTheRootWithoutSoundOrLanguage)
{
    WebPageProperties source;
    // FillAll is needed, since Fill sets no folder, sound or language, and finding them empty in
    // the copy would then prove nothing.
    FillAll(source);
    const WebPageProperties made(source);
    EXPECT_TRUE(made.GetDirectoryConnection().GetSavedPath().IsEmpty());
    EXPECT_TRUE(made.GetSound() == ResourceOutputPair());
    EXPECT_TRUE(made.GetWebLanguage().IsEmpty());
    // The transition, the security attributes and the redirect do come along in a copy, unlike the
    // three settings checked above.
    EXPECT_EQ(made.GetPageEntryEffect(), 33);
    EXPECT_TRUE(made.GetSecurityAttributes().IsEqual(source.GetSecurityAttributes()));
    ASSERT_NE(made.GetRedirectLink(), nullptr);
    // The link is duplicated and not shared, so either page can replace or drop its own without
    // touching the other's.
    EXPECT_NE(made.GetRedirectLink(), source.GetRedirectLink());

    WebPageProperties assigned;
    assigned = source;
    // Assignment is the complete way to copy a page: folder, sound, language and search texts all
    // arrive, which the copy constructor leaves out.
    ExpectSameFields(assigned, source);
    EXPECT_NE(assigned.GetRedirectLink(), source.GetRedirectLink());
    EXPECT_EQ(Str(assigned.GetOutputPath()), "sub/deeper/index.html");
}

TEST(WebPagePropertiesTest, TitleAndSearchSettingsFollowTheirSwitches)
{
    WebPageProperties page;
    page.SetPageName(CString(u"Home"));
    page.SetTitleText(CString(u"Welcome"));
    // The title text is already set, but while its switch is off the page name serves as the
    // title.
    EXPECT_EQ(Str(page.GetTitle()), "Home");
    page.SetUseTitle(true);
    EXPECT_EQ(Str(page.GetTitle()), "Welcome");

    // Without bit 0x1 the site's settings hold, whatever the page's bits.
    page.SetSearchEngineFlags(0x12);
    page.SetSitemapPriorityOptions(1);
    EXPECT_EQ(page.EffectiveSearchEngineFlags(0x1F0), 0x1F0);
    EXPECT_EQ(page.EffectiveSitemapPriority(5), 5);
    // 0x13 is the same value with bit 0x1 added. The page's flags now replace the site's as a
    // whole, with nothing merged in from 0x1F0, and the same bit lets the page's priority 1 win
    // over the site's 5.
    page.SetSearchEngineFlags(0x13);
    EXPECT_EQ(page.EffectiveSearchEngineFlags(0x1F0), 0x13);
    EXPECT_EQ(page.EffectiveSitemapPriority(5), 1);
    // Priorities are kept in tenths and written with one decimal, so 5 gives "0.5" and 10 gives
    // "1.0".
    EXPECT_EQ(Str(WebPageProperties::PriorityText(5)), "0.5");
    EXPECT_EQ(Str(WebPageProperties::PriorityText(10)), "1.0");
}

TEST(WebPagePropertiesTest, EveryFieldSurvivesBothStoredForms)
{
    WebPageProperties source;
    FillAll(source);
    // With false, values equal to their default are left out and the reader has to supply them;
    // with true, defaults are written too.
    for (const bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<WebPageProperties>(source, writesAll);
        ASSERT_NE(read, nullptr);
        ExpectSameFields(*read, source);
    }
    WebPageProperties read;
    // Serialize works in both directions, so the first lambda stores the source and the second
    // loads the same bytes into the new page.
    ArchiveRoundTrip([&](CArchive& ar) { source.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    ExpectSameFields(read, source);

    // Without a redirect link none is read back (an old one is dropped).
    WebPageProperties plain;
    // The page is reused on purpose. It still holds the link and the 2500 entry duration from the
    // round trip above, so loading must overwrite old state and not just fill gaps: the duration
    // goes back to a new page's 1000.
    ArchiveRoundTrip([&](CArchive& ar) { plain.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetRedirectLink(), nullptr);
    EXPECT_EQ(read.GetPageEntryDuration(), 1000);
}

// Placeholder words are stored as tokens, so that a document opened in
// another language shows that language's words.
TEST(WebPagePropertiesTest, PlaceholderWordsAreStoredAsTokens)
{
    WebPageProperties page;
    page.SetPageName(CString(u"%thisname%"));
    // The last percent sign has no partner, so "100%" must pass through unchanged in both
    // directions.
    page.SetTitleText(CString(u"Welcome to %sitetitle% 100%"));
    Pass pass;
    page.GetProperties(pass.Root());
    EXPECT_EQ(Str(StringValue(pass.Root(), u"TitleText")), "Welcome to %£$HTMLID_SITETITLE% 100%");
    EXPECT_EQ(Str(StringValue(pass.Root(), u"PageName")), "%£$HTMLID_THISNAME_TOKEN%");
    // Only the stored text carries the token. The page itself must still hold the readable word
    // after writing.
    EXPECT_EQ(Str(page.GetTitleText()), "Welcome to %sitetitle% 100%");
    WebPageProperties read;
    read.SetProperties(pass.Root());
    EXPECT_EQ(Str(read.GetTitleText()), "Welcome to %sitetitle% 100%");
    EXPECT_EQ(Str(read.GetPageName()), "%thisname%");
}

TEST(WebPagePropertiesTest, TransitionsAreStoredByName)
{
    WebPageProperties page;
    page.SetEntryTransition(true, 33, 100);
    Pass pass;
    page.GetProperties(pass.Root());
    EXPECT_EQ(Str(StringValue(pass.Root(), u"PageEntryEffect")), "Iris");
    // The exit effect and the search engine flags were not touched, and this pass leaves out
    // values that equal their default, so no keys appear.
    EXPECT_FALSE(HasValue(pass.Root(), u"PageExitEffect"));
    EXPECT_FALSE(HasValue(pass.Root(), u"SearchEngineFlags"));

    // An unknown name, or none, reads as no transition.
    pass.Root()->SetValue(u"PageEntryEffect", CVariant(u"Sparkle"));
    WebPageProperties read;
    // Effect 5 is set beforehand to show that a missing key resets the effect to 0 and does not
    // leave the old value standing.
    read.SetExitTransition(false, 5, 1000);
    read.SetProperties(pass.Root());
    EXPECT_EQ(read.GetPageEntryEffect(), 0);
    EXPECT_EQ(read.GetPageExitEffect(), 0);
    // The unknown name costs only the effect. The duration stored beside it is still read as 100.
    EXPECT_EQ(read.GetPageEntryDuration(), 100);
}

// A schema 2 archive: no background items, no title, no folder.
TEST(WebPagePropertiesTest, OldArchivesReadWithTodaysDefaults)
{
    // The values are written one by one in the order in which a schema 2 record is read; a changed
    // order or type would shift all that follows.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 2;
        VCFF::SerializeSchema(ar, schema);
        CString name(u"Old"), file(u"old.html"), words(u"w"), description(u"d");
        bool loop = true;
        LONG centre = 2;
        VCFF::Serialize(ar, name);
        VCFF::Serialize(ar, file);
        VCFF::Serialize(ar, loop);
        // The record has an object slot between the loop flag and the centring. Even when it is
        // empty it must be written, or the reader would take the bytes of the centring for it.
        ar.WriteObject(nullptr);
        VCFF::Serialize(ar, centre);
        VCFF::Serialize(ar, words);
        VCFF::Serialize(ar, description);
    });
    WebPageProperties read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(Str(read.GetPageName()), "Old");
    EXPECT_EQ(read.GetCentre(), WebPageProperties::CentreCentre);
    EXPECT_TRUE(read.GetSoundLoop());
    EXPECT_EQ(Str(read.GetDescription()), "d");
    // From here on the settings have no value in the old record, so they must end up at their
    // defaults, such as -2 for the active frame page.
    EXPECT_EQ(read.GetSearchEngineFlags(), WebPageProperties::kDefaultSearchEngineFlags);
    EXPECT_EQ(read.GetTarget().GetActiveFramePage(), -2);
    EXPECT_TRUE(read.GetIncludeSiteKeywords());
}

TEST(WebPagePropertiesTest, BothStoredFormsKeepTheSettings)
{
    WebPageProperties source;
    Fill(source);
    for (const bool writesAll : {false, true}) {
        // The pass is driven by hand here so that the return value of SetProperties can be checked
        // too.
        Pass pass(writesAll);
        source.GetProperties(pass.Root());
        WebPageProperties read;
        ASSERT_TRUE(read.SetProperties(pass.Root()));
        EXPECT_EQ(Str(read.GetFileName()), "index.html");
        EXPECT_EQ(read.GetCentre(), WebPageProperties::CentreLeft);
        EXPECT_EQ(Str(read.GetSearchWords()), "garden, roses");
        EXPECT_TRUE(read.GetBackgroundInfo()->IsEqual(*source.GetBackgroundInfo()));
    }

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    WebPageProperties read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(Str(read.GetPageName()), "Home");
    EXPECT_EQ(read.GetCentre(), WebPageProperties::CentreLeft);
    EXPECT_EQ(Str(read.GetDescription()), "Our garden");
    EXPECT_TRUE(read.GetBackgroundInfo()->GetInUse());
    EXPECT_EQ(read.GetBackgroundInfo()->GetColour(), DWORD(0x123456));

    // Cut short or from a later schema: refused.
    WebPageProperties cut;
    EXPECT_NE(ArchiveLoadCause(bytes.left(bytes.size() - 3), [&](CArchive& ar) { cut.Serialize(ar); }),
              CArchiveException::none);
    // Every shorter cut of a full record fails as an archive error.
    WebPageProperties full;
    FillAll(full);
    const QByteArray all = ArchiveBytes([&](CArchive& ar) { full.Serialize(ar); });
    // Runs from an empty archive to one that lacks only its last byte. Each length gets a new
    // page, so nothing left by an earlier partial load can influence the result.
    for (qsizetype length = 0; length < all.size(); ++length) {
        WebPageProperties partial;
        ASSERT_NE(ArchiveLoadCause(all.left(length), [&](CArchive& ar) { partial.Serialize(ar); }),
                  CArchiveException::none)
            << length;
    }
    // The record ends right after its schema number. The number must be refused before any field
    // is read, as otherwise the cause would be a premature end and not badSchema.
    const QByteArray later = ArchiveBytes([](CArchive& ar) {
        int schema = 16;
        VCFF::SerializeSchema(ar, schema);
    });
    EXPECT_EQ(ArchiveLoadCause(later, [&](CArchive& ar) { cut.Serialize(ar); }), CArchiveException::badSchema);
}

// Older files kept the background in separate keys.
TEST(WebPagePropertiesTest, OldBackgroundKeysMakeAFreshBackground)
{
    Pass pass;
    pass.Root()->SetValue(u"UseBackground", CVariant(true));
    pass.Root()->SetValue(u"BackgroundColour", CVariant::FromULong(0x00FF00));
    pass.Root()->SetValue(u"TransparentBg", CVariant(true));
    WebPageProperties read;
    // This colour is there to be lost. The old keys say nothing about it, so finding 0xFFFFFF
    // afterwards shows that reading them starts from a new background and does not alter the
    // present one.
    read.GetBackgroundInfo()->SetOnPageColour(0x123456);
    ASSERT_TRUE(read.SetProperties(pass.Root()));
    // Taken only after SetProperties, because reading may replace the background object and leave
    // an earlier reference dangling.
    const WebBackgroundInfo& background = *read.GetBackgroundInfo();
    EXPECT_TRUE(background.GetInUse());
    EXPECT_EQ(background.GetColour(), DWORD(0x00FF00));
    // The key "TransparentBg" has the reverse sense of the setting: true means that the background
    // colour is not used, though the colour itself is kept.
    EXPECT_FALSE(background.GetUseColour());
    // "TransparentPageBg" absent: the page colour is not used.
    EXPECT_FALSE(background.GetUsePageColour());
    EXPECT_EQ(background.GetOnPageColour(), DWORD(0xFFFFFF));
}

} // namespace
