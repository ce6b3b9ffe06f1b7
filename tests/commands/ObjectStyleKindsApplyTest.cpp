#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "TextResourceRows.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/selection/CSelection.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRect.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DLtGeneral.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

constexpr DWORD kRed = 0x0000FF;
constexpr DWORD kGreen = 0x00FF00;

// A: a linear gradient over its box, a red line 3 points wide, 40%
// transparent. B keeps the fixture's own look.
void DressA(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    VorelGDI::CFillLinear gradient;
    gradient.SetDefaultControls(CRect(a->GetBBox(true)));
    a->SetBrushFill(&gradient);
    const VorelGDI::CFillSolid red(kRed);
    a->SetPenFill(&red);
    VorelGDI::CLineStyleSolid line(3000);
    line.SetCap(2);
    a->SetLineStyle(&line);
    const VorelGDI::CTransparencyFlat transparency(153);
    a->SetBrushTransparency(&transparency);
}

void Apply(DocumentFixture& fixture, ObStyle* style, const std::vector<const char16_t*>& labels, BYTE mode = 0)
{
    Selection selection = fixture.Select(labels);
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style, nullptr, mode)),
                               &selection);
}

VCCmdStack& Stack(DocumentFixture& fixture)
{
    return *fixture.GetDocument().GetCmdStack();
}

} // namespace

TEST(ObjectStyleKindsApplyTest, AStyleCapturedFromAShapeGivesAnotherItsLookAsOneStepThatUndoesExactly)
{
    DocumentFixture fixture;
    DressA(fixture);
    Selection source = fixture.Select({u"A"});
    ObStylePtr style(new ObStyle(&source, true));

    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    Apply(fixture, style.get(), {u"B"});
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    const std::string after = DocumentDump::DumpDocument(fixture.GetDocument());

    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    EXPECT_EQ(b->GetObjectStyle(), style.get());
    // The gradient lies over B as it lay over A.
    ASSERT_NE(b->GetBrushFill(), nullptr);
    std::unique_ptr<VorelGDI::CFill> expected(a->GetBrushFill()->Clone());
    expected->Transform(V2DLtGeneral(CRect(b->GetBBox(true)), CRect(a->GetBBox(true))));
    EXPECT_TRUE(*b->GetBrushFill() == *expected);
    ASSERT_NE(b->GetPenFill(), nullptr);
    EXPECT_TRUE(*b->GetPenFill() == VorelGDI::CFillSolid(kRed));
    ASSERT_NE(b->GetLineStyle(), nullptr);
    EXPECT_EQ(b->GetLineStyle()->GetCap(), 2);
    ASSERT_NE(b->GetBrushTransparency(), nullptr);
    EXPECT_TRUE(*b->GetBrushTransparency() == VorelGDI::CTransparencyFlat(153));

    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(fixture.GetDocument()));
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(fixture.GetDocument()));
}

// What a style takes onto the object follows the ids it defines, not what
// its attributes hold.
TEST(ObjectStyleKindsApplyTest, OnlyTheDefinedIdsReachTheObject)
{
    struct Case
    {
        const char* name;
        std::vector<int> ids;
        bool takesFill;
        bool takesLineColour;
        bool takesCap;
        bool takesWeight;
    };
    const Case cases[] = {
        {"everything captured", {}, true, true, true, true},
        {"the weight alone", {52}, false, false, false, true},
        {"the line colour alone", {3}, false, true, false, false},
        {"the fill alone", {1}, true, false, false, false},
        {"nothing defined", {-1}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        DressA(fixture);
        DrawObject* b = fixture.Find(u"B");
        const VorelGDI::CFillSolid green(kGreen);
        b->SetBrushFill(&green);
        b->SetPenFill(&green);
        const VorelGDI::CLineStyleSolid thin(500);
        b->SetLineStyle(&thin);
        Selection source = fixture.Select({u"A"});
        ObStylePtr style(new ObStyle(&source, true));
        if (!c.ids.empty()) {
            style->GetDefinedIds().Clear();
            for (int id : c.ids)
                if (id > 0)
                    style->GetDefinedIds().Add(id);
        }
        Apply(fixture, style.get(), {u"B"});
        EXPECT_EQ(!(*b->GetBrushFill() == green), c.takesFill);
        EXPECT_EQ(*b->GetPenFill() == VorelGDI::CFillSolid(kRed), c.takesLineColour);
        EXPECT_EQ(b->GetLineStyle()->GetCap() == 2, c.takesCap);
        EXPECT_EQ(b->GetLineStyle()->GetWidth() == 3000, c.takesWeight);
    }
}

// A style that defines only the font face gives a frame's text that face
// and keeps its size, as one step that undoes exactly.
TEST(ObjectStyleKindsApplyTest, TextAttributesReachAllTheFramesTextAtObjectLevel)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    frame->GetFrameLayout()->Compose();
    ASSERT_TRUE(frame->HasText());
    auto* glyphs = new ObStyleAtt_Text_GlyphAtts;
    glyphs->GetFlat().Set(Story::GlyphString::FontName, CString(u"Road Serif"));
    glyphs->GetFlat().Set(Story::GlyphInt::Size, 40000);
    ObStylePtr style(new ObStyle);
    style->AddAttribute(glyphs);
    style->GetDefinedIds().Add(107);

    // The attributes new text at the end of the frame's text would take.
    auto glyphAt = [&](int) {
        Story::CSelection all;
        frame->AddTextToSelection(&all, 255);
        Kernel::CPtr<const Story::CGlyphAtts> atts = all.GetGlyphAtts();
        return atts;
    };
    const int sizeBefore = glyphAt(0)->Get(Story::GlyphInt::Size);
    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    Apply(fixture, style.get(), {u"T"});
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    EXPECT_EQ(glyphAt(0)->Get(Story::GlyphString::FontName).ToUtf8().toStdString(), "Road Serif");
    EXPECT_EQ(glyphAt(0)->Get(Story::GlyphInt::Size), sizeBefore);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(fixture.GetDocument()));
}

