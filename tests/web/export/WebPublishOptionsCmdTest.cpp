/*
 * For three combinations of publish settings, builds a command with just the chosen values, runs
 * it in a transaction and checks the document's key values, then undo and redo against dumps. A
 * fresh document per case keeps the values of one case out of the next.
 */
#include <string>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/export/publish/WebPublishOptionsCmd.h"

namespace {

// Only the values whose setters were called change; each run swaps them.
TEST(WebPublishOptionsCmdTest, OnlyTheChosenValuesAreExchanged)
{
    struct Case
    {
        const char* name;
        bool folder;
        bool account;
        bool backup;
    };
    for (const Case& c : {Case{"account only", false, true, false}, Case{"folder and backup", true, false, true},
                          Case{"all", true, true, true}}) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        DocumentKeyValues& values = doc.GetKeyValues();
        // Non-empty old values tell a field left alone from one overwritten with an empty text.
        values.m_strLastPublishFolder = u"/srv/old";
        values.m_strLastFTPAccount = u"old account";
        const std::string before = DocumentDump::DumpDocument(doc);

        // A plain pointer lets the setters run first; it is handed over below and not used after
        // that.
        auto* command = new WebPublishOptionsCmd(doc);
        if (c.folder)
            command->SetLastPublishFolder(u"/srv/site");
        if (c.account)
            command->SetLastFTPAccount(u"Main host");
        if (c.backup)
            command->SetBackupDocument(true);
        {
            CmdTransaction transaction(&doc, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        }
        EXPECT_TRUE(values.m_strLastPublishFolder == CString(c.folder ? u"/srv/site" : u"/srv/old"));
        EXPECT_TRUE(values.m_strLastFTPAccount == CString(c.account ? u"Main host" : u"old account"));
        // For "account only" the setter does not run, so this counts on the flag starting as
        // false.
        EXPECT_EQ(values.m_bBackupDocument, c.backup);
        const std::string after = DocumentDump::DumpDocument(doc);

        DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

} // namespace
