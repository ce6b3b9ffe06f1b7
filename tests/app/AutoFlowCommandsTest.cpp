#include <gtest/gtest.h>

#include <QRadioButton>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "TextFrames.h"
#include "app/view/DornelView.h"
#include "commands/text/AutoFlowCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/clipboard/TextClipboardImportCmd.h"
#include "commands/text/TextImportCmd.h"
#include "commands/ui/AutoFlowFrameSizeDlg.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/settings/PageSize.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdBaseImport.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "settings/AppAttributesMgr.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/SitePages.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"

namespace {

// Glyphs of the fixed-metrics fonts: 7,200 wide, lines 12,000 high.
constexpr int kAdvance = 7200;
constexpr int kLine = 12000;
constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;

// The application's message boxes: each answered from the script, in
// order, and recorded by string number with its text.
class ScriptedApp : public CWinApp
{
public:
    int DoMessageBox(const CString& prompt, UINT type, UINT promptId) override
    {
        Shown.push_back(promptId);
        Texts.push_back(prompt.ToQString().toStdString());
        if (Answers.empty()) {
            if ((type & MB_TYPEMASK) == MB_OK)
                return IDOK;
            ADD_FAILURE() << "unscripted question " << promptId;
            return IDCANCEL;
        }
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::deque<int> Answers;
    std::vector<UINT> Shown;
    std::vector<std::string> Texts;
};

// The flow's frame-size question through the real dialog, answered by the
// dialog script.
class InstalledFrameSizePrompt
{
public:
    InstalledFrameSizePrompt() { IAutoFlowPrompts::Set(&m_prompt); }
    ~InstalledFrameSizePrompt() { IAutoFlowPrompts::Set(nullptr); }

private:
    AutoFlowFrameSizePrompt m_prompt;
};

// The fixture's three one-page spreads as site pages "P0" to "P2", shown in
// a real view, with text frames added on them.
class AutoFlowCommandsTest : public ::testing::Test
{
protected:
    AutoFlowCommandsTest()
    {
        DornelDoc& doc = Doc();
        MakeSitePages(doc);
        // New pages as big as the fixture's: a master drawn for a page of
        // another height keeps that height's offsets, which no step undoes.
        doc.GetDocModel()->SetPageSizeValues(PageSize(CString(u"Letter"), kPageWidth, kPageHeight));
    }

    DornelDoc& Doc() { return m_view.Document(); }

    // A frame over the rectangle of the spread's printing layer, joining the
    // chain when one is given.
    Frame* AddFrame(int spread, const CRect& rect, FrameLayout* chain = nullptr)
    {
        return AddTextFrame(Doc(), spread, rect, m_fonts, chain);
    }

    // Lines of text, each one line of a frame 30 glyphs wide.
    static CString Lines(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += (i ? QStringLiteral("\n") : QString()) + QStringLiteral("line %1").arg(i);
        return CString(text);
    }

    // Runs the flow of the frame's story as one step.
    AutoFlowCmd* Flow(Frame* frame)
    {
        auto* command = new AutoFlowCmd(&Doc(), &m_view.View());
        Kernel::CPtr<AutoFlowCmd> kept(command);
        command->SetLayoutFromFrame(frame);
        {
            CmdTransaction transaction(&Doc(), command->GetDescription(0));
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        }
        m_kept.push_back(kept);
        return command;
    }

    // The frames of the chain, in chain order, as "spread:left,top".
    static std::vector<std::string> Chain(FrameLayout* layout)
    {
        std::vector<std::string> frames;
        for (int i = 0; i < layout->GetFrameCount(); ++i) {
            Frame* frame = layout->GetFrame(i);
            const auto* spread = dynamic_cast<const Spread*>(frame->GetSpread());
            const CRect box = frame->GetWorldBBox();
            frames.push_back(std::to_string(spread ? spread->GetSpreadNumber() : -1) + ":" +
                             std::to_string(box.left) + "," + std::to_string(box.top));
        }
        return frames;
    }

    // Runs the import of the text as one step when the target is accepted;
    // the command, or null when it was refused.
    TextImportCmd* Import(Frame* target, const QByteArray& bytes, bool clipboard = false)
    {
        TextImportCmd* command = clipboard ? new TextClipboardImportCmd(&Doc(), &m_view.View())
                                           : new TextImportCmd(&Doc(), &m_view.View());
        Kernel::CPtr<TextImportCmd> kept(command);
        command->SetImport(Kernel::CPtr<Story::CCmdBaseImport>(new Story::CCmdBaseImport(bytes)), CString(u"notes.txt"));
        if (!command->SetTarget(target))
            return nullptr;
        {
            CmdTransaction transaction(&Doc(), command->GetDescription(0));
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        }
        m_kept.push_back(Kernel::CPtr<AutoFlowCmd>(command));
        return command;
    }

