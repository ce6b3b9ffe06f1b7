// The page view rebuilds stale site maps before it draws: a page moved in
// the site, undone and redone, shows in the map of the page the view shows.
#include <gtest/gtest.h>

#include <string>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/web/MoveWebPageCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "support/view/ViewHarness.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

// The map's lines joined by "|".
std::string Shown(SiteMapNavBarObject& map)
{
    // A cast of null gives null, so a map that has no child yet ends in "(no column)" just as one
    // whose first child is not a frame does. The odd text makes a failed comparison tell a map
    // that was never built from one built with the wrong pages.
    auto* frame = dynamic_cast<Frame*>(map.GetFirstChild());
    if (!frame || !frame->GetFrameLayout() || !frame->GetFrameLayout()->GetStory())
        return "(no column)";
    QString text = frame->GetFrameLayout()->GetStory()->GetText().ToQString();
    text.replace(QChar(u'\n'), u'|').replace(QChar(u'\r'), u'|').replace(QChar(0x2029), u'|');
    // Trailing separators go, so a story ending in a paragraph mark, "P0|P1|P2|", compares equal
    // to "P0|P1|P2".
    while (text.endsWith(u'|'))
        text.chop(1);
    return text.toStdString();
}

} // namespace

TEST(NavBarView, TheViewRebuildsStaleSiteMapsBeforeItDraws)
{
    ViewHarness harness;
    DornelDoc& document = harness.Document();
    // The fixture's pages join the site in page order.
    WebSiteProperties& site = *document.GetWebSiteProperties();
    std::vector<WebSiteDocPage*> nodes;
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        Spread* spread = document.GetSpread(i);
        spread->GetPageProperties()->SetPageName(CString(QStringLiteral("P%1").arg(i)));
        WebSiteDocPage* node = document.FindSitePage(spread);
        // Only a page without a node gets one here. The node of the page before it is passed
        // along, null for the first.
        if (!node) {
            node = new WebSiteDocPage;
            node->SetPageProperties(spread->GetPageProperties());
            site.AddNode(node, nodes.empty() ? nullptr : nodes.back(), false, true);
        }
        nodes.push_back(node);
    }
    // The move below indexes nodes 0 and 2, so a fixture of another size must stop here.
    ASSERT_EQ(nodes.size(), 3u);

    auto* map = new SiteMapNavBarObject;
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    harness.View().GetCurrentSpread()->GetNextLayer()->AddObject(map, true);
    // The map has to start stale, or the first grab would prove nothing about rebuilding.
    ASSERT_FALSE(map->IsUpToDate());
    harness.Grab();
    ASSERT_TRUE(map->IsUpToDate());
    EXPECT_EQ(Shown(*map), "P0|P1|P2");

    {
        // The block ends the transaction before the map is checked and before Undo is called.
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new MoveWebPageCmd(document, nodes[2], nodes[0], false, false)));
    }
    // The move alone leaves the map stale; the new order is expected only once the view has been
    // grabbed.
    EXPECT_FALSE(map->IsUpToDate());
    harness.Grab();
    EXPECT_EQ(Shown(*map), "P0|P2|P1");
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    // Each step of the history needs its own grab before the text is read, since drawing is what
    // rebuilds the map.
    harness.Grab();
    EXPECT_EQ(Shown(*map), "P0|P1|P2");
    ASSERT_TRUE(document.GetCmdStack()->Redo());
    harness.Grab();
    EXPECT_EQ(Shown(*map), "P0|P2|P1");
}
