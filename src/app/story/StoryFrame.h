#pragma once

#include <QMainWindow>

#include <memory>

#include "platform/ui/CFrameWnd.h"
#include "text/commands/ITextToolbarCombo.h"

class DornelDoc;
class QLabel;
class QToolBar;
class StoryView;
class TextToolbarCombos;
class VUICommandBars;
namespace Story {
class CSelection;
class CStory;
} // namespace Story

// The story editor's window: a top-level frame with the menu bar of menu
// 1038, the Standard, Text and Story toolbars, a status bar and its one
// StoryView. It keeps its placement and toolbar layout between runs, shows
// the document's modified mark in its caption, and hands the story view
// its activation. One such window is open at a time.
class StoryFrame : public QMainWindow, public CFrameWnd
{
public:
    static constexpr UINT kResourceId = 1038;
    static constexpr const char16_t* kProfileName = u"Textora";
    static constexpr UINT kStrPlacement = 4977;
    static constexpr UINT kStandardBar = 59412;
    static constexpr UINT kTextBar = 59413;
    static constexpr UINT kStoryBar = 59414;
    static constexpr UINT kStatusBarId = 59393;
    static constexpr UINT ID_FINISH = 34104;

    StoryFrame(QWidget* parent = nullptr);
    ~StoryFrame() override;

    // Opens the editor on the document, or brings its window forward; a
    // window open on another document closes first. Null when the window
    // cannot be made.
    static StoryFrame* OpenStoryEditor(DornelDoc* document);
    // The story editor's window, or null.
    static StoryFrame* GetOpen();

    QWidget* GetWidget() override { return this; }
    DornelDoc* GetDornelDoc() const;
    StoryView* GetStoryView() const { return m_pView; }
    VUICommandBars* GetCommandBars() const { return m_pCommandBars; }
    // The style, font and size boxes of the Text bar, which the text
    // commands drive while the editor's commands run.
    ITextToolbarCombo::Finder GetComboFinder() const;
    // Passes both to the story view.
    void SetStory(Story::CStory* story, const Story::CSelection* selection);

    // The placement: the stored one when it is a window placement, else
    // the middle three quarters of the screen.
    void PlaceWindow();
    void SaveWindowState();
    // Menus, bars and status bar; -1 when a step failed.
    int OnCreate();

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    void OnUpdateFrameTitle(bool addToTitle) override;
    // Idle refresh of the bars' states and of the caption.
    void OnIdleUpdateCmdUI();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The Options dialog at the page shown last, the other main windows
    // waiting while it runs; its "apply to new" box means nothing here.
    void OnOptions();
    bool BuildCommandBars();
    // The Text bar: its boxes, then its buttons.
    bool FillTextBar(QToolBar& bar);
    // The active window is this one or one it owns.
    bool OwnsActiveWindow() const;
    // Undo and Redo drop their histories; the marks button its two states.
    bool AddDropDowns(QToolBar& standard, QToolBar& story);

    StoryView* m_pView = nullptr;
    VUICommandBars* m_pCommandBars = nullptr;
    std::unique_ptr<TextToolbarCombos> m_pCombos;
    QLabel* m_pCaps = nullptr;
    QLabel* m_pNum = nullptr;
    bool m_bClosed = false;
};
