/*
 * Handles the commands that change how a document is shown: zooms, page moves, rulers, guides,
 * special characters, studio tabs and workspaces. The constructor ties command IDs to handlers,
 * and mostly also to update handlers that enable and check the items. Handlers look up the view,
 * tile engine, document or settings when they run, and most do nothing if what they need is
 * absent. Most zooms are worked out as rectangles in the view's paper space and handed to the
 * view, while moves to another page go through the tile engine. The switches live in the tile
 * settings, the document or the view, so the items read their state from there. OnUpdate works the
 * other way, carrying view hints to the status bar's page list and the rulers.
 */
#include "app/cmdtargets/ViewCmdTarget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/SiteComboListener.h"
#include "app/DNXTPPrintLayoutFlyout.h"
#include "app/DNXTPZoomComboBox.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TileSettings.h"
#include "app/view/DornelView.h"
#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/CSnapGrid.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "ui/DNPrintLayoutFlyout.h"
#include "ui/RulerMan.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/TZDockTabManager.h"
#include "web/sitemanager/sheets/WebMasterPageMgrDlg.h"

IMPLEMENT_DYNCREATE(ViewCmdTarget, BaseCmdTarget)

namespace {

// OnZoomComboText compares the typed text with these strings, so the zoom box has to offer the
// same wording for its named entries to work.
enum : UINT
{
    kStrFullPage = 6900,
    kStrPageWidth = 6903,
    kStrSelectedObjects = 6905,
};

// Keys into the tile settings, matched by their text. A toggle and its update handler must use the
// same key, or the check mark would no longer follow the command.
constexpr const char16_t* kShowBleed = u"Show Bleed";
constexpr const char16_t* kFramesVisible = u"Frames Visible";
constexpr const char16_t* kGuidesVisible = u"Guides Visible";
constexpr const char16_t* kCropPreview = u"Crop Preview";
constexpr const char16_t* kStickyGuides = u"Sticky Guides";
constexpr const char16_t* kPublicationsToolbar = u"Publications Toolbar";

// Applies a transform to a box and returns it with its edges in order. A mirroring transform can
// swap them: 10..30 may come out as -10..-30, a negative width that the callers' IsRectEmpty tests
// would take for nothing. The second normalising turns that into -30..-10.
CRect Normalised(CRect box, const V2DLtGeneral& transform)
{
    box.NormalizeRect();
    transform.ApplyTo(box);
    box.NormalizeRect();
    return box;
}

// The number a text starts with, as the old C library read it: blanks and a
// sign allowed, anything after the number ignored, 0 when there is none.
double LeadingNumber(const QString& text)
{
    // from_chars skips no blanks and accepts no plus sign, so both are removed first. It also
    // ignores the locale, so the decimal sign is always a point: "62.5%" gives 62.5 and "62,5"
    // gives 62.
    std::string bytes = text.trimmed().toStdString();
    if (!bytes.empty() && bytes.front() == '+')
        bytes.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // A number too large for a double also ends here as 0, like a text without digits.
    return error == std::errc() ? value : 0;
}

} // namespace