    static QByteArray Bytes(const CString& text) { return text.ToQString().toUtf8(); }

    Story::FixedMetricsFontProvider m_fonts;
    ViewHarness m_view;
    ScriptedApp m_app;
    ScriptedDialogs m_dialogs;
    InstalledFrameSizePrompt m_prompt;
    std::vector<Kernel::CPtr<AutoFlowCmd>> m_kept;

    const CRect m_small{36000, 36000, 36000 + 30 * kAdvance, 36000 + 2 * kLine};
};

// An empty frame that starts its own chain is offered; No passes it by,
// Yes connects it and the text goes on there.
TEST_F(AutoFlowCommandsTest, OfferedFramesAreConnectedOnYesOnly)
{
    Frame* text = AddFrame(0, m_small);
    text->SetText(Lines(6));
    Frame* passed = AddFrame(1, CRect(36000, 200000, 36000 + 30 * kAdvance, 200000 + 2 * kLine));
    Frame* taken = AddFrame(2, CRect(36000, 300000, 36000 + 30 * kAdvance, 300000 + 10 * kLine));
    m_app.Answers = {IDNO, IDYES};

    AutoFlowCmd* command = Flow(text);
    EXPECT_EQ(m_app.Shown, (std::vector<UINT>{5685, 5685}));
    EXPECT_EQ(passed->GetFrameLayout()->GetFrameCount(), 1);
    ASSERT_EQ(taken->GetFrameLayout(), text->GetFrameLayout());
    EXPECT_FALSE(text->GetFrameLayout()->IsOverflowed());
    EXPECT_EQ(m_dialogs.GetShown().size(), 0u) << "nothing new was made";
    EXPECT_EQ(command->GetCommandCount(), 1);
    EXPECT_EQ(Doc().GetSpreadCount(), 3);
}

// A frame holding text, or one further on in another chain, is no
// candidate: its page counts as a page with frames and is not offered.
TEST_F(AutoFlowCommandsTest, FramesThatAreNotCandidatesMakeThePageNoOffer)
{
    Doc().SetDocModel(std::make_unique<DocModelSingle>());
    Frame* text = AddFrame(0, m_small);
    text->SetText(Lines(6));
    AddFrame(1, m_small)->SetText(CString(u"busy"));
    Frame* head = AddFrame(0, CRect(300000, 400000, 500000, 460000));
    head->SetText(CString(u"head"));
    AddFrame(2, m_small, head->GetFrameLayout());

    Flow(text);
    EXPECT_TRUE(m_app.Shown.empty());
    text->GetFrameLayout()->ComposeClient(true);
    EXPECT_TRUE(text->GetFrameLayout()->IsOverflowed());
}

// Cancel ends the flow at once: the next frame is never offered and the
// document is as it was.
TEST_F(AutoFlowCommandsTest, CancelEndsTheFlowAndChangesNothing)
{
    Frame* text = AddFrame(0, m_small);
    text->SetText(Lines(6));
    AddFrame(1, m_small);
    AddFrame(2, m_small);
    const std::string before = DocumentDump::DumpDocument(Doc());
    m_app.Answers = {IDCANCEL};

    Flow(text);
    EXPECT_EQ(m_app.Shown, std::vector<UINT>{5685});
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
    EXPECT_EQ(m_dialogs.GetShown().size(), 0u);
}

// Pages without frames are offered by number; after the last one, new pages
// each with a frame take the rest. The frame-size question comes once, and
// one Undo takes every page, frame and connection away.
TEST_F(AutoFlowCommandsTest, NewPagesWithFramesTakeTheRestAsOneStep)
{
    Frame* text = AddFrame(0, m_small);
    text->SetText(Lines(150));
    const std::string before = DocumentDump::DumpDocument(Doc());
    m_app.Answers = {IDYES, IDNO};
    m_dialogs.AnswerOK([](QWidget& window) {
        window.findChild<QRadioButton*>(QString::number(AutoFlowFrameSizeDlg::IDC_PAGE_SIZE))->setChecked(true);
    });

    Flow(text);
    EXPECT_EQ(m_app.Shown, (std::vector<UINT>{5686, 5686}));
    EXPECT_EQ(m_app.Texts.front(), "AutoFlow into page 2?");
    EXPECT_EQ(m_dialogs.GetShown().size(), 1u) << "asked once for every new frame";
    EXPECT_EQ(m_dialogs.GetRemaining(), 0);
    FrameLayout* layout = text->GetFrameLayout();
    EXPECT_FALSE(layout->IsOverflowed());
    // 2 lines here, 66 on page 2 (page 3 refused), then new pages 4 and 5.
    EXPECT_EQ(Chain(layout), (std::vector<std::string>{"0:36000,36000", "1:0,0", "3:0,0", "4:0,0"}));
    EXPECT_EQ(Doc().GetSpreadCount(), 5);
    const std::string after = DocumentDump::DumpDocument(Doc());

    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
    EXPECT_EQ(Doc().GetSpreadCount(), 3);
    EXPECT_EQ(layout->GetFrameCount(), 1);
    ASSERT_TRUE(Doc().GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(Doc()));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// New frames copy the last frame's box when asked; a last frame that fills
// its page's margins asks nothing.
TEST_F(AutoFlowCommandsTest, TheFrameSizeQuestionIsLeftOutWhenTheFrameFillsTheMargins)
{
    struct Case
    {
        const char* name;
        CRect box;
        int dialogs;
        std::string second;
    } cases[] = {
        {"smaller frame", CRect(36000, 36000, 36000 + 30 * kAdvance, 36000 + 2 * kLine), 1, "3:36000,36000"},
        {"whole page", CRect(0, 0, kPageWidth, kPageHeight), 0, "3:0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame* text = AddFrame(0, c.box);
        text->SetText(Lines(c.box.Height() / kLine + 1));
        m_app.Answers = {IDNO, IDNO};
        if (c.dialogs)
            m_dialogs.AnswerOK();
        const size_t shownBefore = m_dialogs.GetShown().size();
        Flow(text);
        EXPECT_EQ(m_dialogs.GetShown().size() - shownBefore, size_t(c.dialogs));
        const std::vector<std::string> chain = Chain(text->GetFrameLayout());
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain[1], c.second);
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        m_app.Shown.clear();
    }
}

// A model that cannot add pages stops after the existing pages, the rest of
// the text left over.
TEST_F(AutoFlowCommandsTest, AModelThatCannotAddPagesStopsAfterTheLastPage)
{
    Frame* text = AddFrame(0, m_small);
    text->SetText(Lines(150));
    Doc().SetDocModel(std::make_unique<DocModelSingle>());
    m_app.Answers = {IDNO, IDNO};

    Flow(text);
    EXPECT_EQ(m_app.Shown, (std::vector<UINT>{5686, 5686}));
    EXPECT_EQ(Doc().GetSpreadCount(), 3);
    EXPECT_EQ(text->GetFrameLayout()->GetFrameCount(), 1);
    text->GetFrameLayout()->ComposeClient(true);
    EXPECT_TRUE(text->GetFrameLayout()->IsOverflowed());
    EXPECT_EQ(m_dialogs.GetShown().size(), 0u);
}

// An application setting for the length of one test.
class SettingScope
{
public:
    SettingScope(const char16_t* name, int value) : m_name(name)
    {
        GetAppAttributes()->Get(m_name, m_previous);
        GetAppAttributes()->Set(m_name, value);
    }
    ~SettingScope() { GetAppAttributes()->Set(m_name, m_previous); }

private:
    CString m_name;
    int m_previous = 0;
};

// With "Text Import Autoflow" 0 the text that does not fit stays in the
// frame's overflow and nothing is asked; 1 flows on without a question.
TEST_F(AutoFlowCommandsTest, TheAutoflowSettingDecidesWhetherAnImportFlowsOn)
{
    struct Case
    {
        int setting;
        std::vector<int> answers;
        std::vector<UINT> shown;
        bool overflowed;
    } cases[] = {
        {0, {}, {}, true},
        {2, {IDNO}, {5683}, true},
        {1, {IDNO, IDNO}, {5686, 5686}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        SettingScope autoflow(u"Text Import Autoflow", c.setting);
        Frame* target = AddFrame(0, m_small);
        m_app.Answers.assign(c.answers.begin(), c.answers.end());
        m_app.Shown.clear();
        if (c.setting == 1)
            m_dialogs.AnswerOK();
        ASSERT_NE(Import(target, Bytes(Lines(10))), nullptr);
        EXPECT_EQ(m_app.Shown, c.shown);
        EXPECT_EQ(target->GetStory(0)->GetParagraphCount(), 10);
        target->GetFrameLayout()->ComposeClient(true);
        EXPECT_EQ(target->GetFrameLayout()->IsOverflowed(), c.overflowed);
        EXPECT_EQ(target->GetFrameLayout()->GetFrameCount() > 1, !c.overflowed);
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_EQ(target->GetFrameLayout()->GetFrameCount(), 1);
        EXPECT_TRUE(target->GetStory(0)->IsClientEmpty());
        // No candidate for the next case's flow.
        target->SetText(CString(u"used"));
    }
}

// Without a target the import looks for an empty frame; a No is confirmed
// first, and No to the confirmation asks again.
TEST_F(AutoFlowCommandsTest, AnImportOffersEmptyFramesAndConfirmsANo)
{
    AddFrame(0, m_small)->SetText(CString(u"busy"));
    Frame* empty = AddFrame(1, m_small);
    m_app.Answers = {IDNO, IDNO, IDYES};
    TextImportCmd* command = Import(nullptr, Bytes(CString(u"short")), true);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(m_app.Shown, (std::vector<UINT>{5687, 5680, 5687}));
    EXPECT_EQ(command->GetDescription(0), CString(u"Text Paste"));
    EXPECT_EQ(empty->GetStory(0)->GetText(), CString(u"short"));
    EXPECT_EQ(command->GetSpreadIndex(), 1);
}

// A document that cannot get pages and has no usable frame is told so, and
// nothing changes.
TEST_F(AutoFlowCommandsTest, NoSuitablePagesChangesNothing)
{
    Doc().SetDocModel(std::make_unique<DocModelSingle>());
    for (int spread = 0; spread < 3; ++spread)
        AddFrame(spread, m_small)->SetText(CString(u"busy"));
    const std::string before = DocumentDump::DumpDocument(Doc());
    const int steps = Doc().GetCmdStack()->UndoSize();

    EXPECT_EQ(Import(nullptr, Bytes(Lines(3))), nullptr);
    EXPECT_EQ(m_app.Shown, std::vector<UINT>{5684});
    EXPECT_EQ(m_app.Texts.front().find("No Suitable Pages"), 0u);
    EXPECT_EQ(m_app.Texts.front().find("%="), std::string::npos) << "the placeholder is filled";
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// A link to an anchor that the text holds further on points, after the
// import, to the page where the anchor stands.
TEST_F(AutoFlowCommandsTest, ALinkToAnAnchorFurtherOnPointsToItsPage)
{
    Frame* first = AddFrame(0, m_small);
    Frame* later = AddFrame(2, CRect(0, 0, kPageWidth, kPageHeight), first->GetFrameLayout());
    Story::CStory* story = first->GetStory(0);
    story->SetText(CString(u"see the end\n") + Lines(5));
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor);
    link->SetString(CString(u"end"));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
    story->GetParagraph(0)->ApplyGlyphDelta(0, 3, delta);
    const int at = story->size() - 1;
    story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(u"end", 1)),
                                             story->GetState(at - 1).GetAttsPtr())});
    SettingScope autoflow(u"Text Import Autoflow", 0);

