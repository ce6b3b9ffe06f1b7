/*
 * Connects a text tool to the view, the document and the text command helper. A command goes to
 * the helper first when the text selection has a position, and to SelectTool when the helper does
 * not take it; the helper reaches back through HelperOwner, which forwards to the tool. Activate
 * creates the helper, registers the tool for text notifications and gives the selection its root,
 * and Deactivate drops any preview and ends the registration. The uncompose listener is separate:
 * a derived tool starts and stops it, and the destructor stops it at the latest.
 */
#include "tools/text/BaseTextTool.h"

#include <QMenu>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "commands/CmdTransaction.h"
#include "platform/common/VCCmd.h"
#include "model/Selection.h"
#include "model/text/TextObject.h"
#include "model/visitors/BookmarkVisitor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/grids/CGridFontCell.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/mfc/DialogResults.h"
#include "model/BookmarkManager.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CUncomposeEvent.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "app/TextToolbarCombos.h"
#include "tools/text/TextObjectWebErrorAction.h"

IMPLEMENT_DYNAMIC(BaseTextTool, SelectTool)

namespace {

// Each id does two jobs: it names the string to load for the menu item, and it is stored in the
// action as its data.
constexpr UINT kApplyToFill = 34397;
constexpr UINT kApplyToHighlight = 34398;
constexpr UINT kApplyToLine = 34399;
constexpr UINT kApplyToText = 34402;

} // namespace

// The helper's owner on behalf of the tool.
class BaseTextTool::HelperOwner : public TextCmdHelperOwner
{
public:
    // Holds a plain reference, so it must not outlive the tool. The tool owns it through m_pOwner.
    explicit HelperOwner(BaseTextTool& tool) : m_tool(tool) {}

    Story::CSelection* GetSelection() override { return m_tool.GetTextSelectionOfView(); }
    DornelDoc* GetDocument() override
    {
        DornelView* view = m_tool.GetDornelView();
        return view ? view->GetDornelDoc() : nullptr;
    }
    CView* GetView() override { return m_tool.GetDornelView(); }
    bool HasObjectSelection() override { return m_tool.HasObjectSelection(); }
    void DeleteObjectSelection() override { m_tool.DeleteObjectSelection(); }
    CPoint GetRangeScreenPoint(const Story::CLogRange& range) override { return m_tool.GetRangeScreenPointOf(range); }
    void SetCaret(Story::CLayout* layout, const Story::CLayPos& pos) override
    {
        // A layout position without a place is passed on as null, which the tool's own SetCaret
        // takes as nothing to do. A derived tool may override that.
        if (!pos.HasPosition()) {
            m_tool.SetCaret(layout, nullptr);
            return;
        }
        // The tool gets the address of this local, so an override must not keep the pointer after
        // the call.
        const Story::CLogPos logical = pos.GetLogPos();
        m_tool.SetCaret(layout, &logical);
    }
    void SetUpdatingAttributes(bool updating) override { m_tool.SetUpdatingAttributes(updating); }
    void SetSelectingAll(bool selecting) override { m_tool.SetSelectingAll(selecting); }
    IDornelView* GetDornelView() override { return m_tool.GetDornelView(); }
    int AskAboutAnchorBookmarks() override { return m_tool.AskAboutAnchorBookmarks(); }
    void DeleteAnchorBookmarks(CmdTransaction& group) override { m_tool.DeleteAnchorBookmarks(group); }

private:
    BaseTextTool& m_tool;
};

BaseTextTool::BaseTextTool()
    : m_pOwner(std::make_unique<HelperOwner>(*this)),
      m_pCombos(std::make_unique<TextToolbarCombos>([this](UINT id, int code, CmdNotifyInfo& info) {
          // The boxes speak to the view, which offers it to this tool first.
          if (DornelView* view = GetDornelView())
              view->OnCmdMsg(id, code, &info);
          else
              OnCmdMsg(id, code, &info);
      }))
{
    // The notification's data is cast without a check, so whoever sends kFontGridChosen has to
    // pass the grid itself.
    GetMessageMap().OnNotify(kFontGrid, kFontGridChosen, [this](CmdNotifyInfo& info) {
        OnFontGridChosen(static_cast<VorelUiGdi::CGridCtrl*>(info.m_pData));
    });
}

