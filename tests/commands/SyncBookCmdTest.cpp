// One document taking over another's text styles, object styles, colour
// scheme and palette in one undoable step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/styles/SyncBookCmd.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/ColourScheme.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Adds itself as a listener on construction and removes itself on destruction, so a test must
// declare it after the documents it listens to. Locals are destroyed in reverse order, which keeps
// the document alive for the RemoveListener call.
class HintLog : public IDornelDocListener
{
public:
    explicit HintLog(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~HintLog() override { m_document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    // Tells only whether a hint came at least once since construction; order and repeats stay
    // visible in hints alone.
    bool Heard(LONG hint) const { return std::find(hints.begin(), hints.end(), hint) != hints.end(); }
    std::vector<LONG> hints;

private:
    DornelDoc& m_document;
};

// Callers pass the raw pointer of the returned temporary, which lives until the end of that full
// statement, so the category has to take its own hold on the style during the AddStyle call.
ObStylePtr MakeStyle(const char16_t* label, const VCCryptoID& id)
{
    ObStylePtr style(new ObStyle);
    style->SetLabel(label);
    style->SetId(id);
    return style;
}

// The source: "Shapes" holding "Round" and the sub-category "Small" with
// "Tiny"; a text style "Heading"; a red scheme; a palette of its own. The
// target has "Shapes" and its own "Round" (same ids) and nothing else.
struct TwoDocuments
{
    TwoDocuments()
    {
        // One id serves both "Shapes" categories, so the command can match them by id and add to
        // the target's category instead of making a second one.
        const VCCryptoID shapesId = VCCryptoID::GenerateId();
        roundId = VCCryptoID::GenerateId();
        ObStyleCategoryPtr shapes(new ObStyleCategory(u"Shapes", shapesId, true));
        ObStyleCategoryPtr small(new ObStyleCategory(u"Small", VCCryptoID::GenerateId(), true));
        Source().GetObjectStyleSheet().AddCategory(shapes.get());
        shapes->AddCategory(small.get());
        shapes->AddStyle(MakeStyle(u"Round", roundId).get());
        tinyId = VCCryptoID::GenerateId();
        small->AddStyle(MakeStyle(u"Tiny", tinyId).get());
        ObStyleCategoryPtr own(new ObStyleCategory(u"Shapes", shapesId, true));
        Target().GetObjectStyleSheet().AddCategory(own.get());
        // Same id as the source's "Round" but another label, so the label tells whether a sync
        // replaced this style or left it alone.
        own->AddStyle(MakeStyle(u"Old round", roundId).get());

        Source().GetStoryRoot()->GetStyleSheet()->Add(Story::CStyle(u"Heading", true));
        ColourScheme scheme;
        scheme.SetName(CString(u"Sunset"));
        // The colour value keeps red in its lowest byte, so 0x0000FF is pure red and not blue.
        const VorelGDI::CRGBColour red(0x0000FFu);
        scheme.SetColour(ColourScheme::Main, &red);
        Source().ApplyColourScheme(scheme, 7);
        Source().GetColourTable()->Add(VorelGDI::CFillSolid(DWORD(0x123456)));
        Source().SetPaletteName(CString(u"/palettes/warm.pal"));
        Target().SetPaletteName(CString(u"/palettes/own.pal"));
    }
    DornelDoc& Source() { return source.GetDocument(); }
    DornelDoc& Target() { return target.GetDocument(); }
    // The transaction ends with this function, so a caller finds the finished step on the target's
    // undo stack. It also gets the transaction itself, because the command is built with a pointer
    // to it.
    void Sync(UINT parts)
    {
        CmdTransaction transaction(&Target(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SyncBookCmd(&Target(), &Source(), parts, &transaction)));
    }
    // Follows the result of FindStyle without a check, so the id must be in the target. A test
    // that is not sure of it asserts FindStyle first.
    CString Label(const VCCryptoID& id) { return Target().GetObjectStyleSheet().FindStyle(id)->GetLabel(); }

    DocumentFixture source;
    DocumentFixture target;
    VCCryptoID roundId;
    VCCryptoID tinyId;
};

} // namespace

TEST(SyncBookCmd, AllFourPartsArriveAndOneUndoRestoresThem)
{
    TwoDocuments f;
    const std::string before = DocumentDump::DumpDocument(f.Target());
    const int coloursBefore = f.Target().GetColourTable()->GetCount();
    // Created after the fixture has set up both documents, so it records only what the sync and
    // the later undo and redo send.
    HintLog log(f.Target());
    f.Sync(SyncBookCmd::kAllParts);

    EXPECT_EQ(f.Label(f.roundId), CString(u"Round")) << "a style of the same id takes the source's settings";
    ASSERT_TRUE(f.Target().GetObjectStyleSheet().FindStyle(f.tinyId));
    EXPECT_EQ(f.Label(f.tinyId), CString(u"Tiny"));
    // Index 0 is the "Shapes" category the target had before the sync. Finding "Small" inside it
    // shows that the new category was put into the existing one.
    const ObStyleCategory* shapes = f.Target().GetObjectStyleSheet().GetCategory(0);
    ASSERT_EQ(shapes->GetCategoryCount(), 1) << "the source-only category came with its style";
    EXPECT_EQ(shapes->GetCategory(0)->GetName(), CString(u"Small"));
    EXPECT_NE(f.Target().GetStoryRoot()->GetStyleSheet()->Get(u"Heading"), nullptr);
    EXPECT_EQ(f.Target().GetColourScheme()->GetColour(ColourScheme::Main)->GetRGB(), DWORD(0x0000FFu));
    EXPECT_EQ(f.Target().GetColourTable()->GetCount(), f.Source().GetColourTable()->GetCount());
    EXPECT_EQ(f.Target().GetPalette(), CString(u"/palettes/warm.pal"));
    // The test of the partial sync expects 54 to stay away when object styles and palette are left
    // out, so the pair of tests ties this hint to the parts asked for.
    EXPECT_TRUE(log.Heard(54));
    EXPECT_TRUE(log.Heard(49));

    VCCmdStack* stack = f.Target().GetCmdStack();
    // The fixture fills the target's style sheet and palette name directly, not through commands,
    // so the stack holds nothing but the sync. Four parts still count as one step.
    ASSERT_EQ(stack->UndoSize(), 1) << "one step";
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(f.Target()));
    EXPECT_EQ(f.Target().GetColourTable()->GetCount(), coloursBefore) << "the target's own colours come back";
    EXPECT_EQ(f.Target().GetPalette(), CString(u"/palettes/own.pal"));
    EXPECT_EQ(f.Label(f.roundId), CString(u"Old round"));
    EXPECT_EQ(f.Target().GetStoryRoot()->GetStyleSheet()->Get(u"Heading"), nullptr);

    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(f.Target().GetPalette(), CString(u"/palettes/warm.pal"));
    EXPECT_EQ(f.Target().GetColourTable()->GetCount(), f.Source().GetColourTable()->GetCount());
    EXPECT_EQ(f.Label(f.roundId), CString(u"Round"));
}

