#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/HintManager.h"
#include "platform/browser/IMessageTextTarget.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "app/CommandBarControlTable.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "platform/scan/CTwain.h"
#include "settings/WindowPlacement.h"

class CTessaryStatusBar;
struct CPrintPreviewState;
class DornelView;
class DNMdiClient;
class QAction;
class QMenu;
class QToolBar;
class VUICommandBars;
class UITabControlBar;
class ProgressHint;
class StatusBarProgressDisplay;
class QTimer;
class CCmdUI;
class CView;
class CXTPCommandBar;
class CXTPControl;
class MainFrameHintSite;
class TZDockTabManager;
class VCFontFolderWatch;

// The program's main window: menu bar and toolbars, status bar, the MDI
// client holding the document windows, the hint listeners' manager and the
// scanner connection.
class CMainFrame : public CMDIFrameWnd, public ContextToolbarSite, public VorelGDI::CTwain, public IMessageTextTarget
{
public:
    // A toolbar's own right-click list: the toolbars alone (the studio's
    // panes are no bars to switch there).
    QMenu* createPopupMenu() override;
    // The profile the toolbar layout is stored under.
    static constexpr const char16_t* kCommandBarsProfile = u"%=ProductName%";
    // The application attributes that keep the bars' two tooltip options.
    static constexpr const char16_t* kToolbarTooltipsAttribute = u"EnableToolbarTooltip";
    static constexpr const char16_t* kTooltipAcceleratorsAttribute = u"ShowTooltipAccelerators";
    // Bar ids of the toolbars.
    enum : UINT
    {
        kStandardBar = 100,
        kArrangeBar = 31528,
        kViewBar = 31523,
        kWebPropertiesBar = 31500,
        kToolsBar = 31529,
        kStandardObjectsBar = 59435,
        kWebObjectsBar = 59434,
        kContextBar = 31503,
        kTableBar = 59406,
    };
    static constexpr UINT kStatusBarId = 59393;
    static constexpr UINT kMenuBarResource = 101;
    // The Wizard Mode popup that wizard mode adds at the end of the bar.
    static constexpr UINT kWizardModeMenuResource = 1051;
    static constexpr UINT kContextMenuResource = 1049;

    CMainFrame();
    ~CMainFrame() override;

    // PreCreateWindow, then OnCreate; false when creation failed.
    bool LoadFrame(UINT resourceId);
    virtual bool PreCreateWindow();
    // 0, or -1 when a step failed.
    virtual int OnCreate();
    // Shows the window as the show command says.
    void ShowWindow(int cmdShow);

    // The stored "MainWindow" placement, exactly 44 bytes.
    bool ReadWindowPlacement(WINDOWPLACEMENT& placement) const;
    // The placement of the window now, and its storing as "MainWindow"
    // (skipped while minimised).
    WINDOWPLACEMENT GetWindowPlacement() const;
    void SaveWindowState();

    int BuildCommandBars();
    std::vector<UINT> GetWebObjectsButtons() const;
    // The bars' control table (CommandBarControlTable): the first record of
    // a command, and a flyout's popup toolbar.
    static const CommandBarControlTable::ControlRecord* FindControlRecord(UINT id);
    static const CommandBarControlTable::PopupToolbarRecord* FindPopupToolbar(UINT id);
    // What the bars ask of the frame: a control for a command (null: a
    // plain button), a control just made, and whether one is hidden.
    std::unique_ptr<CXTPControl> OnCreateControl(UINT id, CXTPCommandBar& bar, bool onToolbar);
    void OnControlCreated(CXTPControl& control, bool onToolbar);
    bool IsControlHidden(const CXTPControl& control) const;
    VUICommandBars* GetCommandBars() const { return m_pCommandBars; }
    QToolBar* GetContextToolbar() const;
    CTessaryStatusBar* GetMessageBar() const { return m_pStatusBar; }
    // A passing message (a browser's status text) in the message pane.
    void SetMessageText(const QString& text) override;
    HintManager& GetHintManager() { return m_hintManager; }
    // The studio's tabs; null before the window is made.
    TZDockTabManager* GetDockTabManager() const { return m_pDockTabManager.get(); }
    DNMdiClient* GetMdiClient() const { return m_pMdiClient; }
    int GetThemeIndex() const { return m_nTheme; }
    CDocument* GetActiveDoc() const;
    // The page view of the active site window, or null.
    DornelView* GetActiveDornelView() const;

    void OnUpdateFrameTitle(bool addToTitle) override;
    // The context bar's site: the tool whose bar is built makes or hears of
    // its controls.
    long OnBeforeCreateControl(ContextControlCreate& record) override;
    void OnAfterCreateControl(ContextControlCreate& record) override;

    // The document tab bar; null before the window is made.
    UITabControlBar* GetTabBar() const { return m_pTabBar; }
    // Rebuilds the tabs once the current event is done (windows came, went,
    // were activated or renamed).
    void RequestTabRebuild();
    // Runs the command once the current message is handled, as a posted
    // command message would.
    void PostCommand(UINT id);
    int GetDocumentWindowCount() const;
    // The window-tab commands: none, or the side the tabs dock on.
    static constexpr UINT kWindowTabsNone = 38560;
    static constexpr UINT kWindowTabsTop = 38561;
    static constexpr UINT kWindowTabsLeft = 38562;
    static constexpr UINT kWindowTabsBottom = 38563;
    static constexpr UINT kWindowTabsRight = 38564;
    // Every document window but the active one asked to close, each in its
    // own turn (so each asks about saving).
    static constexpr UINT kCloseAllButThis = 34336;
    void CloseAllButThis();
    // The window list: the commands of the listed windows, each activating
    // its view's window; an id not listed does nothing.
    static constexpr UINT kFirstWindowCommand = 38200;
    static constexpr UINT kLastWindowCommand = 38230;
    void SetWindowListEntry(UINT id, CView* view);
    void ClearWindowList() { m_windowList.clear(); }
    void OnWindowListCommand(UINT id);
    // Every site window in a list to pick one from.
    static constexpr UINT kMorePublications = 34842;
    void OnMorePublications();