void BaseTextTool::OnFontGridChosen(VorelUiGdi::CGridCtrl* grid)
{
    auto* cell = grid ? dynamic_cast<VorelUiGdi::CGridFontCell*>(grid->CellFromIndex(grid->GetCurrentItem()))
                      : nullptr;
    Story::CSelection* text = GetTextSelectionOfView();
    // Before the first Activate there is no helper, and a notification arriving then is ignored.
    if (!cell || !m_pCmdHelper || !text || !text->HasPosition())
        return;
    // The face as the 10-point font of it gives its set and pitch.
    const LOGFONT font = cell->GetPointFont();
    // The delta carries just the name, character set and pitch, so size, weight and other
    // formatting are not part of the change.
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, cell->GetFaceName());
    delta.Add(Story::GlyphInt::CharSet, int(font.lfCharSet));
    delta.Add(Story::GlyphInt::PitchAndFamily, int(font.lfPitchAndFamily));
    // Loaded on the first call and reused for later ones.
    static const CString description = LoadResString(kStrFont);
    // The selection's position is tested again after the command, because the caret is read next.
    m_pCmdHelper->ApplyGlyphDeltaCmd(&delta, description);
    // A frame published as a picture for its unsafe fonts is checked again.
    if (text->HasPosition())
        ClearTextObjectWebErrorAction(text->GetCaret(), kUnsafeFontAction);
}

// The listener's own destructor takes it off the router it is listed with.
BaseTextTool::~BaseTextTool()
{
    StopListening();
}

// The tool's address is the key under which it is listed. While that entry exists, a second call
// returns early and the first callback stays in force. Without a router nothing is listed, and a
// later call can try again.
void BaseTextTool::ListenForUncompose(std::function<void(Story::CLayout*)> onUncomposed)
{
    Story::CEventRouter* router = GetTextEventRouter();
    if (!router || router->IsListening(this, Story::EventType::Uncompose))
        return;
    // Kept so that StopListening reaches the same router even if the view or its document has
    // changed since.
    m_pRouter = router;
    router->AddListener<const Story::CUncomposeEvent>(
        Story::EventType::Uncompose, this,
        [onUncomposed = std::move(onUncomposed)](const Story::CUncomposeEvent* event) {
            onUncomposed(event->GetLayout());
        });
}

// Can be called repeatedly: the pointer is null after the first time, so the destructor may follow
// a Deactivate that has already stopped the listening.
void BaseTextTool::StopListening()
{
    if (m_pRouter)
        m_pRouter->RemoveListeners(this);
    m_pRouter = nullptr;
}

Story::CSelection* BaseTextTool::GetTextSelectionOfView() const
{
    DornelView* view = GetDornelView();
    return view ? view->GetTextSelection() : nullptr;
}

bool BaseTextTool::HasObjectSelection()
{
    return IsObjectLevel();
}

void BaseTextTool::DeleteObjectSelection()
{
    DeleteSelection();
}

// This version ignores the layout and relies on the position alone. The false argument matches the
// plain caret placement used elsewhere, without a position nothing moves.
void BaseTextTool::SetCaret(Story::CLayout*, const Story::CLogPos* position)
{
    if (!position)
        return;
    if (Story::CSelection* selection = GetTextSelectionOfView())
        selection->SetCaret(*position, false);
}

TextCmdHelperOwner* BaseTextTool::GetCmdHelperOwner() const
{
    return m_pOwner.get();
}

// The helper gets a raw pointer to the owner. That holds because m_pOwner is declared before
// m_pCmdHelper, so the helper is destroyed first.
std::unique_ptr<TextCmdHelper> BaseTextTool::CreateCmdHelper()
{
    return std::make_unique<TextCmdHelper>(m_pOwner.get());
}

// Works in two stages: collect the anchors in the selected range, then match them against the
// document's bookmarks. The result says whether a match was found, both when checking and when
// deleting.
bool BaseTextTool::CheckAnchorBookmarks(DornelDoc* document, Story::CSelection* selection, BookmarkVisitor* bookmarks,
                                        CmdTransaction* group, std::vector<Kernel::CPtr<VCCmd>>* commands,
                                        bool checkOnly)
{
    if (!document || !selection || !selection->HasPosition() || selection->IsEmpty())
        return false;
    GlyphAnchorVisitor anchors;
    anchors.CollectRange(selection->gbegin(), selection->gend());
    // Most deletions contain no anchors, so this exit saves a walk through the whole document.
    if (anchors.GetCount() == 0)
        return false;
    // Only links to anchors name them.
    constexpr int kAnchorLinks = 5;
    std::unique_ptr<BookmarkVisitor> own;
    if (!bookmarks) {
        own = std::make_unique<BookmarkVisitor>(kAnchorLinks);
        bookmarks = own.get();
    }
    // The entire document is visited, since a bookmark linking to an anchor is not part of the
    // selected text.
    bookmarks->VisitDocument(document);
    std::vector<Kernel::CPtr<VCCmd>> deletions;
    const bool found = TextObject::DeleteAnchorBookmarks(document, anchors, *bookmarks, deletions, checkOnly);
    if (checkOnly)
        return found;
    // The deletions have run as they were made.
    for (const Kernel::CPtr<VCCmd>& deletion : deletions) {
        if (group)
            group->AddDoneCmd(deletion);
        else if (commands)
            commands->push_back(deletion);
    }
    return found;
}

