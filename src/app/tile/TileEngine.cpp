/*
 * Shows a document's spreads in a view through one replaceable layout model, which does the
 * placing, hit testing, navigation and drawing. Init finds the owner if none was set and creates
 * the first model, and SetTileMode swaps it later. The zoom, the mode and the way back from master
 * mode are kept here because they must outlast a swap. Commands and hints arrive here and are
 * passed to the model, while the view hears of changes through SendViewHint and RefreshView. The
 * transforms between objects and the view are composed here from the model's placement of each
 * spread.
 */
#include "app/tile/TileEngine.h"

#include <algorithm>
#include <cstring>

#include <QImage>

#include "settings/Snapper.h"
#include "app/tile/ITileView.h"
#include "app/tile/PasteboardColour.h"
#include "app/tile/TileLayout.h"
#include "app/tile/TileSettings.h"
#include "app/tile/TileSingle.h"
#include "app/tile/TileSingleMaster.h"
#include "app/tile/TileTiled.h"
#include "app/tile/TileLogo.h"
#include "app/tile/TilePrinter.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/HintManager.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/V2DScrollView32.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNCREATE(TileEngine, BaseCmdTarget)

namespace
{
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;
constexpr LONG kHintViewRefreshed = 13;
constexpr LONG kHintSpreadChanged = 14;
constexpr int kHintTextSelectionChanged = 16;

constexpr UINT kStringPage = 3612;
constexpr UINT kStringMasterPage = 2845;

} // namespace

bool IsCropPreview()
{
    return ReadTileSetting(u"Crop Preview", false);
}

TileEngine::TileEngine()
{
    BuildMessageMap();
}

// The document has been given a pointer to this engine, so the registration must end before the
// engine does. The flag keeps an engine that was never registered from asking for removal.
TileEngine::~TileEngine()
{
    if (m_bTextNotifyRegistered && m_pDocument)
        m_pDocument->RemoveTextNotify(this);
}

void TileEngine::SetOwner(DornelDoc* document, ITileView* view)
{
    // The old registration is dropped while m_pDocument still points to the old document. The new
    // document is not registered here; Init does that when it finds the flag clear.
    if (m_bTextNotifyRegistered && m_pDocument && m_pDocument != document) {
        m_pDocument->RemoveTextNotify(this);
        m_bTextNotifyRegistered = false;
    }
    m_pDocument = document;
    m_pView = view;
}

// Only a different document counts, so a call with the same document and another view changes
// nothing. The old model has to go before Init is called, because Init returns early while a model
// exists.
void TileEngine::ChangeDocument(DornelDoc* document, ITileView* view)
{
    if (document == m_pDocument)
        return;
    SetOwner(document, view);
    m_pModel.reset();
    Init();
}

void TileEngine::BuildMessageMap()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_VIEW_NORMAL_LAYOUT, [this] { OnNormalLayout(); });
    map.OnCommand(ID_VIEW_MULTI_PAGE, [this] { OnMultiPage(); });
    map.OnCommand(ID_VIEW_TILED, [this] { OnTiled(); });
    map.OnCommand(ID_VIEW_MASTER_PAGE, [this] { OnMasterPage(); });
    map.OnCommand(ID_PAGE_NEXT, [this] { OnNextPage(); });
    map.OnCommand(ID_PAGE_PREVIOUS, [this] { OnPreviousPage(); });
    map.OnCommand(ID_PAGE_FIRST, [this] { OnFirstPage(); });
    map.OnCommand(ID_PAGE_HOME, [this] { OnHomePage(); });
    map.OnCommand(ID_PAGE_LAST, [this] { OnLastPage(); });
    map.OnCommand(ID_PAGES_INSERTED, [this] { OnPagesInserted(); });
    map.OnCommand(ID_PAGES_DELETED, [this] { OnPagesDeleted(); });

    map.OnUpdate(ID_VIEW_NORMAL_LAYOUT, [this](CCmdUI* ui) { ui->SetCheck(m_nMode == ModeSingle ? 1 : 0); });
    map.OnUpdate(ID_VIEW_MULTI_PAGE, [this](CCmdUI* ui) { ui->SetCheck(m_nMode == ModeLayout ? 1 : 0); });
    map.OnUpdate(ID_VIEW_TILED, [this](CCmdUI* ui) { ui->SetCheck(m_nMode == ModeTiled ? 1 : 0); });
    map.OnUpdate(ID_VIEW_MASTER_PAGE, [this](CCmdUI* ui) { OnUpdateMasterPage(ui); });
    map.OnUpdate(ID_PAGE_NEXT, [this](CCmdUI* ui) {
        DocModel* docModel = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
        const bool offersNewPage = docModel && docModel->CanChangePageCount();
        // Next stays enabled on the last spread when the page count can change, and also in master
        // mode, whereas Last needs a further spread to exist. CanNavigate must hold in either
        // case.
        ui->Enable(m_pModel && m_pModel->CanNavigate() &&
                   (offersNewPage || m_nMode == ModeMaster || m_pModel->HasNext()));
    });
    map.OnUpdate(ID_PAGE_PREVIOUS, [this](CCmdUI* ui) { ui->Enable(m_pModel && m_pModel->HasPrevious()); });
    map.OnUpdate(ID_PAGE_FIRST, [this](CCmdUI* ui) { ui->Enable(m_pModel && m_pModel->HasPrevious()); });
    map.OnUpdate(ID_PAGE_HOME, [this](CCmdUI* ui) { ui->Enable(m_pModel && !m_pModel->IsHomeCurrent()); });
    map.OnUpdate(ID_PAGE_LAST, [this](CCmdUI* ui) { ui->Enable(m_pModel && m_pModel->HasNext()); });
}