// Registers the handlers. They capture this and fetch the view or document when called, so they
// follow whatever the target is attached to at that moment.
ViewCmdTarget::ViewCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_ZOOM_IN, [this] { ZoomStep(-1, 10); });
    map.OnCommand(ID_ZOOM_OUT, [this] { ZoomStep(1, 8); });
    constexpr std::pair<UINT, int> kFixedZooms[] = {{ID_ZOOM_50, 50},   {ID_ZOOM_75, 75},   {ID_ZOOM_ACTUAL, 100},
                                                    {ID_ZOOM_200, 200}, {ID_ZOOM_400, 400}, {ID_ZOOM_800, 800}};
    for (const auto& [id, percent] : kFixedZooms) {
        // The init-capture copies percent into the handler, which runs long after the loop
        // variable has gone.
        map.OnCommand(id, [this, percent = percent] { FixedZoom(percent); });
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
    map.OnCommand(ID_ZOOM_FULL_PAGE, [this] { OnZoomFullPage(); });
    // The command toggles the fit, so the check mark shows whether the next click will fit the
    // page or leave that state.
    map.OnUpdate(ID_ZOOM_FULL_PAGE, [this](CCmdUI* ui) {
        const DornelView* view = GetPageView();
        ui->Enable(view != nullptr);
        ui->SetCheck(view && view->IsZoomedToFit() ? 1 : 0);
    });
    map.OnCommand(ID_ZOOM_PAGE_WIDTH, [this] { OnZoomPageWidth(); });
    map.OnUpdate(ID_ZOOM_PAGE_WIDTH, [this](CCmdUI* ui) { ui->Enable(GetPageView() != nullptr); });
    map.OnCommand(ID_ZOOM_SELECTION, [this] { OnZoomSelection(); });
    map.OnUpdate(ID_ZOOM_SELECTION, [this](CCmdUI* ui) {
        const Selection* selection = GetSelection();
        ui->Enable(selection && !selection->IsEmpty());
    });
    map.OnUpdate(ID_ZOOM_COMBO, [this](CCmdUI* ui) { OnUpdateZoomCombo(ui); });
    map.OnNotify(ID_ZOOM_COMBO, kComboExecuted, [this](CmdNotifyInfo& info) { OnZoomComboExecuted(info); });
    // Closing the list gives the keyboard back to the page.
    map.OnNotify(ID_ZOOM_COMBO, kComboClosed, [this](CmdNotifyInfo&) {
        if (DornelView* view = GetPageView())
            view->setFocus();
    });
    // The data pointer is cast without a check, so the sender has to pass a DNPrintLayoutFlyout.
    // Its row and column count from 0, and -1 asks for the single page view.
    map.OnNotify(ID_MULTI_PAGE_FLYOUT, kMultiPageChosen, [this](CmdNotifyInfo& info) {
        if (const auto* flyout = static_cast<const DNPrintLayoutFlyout*>(info.m_pData))
            OnMultiPageChoice(flyout->GetSelectedRow(), flyout->GetSelectedColumn());
    });
    // The button opens its flyout for the document shown.
    map.OnUpdate(ID_MULTI_PAGE, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        if (auto* control = dynamic_cast<DNXTPPrintLayoutFlyout*>(CXTPControl::FromUI(ui)))
            control->SetDocument(GetDornelDocument());
    });

    // The sender has to pass a QComboBox here. Its index is -1 when no entry is chosen, which
    // OnPageChosen ignores.
    map.OnNotify(ID_PAGE_COMBO, kPageComboChosen, [this](CmdNotifyInfo& info) {
        if (const auto* combo = static_cast<const QComboBox*>(info.m_pData))
            OnPageChosen(combo->currentIndex());
    });
    // The page control switches between the pages and their masters, and
    // names the page shown.
    map.OnCommand(ID_PAGE_CONTROL, [this] {
        if (TileEngine* engine = GetTileEngine())
            engine->OnCmdMsg(TileEngine::ID_VIEW_MASTER_PAGE, CN_COMMAND, nullptr, nullptr);
    });
    map.OnUpdate(ID_PAGE_CONTROL, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        TileEngine* engine = GetTileEngine();
        // Without a current spread the control stays enabled and keeps its old text.
        if (!engine || !engine->GetCurrentSpread())
            return;
        CString label;
        engine->GetPageLabel(label, engine->GetCurrentSpreadIndex());
        ui->SetText(label);
    });
    map.OnCommand(ID_NEXT_PAGE, [this] { OnNextPage(); });
    map.OnCommand(ID_PREVIOUS_PAGE, [this] { OnPreviousPage(); });
    // The items keep whatever state they have.
    map.OnUpdate(ID_NEXT_PAGE, [](CCmdUI*) {});
    map.OnUpdate(ID_PREVIOUS_PAGE, [](CCmdUI*) {});
    map.OnCommand(ID_TOP_OF_PAGE, [this] { OnTopOfPage(true); });
    map.OnCommand(ID_BOTTOM_OF_PAGE, [this] { OnTopOfPage(false); });

    map.OnCommand(ID_VIEW_RULERS, [this] { OnViewRulers(); });
    map.OnUpdate(ID_VIEW_RULERS, [this](CCmdUI* ui) {
        const DornelView* view = GetPageView();
        const RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
        ui->Enable(rulers != nullptr);
        ui->SetCheck(rulers && rulers->IsShown() ? 1 : 0);
    });
    // The status bar's command (ID_VIEW_HINTLINE) is the main frame's own.
    map.OnCommand(ID_SNAPPING, [this] {
        if (DornelView* view = GetPageView())
            view->SetSnapping(!view->IsSnapping());
    });
    map.OnUpdate(ID_SNAPPING, [this](CCmdUI* ui) {
        const DornelView* view = GetPageView();
        ui->Enable(view != nullptr);
        ui->SetCheck(view && view->IsSnapping() ? 1 : 0);
    });
    map.OnCommand(ID_DOT_GRID, [this] {
        DornelDoc* document = GetDornelDocument();
        if (document && document->GetSnapGrid())
            document->SetGridDotsVisible(!document->GetSnapGrid()->m_bVisible, true);
    });
    // The dots cannot be switched from the menu during crop preview, but the check mark still
    // tells whether they are on.
    map.OnUpdate(ID_DOT_GRID, [this](CCmdUI* ui) {
        const DornelDoc* document = GetDornelDocument();
        const CSnapGrid* grid = document ? document->GetSnapGrid() : nullptr;
        ui->Enable(grid && !ReadTileSetting(kCropPreview, false));
        ui->SetCheck(grid && grid->m_bVisible ? 1 : 0);
    });
    constexpr std::pair<UINT, const char16_t*> kGuideToggles[] = {
        {ID_SHOW_BLEED, kShowBleed}, {ID_FRAME_EDGES, kFramesVisible}, {ID_GUIDE_LINES, kGuidesVisible}};
    for (const auto& [id, key] : kGuideToggles) {
        // The value assumed while a setting has not been stored: off for the bleed, on for frame
        // edges and guides. The command and its update get the same one, so guides never set
        // before show as checked and the first click turns them off.
        const bool fallback = id != ID_SHOW_BLEED;
        map.OnCommand(id, [this, key = key, fallback] { ToggleSetting(key, fallback, true); });
        map.OnUpdate(id, [this, key = key, fallback](CCmdUI* ui) { UpdateSetting(ui, key, fallback, true); });
    }
    map.OnCommand(ID_CROP_PREVIEW, [this] { OnCropPreview(); });
    // Crop preview greys the three guide toggles above but passes false for itself, as otherwise
    // it could not be switched off again.
    map.OnUpdate(ID_CROP_PREVIEW, [this](CCmdUI* ui) { UpdateSetting(ui, kCropPreview, false, false); });
    // Sticky guides are toggled without a redraw, unlike the settings that change what the page
    // shows.
    map.OnCommand(ID_STICKY_GUIDES, [this] { ToggleSetting(kStickyGuides, true, false); });
    map.OnUpdate(ID_STICKY_GUIDES, [this](CCmdUI* ui) { UpdateSetting(ui, kStickyGuides, true, false); });

    map.OnCommand(ID_SPECIAL_CHARACTERS, [this] { OnSpecialCharacters(); });
    map.OnCommand(ID_SPECIAL_CHARACTERS_DROPDOWN, [this] { OnSpecialCharacters(); });
    map.OnCommand(ID_SPACES, [this] { OnSpaces(); });
    map.OnUpdate(ID_SPECIAL_CHARACTERS, [this](CCmdUI* ui) { OnUpdateSpecialCharacters(ui); });
    map.OnUpdate(ID_SPECIAL_CHARACTERS_DROPDOWN, [this](CCmdUI* ui) { OnUpdateSpecialCharacters(ui); });
    map.OnUpdate(ID_SPACES, [this](CCmdUI* ui) { OnUpdateSpaces(ui); });

    // Three items share one integer setting and act like radio buttons: each writes its own value
    // and is checked when the stored value equals it.
    constexpr std::pair<UINT, int> kPublicationsToolbars[] = {
        {ID_PUBLICATIONS_TOOLBAR_0, 0}, {ID_PUBLICATIONS_TOOLBAR_1, 1}, {ID_PUBLICATIONS_TOOLBAR_2, 2}};
    for (const auto& [id, value] : kPublicationsToolbars) {
        map.OnCommand(id, [this, value = value] { SetPublicationsToolbar(value); });
        map.OnUpdate(id, [value = value](CCmdUI* ui) {
            // Starting from 0 checks the first item when there are no settings to ask.
            int current = 0;
            if (VCAttributesMgr* settings = GetTileSettings())
                settings->Get(CString(kPublicationsToolbar), current);
            ui->SetCheck(current == value ? 1 : 0);
        });
    }

    // The studio tabs: a tab whose panel the program lacks has no pane, and
    // its command stays disabled.
    map.OnCommandRange(ID_FIRST_STUDIO_TAB, ID_LAST_STUDIO_TAB, [this](UINT id) {
        if (TZDockTabManager* tabs = GetDockTabs())
            tabs->ToggleTab(id);
    });
    // One handler serves the whole range, so the command ID in ui tells which tab's pane to look
    // up.
    map.OnUpdateRange(ID_FIRST_STUDIO_TAB, ID_LAST_STUDIO_TAB, [this](CCmdUI* ui) {
        TZDockTabManager* tabs = GetDockTabs();
        DNDockPane* pane = tabs ? tabs->FindPaneByCommand(ui->m_nID) : nullptr;
        ui->Enable(pane != nullptr);
        ui->SetCheck(pane && pane->IsPaneVisible() ? 1 : 0);
    });
    map.OnCommand(ID_SAVE_WORKSPACE, [this] {
        if (TZDockTabManager* tabs = GetDockTabs())
            tabs->SaveWorkspace();
    });
    map.OnCommand(ID_LOAD_WORKSPACE, [this] {
        if (TZDockTabManager* tabs = GetDockTabs())
            tabs->LoadWorkspace();
    });
    map.OnCommand(ID_DEFAULT_WORKSPACE, [this] {
        if (TZDockTabManager* tabs = GetDockTabs())
            tabs->ResetToDefault();
    });
    for (const UINT id : {ID_SAVE_WORKSPACE, ID_LOAD_WORKSPACE, ID_DEFAULT_WORKSPACE})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetDockTabs() != nullptr); });
    // The dialog is modal and lives on the stack, so the command does not return until it has been
    // closed.
    map.OnCommand(ID_GO_TO_PAGE, [this] {
        PageManager manager(PageManager::ShowGotoPage, GetView(), false, GetMainFrame());
        manager.DoModal();
    });
    // The page control's notification 1 opens the master page manager.
    map.OnNotify(ID_PAGE_CONTROL, kPageControlMasters, [this](CmdNotifyInfo&) {
        WebMasterPageMgrDlg dialog(GetDornelDocument(), GetView(), -1, GetMainFrame());
        dialog.DoModal();
    });
    map.OnCommand(ID_MASTER_PAGE_MANAGER, [this] {
        WebMasterPageMgrDlg dialog(GetDornelDocument(), GetView(), -1, GetMainFrame());
        dialog.DoModal();
    });
    map.OnUpdate(ID_MASTER_PAGE_MANAGER, [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() && GetPageView()); });

    map.OnCommand(ID_VIEW_CLOSE, [this] {
        CView* view = GetView();
        CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
        // Closed once this command has returned, as a posted close would.
        if (QWidget* window = frame ? frame->GetWidget() : nullptr)
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    });
}

