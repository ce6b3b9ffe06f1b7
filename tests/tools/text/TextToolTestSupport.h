/*
 * Gives a test a ready view with three frames sharing one story, and short ways to click, type and
 * read back the caret, the story and the undo count. SetUp passes the previous frame's layout to
 * the next AttachStoryLayout, which is why Story() can read the text from the first frame alone.
 * The input helpers settle the harness after sending, so a test may check the result on its next
 * line. Modifier keys are scripted from SetUp to TearDown.
 */
#pragma once

// A view on the harness's site with three linked text frames ("T1", "T2",
// "T3") on the first page, composed with the fixed-metrics fonts: glyphs
// 7,200 wide, lines 12,000 high, so that each frame holds three lines of
// 25 characters.

#include <gtest/gtest.h>

#include <memory>
#include <QString>
#include <string>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/KeyState.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/text/FrameEditTool.h"

namespace TextToolTests {

constexpr int kAdvance = 7200;
constexpr int kLine = 12000;
constexpr int kFrameLeft = 320000;
// The tops lie 60,000 apart and a frame is 36,000 high, so 24,000 of page separates neighbours.
constexpr int kFrameTops[3] = {100000, 160000, 220000};
constexpr int kFrameWidth = 180000;
constexpr int kFrameHeight = 36000;

class TextToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_harness = std::make_unique<ViewHarness>();
        SetScriptedModifiers(Qt::NoModifier);
        DrawObject* after = Harness().Site().Find(u"A");
        FrameLayout* chain = nullptr;
        const char16_t* labels[] = {u"T1", u"T2", u"T3"};
        for (int i = 0; i < 3; ++i) {
            auto* frame = new Frame;
            frame->SetLabel(labels[i]);
            frame->SetSize(CSize(kFrameWidth, kFrameHeight));
            frame->SetTransform(V2DLtGeneral(V2DLtTranslate(kFrameLeft, kFrameTops[i])));
            // For the first frame chain is still null, so it starts the chain; the later ones link
            // to the layout before them.
            frame->AttachStoryLayout(Document().GetStoryRoot(), chain);
            frame->SetColumnCount(1);
            frame->GetFrameLayout()->SetFontProvider(&m_fonts);
            chain = frame->GetFrameLayout();
            after->InsertAfter(frame);
            after = frame;
            m_frames[i] = frame;
        }
        // After the loop chain is the last frame's layout, updated once all three are linked and
        // placed.
        chain->FullUpdate();
        View().RedrawAll(true);
        Harness().UseTool(RUNTIME_CLASS(SelectTool));
        View().ClearSelection(false);
        Harness().Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        m_harness.reset();
    }

    ViewHarness& Harness() { return *m_harness; }
    DornelView& View() { return Harness().View(); }
    DornelDoc& Document() { return Harness().Document(); }
    Frame* FrameAt(int i) { return m_frames[i]; }
    Story::CStory* Story() { return m_frames[0]->GetFrameLayout()->GetStory(); }
    Story::CSelection& Text() { return *View().GetTextSelection(); }
    // Null while the current tool is of another type, so tests check it before use.
    FrameEditTool* Tool() { return dynamic_cast<FrameEditTool*>(Harness().CurrentTool()); }
    DrawObject* Selected() { return View().GetSelection()->GetSingleObject(); }
    std::string StoryText() { return Story()->GetText().ToQString().toStdString(); }
    int CaretOffset() { return Story()->ToOffset(Text().GetCaret()); }
    int AnchorOffset() { return Story()->ToOffset(Text().GetAnchor()); }
    int UndoCount() { return Document().GetCmdStack()->UndoSize(); }

    // A paper point of the frame's text: the given glyph column and line.
    CPoint InFrame(int frame, int glyph, int line = 0)
    {
        // A quarter into the glyph is nearer its left edge than its right. InFrame(0, 2, 1) gives
        // x 320,000 + 14,400 + 1,800 = 336,200 and y 100,000 + 12,000 + 6,000 = 118,000.
        return CPoint(kFrameLeft + glyph * kAdvance + kAdvance / 4, kFrameTops[frame] + line * kLine + kLine / 2);
    }
    // Clicks into the first frame at the glyph and waits for the tool.
    void ClickInto(int frame = 0, int glyph = 0, int line = 0)
    {
        Harness().Click(InFrame(frame, glyph, line));
        Harness().Settle();
    }
    void Type(const QString& text)
    {
        Harness().KeyClicks(text);
        Harness().Settle();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The modifiers are scripted as well as sent with the key, and cleared afterwards so that
        // the next key starts plain.
        SetScriptedModifiers(modifiers);
        Harness().Key(key, modifiers);
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
    }

protected:
    // Declared before the harness, so it is destroyed after it: the frame layouts are given its
    // address.
    Story::FixedMetricsFontProvider m_fonts;
    std::unique_ptr<ViewHarness> m_harness;
    Frame* m_frames[3] = {};
};

} // namespace TextToolTests
