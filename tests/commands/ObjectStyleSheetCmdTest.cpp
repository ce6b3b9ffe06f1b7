/*
 * Runs ObjectStyleSheetCmd on a document with a small style sheet and compares text dumps of the
 * whole document before, after, undone and redone. A table of rows, each pairing a command factory
 * with a check, drives the broad undo test. The remaining tests cover descriptions and hints,
 * several commands in one step, merging of filter effects, the default category, the nesting limit
 * and styles brought by a paste. A transaction has to be closed before its step is looked at on
 * the undo stack, hence the inner blocks and the Run helper.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/TempDir.h"
#include "platform/kernel/DocumentLimitException.h"
#include "platform/kernel/DocumentLimits.h"

namespace {

// A sheet with two top-level categories, "Shapes" (holding the styles
// "Round" and "Square" and the sub-category "Small") and "Text"; "A" and
// "D" use "Round", "C" uses "Square".
struct SheetFixture
{
    // Builds the sheet directly on the model and not through commands, so the undo stack starts
    // empty and a later size of 1 counts the tested step alone.
    SheetFixture()
    {
        ObStyleSheet& sheet = Sheet();
        shapes = new ObStyleCategory(u"Shapes", VCCryptoID::GenerateId(), true);
        small = new ObStyleCategory(u"Small", VCCryptoID::GenerateId(), true);
        text = new ObStyleCategory(u"Text", VCCryptoID::GenerateId(), true);
        sheet.AddCategory(shapes.get());
        sheet.AddCategory(text.get());
        shapes->AddCategory(small.get());
        round = MakeStyle(u"Round", 1);
        square = MakeStyle(u"Square", 2);
        shapes->AddStyle(round.get());
        shapes->AddStyle(square.get());
        fixture.Find(u"A")->SetObjectStyle(round.get());
        fixture.Find(u"D")->SetObjectStyle(round.get());
        fixture.Find(u"C")->SetObjectStyle(square.get());
    }

    // Sets a label and one defined id. The style's own id is left to the constructor, and the
    // lookups by GetId rely on it.
    static ObStylePtr MakeStyle(const char16_t* label, int kind)
    {
        ObStylePtr style(new ObStyle);
        style->SetLabel(label);
        style->GetDefinedIds().Add(kind);
        return style;
    }

    ObStyleSheet& Sheet() { return fixture.GetDocument().GetObjectStyleSheet(); }
    DornelDoc& Doc() { return fixture.GetDocument(); }

    // Takes a command fresh from new and makes it one undo step of its own. Tests that need
    // several commands in one step open a transaction themselves.
    void Run(ObjectStyleSheetCmd* command)
    {
        CmdTransaction transaction(&Doc(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    }

    DocumentFixture fixture;
    // These references keep the categories and styles alive while a command has them out of the
    // sheet, so a test can still compare against them after a deletion.
    ObStyleCategoryPtr shapes, small, text;
    ObStylePtr round, square;
};

// One operation of the table. The command is made from the fixture it will run on, as it needs
// that fixture's document, categories and styles.
struct SheetRow
{
    const char* name;
    std::function<ObjectStyleSheetCmd*(SheetFixture&)> make;
    // Checked after Do and after Redo.
    std::function<void(SheetFixture&)> check;
    // False for a command that should leave the document as it was. Such a command still makes a
    // step, since the test requires Undo and Redo to succeed for it too.
    bool changes = true;
};

const std::vector<SheetRow>& Rows()
{
    // Built once and kept for the whole run, so the lambdas capture nothing and get the current
    // fixture as an argument.
    static const std::vector<SheetRow> rows = {
        {"add a style",
         [](SheetFixture& f) {
             // The temporary pointer from MakeStyle is gone once this statement ends, so the
             // command must hold a reference to the new style itself.
             return new ObjectStyleSheetCmd(SheetFixture::MakeStyle(u"New", 3).get(),
                                            ObjectStyleSheetCmd::AddStyle, &f.Doc(), f.text.get());
         },
         [](SheetFixture& f) { EXPECT_EQ(f.text->GetStyleCount(), 1); }},
        {"add a style the category already holds",
         [](SheetFixture& f) {
             // "Shapes" already holds "Square", so its count stays at 2 instead of growing to 3.
             return new ObjectStyleSheetCmd(f.square.get(), ObjectStyleSheetCmd::AddStyle, &f.Doc(),
                                            f.shapes.get());
         },
         [](SheetFixture& f) { EXPECT_EQ(f.shapes->GetStyleCount(), 2); }, false},
        {"delete a used style",
         [](SheetFixture& f) {
             return new ObjectStyleSheetCmd(f.round.get(), ObjectStyleSheetCmd::DeleteStyle, &f.Doc(),
                                            f.shapes.get());
         },
         [](SheetFixture& f) {
             // "Square" remains. Deleting "Round" also takes it off its users A and D, while C
             // keeps its other style.
             EXPECT_EQ(f.shapes->GetStyleCount(), 1);
             EXPECT_EQ(f.fixture.Find(u"A")->GetObjectStyle(), nullptr);
             EXPECT_EQ(f.fixture.Find(u"D")->GetObjectStyle(), nullptr);
             EXPECT_EQ(f.fixture.Find(u"C")->GetObjectStyle(), f.square.get());
         }},
        {"rename a style",
         [](SheetFixture& f) { return new ObjectStyleSheetCmd(f.square.get(), &f.Doc(), CString(u"Block")); },
         [](SheetFixture& f) { EXPECT_EQ(f.square->GetLabel(), u"Block"); }},
        {"edit a style",
         [](SheetFixture& f) {
             return new ObjectStyleSheetCmd(f.round.get(), 6, &f.Doc(),
                                            SheetFixture::MakeStyle(u"Rounder", 7).get());
         },
         [](SheetFixture& f) {
             // The new label and defined id arrive in the existing style object, which stays the
             // one its category finds. Objects using it therefore need no new pointer.
             EXPECT_EQ(f.round->GetLabel(), u"Rounder");
             EXPECT_TRUE(f.round->Defines(7));
             EXPECT_EQ(f.shapes->FindStyleHere(f.round->GetId()), f.round.get());
         }},
        {"move a style",
         [](SheetFixture& f) {
             // The target is given as the path of category ids from the top level down, here
             // "Shapes" and then "Small".
             return new ObjectStyleSheetCmd(f.round.get(), &f.Doc(), f.shapes.get(),
                                            QVector<VCCryptoID>{f.shapes->GetId(), f.small->GetId()});
         },
         [](SheetFixture& f) {
             EXPECT_EQ(f.small->GetStyleCount(), 1);
             EXPECT_FALSE(f.shapes->ContainsStyle(f.round->GetId()));
             EXPECT_TRUE(f.round->IsEdited());
         }},
        {"move a style from a category that does not hold it",
         [](SheetFixture& f) {
             // The source named is "Text", which does not hold "Round", so nothing is moved
             // although the target path is valid.
             return new ObjectStyleSheetCmd(f.round.get(), &f.Doc(), f.text.get(),
                                            QVector<VCCryptoID>{f.shapes->GetId(), f.small->GetId()});
         },
         [](SheetFixture& f) {
             EXPECT_EQ(f.small->GetStyleCount(), 0);
             EXPECT_EQ(f.text->GetStyleCount(), 0);
         },
         false},
        {"hide a built-in style",
         [](SheetFixture& f) {
             // Hiding takes only an id and no style pointer; the sheet then reports that id as
             // hidden.
             return new ObjectStyleSheetCmd(ObjectStyleSheetCmd::HideStyle, &f.Doc(), VCCryptoID(7, 7));
         },
         [](SheetFixture& f) { EXPECT_TRUE(f.Sheet().IsStyleHidden(VCCryptoID(7, 7))); }},
        {"add a category under another",
         [](SheetFixture& f) {
             // The category comes with a default-constructed id. The check wants a non-null one
             // afterwards, so the command has to supply it.
             return new ObjectStyleSheetCmd(new ObStyleCategory(u"Sub", VCCryptoID(), true),
                                            ObjectStyleSheetCmd::AddCategory, &f.Doc(), f.text.get());
         },
         [](SheetFixture& f) {
             ASSERT_EQ(f.text->GetCategoryCount(), 1);
             EXPECT_FALSE(f.text->GetCategory(0)->GetId().IsNull());
         }},
        {"add a top-level category",
         [](SheetFixture& f) {
             // A null parent means the top level, which then holds "Shapes", "Text" and "Top".
             return new ObjectStyleSheetCmd(new ObStyleCategory(u"Top", VCCryptoID::GenerateId(), true),
                                            ObjectStyleSheetCmd::AddCategory, &f.Doc(), nullptr);
         },
         [](SheetFixture& f) { EXPECT_EQ(f.Sheet().GetCategoryCount(), 3); }},
        {"rename a category",
         [](SheetFixture& f) { return new ObjectStyleSheetCmd(f.text.get(), &f.Doc(), CString(u"Words")); },
         [](SheetFixture& f) {
             EXPECT_EQ(f.text->GetName(), u"Words");
             EXPECT_TRUE(f.text->IsEdited());
         }},
        {"delete a category with its styles",
         [](SheetFixture& f) {
             return new ObjectStyleSheetCmd(f.shapes.get(), ObjectStyleSheetCmd::DeleteCategory, &f.Doc(),
                                            nullptr);
         },
         [](SheetFixture& f) {
             // Only "Text" is left. The styles went with their category, so the users of both
             // "Round" (A, D) and "Square" (C) are left without one.
             EXPECT_EQ(f.Sheet().GetCategoryCount(), 1);
             for (const char16_t* label : {u"A", u"C", u"D"})
                 EXPECT_EQ(f.fixture.Find(label)->GetObjectStyle(), nullptr);
         }},
        {"hide a built-in category",
         [](SheetFixture& f) {
             return new ObjectStyleSheetCmd(ObjectStyleSheetCmd::HideCategory, &f.Doc(), VCCryptoID(8, 8));
         },
         [](SheetFixture& f) { EXPECT_TRUE(f.Sheet().IsCategoryHidden(VCCryptoID(8, 8))); }},
        {"move a category to the top level",
         [](SheetFixture& f) {
             // An empty path stands for the top level. "Small" leaves "Shapes" and becomes the
             // third category there.
             return new ObjectStyleSheetCmd(f.small.get(), &f.Doc(), QVector<VCCryptoID>{});
         },
         [](SheetFixture& f) {
             EXPECT_EQ(f.Sheet().GetCategoryCount(), 3);
             EXPECT_EQ(f.shapes->GetCategoryCount(), 0);
         }},
        {"move a category into itself is refused",
         [](SheetFixture& f) {
             // The path ends in "Small", which lies inside "Shapes" itself. Carrying out the move
             // would cut the branch off from the sheet and close it into a ring.
             return new ObjectStyleSheetCmd(f.shapes.get(), &f.Doc(),
                                            QVector<VCCryptoID>{f.shapes->GetId(), f.small->GetId()});
         },
         [](SheetFixture& f) { EXPECT_EQ(f.Sheet().GetCategoryCount(), 2); }, false},
        {"delete a category that is not in the sheet",
         [](SheetFixture& f) {
             // "Stray" was never added, so there is nothing to delete and the count stays at 2.
             return new ObjectStyleSheetCmd(new ObStyleCategory(u"Stray", VCCryptoID::GenerateId(), true),
                                            ObjectStyleSheetCmd::DeleteCategory, &f.Doc(), nullptr);
         },
         [](SheetFixture& f) { EXPECT_EQ(f.Sheet().GetCategoryCount(), 2); }, false},
    };
    return rows;
}

// Keeps the hint numbers in the order they arrive, so a test can compare the whole sequence and
// not just whether something was sent.
class HintLog : public IDornelDocListener
{
public:
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    std::vector<LONG> hints;
};

} // namespace

TEST(ObjectStyleSheetCmdTest, EveryOperationUndoesAndRedoesExactly)
{
    for (const SheetRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row, so no row sees what another did to the sheet.
        SheetFixture f;
        const std::string before = DocumentDump::DumpDocument(f.Doc());
        f.Run(row.make(f));
        row.check(f);
        const std::string after = DocumentDump::DumpDocument(f.Doc());
        // Catches a row whose command silently does nothing, and in the other direction one that
        // should be refused but changes something.
        if (row.changes)
            EXPECT_NE(before, after) << "the command changed nothing";
        else
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, after);
        VCCmdStack* stack = f.Doc().GetCmdStack();
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(f.Doc()));
        ASSERT_TRUE(stack->Redo());
        row.check(f);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(f.Doc()));
        // A second Undo shows that Redo left the command with all it needs to go back again.
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(f.Doc()));
    }
}

TEST(ObjectStyleSheetCmdTest, DescriptionsAndHints)
{
    SheetFixture f;
    HintLog log;
    f.Doc().AddListener(&log);
    auto* add = new ObjectStyleSheetCmd(SheetFixture::MakeStyle(u"New", 3).get(),
                                        ObjectStyleSheetCmd::AddStyle, &f.Doc(), f.text.get());
    // Read before Run, while the command is still the test's own; afterwards its lifetime is up to
    // the transaction and the undo stack.
    EXPECT_EQ(add->GetDescription(0), u"Add Object Style");
    f.Run(add);
    f.Doc().GetCmdStack()->Undo();
    // One 40 for adding the style and another for undoing that.
    EXPECT_EQ(log.hints, (std::vector<LONG>{40, 40}));

    log.hints.clear();
    auto* remove =
        new ObjectStyleSheetCmd(f.shapes.get(), ObjectStyleSheetCmd::DeleteCategory, &f.Doc(), nullptr);
    EXPECT_EQ(remove->GetDescription(0), u"Delete Object Style Category");
    f.Run(remove);
    // Per style of the category 44 and 41, then the step's own 44.
    EXPECT_EQ(log.hints, (std::vector<LONG>{44, 41, 44, 41, 44}));

    log.hints.clear();
    auto* quiet = new ObjectStyleSheetCmd(f.text.get(), &f.Doc(), CString(u"Quiet"));
    // Has to be set before Run, as the hints go out while the command is carried out.
    quiet->SetSendHints(false);
    EXPECT_EQ(quiet->GetDescription(0), u"Rename Object Style Category");
    f.Run(quiet);
    EXPECT_TRUE(log.hints.empty());
    f.Doc().RemoveListener(&log);

    // The typed null pointer chooses the constructor that takes two styles; a plain nullptr could
    // also stand for a category. The two commands below are only asked for their description and
    // never run.
    ObStyle* none = nullptr;
    EXPECT_EQ(ObjectStyleSheetCmd(none, 14, &f.Doc(), none).GetDescription(0), u"Edit Object Style Palette");
    EXPECT_EQ(ObjectStyleSheetCmd(none, 9, &f.Doc(), none).GetDescription(0), u"Edit Object Style");
}

TEST(ObjectStyleSheetCmdTest, UndoingADeletionGivesTheStyleBackOnlyToItsObjects)
{
    SheetFixture f;
    f.Run(new ObjectStyleSheetCmd(f.round.get(), ObjectStyleSheetCmd::DeleteStyle, &f.Doc(), f.shapes.get()));
    // An object given the style after the deletion is not one of its own.
    f.fixture.Find(u"B")->SetObjectStyle(f.square.get());
    ASSERT_TRUE(f.Doc().GetCmdStack()->Undo());
    EXPECT_EQ(f.fixture.Find(u"A")->GetObjectStyle(), f.round.get());
    EXPECT_EQ(f.fixture.Find(u"D")->GetObjectStyle(), f.round.get());
    EXPECT_EQ(f.fixture.Find(u"B")->GetObjectStyle(), f.square.get());
    // "Round" returns to its old place at index 0, before "Square", and is not appended.
    EXPECT_EQ(f.shapes->GetStyle(0), f.round.get());
}

// What the effects importer does: a category with a new id under a target,
// then one style per preset with its filter effects, as one step.
TEST(ObjectStyleSheetCmdTest, ACategoryAndItsStylesAddedInOneStepUndoTogether)
{
    SheetFixture f;
    const std::string before = DocumentDump::DumpDocument(f.Doc());
    ObStyleSheet& sheet = f.Sheet();
    ObStyleCategoryPtr imported(new ObStyleCategory(u"Imported", sheet.NewId(), true));
    {
        CmdTransaction transaction(&f.Doc(), CString(u"Import Effects"));
        // The category goes first, since the styles below are added into it. Redo has to keep that
        // order too.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(
            imported.get(), ObjectStyleSheetCmd::AddCategory, &f.Doc(), f.text.get())));
        for (double distance : {4.0, 9.0}) {
            CLayerEffects effects;
            CShadowEffect shadow;
            shadow.SetAngleAndDistance(0.5, distance);
            effects.SetEffect(shadow);
            ObStylePtr preset(new ObStyle);
            preset->SetLabel(u"Preset");
            preset->SetId(sheet.NewId());
            auto* attribute = new ObStyleAtt_FilterEffect(&effects);
            preset->AddAttribute(attribute);
            // The ids come from the effects instead of being added by hand. A style without
            // defined ids would give an object nothing, as the merging test below shows.
            attribute->SyncIdsFromEffects(*preset);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(
                preset.get(), ObjectStyleSheetCmd::AddStyle, &f.Doc(), imported.get())));
        }
    }
    ASSERT_EQ(f.text->GetCategoryCount(), 1);
    EXPECT_EQ(imported->GetStyleCount(), 2);
    const std::string after = DocumentDump::DumpDocument(f.Doc());
    VCCmdStack* stack = f.Doc().GetCmdStack();
    // Three commands ran, one for the category and two for the styles, but they count as a single
    // step.
    ASSERT_EQ(stack->UndoSize(), 1);
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(f.Doc()));
    EXPECT_EQ(f.text->GetCategoryCount(), 0);
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(f.Doc()));
}

TEST(ObjectStyleSheetCmdTest, AStyleWithFilterEffectsMergesThemIntoTheObjectsOwn)
{
    DocumentFixture fixture;
    // "A" has an enabled drop shadow of its own; the style defines only the
    // shadow's distance.
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(2.5, 30.0);
    shadow.SetOpacity(10);
    effects.SetEffect(shadow);
    ObStyle style;
    auto* attribute = new ObStyleAtt_FilterEffect(&effects);
    attribute->SetReferenceRect(CRect());
    style.AddAttribute(attribute);
    Selection selection = fixture.Select({u"A"});
    EXPECT_EQ(attribute->CreateSelectionCommand(style, &selection), nullptr); // defines nothing yet
    // From here on the style defines one id, enough for a command to be made. Without a selection
    // the answer is still null.
    style.GetDefinedIds().Add(405);
    EXPECT_EQ(attribute->CreateSelectionCommand(style, nullptr), nullptr);

    // Refers to A's live effect. The commands in this test are built but never run, so these
    // values stay A's original ones.
    const auto& own = static_cast<const CShadowEffect&>(
        *fixture.Find(u"A")->GetEffects()->GetEffect(CLayerEffect::DropShadow));
    Kernel::CPtr<SelectionCmd> command(attribute->CreateSelectionCommand(style, &selection));
    auto* effectsCommand = dynamic_cast<EffectsCmd*>(command.get());
    ASSERT_NE(effectsCommand, nullptr);
    const auto* merged =
        dynamic_cast<const CShadowEffect*>(effectsCommand->GetEffects().GetEffect(CLayerEffect::DropShadow));
    ASSERT_NE(merged, nullptr);
    // The distance comes from the style. Its angle of 2.5 and opacity of 10 are not defined, so
    // the object's own values stay in the merged effect.
    EXPECT_DOUBLE_EQ(merged->GetDistance(), 30.0);
    EXPECT_DOUBLE_EQ(merged->GetAngle(), own.GetAngle());
    EXPECT_EQ(merged->GetOpacity(), own.GetOpacity());
    EXPECT_EQ(merged->IsEnabled(), own.IsEnabled());

    // Defining the root takes the style's enabled state; a lock of 1 puts
    // the shadow under the object.
    shadow.SetEnabled(false);
    shadow.SetLock(1);
    effects.SetEffect(shadow);
    attribute->SetLayerEffects(&effects);
    // Joins 405, which stays defined, so this command merges with both ids.
    style.GetDefinedIds().Add(401);
    // Assigning the new command lets go of the old one, so the pointers taken from it must be
    // fetched again before they are used.
    command = attribute->CreateSelectionCommand(style, &selection);
    effectsCommand = dynamic_cast<EffectsCmd*>(command.get());
    ASSERT_NE(effectsCommand, nullptr);
    merged =
        dynamic_cast<const CShadowEffect*>(effectsCommand->GetEffects().GetEffect(CLayerEffect::DropShadow));
    ASSERT_NE(merged, nullptr);
    EXPECT_FALSE(merged->IsEnabled());
    // The style's shadow was given a distance of 30, yet the merged one is 0, because the locked
    // shadow lies straight under the object.
    EXPECT_DOUBLE_EQ(merged->GetDistance(), 0.0);
}

// Effects that scale with the object take the object's size over the
// reference rectangle as a factor for their lengths: the blur radii, not
// the bevel's depth.
TEST(ObjectStyleSheetCmdTest, MergedLengthsScaleWithTheObjectButTheBevelDepthDoesNot)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    const VCRect box = a->GetBBox(true);
    // Whole-number halves, so the factor is exactly 2 only for even sides: a width of 101 gives 50
    // and a ratio of 2.02. That is why the factor is worked out below and not written as 2.
    const CRect reference(0, 0, box.Width() / 2, box.Height() / 2);
    // The mean of the width ratio and the height ratio. Ratios of 2.0 and 3.0 would give 2.5.
    const double factor =
        (static_cast<double>(box.Width()) / reference.Width() + static_cast<double>(box.Height()) / reference.Height()) /
        2.0;
    CLayerEffects effects;
    effects.SetScaleWithObject(true);
    CBevelEffect bevel;
    bevel.SetBlur(3.0);
    bevel.SetDepth(4.0);
    effects.SetEffect(bevel);
    CShadowEffect shadow;
    shadow.SetRadius(2.0);
    effects.SetEffect(shadow);
    ObStyle style;
    auto* attribute = new ObStyleAtt_FilterEffect(&effects);
    attribute->SetReferenceRect(reference);
    style.AddAttribute(attribute);
    for (int id : {404, 526, 527})
        style.GetDefinedIds().Add(id);
    Selection selection = fixture.Select({u"A"});
    Kernel::CPtr<SelectionCmd> command(attribute->CreateSelectionCommand(style, &selection));
    auto* effectsCommand = dynamic_cast<EffectsCmd*>(command.get());
    ASSERT_NE(effectsCommand, nullptr);
    const auto* merged =
        dynamic_cast<const CBevelEffect*>(effectsCommand->GetEffects().GetEffect(CLayerEffect::Bevel));
    ASSERT_NE(merged, nullptr);
    // With a factor of 2 the blur of 3.0 becomes 6.0 and the shadow radius of 2.0 becomes 4.0,
    // while the depth stays 4.0.
    EXPECT_DOUBLE_EQ(merged->GetBlur(), 3.0 * factor);
    EXPECT_DOUBLE_EQ(merged->GetDepth(), 4.0);
    const auto* mergedShadow =
        dynamic_cast<const CShadowEffect*>(effectsCommand->GetEffects().GetEffect(CLayerEffect::DropShadow));
    ASSERT_NE(mergedShadow, nullptr);
    EXPECT_DOUBLE_EQ(mergedShadow->GetRadius(), 2.0 * factor);
}

// The default category a style is added to, made on the way (top level,
// or along the application sheet's path, hidden as the application's), is
// part of the step: undo leaves the sheet as it was, redo brings it back.
TEST(ObjectStyleSheetCmdTest, TheCategoryMadeForAStyleUndoesWithTheStep)
{
    struct Row
    {
        const char* name;
        // The application's default lies below a category of its own.
        bool applicationPath;
        // The document has its default category already.
        bool exists;
        // Counted over all levels of the sheet: one for the default category alone, two when
        // "Library" has to be made above it, none when it exists.
        int categoriesMade;
    };
    const Row rows[] = {
        {"top level", false, false, 1},
        {"along the application's path", true, false, 2},
        {"already there", false, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObStyleSheet application(true);
        // Registers the row's application sheet and puts the previous one back when it goes out of
        // scope, also when a failed ASSERT leaves the test early. Being declared after the sheet
        // it points to, it is destroyed first, so the registered pointer does not outlive that
        // sheet.
        struct Registered
        {
            // The previous sheet is read in the initialiser, before the body replaces it.
            explicit Registered(ObStyleSheet* sheet) : previous(ObStyleSheet::GetApplicationSheet())
            {
                ObStyleSheet::SetApplicationSheet(sheet);
            }
            ~Registered() { ObStyleSheet::SetApplicationSheet(previous); }
            ObStyleSheet* previous;
        } registered(&application);
        if (row.applicationPath) {
            ObStyleCategoryPtr library(new ObStyleCategory(u"Library", VCCryptoID::GenerateId(), true));
            application.AddCategory(library.get());
            library->AddCategory(new ObStyleCategory(u"(Default)", VCCryptoID::GetDefaultCatId(), true));
        }
        {
            SheetFixture f;
            if (row.exists) {
                // Makes the category outside any step, before the count and the dump are taken, so
                // Undo must leave it in place.
                ASSERT_TRUE(f.Sheet().GetDefaultCategory(true));
            }
            // A std::function and not auto, because the lambda calls itself by name. The fixture's
            // sheet gives 3: "Shapes" with "Small" in it, and "Text".
            const std::function<int(const ObStyleCategoryParent&)> count = [&](const ObStyleCategoryParent& level) {
                int n = 0;
                for (const ObStyleCategoryPtr& child : level.GetCategories())
                    n += 1 + count(*child);
                return n;
            };
            const int categoriesBefore = count(f.Sheet());
            const std::string before = DocumentDump::DumpDocument(f.Doc());
            ObStylePtr style = SheetFixture::MakeStyle(u"Named", 3);
            {
                CmdTransaction transaction(&f.Doc(), CString());
                // Gets the open transaction, so the categories it makes fall into the same step as
                // the style added below.
                ObStyleCategory* category = ObjectStyleSheetCmd::EnsureDefaultCategory(transaction, &f.Doc());
                ASSERT_TRUE(category);
                EXPECT_EQ(category->GetId(), VCCryptoID::GetDefaultCatId());
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                    new ObjectStyleSheetCmd(style.get(), ObjectStyleSheetCmd::AddStyle, &f.Doc(), category)));
            }
            // For the application's path this is 3 + 2 = 5.
            EXPECT_EQ(count(f.Sheet()), categoriesBefore + row.categoriesMade);
            ASSERT_TRUE(f.Sheet().GetDefaultCategory(false));
            EXPECT_GE(f.Sheet().GetDefaultCategory(false)->IndexOfStyle(style->GetId()), 0);
            // The default category is hidden only when it was made along the application's path.
            EXPECT_EQ(f.Sheet().IsCategoryHidden(VCCryptoID::GetDefaultCatId()), row.applicationPath);
            const std::string after = DocumentDump::DumpDocument(f.Doc());
            VCCmdStack* stack = f.Doc().GetCmdStack();
            ASSERT_EQ(stack->UndoSize(), 1);
            ASSERT_TRUE(stack->Undo());
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(f.Doc()));
            ASSERT_TRUE(stack->Redo());
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(f.Doc()));
        }
    }
}

// Categories nest as deep as a file holds and no deeper: adding or moving a
// category that would go one level further is refused with the sheet as it
// was, and the sheet at the limit is saved and opened again whole.
TEST(ObjectStyleSheetCmdTest, CategoriesAreNotNestedDeeperThanAFileHolds)
{
    SheetFixture f;
    f.Doc().SetQuiet(true);
    // The sheet is the first level, "Shapes" the second, "Small" the third.
    const int limit = int(Kernel::MaxOf(Kernel::DocumentLimit::StyleCategoryDepth));
    std::vector<ObStyleCategoryPtr> chain{f.small};
    // Fills the levels from the fourth down to the limit directly on the model. If the limit were
    // 8, the chain would hold "Small" and five more, with the innermost on level 8 and the one
    // above it on level 7.
    for (int depth = 4; depth <= limit; ++depth) {
        ObStyleCategoryPtr next(new ObStyleCategory(u"Deeper", VCCryptoID::GenerateId(), true));
        chain.back()->AddCategory(next.get());
        chain.push_back(next);
    }
    ObStyleCategory* innermost = chain.back().get();
    ObStyleCategory* aboveIt = chain[chain.size() - 2].get();
    // Runs a step that must throw and checks three things: that the exception names the category
    // depth, that the number of levels is unchanged, and that the dump is the same. The exception
    // passes through the transaction in Run, so the sheet must also be whole after that unwinding.
    const auto refused = [&](const char* what, const std::function<void()>& step) {
        SCOPED_TRACE(what);
        const std::string before = DocumentDump::DumpDocument(f.Doc());
        const int levels = f.Sheet().LevelsBelow();
        try {
            step();
            ADD_FAILURE() << "the step over the limit was made";
        } catch (const Kernel::DocumentLimitException& refusal) {
            EXPECT_EQ(refusal.GetLimit(), Kernel::DocumentLimit::StyleCategoryDepth);
        }
        EXPECT_EQ(f.Sheet().LevelsBelow(), levels);
        EXPECT_EQ(DocumentDump::DumpDocument(f.Doc()), before);
    };
    QVector<VCCryptoID> intoInnermost, intoAboveIt;
    // The paths list the ids from the top level down to the target, the form in which a move takes
    // its destination.
    ASSERT_TRUE(f.Sheet().GetCategoryPath(innermost->GetId(), intoInnermost));
    ASSERT_TRUE(f.Sheet().GetCategoryPath(aboveIt->GetId(), intoAboveIt));

    refused("a new category in the innermost", [&] {
        ObStyleCategoryPtr added(new ObStyleCategory(u"Added", VCCryptoID(), true));
        f.Run(new ObjectStyleSheetCmd(added.get(), ObjectStyleSheetCmd::AddCategory, &f.Doc(), innermost));
    });
    // "Text" has no sub-categories, but even a single leaf below the innermost is one level too
    // many.
    refused("a category moved into the innermost",
            [&] { f.Run(new ObjectStyleSheetCmd(f.text.get(), &f.Doc(), intoInnermost)); });
    EXPECT_EQ(innermost->GetCategories().size(), 0);

    // One level less is taken: a leaf beside the innermost.
    f.Run(new ObjectStyleSheetCmd(f.text.get(), &f.Doc(), intoAboveIt));
    // Under the category above the innermost, "Text" shares the innermost's level, which is
    // exactly the limit.
    ASSERT_EQ(f.Sheet().FindParentOf(f.text.get()), aboveIt);
    // The sheet itself is the first level and is not counted, hence one less than the limit.
    EXPECT_EQ(f.Sheet().LevelsBelow(), limit - 1);

    TempDir dir;
    const QString path = dir.File(QStringLiteral("deep.tsy"));
    ASSERT_TRUE(f.Doc().SavePackageFile(CString(path)));
    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    // Both categories on the deepest level must have come through the file under their ids.
    EXPECT_TRUE(opened.GetObjectStyleSheet().FindCategoryDeep(innermost->GetId()));
    EXPECT_TRUE(opened.GetObjectStyleSheet().FindCategoryDeep(f.text->GetId()));
    EXPECT_EQ(opened.GetObjectStyleSheet().LevelsBelow(), limit - 1);
}

// Pasted objects bring styles the document does not have: the paste adds
// each to the sheet (in a new category when the sheet has none, which tells
// the panels a category came), within the paste's one step, which undoes
// and redoes to the same documents. A temporary style is not added.
TEST(ObjectStyleSheetCmdTest, StylesBroughtByAPasteAreAddedInThePastesStep)
{
    const struct
    {
        const char* name;
        bool sheetHasCategories;
        // The new category is announced first with 43, then the style with 40. With a category at
        // hand only the 40 is sent.
        std::vector<LONG> hints;
    } rows[] = {
        {"into an empty sheet", false, {43, 40}},
        {"into the first category", true, {40}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        // Stays null in the row without categories, and the check that uses it is then skipped.
        ObStyleCategoryPtr first;
        if (row.sheetHasCategories) {
            first = new ObStyleCategory(u"Mine", VCCryptoID::GenerateId(), true);
            document.GetObjectStyleSheet().AddCategory(first.get());
        }
        ObStylePtr pasted = SheetFixture::MakeStyle(u"Pasted", 4);
        ObStylePtr temporary = SheetFixture::MakeStyle(u"Copied format", 5);
        temporary->SetTemporary(true);
        DrawObject* a = fixture.Find(u"A");
        DrawObject* b = fixture.Find(u"B");
        const std::string before = DocumentDump::DumpDocument(document);
        // Gives the objects their styles by hand, as a paste would. This happens after the first
        // dump and outside the undo stack.
        a->SetObjectStyle(pasted.get());
        b->SetObjectStyle(temporary.get());
        HintLog log;
        document.AddListener(&log);
        {
            CmdTransaction transaction(&document, CString(u"Paste"));
            ObjectStyleSheetCmd::AddMissingStyles(transaction, &document, {a, b});
        }
        // Taken off before Undo and Redo, so the log holds the hints of the step alone.
        document.RemoveListener(&log);
        EXPECT_EQ(log.hints, row.hints);
        ObStyleSheet& sheet = document.GetObjectStyleSheet();
        EXPECT_EQ(sheet.FindStyle(pasted->GetId()), pasted.get());
        EXPECT_EQ(sheet.FindStyle(temporary->GetId()), nullptr);
        if (first)
            EXPECT_EQ(first->FindStyleHere(pasted->GetId()), pasted.get());

        // The objects' styles are the paste's doing outside the sheet's
        // steps; only the sheet's part is undone here.
        const std::string after = DocumentDump::DumpDocument(document);
        VCCmdStack* stack = document.GetCmdStack();
        ASSERT_EQ(stack->UndoSize(), 1);
        ASSERT_TRUE(stack->Undo());
        EXPECT_EQ(sheet.FindStyle(pasted->GetId()), nullptr);
        // The category made for the pasted style goes with it, so an empty sheet is empty again.
        EXPECT_EQ(sheet.GetCategoryCount(), row.sheetHasCategories ? 1 : 0);
        ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(document));
        ASSERT_TRUE(stack->Undo());
        // Undo took back only what the sheet gained, so the styles set by hand have to go before
        // the document can match the first dump.
        a->SetObjectStyle(nullptr);
        b->SetObjectStyle(nullptr);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
    }
}
