/*
 * Shows a document's spreads in a scrolling window and connects the current tool, the command
 * targets, the tile engine and the document. Commands go to the tool while the view is active,
 * then to the targets, then to the view's own map. Document changes arrive as numbered hints in
 * OnUpdate, which redraws and passes most of them on to the targets and the tool. OnInitialUpdate
 * builds the selection, targets and layout, and hints are ignored until then; OnDestroy takes
 * these apart. Snap settings are shared application attributes, while remembered snap points
 * belong to one view.
 */
#include "app/view/DornelView.h"
#include "app/view/ViewBoxes.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/page/PageManager.h"
#include "dialogs/resources/ResourceManSheet.h"
#include "document/web/HtmlPreviewManager.h"
#include "model/site/WebSiteDocPage.h"
#include "app/view/DornelDropTarget.h"
#include "app/view/DragBackdrop.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

#include "app/view/ITextInputClient.h"
#include "model/IColourSampler.h"
#include "model/SpreadRect.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <string_view>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "document/HintManager.h"
#include "model/CSnapGrid.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/CMemoryBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/VUIMouseWheel.h"
#include "settings/AppAttributesMgr.h"
#include "settings/SnapGuideSink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"
#include "document/MasterPageTranslate.h"

IMPLEMENT_DYNCREATE(DornelView, CCmdTarget)

using ViewBoxes::NormalisedBox;

namespace {

// Shared by all page views, because they fill the same context toolbar of the main frame. It does
// not own the tool, so it has to be cleared before that tool goes away.
Tool* g_pLastContextToolbarTool = nullptr;

// Remembered object points kept for snapping.
constexpr std::size_t kRememberedPoints = 9;

// The rulers' windows and their popup menu.
constexpr int kRulerWindowId = 100;
constexpr UINT kContextMenus = 1049;
constexpr int kRulerMenuPopup = 3;

// The first page is shown with its corner just past the rulers (the
// scroll position stands beside them), where a line of text at the
// page's top is seen.
void ShowPageBesideTheRulers(DornelView& view)
{
    Spread* spread = view.HasLayout() ? view.GetCurrentSpread() : nullptr;
    TileEngine* engine = view.GetTileEngine();
    if (!spread || !engine)
        return;
    const CRect pages = NormalisedBox(spread->GetPagesRect(), engine->GetSpreadTransform(spread));
    view.ScrollTo(CPoint(pages.left, pages.top), false);
}

} // namespace

DornelView::DornelView()
{
    RegisterContextMenus();
    m_pFindOwner = std::make_unique<FindReplaceDlgOwner>(*this);
    ReplaceRulersAndRenderContext();
    if (m_pRulerMan && m_pRulerMan->Create(viewport(), kRulerWindowId)) {
        m_pRulerMan->SetListener(this);
        // As event filter the view sees the events of the ruler windows before they do.
        for (QWidget* window : {static_cast<QWidget*>(m_pRulerMan.get()),
                                static_cast<QWidget*>(m_pRulerMan->GetHorizontalRuler()),
                                static_cast<QWidget*>(m_pRulerMan->GetVerticalRuler())})
            window->installEventFilter(this);
    }
    BuildViewMessageMap();
    // The menu manager is shared, so views made later find the name already registered.
    if (!VUIMenuMgr::Instance()->IsRegistered(CString(u"DornelRulers")))
        VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"DornelRulers"), kContextMenus, kRulerMenuPopup);
    m_bDrawing = false;
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (VCRegistry* settings = registry->GetRegistry(0)) {
            m_bShowSpecial = settings->GetBool(u"Settings", u"Show Chars Special", false);
            m_bShowSpaces = settings->GetBool(u"Settings", u"Show Chars Spaces", false);
        }
    m_nToolAttributeContext = 0;
    m_bContextToolbarPending = false;
    viewport()->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // The bitmap covers the whole area; nothing needs erasing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

DornelView::~DornelView()
{
    // The member is emptied before Close runs, so anything Close calls back into finds no open
    // stack.
    if (VCCmdStack* stack = std::exchange(m_pRulerGuideStack, nullptr))
        stack->Close();
    if (m_pRulerMan) {
        // The rulers must not call back into a view that is being torn down.
        m_pRulerMan->SetListener(nullptr);
        m_pRulerMan.reset();
    }
    // The timers run on the clock and their callbacks hold this view, so each has to be stopped
    // before it goes.
    for (const auto& [id, timer] : m_timers)
        timer.first->KillTimer(timer.second);
    m_timers.clear();
    m_pFindOwner.reset();
    // Deleting null does nothing, which covers a view whose dialog was never asked for.
    delete m_pSymbolDlg.data();
    if (DornelApp* app = DornelApp::Get())
        app->ReleaseTextView(this);
    if (m_pListenedDoc)
        m_pListenedDoc->RemoveListener(this);
    // OnDestroy may have done this already. A second run finds neither targets nor an engine, so
    // the tool is not deactivated twice.
    DestroyCommandTargets();
    // Null clears the record whichever tool it names, since that may be one of this view's and
    // would dangle. The next UpdateContextToolbar then builds the bar afresh.
    ForgetContextToolbarTool(nullptr);
    m_pSelection.reset();
    m_pRenderContext.reset();
    m_rememberedPoints.clear();
}

