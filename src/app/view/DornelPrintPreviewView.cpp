/*
 * Runs print preview as a variant of the page view: the tile engine shows printer sheets, and
 * commands step through, zoom and regroup them. Attach has to follow construction, since it stores
 * the page view that closing and printing go through and saves the shortcut context that
 * EndPrintPreview puts back. Commands arrive through the message map built in the constructor.
 * Stepping ends in StepToSheet and zooming in or out in ZoomByEighth, which both start from the
 * visible paper rectangle.
 */
#include "app/view/DornelPrintPreviewView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TilePrinter.h"
#include "model/Spread.h"
#include "platform/common/VorelACC.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CPrintPreviewState.h"
#include "ui/DNPrintLayoutFlyout.h"

namespace {

constexpr UINT kPageIconBitmap = 15058;
constexpr int kLargestGridRows = 6;
constexpr int kLargestGridColumns = 8;

} // namespace

IMPLEMENT_DYNCREATE(DornelPrintPreviewView, DornelView)

DornelPrintPreviewView::DornelPrintPreviewView()
{
    // The preview has no rulers.
    DeleteRulers();
    BuildPreviewMessageMap();
}

DornelPrintPreviewView::~DornelPrintPreviewView() = default;

void DornelPrintPreviewView::Attach(std::unique_ptr<CPrintPreviewState> state, DornelView* pageView)
{
    m_pPreviewState = std::move(state);
    m_pPageView = pageView;
    // SetContext hands back the context it replaces, which EndPrintPreview needs later.
    m_nSavedAcceleratorContext = VorelACC::SetContext(kShortcutContext);
}

void DornelPrintPreviewView::RunCloseProc()
{
    if (m_pPreviewState && m_pPreviewState->m_closeProc) {
        // The procedure may end this view; it is run from a copy.
        const auto close = m_pPreviewState->m_closeProc;
        close();
    }
}

void DornelPrintPreviewView::BuildPreviewMessageMap()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_PREVIEW_CLOSE, [this] {
        if (m_pPageView)
            m_pPageView->EndPrintPreviewRestore(this);
    });
    // Print Publication prints from the page view, once this command has
    // returned (printing may end the preview).
    map.OnCommand(ID_PREVIEW_PRINT, [this] {
        if (!m_pPageView)
            return;
        // The page view may be destroyed before the timer fires; the guarded pointer then reads
        // null and nothing is printed.
        QPointer<DornelView> view(m_pPageView);
        QTimer::singleShot(0, m_pPageView, [view] {
            if (view)
                view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND);
        });
    });
    // Printing stays disabled until Attach has supplied a page view.
    map.OnUpdate(ID_PREVIEW_PRINT, [this](CCmdUI* ui) { ui->Enable(m_pPageView != nullptr); });
    map.OnCommand(ID_PREVIEW_NEXT, [this] { OnNextSheet(); });
    map.OnCommand(ID_PREVIEW_PREVIOUS, [this] { OnPreviousSheet(); });
    map.OnCommand(ID_PREVIEW_PAN, [this] { SetCurrentToolByClass(CRuntimeClass::FromName("PanTool"), true, true); });
    map.OnCommand(ID_PREVIEW_ACTUAL_SIZE, [this] { SetZoom(100, 100); });
    map.OnCommand(ID_PREVIEW_ZOOM_IN, [this] { OnZoomIn(); });
    map.OnCommand(ID_PREVIEW_ZOOM_OUT, [this] { OnZoomOut(); });
    map.OnCommand(ID_PREVIEW_ZOOM_TOOL,
                  [this] { SetCurrentToolByClass(CRuntimeClass::FromName("ZoomTool"), true, true); });
    map.OnCommand(ID_PREVIEW_MULTISHEET, [this] { OnMultisheet(); });
    // The notification's data is the flyout itself, so the chosen column and row are read straight
    // from it.
    map.OnNotify(ID_SHEET_GRID, DNPrintLayoutFlyout::kChosen, [this](CmdNotifyInfo& info) {
        if (const auto* flyout = static_cast<const DNPrintLayoutFlyout*>(info.m_pData))
            OnSheetGridChosen(flyout->GetSelectedColumn(), flyout->GetSelectedRow());
    });
    map.OnCommand(ID_PREVIEW_FIT_PAGE, [this] { OnFitPage(); });
    // The zoom box shows the preview's zoom; the preview zooms through its
    // own commands, so the box takes no input meanwhile.
    map.OnUpdate(ID_ZOOM_COMBO, [this](CCmdUI* ui) {
        ui->Enable(FALSE);
        ViewCmdTarget::ShowZoomInCombo(ui, this);
    });
}

