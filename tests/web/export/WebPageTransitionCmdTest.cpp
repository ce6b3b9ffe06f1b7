/*
 * Runs one page transition command inside a document transaction and checks it by comparing text
 * dumps of the document taken before and after. The command exchanges its values with those of the
 * page, so undo, redo and a pair of direct runs must lead back to one of the two dumps.
 */
#include <string>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/export/commands/WebPageTransitionCmd.h"

namespace {

TEST(WebPageTransitionCmdTest, EachRunSwapsThePreviousTransitionsBack)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(1);
    WebPageProperties& page = *spread->GetPageProperties();
    page.SetExitTransition(true, 4, 300);
    const std::string before = DocumentDump::DumpDocument(doc);

    // Kept in a pointer of its own because the test calls the command again after the
    // transaction's scope has closed.
    Kernel::CPtr<DocumentCmd> command(new WebPageTransitionCmd(spread, true, 33, 2500, false, 0, 1000));
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoDocumentCmd(command);
    }
    EXPECT_TRUE(page.GetPageEntryTransition());
    EXPECT_EQ(page.GetPageEntryEffect(), 33);
    EXPECT_EQ(page.GetPageEntryDuration(), 2500);
    EXPECT_FALSE(page.GetPageExitTransition());
    EXPECT_TRUE(command->GetDescription(100).IsEmpty());
    const std::string after = DocumentDump::DumpDocument(doc);
    EXPECT_NE(before, after);

    DocumentDump::ExpectUndoRedo(doc, before, after);
    // Run twice by hand, the page is back where it started.
    command->Do();
    // The first direct run returns the page to the state in before, the second to after.
    command->Do();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
}

} // namespace
