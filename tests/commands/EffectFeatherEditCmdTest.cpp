/*
 * Exercises the commands that change an object's feather, its layer effects or its whole content,
 * and the settings record that carries a feather between objects, commands, archives and property
 * nodes. RunStep sends a command through a transaction onto the document's undo stack, while some
 * tests call Do, Undo and Redo directly to see the command without a record. Undo is judged
 * against document dumps, or against effects and pointers noted beforehand. The expectations lean
 * on the shared fixture document, where A has a feather switched on, K has it off and B has no
 * effects.
 */
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/FeatherCmd.h"
#include "commands/objects/FeatherParams.h"
#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// The command is wrapped in a counted pointer here, so a test that reads it afterwards holds one
// of its own, as those with keep do. Taking the selection by value turns the temporary that
// callers pass into a variable whose address can be handed on.
void RunStep(DornelDoc& doc, SelectionCmd* command, Selection selection)
{
    CmdTransaction transaction(&doc, CString());
    // The transaction ends when this function returns, so callers can inspect the undo stack
    // straight after the call.
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
}

const CFeatherEffect* FeatherOf(const DrawObject* object)
{
    // The result is null both for an object without a set of effects and for a set without a
    // feather, so tests assert it before reading values through it.
    const CLayerEffects* effects = object->GetEffects();
    return effects ? dynamic_cast<const CFeatherEffect*>(effects->GetEffect(CLayerEffect::Feather)) : nullptr;
}

FeatherParams Feather(bool on, double opacity, double blur)
{
    FeatherParams settings;
    // Goes first because switching from off to on resets opacity to 1.0 and blur to 5.0. Called
    // last, it could wipe out the values given here.
    settings.SetOn(on);
    settings.SetOpacity(opacity);
    settings.SetBlur(blur);
    return settings;
}

} // namespace

TEST(FeatherCmdTest, DescriptionsAreTheCommandsOwn)
{
    EXPECT_EQ(FeatherCmd().GetDescription(25), CString(u"Edit Feather"));
    DrawObject target;
    // Given a number, the command looks its text up, and 1524 yields the same words as FeatherCmd.
    // Given a string, it returns that string.
    EXPECT_EQ(EditObjectCmd(new DrawObject, &target, 1524).GetDescription(25), CString(u"Edit Feather"));
    EXPECT_EQ(EditObjectCmd(new DrawObject, &target, CString(u"Edit Hotspot")).GetDescription(25),
              CString(u"Edit Hotspot"));
}

