#include "app/view/DornelView.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/page/PageManager.h"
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
#include "platform/ui/VUIAcceleratorKeys.h"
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
#include "platform/ui/KeyState.h"
#include "platform/ui/VUIMouseWheel.h"
#include "settings/AppAttributesMgr.h"
#include "settings/SnapGuideSink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/CommandIcons.h"
#include "platform/ui/VUIMenuMgr.h"
#include "platform/ui/VUIMenuResource.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"
#include "document/MasterPageTranslate.h"

IMPLEMENT_DYNCREATE(DornelView, CCmdTarget)

namespace {

Tool* g_pLastContextToolbarTool = nullptr;

// The system's next-window command.
constexpr UINT kNextWindowCommand = 61504;


// Remembered object points kept for snapping.
constexpr std::size_t kRememberedPoints = 9;

CRect ClientRectOf(const QWidget* viewport)
{
    return CRect(0, 0, viewport->width(), viewport->height());
}

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect FromQRect(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

// The rulers' windows and their popup menu.
constexpr int kRulerWindowId = 100;
constexpr UINT kContextMenus = 1049;
constexpr int kRulerMenuPopup = 3;
constexpr UINT kHideRulers = 34002;
constexpr UINT kLockRulers = 34003;
constexpr UINT kUnitCommandBase = 51000;
// The units the ruler menu offers, in its order.
constexpr int kRulerMenuUnits[] = {VCUnit::Inches, VCUnit::Centimetres, VCUnit::Millimetres, VCUnit::Points,
                                   VCUnit::Pixels};
// A document whose unit is fixed shows it in pixels.
constexpr int kFixedUnitDocMode = 1;

CRect NormalisedBox(const CRect& box, const V2DLtGeneral& transform)
{
    CRect mapped = box;
    mapped.NormalizeRect();
    transform.ApplyTo(mapped);
    mapped.NormalizeRect();
    return mapped;
}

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
        for (QWidget* window : {static_cast<QWidget*>(m_pRulerMan.get()),
                                static_cast<QWidget*>(m_pRulerMan->GetHorizontalRuler()),
                                static_cast<QWidget*>(m_pRulerMan->GetVerticalRuler())})
            window->installEventFilter(this);
    }
    BuildViewMessageMap();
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
    if (VCCmdStack* stack = std::exchange(m_pRulerGuideStack, nullptr))
        stack->Close();
    if (m_pRulerMan) {
        m_pRulerMan->SetListener(nullptr);
        m_pRulerMan.reset();
    }
    for (const auto& [id, timer] : m_timers)
        timer.first->KillTimer(timer.second);
    m_timers.clear();
    m_pFindOwner.reset();
    delete m_pSymbolDlg.data();
    if (DornelApp* app = DornelApp::Get())
        app->ReleaseTextView(this);
    if (m_pListenedDoc)
        m_pListenedDoc->RemoveListener(this);
    DestroyCommandTargets();
    ForgetContextToolbarTool(nullptr);
    m_pSelection.reset();
    m_pRenderContext.reset();
    m_rememberedPoints.clear();
}

void DornelView::ReplaceRulersAndRenderContext()
{
    if (m_pRulerMan) {
        if (SavesRulerSettings())
            m_pRulerMan->SaveSettings();
        m_pRulerMan->SetListener(nullptr);
        m_pRulerMan.reset();
    }
    m_pRulerMan = std::make_unique<RulerMan>();
    m_pRenderContext = std::make_unique<VorelGDI::CScreenRC>(1, true);
    m_pRenderContext->SetAllowFastBitmapBlend(true);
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
    CreateCommandTargets();
    if (!m_pDropTarget) {
        m_pDropTarget = std::make_unique<DornelDropTarget>();
        m_pDropTarget->Register(this);
    }
    SetUnitsPerInch(72000);
    m_renderer.SetView(this);
    OnInitialLayout();
    RecalcLayout();
    ShowPageBesideTheRulers(*this);
    CView::OnInitialUpdate();
    m_bInitialUpdateDone = true;
    OnUpdate(this, 21, nullptr);
    OnUpdate(this, 20, nullptr);
    OnUpdate(this, 58, nullptr);
    OnUpdate(this, 78, nullptr);
    SelectInitialLayer();
}

void DornelView::CreateCommandTargets()
{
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
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames(); frames && GetDocument()) {
        for (CFrameWnd* frame : frames->GetViewFrames(*GetDocument()))
            onlyDocument = onlyDocument && frame == GetParentFrame();
    }
    if (GetRuntimeClass() == RUNTIME_CLASS(DornelView) && onlyDocument)
        if (const CRuntimeClass* selectTool = CRuntimeClass::FromName("SelectTool"))
            UpdateContextToolbar(m_toolManager.GetTool(selectTool), true);
    DestroyCommandTargets();
    // Nothing may reach the document once it closes.
    if (m_pListenedDoc)
        m_pListenedDoc->RemoveListener(this);
    m_pListenedDoc = nullptr;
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
    if (Tool* tool = GetCurrentTool(); tool && (!m_targets.IsEmpty() || m_pTileEngine))
        tool->Deactivate();
    m_targets.DestroyCommandTargets();
    m_pTileEngine = nullptr;
    m_pOwnTileEngine.reset();
}

