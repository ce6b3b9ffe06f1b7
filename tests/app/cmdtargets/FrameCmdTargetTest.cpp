#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TextFrames.h"
#include "CommandTargetDriver.h"
#include "app/cmdtargets/FrameCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPNumericEdit.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "web/forms/WebFormEditObject.h"

namespace {

using DocumentDump::DumpDocument;
using Ids = FrameCmdTarget;

// Glyphs of the fixed-metrics fonts: 7,200 wide, lines 12,000 high.
constexpr int kAdvance = 7200;
constexpr int kLine = 12000;

// The fixture site in a real view, with a story running through a frame on
// the first page and one on the second, and a frame of its own.
class FrameCmdTargetTest : public ::testing::Test
{
protected:
    FrameCmdTargetTest()
    {
        m_pFirst = AddFrame(0, m_box);
        m_pFirst->SetText(CString(u"one\ntwo\nthree\nfour"));
        m_pSecond = AddFrame(1, m_box, m_pFirst->GetFrameLayout());
        m_pLoose = AddFrame(0, CRect(36000, 300000, 36000 + 20 * kAdvance, 300000 + 4 * kLine));
        m_pFirst->GetFrameLayout()->FullUpdate();
        m_pLoose->GetFrameLayout()->FullUpdate();
    }

    Frame* AddFrame(int spread, const CRect& rect, FrameLayout* chain = nullptr)
    {
        return AddTextFrame(Doc(), spread, rect, m_fonts, chain);
    }

    DornelDoc& Doc() { return m_view.Document(); }
    void Select(DrawObject* object) { m_view.View().SelectObject(object, true); }