TZDockTabManager* ViewCmdTarget::GetDockTabs() const
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetDockTabManager() : nullptr;
}

// Null when there is no view or when it is of another class, so callers have to test the result
// before using it.
DornelView* ViewCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

DornelDoc* ViewCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

// Passes the view's change hints on to the page list and the rulers. Nothing happens until the
// engine has a model, since there are no pages to show before that.
void ViewCmdTarget::OnUpdate(CView*, LONG hint, CObject*)
{
    DornelView* view = GetPageView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine || !engine->GetModel())
        return;
    const auto among = [hint](std::initializer_list<LONG> hints) {
        return std::find(hints.begin(), hints.end(), hint) != hints.end();
    };
    // The status bar's page list follows the view it shows.
    CMainFrame* frame = GetMainFrame();
    CTessaryStatusBar* bar = frame ? frame->GetMessageBar() : nullptr;
    SiteComboListener* sites = bar ? bar->GetSiteListener() : nullptr;
    // The page list belongs to the frame and shows one view at a time. A hint from another view
    // must not refill it with the wrong pages.
    if (sites && sites->GetShownView() == view) {
        if (among({1, 11, 12, 15, 60, 80}))
            sites->Refill(hint != 12);
        if (hint == 14)
            sites->SelectSpread(engine->GetCurrentSpread());
    }
    // The rulers mark the current page.
    if (among({1, 13, 14}))
        if (RulerMan* rulers = view->GetRulerManager(); rulers && engine->GetCurrentSpread())
            rulers->update();
}