bool DornelView::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    bool handled = false;
    Tool* tool = GetCurrentTool();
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
    if (activate == m_bActive) {
        if (tool)
            tool->RefreshFeedback();
        return;
    }
    if (activate) {
        // The page view's keys.
        VorelACC::SetContext(0);
        if (DornelApp* app = DornelApp::Get(); app && !app->SetActiveTextView(this))
            return;
        m_bActive = true;
        m_pFindOwner->AttachFindDialog(true);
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
        m_bContextToolbarPending = true;
        if (m_pRenderContext)
            m_pRenderContext->SetActive(false);
        // The preview, when it is activated next, shows this view's page.
        if (auto* document = dynamic_cast<DornelDoc*>(GetDocument()))
            if (HtmlPreviewManager* preview = document->GetHtmlPreviewManager()) {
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
    if (DornelDoc* document = GetDornelDoc())
        document->UpdateAllViews(nullptr, 3, m_pSelection.get());
}

void DornelView::BeginToolViewUpdate()
{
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
    if (Tool* old = GetCurrentTool(); old && deactivateOld)
        old->Deactivate();
    m_toolManager.SetCurrent(tool);
    m_toolManager.SetOverrideTool(tool);
    m_toolManager.SetOverrideActive(false);
    if (tool && activateNew) {
        tool->Init(GetDocument(), this);
        tool->Activate();
    }
    m_bContextToolbarPending = true;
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
    if (++m_nToolUpdateCount == 1)
        if (Tool* tool = GetCurrentTool()) {
            viewport()->update();
            tool->HideFeedback();
        }
}

void DornelView::EndToolUpdate()
{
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
    g_pLastContextToolbarTool = tool;
}

void DornelView::RefreshStatusText()
{
    Tool* tool = GetCurrentTool();
    CString text;
    if (tool)
        tool->GetStatusText(text);
    QString line = text.ToQString();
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
    if (Tool* tool = GetCurrentTool())
        tool->OnTimer(id);
}

// ---- Input ----

bool DornelView::viewportEvent(QEvent* event)
{
    // Nothing that reaches the view may leave a Qt event handler as an
    // exception: it is reported once and the program goes on.
    try {
        switch (event->type()) {
        case QEvent::Paint:
            paintEvent(static_cast<QPaintEvent*>(event));
            return true;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = GetToolTipAt(CPoint(help->pos().x(), help->pos().y()));
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, viewport());
            return true;
        }
        default:
            return V2DScrollView32::viewportEvent(event);
        }
    } catch (const std::exception& error) {
        CCmdTarget::ReportException(error);
    } catch (...) {
        CCmdTarget::ReportException(std::runtime_error("unknown exception"));
    }
    return true;
}

void DornelView::RouteButton(QMouseEvent* event, const ButtonHandlers& handlers)
{
    SetMessageTime(DWORD(event->timestamp()));
    const QPoint at = event->position().toPoint();
    const CPoint point(at.x(), at.y());
    const UINT flags = ViewInput::MouseFlags(event->buttons(), event->modifiers());
    Tool* tool = GetCurrentTool();
    switch (event->button()) {
    case Qt::LeftButton:
        (tool->*handlers.left)(flags, point);
        break;
    case Qt::RightButton:
        (tool->*handlers.right)(flags, point);
        break;
    case Qt::MiddleButton:
        (tool->*handlers.middle)(flags, point);
        break;
    default:
        break;
    }
    event->accept();
}

void DornelView::mousePressEvent(QMouseEvent* event)
{
    RouteButton(event, {&Tool::OnLButtonDown, &Tool::OnRButtonDown, &Tool::OnMButtonDown});
    if (event->button() == Qt::LeftButton)
        RefreshStatusText();
}

void DornelView::mouseReleaseEvent(QMouseEvent* event)
{
    RouteButton(event, {&Tool::OnLButtonUp, &Tool::OnRButtonUp, &Tool::OnMButtonUp});
    // What the drag showed (a marquee's size) ends with it.
    if (event->button() == Qt::LeftButton)
        RefreshStatusText();
}

void DornelView::mouseDoubleClickEvent(QMouseEvent* event)
{
    RouteButton(event, {&Tool::OnLButtonDblClk, &Tool::OnRButtonDblClk, &Tool::OnMButtonDblClk});
}

void DornelView::mouseMoveEvent(QMouseEvent* event)
{
    // The cursor is the tool's to choose, asked before each move.
    constexpr UINT kClientArea = 1;
    constexpr UINT kMouseMoveMessage = 0x0200;
    SetMessageTime(DWORD(event->timestamp()));
    // A tool that sets none leaves the view's own cursor, the arrow.
    if (!GetCurrentTool()->OnSetCursor(viewport(), kClientArea, kMouseMoveMessage))
        viewport()->setCursor(Qt::ArrowCursor);
    const QPoint at = event->position().toPoint();
    if (m_pRulerMan)
        m_pRulerMan->UpdateMouseMarkers(event->globalPosition().toPoint());
    GetCurrentTool()->OnMouseMove(ViewInput::MouseFlags(event->buttons(), event->modifiers()), CPoint(at.x(), at.y()));
    RefreshStatusText();
    event->accept();
}

bool DornelView::event(QEvent* event)
{
    // Keys the tool types with are the view's, not the shortcut contexts'.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const VorelACC::Key pressed = VorelACC::KeyOfEvent(*key);
        if (Tool* tool = GetCurrentTool(); tool && pressed.m_nKey &&
            tool->WantsKey(UINT(pressed.m_nKey), UINT(pressed.m_nModifiers & ~VorelACC::kExtended))) {
            key->accept();
            return true;
        }
    }
    return V2DScrollView32::event(event);
}

void DornelView::keyPressEvent(QKeyEvent* event)
{
    Tool* tool = GetCurrentTool();
    const UINT key = ViewInput::VirtualKey(event->key());
    const UINT repeat = std::max(1, event->count());
    const UINT flags = event->isAutoRepeat() ? 0x4000 : 0;
    // Esc is the cancel command of the accelerator table.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & Qt::AltModifier)) {
        OnCancel();
        event->accept();
        return;
    }
    // Page Up and Page Down, with or without Ctrl, go to the previous and
    // the next page.
    if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) &&
        !(event->modifiers() & (Qt::AltModifier | Qt::ShiftModifier))) {
        OnCmdMsg(event->key() == Qt::Key_PageDown ? TileEngine::ID_PAGE_NEXT : TileEngine::ID_PAGE_PREVIOUS, CN_COMMAND);
        event->accept();
        return;
    }
    // Ctrl+Tab is the document window's next-window command, which the
    // tool may take first.
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier) &&
        tool->OnSysCommand(kNextWindowCommand, 0)) {
        RefreshStatusText();
        event->accept();
        return;
    }
    const bool system = event->modifiers() & Qt::AltModifier;
    if (key) {
        if (system)
            tool->OnSysKeyDown(key, repeat, flags);
        else
            tool->OnKeyDown(key, repeat, flags);
        tool->UpdateCursor();
        RefreshStatusText();
    }
    const QString text = event->text();
    for (const QChar character : text) {
        if (!character.isPrint() && character != QLatin1Char('\t') && character != QLatin1Char('\r') &&
            character != QLatin1Char('\b'))
            continue;
        if (system) {
            tool->OnSysChar(character.unicode(), repeat, flags);
        } else {
            tool->OnChar(character.unicode(), repeat, flags);
            RefreshStatusText();
        }
    }
    event->accept();
}

void DornelView::keyReleaseEvent(QKeyEvent* event)
{
    Tool* tool = GetCurrentTool();
    const UINT key = ViewInput::VirtualKey(event->key());
    if (key) {
        const UINT repeat = std::max(1, event->count());
        if (event->modifiers() & Qt::AltModifier)
            tool->OnSysKeyUp(key, repeat, 0xC000);
        else
            tool->OnKeyUp(key, repeat, 0xC000);
        tool->UpdateCursor();
        RefreshStatusText();
    }
    event->accept();
}