// Life cycle and modes

void TileEngine::Init()
{
    // An engine that was given no document takes both owners from its command target. The view may
    // come out null if it is not an ITileView, which the methods using m_pView check for.
    if (!m_pDocument)
        if (auto* document = dynamic_cast<DornelDoc*>(VCBaseCommandTarget::GetDocument()))
            SetOwner(document, dynamic_cast<ITileView*>(VCBaseCommandTarget::GetView()));
    if (m_pModel)
        return;
    // The old mode must be forgotten along with the old model. If m_nMode were still ModeSingle
    // after ChangeDocument, SetTileMode would return at once and m_pModel would stay null.
    m_nMode = ModeNone;
    m_nSavedMode = ModeNone;
    m_nCurrentSpread = 0;
    m_nSavedSpread = 0;
    SetTileMode(ModeSingle, m_pDocument ? m_pDocument->GetHomePageIndex() : 0);
    if (m_pDocument && !m_bTextNotifyRegistered) {
        m_pDocument->AddTextNotify(this);
        m_bTextNotifyRegistered = true;
    }
}

// When pages come or go, the engine settles its own spread indices first and the model gets the
// hint afterwards. m_pModel is read only then, because OnPagesDeleted can replace the model.
void TileEngine::OnUpdate(CView* sender, LONG hint, CObject* object)
{
    if (hint == kHintPagesInserted)
        OnPagesInserted();
    else if (hint == kHintPagesDeleted)
        OnPagesDeleted();
    if (m_pModel)
        m_pModel->OnUpdate(sender, hint, object);
}

// ModeSaved stands for the mode that was in use before master mode. If none was saved it resolves
// to ModeNone and the call does nothing. A request for the mode already in use also returns early,
// without going to spreadIndex. A negative spreadIndex switches the model but selects no spread,
// which leaves that to the caller.
void TileEngine::SetTileMode(int mode, int spreadIndex)
{
    if (mode == ModeSaved)
        mode = m_nSavedMode;
    if (mode == m_nMode || mode == ModeNone)
        return;
    // The way back is recorded only on entering master mode from a page mode. Leaving spread 3
    // this way stores 3, and OnMasterPage later hands that 3 back together with ModeSaved.
    if (IsPageMode(m_nMode) && mode == ModeMaster) {
        m_nSavedMode = m_nMode;
        m_nSavedSpread = m_nCurrentSpread;
    }
    // Whatever the new model does to objects (pasteboard shifts) is one
    // undo step; a switch that changes nothing leaves none.
    std::unique_ptr<CmdTransaction> transaction;
    if (m_pDocument)
        transaction = std::make_unique<CmdTransaction>(m_pDocument, CString());
    if (m_pModel) {
        // The value -1 means that no spread has been entered. It keeps SetCurrentSpread from
        // calling LeaveSpread on the new model for a spread the old one had entered, and from
        // skipping an index that happens to be the same in both modes.
        m_nCurrentSpread = -1;
        m_pModel.reset();
    }
    // The mode is set before the model is built, so a model that asks the engine for it during
    // construction gets the new one.
    m_nMode = mode;
    m_pModel = CreateModel(mode);
    if (mode == ModePrinter)
        m_nCurrentSpread = -1;
    // SetZoom may have been called long before this model existed, so the stored zoom is handed
    // over before any spread is entered.
    if (m_pModel)
        m_pModel->SetZoom(m_ZoomX, m_ZoomY);
    if (spreadIndex >= 0)
        SetCurrentSpread(spreadIndex);
}