// ---- Zooms ----

void ViewCmdTarget::ZoomStep(int numerator, int denominator)
{
    // Scales the visible rectangle by moving each side by numerator/denominator of its size, then
    // zooms to it. A negative fraction shrinks the rectangle and so zooms in.
    DornelView* view = GetPageView();
    if (!view || denominator == 0)
        return;
    CRect rect = view->GetVisiblePaperRect();
    // Both sides move, so the change counts twice. Zooming in by -1/10 turns a width of 1000 into
    // 800, and zooming out by 1/8 turns 800 back into 1000, so one step undoes the other apart
    // from integer rounding.
    rect.InflateRect(rect.Width() * numerator / denominator, rect.Height() * numerator / denominator);
    // The current tool gets the rectangle before the view does, so that it can centre it on what
    // it is working on.
    if (Tool* tool = GetCurrentTool())
        tool->CentreRectOnTarget(rect);
    view->SetZoomToRect(rect);
}

// Sets a zoom in percent and keeps the middle of the view where it was. Values below 1 are
// refused, which also covers the 0 that LeadingNumber returns for a text without a number.
void ViewCmdTarget::FixedZoom(int percent)
{
    DornelView* view = GetPageView();
    if (!view || percent < 1)
        return;
    const CRect before = view->GetVisiblePaperRect();
    view->SetZoom(percent, 100);
    CRect after = view->GetVisiblePaperRect();
    // The zoom may have moved the view's middle. Shifting the new rectangle by the difference of
    // the two centres puts the old middle back, so the rectangle before the zoom has to be read
    // first.
    after.OffsetRect(before.CenterPoint().x - after.CenterPoint().x, before.CenterPoint().y - after.CenterPoint().y);
    if (Tool* tool = GetCurrentTool())
        tool->CentreRectOnTarget(after);
    view->ScrollTo(after.TopLeft());
}

