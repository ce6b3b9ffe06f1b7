#include <gtest/gtest.h>

#include "model/NeighbourTestSupport.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCFF.h"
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
    page.GetBackgroundInfo()->SetColour(0x123456);
    page.GetBackgroundInfo()->SetOnPageColour(0x654321);
}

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
    EXPECT_NE(made.GetBackgroundInfo(), source.GetBackgroundInfo());

    WebPageProperties assigned;
    assigned = source;
    EXPECT_EQ(Str(assigned.GetSearchWords()), "garden, roses");
    EXPECT_EQ(Str(assigned.GetDescription()), "Our garden");
    EXPECT_NE(assigned.GetBackgroundInfo(), source.GetBackgroundInfo());
    assigned = assigned;
    EXPECT_EQ(Str(assigned.GetPageName()), "Home");
}

TEST(WebPagePropertiesTest, BothStoredFormsKeepTheSettings)
{
    WebPageProperties source;
    Fill(source);
    for (const bool writesAll : {false, true}) {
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
    const QByteArray later = ArchiveBytes([](CArchive& ar) {
        int schema = 4;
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
    read.GetBackgroundInfo()->SetOnPageColour(0x123456);
    ASSERT_TRUE(read.SetProperties(pass.Root()));
    const WebBackgroundInfo& background = *read.GetBackgroundInfo();
    EXPECT_TRUE(background.GetInUse());
    EXPECT_EQ(background.GetColour(), DWORD(0x00FF00));
    EXPECT_FALSE(background.GetUseColour());
    // "TransparentPageBg" absent: the page colour is not used.
    EXPECT_FALSE(background.GetUsePageColour());
    EXPECT_EQ(background.GetOnPageColour(), DWORD(0xFFFFFF));
}

} // namespace