void DornelView::OnCancel()
{
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->Cancel();
}

void DornelView::focusInEvent(QFocusEvent* event)
{
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->OnSetFocus(QApplication::focusWidget() == this ? nullptr : QApplication::focusWidget());
    V2DScrollView32::focusInEvent(event);
}

void DornelView::focusOutEvent(QFocusEvent* event)
{
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->OnKillFocus(QApplication::focusWidget());
    V2DScrollView32::focusOutEvent(event);
}

void DornelView::OnMouseWheelDelta(UINT flags, const CPoint& client, int delta)
{
    const QPoint global = viewport()->mapToGlobal(QPoint(client.x, client.y));
    QWidget* under = QApplication::widgetAt(global);
    const bool overThis = !under || under == this || under == viewport() || isAncestorOf(under);
    const bool alwaysScroll = VUIMouseWheel::Instance().IsAlwaysScroll();
    if (!alwaysScroll && !overThis) {
        VUIMouseWheel::Instance().HandleMessage(flags, short(delta), global, under, this);
        return;
    }
    double amount = delta;
    if (alwaysScroll && !overThis)
        amount *= 120.0;
    // The tools count notches (one scrolls a tenth of a page); the delta
    // counts 120 to the notch.
    amount /= ViewInput::kWheelDelta;
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->OnMouseWheel(flags, client.x, client.y, float(amount));
}

// ---- Drawing ----

V2DLtGeneral DornelView::GetPaperToClient() const
{
    const double scale = GetPixelsPerUnit();
    return V2DLtGeneral(scale, 0, 0, scale, -GetOriginX() * scale, -GetOriginY() * scale);
}

CRect DornelView::PaperToClientRect(const CRect& paper) const
{
    // The largest enclosing rectangle: every pixel the area touches.
    return VorelGDI::CScreenRC::EnclosingPixels(paper, GetPaperToClient());
}

CRect DornelView::GetVisiblePaperRect() const
{
    return V2DScrollView32::GetVisiblePaperRect();
}

VorelGDI::CScreenRC* DornelView::GetRenderContext()
{
    return m_pRenderContext.get();
}

void DornelView::paintEvent(QPaintEvent* event)
{
    // The page image, the tool's drawing on it, then the XOR feedback,
    // which never goes into the image.
    QPainter painter(viewport());
    OnDraw(painter, event->region());
    painter.setClipRegion(event->region());
    GetXorOverlay().Compose(painter);
    DrawPreedit(painter);
}

// ---- Input methods ----

namespace {

ITextInputClient* TextInputOf(Tool* tool)
{
    auto* client = dynamic_cast<ITextInputClient*>(tool);
    return client && client->IsTextInputActive() ? client : nullptr;
}

} // namespace

void DornelView::SetTextInputEnabled(bool enabled)
{
    setAttribute(Qt::WA_InputMethodEnabled, enabled);
    viewport()->setAttribute(Qt::WA_InputMethodEnabled, enabled);
    if (!enabled && !m_preedit.isEmpty()) {
        m_preedit.clear();
        viewport()->update();
    }
    if (QInputMethod* method = QGuiApplication::inputMethod())
        method->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

QVariant DornelView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    ITextInputClient* client = TextInputOf(GetCurrentTool());
    switch (query) {
    case Qt::ImEnabled:
        return client != nullptr;
    case Qt::ImCursorRectangle: {
        CRect paper;
        if (!client || !client->GetInputCaretRect(paper))
            return QRect();
        const CPoint top = PaperToClient(paper.TopLeft());
        const CPoint bottom = PaperToClient(paper.BottomRight());
        // In the view's own pixels, where the viewport stands inside it.
        const QPoint offset = viewport()->pos();
        return QRect(QPoint(std::min(top.x, bottom.x), std::min(top.y, bottom.y)) + offset,
                     QPoint(std::max(top.x, bottom.x), std::max(top.y, bottom.y)) + offset);
    }
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    default:
        return V2DScrollView32::inputMethodQuery(query);
    }
}

void DornelView::inputMethodEvent(QInputMethodEvent* event)
{
    ITextInputClient* client = TextInputOf(GetCurrentTool());
    if (!client) {
        event->ignore();
        return;
    }
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() > 0)
        client->CommitInput(commit, event->replacementStart(), event->replacementLength());
    if (m_preedit != event->preeditString()) {
        m_preedit = event->preeditString();
        viewport()->update();
    }
    event->accept();
}

void DornelView::DrawPreedit(QPainter& painter) const
{
    ITextInputClient* client = m_preedit.isEmpty() ? nullptr : TextInputOf(GetCurrentTool());
    CRect paper;
    if (!client || !client->GetInputCaretRect(paper))
        return;
    const CPoint top = PaperToClient(paper.TopLeft());
    const CPoint bottom = PaperToClient(paper.BottomRight());
    const int height = std::max(1, int(std::abs(bottom.y - top.y)));
    QFont font = painter.font();
    font.setPixelSize(std::max(6, height * 3 / 4));
    font.setUnderline(true);
    painter.save();
    painter.setClipping(false);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect box(std::min(top.x, bottom.x), std::min(top.y, bottom.y),
                    metrics.horizontalAdvance(m_preedit) + 2, height);
    painter.fillRect(box, palette().base());
    painter.setPen(palette().text().color());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_preedit);
    painter.restore();
}

bool DornelView::BeginDraw()
{
    const DornelDoc* document = GetDornelDoc();
    if (m_bDrawing || (document && document->IsLoading()))
        return false;
    m_bDrawing = true;
    return true;
}

void DornelView::OnDraw(QPainter& painter, const QRegion& painted)
{
    DornelDoc* document = GetDornelDoc();
    if (!document || !document->IsContentReady() || !m_bInitialUpdateDone || !m_pRenderContext)
        return;
    // Stale navigation bars and site maps are rebuilt before they are drawn.
    if (GeneratedObjectUpdateMgr* generated = document->GetGeneratedObjectUpdateMgr())
        generated->RefreshView(this);
    if (!BeginDraw())
        return;
    try {
        if (m_bNeedsLayout) {
            m_bNeedsLayout = false;
            ResetRenderContextRect(false);
            RecalcLayout();
            ApplyColourTransform(*m_pRenderContext);
        }
        FollowTransform();
        if (!m_bActive) {
            DrawInactive(painter, painted);
            m_bPainted = true;
            m_bDrawing = false;
            FlushPendingInvalidRects();
            return;
        }
        DrawActive(painter, painted);
        m_bPainted = true;
    } catch (...) {
        EndDrawCleanUp();
        throw;
    }
    EndDrawCleanUp();
}

