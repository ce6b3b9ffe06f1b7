// The bars' undoable commands: a picture of an option or of a shared style
// put in place and taken out again, and a bar's navigation kind, tree and
// style exchanged; Do, Undo and Redo are one exchange, so each state comes
// back exactly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/commands/ReplaceScriptNavBarOptionCmd.h"
#include "web/navbars/commands/ReplaceScriptNavBarStyleCmd.h"
#include "web/navbars/commands/ScriptNavBarCmd.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

namespace {

// Keeps the hints in the order they arrive. The tests compare the whole list, so a missing,
// repeated or swapped hint fails them.
struct HintRecorder : IDornelDocListener
{
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    std::vector<LONG> hints;
};

// A quiet document with its default spreads, a place to put bars and a recorder of the hints it
// sends. The listener is added last, so the hints of the setup itself are not recorded.
struct BarDocument
{
    BarDocument()
    {
        doc.SetQuiet(true);
        // The model has to be in place before its spreads can be made, and AddBar relies on spread
        // 0 being there.
        doc.SetDocModel(std::make_unique<DocModelMultiple>());
        doc.GetDocModel()->CreateDefaultSpreads();
        doc.AddListener(&recorder);
    }
    // The recorder is declared after the document and so is destroyed first; without this the
    // document would still list a dead listener during its own destruction.
    ~BarDocument() { doc.RemoveListener(&recorder); }

    // Holding its style as it enters the document, so that it is one of
    // the style's users.
    ScriptNavBarObject* AddBar(NavBarStyleDocAsset* style = nullptr)
    {
        // The bar is handed to the layer, so callers get a bare pointer that they must not delete.
        // Without a style the bar simply has none.
        auto* bar = new ScriptNavBarObject;
        bar->SetScriptName(CString(u"tabs"));
        bar->SetNavBarStyleDocAsset(style);
        doc.GetSpread(0)->GetNextLayer()->AddObject(bar, true);
        // Called by hand because the bar is put straight into the layer, with no command to
        // announce its arrival. The user counts checked in the tests depend on it.
        bar->OnReturnedToDocument();
        return bar;
    }