    ASSERT_NE(Import(first, Bytes(CString(u" and more"))), nullptr);
    const auto* repaired = dynamic_cast<const Story::CHyperLinkAtt*>(
        (*story->GetParagraph(0))[0].GetAtts()->Get(Story::GlyphAtt::HyperLink));
    ASSERT_NE(repaired, nullptr);
    EXPECT_EQ(repaired->GetAnchor().page, 2);
    EXPECT_EQ(repaired->GetAnchor().name, CString(u"end"));
    (void)later;
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    const auto* undone = dynamic_cast<const Story::CHyperLinkAtt*>(
        (*story->GetParagraph(0))[0].GetAtts()->Get(Story::GlyphAtt::HyperLink));
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->GetAnchor().page, -1);
}

// No usable frame, but pages can be added: after a Yes the text goes into a
// frame of its own on a new page, and one Undo takes both away.
TEST_F(AutoFlowCommandsTest, AnImportWithoutAFrameMakesANewPageAndFrame)
{
    for (int spread = 0; spread < 3; ++spread)
        AddFrame(spread, m_small)->SetText(CString(u"busy"));
    const std::string before = DocumentDump::DumpDocument(Doc());
    m_app.Answers = {IDYES};

    ASSERT_NE(Import(nullptr, Bytes(CString(u"fresh text"))), nullptr);
    EXPECT_EQ(m_app.Shown, std::vector<UINT>{5689});
    ASSERT_EQ(Doc().GetSpreadCount(), 4);
    Frame* made = nullptr;
    for (Tree* node = Doc().GetSpread(3)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        made = made ? made : dynamic_cast<Frame*>(node);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetStory(0)->GetText(), CString(u"fresh text"));
    EXPECT_EQ(made->GetWorldBBox(), Doc().GetSpread(3)->GetPage(0)->GetMarginRect());
    EXPECT_EQ(m_dialogs.GetShown().size(), 0u) << "no last frame to take the size from";

    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

} // namespace