void DornelView::ReplaceRulersAndRenderContext()
{
    if (m_pRulerMan) {
        // This also runs when rulers already exist, and their settings are saved before the old
        // manager is dropped.
        if (SavesRulerSettings())
            m_pRulerMan->SaveSettings();
        m_pRulerMan->SetListener(nullptr);
        m_pRulerMan.reset();
    }
    m_pRulerMan = std::make_unique<RulerMan>();
    m_pRenderContext = std::make_unique<VorelGDI::CScreenRC>(1, true);
    m_pRenderContext->SetAllowFastBitmapBlend(true);
    // The plain Tool class becomes the current tool, so there is one to hand input to before a
    // real tool is chosen.
    Tool* base = m_toolManager.GetTool(RUNTIME_CLASS(Tool));
    m_toolManager.SetCurrent(base);
    m_toolManager.SetOverrideTool(base);
    m_toolManager.SetOverrideActive(false);
}

DornelDoc* DornelView::GetDornelDoc() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

HintManager* DornelView::GetHintManager() const
{
    DornelApp* app = DornelApp::Get();
    if (CMainFrame* frame = app ? app->GetMainFrame() : nullptr)
        return &frame->GetHintManager();
    return HintManager::GetMainFrameManager();
}

bool DornelView::ForwardToolQuery(UINT id, std::intptr_t lParam)
{
    Tool* tool = GetCurrentTool();
    return tool && tool->OnSysCommand(id, lParam);
}

// ---- Creation and routing ----

void DornelView::OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    OnUpdate(sender, hint, hintObject);
}

void DornelView::OnInitialUpdate()
{
    DornelDoc* document = GetDornelDoc();
    // The test keeps a second call from listening twice to one document, and a view given another
    // document stops listening to the old one.
    if (document && m_pListenedDoc != document) {
        if (m_pListenedDoc)
            m_pListenedDoc->RemoveListener(this);
        document->AddListener(this);
        m_pListenedDoc = document;
    }
    m_pSelection = std::make_unique<Selection>(document);
    m_pSelection->EnsureTextSelection();
    if (Tool* tool = GetCurrentTool())
        tool->Init(GetDocument(), this);
    // The tile engine comes into being here, so this has to precede the layout steps and the
    // scrolling to the first page.
    CreateCommandTargets();
    if (!m_pDropTarget) {
        m_pDropTarget = std::make_unique<DornelDropTarget>();
        m_pDropTarget->Register(this);
    }
    // 72,000 paper units make an inch, so one point is 1000 units.
    SetUnitsPerInch(72000);
    m_renderer.SetView(this);
    OnInitialLayout();
    RecalcLayout();
    ShowPageBesideTheRulers(*this);
    CView::OnInitialUpdate();
    // OnUpdate drops every hint until this is set, so it has to precede the four calls below. Of
    // these, 21 redraws everything, 20 gives the rulers the document's units and 58 rebuilds the
    // context toolbar; 78 has no case of its own but still reaches the targets and the tool.
    m_bInitialUpdateDone = true;
    OnUpdate(this, 21, nullptr);
    OnUpdate(this, 20, nullptr);
    OnUpdate(this, 58, nullptr);
    OnUpdate(this, 78, nullptr);
    SelectInitialLayer();
}

void DornelView::CreateCommandTargets()
{
    // Made once: a further call keeps the targets and the engine that exist.
    if (!m_targets.IsEmpty() || m_pTileEngine)
        return;
    const DornelApp* app = DornelApp::Get();
    const bool wizardMode = app && app->IsWizardMode();
    m_targets.CreateCommandTargets(CmdTargetChain::Kind::DocumentView, wizardMode, GetDocument(), this);
    // The engine is the chain's first target; made here only when the chain
    // could not make one.
    if (!m_targets.IsEmpty())
        m_pTileEngine = dynamic_cast<TileEngine*>(m_targets.GetAt(0));
    if (!m_pTileEngine) {
        // m_pTileEngine points either into the chain or to this engine. An engine made here is no
        // member of the chain, which is why OnCmdMsg and OnUpdate pass commands and hints to it
        // separately.
        m_pOwnTileEngine = std::make_unique<TileEngine>();
        m_pTileEngine = m_pOwnTileEngine.get();
        m_pTileEngine->SetOwner(GetDornelDoc(), this);
        m_pTileEngine->Init();
    }
}