TEST(FeatherParamsTest, ConvertsToAndFromTheObjectsFeather)
{
    struct Case
    {
        double opacity;
        BYTE expected;
    };
    // The byte is truncated, not rounded; values outside 0..1 are held to it.
    for (const Case& c :
         {Case{0.999, 254}, Case{1.0, 255}, Case{0.5, 127}, Case{0.0, 0}, Case{2.5, 255}, Case{-1.0, 0}}) {
        SCOPED_TRACE(c.opacity);
        CFeatherEffect effect;
        Feather(true, c.opacity, 4.0).ToEffect(effect);
        // 0.999 * 255 is 254.745 and gives 254, and 0.5 * 255 is 127.5 and gives 127. Rounding
        // would fail both rows.
        EXPECT_EQ(effect.GetOpacity(), c.expected);
        EXPECT_TRUE(effect.IsEnabled());
        EXPECT_DOUBLE_EQ(effect.GetBlur(), 4.0);
    }

    // An object without a feather reads as a disabled default one.
    DrawObject plain;
    const FeatherParams none(plain);
    EXPECT_FALSE(none.GetOn());
    EXPECT_DOUBLE_EQ(none.GetOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(none.GetBlur(), 5.0);
    EXPECT_FALSE(none.GetForceRegenerate());

    FeatherParams settings = Feather(true, 0.4, 9.0);
    settings.SetForceRegenerate(true);
    settings.ApplyTo(plain);
    // Applying clears the flag in the settings themselves, so a second ApplyTo of the same record
    // would not ask for regeneration again.
    EXPECT_FALSE(settings.GetForceRegenerate());
    ASSERT_NE(FeatherOf(&plain), nullptr);
    EXPECT_EQ(FeatherOf(&plain)->GetOpacity(), 102);
    const FeatherParams back(plain);
    EXPECT_TRUE(back.GetOn());
    // Opacity comes back through the byte. 0.4 survives because 0.4 * 255 is a whole 102, but 0.5
    // would return as 127 / 255, about 0.498.
    EXPECT_DOUBLE_EQ(back.GetOpacity(), 102 / 255.0);
    EXPECT_DOUBLE_EQ(back.GetBlur(), 9.0);
}

TEST(FeatherParamsTest, SwitchingOnFromOffStartsFromFullOpacityAndTheDefaultBlur)
{
    FeatherParams settings = Feather(true, 0.3, 12.0);
    // Already on, so this is no switch and the values stay.
    settings.SetOn(true);
    EXPECT_DOUBLE_EQ(settings.GetOpacity(), 0.3);
    EXPECT_DOUBLE_EQ(settings.GetBlur(), 12.0);
    settings.SetOn(false);
    // Switching off keeps the opacity, which shows that the reset below is the work of the next
    // SetOn(true).
    EXPECT_DOUBLE_EQ(settings.GetOpacity(), 0.3);
    settings.SetOn(true);
    EXPECT_DOUBLE_EQ(settings.GetOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(settings.GetBlur(), 5.0);

    // The dialog's path: the object's feather is off, the user ticks it.
    DocumentFixture fixture;
    DrawObject* k = fixture.Find(u"K");
    FeatherParams fromK(*k);
    // The path depends on this: with a feather already on, SetOn(true) would keep K's own values
    // and the defaults below would prove nothing.
    ASSERT_FALSE(fromK.GetOn());
    fromK.SetOn(true);
    RunStep(fixture.GetDocument(), new FeatherCmd(fromK), fixture.Select({u"K"}));
    ASSERT_NE(FeatherOf(k), nullptr);
    EXPECT_TRUE(FeatherOf(k)->IsEnabled());
    EXPECT_EQ(FeatherOf(k)->GetOpacity(), 255);
    EXPECT_DOUBLE_EQ(FeatherOf(k)->GetBlur(), 5.0);
}

TEST(FeatherParamsTest, ArchivesFieldByFieldAndKeepsItselfOnAShortArchive)
{
    FeatherParams settings = Feather(false, 0.25, 7.5);
    settings.SetForceRegenerate(true);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { settings.Serialize(ar); });
    // One byte for on, eight each for opacity and blur, one for the regenerate flag: 1 + 8 + 8 + 1
    // is 18. The fields therefore start at offsets 0, 1, 9 and 17.
    ASSERT_EQ(bytes.size(), 18);
    double opacity = 0;
    double blur = 0;
    // Copied out byte by byte because offsets 1 and 9 are not aligned for a double.
    std::memcpy(&opacity, bytes.constData() + 1, 8);
    std::memcpy(&blur, bytes.constData() + 9, 8);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_DOUBLE_EQ(opacity, 0.25);
    EXPECT_DOUBLE_EQ(blur, 7.5);
    EXPECT_EQ(bytes[17], 1);

    FeatherParams read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_TRUE(read == settings);

    // Through the class registry, as a stored record travels.
    const std::unique_ptr<FeatherParams> object = ArchiveObjectRoundTrip<FeatherParams>(settings);
    ASSERT_TRUE(object);
    EXPECT_TRUE(*object == settings);

    FeatherParams untouched = Feather(true, 0.5, 2.0);
    // Ten bytes hold the on flag, the opacity and a single byte of the blur, so reading fails
    // after two complete fields. Those say off and 0.25 where this object says on and 0.5, so a
    // reader that assigned fields as they arrived would be caught by the comparison below.
    EXPECT_EQ(ArchiveLoadCause(bytes.left(10), [&](CArchive& ar) { untouched.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_TRUE(untouched == Feather(true, 0.5, 2.0));
}

TEST(FeatherParamsTest, PropertiesWriteAllFourKeysAndReadBack)
{
    FeatherParams settings = Feather(false, 0.6, 3.0);
    settings.SetForceRegenerate(true);
    VCClassPropertySession session;
    settings.GetProperties(session.GetRoot());
    auto* root = session.GetRoot();
    // The count rules out extra values and the loop below checks the names, so together they pin
    // exactly these four keys.
    EXPECT_EQ(root->GetValueCount(), 4);
    for (const char16_t* key : {u"On", u"Opacity", u"Blur", u"ForceRegenerate"})
        EXPECT_TRUE(root->HasValue(key)) << CString(key).ToQString().toStdString();
    FeatherParams read;
    read.SetProperties(root);
    EXPECT_TRUE(read == settings);

    // The defaults are written too: a default record survives a node that
    // fills defaults as well as one that does not.
    VCClassPropertySession defaults;
    FeatherParams().GetProperties(defaults.GetRoot());
    EXPECT_EQ(defaults.GetRoot()->GetValueCount(), 4);
    // Starts away from the defaults, so a key left unwritten or unread would leave 0.1 or 1.0
    // behind.
    FeatherParams back = Feather(false, 0.1, 1.0);
    back.SetProperties(defaults.GetRoot());
    EXPECT_TRUE(back == FeatherParams());
}

// A slider drag issues one command per value: they fold into the first, and
// one Undo gives every object the feather from before the drag.
TEST(FeatherCmdTest, ADragUndoesInOneStepToBeforeTheFirstEdit)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    for (int step = 1; step <= 5; ++step)
        RunStep(doc, new FeatherCmd(Feather(true, step / 10.0, step * 2.0)), fixture.Select({u"A", u"K"}));
    VCCmdStack* stack = doc.GetCmdStack();
    // Every pass ran in a transaction of its own, so the single step comes from the commands
    // folding together.
    EXPECT_EQ(stack->UndoSize(), 1);
    for (const char16_t* label : {u"A", u"K"}) {
        const CFeatherEffect* feather = FeatherOf(fixture.Find(label));
        ASSERT_NE(feather, nullptr);
        EXPECT_TRUE(feather->IsEnabled());
        // The last pass set opacity 5 / 10.0 and blur 5 * 2.0. 0.5 * 255 is 127.5, cut to 127.
        EXPECT_EQ(feather->GetOpacity(), 127);
        EXPECT_DOUBLE_EQ(feather->GetBlur(), 10.0);
    }
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    // The folded command carries the settings of the last pass next to the feathers saved before
    // the first, so Redo jumps straight to blur 10.0.
    ASSERT_TRUE(stack->Redo());
    EXPECT_DOUBLE_EQ(FeatherOf(fixture.Find(u"K"))->GetBlur(), 10.0);

    // An edit of another selection is a step of its own, so that its Undo
    // gives that object its own feather back.
    RunStep(doc, new FeatherCmd(Feather(true, 0.9, 1.0)), fixture.Select({u"A"}));
    EXPECT_EQ(stack->UndoSize(), 2);
    // Had this edit folded into the drag, Undo would take A past blur 10.0, back to its feather
    // from before the drag.
    ASSERT_TRUE(stack->Undo());
    EXPECT_DOUBLE_EQ(FeatherOf(fixture.Find(u"A"))->GetBlur(), 10.0);
}

TEST(FeatherCmdTest, TheObjectConstructorTakesTheObjectsFeather)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    const FeatherParams fromA(*a);
    FeatherCmd command(*a);
    EXPECT_TRUE(command.GetNewSettings() == fromA);
    // A's feather is on, so the equality above is not merely two switched-off defaults agreeing.
    EXPECT_TRUE(fromA.GetOn());

    // Reading the feather of an object without effects gives it none.
    DrawObject* b = fixture.Find(u"B");
    ASSERT_EQ(b->GetEffects(), nullptr);
    FeatherCmd fromB(*b);
    EXPECT_FALSE(fromB.GetNewSettings().GetOn());
    EXPECT_EQ(b->GetEffects(), nullptr);
}

namespace {

// A drawable kind that takes no layer effects (as web objects do).
class NoEffectsBox : public FixtureBox
{
public:
    NoEffectsBox() : FixtureBox(20000, 20000) { SetLabel(u"X"); }
    // The box can still hold a set of effects, and the test below gives it one. That makes it
    // visible whether the command skips the box or overwrites it.
    bool CanHaveLayerEffects() const override { return false; }
};

CLayerEffects NewEffects()
{
    // Each call builds an equal set, so a test can compare an object with a fresh call instead of
    // keeping the set it passed in.
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(1.0, 9);
    shadow.SetColour(0x00FF00);
    effects.SetEffect(shadow);
    CFeatherEffect feather;
    feather.SetBlur(2);
    effects.SetEffect(feather);
    effects.SetScaleWithObject(false);
    return effects;
}

} // namespace

TEST(EffectsCmdTest, EveryObjectThatTakesEffectsGetsACopyAndUndoGivesEachItsOwn)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    DrawObject* c = fixture.Find(u"C");
    auto* x = new NoEffectsBox;
    a->InsertAfter(x);
    CShadowEffect ownShadow;
    ownShadow.SetAngleAndDistance(2.0, 3);
    x->GetEffects(true)->SetEffect(ownShadow);
    // Copies by value, because the sets behind these pointers change once the command runs.
    const CLayerEffects aBefore = *a->GetEffects();
    const CLayerEffects cBefore = *c->GetEffects();
    const CLayerEffects xBefore = *x->GetEffects();
    // The check of B's saved set further down needs B to start without one.
    ASSERT_FALSE(b->HasEffectsObject());

    const CLayerEffects effects = NewEffects();
    EXPECT_EQ(EffectsCmd(effects).GetDescription(25), CString(u"Edit Effects"));
    auto* command = new EffectsCmd(effects, nullptr);
    // Keeps the command within reach after RunStep has let go of its pointer, so the saved sets
    // can be read.
    Kernel::CPtr<SelectionCmd> keep(command);
    RunStep(doc, command, fixture.Select({u"A", u"X", u"B", u"C"}));
    for (DrawObject* object : {a, b, c}) {
        SCOPED_TRACE(object->GetLabel().ToQString().toStdString());
        EXPECT_TRUE(*object->GetEffects() == effects);
    }
    // The object that takes no effects is left alone.
    EXPECT_TRUE(*x->GetEffects() == xBefore);
    // B had no effects: it was saved as an empty set.
    ASSERT_NE(command->GetSavedEffects(2), nullptr);
    EXPECT_FALSE(command->GetSavedEffects(2)->IsAnyEnabled());
    EXPECT_EQ(command->GetSavedEffects(4), nullptr);

    // Undo writes every saved set back, also to the object Redo skipped.
    x->GetEffects(true)->Clear();
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_TRUE(*a->GetEffects() == aBefore);
    EXPECT_TRUE(*c->GetEffects() == cBefore);
    EXPECT_TRUE(*x->GetEffects() == xBefore);
    // Asks only that nothing is enabled, since B was saved as an empty set and may keep a set
    // object it did not have before.
    EXPECT_FALSE(b->HasEnabledEffects());
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_TRUE(*c->GetEffects() == effects);
}

TEST(EffectsCmdTest, AnEmptySetRemovesTheEffects)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    DrawObject* a = fixture.Find(u"A");
    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(doc, new EffectsCmd(CLayerEffects()), fixture.Select({u"A", u"C"}));
    EXPECT_FALSE(a->HasEnabledEffects());
    // A keeps its set of effects, which is read through here. The command empties the set and does
    // not take it away.
    EXPECT_EQ(a->GetEffects()->GetEffect(CLayerEffect::DropShadow), nullptr);
    EXPECT_FALSE(fixture.Find(u"C")->HasEnabledEffects());
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}