// The result is 0 for nothing to ask, 1 for yes and -1 for any other answer. With two bookmarks
// linking into the selection, one question is shown; No returns -1 and nothing has been changed,
// because the check ran with checkOnly set.
int BaseTextTool::AskAboutAnchorBookmarks()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // A document without bookmarks has nothing to lose.
    if (!document || !document->GetBookmarkRoot() || !document->GetBookmarkRoot()->GetFirstChild() ||
        !CheckAnchorBookmarks(document, GetTextSelectionOfView(), nullptr, nullptr, nullptr, true))
        return 0;
    return MessageBoxService::Show(kStrAnchorBookmarksDeleted, MB_YESNO | MB_ICONWARNING, view->GetWidget()) == IDYES
               ? 1
               : -1;
}

// Lists the bookmarks anew instead of reusing the earlier check. It has to run while the text is
// still selected, because the anchors are collected from the selection.
void BaseTextTool::DeleteAnchorBookmarks(CmdTransaction& group)
{
    DornelView* view = GetDornelView();
    CheckAnchorBookmarks(view ? view->GetDornelDoc() : nullptr, GetTextSelectionOfView(), nullptr, &group, nullptr,
                         false);
}

// A missing view, document or story root gives null, so callers test only the end result.
Story::CEventRouter* BaseTextTool::GetTextEventRouter() const
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    return root ? root->GetEventRouter() : nullptr;
}

CPoint BaseTextTool::GetRangeScreenPointOf(const Story::CLogRange&)
{
    return CPoint(-1, -1);
}

// A selection without a position keeps the helper out of it, and the command goes straight to
// SelectTool.
bool BaseTextTool::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    Story::CSelection* text = GetTextSelectionOfView();
    if (m_pCmdHelper && text && text->HasPosition() && m_pCmdHelper->OnCmdMsg(id, code, extra, info))
        return true;
    return SelectTool::OnCmdMsg(id, code, extra, info);
}

bool BaseTextTool::CreateContextControl(ContextControlCreate* record)
{
    // If no box could be made for a combo id, the request goes on to the base class as for other
    // ids.
    if (record && TextToolbarCombos::IsComboId(record->id))
        if (QAction* box = m_pCombos->CreateControl(record->id, record->bar)) {
            record->control = box;
            return true;
        }
    return SelectTool::CreateContextControl(record);
}

void BaseTextTool::OnContextControlRemoved(const ContextControlRemoved& control)
{
    // The combos are told first so that they can let go of their box; the base class hears of the
    // removal in either case.
    if (TextToolbarCombos::IsComboId(control.id))
        m_pCombos->OnControlRemoved(control.id);
    SelectTool::OnContextControlRemoved(control);
}

void BaseTextTool::Activate()
{
    // Made here and not in the constructor, where a virtual call would not reach a derived tool's
    // CreateCmdHelper. It is kept afterwards, so a second activation uses the same helper.
    if (!m_pCmdHelper)
        m_pCmdHelper = CreateCmdHelper();
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc()) {
            document->AddTextNotify(this);
            // A selection that already has a root keeps it; only a new one is tied to the
            // document's stories.
            if (Story::CSelection* text = view->GetTextSelection(); text && !text->GetRoot())
                text->SetRoot(document->GetStoryRoot());
        }
    SelectTool::Activate();
}

void BaseTextTool::Deactivate()
{
    // A preview is dropped first, while the tool is still registered with the document and hears
    // the resulting text changes.
    if (m_pCmdHelper)
        m_pCmdHelper->AbandonPreview();
    SelectTool::Deactivate();
    // Undoes the AddTextNotify of Activate, after the base class has finished, so the tool is
    // still notified during its deactivation.
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc())
            document->RemoveTextNotify(this);
}

// For a solid fill the menu begins with fill, text, line, highlight and the separator. For another
// kind, text and line are left out, giving fill, highlight and the separator.
void BaseTextTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    if (!menu || !fill)
        return;
    // Each goes in at the top, so the last added ends up first.
    auto insertAtTop = [menu](QAction* action) {
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        menu->insertAction(first, action);
    };
    // A string such as "Colours the line\nLine" gives the label "Line". One without a line break
    // is used whole, since the split then returns a single part.
    auto item = [menu](UINT id) {
        // The command's string is its prompt, then its menu text.
        auto* action = new QAction(LoadResString(id).ToQString().split(QLatin1Char('\n')).constLast(), menu);
        action->setData(QVariant::fromValue(id));
        return action;
    };
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    // Goes in before the items, so it ends up below them and divides them from what the menu
    // already held.
    insertAtTop(separator);
    insertAtTop(item(kApplyToHighlight));
    if (fill->GetKind() == VorelGDI::CFill::Kind::Solid) {
        insertAtTop(item(kApplyToLine));
        insertAtTop(item(kApplyToText));
    }
    insertAtTop(item(kApplyToFill));
}