TEST(SyncBookCmd, TextStylesAndSchemeAloneLeaveTheObjectStylesAndSendNoStyleHint)
{
    TwoDocuments f;
    HintLog log(f.Target());
    // The parts are bits that can be combined. Leaving out a bit must leave that part of the
    // target as it was, which the expectations below check for object styles and palette.
    f.Sync(SyncBookCmd::kTextStyles | SyncBookCmd::kColourScheme);
    EXPECT_FALSE(log.Heard(54));
    EXPECT_EQ(f.Label(f.roundId), CString(u"Old round"));
    EXPECT_EQ(f.Target().GetObjectStyleSheet().FindStyle(f.tinyId), nullptr);
    EXPECT_EQ(f.Target().GetPalette(), CString(u"/palettes/own.pal"));
    EXPECT_NE(f.Target().GetStoryRoot()->GetStyleSheet()->Get(u"Heading"), nullptr);
    EXPECT_EQ(f.Target().GetColourScheme()->GetColour(ColourScheme::Main)->GetRGB(), DWORD(0x0000FFu));
}

// Source styles in categories the target lacks, from the top down or below
// a category it has: every missing category on the path arrives, named and
// identified like the source's, once however many styles it holds; one
// Undo takes them all out again.
TEST(SyncBookCmd, ASourceOnlyCategoryArrivesWithTheParentsTheTargetLacks)
{
    struct Case
    {
        const char* name;
        // Category names from the top; the first is in the target too when
        // topShared is set.
        std::vector<const char16_t*> path;
        bool topShared;
    };
    const Case cases[] = {
        {"parent and child missing", {u"Lines", u"Dashed"}, false},
        {"three levels missing", {u"Frames", u"Thin", u"Grey"}, false},
        {"below a shared top, two missing", {u"Shapes", u"Big", u"Huge"}, true},
    };
    for (const Case& c : cases) {
        DocumentFixture source;
        DocumentFixture target;
        // Runs parallel to the path: ids[n] belongs to path[n]. The first few ids together are the
        // address that FindCategory takes, so {Frames, Thin} is found by the first two.
        QVector<VCCryptoID> ids;
        // Starts at the sheet and steps down one category per name. The local smart pointer is
        // gone after each round, so level stays valid only because the parent holds the category
        // added to it.
        ObStyleCategoryParent* level = &source.GetDocument().GetObjectStyleSheet();
        for (const char16_t* name : c.path) {
            ids.push_back(VCCryptoID::GenerateId());
            ObStyleCategoryPtr category(new ObStyleCategory(name, ids.back(), true));
            level->AddCategory(category.get());
            level = category.get();
        }
        // The cast holds because no path is empty: after at least one round level is a category
        // and no longer the sheet it started from.
        auto* deepest = static_cast<ObStyleCategory*>(level);
        const VCCryptoID dotId = VCCryptoID::GenerateId();
        const VCCryptoID dashId = VCCryptoID::GenerateId();
        deepest->AddStyle(MakeStyle(u"Dot", dotId).get());
        // A second style in the same category would show up a command that makes the missing
        // categories anew for each style it brings.
        deepest->AddStyle(MakeStyle(u"Dash", dashId).get());
        ObStyleSheet& sheet = target.GetDocument().GetObjectStyleSheet();
        if (c.topShared) {
            ObStyleCategoryPtr own(new ObStyleCategory(c.path[0], ids[0], true));
            sheet.AddCategory(own.get());
        }
        // Taken after the shared top category was added, so undo has to keep that one and remove
        // only what the sync made.
        const std::string before = DocumentDump::DumpDocument(target.GetDocument());
        {
            CmdTransaction transaction(&target.GetDocument(), CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SyncBookCmd(
                &target.GetDocument(), &source.GetDocument(), SyncBookCmd::kObjectStyles, &transaction)));
        }

        EXPECT_EQ(sheet.GetCategoryCount(), 1) << c.name;
        // Checks the path one level at a time. With three ids, depths 1 and 2 must have exactly
        // one child and depth 3 none; a second child would mean a category was made twice.
        for (qsizetype depth = 1; depth <= ids.size(); ++depth) {
            const ObStyleCategory* made = sheet.FindCategory(ids.mid(0, depth));
            ASSERT_NE(made, nullptr) << c.name << " depth " << depth;
            EXPECT_EQ(made->GetName(), CString(c.path[size_t(depth - 1)])) << c.name;
            EXPECT_EQ(made->GetCategoryCount(), depth < ids.size() ? 1 : 0) << c.name << ": made once";
        }
        const ObStyleCategory* into = sheet.FindCategory(ids);
        ASSERT_NE(into, nullptr) << c.name;
        ASSERT_EQ(into->GetStyleCount(), 2) << c.name;
        EXPECT_TRUE(into->GetStyles()[0]->GetId() == dotId) << c.name;
        EXPECT_TRUE(into->GetStyles()[1]->GetId() == dashId) << c.name;

        VCCmdStack* stack = target.GetDocument().GetCmdStack();
        ASSERT_EQ(stack->UndoSize(), 1) << c.name;
        ASSERT_TRUE(stack->Undo()) << c.name;
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(target.GetDocument()))
            << c.name;
        // Looks up the first two levels and not just the top, because a shared top rightly
        // survives undo. For "Shapes", "Big", "Huge" it is "Big" that must be gone.
        EXPECT_EQ(sheet.FindCategory(ids.mid(0, 2)), nullptr) << c.name;
        ASSERT_TRUE(stack->Redo()) << c.name;
        ASSERT_NE(sheet.FindCategory(ids), nullptr) << c.name;
        EXPECT_EQ(sheet.FindCategory(ids)->GetStyleCount(), 2) << c.name;
    }
}