void DornelView::OnDestroy()
{
    // Closing the last site leaves the context bar showing the pointer
    // tool's controls, so it stays meaningful with no document.
    bool onlyDocument = true;
    // One other frame on the same document is enough to make this false. Without a document or a
    // frame list it stays true.
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames(); frames && GetDocument()) {
        for (CFrameWnd* frame : frames->GetViewFrames(*GetDocument()))
            onlyDocument = onlyDocument && frame == GetParentFrame();
    }
    // The test is for this exact class, so closing a derived view such as the print preview leaves
    // the toolbar alone.
    if (GetRuntimeClass() == RUNTIME_CLASS(DornelView) && onlyDocument)
        if (const CRuntimeClass* selectTool = CRuntimeClass::FromName("SelectTool"))
            UpdateContextToolbar(m_toolManager.GetTool(selectTool), true);
    DestroyCommandTargets();
    // The resource list lets a closing document go.
    if (ResourceManSheet* sheet = ResourceManSheet::GetInstance(false); sheet && onlyDocument)
        sheet->OnDocumentClosed(GetDornelDoc());
    // Nothing may reach the document once it closes.
    if (m_pListenedDoc)
        m_pListenedDoc->RemoveListener(this);
    m_pListenedDoc = nullptr;
    // Hints that still arrive are ignored from here on, since the selection they would use goes
    // next.
    m_bInitialUpdateDone = false;
    m_pSelection.reset();
    m_renderer.SetView(nullptr);
}

void DornelView::AddCommandTarget(VCBaseCommandTarget* target)
{
    m_targets.AddCommandTarget(target, GetDocument(), this);
}

void DornelView::DestroyCommandTargets()
{
    // The tool is deactivated while the targets and the engine still exist, because it may need
    // them to finish.
    if (Tool* tool = GetCurrentTool(); tool && (!m_targets.IsEmpty() || m_pTileEngine))
        tool->Deactivate();
    m_targets.DestroyCommandTargets();
    // It may point into the chain just destroyed, so it is cleared at once.
    m_pTileEngine = nullptr;
    m_pOwnTileEngine.reset();
}

bool DornelView::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    bool handled = false;
    Tool* tool = GetCurrentTool();
    // An inactive view keeps its tool out of command routing, but its targets are still asked.
    if (tool && m_bActive)
        handled = tool->OnCmdMsg(id, code, extra, info);
    if (!handled)
        handled = m_targets.OnCmdMsg(id, code, extra, info);
    if (!handled && m_pOwnTileEngine)
        handled = m_pOwnTileEngine->OnCmdMsg(id, code, extra, info);
    // Then the view's own map and the document's.
    return handled || V2DScrollView32::OnCmdMsg(id, code, extra, info);
}

IInsertSymbolDlg* DornelView::GetInsertSymbolDlg()
{
    if (!m_pSymbolDlg) {
        m_pSymbolDlg = new InsertSymbolDlg(this, window());
        m_pSymbolDlg->InitDialog();
        // OnActivateView informs a dialog that already exists, so one made now has to be told the
        // current state itself.
        m_pSymbolDlg->OnViewActivated(m_bActive);
    }
    return m_pSymbolDlg.data();
}

InsertSymbolDlg* DornelView::GetInsertSymbolWindow() const
{
    return m_pSymbolDlg.data();
}

bool DornelView::InsertSymbol(const ::InsertSymbol& symbol)
{
    return OfferToCommands(*this, symbol);
}

bool DornelView::CanInsertSymbol()
{
    const Selection* selection = GetSelection();
    return selection && !selection->IsEmpty();
}

VCFontMap* DornelView::GetFontMap()
{
    const DornelDoc* document = GetDornelDoc();
    return document ? document->GetFontMap() : nullptr;
}

void DornelView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    V2DScrollView32::OnActivateView(activate, activated, deactivated);
    Tool* tool = GetCurrentTool();
    // No change of state: the tool refreshes its feedback and the rest is skipped, which keeps
    // BeginToolUpdate and EndToolUpdate balanced.
    if (activate == m_bActive) {
        if (tool)
            tool->RefreshFeedback();
        return;
    }
    if (activate) {
        // The page view's keys.
        VorelACC::SetContext(0);
        // A refusal stops here with m_bActive still false, so the next activation is tried in
        // full.
        if (DornelApp* app = DornelApp::Get(); app && !app->SetActiveTextView(this))
            return;
        m_bActive = true;
        m_pFindOwner->AttachFindDialog(true);
        if (ResourceManSheet* sheet = ResourceManSheet::GetInstance(false))
            sheet->SetDocument(GetDornelDoc(), this, false);
        if (m_pSymbolDlg)
            m_pSymbolDlg->OnViewActivated(true);
        ShowAll();
        ResetRenderContextRect(true);
        SetCurrentLayer(GetPrimaryLayerInfo());
        if (tool)
            EndToolUpdate();
    } else {
        HideAll();
        m_pFindOwner->AttachFindDialog(false);
        if (m_pSymbolDlg)
            m_pSymbolDlg->OnViewActivated(false);
        if (tool)
            BeginToolUpdate();
        if (m_pRulerMan)
            m_pRulerMan->HideMouseMarkers();
        // BeginToolUpdate raised the count, so a tool chosen while the view is inactive does not
        // touch the toolbar. This flag makes EndToolUpdate bring the bar up to date on return,
        // when another view's tool may be showing there.
        m_bContextToolbarPending = true;
        if (m_pRenderContext)
            m_pRenderContext->SetActive(false);
        // The preview, when it is activated next, shows this view's page.
        if (auto* document = dynamic_cast<DornelDoc*>(GetDocument()))
            if (HtmlPreviewManager* preview = document->GetHtmlPreviewManager()) {
                // A master spread has no site page, so null is remembered for it, as it is when no
                // spread is current.
                const Spread* spread = GetCurrentSpread();
                preview->RememberSelectedPage(spread && !spread->IsMasterSpread() ? document->FindSitePage(spread)
                                                                                  : nullptr);
            }
    }
    if (tool)
        tool->OnActivateView(activate, activated, deactivated);
    m_bActive = activate;
    if (m_pRenderContext && activate)
        m_pRenderContext->SetActive(true);
}