    DornelDoc doc;
    HintRecorder recorder;
};

// A new, empty bitmap on each call. The tests tell pictures apart by address alone, so the content
// does not matter.
Kernel::CPtr<VorelGDI::DocResource> Picture()
{
    return Kernel::CPtr<VorelGDI::DocResource>(new VorelGDI::BitmapResource);
}

// A style asset that belongs to no document. Its type is the same word as the script name that
// AddBar gives its bars.
Kernel::CPtr<NavBarStyleDocAsset> Style(const char16_t* name)
{
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
    auto* style = new NavBarStyle;
    style->SetName(CString(name));
    style->SetType(CString(u"tabs"));
    asset->SetStyle(style, true);
    return asset;
}

// One picture target of each kind, made fresh for each row.
struct Target
{
    const char* name;
    // Makes an option that already holds the given picture at the place under test.
    std::function<std::unique_ptr<ScriptNavBarOption>(VorelGDI::DocResource* first)> make;
    // Reads the picture back from that same place, as a bare pointer for comparing.
    std::function<VorelGDI::DocResource*(ScriptNavBarOption&)> picture;
    // Returns a new command that the caller must own. The command keeps working on the option
    // passed in, so the option has to outlive it.
    std::function<ReplaceScriptNavBarOptionCmd*(ScriptNavBarOption&, VorelGDI::DocResource*)> optionCmd;
    std::function<ReplaceScriptNavBarStyleCmd*(NavBarStyleDocAsset*, ScriptNavBarOption&, VorelGDI::DocResource*)>
        styleCmd;
};

// The functions of one row belong together: each casts the option to the type that the row's own
// make function created, unchecked, so an option from another row must never be passed in. The
// casts also choose the constructor, since the commands have a separate one for each kind of
// option.
std::vector<Target> Targets()
{
    return {
        {"image",
         [](VorelGDI::DocResource* first) {
             auto option = std::make_unique<ScriptNavBarOptionImage>();
             option->SetImageResource(first);
             return std::unique_ptr<ScriptNavBarOption>(std::move(option));
         },
         [](ScriptNavBarOption& o) { return static_cast<ScriptNavBarOptionImage&>(o).GetImage().get(); },
         [](ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarOptionCmd(&static_cast<ScriptNavBarOptionImage&>(o), p);
         },
         [](NavBarStyleDocAsset* s, ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarStyleCmd(s, &static_cast<ScriptNavBarOptionImage&>(o), p);
         }},
        {"background",
         [](VorelGDI::DocResource* first) {
             auto option = std::make_unique<ScriptNavBarOptionBackground>();
             // The picture sits inside a value and not in the option itself. The value is a local
             // whose address is passed, so the option has to take a copy of it.
             ScriptNavBarBackground value;
             value.SetPicture(first);
             option->SetValue(&value);
             return std::unique_ptr<ScriptNavBarOption>(std::move(option));
         },
         [](ScriptNavBarOption& o) {
             return static_cast<ScriptNavBarOptionBackground&>(o).GetValue()->GetPicture();
         },
         [](ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarOptionCmd(&static_cast<ScriptNavBarOptionBackground&>(o), p);
         },
         [](NavBarStyleDocAsset* s, ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarStyleCmd(s, &static_cast<ScriptNavBarOptionBackground&>(o), p);
         }},
        {"left door",
         [](VorelGDI::DocResource* first) {
             auto option = std::make_unique<ScriptNavBarOptionSlidingDoors>();
             option->SetImageLeftResource(first);
             // The other door gets a picture of its own, so that a command that changed the wrong
             // door, or both, would be noticed. The temporary pointer is gone after this
             // statement, which leaves the option to hold its own reference.
             option->SetImageRightResource(Picture().get());
             return std::unique_ptr<ScriptNavBarOption>(std::move(option));
         },
         [](ScriptNavBarOption& o) { return static_cast<ScriptNavBarOptionSlidingDoors&>(o).GetImageLeft().get(); },
         [](ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             // True picks the left door and false the right one; the two rows differ only in this
             // and in which door is read.
             return new ReplaceScriptNavBarOptionCmd(&static_cast<ScriptNavBarOptionSlidingDoors&>(o), true, p);
         },
         [](NavBarStyleDocAsset* s, ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarStyleCmd(s, &static_cast<ScriptNavBarOptionSlidingDoors&>(o), true, p);
         }},
        {"right door",
         [](VorelGDI::DocResource* first) {
             auto option = std::make_unique<ScriptNavBarOptionSlidingDoors>();
             option->SetImageLeftResource(Picture().get());
             option->SetImageRightResource(first);
             return std::unique_ptr<ScriptNavBarOption>(std::move(option));
         },
         [](ScriptNavBarOption& o) { return static_cast<ScriptNavBarOptionSlidingDoors&>(o).GetImageRight().get(); },
         [](ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarOptionCmd(&static_cast<ScriptNavBarOptionSlidingDoors&>(o), false, p);
         },
         [](NavBarStyleDocAsset* s, ScriptNavBarOption& o, VorelGDI::DocResource* p) {
             return new ReplaceScriptNavBarStyleCmd(s, &static_cast<ScriptNavBarOptionSlidingDoors&>(o), false, p);
         }},
    };
}

} // namespace