void DornelView::DrawActive(QPainter& painter, const QRegion& painted)
{
    VorelGDI::CScreenRC& rc = *m_pRenderContext;
    ConfigureRenderContext(rc);
    m_renderer.ForgetRenderedAreas();
    rc.Update(m_renderer, true, false);
    const QRect box = painted.boundingRect();
    rc.SetDeviceClipRect(FromQRect(box));
    VorelGDI::CMemoryBitmap* patch = nullptr;
    if (VorelGDI::CLtBitmap* bitmap = rc.GetBitmap()) {
        for (const QRect& part : painted) {
            const CRect rect = FromQRect(part);
            if (rect.IsRectEmpty())
                continue;
            const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(rect.left, rect.top));
            const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(rect.right, rect.bottom));
            rc.AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), false, true, true);
        }
        // The tool's feedback goes on top for this paint only: it keeps to
        // the painted box, whose pixels are put back afterwards, so nothing
        // it draws stays in the bitmap for a later paint to draw over.
        CRect clip;
        clip.IntersectRect(FromQRect(box), CRect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()));
        Tool* tool = GetCurrentTool();
        if (tool && !clip.IsRectEmpty()) {
            // Paints run one at a time on this thread, so every view's paint
            // keeps its copy in the same memory, made once.
            static VorelGDI::CMemoryBitmap s_toolPatch;
            s_toolPatch.Take(bitmap->GetImage(), clip);
            patch = &s_toolPatch;
            const bool mapMode = rc.GetMapMode();
            rc.SetMapMode(false);
            rc.PushClipArea(clip);
            rc.SetMapMode(mapMode);
            tool->Draw(rc);
            rc.SetMapMode(false);
            rc.PopClipArea();
            rc.SetMapMode(mapMode);
            rc.EndPainting();
        }
    }
    rc.UpdateDC(painter);
    rc.SetDeviceClipRect(CRect());
    if (VorelGDI::CLtBitmap* bitmap = rc.GetBitmap(); bitmap && patch)
        patch->CopyTo(bitmap->GetImage());
}

void DornelView::DrawInactive(QPainter& painter, const QRegion& painted)
{
    const QRect box = painted.boundingRect() & viewport()->rect();
    if (box.isEmpty())
        return;
    VorelGDI::CScreenRC context(m_pRenderContext && m_pRenderContext->GetColourOrder() == 2 ? 2 : 0, true);
    context.SetAllowFastBitmapBlend(true);
    context.SetRect(FromQRect(box));
    ConfigureRenderContext(context);
    if (m_pRenderContext && m_pRenderContext->GetColourTransform())
        context.SetColourTransform(m_pRenderContext->GetColourTransform());
    else
        ApplyColourTransform(context);
    V2DLtGeneral view = GetPaperToClient();
    view += V2DLtGeneral(1, 0, 0, 1, -box.left(), -box.top());
    context.SetViewTransform(view);
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(box.left(), box.top()));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(box.right() + 1, box.bottom() + 1));
    context.AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), true, false, false);
    context.Update(m_renderer, true, false);
    painter.save();
    painter.translate(box.topLeft());
    context.UpdateDC(painter);
    painter.restore();
}

void DornelView::EndDrawCleanUp()
{
    m_bDrawing = false;
    if (m_pRenderContext) {
        m_pRenderContext->RemoveInvalidRegions(true);
        m_pRenderContext->EndPainting();
    }
    FlushPendingInvalidRects();
}

bool DornelView::FollowTransform()
{
    if (!m_pRenderContext || m_bNeedsLayout)
        return false;
    const V2DLtGeneral now = GetPaperToClient();
    if (!m_bHaveRenderedTransform) {
        m_renderedTransform = now;
        m_bHaveRenderedTransform = true;
        return false;
    }
    const V2DLtGeneral& before = m_renderedTransform;
    if (now.GetM11() == before.GetM11() && now.GetM12() == before.GetM12() && now.GetM21() == before.GetM21() &&
        now.GetM22() == before.GetM22()) {
        const double shiftX = now.GetDx() - before.GetDx();
        const double shiftY = now.GetDy() - before.GetDy();
        const int dx = int(std::lround(shiftX));
        const int dy = int(std::lround(shiftY));
        if (std::abs(shiftX - dx) < 1e-6 && std::abs(shiftY - dy) < 1e-6) {
            if (dx == 0 && dy == 0)
                return false;
            m_renderedTransform = now;
            m_pRenderContext->Scroll(dx, dy);
            InvalidateScrolledStrips(dx, dy);
            return true;
        }
    }
    m_renderedTransform = now;
    InvalidateRenderRect(ClientRectOf(viewport()), true, true);
    return true;
}

void DornelView::OnTransformsChanged()
{
    UpdateRulers();
    // Hint 63 tells the targets, the tool and the frame's listeners that
    // the view scrolled or zoomed.
    if (m_bInitialUpdateDone && !m_bDrawing && FollowTransform())
        OnUpdate(nullptr, 63, nullptr);
}

void DornelView::scrollContentsBy(int dx, int dy)
{
    V2DScrollView32::scrollContentsBy(dx, dy);
    OnTransformsChanged();
}

void DornelView::resizeEvent(QResizeEvent* event)
{
    // The scroll area and its viewport each report a resize; only a new
    // viewport size counts. Whether the view was fitted is judged on the
    // area it had before.
    const QSize size = viewport()->size();
    if (size == m_lastViewportSize) {
        V2DScrollView32::resizeEvent(event);
        return;
    }
    const CRect borders = GetBorderSizes();
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(borders.left, borders.top));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(
        CPoint(m_lastViewportSize.width() - borders.right, m_lastViewportSize.height() - borders.bottom));
    const bool fitted = HasLayout() && !m_zoomToFitRect.IsRectEmpty() &&
                        m_zoomToFitRect == CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    m_lastViewportSize = size;
    V2DScrollView32::resizeEvent(event);
    if (viewport()->width() > 0 && viewport()->height() > 0) {
        if (m_pRulerMan)
            m_pRulerMan->Layout(0);
        ResetRenderContextRect(false);
        if (HasLayout() && fitted)
            ZoomToFit(true);
    }
    RedrawAll(false);
}

void DornelView::RecalcScrollSize()
{
    if (m_pTileEngine) {
        const int zoom = std::max(1, int(std::lround(GetZoomFactor() * 1000)));
        m_pTileEngine->SetZoom(VCFraction(zoom, 1000), VCFraction(zoom, 1000));
    }
    V2DScrollView32::RecalcScrollSize();
    OnTransformsChanged();
}

