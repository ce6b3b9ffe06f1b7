#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "app/cmdtargets/CmdTargetChain.h"
#include "dialogs/DialogContainer.h"
#include "document/IDornelDocListener.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/CView.h"
#include "text/commands/InsertSymbolDlgOwner.h"
#include "text/ui/ITextoraCtrlOwner.h"

class QMenu;
class DornelDoc;
class InsertSymbolDlg;
class QComboBox;
class StoryStyleNotePane;
class StoryStylePane;
class StoryViewFindOwner;
class TextCmdHelper;
class TextoraEditCtrl;
class TextoraNoteCtrl;
namespace Story {
class CLayout;
class CLayPos;
class CLogPos;
class CSelection;
class CStory;
} // namespace Story

// The story editor's view: one story of the site as flowing text in an
// edit control, with the style-name pane at its left. Edits reach the
// document's own stories and undo history at once. It routes the editor's
// commands (its command targets, then the text commands, then its own),
// hosts the editor's modeless dialogs and holds the story editor's
// keyboard context while it is active.
class StoryView : public QWidget,
                  public CView,
                  public DialogContainer,
                  public ITextoraCtrlOwner,
                  public IDornelDocListener,
                  public InsertSymbolDlgOwner
{
public:
    // Shared by every story view while the program runs.
    static constexpr int kDefaultStylePaneWidth = 145;
    static constexpr int kSplitterWidth = 5;
    static constexpr int kNoteHeaderHeight = 25;
    static constexpr int kStoryEditorContext = 3;
    static constexpr int kMainControl = 2;
    static int GetStylePaneWidthShared();
    static int GetNotePaneHeightShared();
    static constexpr int kNoteComboId = 11;
    static constexpr UINT kStrFootnotes = 2606;
    static constexpr UINT kStrEndnotes = 2320;

    StoryView(QWidget* parent = nullptr);
    ~StoryView() override;
    QWidget* GetWidget() override { return this; }
    // The right-click menu, for the caller to show (null outside a story
    // window); its items send their commands to this window.
    QMenu* MakeContextMenu();

    DornelDoc* GetDornelDoc() const;
    // Shows the story (its main story for a note), the selection mapped
    // onto the editor, or the caret at the start without one.
    void SetStory(Story::CStory* story, const Story::CSelection* selection);
    Story::CSelection* GetSelection() override;
    Story::CLayout* GetCurrentLayout() const;
    Story::CStory* GetCurrentStory() const;
    Story::CLayout* GetLayoutForStory(Story::CStory* story) const;
    void EnsureCaretOnScreen(const Story::CLayPos& position);
    bool GetScreenPosition(const Story::CLayPos& position, CPoint& top, CPoint& bottom) const;
    void MoveCaretTo(const Story::CLogPos& position);
    void SetCaret(Story::CLayout* layout, const Story::CLayPos& position);

    void SetZoom(double percent) override;
    void ApplyDisplayOptions();
    void OnControlTextAreaChanged(VuiStory::CBaseCtrl* control) override;
    DornelDoc* GetOwnerDocument() const override { return GetDornelDoc(); }
    void ShowStylePane(bool on);
    void ShowNotePane(bool on);
    void ActivateControl(int index);
    void SetStylePaneWidth(int pixels);
    void SetNotePaneHeight(int pixels);
    // The style splitter, in client pixels.
    QRect GetStyleSplitter() const;
    // The strip above the note pane, by which it is sized; empty while the
    // pane is not shown.
    QRect GetNoteSplitter() const;

    TextoraEditCtrl* GetMainControl() const { return m_pMain; }
    StoryStylePane* GetStylePane() const { return m_pStylePane; }
    // 0 footnotes, 1 endnotes.
    TextoraNoteCtrl* GetNoteControl(int type) const { return m_pNotes[type & 1]; }
    StoryStyleNotePane* GetNoteStylePane(int type) const { return m_pNotePanes[type & 1]; }
    QComboBox* GetNoteTypeCombo() const { return m_pNoteCombo; }
    // 0 or 1 a note control, 2 the main text.
    int GetCurrentControlIndex() const { return m_nCurrent; }
    int GetCurrentNoteType() const { return m_nNoteType; }
    // Whether the note area shows: wanted, and the story has notes.
    bool IsNotePaneShown() const;
    TextCmdHelper* GetTextCmdHelper() const { return m_pCmdHelper.get(); }
    const CmdTargetChain& GetCommandTargets() const { return m_targets; }
    // The view's Find and Replace: its dialog and what the engine asks.
    StoryViewFindOwner& GetFindOwner() const { return *m_pFindOwner; }
    bool IsActive() const { return m_bActive; }
    // The keyboard context the view took over; -1 while it holds none.
    int GetSavedShortcutContext() const { return m_nSavedContext; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    // InsertSymbolDlgOwner: the symbol goes to the text commands as the
    // picker's notification.
    IInsertSymbolDlg* GetInsertSymbolDlg() override;
    bool InsertSymbol(const ::InsertSymbol& symbol) override;
    VCFontMap* GetFontMap() override;
    // Null until the window is first asked for.
    InsertSymbolDlg* GetInsertSymbolWindow() const;
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    // Lets go of the story, the document and the targets; the options are
    // written to their file.
    void OnDestroy();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class TextOwner;
    // The Story and Zoom boxes of the frame's Story bar: their updates and
    // what the user does with them. False for another command.
    bool OnStoryBarControl(UINT id, int code, void* extra);
    void FocusText();
    VuiStory::CBaseCtrl* GetControl(int index) const;
    void LayoutPanes();
    void RefreshControls();
    void ListenToRoot(bool on);

    std::unique_ptr<TextOwner> m_pTextOwner;
    std::unique_ptr<TextCmdHelper> m_pCmdHelper;
    std::unique_ptr<StoryViewFindOwner> m_pFindOwner;
    // The view's Insert Symbol window; its parent window may go first.
    QPointer<InsertSymbolDlg> m_pSymbolDlg;
    std::unique_ptr<Story::CSelection> m_pSelection;
    CmdTargetChain m_targets;
    TextoraEditCtrl* m_pMain = nullptr;
    StoryStylePane* m_pStylePane = nullptr;
    TextoraNoteCtrl* m_pNotes[2] = {nullptr, nullptr};
    StoryStyleNotePane* m_pNotePanes[2] = {nullptr, nullptr};
    QComboBox* m_pNoteCombo = nullptr;
    int m_nCurrent = kMainControl;
    int m_nNoteType = 0;
    DornelDoc* m_pListened = nullptr;
    bool m_bActive = false;
    bool m_bDestroyed = false;
    int m_nDeactivating = 0;
    int m_nSavedContext = -1;
    int m_nDragMode = 0;
    QPoint m_pressPoint;
    QRect m_tracker;
    QRect m_trackerStart;
};