TEST(ReplaceScriptNavBarOptionCmd, EachTargetTakesTheNewPictureAndGivesTheOldBackOnUndo)
{
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.name);
        // Document, bar and pictures are made anew for each target, so the hints counted at the
        // end belong to this row alone.
        BarDocument fixture;
        ScriptNavBarObject* bar = fixture.AddBar();
        const Kernel::CPtr<VorelGDI::DocResource> first = Picture();
        const Kernel::CPtr<VorelGDI::DocResource> second = Picture();
        std::unique_ptr<ScriptNavBarOption> option = target.make(first.get());
        // The other door stays as it was.
        std::unique_ptr<ScriptNavBarOption> before(option->Clone());
        std::unique_ptr<ReplaceScriptNavBarOptionCmd> cmd(target.optionCmd(*option, second.get()));
        EXPECT_EQ(cmd->GetDescription(0).ToQString().toStdString(), "Edit Navigation Bar Option");
        // The option itself is in no document, so the selection is what leads the command to one.
        // Undo and Redo are given none, so the command must remember what it needs from Do.
        Selection selection(&fixture.doc, bar);
        cmd->Do(&selection);
        EXPECT_EQ(target.picture(*option), second.get());
        // The exchange leaves the old picture with the command, which is how a second exchange can
        // put it back.
        EXPECT_EQ(cmd->GetHeldPicture(), first.get());
        cmd->Undo();
        EXPECT_EQ(target.picture(*option), first.get());
        // Compares the whole option with the clone made before the command ran, and so also covers
        // whatever the command should have left alone, such as the second door.
        EXPECT_TRUE(option->IsEqual(*before));
        cmd->Redo();
        EXPECT_EQ(target.picture(*option), second.get());
        // Each of the three exchanges sends 6 and then 7.
        EXPECT_EQ(fixture.recorder.hints, (std::vector<LONG>{6, 7, 6, 7, 6, 7}));
    }
}

TEST(ReplaceScriptNavBarOptionCmd, ABackgroundWithoutValueChangesNothingButStillSendsItsHints)
{
    BarDocument fixture;
    ScriptNavBarObject* bar = fixture.AddBar();
    // No value is set, so there is nowhere to put a picture.
    ScriptNavBarOptionBackground option;
    const Kernel::CPtr<VorelGDI::DocResource> picture = Picture();
    ReplaceScriptNavBarOptionCmd cmd(&option, picture.get());
    Selection selection(&fixture.doc, bar);
    cmd.Do(&selection);
    // The command does not create a value to hold the picture. As nothing was exchanged, it still
    // has the new picture afterwards, and a later undo has nothing to take out.
    EXPECT_EQ(option.GetValue(), nullptr);
    EXPECT_EQ(cmd.GetHeldPicture(), picture.get());
    EXPECT_EQ(fixture.recorder.hints, (std::vector<LONG>{6, 7}));
}

TEST(ReplaceScriptNavBarStyleCmd, AReplacedPictureRedrawsEveryBarSharingTheStyle)
{
    // The option now lies inside a style that two bars share, so the change has to reach bars that
    // the command is never told about.
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.name);
        BarDocument fixture;
        Kernel::CPtr<NavBarStyleDocAsset> style = Style(u"Shared");
        const Kernel::CPtr<VorelGDI::DocResource> first = Picture();
        const Kernel::CPtr<VorelGDI::DocResource> second = Picture();
        auto* tree = new ScriptNavBarOptionTreeRoot;
        std::unique_ptr<ScriptNavBarOption> made = target.make(first.get());
        // The bare pointer is taken before release hands the option to the tree's list; from then
        // on the option lives as long as the style's tree does.
        ScriptNavBarOption* option = made.get();
        tree->GetOptionList().Append(made.release());
        style->GetStyle()->SetOptionTree(tree, true);
        // Two bars use the style and the third has none, as a check that the command does not
        // simply clear every bar in the document.
        std::vector<ScriptNavBarObject*> bars = {fixture.AddBar(style.get()), fixture.AddBar(style.get()),
                                                 fixture.AddBar()};
        // Every bar gets a preview first, so that a missing one after the command means that it
        // was dropped and not that it never existed.
        for (ScriptNavBarObject* bar : bars)
            bar->SetPreview(new VorelGDI::BitmapResource);

        std::unique_ptr<ReplaceScriptNavBarStyleCmd> cmd(target.styleCmd(style.get(), *option, second.get()));
        EXPECT_EQ(cmd->GetDescription(0).ToQString().toStdString(), "Edit Navigation Bar Style");
        // Unlike the option command, this one needs no selection.
        cmd->Do();
        EXPECT_EQ(target.picture(*option), second.get());
        EXPECT_EQ(bars[0]->GetFreshPreview(), nullptr);
        EXPECT_EQ(bars[1]->GetFreshPreview(), nullptr);
        EXPECT_NE(bars[2]->GetFreshPreview(), nullptr) << "a bar of no style keeps its picture";
        // Only the picture is checked from here on, because the previews were not put back after
        // Do and would prove nothing.
        cmd->Undo();
        EXPECT_EQ(target.picture(*option), first.get());
        cmd->Redo();
        EXPECT_EQ(target.picture(*option), second.get());
    }
}