void DornelPrintPreviewView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    // This calls the scroll view's version and passes over DornelView's, which would switch the
    // shortcut context to 0 and attach the find dialog to this view.
    V2DScrollView32::OnActivateView(activate, activated, deactivated);
    // Without a change of state nothing below may run, or the tool's BeginViewUpdate and
    // EndViewUpdate would no longer pair up.
    if (activate == IsActiveFlag())
        return;
    Tool* tool = GetCurrentTool();
    if (activate) {
        ShowAll();
        ResetRenderContextRect(true);
        if (tool)
            tool->EndViewUpdate();
    } else {
        HideAll();
        if (tool)
            tool->BeginViewUpdate();
        if (GetScreenRC())
            GetScreenRC()->SetActive(false);
    }
    if (tool)
        tool->OnActivateView(activate, activated, deactivated);
    SetActiveFlag(activate);
    // Switched on last, after the tool has been told and the flag set; on the way out it is
    // switched off before either.
    if (activate && GetScreenRC())
        GetScreenRC()->SetActive(true);
}

void DornelPrintPreviewView::EndPrintPreview()
{
    // The saved context is read before the call that ends the preview, so nothing here depends on
    // this view afterwards.
    VorelACC::SetContext(m_nSavedAcceleratorContext);
    if (m_pPageView)
        m_pPageView->EndPrintPreviewRestore(this);
}

void DornelPrintPreviewView::keyPressEvent(QKeyEvent* event)
{
    // With Shift, Ctrl or another modifier these keys keep the page view's handling.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)) {
        StepToSheet(event->key() == Qt::Key_PageDown);
        event->accept();
        return;
    }
    DornelView::keyPressEvent(event);
}