void DornelView::InvalidateViewRect(const CRect& client)
{
    if (m_bCollectingChange) {
        // Many objects changing at once: their whole extent will do.
        if (m_changingRects.size() >= 64) {
            CRect all = client;
            for (const CRect& rect : m_changingRects)
                all.UnionRect(all, rect);
            m_changingRects.assign(1, all);
        } else {
            m_changingRects.push_back(client);
        }
    }
    if (m_bDrawing) {
        m_pendingInvalidRects.push_back(client);
        return;
    }
    if (m_pRenderContext && !m_bNeedsLayout) {
        FollowTransform();
        const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(client.left, client.top));
        const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(client.right, client.bottom));
        m_pRenderContext->AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), true, false,
                                           false);
    }
    viewport()->update(ToQRect(client));
}

void DornelView::InvalidateClient()
{
    RedrawAll(false);
}

void DornelView::FlushPendingInvalidRects()
{
    std::vector<CRect> pending;
    pending.swap(m_pendingInvalidRects);
    for (const CRect& rect : pending)
        InvalidateViewRect(rect);
}

void DornelView::DiscardInvalidRegions()
{
    if (m_pRenderContext)
        m_pRenderContext->RemoveInvalidRegions(false);
}

void DornelView::InvalidateRenderRect(const CRect& client, bool discardFirst, bool flag)
{
    if (m_bNeedsLayout || !m_pRenderContext)
        return;
    m_pRenderContext->SetViewTransform(GetPaperToClient());
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(client.left, client.top));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(client.right, client.bottom));
    if (discardFirst)
        DiscardInvalidRegions();
    // Every render region is drawn again; the flag says the last of a set.
    (void)flag;
    m_pRenderContext->AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), true, false, false);
}

void DornelView::RedrawAll(bool discardFirst)
{
    DropDragBackdrop();
    InvalidateRenderRect(ClientRectOf(viewport()), discardFirst, true);
    viewport()->update();
}

