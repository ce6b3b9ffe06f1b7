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

class HintLog : public IDornelDocListener
{
public:
    explicit HintLog(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~HintLog() override { m_document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    bool Heard(LONG hint) const { return std::find(hints.begin(), hints.end(), hint) != hints.end(); }
    std::vector<LONG> hints;

private:
    DornelDoc& m_document;
};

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
        own->AddStyle(MakeStyle(u"Old round", roundId).get());

        Source().GetStoryRoot()->GetStyleSheet()->Add(Story::CStyle(u"Heading", true));
        ColourScheme scheme;
        scheme.SetName(CString(u"Sunset"));
        const VorelGDI::CRGBColour red(0x0000FFu);
        scheme.SetColour(ColourScheme::Main, &red);
        Source().ApplyColourScheme(scheme, 7);
        Source().GetColourTable()->Add(VorelGDI::CFillSolid(DWORD(0x123456)));
        Source().SetPaletteName(CString(u"/palettes/warm.pal"));
        Target().SetPaletteName(CString(u"/palettes/own.pal"));
    }
    DornelDoc& Source() { return source.GetDocument(); }
    DornelDoc& Target() { return target.GetDocument(); }
    void Sync(UINT parts)
    {
        CmdTransaction transaction(&Target(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SyncBookCmd(&Target(), &Source(), parts, &transaction)));
    }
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
    HintLog log(f.Target());
    f.Sync(SyncBookCmd::kAllParts);

    EXPECT_EQ(f.Label(f.roundId), CString(u"Round")) << "a style of the same id takes the source's settings";
    ASSERT_TRUE(f.Target().GetObjectStyleSheet().FindStyle(f.tinyId));
    EXPECT_EQ(f.Label(f.tinyId), CString(u"Tiny"));
    const ObStyleCategory* shapes = f.Target().GetObjectStyleSheet().GetCategory(0);
    ASSERT_EQ(shapes->GetCategoryCount(), 1) << "the source-only category came with its style";
    EXPECT_EQ(shapes->GetCategory(0)->GetName(), CString(u"Small"));
    EXPECT_NE(f.Target().GetStoryRoot()->GetStyleSheet()->Get(u"Heading"), nullptr);
    EXPECT_EQ(f.Target().GetColourScheme()->GetColour(ColourScheme::Main)->GetRGB(), DWORD(0x0000FFu));
    EXPECT_EQ(f.Target().GetColourTable()->GetCount(), f.Source().GetColourTable()->GetCount());
    EXPECT_EQ(f.Target().GetPalette(), CString(u"/palettes/warm.pal"));
    EXPECT_TRUE(log.Heard(54));
    EXPECT_TRUE(log.Heard(49));

    VCCmdStack* stack = f.Target().GetCmdStack();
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
    f.Sync(SyncBookCmd::kTextStyles | SyncBookCmd::kColourScheme);
    EXPECT_FALSE(log.Heard(54));
    EXPECT_EQ(f.Label(f.roundId), CString(u"Old round"));
    EXPECT_EQ(f.Target().GetObjectStyleSheet().FindStyle(f.tinyId), nullptr);
    EXPECT_EQ(f.Target().GetPalette(), CString(u"/palettes/own.pal"));
    EXPECT_NE(f.Target().GetStoryRoot()->GetStyleSheet()->Get(u"Heading"), nullptr);
    EXPECT_EQ(f.Target().GetColourScheme()->GetColour(ColourScheme::Main)->GetRGB(), DWORD(0x0000FFu));
}
