#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "commands/ThreeDCmd.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/ui/DialogService.h"

namespace {

using namespace CmdTargetSite;
using ToolCmdTargetTest = CmdTargetTest;

constexpr UINT kInstantThreeD = 34502;
constexpr UINT kFilterEffects = 34508;
constexpr UINT kApplyThreeDEffects = 1233;

ThreeDObject* ThreeDAround(DrawObject* object)
{
    return object ? dynamic_cast<ThreeDObject*>(object->GetParentDrawObject()) : nullptr;
}

} // namespace

// Instant 3-D wraps each selected object in a 3-D effect as one step that
// Undo takes back exactly.
TEST_F(ToolCmdTargetTest, InstantThreeDIsOneStepForTheWholeSelection)
{
    const StepRow row{"instant 3-D", kInstantThreeD, Selecting({u"A", u"B"}), -1, 0, kApplyThreeDEffects,
                      [](Commands& c) {
                          EXPECT_NE(ThreeDAround(c.Find(u"A")), nullptr);
                          EXPECT_NE(ThreeDAround(c.Find(u"B")), nullptr);
                          EXPECT_NE(ThreeDAround(c.Find(u"A")), ThreeDAround(c.Find(u"B")));
                          // Drawn at once, not when something else asks.
                          EXPECT_TRUE(ThreeDAround(c.Find(u"A"))->IsPreviewUpToDate());
                      }};
    ExpectOneUndoableStep(row);
}

// With nothing selected neither command is offered; a removed effect comes
// back with its own parameters rather than new ones.
TEST_F(ToolCmdTargetTest, InstantThreeDPutsBackARemovedEffectWithItsParameters)
{
    Commands c;
    c.Select({});
    EXPECT_FALSE(c.Update(kInstantThreeD).enabled);
    EXPECT_FALSE(c.Update(kFilterEffects).enabled);

    c.Select({u"A"});
    ASSERT_TRUE(c.Update(kInstantThreeD).enabled);
    ASSERT_TRUE(c.Run(kInstantThreeD));
    ThreeDObject* made = ThreeDAround(c.Find(u"A"));
    ASSERT_NE(made, nullptr);
    V3dApplet::Parameters own = made->GetParameters();
    own.SetLength(0, own.GetLength(0) + 3000);
    made->SetParameters(own);

    // Taken off, then Instant 3-D again: the same effect returns.
    Selection selection(&c.Doc(), made);
    ThreeDCmd remove(ThreeDCmd::Remove);
    remove.Do(&selection);
    ASSERT_EQ(ThreeDAround(c.Find(u"A")), nullptr);
    c.Select({u"A"});
    ASSERT_TRUE(c.Run(kInstantThreeD));
    ASSERT_NE(ThreeDAround(c.Find(u"A")), nullptr);
    EXPECT_EQ(ThreeDAround(c.Find(u"A"))->GetParameters().GetLength(0), own.GetLength(0));
}

// Filter Effects opens the layer-effects dialog on the selection; Cancel
// changes nothing.
TEST_F(ToolCmdTargetTest, FilterEffectsOpensTheLayerEffectsDialog)
{
    Commands c;
    c.Select({u"A"});
    ASSERT_TRUE(c.Update(kFilterEffects).enabled);
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(kFilterEffects));
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown().front(), QStringLiteral("DornelLayerEffectsDlg"));
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
}