// The effects dialog's preview: Do on the selection without a record, the
// command then dropped; the objects keep what Do gave them.
TEST(EffectsCmdTest, RunDirectlyItChangesTheObjectsWithoutAnUndoStep)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    HintLog log;
    doc.AddListener(&log);
    Selection selection = fixture.Select({u"A", u"K"});
    {
        // The block drops this pointer before the checks, so they see what remains once the
        // preview command is gone.
        Kernel::CPtr<EffectsCmd> preview(new EffectsCmd(NewEffects()));
        preview->Do(&selection);
    }
    EXPECT_TRUE(*fixture.Find(u"K")->GetEffects() == NewEffects());
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0);
    // One pair of hints covers the whole selection, not one pair for each object.
    EXPECT_EQ(log.Codes(), (std::vector<LONG>{SelectionHint::BeforeChange, SelectionHint::AfterChange}));
    // The log is declared after the fixture and so destroyed before it. Left registered, the
    // document would hold a listener that no longer exists.
    doc.RemoveListener(&log);
}

// Only a style that defines one of the effect kinds (401 to 828) loses the
// object; Undo gives it back.
TEST(EffectsCmdTest, DetachesFromAStyleThatDefinesAnEffectAndReattachesOnUndo)
{
    struct Case
    {
        int definedId;
        bool detached;
    };
    // The rows sit on both ends of the range and on the numbers just outside it, so a bound that
    // is off by one fails a row. 500 lies well inside, 101 well outside.
    for (const Case& c : {Case{500, true}, Case{401, true}, Case{828, true}, Case{400, false},
                          Case{829, false}, Case{101, false}}) {
        SCOPED_TRACE(c.definedId);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        DrawObject* a = fixture.Find(u"A");
        DrawObject* d = fixture.Find(u"D");
        // The test's own reference keeps the style alive while both objects are detached, so
        // comparing with its address stays valid.
        ObStylePtr style(new ObStyle);
        style->GetDefinedIds().Add(c.definedId);
        a->SetObjectStyle(style.get());
        // D sits inside H inside G: selecting G reaches it.
        d->SetObjectStyle(style.get());
        ASSERT_EQ(a->GetObjectStyle(), style.get());

        RunStep(doc, new EffectsCmd(NewEffects()), fixture.Select({u"A", u"G"}));
        ObStyle* expected = c.detached ? nullptr : style.get();
        EXPECT_EQ(a->GetObjectStyle(), expected);
        EXPECT_EQ(d->GetObjectStyle(), expected);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(a->GetObjectStyle(), style.get());
        EXPECT_EQ(d->GetObjectStyle(), style.get());
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(a->GetObjectStyle(), expected);
    }
}

