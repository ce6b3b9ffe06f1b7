/*
 * Changes web export records through commands and checks the result, the undo step and the
 * restored document. The first test drives the warning bits of one object from a table, and reads
 * the undo count to tell a real change from one without effect. The second swaps in a whole new
 * record within a page background and compares document dumps around it.
 */
#include <string>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The site checker's switched-off warnings change one object undoably, and
// a change that changes nothing records nothing.
TEST(WebExportInfoCmdTest, WarningBitsAreClearedAndSetUndoably)
{
    struct Case
    {
        DWORD start;
        bool set;
        DWORD bits;
        DWORD result;
        bool recorded;
    };
    // Clearing 0x2 from 0x6 leaves 0x4, but clearing with zero bits empties the whole value, so
    // 0x6 becomes 0. Setting joins the bits: 0x4 with 0x3 gives 0x7. Where the result equals the
    // start, as in clearing 0x8 from 0x6, no undo step is expected.
    const Case cases[] = {
        {0x6, false, 0x2, 0x4, true},  {0x6, false, 0, 0, true},     {0x6, false, 0x8, 0x6, false},
        {0x0, false, 0, 0, false},     {0x4, true, 0x3, 0x7, true},  {0x4, true, 0x4, 0x4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.set ? " set " : " clear ") + std::to_string(c.bits));
        DocumentFixture fixture;
        DrawObject* object = fixture.Find(u"A");
        ASSERT_NE(object, nullptr);
        // Prepared straight on the record, outside the commands, so that the undo count below
        // stems from the call under test alone.
        object->GetWebExportInfo(true)->SetWebErrorAction(c.start);
        object->GetWebExportInfo(true)->SetAltText(u"kept");
        const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
        VCCmdStack* stack = fixture.GetDocument().GetCmdStack();

        (c.set ? SetObjectWebErrorAction : ClearObjectWebErrorAction)(*object, c.bits);
        EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction(), c.result);
        EXPECT_EQ(stack->UndoSize(), c.recorded ? 1 : 0);
        EXPECT_TRUE(object->GetWebExportInfo(false)->GetAltText() == CString(u"kept"));
        if (!c.recorded)
            continue;
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(fixture.GetDocument()));
        ASSERT_TRUE(stack->Redo());
        EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction(), c.result);
    }
}

// A record inside another (here a page background's picture settings).
TEST(WebExportInfoCmdTest, AnEmbeddedRecordIsExchangedUndoably)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    // The same reference is read after the command, so the exchange must alter this record in
    // place and not put another object at its position.
    WebExportInfo& target = doc.GetSpread(0)->GetPageProperties()->GetBackgroundInfo()->GetExportInfo();
    const std::string before = DocumentDump::DumpDocument(doc);
    auto* replacement = new WebExportInfo;
    replacement->SetWebPicType(WebExportInfo::PicJpg);
    replacement->SetWebPictureOption(WebExportInfo::PictureUserFormat);
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(target, replacement)));
    }
    EXPECT_EQ(target.GetWebPicType(), WebExportInfo::PicJpg);
    const std::string after = DocumentDump::DumpDocument(doc);
    EXPECT_NE(before, after);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}

} // namespace