    // Progress of long operations in the status bar: nested operations
    // share one control, which ends with the outer one; the position only
    // moves forward, except for a reset to 0.
    void BeginProgress(const ProgressHint& hint);
    void SetProgressRange(const ProgressHint& hint);
    void SetProgress(const ProgressHint& hint);
    void StepProgress();
    void EndProgress();
    int GetProgressNesting() const { return m_nProgressNesting; }
    // A picture started an adjustment on a worker: the progress shows the
    // oldest running adjustment's and ends with the last one.
    void BeginImageAdjustProgress();
    int GetImageAdjustCount() const { return m_nImageAdjustments; }
    bool IsStatusBarVisible() const;
    void ShowStatusBar(bool show);
    // Print preview on or off: the preview's own status bar in place of
    // the normal one, and the studio panels hidden while it shows.
    void OnSetPreviewMode(bool preview, CPrintPreviewState* state);
    bool IsInPreviewMode() const { return m_pPreviewState != nullptr; }
    CPrintPreviewState* GetPreviewState() const { return m_pPreviewState; }

    // The scanner connection's identity of the program, and a scanned
    // picture: it waits in the placing tool of the active site window.
    void GetTwainIdentity(VorelGDI::TW_IDENTITY& identity) const;
    void OnTwainImage(const QImage& image, const VorelGDI::TW_IMAGEINFO& info);
    static constexpr UINT kInsufficientMemory = 2335;
    static constexpr UINT kTwainFileName = 1900;

    // The session manager asks whether the session may end: not while a
    // dialog other than the start-up wizard is up, which message 3821 says
    // when mayAsk grants talking to the user. The answer is kept for
    // OnEndSession.
    bool OnQueryEndSession(const std::function<bool()>& mayAsk);
    // Only after an allowed ending: the start-up wizard ends, the open
    // sites are recorded for the next start and closed, the bars stored,
    // and the window closes.
    void OnEndSession(bool ending);
    static constexpr UINT kCannotEndSession = 3821;
    // The desktop's theme changed: the program's own look is set again
    // from "UI Theme" and the bars redrawn.
    void OnThemeChanged();
    // Fonts were installed or removed while the program runs: the font
    // lists, the fonts panel and the pages follow.
    void OnFontChange();

    // The idle refresh of toolbar states and captions.
    void OnIdleUpdateCmdUI();
    // The command prompt of the id, placeholders expanded.
    static CString GetMessageString(UINT id);

    // Where the saved normal rectangle goes; off every screen it moves to
    // the primary one (the stored value stays as it is).
    static QRect PlaceOnScreen(const RECT& normal);
    // A frame of its own (story editor, book window): the placement stored
    // under the value name when it is one, else an eighth in from the
    // screen's corner and three quarters of it in size.
    static void PlaceFrameWindow(QWidget& frame, const CString& valueName);
    // Unless it is minimised, its placement goes under the value name.
    static void SaveFrameWindowPlacement(const QWidget& frame, const CString& valueName);

protected:
    // The steps of OnCreate that can fail.
    virtual bool CreateFrame();
    virtual bool CreateMdiClient();
    virtual bool CreateStatusBar();
    virtual bool InitCommandBars();
    // The studio's tabs, arranged as the last run left them.
    void CreateStudio();
    bool OnClose() override;
    // "MainFrame" under the pointer, except over a toolbar (its own list
    // of bars) and in print preview.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    // CTwain
    void GetIdentity(VorelGDI::TW_IDENTITY& identity) override { GetTwainIdentity(identity); }
    void CopyImage(const QImage& image, const VorelGDI::TW_IMAGEINFO& info) override { OnTwainImage(image, info); }

private:
    // Each named toolbar's show/hide action, put before `before` (null: at the end).
    void InsertToolbarList(QMenu& menu, QAction* before);
    void OnAbout();
    void OnWindowTabs(UINT id);
    void OnUpdateWindowTabs(UINT id, CCmdUI* ui);
    void TileVertically();
    void OnImageAdjustTimer();

    HintManager m_hintManager;
    DNMdiClient* m_pMdiClient = nullptr;
    std::map<UINT, CView*> m_windowList;
    CTessaryStatusBar* m_pStatusBar = nullptr;
    CPrintPreviewState* m_pPreviewState = nullptr;
    bool m_bStudioShownBeforePreview = false;
    bool m_bEndSessionAllowed = false;
    VUICommandBars* m_pCommandBars = nullptr;
    UITabControlBar* m_pTabBar = nullptr;
    int m_nProgressNesting = 0;
    int m_nLastProgress = 0;
    int m_nImageAdjustments = 0;
    QTimer* m_pImageAdjustTimer = nullptr;
    bool m_bTabRebuildPending = false;
    bool m_bHavePlacement = false;
    WINDOWPLACEMENT m_placement;
    int m_nTheme = 3;
    // After the hint manager: the panels leave it as they go.
    std::unique_ptr<MainFrameHintSite> m_pHintSite;
    std::unique_ptr<StatusBarProgressDisplay> m_pProgressDisplay;
    std::unique_ptr<TZDockTabManager> m_pDockTabManager;
    std::unique_ptr<VCFontFolderWatch> m_pFontWatch;
};