void TileEngine::Reset()
{
    // With -1 here, the last call of this method enters the home spread even if that index was
    // current before, and sends no LeaveSpread for the old contents. When the mode is already
    // ModeSingle the model survives, which is why it is told through OnDocumentLoaded.
    m_nCurrentSpread = -1;
    m_nSavedSpread = 0;
    SetTileMode(ModeSingle, -1);
    if (m_pModel)
        m_pModel->OnDocumentLoaded();
    SetCurrentSpread(m_pDocument ? m_pDocument->GetHomePageIndex() : 0);
}

void TileEngine::SetCurrentSpread(int index)
{
    if (!m_pModel)
        return;
    const int count = m_pModel->GetSpreadCount();
    // An index past the end goes to the last spread, so 9 with 4 spreads becomes 3. With no
    // spreads at all the result is -1, and the next test ends the call with the current index
    // untouched.
    if (index >= count)
        index = count - 1;
    if (index < 0 || index == m_nCurrentSpread)
        return;
    // The model leaves the old spread while m_nCurrentSpread still names it. The index and the
    // view's hint come next, so the view already knows of the change when EnterSpread runs.
    if (m_nCurrentSpread != -1)
        m_pModel->LeaveSpread();
    m_nCurrentSpread = index;
    SendViewHint(kHintSpreadChanged);
    m_pModel->EnterSpread();
}

void TileEngine::RefreshView()
{
    if (!m_pView)
        return;
    V2DScrollView32* scroll = m_pView->GetScrollView();
    // The paper is read again only when the model's rectangle differs from the one the scroll view
    // holds. Without a scroll view there is nothing to compare, and just the client area is
    // repainted.
    if (m_pModel && scroll && m_pModel->GetPaperRect() != scroll->GetPaperRect())
        m_pView->RefreshPaper();
    else
        m_pView->InvalidateClient();
    SendViewHint(kHintViewRefreshed);
}

void TileEngine::SendViewHint(LONG hint)
{
    if (m_pView)
        m_pView->OnUpdate(nullptr, hint, nullptr);
}

void TileEngine::SetZoom(const VCFraction& x, const VCFraction& y)
{
    // The zoom is stored even when there is no model, so that SetTileMode can pass it on later.
    // The view is refreshed only if the model's SetZoom returns true.
    m_ZoomX = x;
    m_ZoomY = y;
    if (m_pModel && m_pModel->SetZoom(x, y))
        RefreshView();
}

int TileEngine::GetDefaultLayoutRows()
{
    return TileLayout::GetDefaultRows();
}

int TileEngine::GetDefaultLayoutColumns()
{
    return TileLayout::GetDefaultColumns();
}

void TileEngine::SetDefaultLayoutGrid(int rows, int columns)
{
    // Each count is raised to at least 1, so a request for 0 by 3 is passed on as 1 by 3.
    TileLayout::SetDefaultGrid(std::max(rows, 1), std::max(columns, 1));
}

// Spreads and navigation

int TileEngine::GetSpreadCount()
{
    return m_pModel ? m_pModel->GetSpreadCount() : 0;
}

Spread* TileEngine::GetSpread(int index)
{
    return m_pModel ? m_pModel->GetSpread(index) : nullptr;
}

void TileEngine::GetPageLabel(CString& label, int index)
{
    if (m_pModel)
        m_pModel->GetPageLabel(label, index);
}

Spread* TileEngine::GetCurrentSpread()
{
    if (!m_pModel || m_nCurrentSpread < 0 || m_nCurrentSpread >= m_pModel->GetSpreadCount())
        return nullptr;
    return m_pModel ? m_pModel->GetSpread(m_nCurrentSpread) : nullptr;
}

int TileEngine::GoToSpread(Spread* spread)
{
    if (!spread)
        return 0;
    // The mode is switched first if the current one is of the wrong kind: master spreads need
    // ModeMaster and page spreads need a page mode. Passing -1 stops SetTileMode from entering a
    // spread, since ShowSpreadNumber chooses it below. Special spread 0, which GetSpreadAtPoint
    // returns for places off the spreads, causes no switch.
    if (!m_pDocument || spread != m_pDocument->GetSpecialSpread(0)) {
        if (spread->IsMasterSpread()) {
            if (m_nMode != ModeMaster)
                SetTileMode(ModeMaster, -1);
        } else if (!IsPageMode(m_nMode)) {
            SetTileMode(ModeSaved, -1);
        }
    }
    if (m_pModel)
        m_pModel->ShowSpreadNumber(spread->GetSpreadNumber());
    return 1;
}