void DornelPrintPreviewView::StepToSheet(bool next)
{
    TileEngine* engine = GetTileEngine();
    auto* printer = engine ? dynamic_cast<TilePrinter*>(engine->GetModel()) : nullptr;
    if (!printer)
        return;
    const CRect visible = GetVisiblePaperRect();
    const CPoint centre((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2);
    const int count = printer->GetSheetCount();
    if (count == 0)
        return;
    // The sheet under the centre; a page printed on several sheets (tiles,
    // repeated cells) is found on the sheet that shows it there, not on
    // the first that holds it.
    int sheet = printer->GetSheetAt(centre);
    if (sheet < 0) {
        const Spread* spread = engine->GetSpreadAtPoint(centre);
        sheet = spread ? printer->GetSheetOfSpread(spread) : printer->GetCurrentSheet();
    }
    // The step stops at both ends: of 5 sheets, index 4 stays 4 going forward, and going back 1
    // gives 0 and 0 stays 0. A sheet of -1, not found, leads to 0 in either direction.
    const int target = next ? std::min(sheet + 1, count - 1) : (sheet >= 2 ? sheet - 1 : 0);
    // Both the spread and the sheet have to be current before GetSpreadViewRect is asked below,
    // since it is not told which one is meant.
    engine->SetCurrentSpread(printer->GetSpreadOfSheet(target));
    printer->SetCurrentSheet(target);
    // Brought into view when less than a fifth of it shows.
    const CRect wanted = engine->GetSpreadViewRect();
    CRect shown;
    shown.IntersectRect(wanted, visible);
    int dx = 0, dy = 0;
    // Each axis is judged by itself. With 1000 units visible across, an overlap under 200 centres
    // the sheet: its centre at 1900 against a view centre of 500 gives a dx of 1400. A sheet
    // wholly out of view overlaps by nothing, so it is centred both ways.
    if (shown.Width() < visible.Width() / 5)
        dx = (wanted.left + wanted.right) / 2 - (visible.left + visible.right) / 2;
    if (shown.Height() < visible.Height() / 5)
        dy = (wanted.top + wanted.bottom) / 2 - (visible.top + visible.bottom) / 2;
    if (dx != 0 || dy != 0) {
        // The distance is worked out in paper units, but scrolling takes pixels.
        const CSize pixels = PaperToClient(CSize(dx, dy));
        ScrollBy(pixels.cx, pixels.cy);
    }
    RedrawAll(true);
}

void DornelPrintPreviewView::OnNextSheet()
{
    StepToSheet(true);
}

void DornelPrintPreviewView::OnPreviousSheet()
{
    StepToSheet(false);
}

void DornelPrintPreviewView::ZoomByEighth(bool in)
{
    CRect rect = GetVisiblePaperRect();
    if (Tool* tool = GetCurrentTool())
        tool->CentreRectOnTarget(rect);
    // A width of 800 loses 100 on each side and becomes 600, or grows to 1000. Zooming in and then
    // out does not return to the start, since 600 grows to 750.
    const int dx = rect.Width() / 8;
    const int dy = rect.Height() / 8;
    if (in)
        rect.DeflateRect(dx, dy);
    else
        rect.InflateRect(dx, dy);
    ZoomToRect(rect, true);
}

void DornelPrintPreviewView::OnZoomIn()
{
    ZoomByEighth(true);
}

void DornelPrintPreviewView::OnZoomOut()
{
    ZoomByEighth(false);
}

void DornelPrintPreviewView::OnFitPage()
{
    // The command is a toggle: a view already fitted leaves the fit.
    ZoomToFit(!IsZoomedToFit());
    RedrawAll(true);
}

void DornelPrintPreviewView::OnSheetGridChosen(int column, int row)
{
    TileEngine* engine = GetTileEngine();
    if (!engine)
        return;
    // Layout and printer mode are kept; another mode changes to layout before the grid is set.
    if (engine->GetTileMode() != TileEngine::ModeLayout && engine->GetTileMode() != TileEngine::ModePrinter)
        engine->SetTileMode(TileEngine::ModeLayout, -1);
    // Indexes become counts, rows first: column 2 and row 1 ask for 2 rows of 3. With -1 for
    // either the grid stays, yet the mode change and the new layout still take place.
    if (column != -1 && row != -1)
        engine->SetGrid(row + 1, column + 1);
    RecalcLayout();
}

void DornelPrintPreviewView::OnMultisheet()
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (!frame)
        return;
    // Below the status-bar pane; the flyout itself moves above it when the
    // screen ends there.
    QRect anchor;
    // Without the bar or its pane the anchor stays an empty rectangle.
    if (CTessaryStatusBar* bar = frame->GetMessageBar())
        if (auto* pane = bar->findChild<QToolButton*>(QStringLiteral("pane-%1").arg(ID_PREVIEW_MULTISHEET)))
            anchor = QRect(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    // This destroys the flyout shown before. The new one is a member because it has to outlive
    // this call.
    m_pLayoutFlyout = std::make_unique<DNPrintLayoutFlyout>(kPageIconBitmap, DNPrintLayoutFlyout::kSinglePages);
    m_pLayoutFlyout->SetGridLimits(kLargestGridRows, kLargestGridColumns);
    m_pLayoutFlyout->Show(ID_SHEET_GRID, anchor, frame);
}
