#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/ITextTool.h"
#include "document/text/TextEngineNotify.h"
#include "platform/kernel/CPtr.h"
#include "tools/SelectTool.h"

class BookmarkVisitor;
class CmdTransaction;
class DornelDoc;
class TextCmdHelper;
class TextCmdHelperOwner;
class VCCmd;
class TextToolbarCombos;

namespace VorelUiGdi {
class CGridCtrl;
}

namespace Story {
class CEventRouter;
class CLayout;
class CLogPos;
class CLogRange;
} // namespace Story

// The base of every tool that edits text on the page. It owns the command
// helper that carries out the text commands, and offers it every command
// first while the view has a text selection; it listens to the text engine
// while it is the active tool and adds the text tools' items to the colour
// menu. The helper reaches the view's text through a small owner object of
// the tool's (the owner's operations share names with the tool's own).
class BaseTextTool : public SelectTool, public TextEngineNotify, public ITextTool
{
    DECLARE_DYNAMIC(BaseTextTool)

public:
    // The font grid and its notification of a face chosen.
    static constexpr UINT kFontGrid = 31018;
    // The site checker's "publish as a picture for unsafe fonts" bit.
    static constexpr DWORD kUnsafeFontAction = 1;
    static constexpr int kFontGridChosen = 1;
    static constexpr UINT kStrFont = 1595;
    static constexpr UINT kStrAnchorBookmarksDeleted = 5419;

    BaseTextTool();
    ~BaseTextTool() override;

    // The face of the grid's current cell goes onto the text selection as
    // one step "Font"; nothing without a current font cell.
    void OnFontGridChosen(VorelUiGdi::CGridCtrl* grid);

    virtual bool IsTextTool() const { return true; }
    // A new helper whose owner is this tool.
    virtual std::unique_ptr<TextCmdHelper> CreateCmdHelper();
    // What a command helper made by a derived tool is given.
    TextCmdHelperOwner* GetCmdHelperOwner() const;
    TextCmdHelper* GetCmdHelper() const { return m_pCmdHelper.get(); }
    TextCmdHelper* GetTextCmdHelper() const override { return m_pCmdHelper.get(); }
    // The layout being edited; null when none.
    virtual Story::CLayout* GetTextLayout() = 0;
    Story::CLayout* GetTextScope() override { return GetTextLayout(); }

    // The text owner's side: the view's text selection (null without one),
    // the framework's object mode and deletion, and the caret placed at a
    // position of a layout.
    Story::CSelection* GetTextSelectionOfView() const;
    bool HasObjectSelection();
    void DeleteObjectSelection();
    virtual void SetCaret(Story::CLayout* layout, const Story::CLogPos* position);
    virtual void SetUpdatingAttributes(bool) {}
    virtual void SetSelectingAll(bool) {}
    // Where on the screen a range lies, for popups; (-1, -1) for their
    // own place.
    virtual CPoint GetRangeScreenPointOf(const Story::CLogRange& range);

    // Before text that may hold named anchors is deleted: whether bookmarks
    // link to the anchors of the selection. Unless only checking, their
    // deletions run, in the group when one is given, else at once with
    // each appended to commands. The bookmarks are listed anew when no
    // visitor is given.
    static bool CheckAnchorBookmarks(DornelDoc* document, Story::CSelection* selection, BookmarkVisitor* bookmarks,
                                     CmdTransaction* group, std::vector<Kernel::CPtr<VCCmd>>* commands,
                                     bool checkOnly);

    // Before the selected text is deleted: when bookmarks link to named
    // anchors in it, asks whether they go with it (1) or stay, keeping the
    // text too (-1); 0 when none does. The deletion of the bookmarks then
    // runs in the group that the text deletion joins.
    int AskAboutAnchorBookmarks();
    void DeleteAnchorBookmarks(CmdTransaction& group);

    // The document's text event router; null without a document.
    Story::CEventRouter* GetTextEventRouter() const;

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    // The font, size and style boxes of the tool's context toolbar.
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlRemoved(const ContextControlRemoved& control) override;
    TextToolbarCombos& GetToolbarCombos() const { return *m_pCombos; }

    void Activate() override;
    void Deactivate() override;
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;

protected:
    // Tells the callback of each layout the engine throws away, listening
    // once however often asked; StopListening ends it.
    void ListenForUncompose(std::function<void(Story::CLayout*)> onUncomposed);
    void StopListening();

private:
    // The router listened to, kept until the listening ends.
    Kernel::CPtr<Story::CEventRouter> m_pRouter;
    class HelperOwner;
    std::unique_ptr<HelperOwner> m_pOwner;
    std::unique_ptr<TextCmdHelper> m_pCmdHelper;
    std::unique_ptr<TextToolbarCombos> m_pCombos;
};