void TileEngine::GoToPageNumber(int page)
{
    if (!m_pDocument)
        return;
    // Pages count from 1 for the caller and from 0 in the document, so page 1 looks up index 0. A
    // page that yields no spread is ignored.
    if (Spread* spread = m_pDocument->GetSpreadOfPage(page - 1))
        GoToSpread(spread);
}

void TileEngine::ShowSpreadNumber(int number)
{
    if (m_pModel)
        m_pModel->ShowSpreadNumber(number);
}

void TileEngine::LeaveSpread()
{
    if (m_pModel)
        m_pModel->LeaveSpread();
}

void TileEngine::ShiftPasteboardObjects()
{
    if (m_pModel)
        m_pModel->ShiftPasteboardObjects();
}

void TileEngine::ShowMasterOfLayer(Layer* layer)
{
    auto* spread = layer ? dynamic_cast<Spread*>(layer->GetParent()) : nullptr;
    if (!spread)
        return;
    // The layer's own masters are tried first, page by page, and the first one found ends the
    // search.
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        if (ShowMasterOfPage(layer, i))
            return;
    }
    // Failing that, the lowest numbered master used by any layer of the spread is taken, so
    // masters 4, 2 and 5 give 2 whatever the layer order. If the value is still -1 there is no
    // master, and the mode stays as it is.
    int lowest = -1;
    for (Layer* each = spread->GetNextLayer(); each; each = spread->GetNextLayer(each)) {
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            if (Spread* master = each->GetMasterSpread(static_cast<unsigned>(i))) {
                const int number = master->GetSpreadNumber();
                if (lowest < 0 || number < lowest)
                    lowest = number;
            }
        }
    }
    if (lowest < 0)
        return;
    SetTileMode(ModeMaster, lowest);
    RefreshView();
}

bool TileEngine::ShowMasterOfPage(Layer* layer, int pageIndex)
{
    Spread* master = layer && pageIndex >= 0 ? layer->GetMasterSpread(static_cast<unsigned>(pageIndex)) : nullptr;
    if (!master)
        return false;
    SetTileMode(ModeMaster, master->GetSpreadNumber());
    RefreshView();
    return true;
}

// Geometry

CRect TileEngine::GetPaperRect()
{
    return m_pModel ? m_pModel->GetPaperRect() : CRect();
}

CRect TileEngine::GetContentRect()
{
    return m_pModel ? m_pModel->GetContentRect() : CRect();
}

CRect TileEngine::GetSpreadViewRect()
{
    return m_pModel ? m_pModel->GetSpreadViewRect() : CRect();
}

V2DLtGeneral TileEngine::GetPlacementTransform(int index) const
{
    // The result is then a default-constructed transform and no error is reported, so a caller
    // that must tell this case apart has to check the index and the model itself.
    if (index < 0 || !m_pModel)
        return V2DLtGeneral();
    return m_pModel->GetPlacementTransform(index);
}

V2DLtGeneral TileEngine::GetInversePlacementTransform(int index) const
{
    return GetPlacementTransform(index).GetInverse();
}

// The placement is looked up only if the model is showing the spread. GetSpreadTransformByNumber
// takes a bare number and makes no such check.
V2DLtGeneral TileEngine::GetSpreadTransform(const Spread* spread) const
{
    if (!spread || !m_pModel || !m_pModel->IsSpreadShown(spread))
        return V2DLtGeneral();
    return GetPlacementTransform(spread->GetSpreadNumber());
}

V2DLtGeneral TileEngine::GetInverseSpreadTransform(const Spread* spread) const
{
    return GetSpreadTransform(spread).GetInverse();
}

V2DLtGeneral TileEngine::GetSpreadTransformByNumber(int spreadNumber) const
{
    return GetPlacementTransform(spreadNumber);
}

V2DLtGeneral TileEngine::GetObjectTransform(const DrawObject* object, bool withScale) const
{
    const auto* spread = object ? dynamic_cast<const Spread*>(object->GetSpread()) : nullptr;
    if (!spread)
        return V2DLtGeneral();
    // The parts are added from the object outwards: its world transform, then the placement of its
    // spread in the view, then the scale if asked for. The order matters because transforms do not
    // commute in general.
    V2DLtGeneral transform = object->GetWorldTransform();
    transform += GetSpreadTransform(spread);
    if (withScale)
        transform += object->GetScale();
    return transform;
}