// One bar goes through all the rows, so each row must leave it exactly as it found it for the next
// one to start right.
TEST(ScriptNavBarCmd, TheKindTreeAndStyleAreExchangedAndComeBackExactly)
{
    BarDocument fixture;
    Kernel::CPtr<NavBarStyleDocAsset> oldStyle = Style(u"Old");
    Kernel::CPtr<NavBarStyleDocAsset> newStyle = Style(u"New");
    Kernel::CPtr<NavTreeDocAsset> tree(new NavTreeDocAsset);
    tree->SetNavTree(new NavTree, true);
    ScriptNavBarObject* bar = fixture.AddBar(oldStyle.get());
    // A kind other than the Custom set by the rows, so that the exchange and its undo can both be
    // seen.
    bar->SetFactoryType(NavBarObject::TopLevel);

    const struct
    {
        const char* name;
        bool navigation;
        bool style;
    } rows[] = {{"navigation", true, false}, {"style", false, true}, {"both", true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptNavBarCmd cmd;
        // A new command covers no part at all. Each setter adds its own, and a part that was not
        // set is left alone: the style row must not touch the kind or the tree.
        EXPECT_EQ(cmd.GetParts(), 0);
        if (row.navigation)
            cmd.SetNavTree(NavBarObject::Custom, tree.get());
        if (row.style)
            cmd.SetStyle(newStyle.get());
        EXPECT_EQ(cmd.GetDescription(0).ToQString().toStdString(), "Edit Navigation Bar");
        Selection selection(&fixture.doc, bar);
        // The recorder is shared by the rows, so the hints of earlier rows are dropped before this
        // one is counted.
        fixture.recorder.hints.clear();
        cmd.Do(&selection);
        // Used after both Do and Redo, so that the two are held to the same result.
        const auto expectChanged = [&] {
            EXPECT_EQ(bar->GetFactoryType(), row.navigation ? int(NavBarObject::Custom) : int(NavBarObject::TopLevel));
            EXPECT_EQ(bar->GetNavTreeDocAsset(), row.navigation ? tree.get() : nullptr);
            EXPECT_EQ(bar->GetNavBarStyleDocAsset(), row.style ? newStyle.get() : oldStyle.get());
            // The bar is a user of the assets it holds, and of no other.
            EXPECT_EQ(tree->GetUserCount(), row.navigation ? 1 : 0);
            // The counts show whether the old asset was let go as the new one was taken. In the
            // style row the new style must have 1 user and the old one 0; a command that only
            // added the bar to the new style would leave both at 1.
            EXPECT_EQ(newStyle->GetUserCount(), row.style ? 1 : 0);
            EXPECT_EQ(oldStyle->GetUserCount(), row.style ? 0 : 1);
        };
        // The same for every row, since undo leads back to the starting state whichever parts were
        // exchanged.
        const auto expectRestored = [&] {
            EXPECT_EQ(bar->GetFactoryType(), int(NavBarObject::TopLevel));
            EXPECT_EQ(bar->GetNavTreeDocAsset(), nullptr);
            EXPECT_EQ(bar->GetNavBarStyleDocAsset(), oldStyle.get());
            EXPECT_EQ(tree->GetUserCount(), 0);
            EXPECT_EQ(newStyle->GetUserCount(), 0);
            EXPECT_EQ(oldStyle->GetUserCount(), 1);
        };
        expectChanged();
        cmd.Undo();
        expectRestored();
        cmd.Redo();
        expectChanged();
        // A second undo after the redo shows that repeated exchanges lose nothing, and it restores
        // the bar for the next row.
        cmd.Undo();
        expectRestored();
        // Do, Undo, Redo and Undo make four exchanges with two hints each. The row that changes
        // both parts still sends only one pair for each exchange.
        EXPECT_EQ(fixture.recorder.hints, (std::vector<LONG>{6, 7, 6, 7, 6, 7, 6, 7}));
    }
}