namespace {

// An edited copy of the object: moved and relabelled.
DrawObject* EditedCopy(DrawObject* object)
{
    // The caller takes over the new object and hands it to an EditObjectCmd.
    DrawObject* copy = DrawObject::Duplicate(object);
    copy->SetTransform(V2DLtTranslate(5000, 6000));
    // Tests look objects up by label, so the new one shows which content an object holds at the
    // moment.
    copy->SetLabel(u"B edited");
    // Comes after the new transform, so that bounds worked out at the old place are not kept.
    copy->InvalidateBounds(0);
    return copy;
}

} // namespace

TEST(EditObjectCmdTest, SwapsTheContentAndKeepsTheObjectAndItsPlace)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    DrawObject* g = fixture.Find(u"G");
    Tree* layer = b->GetParent();
    ASSERT_EQ(b->GetPreviousSibling(), a);
    ASSERT_EQ(b->GetNextSibling(), g);
    const std::string before = DocumentDump::DumpDocument(doc);
    HintLog log;
    doc.AddListener(&log);

    auto* command = new EditObjectCmd(EditedCopy(b), b, CString(u"Edit Box"));
    Kernel::CPtr<SelectionCmd> keep(command);
    RunStep(doc, command, fixture.Select({u"B"}));
    EXPECT_TRUE(command->IsSwapped());
    // The same object now answers to the new label. The content was exchanged inside it and no new
    // object took its place in the tree, so pointers to it held elsewhere stay good.
    EXPECT_EQ(fixture.Find(u"B edited"), b);
    EXPECT_EQ(fixture.Find(u"B"), nullptr);
    EXPECT_EQ(b->GetTransform().GetDx(), 5000);
    // The text-wrap hint is the document's own and reaches no view.
    EXPECT_EQ(log.Codes(), (std::vector<LONG>{SelectionHint::BeforeChange, SelectionHint::AfterChange}));
    const std::string after = DocumentDump::DumpDocument(doc);

    // The second round starts from content that has already gone there and back, so anything lost
    // in one exchange shows in the next.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_FALSE(command->IsSwapped());
        EXPECT_EQ(fixture.Find(u"B"), b);
        EXPECT_EQ(b->GetParent(), layer);
        EXPECT_EQ(b->GetPreviousSibling(), a);
        EXPECT_EQ(b->GetNextSibling(), g);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(fixture.Find(u"B edited"), b);
        EXPECT_EQ(b->GetPreviousSibling(), a);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
    }
    doc.RemoveListener(&log);
}

