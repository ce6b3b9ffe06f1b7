/*
 * Covers two kinds of problem that need a Full Scan: kind 12, the PNG compatibility hack, and kind
 * 16, a page that is slow to download. The tests build a small site, run a checker over it and
 * read the problems found by kind number. The first also drives the fix through the scripted
 * answers of the site's host and follows the undo count. The size tests need the same byte count
 * from PageDownloadBytes as the scan uses, since they set the page to the limit exactly.
 */
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/inet/InetUrl.h"
#include "platform/mfc/DialogResults.h"
#include "model/site/WebSiteDocPage.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/WebSiteErrorVisitor.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {

// The connection state is forced through a static call, not on the checker, so TearDown has to
// withdraw it with nullopt or it would reach into tests that run later.
class FullScanKindsTest : public ::testing::Test
{
protected:
    // No external link is on the site, so a Full Scan sends nothing.
    void SetUp() override { InetUrl::ForceConnectedState(true); }
    void TearDown() override { InetUrl::ForceConnectedState(std::nullopt); }
};

} // namespace

TEST_F(FullScanKindsTest, ThePngHackIsReportedByAFullScanAndSwitchedOffOnYes)
{
    CheckerSite site;
    site.AddPngWithHack(1);
    {
        // The second argument selects the scan: false here for a Quick Scan, true below for a Full
        // Scan of the same site.
        WebSiteChecker quick(&site.GetDocument(), false);
        site.Check(quick);
        EXPECT_TRUE(site.Of(12).empty()) << "a Quick Scan leaves the kind out";
    }
    WebSiteChecker full(&site.GetDocument(), true);
    site.Check(full);
    ASSERT_EQ(site.Of(12).size(), 1u);
    WebSiteError* problem = site.Of(12).front();
    CString title;
    problem->GetTitle(title);
    EXPECT_EQ(title, CString(u"Compatibility hack for PNGs will fail W3C validation"));
    EXPECT_TRUE(problem->IsSiteWide());

    // The baseline for both answers: No must leave the count as it is, Yes must add exactly one
    // step.
    const int steps = site.UndoCount();
    site.Host().answer = IDNO;
    {
        // The block ends the transaction before the undo steps are counted.
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
        EXPECT_FALSE(problem->PrimaryFix(transaction, false));
    }
    EXPECT_TRUE(site.GetDocument().GetWebPictureOptions()->GetUseTransparentPNGHack());
    EXPECT_EQ(site.UndoCount(), steps);
    // Without this a fix that never asked would make back() read an empty list.
    ASSERT_FALSE(site.Host().asked.empty());
    EXPECT_EQ(site.Host().asked.back(), 4603u);

    site.Host().answer = IDYES;
    {
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
        EXPECT_TRUE(problem->PrimaryFix(transaction, false));
    }
    EXPECT_FALSE(site.GetDocument().GetWebPictureOptions()->GetUseTransparentPNGHack());
    EXPECT_EQ(site.UndoCount(), steps + 1);
    // The same checker runs a second time, so the problem from its first run must not linger in
    // the list.
    site.Check(full);
    EXPECT_TRUE(site.Of(12).empty());
    site.Undo();
    EXPECT_TRUE(site.GetDocument().GetWebPictureOptions()->GetUseTransparentPNGHack());
}


// A page whose published files pass 200 KB is slow to download; the rest
// of the site is not.
TEST_F(FullScanKindsTest, APageWithAHeavyPictureIsLarge)
{
    CheckerSite site;
    site.AddHeavyPicture(1);
    WebSiteChecker full(&site.GetDocument(), true);
    site.Check(full);
    const std::vector<WebSiteError*> large = site.Of(16);
    ASSERT_EQ(large.size(), 1u);
    // The problem belongs to the page and not to the picture, so it is the spread that is
    // compared.
    EXPECT_EQ(large.front()->GetSpread(), site.Page(1));
    CString text;
    large.front()->GetDescription(text);
    EXPECT_TRUE(text.ToQString().contains(u"KB")) << text.ToQString().toStdString();
    // A leftover placeholder would mean the size was never put into the text.
    EXPECT_FALSE(text.ToQString().contains(u"%s"));
}

// The threshold is "over 200 KB": a page of exactly 204,800 bytes passes and
// one byte more is reported. The page is steered to the byte with an HTML
// comment, measured the way the scan measures it.
TEST_F(FullScanKindsTest, APageOfExactly200KBPassesAndOneByteMoreIsLarge)
{
    CheckerSite site;
    // The test keeps this pointer after handing the fragment to the site, because padTo goes on
    // rewriting its code.
    auto* fragment = new HTMLFragmentObject;
    fragment->SetInsertRaw(true);
    fragment->FitToRect(CRect(36000, 300000, 136000, 340000), false);
    site.Add(1, fragment);
    WebSiteDocPage* node = site.GetDocument().GetSitePageOfPage(1);
    ASSERT_NE(node, nullptr);
    // Replaces the comment with one of the given length and measures the page again. The steering
    // below counts on one more x making the page one byte larger.
    const auto padTo = [&](int filler) {
        fragment->SetCode(CString(u"<!--") + CString(QString(filler, QLatin1Char('x'))) + CString(u"-->"));
        return PageDownloadBytes(&site.GetDocument(), node);
    };
    constexpr qint64 limit = 204800;
    int filler = 1000;
    qint64 bytes = padTo(filler);
    // The gap to the limit is added to the filler. If 1000 characters gave 5000 bytes, the gap
    // would be 199800 and the next filler 200800. It gets three tries in case the rest of the page
    // shifts with the length.
    for (int tries = 0; tries < 3 && bytes != limit; ++tries)
        bytes = padTo(filler += static_cast<int>(limit - bytes));
    ASSERT_EQ(bytes, limit) << "the comment steers the page's size byte for byte";

    WebSiteChecker full(&site.GetDocument(), true);
    site.Check(full);
    EXPECT_TRUE(site.Of(16).empty()) << "exactly 200 KB is not over it";

    // The fragment changes in place, so the checker must measure the page afresh and not reuse the
    // size from its last run.
    ASSERT_EQ(padTo(filler + 1), limit + 1);
    site.Check(full);
    ASSERT_EQ(site.Of(16).size(), 1u);
    EXPECT_EQ(site.Of(16).front()->GetSpread(), site.Page(1));
}