bool DornelView::IsCurrentToolOfClass(const CRuntimeClass* toolClass) const
{
    const Tool* tool = GetCurrentTool();
    return tool && tool->GetRuntimeClass() == toolClass;
}

Spread* DornelView::GetCurrentSpread() const
{
    // The engine is asked for a spread just when it has a model, so callers have to expect null
    // before the layout exists.
    return HasLayout() ? m_pTileEngine->GetCurrentSpread() : nullptr;
}

bool DornelView::HasLayout() const
{
    return m_pTileEngine && m_pTileEngine->GetModel();
}

CRect DornelView::DocToView(const CRect& rect) const
{
    return PaperToClientRect(rect);
}

void DornelView::HitTest(Selection& hits, const CPoint& paperPoint)
{
    if (HasLayout())
        m_pTileEngine->HitTest(hits, paperPoint, false, 0, 0);
}

Story::CSelection* DornelView::GetTextSelection()
{
    return m_pSelection ? m_pSelection->GetTextSelection() : nullptr;
}

bool DornelView::RunPageManager(int pageSet, bool masterMode)
{
    PageManager manager(pageSet, this, masterMode, this);
    return manager.DoModal() == IDOK;
}

void DornelView::SetColourTarget(int target)
{
    m_nColourTarget = target;
    // A null sender means that no view is left out, this one included. Hint 3 is handled as a
    // selection hint and reaches the tools as well.
    if (DornelDoc* document = GetDornelDoc())
        document->UpdateAllViews(nullptr, 3, m_pSelection.get());
}

void DornelView::BeginToolViewUpdate()
{
    // A bracket already open is kept, so calls do not nest: the first EndToolViewUpdate closes it
    // and further ones do nothing.
    if (m_pLiveChangeTool)
        return;
    m_pLiveChangeTool = GetCurrentTool();
    if (m_pLiveChangeTool)
        m_pLiveChangeTool->BeginViewUpdate();
}

void DornelView::EndToolViewUpdate()
{
    // The tool the run began with closes it, so that the bracket nests even
    // when another tool became current meanwhile.
    if (Tool* tool = std::exchange(m_pLiveChangeTool, nullptr))
        tool->EndViewUpdate();
}

void DornelView::SetToolAttributeContext(int context)
{
    m_nToolAttributeContext = context;
    if (DornelDoc* document = GetDornelDoc())
        document->UpdateAllViews(nullptr, 3, m_pSelection.get());
}

// ---- Tools ----

void DornelView::SetCurrentTool(Tool* tool, bool deactivateOld, bool activateNew)
{
    if (!tool)
        return;
    // The old tool is deactivated while it is still the current one, before the manager changes
    // over.
    if (Tool* old = GetCurrentTool(); old && deactivateOld)
        old->Deactivate();
    m_toolManager.SetCurrent(tool);
    // The override is pointed at the new tool and switched off, so that a temporary tool does not
    // outlast the change.
    m_toolManager.SetOverrideTool(tool);
    m_toolManager.SetOverrideActive(false);
    if (tool && activateNew) {
        tool->Init(GetDocument(), this);
        tool->Activate();
    }
    m_bContextToolbarPending = true;
    // During a tool update the toolbar waits; the pending flag has the last EndToolUpdate catch
    // up.
    if (m_nToolUpdateCount == 0)
        UpdateContextToolbar(GetCurrentTool(), false);
}

void DornelView::SetCurrentToolByClass(const CRuntimeClass* toolClass, bool deactivateOld, bool activateNew)
{
    // A class that cannot be made leaves the current tool as it is: the
    // view always has a tool to hand its input to.
    if (Tool* tool = m_toolManager.GetTool(toolClass))
        SetCurrentTool(tool, deactivateOld, activateNew);
}

IColourSampler* DornelView::GetColourSampler() const
{
    return dynamic_cast<IColourSampler*>(GetCurrentTool());
}

void DornelView::ActivateCurrentTool(bool deactivateOld, bool activateNew)
{
    SetCurrentTool(m_toolManager.GetCurrentTool(), deactivateOld, activateNew);
    // Coming back from a one-shot tool, the selection's own edit tool takes
    // over: a frame or text just placed takes typing at once.
    if (activateNew)
        if (Tool* tool = GetCurrentTool())
            tool->GetSelectionToolClass();
}

void DornelView::SelectDefaultTool()
{
    SetCurrentTool(m_toolManager.GetDefaultTool(), true, true);
}

void DornelView::BeginToolUpdate()
{
    // Calls nest and the outermost one hides the feedback. With two Begins and two Ends it is
    // hidden at the first Begin, refreshed at the first End with the count at 1, and shown again
    // at the second.
    if (++m_nToolUpdateCount == 1)
        if (Tool* tool = GetCurrentTool()) {
            viewport()->update();
            tool->HideFeedback();
        }
}