V2DLtGeneral TileEngine::GetInverseObjectTransform(const DrawObject* object, bool withScale) const
{
    return GetObjectTransform(object, withScale).GetInverse();
}

CPoint TileEngine::ViewPointToObject(const CPoint& point, const DrawObject* object) const
{
    if (!object || !object->GetSpread())
        return point;
    CPoint mapped = point;
    GetInverseObjectTransform(object, false).ApplyTo(static_cast<POINT&>(mapped));
    return mapped;
}

V2DLtGeneral TileEngine::GetSelectionInverseTransform(const Selection* selection, bool withScale) const
{
    // The spread of the first object stands for the whole selection, so this suits selections that
    // lie on one spread. An empty selection gives a default transform.
    const DrawObject* first = selection && !selection->IsEmpty() ? selection->GetAt(0) : nullptr;
    const auto* spread = first ? dynamic_cast<const Spread*>(first->GetSpread()) : nullptr;
    if (!spread)
        return V2DLtGeneral();
    V2DLtGeneral transform = GetInverseSpreadTransform(spread);
    transform += selection->GetPendingTransform().GetInverse();
    (void)withScale; // the selection keeps no scale of its own
    return transform;
}

// Hit testing and spread lookup

bool TileEngine::FindSnapTarget(const CPoint& point, int distance, const Selection* exclude, DrawObject*& object,
                                CPoint& snapPoint, int& kind)
{
    // The outputs are filled in before the first return, so a caller finds a null object and its
    // own point when no spread is found.
    object = nullptr;
    kind = 0;
    snapPoint = point;
    Spread* spread = GetSpreadAtPoint(point);
    if (!spread)
        return false;
    // The search runs in the spread's coordinates, so the view point is mapped back through the
    // inverse placement first.
    POINT local = point;
    GetInverseSpreadTransform(spread).ApplyTo(local);
    return Snapper::FindObjectSnapTarget(spread, CPoint(local.x, local.y), distance, exclude, object, snapPoint,
                                         kind);
}

Spread* TileEngine::GetSpreadAtPoint(const CPoint& point)
{
    const int index = m_pModel ? m_pModel->GetSpreadIndexAt(point) : -1;
    // Off the spreads the answer is the document's special spread 0 and not null, which lets
    // FindSnapTarget go on searching there. GetSpreadForRect falls back in the same way.
    if (index < 0)
        return m_pDocument ? m_pDocument->GetSpecialSpread(0) : nullptr;
    return m_pModel ? m_pModel->GetSpread(index) : nullptr;
}

Spread* TileEngine::GetSpreadForRect(const CRect& rect)
{
    const int index = m_pModel ? m_pModel->GetSpreadIndexForRect(rect) : -1;
    if (index < 0)
        return m_pDocument ? m_pDocument->GetSpecialSpread(0) : nullptr;
    return m_pModel ? m_pModel->GetSpread(index) : nullptr;
}

bool TileEngine::IsOverPasteboard(const CPoint& point)
{
    // Without a model the answer is false, and only an index of exactly -1 counts as the
    // pasteboard.
    return m_pModel && m_pModel->GetSpreadIndexAt(point) == -1;
}

bool TileEngine::IsSpreadShown(const Spread* spread)
{
    return m_pModel ? m_pModel->IsSpreadShown(spread) : false;
}

bool TileEngine::IsSpreadIndexShown(int index)
{
    return m_pModel ? m_pModel->IsSpreadIndexShown(index) : false;
}

bool TileEngine::HitTest(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option)
{
    return m_pModel ? m_pModel->HitTest(out, point, enterGroups, tolerance, option) : false;
}

bool TileEngine::HitTestRect(Selection& out, const CRect& rect, bool enterGroups, int mode, bool enclosed)
{
    return m_pModel ? m_pModel->HitTestRect(out, rect, enterGroups, mode, enclosed) : false;
}

bool TileEngine::HitTestVertex(const CPoint& point, const Selection* exclude, int tolerance, DrawObject*& object,
                               int& vertexIndex, CPoint& vertex)
{
    return m_pModel ? m_pModel->HitTestVertex(point, exclude, tolerance, object, vertexIndex, vertex) : false;
}

bool TileEngine::HitTestConnector(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option)
{
    return m_pModel ? m_pModel->HitTestConnector(out, point, enterGroups, tolerance, option) : false;
}

DrawObject* TileEngine::FindInnerSpreadAt(const CRect& rect, const DrawObject* exclude)
{
    return m_pModel ? m_pModel->FindInnerSpreadAt(rect, exclude) : nullptr;
}