bool DornelView::HoldDragBackdrop(DrawObject* object)
{
    DropDragBackdrop();
    if (!object || !m_bActive || m_bNeedsLayout || !m_pRenderContext || !m_pTileEngine)
        return false;
    if (!DragBackdrop::CanSplitAt(*this, *object))
        return false;
    FollowTransform();
    if (!BeginDraw())
        return false;
    VorelGDI::CScreenRC& rc = *m_pRenderContext;
    ConfigureRenderContext(rc);
    // The areas waiting to be drawn stay waiting, and the whole view joins
    // them: the bitmap holds only what comes before the object now.
    const std::vector<VorelGDI::CRenderContextStack::InvalidRegion> waiting = rc.GetInvalidRegions();
    rc.RemoveInvalidRegions(false);
    const CRect client = ClientRectOf(viewport());
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(client.left, client.top));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(client.right, client.bottom));
    const CRect paper(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    const auto putBack = [&] {
        rc.RemoveInvalidRegions(false);
        for (const auto& region : waiting)
            rc.AddInvalidRegion(region.paper, region.render, region.painted, region.feedback);
        rc.AddInvalidRegion(paper, true, false, false);
        viewport()->update();
        m_bDrawing = false;
        FlushPendingInvalidRects();
    };
    auto backdrop = std::make_unique<DragBackdrop>();
    bool held = false;
    try {
        held = backdrop->Take(*this, rc, *object, paper);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    if (held)
        m_pDragBackdrop = std::move(backdrop);
    return held;
}

void DornelView::DropDragBackdrop()
{
    m_pDragBackdrop.reset();
}

bool DornelView::IsDragBackdropHeld() const
{
    return m_pDragBackdrop != nullptr;
}

bool DornelView::DrawOverDragBackdrop(VorelGDI::CRenderContextStack& context)
{
    if (!m_pDragBackdrop)
        return false;
    // Only a drag under way keeps it: a tool that let go without saying so
    // gets the usual drawing.
    Tool* tool = GetCurrentTool();
    if (tool && tool->IsDragging() && m_pDragBackdrop->DrawOver(*this, context))
        return true;
    DropDragBackdrop();
    const CRect box = context.GetDeviceClipBox();
    if (VorelGDI::CLtBitmap* bitmap = m_pRenderContext ? m_pRenderContext->GetBitmap() : nullptr;
        bitmap && &context == m_pRenderContext.get() && !box.IsRectEmpty()) {
        context.EndPainting();
        QPainter clear(&bitmap->GetImage());
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(QRect(box.left, box.top, box.Width(), box.Height()), Qt::white);
    }
    return false;
}

void DornelView::InvalidateScrolledStrips(int dx, int dy)
{
    const CRect client = ClientRectOf(viewport());
    if (std::abs(dx) >= client.Width() || std::abs(dy) >= client.Height()) {
        InvalidateRenderRect(client, false, true);
        return;
    }
    if (dx != 0) {
        const CRect strip = dx < 0 ? CRect(client.right + dx, client.top, client.right, client.bottom)
                                   : CRect(client.left, client.top, client.left + dx, client.bottom);
        InvalidateRenderRect(strip, false, dy == 0);
    }
    if (dy != 0) {
        const CRect strip = dy < 0 ? CRect(client.left, client.bottom + dy, client.right, client.bottom)
                                   : CRect(client.left, client.top, client.right, client.top + dy);
        InvalidateRenderRect(strip, false, true);
    }
}

void DornelView::ConfigureRenderContext(VorelGDI::CRenderContextStack& context)
{
    if (const DornelDoc* document = GetDornelDoc())
        context.SetFontMap(document->GetFontMap());
    context.SetMapMode(true);
    context.SetIsForCurrentScreen(true);
    context.SetViewTransform(GetPaperToClient());
    bool cropPreview = false;
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (VCRegistry* settings = registry->GetRegistry(0))
            cropPreview = settings->GetBool(u"Settings", u"Crop Preview", false);
    if (cropPreview) {
        context.SetDrawMode(2);
        context.SetRCFlag(0x400, false);
        context.SetRCFlag(0x800, false);
    } else {
        context.SetDrawMode(0);
        context.SetRCFlag(0x400, m_bShowSpecial);
        context.SetRCFlag(0x800, m_bShowSpaces);
    }
    const QWidget* focus = QApplication::focusWidget();
    context.SetRCFlag(0x80, focus != this && focus != viewport());
}

void DornelView::ApplyColourTransform(VorelGDI::CScreenRC& context)
{
    // The document has no screen colour correction yet: pixels stay as
    // drawn.
    context.SetColourTransform({});
}

void DornelView::ResetRenderContextRect(bool recompute)
{
    if (m_bNeedsLayout || !m_pRenderContext)
        return;
    m_pRenderContext->SetRect(ClientRectOf(viewport()));
    m_pRenderContext->SetViewTransform(GetPaperToClient());
    m_renderedTransform = GetPaperToClient();
    m_bHaveRenderedTransform = true;
    if (recompute) {
        UpdateTransforms();
        RedrawAll(true);
    }
}

void DornelView::RecalcLayout()
{
    if (!HasLayout()) {
        // No arrangement yet: the default paper.
        m_bHaveRenderedTransform = true;
        RedrawAll(true);
        return;
    }
    if (m_pRenderContext) {
        m_pRenderContext->SetBlendMode(0);
        ApplyColourTransform(*m_pRenderContext);
    }
    const bool fitted = IsZoomedToFit();
    const int zoom = GetZoom();
    const CRect paper = m_pTileEngine->GetPaperRect();
    SetPaperRect(paper);
    UpdateZoomRange(1, 5000, zoom > 0 && m_bHaveRenderedTransform ? zoom : 100);
    if (fitted) {
        ZoomToFit(true);
    } else {
        Spread* spread = m_pTileEngine->GetCurrentSpread();
        CRect shown = spread ? NormalisedBox(spread->GetPagesRect(), m_pTileEngine->GetSpreadTransform(spread))
                             : m_pTileEngine->GetSpreadViewRect();
        const CRect visible = GetVisiblePaperRect();
        CRect both;
        both.IntersectRect(shown, visible);
        int dx = 0;
        int dy = 0;
        if (both.Width() < visible.Width() / 5)
            dx = (shown.CenterPoint().x - visible.CenterPoint().x);
        if (both.Height() < visible.Height() / 5)
            dy = (shown.CenterPoint().y - visible.CenterPoint().y);
        if (dx || dy) {
            const CSize pixels = PaperToClient(CSize(dx, dy));
            ScrollBy(pixels.cx, pixels.cy);
        }
    }
    RedrawAll(true);
    m_pTileEngine->ShiftPasteboardObjects();
}

void DornelView::ZoomToFit(bool fit)
{
    if (fit && HasLayout()) {
        SetZoomToRect(m_pTileEngine->GetSpreadViewRect());
        m_zoomToFitRect = GetVisiblePaperRect();
    } else {
        m_zoomToFitRect = CRect();
    }
}

bool DornelView::IsZoomedToFit() const
{
    return HasLayout() && !m_zoomToFitRect.IsRectEmpty() && m_zoomToFitRect == GetVisiblePaperRect();
}

int DornelView::GetShownSpreadCount() const
{
    return m_pTileEngine ? m_pTileEngine->GetSpreadCount() : 0;
}

Spread* DornelView::GetShownSpread(int index) const
{
    return m_pTileEngine ? m_pTileEngine->GetSpread(index) : nullptr;
}

int DornelView::GetCurrentSpreadIndex() const
{
    return m_pTileEngine ? m_pTileEngine->GetCurrentSpreadIndex() : -1;
}

void DornelView::SetCurrentSpreadIndex(int index)
{
    if (m_pTileEngine && index >= 0 && index != m_pTileEngine->GetCurrentSpreadIndex())
        m_pTileEngine->SetCurrentSpread(index);
}

void DornelView::GoToPageNumber(int pageNumber)
{
    if (m_pTileEngine)
        m_pTileEngine->GoToPageNumber(pageNumber);
}

bool DornelView::ShowSpread(Spread* spread)
{
    return m_pTileEngine && spread && m_pTileEngine->GoToSpread(spread) >= 0;
}

int DornelView::GetViewMode() const
{
    return m_pTileEngine ? m_pTileEngine->GetTileMode() : 0;
}

void DornelView::ZoomToRect(const CRect& rect, bool redraw)
{
    SetZoomToRect(rect);
    if (redraw)
        RedrawAll(true);
}

void DornelView::ZoomToSpread(int pageNumber)
{
    if (!HasLayout())
        return;
    m_pTileEngine->GoToPageNumber(pageNumber);
    if (Spread* spread = m_pTileEngine->GetCurrentSpread()) {
        CRect pages = NormalisedBox(spread->GetPagesRect(), m_pTileEngine->GetSpreadTransform(spread));
        pages.InflateRect(pages.Width() / 20, pages.Height() / 20);
        SetZoomToRect(pages);
    }
}

// ---- Invalidating ----

void DornelView::InvalidateObject(DrawObject* object)
{
    if (!object || !HasLayout())
        return;
    // Another object changing may change what lies under the dragged one.
    if (m_pDragBackdrop && object != m_pDragBackdrop->GetObject())
        DropDragBackdrop();
    CRect box = object->GetVisibleBBox(true);
    box = NormalisedBox(box, object->GetWorldTransform());
    if (auto* spread = dynamic_cast<Spread*>(object->GetSpread()))
        InvalidateSpreadRect(spread, box);
    // A 3-D object draws its inner object itself.
    static const CRuntimeClass* const threeD = CRuntimeClass::FromName("ThreeDObject");
    if (auto* parent = dynamic_cast<DrawObject*>(object->GetParent()); parent && threeD && parent->IsKindOf(threeD))
        InvalidateObject(parent);
}

void DornelView::InvalidateObjects(CObject* objects)
{
    if (auto* selection = dynamic_cast<Selection*>(objects)) {
        for (int i = 0; i < selection->GetCount(); ++i)
            InvalidateObject(selection->GetAt(i));
    } else if (auto* array = dynamic_cast<CObArray*>(objects)) {
        for (int i = 0; i < array->GetSize(); ++i)
            InvalidateObject(dynamic_cast<DrawObject*>(array->GetAt(i)));
    } else if (auto* object = dynamic_cast<DrawObject*>(objects)) {
        InvalidateObject(object);
    }
}

void DornelView::InvalidateSpreadRect(Spread* spread, const CRect& rect)
{
    if (!spread || !HasLayout())
        return;
    Spread* first = m_pTileEngine->GetSpread(0);
    if (!first)
        return;
    if (spread->IsMasterSpread() && !first->IsMasterSpread())
        InvalidateMasterRect(spread, rect);
    else
        InvalidateShownSpreadRect(spread, rect);
}

void DornelView::InvalidateShownSpreadRect(Spread* spread, const CRect& rect)
{
    Spread* first = m_pTileEngine->GetSpread(0);
    if (spread->GetSpreadNumber() != -1 && spread->IsMasterSpread() != first->IsMasterSpread())
        return;
    if (m_pTileEngine->GetCurrentSpreadIndex() < 0)
        return;
    CRect client = PaperToClientRect(NormalisedBox(rect, m_pTileEngine->GetSpreadTransform(spread)));
    // A device-thin line along an edge (a frame's guide, an outline) falls
    // on the pixel either side of it, before the edge as after.
    client.InflateRect(1, 1);
    InvalidateViewRect(client);
}

void DornelView::InvalidateMasterRect(Spread* master, const CRect& rect)
{
    DropDragBackdrop();
    DornelDoc* document = GetDornelDoc();
    const MasterPageTranslate translate;
    for (int index = 0; index < m_pTileEngine->GetSpreadCount(); ++index) {
        Spread* spread = m_pTileEngine->GetSpread(index);
        if (!spread || !m_pTileEngine->IsSpreadShown(spread))
            continue;
        for (int page = 0; page < spread->GetPageCount(); ++page) {
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
                if (layer->GetMasterSpread(unsigned(page)) != master)
                    continue;
                CRect placed = spread->GetPagesRect();
                CPoint offset;
                if (!translate.GetPagePlacement(placed, offset, document, spread, spread->GetPage(page), nullptr))
                    continue;
                CRect moved = rect;
                moved.NormalizeRect();
                moved.OffsetRect(offset);
                moved.IntersectRect(moved, placed);
                const CRect client =
                    PaperToClientRect(NormalisedBox(moved, m_pTileEngine->GetSpreadTransform(spread)));
                InvalidateViewRect(client);
            }
        }
    }
}