void DornelView::EndToolUpdate()
{
    // The count goes down even when there is no tool, so that the pairs stay matched.
    --m_nToolUpdateCount;
    Tool* tool = GetCurrentTool();
    if (!tool)
        return;
    if (m_nToolUpdateCount == 0) {
        viewport()->update();
        tool->ShowFeedback();
        if (m_bContextToolbarPending)
            UpdateContextToolbar(tool, false);
    } else {
        tool->RefreshFeedback();
    }
}

Tool* DornelView::GetLastContextToolbarTool()
{
    return g_pLastContextToolbarTool;
}

void DornelView::ForgetContextToolbarTool(const Tool* tool)
{
    // Null stands for whichever tool is recorded; otherwise the record goes just when it names
    // this tool.
    if (!tool || g_pLastContextToolbarTool == tool)
        g_pLastContextToolbarTool = nullptr;
}

void DornelView::UpdateContextToolbar(Tool* tool, bool force)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    QToolBar* bar = frame ? frame->GetContextToolbar() : nullptr;
    if (!bar)
        return;
    if (!tool)
        tool = GetCurrentTool();
    // The bar already shows this tool, so it is left as it is and the pending flag stays set.
    // Callers force the update when the tool is the same but its controls have to change.
    if (!force && tool == g_pLastContextToolbarTool)
        return;
    if (tool) {
        tool->RemoveContextToolbar();
        // The bar's site asks this tool for its own controls.
        g_pLastContextToolbarTool = tool;
        tool->BuildContextToolbar();
        tool->OnContextToolbarBuilt();
    }
    m_bContextToolbarPending = false;
    bar->update();
    // Without a tool the branch above is skipped, and null is recorded here.
    g_pLastContextToolbarTool = tool;
}

void DornelView::RefreshStatusText()
{
    Tool* tool = GetCurrentTool();
    CString text;
    if (tool)
        tool->GetStatusText(text);
    QString line = text.ToQString();
    // The part before the last line feed is for the status bar: "Click to draw\nRectangle" shows
    // "Click to draw". Text without a line feed is shown whole.
    const int feed = line.lastIndexOf(QLatin1Char('\n'));
    if (feed >= 0)
        line = line.left(feed);
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (CTessaryStatusBar* bar = frame ? frame->GetMessageBar() : nullptr)
        bar->showMessage(line);
}

void DornelView::AddToolTip(UINT id, const CString& text, const CRect& rect, bool removeBars)
{
    QString tip = text.ToQString();
    // The tip is the part after the last line feed, so "Click to draw\nRectangle" gives
    // "Rectangle". Without one lastIndexOf answers -1 and the whole text is kept.
    tip = tip.mid(tip.lastIndexOf(QLatin1Char('\n')) + 1);
    if (removeBars)
        tip.remove(QLatin1Char('|'));
    m_toolTips[id] = {tip, rect};
}

void DornelView::RemoveToolTip(UINT id)
{
    m_toolTips.erase(id);
}

void DornelView::SetToolTipRect(UINT id, const CRect& rect)
{
    // An id without a tip is ignored; nothing is added for it.
    if (auto found = m_toolTips.find(id); found != m_toolTips.end())
        found->second.second = rect;
}

QString DornelView::GetToolTipAt(const CPoint& client) const
{
    for (const auto& [id, tip] : m_toolTips)
        if (tip.second.PtInRect(client))
            return tip.first;
    return QString();
}

void DornelView::SetViewTimer(UINT_PTR id, UINT milliseconds)
{
    // The caller's id reaches the tool; the clock's own id stays here.
    KillViewTimer(id);
    // Each timer ends on the clock that started it.
    MessageClock& clock = MessageClock::Get();
    m_timers[id] = {&clock, clock.StartTimer(milliseconds, [this, id] { OnViewTimer(id); })};
}

void DornelView::KillViewTimer(UINT_PTR id)
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return;
    found->second.first->KillTimer(found->second.second);
    m_timers.erase(found);
}

void DornelView::OnViewTimer(UINT_PTR id)
{
    // The tool current when the timer fires gets the id, which need not be the tool that was
    // current when the timer was set.
    if (Tool* tool = GetCurrentTool())
        tool->OnTimer(id);
}

// ---- The view's own commands ----

namespace {

constexpr UINT kZoomPane = 35448;
constexpr UINT kEditLogo = 34257;
constexpr UINT kNoAction = 31309;
constexpr UINT kSelectAllOnLayer = 34788;
constexpr UINT kFindReplace = 34247;

} // namespace