TEST(EditObjectCmdTest, RedoWhenSwappedAndUndoWhenNotDoNothing)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    DrawObject* b = fixture.Find(u"B");
    Kernel::CPtr<EditObjectCmd> command(new EditObjectCmd(EditedCopy(b), b, 2252));
    const std::string before = DocumentDump::DumpDocument(doc);
    const DrawObject* pending = command->GetCopy();
    // Nothing has been swapped in yet. An Undo that exchanged the contents regardless would bring
    // the edit into the document.
    command->Undo();
    EXPECT_EQ(command->GetCopy(), pending);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));

    Selection selection = fixture.Select({u"B"});
    command->Do(&selection);
    const std::string after = DocumentDump::DumpDocument(doc);
    // After Do the command holds the object's former content, which a later Undo needs.
    const DrawObject* saved = command->GetCopy();
    // The mirror case: exchanging again here would take the edit back out.
    command->Redo();
    EXPECT_TRUE(command->IsSwapped());
    EXPECT_EQ(command->GetCopy(), saved);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
    // The calls that did nothing must leave the state intact, so this Undo still restores the
    // original.
    command->Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}

TEST(EditObjectCmdTest, RefusesAMissingCopyOrTargetWithoutLeaking)
{
    DrawObject target;
    EXPECT_THROW(EditObjectCmd(nullptr, &target, CString()), CInvalidArgException);
    // A constructor that throws gets no destructor call for its object, so the copy passed in has
    // to be released before the exception leaves. The test itself asserts only the exception, and
    // a leak would show under a leak checker.
    EXPECT_THROW(EditObjectCmd(new DrawObject, nullptr, CString()), CInvalidArgException);
    // One object as both copy and target is refused too. It lives on the stack here, so the
    // refusal must not delete it.
    EXPECT_THROW(EditObjectCmd(&target, &target, CString()), CInvalidArgException);
}
