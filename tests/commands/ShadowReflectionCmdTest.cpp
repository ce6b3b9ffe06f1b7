/*
 * Runs shadow and reflection commands on a fixture document and checks what Undo and Redo leave
 * behind, then tests the parameter records that those commands carry. A command goes through a
 * transaction onto the document's stack, where edits of the same kind on the same selection fold
 * into one step. The record tests follow values into an effect and back, through an archive and
 * through property nodes, including older and sparse data.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/objects/DropShadowParams.h"
#include "commands/objects/ReflectionCmd.h"
#include "commands/objects/ReflectionParams.h"
#include "commands/objects/ShadowCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The transaction is a local, so it ends when this returns and each call is a separate edit to the
// stack. The new command is handed to a counted pointer at once, so callers don't delete it. The
// selection comes by value because the transaction wants an address and callers pass temporaries.
void RunStep(DornelDoc& doc, SelectionCmd* command, Selection selection)
{
    CmdTransaction transaction(&doc, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
}

// Null means either no effects set or a set without a shadow; tests that must tell the two apart
// ask HasEffectsObject.
const CShadowEffect* ShadowOf(DrawObject* object)
{
    const CLayerEffects* effects = object->GetEffects();
    return effects ? dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow))
                   : nullptr;
}

const CReflectionEffect* ReflectionOf(DrawObject* object)
{
    const CLayerEffects* effects = object->GetEffects();
    return effects ? dynamic_cast<const CReflectionEffect*>(effects->GetEffect(CLayerEffect::Reflection))
                   : nullptr;
}

// Intensity is fixed, so two records from here differ in distance alone.
DropShadowParams Shadow(double distance)
{
    DropShadowParams settings;
    settings.SetDistance(distance);
    settings.SetIntensity(0.2);
    return settings;
}

} // namespace

TEST(ShadowCmdTest, DescriptionsNameTheEffect)
{
    EXPECT_EQ(ShadowCmd(DropShadowParams()).GetDescription(25), CString(u"Edit Shadow"));
    EXPECT_EQ(ReflectionCmd(ReflectionParams()).GetDescription(25), CString(u"Edit Reflection"));
}

// A drag issues one command per movement: they fold into the first, and one
// Undo gives every object its shadow from before the drag.
TEST(ShadowCmdTest, ADragIsOneStepAndUndoesToBeforeIt)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    // The distances run 2, 4, 6, 8, 10. After folding, the one step must hold the last value for
    // Redo and the state before the first for Undo.
    for (int step = 1; step <= 5; ++step)
        RunStep(doc, new ShadowCmd(Shadow(step * 2.0)), fixture.Select({u"A", u"K"}));
    VCCmdStack* stack = doc.GetCmdStack();
    EXPECT_EQ(stack->UndoSize(), 1);
    EXPECT_DOUBLE_EQ(ShadowOf(fixture.Find(u"A"))->GetDistance(), 10.0);
    EXPECT_DOUBLE_EQ(ShadowOf(fixture.Find(u"K"))->GetDistance(), 10.0);
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(stack->Redo());
    EXPECT_DOUBLE_EQ(ShadowOf(fixture.Find(u"A"))->GetDistance(), 10.0);
}

TEST(ShadowCmdTest, EditsOfAnotherSelectionOrEffectAreStepsOfTheirOwn)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    RunStep(doc, new ShadowCmd(Shadow(2)), fixture.Select({u"A"}));
    // Adding K makes this another selection, so it can't fold into the step before. The reflection
    // then has the same selection but is another command, which makes three steps.
    RunStep(doc, new ShadowCmd(Shadow(4)), fixture.Select({u"A", u"K"}));
    RunStep(doc, new ReflectionCmd(ReflectionParams()), fixture.Select({u"A", u"K"}));
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 3);
}

// An object with no effects set has none again after Undo, also when a
// drag's edits were folded into one step; Redo gives the shadow back.
TEST(ShadowCmdTest, AnObjectWithoutEffectsHasNoneAgainAfterUndo)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    DrawObject* b = fixture.Find(u"B");
    ASSERT_FALSE(b->HasEffectsObject());
    const std::string before = DocumentDump::DumpDocument(doc);
    // B starts without an effects set and A with one, so a single Undo has to remove the set from
    // B and keep A's.
    RunStep(doc, new ShadowCmd(Shadow(3)), fixture.Select({u"B", u"A"}));
    RunStep(doc, new ShadowCmd(Shadow(5)), fixture.Select({u"B", u"A"}));
    ASSERT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    // An assert, since the next line dereferences the result.
    ASSERT_NE(ShadowOf(b), nullptr);
    EXPECT_TRUE(ShadowOf(b)->IsEnabled());
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_FALSE(b->HasEffectsObject());
    EXPECT_TRUE(fixture.Find(u"A")->HasEffectsObject());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    ASSERT_NE(ShadowOf(b), nullptr);
    EXPECT_DOUBLE_EQ(ShadowOf(b)->GetDistance(), 5.0);
}

TEST(DropShadowParamsTest, ConvertsToAndFromTheEffect)
{
    DropShadowParams settings;
    settings.SetIntensity(0.3);
    settings.SetOpacity(0.4);
    settings.SetColour(0x112233);
    settings.SetLock(2);
    settings.SetForceRegenerate(true);
    CShadowEffect effect;
    settings.ToEffect(effect);
    // Applying the record changes it too: the flag set above is off afterwards.
    EXPECT_FALSE(settings.GetForceRegenerate());
    // The numbers fit 1 + 0.3 * 100 * 0.09 = 3.7. Opacity scales to a byte, 0.4 * 255 = 102, and
    // the colour's outer bytes change places.
    EXPECT_DOUBLE_EQ(effect.GetIntensity(), 3.7);
    EXPECT_EQ(effect.GetOpacity(), 102);
    EXPECT_EQ(effect.GetColour(), 0x332211u);
    EXPECT_EQ(effect.GetLock(), 2);

    DropShadowParams back;
    back.FromEffect(effect);
    // The effect's intensity is rounded to a whole step first.
    EXPECT_DOUBLE_EQ(back.GetIntensity(), 3 / 0.09 / 100);
    EXPECT_DOUBLE_EQ(back.GetOpacity(), 102 / 255.0);
    EXPECT_EQ(back.GetColour(), 0x112233u);
    EXPECT_TRUE(back.GetForceRegenerate());

    // An opacity outside 0..1 is held to it rather than wrapping the byte.
    settings.SetOpacity(3.0);
    settings.ToEffect(effect);
    EXPECT_EQ(effect.GetOpacity(), 255);
}

TEST(DropShadowParamsTest, SwitchingOnStartsFromTheShownDefaults)
{
    DropShadowParams settings;
    settings.SetIntensity(0.9);
    settings.SetOpacity(0.9);
    settings.SetBlur(20);
    settings.SetOn(true);
    // Switching on a record that is already on keeps its values; going from off to on replaces
    // them, as the second pair of calls shows.
    EXPECT_DOUBLE_EQ(settings.GetIntensity(), 0.9);
    settings.SetOn(false);
    settings.SetOn(true);
    EXPECT_DOUBLE_EQ(settings.GetIntensity(), 0);
    EXPECT_DOUBLE_EQ(settings.GetOpacity(), 0.4);
    EXPECT_DOUBLE_EQ(settings.GetBlur(), 7.0);
}

TEST(DropShadowParamsTest, ArchivesAndReadsOlderData)
{
    DropShadowParams settings;
    settings.SetOn(false);
    settings.SetDistance(4.5);
    settings.SetColour(0xABCDEF);
    settings.SetLock(3);
    settings.SetForceRegenerate(true);
    const std::unique_ptr<DropShadowParams> read = ArchiveObjectRoundTrip<DropShadowParams>(settings);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == settings);

    // Schema 1 ends after blur: lock and force regenerate keep their values.
    const QByteArray old = ArchiveBytes([](CArchive& ar) {
        // Order and types must match what Serialize reads for schema 1: the second double comes
        // back as the angle and the last one as the blur. The DWORD cast fixes the colour's
        // written width.
        ar << true << 1.0 << 2.0 << 0.0 << 0.0 << 1.0 << 1.0 << DWORD(0x10) << 0.5 << 0.6 << 7.5;
    });
    DropShadowParams fromOld;
    EXPECT_EQ(ArchiveLoad(old,
                          [&](CArchive& ar) {
                              // The schema has to be set before Serialize, which decides by it how
                              // far to read.
                              ar.SetObjectSchema(1);
                              fromOld.Serialize(ar);
                          }),
              0);
    EXPECT_DOUBLE_EQ(fromOld.GetAngle(), 2.0);
    EXPECT_DOUBLE_EQ(fromOld.GetBlur(), 7.5);
    // A new record already holds -1, so this shows the field was left alone.
    EXPECT_EQ(fromOld.GetLock(), -1);
    EXPECT_FALSE(fromOld.GetForceRegenerate());
}

TEST(DropShadowParamsTest, PropertiesLeaveOutDefaultsUnlessAllAreWanted)
{
    DropShadowParams settings;
    settings.SetBlur(9);
    VCClassPropertySession sparse;
    settings.GetProperties(sparse.GetRoot());
    // Blur is the one value moved off its default, so it alone is written; the session made with
    // true below gets all 13.
    EXPECT_EQ(sparse.GetRoot()->GetValueCount(), 1);
    EXPECT_TRUE(sparse.GetRoot()->HasValue(u"Blur"));

    VCClassPropertySession all(nullptr, true);
    settings.GetProperties(all.GetRoot());
    EXPECT_EQ(all.GetRoot()->GetValueCount(), 13);

    // Reading a sparse node with defaults filled gives the record back.
    DropShadowParams read;
    // The sparse node holds no angle, so this 1 stays and the comparison fails unless filling
    // resets absent values to their defaults.
    read.SetAngle(1);
    VCClassPropertySession filling(nullptr, false, true);
    // Filling is an option of the session, so the node is moved to one that has it before being
    // read.
    sparse.GetRoot()->SetSession(&filling);
    read.SetProperties(sparse.GetRoot());
    EXPECT_TRUE(read == settings);
}

TEST(ReflectionParamsTest, WritesEveryValueAndFollowsTheObjectsBox)
{
    ReflectionParams settings;
    VCClassPropertySession sparse;
    settings.GetProperties(sparse.GetRoot());
    // Even a default record writes its four values here, unlike the shadow's sparse output.
    EXPECT_EQ(sparse.GetRoot()->GetValueCount(), 4);

    DocumentFixture fixture;
    DrawObject* c = fixture.Find(u"C");
    DornelDoc& doc = fixture.GetDocument();
    RunStep(doc, new ReflectionCmd(settings), fixture.Select({u"C"}));
    // The distance comes from the object's height, not from the record: -50000 / 750 is about
    // -66.7.
    EXPECT_DOUBLE_EQ(ReflectionOf(c)->GetDistance(), -50000 / 750.0);
    // Blur and offset are not the record's: applying keeps them as they were.
    EXPECT_DOUBLE_EQ(ReflectionOf(c)->GetBlur(), 2.0);

    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    // Growing the object between Undo and Redo shows that Redo works the distance out afresh. It
    // becomes -100; a value stored by the first run would still be -66.7.
    c->SetSize(CSize(50000, 75000));
    c->InvalidateBounds(0);
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_DOUBLE_EQ(ReflectionOf(c)->GetDistance(), -75000 / 750.0);
    EXPECT_DOUBLE_EQ(ReflectionOf(c)->GetHeight(), 0.8);
}