void DornelView::BuildViewMessageMap()
{
    CMessageMap& map = GetMessageMap();
    // The zoom pane of the status bar shows the zoom; the command itself
    // does nothing.
    map.OnUpdate(kZoomPane, [](CCmdUI* ui) { ui->Enable(TRUE); });
    // Editing a logo belongs to the logo designer, which takes it from here.
    map.OnCommand(kEditLogo, [] {});
    map.OnUpdate(kEditLogo, [this](CCmdUI* ui) {
        // The name has to match exactly, so a view class derived from LogoView would not be ruled
        // out by this.
        const bool logoView = std::string_view(GetRuntimeClass()->m_lpszClassName) == "LogoView";
        ui->Enable(DornelApp::HasLogoWizard() && m_pSelection && !m_pSelection->IsEmpty() &&
                   !m_pSelection->HasGroupedOrInlineObjects() && !logoView);
    });
    // Handled, so enabled, though the view does nothing with them.
    map.OnCommand(kNoAction, [] {});
    map.OnCommand(kSelectAllOnLayer, [] {});
    // Find and Replace over the document's stories, once there is text.
    map.OnCommand(kPrintPreview, [this] { OnFilePrintPreview(); });
    map.OnUpdate(kPrintPreview, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() != nullptr); });
    BuildWizardMessageMap();
    map.OnCommand(kFindReplace, [this] { m_pFindOwner->ShowFindDialog(); });
    map.OnUpdate(kFindReplace, [this](CCmdUI* ui) {
        ui->Enable(FALSE);
        ui->Enable(m_pFindOwner->CanShowFindDialog());
    });
}

namespace {

// A display option of the view, kept in the registry too; false when it
// did not change.
bool StoreShowOption(bool& option, const char16_t* name, bool on)
{
    if (on == option)
        return false;
    option = on;
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (VCRegistry* settings = registry->GetRegistry(0))
            settings->Set(u"Settings", name, on ? 1 : 0);
    return true;
}

} // namespace

void DornelView::SetShowSpecialChars(bool on)
{
    if (StoreShowOption(m_bShowSpecial, u"Show Chars Special", on))
        RedrawAll(false);
}

void DornelView::SetShowSpaces(bool on)
{
    if (StoreShowOption(m_bShowSpaces, u"Show Chars Spaces", on))
        RedrawAll(false);
}

void DornelView::RunPendingMessages(QWidget* window)
{
    // Events already posted are handled; nothing new is waited for.
    if (window)
        QCoreApplication::sendPostedEvents(window);
    // This can run any waiting handler, so a caller has to expect that tools, selection or
    // documents have changed when it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- Update hints ----

namespace {

// Connector ends follow the objects a command changed before they are drawn.
void ValidateChangedLinks(CObject* hintObject)
{
    // The hint carries either one object or a whole selection. Anything else, null included, fails
    // both casts and is passed over.
    if (auto* object = dynamic_cast<DrawObject*>(hintObject)) {
        object->ValidateLinks(true);
    } else if (auto* selection = dynamic_cast<Selection*>(hintObject)) {
        for (int i = 0; i < selection->GetCount(); ++i) {
            if (DrawObject* changed = selection->GetAt(i))
                changed->ValidateLinks(true);
        }
    }
}

} // namespace

void DornelView::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    if (!m_bInitialUpdateDone)
        return;
    m_pFindOwner->OnDocumentUpdate(hint);
    if (m_pSymbolDlg)
        m_pSymbolDlg->OnDocumentHint(hint);
    Tool* tool = GetCurrentTool();
    // Done ahead of the switch, so that the areas invalidated there are those the connectors have
    // after they followed their objects.
    if (hint >= 6 && hint <= 9)
        ValidateChangedLinks(hintObject);
    switch (hint) {
    case 0:
    case 21:
    case 29:
        RedrawAll(false);
        break;
    case 1:
        DropDragBackdrop();
        RecalcLayout();
        break;
    case 6:
        // Hints 6 and 7 have to come in pairs: 6 announces a change and opens a tool update, 7
        // reports it done and closes it. What 6 collects is the area before the change, so that
        // both the old and the new place are redrawn.
        if (tool)
            BeginToolUpdate();
        m_bCollectingChange = true;
        InvalidateObjects(hintObject);
        m_bCollectingChange = false;
        break;
    case 7: {
        if (tool)
            EndToolUpdate();
        std::vector<CRect> changing;
        // Swapped out before use, so the list is already empty for the next change.
        changing.swap(m_changingRects);
        for (const CRect& rect : changing)
            InvalidateViewRect(rect);
        InvalidateObjects(hintObject);
        OnSelectionHint(hint, hintObject);
        // The export cache follows a change once the tool has let go.
        if (DornelDoc* document = GetDornelDoc(); document && hintObject && !(tool && tool->IsDragging()))
            document->UpdateExportCache(hintObject, nullptr);
        break;
    }
    case 8:
        InvalidateObject(dynamic_cast<DrawObject*>(hintObject));
        break;
    case 9:
        InvalidateObjects(hintObject);
        break;
    case 10:
        if (auto* area = dynamic_cast<ViewAreaHint*>(hintObject)) {
            // With a spread the rectangle is in that spread's coordinates; without one it is in
            // paper coordinates and is converted to the window's here.
            if (area->m_pSpread)
                InvalidateSpreadRect(area->m_pSpread, area->m_rect);
            else
                InvalidateViewRect(PaperToClientRect(area->m_rect));
        } else if (auto* changed = dynamic_cast<SpreadRect*>(hintObject); changed && changed->m_pSpread) {
            // The model's own form: text laid out again, an object's area.
            DropDragBackdrop();
            InvalidateSpreadRect(changed->m_pSpread, changed->m_Rect);
        }
        break;
    case 11:
    case 60:
    case 61:
        GeneratedObjectUpdate();
        break;
    case 12:
        // A document without master spreads has none to show, so the engine is put into its saved
        // mode before the objects are updated.
        if (DornelDoc* document = GetDornelDoc(); document && HasLayout() &&
                                                  document->GetMasterSpreads().GetSize() == 0)
            m_pTileEngine->SetTileMode(TileEngine::ModeSaved, 0);
        GeneratedObjectUpdate();
        break;
    case 14:
    case 58:
    case 65:
        // Forced, because the tool is usually the one already shown while its controls may be out
        // of date.
        UpdateContextToolbar(nullptr, true);
        GeneratedObjectUpdate();
        break;
    case 3:
    case 4:
    case 5:
    case 15:
    case 57:
        OnSelectionHint(hint, hintObject);
        break;
    case 18:
        DropDragBackdrop();
        // Limited to the active view, so that two views of one document do not both run this on
        // the same objects.
        if (m_bActive && HasLayout()) {
            auto* selection = dynamic_cast<Selection*>(hintObject);
            m_pTileEngine->RehomeObjects(selection ? selection : m_pSelection.get());
        }
        break;
    case 35:
        if (HasLayout())
            m_pTileEngine->LeaveSpread();
        break;
    case 39:
        if (auto* selection = dynamic_cast<Selection*>(hintObject))
            selection->InvalidatePreviews();
        break;
    case 20:
        if (const DornelDoc* document = GetDornelDoc(); document && m_pRulerMan)
            m_pRulerMan->SetUnits(document->GetDefaultUnits());
        break;
    default:
        break;
    }
    UpdateRulers();
    // A full redraw ends here: hint 0 does not reach the targets, the tool or the hint manager.
    if (hint == 0)
        return;
    m_targets.OnUpdate(sender, hint, hintObject);
    if (m_pOwnTileEngine)
        m_pOwnTileEngine->OnUpdate(sender, hint, hintObject);
    if (tool)
        tool->OnUpdate(sender, hint, hintObject);
    if (HintManager* manager = GetHintManager())
        manager->BroadcastHint(int(hint), hintObject);
}