// Objects without text take the style's fill, line and transparency
// commands together; each ends as applying the style to it alone leaves
// it, styles they had that define those kinds detached, and the one step
// undoes and redoes exactly. A text frame in the middle takes its own.
// Both at object level, so that the frame alone is treated as in company.
TEST(ObjectStyleKindsApplyTest, ObjectsStyledTogetherEndAsEachStyledAlone)
{
    const std::vector<const char16_t*> labels = {u"B", u"G", u"T", u"K", u"F"};
    struct Scene
    {
        DocumentFixture fixture;
        ObStylePtr style;
        ObStylePtr fillStyle;
        ObStylePtr effectStyle;
    };
    // The styles are shared by both scenes, so that the dumps name the same.
    const auto make = [](Scene& scene, const Scene* first) {
        AddTextFrame(scene.fixture, u"the art of war")->GetFrameLayout()->Compose();
        DressA(scene.fixture);
        if (first) {
            scene.style = first->style;
            scene.fillStyle = first->fillStyle;
            scene.effectStyle = first->effectStyle;
        } else {
            // A's fill, line colour, line and transparency only: kinds whose
            // commands treat each object on its own.
            const DrawObject* a = scene.fixture.Find(u"A");
            scene.style = new ObStyle;
            scene.style->AddAttribute(new ObStyleAtt_BrushFill(a->GetBrushFill()));
            scene.style->AddAttribute(new ObStyleAtt_BrushTransparency(a->GetBrushTransparency()));
            scene.style->AddAttribute(new ObStyleAtt_LineFill(a->GetPenFill()));
            scene.style->AddAttribute(new ObStyleAtt_LineStyle(a->GetLineStyle()));
            for (int id : {1, 2, 3, 52, 53, 54, 55, 56, 57, 58, 60, 61, 63})
                scene.style->GetDefinedIds().Add(id);
            scene.fillStyle = new ObStyle;
            scene.fillStyle->GetDefinedIds().Add(1);
            scene.effectStyle = new ObStyle;
            scene.effectStyle->GetDefinedIds().Add(476);
        }
        // B's style defines the fill (it is let go), K's only an effect
        // (it is replaced by the applied one all the same), D inside G
        // keeps one that defines the fill until the group's fill reaches it.
        scene.fixture.Find(u"B")->SetObjectStyle(scene.fillStyle.get());
        scene.fixture.Find(u"K")->SetObjectStyle(scene.effectStyle.get());
        scene.fixture.Find(u"D")->SetObjectStyle(scene.fillStyle.get());
        const VorelGDI::CLineStyleSolid wide(6000);
        scene.fixture.Find(u"K")->SetLineStyle(&wide);
    };
    Scene together;
    make(together, nullptr);
    Scene alone;
    make(alone, &together);
    const std::string before = DocumentDump::DumpDocument(together.fixture.GetDocument());

    Apply(together.fixture, together.style.get(), labels, 1);
    EXPECT_EQ(Stack(together.fixture).UndoSize(), 1);
    for (const char16_t* label : labels)
        Apply(alone.fixture, alone.style.get(), {label}, 1);
    const std::string after = DocumentDump::DumpDocument(together.fixture.GetDocument());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpDocument(alone.fixture.GetDocument()), after);
    for (const char16_t* label : {u"B", u"G", u"T", u"K", u"F", u"C", u"D", u"H"}) {
        SCOPED_TRACE(QString::fromUtf16(label).toStdString());
        EXPECT_EQ(together.fixture.Find(label)->GetObjectStyle(), alone.fixture.Find(label)->GetObjectStyle());
    }
    EXPECT_EQ(together.fixture.Find(u"B")->GetObjectStyle(), together.style.get());
    EXPECT_EQ(together.fixture.Find(u"K")->GetLineStyle()->GetWidth(), 3000);

    ASSERT_TRUE(Stack(together.fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(together.fixture.GetDocument()));
    EXPECT_EQ(together.fixture.Find(u"B")->GetObjectStyle(), together.fillStyle.get());
    EXPECT_EQ(together.fixture.Find(u"K")->GetObjectStyle(), together.effectStyle.get());
    EXPECT_EQ(together.fixture.Find(u"D")->GetObjectStyle(), together.fillStyle.get());
    EXPECT_EQ(together.fixture.Find(u"K")->GetLineStyle()->GetWidth(), 6000);
    ASSERT_TRUE(Stack(together.fixture).Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(together.fixture.GetDocument()));
    ASSERT_TRUE(Stack(together.fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(together.fixture.GetDocument()));
}
