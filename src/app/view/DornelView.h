#pragma once

#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/ToolManager.h"
#include "app/cmdtargets/CmdTargetChain.h"
#include "app/tile/ITileView.h"
#include "dialogs/DialogContainer.h"
#include "text/commands/InsertSymbolDlgOwner.h"
#include "app/view/CViewRenderer.h"
#include "document/IDornelDocListener.h"
#include "model/IDornelView.h"
#include "settings/ISnapView.h"
#include "ui/RulerOwner.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/common/VCFraction.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/V2DScrollView32.h"

class DornelDoc;
class DornelDropTarget;
class DragBackdrop;
class DornelPrintPreviewView;
class HintManager;
class QContextMenuEvent;
class QMenu;
class LayerInfo;
class MessageClock;
class RulerMan;
class VCCmdStack;
namespace Story {
class CLayout;
} // namespace Story

// The window of a document frame that shows the site's pages and is the
// hub of page editing: it owns the page arrangement, the selection, the
// tools and the chain of command targets, and draws the pages into an
// off-screen bitmap that only re-renders what became invalid.
class FindReplaceDlgOwner;
class InsertSymbolDlg;

class DornelView : public V2DScrollView32,
                   public IDornelView,
                   public ITileView,
                   public IDornelDocListener,
                   public ISnapView,
                   public RulerOwner,
                   public DialogContainer,
                   public InsertSymbolDlgOwner
{
    DECLARE_DYNCREATE(DornelView)

public:
    DornelView();
    ~DornelView() override;

    DornelDoc* GetDornelDoc() const;

    // Added operations.
    virtual HintManager* GetHintManager() const;
    virtual CObject* GetLogoObject() const { return nullptr; }
    virtual bool ForwardToolQuery(UINT id, std::intptr_t lParam);
    virtual void EndPrintPreview() {}
    virtual void EndLogoPreview() {}
    // Print Preview (57609): shows the document's printer sheets in this
    // view's window in place of the view; a second one closes it.
    static constexpr UINT kPrintPreview = 57609;
    void OnFilePrintPreview();
    // The two ways back from a preview this view started: restoring the
    // view, and closing (the logo designer's way, which first hands the
    // preview's guides and canvas colour to its logo).
    void EndPrintPreviewRestore(DornelPrintPreviewView* preview);
    void EndPrintPreviewClose(DornelPrintPreviewView* preview);
    virtual void OnInitialLayout() {}
    virtual void InvalidateViewRect(const CRect& client);
    virtual void DiscardInvalidRegions();
    virtual void FlushPendingInvalidRects();

    // Creation and routing.
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    // The document's broadcast of a change.
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    // Not while the mouse is held over a selection with an object inline in text.
    bool IsIdle() const override;
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    // InsertSymbolDlgOwner: the symbol goes to the text commands as the
    // picker's notification; text takes one while an object is selected.
    IInsertSymbolDlg* GetInsertSymbolDlg() override;
    bool InsertSymbol(const ::InsertSymbol& symbol) override;
    bool CanInsertSymbol() override;
    VCFontMap* GetFontMap() override;
    // Null until the window is first asked for.
    InsertSymbolDlg* GetInsertSymbolWindow() const;
    // The targets of the chain; the second call creates nothing.
    void CreateCommandTargets();
    void AddCommandTarget(VCBaseCommandTarget* target);
    void DestroyCommandTargets();
    // The window is going: the targets, the tools' hold on the document
    // and the selection go before the document may close.
    void OnDestroy();
    const CmdTargetChain& GetCommandTargets() const { return m_targets; }
    bool IsActive() const { return m_bActive; }
    bool IsInitialUpdateDone() const { return m_bInitialUpdateDone; }
    // Whether a paint has drawn the pages yet.
    bool HasPainted() const { return m_bPainted; }

    // Tools.
    ToolManager& GetToolManager() { return m_toolManager; }
    void SetCurrentTool(Tool* tool, bool deactivateOld, bool activateNew);
    void SetCurrentToolByClass(const CRuntimeClass* toolClass, bool deactivateOld, bool activateNew) override;
    IColourSampler* GetColourSampler() const override;
    void ActivateCurrentTool(bool deactivateOld, bool activateNew);
    void SelectDefaultTool();
    void BeginToolUpdate();
    void EndToolUpdate();
    int GetToolUpdateCount() const { return m_nToolUpdateCount; }
    bool IsContextToolbarPending() const { return m_bContextToolbarPending; }
    void UpdateContextToolbar(Tool* tool, bool force);
    void RefreshStatusText();
    // The tool whose context toolbar was built last, in any view.
    static Tool* GetLastContextToolbarTool();
    static void ForgetContextToolbarTool(const Tool* tool);
    // Areas of the client that show a tip; the text is the part after the
    // last line feed, with every "|" dropped when asked.
    void AddToolTip(UINT id, const CString& text, const CRect& rect, bool removeBars);
    void RemoveToolTip(UINT id);
    void SetToolTipRect(UINT id, const CRect& rect);
    // The tip over the client point, empty where none is.
    QString GetToolTipAt(const CPoint& client) const;
    void SetViewTimer(UINT_PTR id, UINT milliseconds);
    void KillViewTimer(UINT_PTR id);
    void SuppressNoteCaret(bool on) { m_nNoteCaretSuppression += on ? 1 : -1; }
    bool IsNoteCaretSuppressed() const { return m_nNoteCaretSuppression > 0; }
    int GetToolAttributeContext() const { return m_nToolAttributeContext; }
    void SetToolAttributeContext(int context);
    BYTE& PointerToolFlag() { return m_nPointerToolFlag; }

    // The two display options of text, kept per view and in the registry;
    // a change redraws the view.
    void SetShowSpecialChars(bool on);
    void SetShowSpaces(bool on);
    bool IsShowSpecialChars() const { return m_bShowSpecial; }
    bool IsShowSpaces() const { return m_bShowSpaces; }
    // Lets the UI thread handle what is waiting for it (for the window, or
    // for all), one at a time, until nothing is left.
    static void RunPendingMessages(QWidget* window = nullptr);
    // The layout of the text the current tool edits, when that is a text
    // tool; null otherwise. Find and Replace starts from it.
    Story::CLayout* GetTextToolScope() const;

    // The design-template sub-document (DornelViewWizard.cpp): 31419 moves
    // the view to or from it, 31404 builds it from every page; both only in
    // wizard mode.
    static constexpr UINT ID_EDIT_WIZARD_DOCUMENT = 31419;
    static constexpr UINT ID_BUILD_WIZARD_DOCUMENT = 31404;
    void OnEditWizardDocument();
    void OnBuildWizardDocument();
    // The view shows another document now: a new selection, the targets
    // and the page arrangement on it, then the first hints and the default
    // tool.
    void ShowSwappedDocument();

    // Rulers: null when the view has none.
    RulerMan* GetRulerManager() const { return m_pRulerMan.get(); }
    CRect GetBorderSizes() const override;
    // The rulers' own menu at the screen point: units, lock and hide.
    void ShowRulerMenu(const QPoint& screen);
    // A choice of that menu.
    void OnRulerMenuCommand(UINT id);
    // The rulers follow the paper-to-client map and the current spread's
    // pages.
    void UpdateRulers();
    // RulerOwner: the origin goes into the snap grid; a double click on
    // the corner may take it to the selection; a guide asked for by a
    // ruler click follows the pointer from there.
    void OnRulerManLButtonUp(RulerMan* corner, UINT flags, int x, int y) override;
    void OnRulerManDblClk(RulerMan* corner, UINT flags, int x, int y) override;
    void OnRulerLButtonDown(Ruler* ruler, UINT flags, int x, int y) override;
    void OnRulerMouseMove(Ruler* ruler, UINT flags, int x, int y) override;
    void OnRulerLButtonUp(Ruler* ruler, UINT flags, int x, int y) override;

    // The zoom as an exact fraction: the larger of the tile engine's two.
    VCFraction GetZoomFraction() const;

    // Snapping state, from the settings.
    void SetSnapping(bool on);
    bool IsSnapping() const override;
    // Bits of the snap kinds the "Snap To ..." settings leave on; a
    // missing setting counts as the one read before it.
    int GetSnapMask() const override;
    CSize GetSnapDistance() const override;
    bool IsSnapInverted() const override;
    bool IsShiftDown() const override;
    Spread* GetSnapSpreadAt(const CPoint& paper) const override;
    CSize PixelsToPaper(const CSize& pixels) const override;
    bool AreGuidesVisible() const override;
    int GetShownBleed() const override;
    bool GetDocumentGrid(CPoint& origin, double& gap) const override;
    V2DLtGeneral GetSpreadPlacement(const Spread* spread) const override;
    Selection* GetSnapExclusions() const override { return m_pSelection.get(); }
    SnapGuideSink* GetSnapGuideSink() const override;

    // Points of recently selected objects (at most nine, each pair once),
    // for snapping.
    void RememberObjectPoint(DrawObject* object, const CPoint& point);
    // Each selected object's top-left corner, centre and bottom-right
    // corner, its older points forgotten first.
    void RememberSelectionPoints(const Selection& selection);
    void ForgetObjectPoints(const DrawObject* object);
    // The object's points through its world transform, oldest first.
    bool GetRememberedPoints(const DrawObject* object, std::vector<CPoint>& points) const override;
    std::vector<DrawObject*> GetRememberedObjects() const override;
    bool GetRulerMarkSpacing(double& horizontal, double& vertical) const override;

    // The wheel turned over the view, or over a window beside it.
    void OnMouseWheelDelta(UINT flags, const CPoint& client, int delta) override;

    // Drawing.
    VorelGDI::CScreenRC* GetRenderContext() override;
    VorelGDI::CScreenRC* GetScreenRC() const { return m_pRenderContext.get(); }
    // The whole paint of the client area's dirty part.
    void OnDraw(QPainter& painter, const QRegion& painted);
    void InvalidateRenderRect(const CRect& client, bool discardFirst, bool flag);
    void RedrawAll(bool discardFirst);
    // While a drag changes nothing but the object's own drawing, the view
    // keeps its drawing of what comes before the object and draws each
    // step over it. False when the drawing cannot be split there; any
    // other change, scroll or zoom lets it go.
    bool HoldDragBackdrop(DrawObject* object);
    void DropDragBackdrop();
    bool IsDragBackdropHeld() const;
    // For the renderer: draws the area over the backdrop held; false (the
    // area white again) to draw it as usual.
    bool DrawOverDragBackdrop(VorelGDI::CRenderContextStack& context);
    void InvalidateObject(DrawObject* object);
    void InvalidateObjects(CObject* objects);
    void InvalidateSpreadRect(Spread* spread, const CRect& rect);
    void InvalidateMasterRect(Spread* master, const CRect& rect);
    void InvalidateScrolledStrips(int dx, int dy);
    // What the bitmap sub-sampling work asks of the view (on the UI
    // thread): an object's picture changed; the document may save again.
    long OnInvalidateBitmapRect(DrawObject* object);
    long OnResumeSaves();
    void ResetRenderContextRect(bool recompute);
    void RecalcLayout();
    void ZoomToFit(bool fit);
    bool IsZoomedToFit() const;
    void ZoomToSpread(int pageNumber);
    void ApplyColourTransform(VorelGDI::CScreenRC& context);
    void ConfigureRenderContext(VorelGDI::CRenderContextStack& context);
    // Client pixels covered by the paper rectangle, widened to whole pixels.
    CRect PaperToClientRect(const CRect& paper) const;
    // The visible part of the paper.
    CRect GetVisiblePaperRect() const;
    // Whether the tile engine has laid the spreads out.
    bool HasLayout() const;
    // The map of paper units onto client pixels.
    V2DLtGeneral GetPaperToClient() const;

    // IDornelView.
    CRect DocToView(const CRect& rect) const override;
    Spread* GetCurrentSpread() const override;
    Selection* GetSelection() const override { return m_pSelection.get(); }
    TileEngine* GetTileEngine() const override { return m_pTileEngine; }
    Tool* GetCurrentTool() const override { return m_toolManager.GetCurrent(); }
    bool IsCurrentToolOfClass(const CRuntimeClass* toolClass) const override;
    int GetColourTarget() const override { return m_nColourTarget; }
    void BeginToolViewUpdate() override;
    void EndToolViewUpdate() override;
    void SetColourTarget(int target) override;
    // Selection changes (DornelViewSelection.cpp). Each works out on a copy
    // whether anything changes; only then, inside one tool-update bracket,
    // the tool is deactivated, the selection changed (objects of spreads
    // the view does not show are left out), the tool that edits the new
    // selection made current and activated, and hint 3 sent.
    // Whether the selection changed.
    bool SelectObject(DrawObject* object, bool replace) override;
    bool SelectObjects(const Selection& objects, bool clearFirst, bool toggle);
    // Whether anything was selected.
    bool ClearSelection(bool alternativeDeactivate);
    // Hint 5: objects leave the document (all of them for null).
    void DeselectRemoved(CObject* removed);
    CPoint ClientToPaper(const CPoint& client) const override { return V2DScrollView32::ClientToPaper(client); }
    void HitTest(Selection& hits, const CPoint& paperPoint) override;
    // Page navigation through the tile engine.
    int GetShownSpreadCount() const override;
    Spread* GetShownSpread(int index) const override;
    int GetCurrentSpreadIndex() const override;
    void SetCurrentSpreadIndex(int index) override;
    void GoToPageNumber(int pageNumber) override;
    bool ShowSpread(Spread* spread) override;
    int GetViewMode() const override;
    CRect GetVisibleRect() const override { return GetVisiblePaperRect(); }
    CPoint GetRulerOrigin() const override;
    void ZoomToRect(const CRect& rect, bool redraw) override;

    // ITileView.
    V2DScrollView32* GetScrollView() override { return this; }
    void RefreshPaper() override { RecalcLayout(); }
    // The whole page image is drawn again, not only shown again: another
    // spread may stand where the last one was.
    void InvalidateClient() override;
    Layer* GetPrimaryLayer(Spread* spread) override;
    Story::CSelection* GetTextSelection() override;
    // Input methods are offered while a text tool edits.
    void SetTextInputEnabled(bool enabled);
    const QString& GetPreedit() const { return m_preedit; }

    // The current layer (DornelViewLayers.cpp). The primary layer's
    // information: the first of the current spread's layers flagged
    // primary, null without one or without a spread.
    LayerInfo* GetPrimaryLayerInfo() const;
    // Makes the layer current: nothing (0) when nested in another call or
    // when the layer is not on the current spread; unless "Edit All Layers"
    // is on, the objects selected on the layer being left are deselected;
    // then hint 59. The layer flags are left to whoever handles the hint.
    int SetCurrentLayer(LayerInfo* info);
    // After the first update: a visible, unlocked primary layer stays;
    // otherwise the topmost visible and unlocked layer becomes current.
    void SelectInitialLayer();
    // Deselects the selected objects of that layer.
    void RemoveSelectedOnLayer(Layer* layer);
    // Hint 15: the pages start again from the current spread's last layer.
    void ResetToLastLayer();
    bool RunPageManager(int pageSet, bool masterMode) override;

    // What can be dragged onto the page; made with the first update.
    DornelDropTarget* GetDropTarget() const { return m_pDropTarget.get(); }

    // What the view rendered: for tests and benchmarks that check how much
    // a change draws again.
    const CViewRenderer& GetViewRenderer() const { return m_renderer; }
    CViewRenderer& GetViewRenderer() { return m_renderer; }

    // Context menus: the named menus every view registers, the menu of a
    // right click or the menu key at a screen point ((-1, -1) from the
    // keyboard), and one shown (the tool's, or the view's own for none).
    static void RegisterContextMenus();
    virtual void OnContextMenuAt(QWidget* window, const QPoint& screen);
    void ShowContextMenu(QMenu* menu, QPoint screen);
    // The named menu, built for this view; null when it cannot be.
    QMenu* GetDefaultContextMenu(const CString& name);
    // The context menu on screen now, else null.
    QMenu* GetShownContextMenu() const;

protected:
    // A print preview's set-up: the view listens to the document and has a
    // selection and a tile engine, its only command target; it has no
    // rulers.
    void InitForPreview(DornelDoc* document);
    void DeleteRulers();
    bool IsActiveFlag() const { return m_bActive; }
    void SetActiveFlag(bool active) { m_bActive = active; }
    void SetInitialUpdateDone() { m_bInitialUpdateDone = true; }

    void contextMenuEvent(QContextMenuEvent* event) override;
    // Qt input and painting, each handed on as the tools expect it.
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    // Tab and Shift+Tab are the tool's keys (the next cell, the next
    // object), so they never move the keyboard focus out of the view.
    bool focusNextPrevChild(bool) override { return false; }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // An input method composes at the caret of the text being edited: the
    // composition is shown over the text (never in it) until it is
    // committed to the tool.
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void DrawPreedit(QPainter& painter) const;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void RecalcScrollSize() override;

private:
    QPointer<QMenu> m_pShownMenu;
    // The tool's handlers of one kind of button event, by button.
    struct ButtonHandlers
    {
        void (Tool::*left)(UINT, const CPoint&);
        void (Tool::*right)(UINT, const CPoint&);
        void (Tool::*middle)(UINT, const CPoint&);
    };
    void RouteButton(QMouseEvent* event, const ButtonHandlers& handlers);
    void OnViewTimer(UINT_PTR id);
    bool BeginDraw();
    void DrawActive(QPainter& painter, const QRegion& painted);
    void DrawInactive(QPainter& painter, const QRegion& painted);
    void EndDrawCleanUp();
    // Moves the cached bitmap after the paper-to-client map changed:
    // whole-pixel shifts scroll it, anything else draws all again.
    bool FollowTransform();
    void OnTransformsChanged();
    void OnCancel();
    void InvalidateShownSpreadRect(Spread* spread, const CRect& rect);
    void GeneratedObjectUpdate();
    bool IsObjectOnShownSpread(DrawObject* object) const;
    void ApplySelectionChange(const std::function<void()>& change, bool forSelectionChange);
    void BroadcastSelectionChange(CObject* hintObject);
    void AutoselectLayer(bool onlyOnCurrentSpread);
    void OnSelectionHint(LONG hint, CObject* hintObject);
    void ReplaceRulersAndRenderContext();
    // The commands the view itself answers, after its tool and targets.
    void BuildViewMessageMap();
    void BuildWizardMessageMap();
    void CopyRulerOriginToGrid();
    // A ruler's point in the client area.
    CPoint RulerToClient(const Ruler* ruler, int x, int y) const;

    bool m_bNeedsLayout = true;
    bool m_bActive = false;
    bool m_bDrawing = false;
    bool m_bShowSpecial = false;
    bool m_bShowSpaces = false;
    TileEngine* m_pTileEngine = nullptr;
    // The engine, when the command-target chain did not make one.
    std::unique_ptr<TileEngine> m_pOwnTileEngine;
    CmdTargetChain m_targets;
    std::unique_ptr<Selection> m_pSelection;
    int m_nColourTarget = 0;
    // The tool a panel's run of live changes began with.
    Tool* m_pLiveChangeTool = nullptr;
    int m_nToolUpdateCount = 2;
    QString m_preedit;
    ToolManager m_toolManager;
    BYTE m_nPointerToolFlag = 0;
    int m_nNoteCaretSuppression = 0;
    bool m_bInitialUpdateDone = false;
    bool m_bContextToolbarPending = false;
    std::vector<CRect> m_pendingInvalidRects;
    // What the objects about to change covered (hint 6): drawn again once
    // they have changed (hint 7), since the screen may be painted between
    // the two and a removed object's area cannot be found afterwards.
    std::vector<CRect> m_changingRects;
    bool m_bCollectingChange = false;
    CRect m_zoomToFitRect;
    int m_nToolAttributeContext = 0;
    std::unique_ptr<VorelGDI::CScreenRC> m_pRenderContext;
    std::unique_ptr<RulerMan> m_pRulerMan;
    // A guide a ruler click added follows the pointer until release.
    bool m_bRulerGuideDrag = false;
    // The step held open for it.
    VCCmdStack* m_pRulerGuideStack = nullptr;
    CViewRenderer m_renderer;
    std::unique_ptr<DragBackdrop> m_pDragBackdrop;
    // The map the bitmap was drawn under.
    V2DLtGeneral m_renderedTransform;
    bool m_bHaveRenderedTransform = false;
    std::deque<std::pair<DrawObject*, CPoint>> m_rememberedPoints;
    std::map<UINT_PTR, std::pair<MessageClock*, int>> m_timers;
    std::map<UINT, std::pair<QString, CRect>> m_toolTips;
    QSize m_lastViewportSize;
    bool m_bPainted = false;
    // The document this view listens to.
    DornelDoc* m_pListenedDoc = nullptr;
    std::unique_ptr<DornelDropTarget> m_pDropTarget;
    // The view's Find and Replace dialog and its side of the engine.
    std::unique_ptr<FindReplaceDlgOwner> m_pFindOwner;
    // The view's Insert Symbol window: a child of the view's window, which
    // may go first at exit.
    QPointer<InsertSymbolDlg> m_pSymbolDlg;
};
