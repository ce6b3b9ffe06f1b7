#include "app/view/DornelView.h"
#include "app/view/ViewBoxes.h"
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

using ViewBoxes::NormalisedBox;

namespace {

constexpr UINT kHideRulers = 34002;
constexpr UINT kLockRulers = 34003;
constexpr UINT kUnitCommandBase = 51000;
// The units the ruler menu offers, in its order.
constexpr int kRulerMenuUnits[] = {VCUnit::Inches, VCUnit::Centimetres, VCUnit::Millimetres, VCUnit::Points,
                                   VCUnit::Pixels};
// A document whose unit is fixed shows it in pixels.
constexpr int kFixedUnitDocMode = 1;

} // namespace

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