// ---- Snapping ----

namespace {

bool SnapSetting(const char16_t* key, bool& shared)
{
    // A missing setting leaves the shared value as the one before left it.
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(key), shared);
    return shared;
}

} // namespace

VCFraction DornelView::GetZoomFraction() const
{
    if (m_pTileEngine) {
        const VCFraction& x = m_pTileEngine->GetZoomX();
        const VCFraction& y = m_pTileEngine->GetZoomY();
        // The larger zoom of the two axes is returned. Cross-multiplying in 64 bits avoids both
        // rounding and overflow: 3/2 against 4/3 compares 9 with 8, so x is taken. The positive
        // denominators keep the direction of the comparison.
        if (x.m_nDenominator > 0 && y.m_nDenominator > 0)
            return (long long)x.m_nNumerator * y.m_nDenominator >= (long long)y.m_nNumerator * x.m_nDenominator ? x
                                                                                                                  : y;
    }
    // Without usable fractions the factor is rounded to thousandths: 0.6667 becomes 667/1000.
    return VCFraction(int(std::lround(GetZoomFactor() * 1000)), 1000);
}

void DornelView::SetSnapping(bool on)
{
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(CString(u"Snapping"), on);
}

bool DornelView::IsSnapping() const
{
    bool on = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Snapping"), on);
    return on;
}

int DornelView::GetSnapMask() const
{
    // Each setting that is off clears its bits. With all of them on, 0x3EFF loses 0x1900 at the
    // end and 0x26FF remains; with guides and layout guides off as well, 0x005 and 0x00A go too,
    // which leaves 0x26F0.
    int mask = 0x3EFF;
    // One variable runs through all the tests, so their order matters: an absent setting repeats
    // the answer of the test before it, and an absent first one counts as on.
    bool shared = true;
    if (!SnapSetting(u"Snap To Pages", shared))
        mask &= ~0x020;
    if (!SnapSetting(u"Snap To Margins", shared))
        mask &= ~0x040;
    if (!SnapSetting(u"Snap To Grid", shared))
        mask &= ~0x010;
    if (!SnapSetting(u"Snap To Guides", shared))
        mask &= ~0x005;
    if (!SnapSetting(u"Snap To Layout Guides", shared))
        mask &= ~0x00A;
    if (!SnapSetting(u"Snap To Pixel Grid", shared))
        mask &= ~0x080;
    if (!SnapSetting(u"Snap To Ruler Marks", shared))
        mask &= ~0x200;
    if (!SnapSetting(u"Snap To Objects", shared))
        mask &= ~0x400;
    // Page centres and margin centres never come from the settings.
    return mask & ~0x1900;
}

CSize DornelView::GetSnapDistance() const
{
    const DornelDoc* document = GetDornelDoc();
    // The distance is fixed in screen pixels, so it covers less paper the further the view is
    // zoomed in.
    const int pixels = document ? document->GetSnappingDistance() : 5;
    return V2DScrollView32::ClientToPaper(CSize(pixels, pixels));
}