long DornelView::OnInvalidateBitmapRect(DrawObject* object)
{
    if (object)
        if (auto* spread = dynamic_cast<Spread*>(object->GetSpread()))
            InvalidateSpreadRect(spread, NormalisedBox(object->GetBBox(), object->GetWorldTransform()));
    return 1;
}

long DornelView::OnResumeSaves()
{
    if (DornelDoc* document = GetDornelDoc())
        document->ResumeBackgroundWork();
    return 1;
}

void DornelView::GeneratedObjectUpdate()
{
    // Generated objects (navigation bars and the like) come with their
    // feature; the pages they change repaint through their own hints.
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
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- Rulers ----

CRect DornelView::GetBorderSizes() const
{
    CRect borders = V2DScrollView32::GetBorderSizes();
    if (m_pRulerMan && m_pRulerMan->IsShown()) {
        borders.left += RulerMan::kCornerSize;
        borders.top += RulerMan::kCornerSize;
    }
    return borders;
}

void DornelView::UpdateRulers()
{
    if (!m_pRulerMan)
        return;
    const V2DLtGeneral toClient = GetPaperToClient();
    m_pRulerMan->SetTransform(toClient, toClient.GetInverse());
    Spread* spread = HasLayout() ? GetCurrentSpread() : nullptr;
    if (!spread)
        return;
    const CRect pages = NormalisedBox(spread->GetPagesRect(), m_pTileEngine->GetSpreadTransform(spread));
    if (CPoint(pages.left, pages.top) != m_pRulerMan->GetPageOrigin() ||
        m_pRulerMan->GetHorizontalRuler()->GetPageBandEnd() != pages.right ||
        m_pRulerMan->GetVerticalRuler()->GetPageBandEnd() != pages.bottom)
        m_pRulerMan->SetPageBands(pages.left, pages.top, pages.Width(), pages.Height());
}

CPoint DornelView::GetRulerOrigin() const
{
    return m_pRulerMan ? m_pRulerMan->GetOrigin() : CPoint(0, 0);
}

void DornelView::CopyRulerOriginToGrid()
{
    DornelDoc* document = GetDornelDoc();
    if (!m_pRulerMan || !document)
        return;
    if (CSnapGrid* grid = document->GetSnapGrid())
        grid->m_origin = m_pRulerMan->GetOrigin();
    RedrawAll(false);
    document->UpdateAllViews(nullptr, 9, m_pSelection.get());
}

void DornelView::OnRulerManLButtonUp(RulerMan* corner, UINT flags, int x, int y)
{
    const bool endsOriginDrag =
        GetCornerDragMode() == MoveOrigin && CPoint(x, y) != GetCornerDragStart();
    RulerOwner::OnRulerManLButtonUp(corner, flags, x, y);
    if (endsOriginDrag && !corner->IsLocked())
        CopyRulerOriginToGrid();
}

void DornelView::OnRulerManDblClk(RulerMan* corner, UINT flags, int x, int y)
{
    Spread* spread = GetCurrentSpread();
    if (corner->IsLocked() || !m_pSelection || m_pSelection->IsEmpty() || !spread || !m_pTileEngine) {
        RulerOwner::OnRulerManDblClk(corner, flags, x, y);
        if (!corner->IsLocked())
            CopyRulerOriginToGrid();
        return;
    }
    // The origin goes to the selection's corner, and from there back home.
    const CRect bounds = m_pSelection->GetBoundsOnSpread(spread, V2DLtGeneral());
    CPoint corner0(bounds.left, bounds.top);
    m_pTileEngine->GetSpreadTransform(spread).ApplyTo(static_cast<POINT&>(corner0));
    const CPoint& page = corner->GetPageOrigin();
    const CPoint target(corner0.x - page.x, corner0.y - page.y);
    if (corner->GetOrigin() == target)
        corner->SetOrigin(0, 0);
    else
        corner->SetOrigin(target.x, target.y);
    CopyRulerOriginToGrid();
}

CPoint DornelView::RulerToClient(const Ruler* ruler, int x, int y) const
{
    const QPoint at = ruler->mapTo(viewport(), QPoint(x, y));
    return CPoint(at.x(), at.y());
}

void DornelView::OnRulerLButtonDown(Ruler* ruler, UINT flags, int x, int y)
{
    // The guide a click adds and where it is dragged to are one step.
    VCCmdStack* stack = GetDornelDoc() ? GetDornelDoc()->GetCmdStack() : nullptr;
    if (stack)
        stack->Open(CString());
    RulerOwner::OnRulerLButtonDown(ruler, flags, x, y);
    Tool* tool = GetCurrentTool();
    m_bRulerGuideDrag = !ruler->IsDraggingIndent() && tool && tool->IsDragging();
    if (stack && !m_bRulerGuideDrag)
        stack->Close();
    m_pRulerGuideStack = m_bRulerGuideDrag ? stack : nullptr;
}

void DornelView::OnRulerMouseMove(Ruler* ruler, UINT flags, int x, int y)
{
    if (m_bRulerGuideDrag) {
        if (Tool* tool = GetCurrentTool())
            tool->OnMouseMove(flags, RulerToClient(ruler, x, y));
        return;
    }
    RulerOwner::OnRulerMouseMove(ruler, flags, x, y);
}

void DornelView::OnRulerLButtonUp(Ruler* ruler, UINT flags, int x, int y)
{
    if (m_bRulerGuideDrag) {
        m_bRulerGuideDrag = false;
        if (Tool* tool = GetCurrentTool())
            tool->OnLButtonUp(flags, RulerToClient(ruler, x, y));
        if (VCCmdStack* stack = std::exchange(m_pRulerGuideStack, nullptr))
            stack->Close();
        return;
    }
    RulerOwner::OnRulerLButtonUp(ruler, flags, x, y);
}

bool DornelView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && m_pRulerMan &&
        (watched == m_pRulerMan.get() || watched == m_pRulerMan->GetHorizontalRuler() ||
         watched == m_pRulerMan->GetVerticalRuler())) {
        ShowRulerMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return V2DScrollView32::eventFilter(watched, event);
}

