/*
 * Exercises what the checker does with a whole kind of problem at once: fixing it in a single undo
 * step, asking for replacement fonts once, and switching the kind off and on. One test also
 * follows a single problem through Edit, which has to look at the document again. The order is the
 * same throughout: build the site, run Check to fill the list, then act on the problems that Of
 * returns. A fixed problem stays in that list with its flag set until another Check.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "document/text/StoryNavigator.h"
#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {

// Makes a box with both the image button and the form label style, which is the clash reported as
// kind 35. Boxes are 24000 wide and 40000 apart, so slot 0 ends at 60000 and slot 1 starts at
// 76000 without touching it.
QuickShape* LabelButton(CheckerSite& site, int page, int slot)
{
    auto* box = new QuickShape;
    box->FitToRect(CRect(36000 + slot * 40000, 36000, 60000 + slot * 40000, 60000), false);
    box->GetWebFormObjectInfo(true)->SetImageButton(true);
    box->GetWebFormObjectInfo(true)->SetLabelNextWebFormItem(true);
    site.Add(page, box);
    return box;
}


} // namespace

TEST(KindWideFixesTest, FixingAWholeKindIsOneUndoStep)
{
    CheckerSite site;
    for (int slot = 0; slot < 3; ++slot)
        LabelButton(site, 1, slot);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(35).size(), 3u);
    // Taken after the boxes are added, so that only the steps of the fix are counted.
    const int before = site.UndoCount();
    engine.FixAllOfKind(35);
    EXPECT_EQ(site.UndoCount(), before + 1);
    // No Check has run since the fix, so the list still holds the three problems, now marked as
    // fixed.
    for (WebSiteError* problem : site.Of(35))
    {
        EXPECT_TRUE(problem->IsFixed());
        EXPECT_FALSE(problem->GetObject()->GetWebFormObjectInfo(false)->GetImageButton());
    }
    // A single Undo must bring the style back on all three boxes; separate transactions would
    // restore just one.
    site.Undo();
    for (WebSiteError* problem : site.Of(35))
        EXPECT_TRUE(problem->GetObject()->GetWebFormObjectInfo(false)->GetImageButton());
}

TEST(KindWideFixesTest, OneFontNamedTwiceIsAskedOnce)
{
    CheckerSite site;
    // Two frames on different pages give two problems, yet they name one face.
    site.AddText(1, QStringLiteral("First frame"), CRect(36000, 36000, 300000, 100000), QStringLiteral("Odd Face"));
    site.AddText(2, QStringLiteral("Second frame"), CRect(36000, 36000, 300000, 100000), QStringLiteral("Odd Face"));
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(18).size(), 2u);
    const int before = site.UndoCount();
    engine.FixAllOfKindSecondary(18);
    // The host keeps one list for each time it was asked, so a size of 1 means a single question
    // for both problems.
    ASSERT_EQ(site.Host().fontLists.size(), 1u);
    // Each face once, however many problems name it.
    const std::vector<CString>& asked = site.Host().fontLists[0];
    EXPECT_EQ(std::count(asked.begin(), asked.end(), CString(u"Odd Face")), 1);
    for (const CString& face : asked)
        EXPECT_EQ(std::count(asked.begin(), asked.end(), face), 1) << face.ToQString().toStdString();
    EXPECT_EQ(site.UndoCount(), before + 1);
    for (WebSiteError* problem : site.Of(18))
    {
        EXPECT_TRUE(problem->IsFixed());
        auto* frame = static_cast<Frame*>(problem->GetObject());
        // The first glyph is read from the document itself, since the fixed flag alone would not
        // show that the font changed.
        EXPECT_EQ((*frame->GetStory(0)->GetParagraph(0))[0].GetAtts()->Get(Story::GlyphString::FontName),
                  CString(u"DejaVu Sans"));
    }
}

TEST(KindWideFixesTest, CancellingReplaceFontsLeavesTheProblems)
{
    CheckerSite site;
    site.AddText(1, QStringLiteral("A frame"), CRect(36000, 36000, 300000, 100000), QStringLiteral("Odd Face"));
    // Makes the host answer the font question as if the user had cancelled.
    site.Host().fontsOk = false;
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(18).size(), 1u);
    const int before = site.UndoCount();
    engine.FixAllOfKindSecondary(18);
    EXPECT_FALSE(site.Of(18)[0]->IsFixed());
    // A cancelled question must not leave an empty step on the undo list.
    EXPECT_EQ(site.UndoCount(), before);
}

TEST(KindWideFixesTest, EditTestsTheProblemAgain)
{
    CheckerSite site;
    auto* box = new QuickShape;
    box->FitToRect(CRect(36000, 36000, 60000, 60000), false);
    // An image button that also carries a hyperlink is what kind 34 reports.
    box->GetWebFormObjectInfo(true)->SetImageButton(true);
    auto* link = new Hyperlink;
    link->SetSitePage(0);
    box->SetHyperlink(link);
    site.Add(1, box);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(34).size(), 1u);
    WebSiteError* problem = site.Of(34)[0];
    NoViewNavigator navigator(&site.GetDocument());
    // Nothing changes in the document during this call, so the repeated test must find the problem
    // again and must not take a closed editor for a cure.
    problem->Edit(navigator);
    EXPECT_FALSE(problem->IsFixed()) << "the link is still there";
    // The user took the link away in the editor.
    box->SetHyperlink(nullptr);
    // Deleted only after the box has let go of it; the other way round the box would point at
    // freed memory.
    delete link;
    problem->Edit(navigator);
    EXPECT_TRUE(problem->IsFixed());
}

TEST(KindWideFixesTest, AKindSwitchedOffAndOnShowsItsProblemsWithoutARun)
{
    CheckerSite site;
    LabelButton(site, 1, 0);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(35).size(), 1u);
    // There is no second Check in this test: the problem stays in the list while its kind is off,
    // and only its active state changes.
    engine.SetKindActive(35, false);
    EXPECT_FALSE(site.Of(35)[0]->IsActive());
    engine.SetKindActive(35, true);
    EXPECT_TRUE(site.Of(35)[0]->IsActive());
}
