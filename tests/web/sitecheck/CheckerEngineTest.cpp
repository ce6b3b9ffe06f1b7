/*
 * Tests the engine of the site checker apart from the single detectors: their order and groups,
 * their names, switching a kind off, and a site without problems. CheckerSite supplies the
 * document and runs the check, and its Of() picks out the problems of one kind. Whether a kind is
 * enabled is kept outside the engine, in the registry under "Web", so a kind that is switched off
 * stays off for the next check.
 */
#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorDetector.h"

namespace {

// Tells a missing value from a stored one. GetBool is given true as its default and would answer
// true for both, so the type is asked for first; when there is none, value is left as it was.
bool StoredKindValue(int kind, bool& value)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    const CString name(QStringLiteral("ErrorDetector_%1").arg(kind));
    if (!registry->GetValueType(CString(u"Web"), name))
        return false;
    value = registry->GetBool(CString(u"Web"), name, true);
    return true;
}

} // namespace

// The id of a detector is also its index, which lets the engine fetch a kind directly. Ids 0 to 16
// belong to group 1, 17 to 25 to group 2 and those from 26 on to group 3.
TEST(CheckerEngineTest, DetectorsStandInIdOrderWithTheirGroups)
{
    CheckerSite site;
    WebSiteChecker engine(&site.GetDocument(), false);
    engine.CreateDetectors();
    ASSERT_EQ(engine.GetDetectorCount(), WebSiteChecker::KindCount);
    for (int i = 0; i < engine.GetDetectorCount(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.GetDetector(i)->GetErrorId(), i);
        EXPECT_EQ(engine.GetDetector(i)->GetGroup(), i < 17 ? 1 : i < 26 ? 2 : 3);
        CString name;
        engine.GetDetector(i)->GetName(name);
        EXPECT_FALSE(name.IsEmpty());
        // A kind never switched off has no value and reads as enabled.
        bool stored = false;
        // Holds only while the registry has no entry for the kind, so a setting left by another
        // test would make this fail.
        EXPECT_FALSE(StoredKindValue(i, stored));
        EXPECT_TRUE(engine.GetDetector(i)->IsEnabled());
    }
    // An index past the end or below zero gives null, so callers can test the result.
    EXPECT_EQ(engine.GetDetector(37), nullptr);
    EXPECT_EQ(engine.GetDetector(-1), nullptr);
}

// Kinds 0, 12 and 16 carry the suffix in their names, and the loop also checks that no other kind
// does.
TEST(CheckerEngineTest, FullScanKindsSayso)
{
    CheckerSite site;
    WebSiteChecker engine(&site.GetDocument(), false);
    engine.CreateDetectors();
    for (int kind = 0; kind < WebSiteChecker::KindCount; ++kind)
    {
        CString name;
        engine.GetDetector(kind)->GetName(name);
        const bool full = name.ToQString().endsWith(QStringLiteral(" (- Full Scan Only)"));
        EXPECT_EQ(full, kind == 0 || kind == 12 || kind == 16) << kind;
    }
    CString name;
    engine.GetDetector(1)->GetName(name);
    // The name of kind 1 is completed with the site's own index file name, here index.html.
    EXPECT_EQ(name.ToQString(), QStringLiteral("Filename index.html does not exist in the root directory"));
}

// A form with a reset button is expected to give exactly one problem of kind 30, so the count of
// inactive problems can be followed from 0 to 1.
TEST(CheckerEngineTest, IgnoringAKindCountsOnceAndHidesItsProblems)
{
    CheckerSite site;
    site.GetDocument().GetSpread(1)->GetPageProperties();
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Reset);
    button->FitToRect(CRect(36000, 500000, 90000, 520000), false);
    site.Add(1, button);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(30).size(), 1u);
    EXPECT_TRUE(site.Of(30)[0]->IsActive());

    EXPECT_TRUE(engine.IgnoreKind(30));
    // The problem already found stays in the list and just turns inactive; no new check is needed
    // for that.
    EXPECT_FALSE(site.Of(30)[0]->IsActive());
    EXPECT_FALSE(WebSiteErrorDetector::IsKindEnabled(30));
    EXPECT_EQ(GetInactiveCount(), 1);
    // Already off: nothing changes, the count included.
    EXPECT_FALSE(engine.IgnoreKind(30));
    EXPECT_EQ(GetInactiveCount(), 1);

    // A new check still finds it, but inactive.
    site.Check(engine);
    // The check builds its problems anew, and this one is inactive from the start because its kind
    // is still switched off.
    ASSERT_EQ(site.Of(30).size(), 1u);
    EXPECT_FALSE(site.Of(30)[0]->IsActive());
}

// The three known groups return their name and number. Any other group must leave both outputs
// alone, which the preset "x" and 7 make visible.
TEST(CheckerEngineTest, GroupNames)
{
    struct Case
    {
        int group;
        const char16_t* name;
    };
    for (const Case& c : {Case{1, u"Site Navigation"}, Case{2, u"Text Formatting"}, Case{3, u"Form and E-Commerce"}})
    {
        CString name;
        int group = 0;
        WebSiteChecker::GetGroupName(c.group, name, group);
        EXPECT_EQ(name, CString(c.name));
        EXPECT_EQ(group, c.group);
    }
    CString untouched(u"x");
    int group = 7;
    WebSiteChecker::GetGroupName(4, untouched, group);
    EXPECT_EQ(untouched, CString(u"x"));
    EXPECT_EQ(group, 7);
}

// The loop reports the kind and title of each problem found, so a failure says which detector
// spoke up, where a bare count would not.
TEST(CheckerEngineTest, APlainSiteHasNoProblems)
{
    CheckerSite site;
    // Text already published as a graphic by its export bit is left alone.
    site.AddText(1, QStringLiteral("Plain words"))->GetWebExportInfo(true)->SetWebErrorAction(1);
    site.AddForm(2);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    for (int i = 0; i < engine.GetProblemCount(); ++i)
    {
        CString title;
        engine.GetProblem(i)->GetTitle(title);
        ADD_FAILURE() << "kind " << engine.GetProblem(i)->GetKind() << ": " << title.ToQString().toStdString();
    }
}