    Story::FixedMetricsFontProvider m_fonts;
    ViewHarness m_view;
    CommandTargetDriver m_commands{m_view.View()};
    const CRect m_box{36000, 36000, 36000 + 20 * kAdvance, 36000 + 2 * kLine};
    Frame* m_pFirst = nullptr;
    Frame* m_pSecond = nullptr;
    Frame* m_pLoose = nullptr;
};

// Each alignment is one undo step that the item then shows checked, and
// Undo gives the document back as it was.
TEST_F(FrameCmdTargetTest, VerticalAlignmentIsOneStepAndShowsChecked)
{
    struct Case
    {
        UINT id;
        int value;
    };
    for (const Case& c : {Case{Ids::ID_FORMAT_VERTALIGNTEXT_CENTER, 1}, Case{Ids::ID_FORMAT_VERTALIGNTEXT_BOTTOM, 2},
                          Case{Ids::ID_FORMAT_VERTALIGNTEXT_JUSTIFIED, 3}}) {
        Select(m_pLoose);
        const std::string before = DumpDocument(Doc());
        const int steps = m_commands.Steps();
        ASSERT_TRUE(m_commands.Enabled(c.id)) << c.id;
        EXPECT_EQ(m_commands.Checked(Ids::ID_FORMAT_VERTALIGNTEXT_TOP), 1);
        ASSERT_TRUE(m_commands.Run(c.id));
        EXPECT_EQ(m_pLoose->GetVAlignment(), c.value);
        EXPECT_EQ(m_commands.Steps(), steps + 1);
        EXPECT_EQ(m_commands.LastStep(), LoadResString(1608));
        EXPECT_EQ(m_commands.Checked(c.id), 1);
        EXPECT_EQ(m_commands.Checked(Ids::ID_FORMAT_VERTALIGNTEXT_TOP), 0);
        DocumentDump::ExpectUndoRedo(Doc(), before, DumpDocument(Doc()));
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
    }
}

// An HTML frame takes the overflow options and nothing a creative frame
// takes; a creative frame the other way round.
TEST_F(FrameCmdTargetTest, HtmlAndCreativeFramesEnableTheirOwnCommands)
{
    const std::vector<UINT> creativeOnly = {Ids::ID_FORMAT_VERTALIGNTEXT_TOP, Ids::ID_FORMAT_VERTALIGNTEXT_CENTER,
                                            Ids::ID_FORMAT_VERTALIGNTEXT_BOTTOM,
                                            Ids::ID_FORMAT_VERTALIGNTEXT_JUSTIFIED};
    const std::vector<UINT> htmlOnly = {Ids::ID_HTML_TEXT_OVERFLOW_HIDDEN, Ids::ID_HTML_TEXT_OVERFLOW_VISIBLE,
                                        Ids::ID_HTML_TEXT_OVERFLOW_SCROLLBAR, Ids::ID_HTML_TEXT_OVERFLOW_AUTO};
    Select(m_pLoose);
    for (UINT id : creativeOnly)
        EXPECT_TRUE(m_commands.Enabled(id)) << id;
    for (UINT id : htmlOnly)
        EXPECT_FALSE(m_commands.Enabled(id)) << id;

    m_pLoose->SetStoryProxyFlag(true);
    for (UINT id : creativeOnly)
        EXPECT_FALSE(m_commands.Enabled(id)) << id;
    for (UINT id : htmlOnly)
        EXPECT_TRUE(m_commands.Enabled(id)) << id;
    EXPECT_EQ(m_commands.Checked(Ids::ID_TEXT_OPTION_HTML), 1);
    // A creative command sent anyway changes nothing.
    const int steps = m_commands.Steps();
    m_commands.Run(Ids::ID_FORMAT_VERTALIGNTEXT_BOTTOM);
    EXPECT_EQ(m_commands.Steps(), steps);
    EXPECT_EQ(m_pLoose->GetVAlignment(), 0);
}

// Each overflow option is one step named "Set text overflow option", shown
// checked afterwards; Undo gives the old option back.
TEST_F(FrameCmdTargetTest, OverflowOptionsSetTheirValueAsOneStep)
{
    m_pLoose->SetStoryProxyFlag(true);
    Select(m_pLoose);
    struct Case
    {
        UINT id;
        int value;
    };
    for (const Case& c : {Case{Ids::ID_HTML_TEXT_OVERFLOW_VISIBLE, 1}, Case{Ids::ID_HTML_TEXT_OVERFLOW_SCROLLBAR, 2},
                          Case{Ids::ID_HTML_TEXT_OVERFLOW_AUTO, 3}, Case{Ids::ID_HTML_TEXT_OVERFLOW_HIDDEN, 0}}) {
        const int old = m_pLoose->GetHtmlTextOverflowOption();
        const std::string before = DumpDocument(Doc());
        const int steps = m_commands.Steps();
        ASSERT_TRUE(m_commands.Run(c.id));
        EXPECT_EQ(m_pLoose->GetHtmlTextOverflowOption(), c.value);
        EXPECT_EQ(m_commands.Steps(), steps + 1);
        EXPECT_EQ(m_commands.LastStep(), CString(u"Set text overflow option"));
        EXPECT_EQ(m_commands.Checked(c.id), 1);
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_EQ(m_pLoose->GetHtmlTextOverflowOption(), old);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
        ASSERT_TRUE(Doc().GetCmdStack()->Redo());
    }
}

// Unlink takes the selected frame out of its story's chain as one step;
// it is offered only for a story over several frames.
TEST_F(FrameCmdTargetTest, UnlinkTakesTheFrameOutOfItsChain)
{
    Select(m_pLoose);
    EXPECT_FALSE(m_commands.Enabled(Ids::ID_FORMAT_FRAMEDISCONNECT));
    Select(m_pFirst);
    ASSERT_TRUE(m_commands.Enabled(Ids::ID_FORMAT_FRAMEDISCONNECT));
    FrameLayout* chain = m_pFirst->GetFrameLayout();
    const std::string before = DumpDocument(Doc());
    const int steps = m_commands.Steps();
    ASSERT_TRUE(m_commands.Run(Ids::ID_FORMAT_FRAMEDISCONNECT));
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    EXPECT_EQ(m_commands.LastStep(), LoadResString(2010));
    EXPECT_EQ(chain->GetFrameCount(), 1);
    EXPECT_NE(m_pFirst->GetFrameLayout(), chain);
    EXPECT_EQ(m_pSecond->GetFrameLayout(), chain);
    EXPECT_FALSE(m_commands.Enabled(Ids::ID_FORMAT_FRAMEDISCONNECT));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(m_pFirst->GetFrameLayout(), chain);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
}

// Next Frame shows the next frame's page, selects it alone and puts the
// caret at the start of its text; it is disabled on the last frame, as
// Previous Frame is on the first.
TEST_F(FrameCmdTargetTest, NextAndPreviousFrameGoAlongTheStory)
{
    Select(m_pFirst);
    EXPECT_FALSE(m_commands.Enabled(Ids::ID_FORMAT_FRAMEPREVIOUS));
    ASSERT_TRUE(m_commands.Enabled(Ids::ID_FORMAT_FRAMENEXT));
    ASSERT_EQ(m_view.View().GetCurrentSpread(), Doc().GetSpread(0));
    Story::CSelection* text = m_view.View().GetTextSelection();
    ASSERT_NE(text, nullptr);
    const int steps = m_commands.Steps();

    ASSERT_TRUE(m_commands.Run(Ids::ID_FORMAT_FRAMENEXT));
    EXPECT_EQ(m_view.View().GetCurrentSpread(), Doc().GetSpread(1));
    ASSERT_EQ(m_view.View().GetSelection()->GetCount(), 1);
    EXPECT_EQ(m_view.View().GetSelection()->GetAt(0), m_pSecond);
    ASSERT_TRUE(text->HasPosition());
    EXPECT_EQ(text->GetCaret(), m_pSecond->GetTextStart().GetLogPos());
    EXPECT_NE(text->GetCaret(), m_pFirst->GetTextStart().GetLogPos());
    EXPECT_FALSE(m_commands.Enabled(Ids::ID_FORMAT_FRAMENEXT));
    EXPECT_EQ(m_commands.Steps(), steps) << "moving between frames records nothing";

    ASSERT_TRUE(m_commands.Run(Ids::ID_FORMAT_FRAMEPREVIOUS));
    EXPECT_EQ(m_view.View().GetCurrentSpread(), Doc().GetSpread(0));
    EXPECT_EQ(m_view.View().GetSelection()->GetAt(0), m_pFirst);
}

// The toolbar's columns edit shows the frame's count; a new count typed
// there is one step, the same count or none above 0 records nothing.
TEST_F(FrameCmdTargetTest, TheColumnsEditSetsOnlyANewCount)
{
    Select(m_pLoose);
    CXTPNumericEdit edit(Ids::ID_FORMAT_COLUMNS);
    {
        CXTPControlCmdUI ui(edit);
        m_view.View().OnCmdMsg(Ids::ID_FORMAT_COLUMNS, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_TRUE(ui.IsEnabled());
        EXPECT_EQ(edit.GetEditText(), QStringLiteral("1"));
    }
    const auto type = [&](const QString& text) {
        edit.SetEditText(text);
        CmdNotifyInfo info;
        info.m_pData = &edit;
        EXPECT_TRUE(m_view.View().OnCmdMsg(Ids::ID_FORMAT_COLUMNS, FrameCmdTarget::kControlExecuted, &info, nullptr));
    };
    const std::string before = DumpDocument(Doc());
    const int steps = m_commands.Steps();
    for (const char* unchanged : {"1", "0", "-2", "many"}) {
        type(QString::fromLatin1(unchanged));
        EXPECT_EQ(m_commands.Steps(), steps) << unchanged;
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
    type(QStringLiteral("3"));
    EXPECT_EQ(m_pLoose->GetColumnCount(), 3);
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(m_pLoose->GetColumnCount(), 1);

    // An HTML frame's columns are not the edit's to change.
    m_pLoose->SetStoryProxyFlag(true);
    CXTPControlCmdUI ui(edit);
    m_view.View().OnCmdMsg(Ids::ID_FORMAT_COLUMNS, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_FALSE(ui.IsEnabled());
}

// Without one selected frame every frame command is disabled and does
// nothing; the commands whose dialog, tool or visitor is missing stay
// disabled even with a frame.
TEST_F(FrameCmdTargetTest, WithoutAFrameEverythingIsDisabled)
{
    const std::vector<UINT> all = {
        Ids::ID_FORMAT_FRAMESETUP,         Ids::ID_FORMAT_FRAMECONNECT,          Ids::ID_FORMAT_FRAMEDISCONNECT,
        Ids::ID_FORMAT_FRAMENEXT,          Ids::ID_FORMAT_FRAMEPREVIOUS,         Ids::ID_FORMAT_VERTALIGNTEXT_TOP,
        Ids::ID_FORMAT_VERTALIGNTEXT_CENTER, Ids::ID_FORMAT_VERTALIGNTEXT_BOTTOM,
        Ids::ID_FORMAT_VERTALIGNTEXT_JUSTIFIED, Ids::ID_TEXT_OPTION_HTML,     Ids::ID_HTML_TEXT_OVERFLOW_HIDDEN,
        Ids::ID_HTML_TEXT_OVERFLOW_VISIBLE, Ids::ID_HTML_TEXT_OVERFLOW_SCROLLBAR, Ids::ID_HTML_TEXT_OVERFLOW_AUTO};
    for (const std::vector<const char16_t*>& selected :
         std::vector<std::vector<const char16_t*>>{{}, {u"A"}, {u"A", u"B"}}) {
        m_view.View().SelectObjects(m_view.Site().Select(selected), true, false);
        const std::string before = DumpDocument(Doc());
        for (UINT id : all) {
            EXPECT_FALSE(m_commands.Enabled(id)) << id << " with " << selected.size() << " selected";
            EXPECT_EQ(m_commands.Checked(id), 0) << id;
            m_commands.Run(id);
        }
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
    }
    // A story over two frames cannot be switched; Frame Setup takes any
    // frame that is not HTML text.
    for (Frame* frame : {m_pFirst, m_pLoose}) {
        Select(frame);
        EXPECT_EQ(m_commands.Enabled(Ids::ID_TEXT_OPTION_HTML), frame == m_pLoose);
        EXPECT_TRUE(m_commands.Enabled(Ids::ID_FORMAT_FRAMESETUP));
    }
    m_pLoose->SetStoryProxyFlag(true);
    Select(m_pLoose);
    EXPECT_FALSE(m_commands.Enabled(Ids::ID_FORMAT_FRAMESETUP));
    m_pLoose->SetStoryProxyFlag(false);
}

// Ensure HTML Compatible switches the frame in one step each way; a frame
// holding a form control asks first, and Cancel records nothing.
TEST_F(FrameCmdTargetTest, HtmlCompatibilitySwitchesInOneStepAndAsksBeforeRemovingControls)
{
    m_pLoose->SetText(CString(u"loose words"));
    m_pLoose->GetFrameLayout()->FullUpdate();
    Select(m_pLoose);
    const std::string creative = DumpDocument(Doc());
    const int steps = m_commands.Steps();
    m_commands.Run(Ids::ID_TEXT_OPTION_HTML);
    EXPECT_TRUE(m_pLoose->IsHtmlFrame());
    EXPECT_EQ(m_commands.Checked(Ids::ID_TEXT_OPTION_HTML), 1);
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    EXPECT_EQ(m_commands.LastStep(), LoadResString(1729));
    const std::string html = DumpDocument(Doc());
    DocumentDump::ExpectUndoRedo(Doc(), creative, html);

    // A form control in the HTML text.
    Story::CStory* story = m_pLoose->GetStory(0);
    auto* glyph = new GlyphObject(new WebFormEditObject, &Doc());
    story->Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), story->GetState(0).GetAttsPtr())});
    const int length = story->GetParagraph(0)->size();
    const std::string withControl = DumpDocument(Doc());
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        m_commands.Run(Ids::ID_TEXT_OPTION_HTML);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{6215});
    }
    EXPECT_TRUE(m_pLoose->IsHtmlFrame());
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, withControl, DumpDocument(Doc()));
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        m_commands.Run(Ids::ID_TEXT_OPTION_HTML);
    }
    EXPECT_FALSE(m_pLoose->IsHtmlFrame());
    EXPECT_EQ(story->GetParagraph(0)->size(), length - 1);
    EXPECT_EQ(m_commands.Steps(), steps + 2);
    EXPECT_EQ(m_commands.LastStep(), LoadResString(1728));
    DocumentDump::ExpectUndoRedo(Doc(), withControl, DumpDocument(Doc()));
}

} // namespace