// Drawing

void TileEngine::DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    // The model may paint the background itself. FillPasteboard takes over when it returns false
    // or when there is no model.
    if (!m_pModel || !m_pModel->DrawBackground(rc, document))
        FillPasteboard(rc, document);
}

void TileEngine::Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    // Drawing waits until the document's content is ready. DrawBackground has no such condition,
    // so the pasteboard can appear earlier.
    if (m_pModel && document && document->IsContentReady())
        m_pModel->Draw(rc, document);
}

void TileEngine::PrepareCurrentSpread()
{
    if (m_pModel)
        m_pModel->PrepareCurrentSpread();
}

// Text-engine notifications

void TileEngine::OnLayoutChanged(Story::CLayout* layout, bool flag)
{
    (void)layout;
    (void)flag;
}

void TileEngine::OnSelectionChanged(Story::CSelection* selection)
{
    // A change inside the text the view itself is editing stays here.
    if (selection && selection->GetRangeCount() == 1 && m_pView) {
        Story::CSelection* editing = m_pView->GetTextSelection();
        // Only a different selection object on the same story is held back. The view's own
        // selection, a null one, or one with several ranges goes on to the broadcast.
        if (editing && editing != selection && selection->GetStory() && editing->GetStory() == selection->GetStory())
            return;
    }
    if (HintManager* frameListeners = HintManager::GetMainFrameManager())
        frameListeners->BroadcastHint(kHintTextSelectionChanged, nullptr);
}

void TileEngine::OnChangeStory(Story::CStory*, Story::CSelection* selection)
{
    OnSelectionChanged(selection);
}

// Commands

void TileEngine::OnViewMode(int mode)
{
    if (m_nMode == mode)
        return;
    // Outside a page mode the current index does not count page spreads; in master mode, for
    // instance, it counts masters. Carrying it over would land on an unrelated page, so the new
    // mode starts at 0.
    SetTileMode(mode, IsPageMode(m_nMode) ? m_nCurrentSpread : 0);
    RefreshView();
}

void TileEngine::OnNormalLayout()
{
    OnViewMode(ModeSingle);
}

void TileEngine::OnMultiPage()
{
    OnViewMode(ModeLayout);
}

void TileEngine::OnTiled()
{
    OnViewMode(ModeTiled);
}

// Works as a toggle. In master mode it goes back to the saved mode and spread; otherwise it opens
// a master reached from the view's primary layer on the current spread.
void TileEngine::OnMasterPage()
{
    if (m_nMode == ModeMaster) {
        SetTileMode(ModeSaved, m_nSavedSpread);
        RefreshView();
        return;
    }
    Spread* spread = GetCurrentSpread();
    if (spread && m_pView)
        ShowMasterOfLayer(m_pView->GetPrimaryLayer(spread));
}

void TileEngine::OnUpdateMasterPage(CCmdUI* ui)
{
    ui->SetText(LoadResString(m_nMode == ModeMaster ? kStringPage : kStringMasterPage));
    // In master mode the command is the way back, so it stays enabled. Otherwise one master on any
    // layer and page of the current spread is enough, and both loops stop as soon as it is found.
    if (m_nMode == ModeMaster) {
        ui->Enable(TRUE);
        return;
    }
    bool attached = false;
    if (Spread* spread = GetCurrentSpread()) {
        for (Layer* layer = spread->GetNextLayer(); layer && !attached; layer = spread->GetNextLayer(layer)) {
            for (int i = 0; i < spread->GetPageCount() && !attached; ++i)
                attached = layer->GetMasterSpread(static_cast<unsigned>(i)) != nullptr;
        }
    }
    ui->Enable(attached);
}

void TileEngine::OnNextPage()
{
    if (m_pModel)
        m_pModel->GoNext();
}

void TileEngine::OnPreviousPage()
{
    if (m_pModel)
        m_pModel->GoPrevious();
}

void TileEngine::OnFirstPage()
{
    if (m_pModel)
        m_pModel->GoFirst();
}

void TileEngine::OnLastPage()
{
    if (m_pModel)
        m_pModel->GoLast();
}

void TileEngine::OnHomePage()
{
    // Home leaves master mode for ModeSingle, not for the saved mode, and drops the saved spread
    // too. The model asked to go home below is therefore the new one.
    if (m_nMode == ModeMaster) {
        m_nCurrentSpread = -1;
        m_nSavedSpread = -1;
        SetTileMode(ModeSingle, 0);
    }
    if (m_pModel)
        m_pModel->GoHome();
}

