// Site maps follow the site as the real page commands change it, with Undo
// and Redo: stale after each step and rebuilt by the next refresh of the
// page they stand on (what the view does before it draws).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavSiteFixture.h"
#include "commands/web/AddWebPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/web/MoveWebPageCmd.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "web/objects/GeneratedObjectRefresh.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

using F = NavSiteFixture;

// Runs one command in a transaction of its own, which ends when the function returns. Each call is
// thus one step for the Undo and Redo calls of the test.
void RunStep(DornelDoc& document, DocumentCmd* command)
{
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// The map's lines after the refresh its page gets before it is drawn.
std::string Shown(NavSiteFixture& site, SiteMapNavBarObject& map)
{
    // The refresh below makes the map current again, so this can be called only once after each
    // step. A second call without a change in between would fail here.
    EXPECT_FALSE(map.IsUpToDate()) << "the step made the map stale";
    RefreshSpread(&site.doc, static_cast<Spread*>(map.GetSpread()), false, false);
    EXPECT_TRUE(map.IsUpToDate());
    // The text sits in the map's first child. If any link from there to the story is missing, the
    // result is a readable marker that fails the comparison, not a crash.
    auto* frame = dynamic_cast<Frame*>(map.GetFirstChild());
    if (!frame || !frame->GetFrameLayout() || !frame->GetFrameLayout()->GetStory())
        return "(no column)";
    QString text = frame->GetFrameLayout()->GetStory()->GetText().ToQString();
    // Line ends of any of the three kinds become bars and those at the end are cut off, so two
    // paragraphs "Welcome" and "About" read "Welcome|About".
    text.replace(QChar(u'\n'), u'|').replace(QChar(u'\r'), u'|').replace(QChar(0x2029), u'|');
    while (text.endsWith(u'|'))
        text.chop(1);
    return text.toStdString();
}

} // namespace

TEST(SiteMapRegeneration, AddMoveAndDeleteShowWithUndoAndRedo)
{
    NavSiteFixture site;
    auto* map = new SiteMapNavBarObject;
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(F::Services)->GetNextLayer()->AddObject(map, true);
    // The map has to be current before the first step, or Shown could not tell that the step made
    // it stale.
    RefreshGeneratedObjects(&site.doc);
    const std::string start = "Welcome|About|Team|Contact|Services|Blog";
    VCCmdStack& stack = *site.doc.GetCmdStack();

    RunStep(site.doc,
            new AddWebPageCmd(site.doc, nullptr, nullptr, site.Node(F::Services), false, -1, false, false));
    const std::string added = Shown(site, *map);
    EXPECT_NE(added, start);
    // The new page's name is left open: the first five entries must stand unchanged, with the
    // addition somewhere after Services. Calling rfind with position 0 tests for a prefix.
    EXPECT_EQ(added.rfind("Welcome|About|Team|Contact|Services|", 0), 0u) << added;
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Shown(site, *map), start);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Shown(site, *map), added);
    // Takes the page out again so that the move below starts from the original site.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Shown(site, *map), start);

    // Contact comes along when Team moves, so both appear behind Services in their old order.
    RunStep(site.doc, new MoveWebPageCmd(site.doc, site.Node(F::Team), site.Node(F::Services), false, false));
    EXPECT_EQ(Shown(site, *map), "Welcome|About|Services|Team|Contact|Blog");
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Shown(site, *map), start);

    RunStep(site.doc, new DeleteWebPageCmd(site.doc, site.Node(F::Contact), nullptr, false));
    EXPECT_EQ(Shown(site, *map), "Welcome|About|Team|Services|Blog");
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Shown(site, *map), start);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Shown(site, *map), "Welcome|About|Team|Services|Blog");
}