void ViewCmdTarget::OnZoomFullPage()
{
    // Asks for the opposite of the present state, so choosing it again leaves the fit.
    if (DornelView* view = GetPageView())
        view->ZoomToFit(!view->IsZoomedToFit());
}

// The current spread's pages in view space, either as their bounds or as the plain pages
// rectangle. It is empty without a current spread, which callers test for.
CRect ViewCmdTarget::GetCurrentPagesRect(bool bounds) const
{
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetCurrentSpread() : nullptr;
    if (!spread)
        return CRect();
    return Normalised(bounds ? spread->GetPagesBounds() : spread->GetPagesRect(), engine->GetSpreadTransform(spread));
}

// Joins the boxes of the selected objects in view space, each through its own object transform, as
// the objects may lie on different spreads. The result is empty when nothing is selected.
CRect ViewCmdTarget::GetSelectionViewBounds() const
{
    const Selection* selection = GetSelection();
    const TileEngine* engine = GetTileEngine();
    CRect bounds;
    for (int i = 0; selection && engine && i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (!object)
            continue;
        // The first box is taken as it is instead of being joined with the empty start value, so
        // the origin does not get into the result.
        const CRect box = Normalised(CRect(object->GetBBox(true)), engine->GetObjectTransform(object, false));
        if (bounds.IsRectEmpty())
            bounds = box;
        else
            bounds.UnionRect(bounds, box);
    }
    return bounds;
}