void TileEngine::OnPagesInserted()
{
    if (m_pModel)
        m_pModel->OnPagesInserted();
    // After an insertion the saved index may name a different spread, so a later return from
    // master mode starts at 0.
    m_nSavedSpread = 0;
}

void TileEngine::OnPagesDeleted()
{
    if (!m_pModel)
        return;
    // With no spreads left there is nothing to enter. Master mode gives way to ModeSingle, while
    // other modes keep their model.
    if (m_pModel->GetSpreadCount() == 0) {
        if (m_nMode == ModeMaster)
            SetTileMode(ModeSingle, 0);
        return;
    }
    const int old = m_nCurrentSpread;
    // Clearing the index makes SetCurrentSpread enter the same number again, as another spread may
    // now stand there. With 4 spreads left, an old index of 2 is entered again, while an old index
    // of 5 is past the end and is left to the model.
    m_nCurrentSpread = -1;
    m_nSavedSpread = 0;
    if (old >= m_pModel->GetSpreadCount()) {
        m_pModel->OnPagesDeleted();
        return;
    }
    if (old >= 0) {
        SetCurrentSpread(old);
        RefreshView();
    }
}

void TileEngine::SetGrid(int rows, int columns)
{
    // The mode decides which model takes the grid, and in modes other than these two the call has
    // no effect.
    if (m_nMode == ModeLayout) {
        if (auto* layout = dynamic_cast<TileLayout*>(m_pModel.get()))
            layout->SetGrid(rows, columns);
    } else if (m_nMode == ModePrinter) {
        if (auto* printer = dynamic_cast<TilePrinter*>(m_pModel.get()))
            printer->SetSheetGrid(rows, columns, false);
    }
}

// Where objects belong

DrawObject* TileEngine::FindDropContainer(DrawObject* object)
{
    if (!object || !m_pModel)
        return nullptr;
    // The candidates run from the most particular to the most general: the model's own choice, the
    // outermost group, an inner spread under the object, and last the spread itself.
    if (DrawObject* container = m_pModel->GetDropContainer(object))
        return container;
    if (DrawObject* group = object->GetOutermostGroup(nullptr))
        return group;
    CRect box = object->GetVisibleBBox(true);
    // The spread lookups take view coordinates, so the box is mapped there first. A transform that
    // mirrors or turns can swap its edges, hence the normalising.
    GetObjectTransform(object, false).ApplyTo(static_cast<RECT&>(box));
    box.NormalizeRect();
    Spread* spread = GetSpreadForRect(box);
    // An object that is its own merge area is not put inside another inner spread. For the rest,
    // an inner spread counts only if it lies on the spread found for the box.
    if (object->GetMergeArea() != object) {
        DrawObject* inner = m_pModel->FindInnerSpreadAt(box, object);
        if (inner && inner != object && inner->GetSpread() == spread)
            return inner;
    }
    return spread;
}

DrawObject* TileEngine::GetObjectContainer(DrawObject* object)
{
    if (!object)
        return nullptr;
    // The answer comes from the object's present links, whereas FindDropContainer judges by where
    // the object lies.
    if (DrawObject* group = object->GetOutermostGroup(nullptr))
        return group;
    DrawObject* inner = object->GetInnerSpread();
    if (inner && inner != object)
        return inner;
    return object->GetSpread();
}


// Drawing the pasteboard

void TileEngine::FillPasteboard(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    (void)document;
    const CRect clip = rc.GetDeviceClipBox();
    if (clip.IsRectEmpty())
        return;
    // The context offers its pixels only through bitmaps, so the gradient
    // is made for the clip and laid over it pixel for pixel.
    QImage band(clip.Width(), clip.Height(), QImage::Format_ARGB32_Premultiplied);
    band.fill(Qt::transparent);
    // The bitmap starts at 0, 0, and origin records where that corner lies on the device. A
    // partial repaint needs it to pick up the gradient at the right height.
    const CPoint origin = clip.TopLeft();
    const CRect local(0, 0, clip.Width(), clip.Height());
    if (!m_pModel || !m_pModel->PaintPasteboard(&band, local, origin)) {
        // FillPasteboardGradient maps the paper through this member, so it must be taken from the
        // present context before the call.
        m_DeviceTransform = rc.GetViewTransform();
        FillPasteboardGradient(&band, local, origin);
    }
    // The clip is in device pixels, so mapping is switched off for the bitmap and then put back
    // for whatever is drawn next.
    const bool documentUnits = rc.GetMapMode();
    rc.SetMapMode(false);
    rc.DrawBitmap(VorelGDI::CLtBitmap(band), clip);
    rc.SetMapMode(documentUnits);
}