bool DornelView::AreGuidesVisible() const
{
    bool visible = true;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Guides Visible"), visible);
    return visible;
}

int DornelView::GetShownBleed() const
{
    DornelDoc* document = GetDornelDoc();
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    // A bleed that is not shown counts as 0, just as when there is no document model.
    return model && TileEngine::ShowBleed() ? int(model->GetLayout().m_Bleed) : 0;
}

bool DornelView::GetDocumentGrid(CPoint& origin, double& gap) const
{
    const DornelDoc* document = GetDornelDoc();
    const CSnapGrid* grid = document ? document->GetSnapGrid() : nullptr;
    if (!grid)
        return false;
    // The origin and gap are filled in even for a hidden grid, where the answer is false. Without
    // a grid they are left untouched.
    origin = grid->m_origin;
    gap = grid->m_dGap;
    return grid->m_bVisible;
}

bool DornelView::IsSnapInverted() const
{
    // GetKeyState sets the top bit while a key is down, which makes the result negative. This is
    // the Alt key.
    return GetKeyState(VK_MENU) < 0;
}

bool DornelView::IsShiftDown() const
{
    return GetKeyState(VK_SHIFT) < 0;
}

Spread* DornelView::GetSnapSpreadAt(const CPoint& paper) const
{
    return m_pTileEngine ? m_pTileEngine->GetSpreadAtPoint(paper) : nullptr;
}

CSize DornelView::PixelsToPaper(const CSize& pixels) const
{
    return V2DScrollView32::ClientToPaper(pixels);
}

V2DLtGeneral DornelView::GetSpreadPlacement(const Spread* spread) const
{
    return m_pTileEngine ? m_pTileEngine->GetSpreadTransform(spread) : V2DLtGeneral();
}

SnapGuideSink* DornelView::GetSnapGuideSink() const
{
    // Null when the current tool does not implement the interface, so callers have to test for it.
    return dynamic_cast<SnapGuideSink*>(GetCurrentTool());
}

void DornelView::RememberObjectPoint(DrawObject* object, const CPoint& point)
{
    // A repeated point is not moved to the new end of the list; it keeps its age and is dropped in
    // its old turn.
    for (const auto& [held, at] : m_rememberedPoints)
        if (held == object && at == point)
            return;
    m_rememberedPoints.emplace_back(object, point);
    // The oldest point leaves first: with nine held, a tenth pushes out the first.
    while (m_rememberedPoints.size() > kRememberedPoints)
        m_rememberedPoints.pop_front();
}

void DornelView::RememberSelectionPoints(const Selection& selection)
{
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        if (!object)
            continue;
        // The object may have moved or changed size, so its old points go before new ones are
        // taken. This also makes its points the newest in the list.
        ForgetObjectPoints(object);
        // An object out of the document (an undone insertion) may be
        // deleted while its points would still be offered.
        if (!object->GetParent())
            continue;
        // Two opposite corners and the centre are kept: a box from 0,0 to 100,60 gives 0,0 then
        // 50,30 then 100,60. At three points each, the list has room for the last three objects.
        const CRect box = object->GetBBox(true);
        RememberObjectPoint(object, CPoint(box.left, box.top));
        RememberObjectPoint(object, CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
        RememberObjectPoint(object, CPoint(box.right, box.bottom));
    }
}

void DornelView::ForgetObjectPoints(const DrawObject* object)
{
    // The list holds plain pointers, so an object's entries have to be removed before the object
    // is deleted.
    std::erase_if(m_rememberedPoints, [object](const auto& entry) { return entry.first == object; });
}

bool DornelView::GetRememberedPoints(const DrawObject* object, std::vector<CPoint>& points) const
{
    // The points are added to what the vector already holds, so the answer compares sizes instead
    // of testing for an empty vector.
    const std::size_t before = points.size();
    for (const auto& [held, at] : m_rememberedPoints)
        if (held == object) {
            POINT mapped = at;
            // Points are mapped by the transform the object has now, not the one it had when they
            // were remembered.
            object->GetWorldTransform().ApplyTo(mapped);
            points.emplace_back(mapped.x, mapped.y);
        }
    return points.size() > before;
}

std::vector<DrawObject*> DornelView::GetRememberedObjects() const
{
    std::vector<DrawObject*> objects;
    // Each object appears once, placed by its oldest remembered point. The linear search costs
    // little, as the list holds at most nine entries.
    for (const auto& entry : m_rememberedPoints)
        if (std::find(objects.begin(), objects.end(), entry.first) == objects.end())
            objects.push_back(entry.first);
    return objects;
}

bool DornelView::GetRulerMarkSpacing(double& horizontal, double& vertical) const
{
    const RulerMan* rulers = GetRulerManager();
    // Hidden rulers offer no marks to snap to. Both spacings are then left as the caller set them.
    if (!rulers || !rulers->IsShown() || !rulers->GetHorizontalRuler() || !rulers->GetVerticalRuler())
        return false;
    horizontal = rulers->GetHorizontalRuler()->GetFinestTickSpacing();
    vertical = rulers->GetVerticalRuler()->GetFinestTickSpacing();
    return true;
}
