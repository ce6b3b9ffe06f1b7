#pragma once

#include <vector>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/common/VCUnit.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/TextCmdHelperOwner.h"

// A text tool in miniature: it owns a selection in one frame's story and
// a helper, offers the helper every command first and keeps a record of
// the commands that came through to its own handlers.
class TestTextOwner : public CCmdTarget, public TextCmdHelperOwner
{
public:
    explicit TestTextOwner(DornelDoc& document) : m_document(document), m_selection(&document.GetTextRoot()), m_helper(this)
    {
        GetMessageMap().OnCommandRange(1, 65535, [this](UINT id) { m_ownCommands.push_back(id); });
    }

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override
    {
        if (m_helper.OnCmdMsg(id, code, extra, info))
            return true;
        return CCmdTarget::OnCmdMsg(id, code, extra, info);
    }

    Story::CSelection* GetSelection() override { return m_bNoSelection ? nullptr : &m_selection; }
    DornelDoc* GetDocument() override { return &m_document; }
    CView* GetView() override { return nullptr; }
    bool HasObjectSelection() override { return m_bObjects; }
    void DeleteObjectSelection() override { ++m_nObjectDeletes; }
    CPoint GetRangeScreenPoint(const Story::CLogRange&) override { return CPoint(); }
    void SetCaret(Story::CLayout*, const Story::CLayPos&) override {}
    void SetUpdatingAttributes(bool updating) override { m_updating.push_back(updating); }
    void SetSelectingAll(bool selecting) override { m_selectingAll.push_back(selecting); }
    InsertSymbolDlgOwner* GetInsertSymbolDlgOwner() override { return m_pSymbolOwner; }

    // Runs the command through the owner's road; true when someone took it.
    bool Command(UINT id) { return OnCmdMsg(id, CN_COMMAND); }
    // The state an update leaves on the item.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }

    DornelDoc& m_document;
    Story::CSelection m_selection;
    TextCmdHelper m_helper;
    std::vector<UINT> m_ownCommands;
    std::vector<bool> m_updating;
    std::vector<bool> m_selectingAll;
    int m_nObjectDeletes = 0;
    bool m_bObjects = false;
    bool m_bNoSelection = false;
    InsertSymbolDlgOwner* m_pSymbolOwner = nullptr;
};

// One text frame on the fixture's first page with its own story, laid out
// with the fixed-metrics fonts, and a test owner editing it.
struct TextCmdDocument
{
    explicit TextCmdDocument(const char16_t* text = u"alpha beta gamma")
    {
        frame = new Frame;
        frame->SetLabel(u"T");
        frame->SetSize(CSize(400000, 200000));
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        frame->GetFrameLayout()->SetFontProvider(&fonts);
        fixture.Find(u"A")->InsertAfter(frame);
        frame->SetText(CString(text));
        frame->GetFrameLayout()->FullUpdate();
        owner = std::make_unique<TestTextOwner>(Doc());
    }
    DornelDoc& Doc() { return fixture.GetDocument(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    Story::CStory* Story() { return frame->GetStory(0); }
    // Selects from one offset of the first paragraph to another.
    void Select(int from, int to)
    {
        owner->m_selection.SetRange(Story::CLogPos(Story(), 0, from), Story::CLogPos(Story(), 0, to));
    }
    CString Text() { return Story()->GetText(); }

    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    Frame* frame = nullptr;
    std::unique_ptr<TestTextOwner> owner;
};

// The application's side of the text commands, recording what it is asked.
class RecordingServices : public ITextCmdServices
{
public:
    RecordingServices() { Set(this); }
    ~RecordingServices() override { Set(nullptr); }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    void SendMainWindowCommand(UINT id) override { mainCommands.push_back(id); }
    bool IsWizardMode() const override { return wizard; }
    void FocusView(CView*) override { ++viewFocused; }
    void AddRecentFont(const CString& face) override { fonts.push_back(face); }
    QMenu* LoadMenu(const CString&, VUICommandBars*) override { return nullptr; }
    void PutSuggestions(QMenu*, const std::vector<CString>&, UINT, VUICommandBars*) override {}

    std::vector<int> helpTopics;
    std::vector<UINT> mainCommands;
    std::vector<CString> fonts;
    int viewFocused = 0;
    bool wizard = false;
};