// Zooms to a rectangle with some room around it. The rectangle comes by value because it is
// enlarged here, and an empty one is refused before its sides are used as divisors.
void ViewCmdTarget::ZoomWithMargin(CRect rect)
{
    DornelView* view = GetPageView();
    if (!view || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // The margin is so many pixels at the zoom the rectangle will have.
    const CRect client = view->GetEffectiveClientRect();
    // The tighter direction sets the zoom. A 2000 by 1000 rectangle in a client area of 1000 by
    // 800 pixels gives min(0.5, 0.8) = 0.5 pixels per unit, so the margin takes twice as many
    // units as pixels.
    const double pixelsPerUnit =
        std::min(double(client.Width()) / rect.Width(), double(client.Height()) / rect.Height());
    // A client area without width or height gives 0 here, and dividing by it must be avoided.
    if (pixelsPerUnit > 0) {
        const int margin = int(kZoomMarginPixels / pixelsPerUnit);
        rect.InflateRect(margin, margin);
    }
    view->SetZoomToRect(rect);
}

// Builds a target as wide as the pages with the proportions of the client area, centred on the
// height now seen, and moves it up or down to show the selection. Without a selection the height
// stays where it was.
void ViewCmdTarget::OnZoomPageWidth()
{
    DornelView* view = GetPageView();
    const CRect pages = GetCurrentPagesRect(false);
    const CRect client = view ? view->GetEffectiveClientRect() : CRect();
    if (!view || pages.IsRectEmpty() || client.Width() <= 0)
        return;
    const int centreY = view->GetVisiblePaperRect().CenterPoint().y;
    // With a client area of 1000 by 500 and pages 800 wide, this is 500 * 800 / 1000 / 2 = 200, so
    // the target is 800 by 400 and fills the window exactly.
    const int halfHeight = int(double(client.Height()) * pages.Width() / client.Width() / 2);
    CRect target(pages.left, centreY - halfHeight, pages.right, centreY + halfHeight);

    const CRect selected = GetSelectionViewBounds();
    if (!selected.IsRectEmpty()) {
        // Show the selection, moving as little as needed (its top when it
        // is taller than the target)...
        int dy = 0;
        // For a target of 100..500, a selection of 450..700 gives dy = 200 and a target of
        // 300..700. A taller one of 200..900 first gives 400, but its top would then be above the
        // target, so the next test replaces that with 100.
        if (selected.bottom > target.bottom)
            dy = selected.bottom - target.bottom;
        if (selected.top < target.top + dy)
            dy = selected.top - target.top;
        target.OffsetRect(0, dy);
        // ...then back towards the page as far as the selection stays shown.
        if (target.top < pages.top)
            target.OffsetRect(0, std::min(pages.top - target.top, std::max(0, selected.top - target.top)));
        else if (target.bottom > pages.bottom)
            target.OffsetRect(0, -std::min(target.bottom - pages.bottom, std::max(0, target.bottom - selected.bottom)));
    }
    // The move back towards the page stops at the selection's edge. With pages starting at 0, a
    // target of -300..100 and a selection of -100..50, it is min(300, 200) = 200, and the target
    // ends as -100..300.
    ZoomWithMargin(target);
}

void ViewCmdTarget::OnZoomSelection()
{
    const CRect selected = GetSelectionViewBounds();
    if (!selected.IsRectEmpty())
        ZoomWithMargin(selected);
}

// Acts on a text from the zoom box: the named entries are tried first, ignoring case, and anything
// else is read as a percentage.
void ViewCmdTarget::OnZoomComboText(const QString& text)
{
    const QString typed = text.trimmed();
    const auto is = [&typed](UINT id) {
        return typed.compare(LoadResString(id).ToQString(), Qt::CaseInsensitive) == 0;
    };
    if (is(kStrFullPage)) {
        // Fits the page outright, where the menu command would toggle, so picking the entry twice
        // does not undo it.
        if (DornelView* view = GetPageView())
            view->ZoomToFit(true);
    } else if (is(kStrPageWidth)) {
        OnZoomPageWidth();
    } else if (is(kStrSelectedObjects)) {
        OnZoomSelection();
    } else {
        // The fraction is dropped: "150%" gives 150 and "62.5" gives 62. A text without a number
        // becomes 0, and FixedZoom leaves the view alone.
        FixedZoom(int(LeadingNumber(typed)));
    }
}

void ViewCmdTarget::OnZoomComboExecuted(CmdNotifyInfo& info)
{
    // The pointer has to be cast from void back to CXTPControl, the type the sender is expected to
    // pass, before dynamic_cast can test for a combo box.
    auto* combo = dynamic_cast<CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
    if (!combo)
        return;
    OnZoomComboText(combo->GetEditText());
    info.m_lResult = 1;
    // Taking the focus out of the box also lets ShowZoomInCombo write to it again, so a text that
    // set no zoom is replaced by the real one at the next update.
    if (DornelView* view = GetPageView())
        view->setFocus();
}

void ViewCmdTarget::OnUpdateZoomCombo(CCmdUI* ui)
{
    ui->Enable(TRUE);
    ShowZoomInCombo(ui, GetPageView());
}

// Shows the view's zoom in the box without disturbing the user: it does nothing while the box has
// the focus, or when the text is already right.
void ViewCmdTarget::ShowZoomInCombo(CCmdUI* ui, const DornelView* view)
{
    auto* combo = dynamic_cast<CXTPControlComboBox*>(CXTPControl::FromUI(ui));
    if (!combo || !view)
        return;
    const QComboBox* box = combo->GetComboBox();
    if (box && box->hasFocus())
        return;
    const QString shown = DNXTPZoomComboBox::FormatPercent(view->GetZoom());
    if (combo->GetEditText() == shown)
        return;
    const QLineEdit* edit = box ? box->lineEdit() : nullptr;
    // Setting the text drops the selection. If the whole text was selected, the new text is
    // selected too, so that typing still replaces it.
    const bool allSelected = edit && !edit->text().isEmpty() && edit->selectedText() == edit->text();
    combo->SetEditText(shown);
    if (allSelected && box->lineEdit())
        box->lineEdit()->selectAll();
}

// Applies the cell picked in the flyout: a real cell sets up a grid of pages, and -1 in either
// direction returns to the single page. The current spread is passed along so that a change of
// mode stays on it.
void ViewCmdTarget::OnMultiPageChoice(int rows, int columns)
{
    TileEngine* engine = GetTileEngine();
    DornelView* view = GetPageView();
    if (!engine)
        return;
    if (rows != -1 && columns != -1) {
        // Layout and printer modes both show a grid, so the present one is kept; other modes
        // change to layout.
        const int mode = engine->GetTileMode();
        if (mode != TileEngine::ModeLayout && mode != TileEngine::ModePrinter)
            engine->SetTileMode(TileEngine::ModeLayout, engine->GetCurrentSpreadIndex());
        // The cell counts from 0 and the grid from 1, so row 1 and column 2 mean 2 rows by 3
        // columns.
        const int gridRows = std::max(1, rows + 1);
        const int gridColumns = std::max(1, columns + 1);
        engine->SetGrid(gridRows, gridColumns);
        // Just the layout mode's grid becomes the default; one chosen in printer mode stays with
        // this engine.
        if (engine->GetTileMode() == TileEngine::ModeLayout)
            TileEngine::SetDefaultLayoutGrid(gridRows, gridColumns);
    } else if (engine->GetTileMode() != TileEngine::ModeSingle) {
        engine->SetTileMode(TileEngine::ModeSingle, engine->GetCurrentSpreadIndex());
    }
    // The refresh comes first, so that the hint finds the new arrangement. Hint 14 is the one on
    // which OnUpdate above selects the current spread in the page list.
    engine->RefreshView();
    if (view)
        view->OnUpdate(nullptr, 14, nullptr);
}

// ---- Pages ----

void ViewCmdTarget::OnNextPage()
{
    GoToNeighbourPage(true);
}

void ViewCmdTarget::OnPreviousPage()
{
    GoToNeighbourPage(false);
}

void ViewCmdTarget::GoToNeighbourPage(bool next)
{
    // Moves one step among the masters if a master spread is current, and otherwise among the
    // site's pages, which wrap round at both ends.
    TileEngine* engine = GetTileEngine();
    DornelDoc* document = GetDornelDocument();
    Spread* spread = engine ? engine->GetCurrentSpread() : nullptr;
    if (!spread || !document)
        return;
    if (spread->IsMasterSpread()) {
        const int index = document->GetMasterIndex(spread);
        const int count = document->GetMasterSpreadCount();
        // -1 means no move. With three masters, next goes from 0 to 1 to 2 and stays there, while
        // previous goes from 2 to 1 to 0 and then to 2 again.
        int neighbour = -1;
        if (next)
            neighbour = index + 1 < count ? index + 1 : -1;
        else
            neighbour = index > 0 ? index - 1 : count - 1;
        if (neighbour >= 0 && engine->GetTileMode() == TileEngine::ModeMaster)
            if (Spread* master = document->GetMasterSpread(neighbour))
                engine->GoToSpread(master);
        return;
    }
    // The site's pages in document order.
    std::vector<WebSiteDocPage*> pages;
    // The first node need not be a page, so the search moves on to the first one that is. From
    // there the loop meets nothing but WebSiteDocPage nodes, which makes the static_cast valid.
    Tree* node = document->GetFirstSiteNode();
    if (node && !node->IsKindOf(RUNTIME_CLASS(WebSiteDocPage)))
        node = node->FindNextOfClass(RUNTIME_CLASS(WebSiteDocPage), false, true);
    for (; node; node = node->FindNextOfClass(RUNTIME_CLASS(WebSiteDocPage), false, true))
        pages.push_back(static_cast<WebSiteDocPage*>(node));
    if (pages.empty())
        return;
    const WebSiteDocPage* current = document->FindSitePage(spread);
    const auto at = std::find(pages.begin(), pages.end(), current);
    // A spread that belongs to no listed page starts at the first page for next and the last for
    // previous. Otherwise the index wraps: with 4 pages, next from 3 gives 4 % 4 = 0 and previous
    // from 0 gives (0 + 4 - 1) % 4 = 3. The size is added before the 1 is taken off, as the
    // unsigned index must not drop below 0.
    std::size_t index = 0;
    if (at == pages.end())
        index = next ? 0 : pages.size() - 1;
    else if (next)
        index = (std::size_t(at - pages.begin()) + 1) % pages.size();
    else
        index = (std::size_t(at - pages.begin()) + pages.size() - 1) % pages.size();
    if (Spread* target = document->FindSpreadForSitePage(pages[index])) {
        engine->GoToSpread(target);
        RunIdleUpdate();
    }
}

void ViewCmdTarget::OnPageChosen(int index)
{
    TileEngine* engine = GetTileEngine();
    DornelDoc* document = GetDornelDocument();
    // A spread is looked up just when the engine and document exist and the index is not negative,
    // so the one null test below covers all three.
    Spread* spread = engine && document && index >= 0 ? document->GetSpreadOfPage(index) : nullptr;
    if (!spread)
        return;
    engine->GoToSpread(spread);
    RunIdleUpdate();
}

// Scrolls to the top or bottom of the current pages without changing the zoom. It moves sideways
// just when the pages lie wholly to the left or right of what is seen.
void ViewCmdTarget::OnTopOfPage(bool top)
{
    DornelView* view = GetPageView();
    const CRect page = GetCurrentPagesRect(true);
    if (!view || page.IsRectEmpty())
        return;
    const CRect visible = view->GetVisiblePaperRect();
    // Starts from the present position, so an axis that needs no move keeps its value. For pages
    // off to the left, the shift puts their right edge one margin inside the view's right edge;
    // for pages off to the right, the position is set from their left edge.
    CPoint position = view->GetScrollPosition();
    if (page.right < visible.left)
        position.x += page.right - visible.right + kPageScrollMargin;
    else if (page.left > visible.right)
        position.x = page.left - kPageScrollMargin;
    // The top can be set directly, but the bottom depends on the view's height, so the position
    // moves by the distance still missing. With the page ending at 3000 and the view at 2000, that
    // is 1000 plus the margin.
    if (top)
        position.y = page.top - kPageScrollMargin;
    else
        position.y += page.bottom + kPageScrollMargin - visible.bottom;
    view->ScrollTo(position);
}

// Updates the command items at once, so that the page label and check marks match the change just
// made.
void ViewCmdTarget::RunIdleUpdate()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->OnIdleUpdateCmdUI();
}