void TileEngine::FillPasteboardGradient(QImage* bitmap, const CRect& clip, const CPoint& origin)
{
    if (!bitmap || bitmap->isNull() || clip.IsRectEmpty() || bitmap->depth() != 32)
        return;
    CRect extent = m_pModel ? m_pModel->GetPaperRect() : CRect();
    if (m_pView) {
        if (V2DScrollView32* scroll = m_pView->GetScrollView()) {
            extent = scroll->GetPaperRect();
            // Adding the visible area makes the gradient reach over everything on screen, even
            // where the view shows more than the paper.
            extent.UnionRect(extent, scroll->GetVisiblePaperRect());
        }
    }
    m_DeviceTransform.ApplyTo(static_cast<RECT&>(extent));
    const int height = extent.Height();
    // The colour step below divides by the height.
    if (height == 0)
        return;
    const DWORD c1 = GetPasteboardColour1(false);
    const DWORD c2 = GetPasteboardColour2(false);
    const double start[3] = {double(VorelGDI::GetBlueOf(c1)), double(VorelGDI::GetGreenOf(c1)),
                             double(VorelGDI::GetRedOf(c1))};
    const double end[3] = {double(VorelGDI::GetBlueOf(c2)), double(VorelGDI::GetGreenOf(c2)),
                           double(VorelGDI::GetRedOf(c2))};
    double step[3];
    for (int c = 0; c < 3; ++c)
        step[c] = (end[c] - start[c]) / height;

    const CRect rows = clip & CRect(0, 0, bitmap->width(), bitmap->height());
    double value[3];
    // The first row starts part of the way down the gradient. With an extent from -100 to 300 and
    // a channel going from 200 to 100, the step is -0.25, so a bitmap whose origin is at 100
    // starts 200 rows down, at 150.
    for (int c = 0; c < 3; ++c)
        value[c] = start[c] + (origin.y + (rows.top - clip.top) - extent.top) * step[c];
    for (int y = rows.top; y < rows.bottom; ++y) {
        // One colour a row, written a pixel at a time in the image's byte
        // order (blue, green, red, alpha).
        const uchar colour[4] = {uchar(std::clamp(int(value[0]), 0, 255)), uchar(std::clamp(int(value[1]), 0, 255)),
                                 uchar(std::clamp(int(value[2]), 0, 255)), 0};
        quint32 rgb = 0;
        std::memcpy(&rgb, colour, sizeof rgb);
        quint32 alphaMask = 0;
        const uchar alphaOnly[4] = {0, 0, 0, 255};
        std::memcpy(&alphaMask, alphaOnly, sizeof alphaMask);
        auto* line = reinterpret_cast<quint32*>(bitmap->scanLine(y));
        for (int x = rows.left; x < rows.right; ++x) {
            // The alpha byte is left as it is, except that an image made
            // for the gradient must show it.
            const quint32 alpha = line[x] & alphaMask;
            line[x] = rgb | (alpha ? alpha : alphaMask);
        }
        for (int c = 0; c < 3; ++c)
            value[c] += step[c];
    }
}

// A mode not listed gives null. SetTileMode then leaves the engine without a model, a state the
// methods that use m_pModel test for.
std::unique_ptr<TileModel> TileEngine::CreateModel(int mode)
{
    switch (mode) {
    case ModeSingle:
        return std::make_unique<TileSingle>(this);
    case ModeLayout:
        return std::make_unique<TileLayout>(this);
    case ModeMaster:
        return std::make_unique<TileSingleMaster>(this);
    case ModeTiled:
        return std::make_unique<TileTiled>(this);
    case ModePrinter:
        return std::make_unique<TilePrinter>(this);
    case ModeLogo:
        return std::make_unique<TileLogo>(this);
    default:
        return nullptr;
    }
}

// Settings

bool TileEngine::ShowPageHints()
{
    return ReadTileSetting(u"PageHints", true);
}

bool TileEngine::GridDotsToBack()
{
    return ReadTileSetting(u"Grid Dots To Back", false);
}

bool TileEngine::GuidesVisible()
{
    return ReadTileSetting(u"Guides Visible", true);
}

bool TileEngine::GuidesToBack()
{
    return ReadTileSetting(u"Guides To Back", false);
}

bool TileEngine::ShowBleed()
{
    return ReadTileSetting(u"Show Bleed", false);
}
