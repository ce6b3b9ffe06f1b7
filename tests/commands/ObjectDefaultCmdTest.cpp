/*
 * Carries out ObjectDefaultCmd on a fixture document and reads the document's default attributes
 * back after the step, after Undo and after Redo. One test takes the defaults from a shape with
 * its own text wrap; the other uses an object that gives none and compares dumps and update hints
 * instead.
 */
#include <string>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectDefaultCmd.h"
#include "document/DornelDoc.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

void RunStep(DocumentFixture& fixture, DocumentCmd* command)
{
    // The transaction lives only for this call, so it is closed before a caller looks at the undo
    // stack.
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

int ShapeWrapStyle(DornelDoc& document)
{
    // Still -1 on return if Get writes nothing.
    int style = -1;
    document.GetAttributes().Get(u"Wrap Style Shape", style);
    return style;
}

} // namespace

// The document keeps its own manager (whoever holds it sees the change);
// only the values change places with the command's.
TEST(ObjectDefaultCmdTest, AShapesAttributesBecomeTheDefaultsAndGoBack)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* shape = new QuickShape;
    shape->SetSize(CSize(20000, 20000));
    shape->SetWrapOutlineRect(CRect(1000, 2000, 3000, 4000), 3, 1);
    fixture.Find(u"A")->InsertAfter(shape);
    VCAttributesMgr* manager = &doc.GetAttributes();
    const int before = ShapeWrapStyle(doc);
    // Were the default already 3, the later checks for 3 would pass without the command doing
    // anything.
    ASSERT_NE(before, 3);

    auto* command = new ObjectDefaultCmd(doc, *shape);
    EXPECT_EQ(command->GetDescription(0), CString(u"Update Object Default"));
    RunStep(fixture, command);
    EXPECT_EQ(&doc.GetAttributes(), manager);
    EXPECT_EQ(ShapeWrapStyle(doc), 3);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(ShapeWrapStyle(doc), before);
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(ShapeWrapStyle(doc), 3);
}

TEST(ObjectDefaultCmdTest, AnObjectThatGivesNoDefaultsMakesOneStepThatChangesNothing)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    HintLog log;
    // The log dies before the fixture does, so the test takes it off the document again at the
    // end.
    doc.AddListener(&log);
    RunStep(fixture, new ObjectDefaultCmd(doc, *fixture.Find(u"A")));
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(DocumentDump::DumpDocument(doc), before);
    EXPECT_TRUE(log.hints.empty());
    doc.RemoveListener(&log);
}