// ---- Rulers and settings ----

void ViewCmdTarget::OnViewRulers()
{
    DornelView* view = GetPageView();
    RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
    if (!rulers)
        return;
    // Whether the view was fitted is judged on the area it had before.
    const bool fitted = view->IsZoomedToFit();
    rulers->Show(!rulers->IsShown());
    // The rulers take room from the page, so a view that was fitted is fitted again to its new
    // area. Any other view keeps its zoom and just lays itself out anew.
    if (fitted)
        view->ZoomToFit(true);
    else
        view->RecalcLayout();
}

// Stores the opposite of the present value, or of the fallback when none is stored. The view is
// redrawn after the store, so that it draws with the new value.
void ViewCmdTarget::ToggleSetting(const char16_t* key, bool fallback, bool redraw)
{
    VCAttributesMgr* settings = GetTileSettings();
    if (!settings)
        return;
    settings->Set(CString(key), !ReadTileSetting(key, fallback));
    if (DornelView* view = GetPageView(); view && redraw)
        view->RedrawAll(true);
}

// Crop preview may grey the item, but the check mark still shows the stored value, which applies
// again once the preview ends.
void ViewCmdTarget::UpdateSetting(CCmdUI* ui, const char16_t* key, bool fallback, bool disabledByCropPreview)
{
    ui->Enable(!(disabledByCropPreview && ReadTileSetting(kCropPreview, false)));
    ui->SetCheck(ReadTileSetting(key, fallback) ? 1 : 0);
}

