/*
 * Checks which hints the site tree commands send, and what they leave in the tree. Each test
 * inserts a node under the site's properties, builds a command on it, makes its edits on the
 * command and then runs it in a transaction with a hint log attached. The log is compared and
 * emptied after Do and after Undo, so the hints of each step are judged on their own.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "commands/CmdTransaction.h"
#include "commands/web/ModifyOffsiteLinkCmd.h"
#include "commands/web/WebTreeCmd.h"
#include "model/Hyperlink.h"
#include "document/DornelDoc.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"

namespace {

struct NavigationRow
{
    const char* name;
    std::function<void(WebTreeCmd&)> set;
    // Sent with the document on Do, Undo and Redo alike.
    std::vector<LONG> hints;
};

} // namespace

// Only a change of the navigation flag tells the navigation bars; the
// separators and the description change silently.
TEST(WebTreeCmdTest, OnlyTheNavigationFlagSendsItsHint)
{
    // The last row sets all three values and still expects one hint, so the count does not grow
    // with the edits.
    const std::vector<NavigationRow> rows = {
        {"navigation flag", [](WebTreeCmd& command) { command.SetInNavigation(false); }, {60}},
        {"separators only", [](WebTreeCmd& command) { command.SetSeparators(true, true); }, {}},
        {"description only", [](WebTreeCmd& command) { command.SetNavDescription(u"About"); }, {}},
        {"all three",
         [](WebTreeCmd& command) {
             command.SetNavDescription(u"About");
             command.SetSeparators(false, true);
             command.SetInNavigation(false);
         },
         {60}},
    };
    for (const NavigationRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        auto* node = new WebTree;
        doc.GetWebSiteProperties()->InsertFirst(node);
        Kernel::CPtr<WebTreeCmd> command(new WebTreeCmd(doc, *node));
        // A new command reports no changes until a setter gives it a value other than the node's.
        EXPECT_FALSE(command->HasChanges());
        row.set(*command);
        EXPECT_TRUE(command->HasChanges());

        HintLog log;
        doc.AddListener(&log);
        {
            CmdTransaction transaction(&doc, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        }
        // Built on every pass because the expected object is that pass's own document.
        std::vector<RecordedHint> expected;
        for (const LONG hint : row.hints)
            expected.push_back({hint, &doc});
        EXPECT_EQ(log.hints, expected);
        log.hints.clear();
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(log.hints, expected);
        // Undo must bring back a new node's state: in the navigation, without separators or
        // description, whichever of them the row changed.
        EXPECT_TRUE(node->IsInNavigation());
        EXPECT_FALSE(node->GetSeparatorBefore());
        EXPECT_FALSE(node->GetSeparatorAfter());
        EXPECT_TRUE(node->GetNavDescription().IsEmpty());
        log.hints.clear();
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(log.hints, expected);
        doc.RemoveListener(&log);
    }
}

// A text-only edit keeps the item's own link object through Do, Undo and
// Redo, and still tells the site lists.
TEST(WebTreeCmdTest, OffsiteLinkTextOnlyKeepsTheLink)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* node = new WebTreeExternalLink(&doc);
    node->SetTitle(u"News");
    auto* link = new Hyperlink;
    link->SetURL(u"https://news.example.org/");
    node->SetHyperlink(link);
    doc.GetWebSiteProperties()->InsertFirst(node);

    Kernel::CPtr<ModifyOffsiteLinkCmd> command(new ModifyOffsiteLinkCmd(doc, *node));
    EXPECT_FALSE(command->HasChanges());
    // No new link is given, so the pointer checks below expect the node's own object at every
    // step, not an equal copy.
    command->SetText(u"Latest news");
    EXPECT_TRUE(command->HasChanges());
    HintLog log;
    doc.AddListener(&log);
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    }
    // Hint 60 is expected even though the link stays the same, and the same single entry serves
    // for Do, Undo and Redo.
    const std::vector<RecordedHint> told = {{60, &doc}};
    EXPECT_EQ(log.hints, told);
    EXPECT_EQ(node->GetTitle(), CString(u"Latest news"));
    EXPECT_EQ(node->GetHyperlink(), link);
    log.hints.clear();
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(log.hints, told);
    EXPECT_EQ(node->GetTitle(), CString(u"News"));
    EXPECT_EQ(node->GetHyperlink(), link);
    log.hints.clear();
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(log.hints, told);
    EXPECT_EQ(node->GetHyperlink(), link);
    doc.RemoveListener(&log);
}
