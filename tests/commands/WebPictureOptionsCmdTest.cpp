/*
 * Changes the site's picture export defaults by command in a transaction, then checks the new
 * values and that undo and redo reproduce both document dumps.
 */
#include <string>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPictureOptionsCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

TEST(WebPictureOptionsCmdTest, TheSitesPictureDefaultsChangeUndoably)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    // Starts from a copy of the current defaults, so that settings not named below carry over. The
    // document keeps its own values until the command runs.
    WebPictureOptions options(*doc.GetWebPictureOptions());
    options.SetExportFormat(WebPictureOptions::kJpegFormat);
    options.SetJpegCompression(60);
    options.SetUseOriginalNames(true);
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebPictureOptionsCmd(doc, options)));
    }
    EXPECT_TRUE(doc.GetWebPictureOptions()->IsEqual(options));
    const std::string after = DocumentDump::DumpDocument(doc);
    EXPECT_NE(before, after);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}

} // namespace