void DornelView::ShowRulerMenu(const QPoint& screen)
{
    const DornelDoc* document = GetDornelDoc();
    const int units = document ? document->GetDefaultUnits() : VCUnit::Centimetres;
    UINT menuId = 0;
    int popup = 0;
    if (!m_pRulerMan || !VUIMenuMgr::Instance()->GetDefaultMenuSource(CString(u"DornelRulers"), menuId, popup))
        return;
    const VUIMenuResource* resource = VUIMenuResource::Find(menuId);
    if (!resource)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("DornelRulers"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto makeAction = [this, menu](UINT id, const QString& text) {
        auto* action = new QAction(CommandIcons::Icon(id), text, menu);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { OnRulerMenuCommand(id); });
        return action;
    };
    if (!resource->FillPopup(popup, *menu, [&](const VUIMenuResource::Item& item) {
            QAction* action = makeAction(item.m_nID, item.m_strText);
            if (item.m_nID == kLockRulers) {
                action->setCheckable(true);
                action->setChecked(m_pRulerMan->IsLocked());
            }
            return action;
        })) {
        delete menu;
        return;
    }
    if (!document || document->GetDocMode() != kFixedUnitDocMode) {
        bool first = true;
        for (const int unit : kRulerMenuUnits) {
            if (first && !menu->actions().isEmpty() && !menu->actions().constLast()->isSeparator())
                menu->addSeparator();
            first = false;
            QAction* action = makeAction(kUnitCommandBase + UINT(unit), VCUnit::GetLongName(unit).ToQString());
            action->setCheckable(true);
            action->setChecked(unit == units);
            menu->addAction(action);
        }
    }
    menu->popup(screen);
}

void DornelView::OnRulerMenuCommand(UINT id)
{
    if (!m_pRulerMan)
        return;
    if (id == kHideRulers) {
        m_pRulerMan->Show(false);
        RecalcLayout();
    } else if (id == kLockRulers) {
        m_pRulerMan->SetLocked(!m_pRulerMan->IsLocked());
    } else if (id >= kUnitCommandBase && id < kUnitCommandBase + 100) {
        if (DornelDoc* document = GetDornelDoc())
            document->SetDefaultUnits(int(id - kUnitCommandBase));
    }
}

// ---- Update hints ----

namespace {

// Connector ends follow the objects a command changed before they are drawn.
void ValidateChangedLinks(CObject* hintObject)
{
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
        if (DornelDoc* document = GetDornelDoc(); document && HasLayout() &&
                                                  document->GetMasterSpreads().GetSize() == 0)
            m_pTileEngine->SetTileMode(TileEngine::ModeSaved, 0);
        GeneratedObjectUpdate();
        break;
    case 14:
    case 58:
    case 65:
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
        if (x.m_nDenominator > 0 && y.m_nDenominator > 0)
            return (long long)x.m_nNumerator * y.m_nDenominator >= (long long)y.m_nNumerator * x.m_nDenominator ? x
                                                                                                                  : y;
    }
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
    int mask = 0x3EFF;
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
    return model && TileEngine::ShowBleed() ? int(model->GetLayout().m_Bleed) : 0;
}

bool DornelView::GetDocumentGrid(CPoint& origin, double& gap) const
{
    const DornelDoc* document = GetDornelDoc();
    const CSnapGrid* grid = document ? document->GetSnapGrid() : nullptr;
    if (!grid)
        return false;
    origin = grid->m_origin;
    gap = grid->m_dGap;
    return grid->m_bVisible;
}

bool DornelView::IsSnapInverted() const
{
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
    return dynamic_cast<SnapGuideSink*>(GetCurrentTool());
}

void DornelView::RememberObjectPoint(DrawObject* object, const CPoint& point)
{
    for (const auto& [held, at] : m_rememberedPoints)
        if (held == object && at == point)
            return;
    m_rememberedPoints.emplace_back(object, point);
    while (m_rememberedPoints.size() > kRememberedPoints)
        m_rememberedPoints.pop_front();
}

void DornelView::RememberSelectionPoints(const Selection& selection)
{
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        if (!object)
            continue;
        ForgetObjectPoints(object);
        // An object out of the document (an undone insertion) may be
        // deleted while its points would still be offered.
        if (!object->GetParent())
            continue;
        const CRect box = object->GetBBox(true);
        RememberObjectPoint(object, CPoint(box.left, box.top));
        RememberObjectPoint(object, CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
        RememberObjectPoint(object, CPoint(box.right, box.bottom));
    }
}

void DornelView::ForgetObjectPoints(const DrawObject* object)
{
    std::erase_if(m_rememberedPoints, [object](const auto& entry) { return entry.first == object; });
}

bool DornelView::GetRememberedPoints(const DrawObject* object, std::vector<CPoint>& points) const
{
    const std::size_t before = points.size();
    for (const auto& [held, at] : m_rememberedPoints)
        if (held == object) {
            POINT mapped = at;
            object->GetWorldTransform().ApplyTo(mapped);
            points.emplace_back(mapped.x, mapped.y);
        }
    return points.size() > before;
}

std::vector<DrawObject*> DornelView::GetRememberedObjects() const
{
    std::vector<DrawObject*> objects;
    for (const auto& entry : m_rememberedPoints)
        if (std::find(objects.begin(), objects.end(), entry.first) == objects.end())
            objects.push_back(entry.first);
    return objects;
}