// Drops the selection when the preview is about to go on, not when it goes off. The setting is
// therefore tested before the toggle changes it.
void ViewCmdTarget::OnCropPreview()
{
    // A trimmed page shows no handles.
    if (!ReadTileSetting(kCropPreview, false))
        if (DornelView* view = GetPageView())
            view->ClearSelection(false);
    ToggleSetting(kCropPreview, false, true);
}

void ViewCmdTarget::OnSpecialCharacters()
{
    DornelView* view = GetPageView();
    if (!view)
        return;
    // Read before the flags change. Special characters shown alone are hidden; from any other
    // state, spaces shown included, the result is special characters alone.
    const bool shownAlone = view->IsShowSpecialChars() && !view->IsShowSpaces();
    view->SetShowSpaces(false);
    view->SetShowSpecialChars(!shownAlone);
}

void ViewCmdTarget::OnSpaces()
{
    DornelView* view = GetPageView();
    if (!view)
        return;
    // Both flags get the same value: spaces are shown together with the special characters, and
    // hiding them hides both.
    const bool spaces = !view->IsShowSpaces();
    view->SetShowSpaces(spaces);
    view->SetShowSpecialChars(spaces);
}

// Checks the item when special characters show without spaces, the same state that
// OnSpecialCharacters tests for.
void ViewCmdTarget::OnUpdateSpecialCharacters(CCmdUI* ui)
{
    const DornelView* view = GetPageView();
    ui->Enable(view != nullptr);
    if (!view)
        return;
    // While spaces show, the drop-down stands for the Spaces item.
    if (view->IsShowSpaces() && SetDropDownExecuteID(ui, ID_SPACES)) {
        ui->SetCheck(1);
        return;
    }
    ui->SetCheck(view->IsShowSpecialChars() && !view->IsShowSpaces() ? 1 : 0);
}

void ViewCmdTarget::OnUpdateSpaces(CCmdUI* ui)
{
    const DornelView* view = GetPageView();
    ui->Enable(view != nullptr);
    if (!view)
        return;
    // The counterpart of the case above: while special characters show alone, a drop-down is
    // handed back to that command. An item that cannot be switched falls through to the plain
    // check mark.
    if (view->IsShowSpecialChars() && !view->IsShowSpaces() && SetDropDownExecuteID(ui, ID_SPECIAL_CHARACTERS)) {
        ui->SetCheck(1);
        return;
    }
    ui->SetCheck(view->IsShowSpaces() ? 1 : 0);
}

void ViewCmdTarget::SetPublicationsToolbar(int value)
{
    if (VCAttributesMgr* settings = GetTileSettings())
        settings->Set(CString(kPublicationsToolbar), value);
    // Moves the check mark to the chosen item straight away.
    RunIdleUpdate();
}
