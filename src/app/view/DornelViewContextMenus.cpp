// The view's context menus: the named menus it registers and how a right
// click or the menu key shows the tool's menu or the view's own.
#include <QContextMenuEvent>
#include <QMenu>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"

namespace {

// One row of the table below. RegisterContextMenus hands the name to the menu manager together
// with the menu and position that stand for it.
struct NamedMenu
{
    const char16_t* name;
    UINT menu;
    int position;
};

// Positions are written out because they don't follow the row order: menu 1050 has no row for 10
// or 25, and 1054 starts at 1 and has none for 8. Adding or removing a row must leave the other
// numbers alone.
constexpr NamedMenu kContextMenus[] = {
    {u"DornelView", 1049, 2},
    {u"DornelRulers", 1049, 3},
    {u"TessaryDocTab", 1049, 4},
    {u"TessaryHtmlEditTokens", 1049, 5},
    {u"TessaryECommDbItem", 1049, 6},
    {u"TessaryRSSManagerItem", 1049, 7},
    {u"DornelFindExtra", 1049, 8},
    {u"DornelPaletteMenu", 1049, 9},
    {u"Edges", 1049, 10},
    {u"TessaryLinkImageTreeViewMenu", 1049, 11},
    {u"TessaryNullItemPopup", 1050, 0},
    {u"DornelShape", 1050, 1},
    {u"DornelPicture", 1050, 2},
    {u"DornelGroup", 1050, 3},
    {u"DornelWebObject", 1050, 4},
    {u"DornelPageHint", 1050, 5},
    {u"TessaryThemeGraphic", 1050, 6},
    {u"TessaryThemeGraphicNavBar", 1050, 7},
    {u"TessarySiteMap", 1050, 8},
    {u"TessaryComboboxNavBar", 1050, 9},
    {u"TessaryWebServiceItemPopup", 1050, 11},
    {u"TessaryWebSiteSearchPopup", 1050, 12},
    {u"TessaryRSSItemPopup", 1050, 13},
    {u"TessaryRSSFeedItemPopup", 1050, 14},
    {u"DornelMergeFrame", 1050, 15},
    {u"TessaryECommMergeFrame", 1050, 16},
    {u"TessaryMergeObject", 1050, 17},
    {u"GlyphObject", 1050, 18},
    {u"TessaryPhotoGalleryItemPopup", 1050, 19},
    {u"DornelAddImageEffect", 1050, 20},
    {u"TessaryWebSiteSearchQueryPopup", 1050, 21},
    {u"TessaryPhotoGalleryTwainPopup", 1050, 22},
    {u"TessaryScriptNavBar", 1050, 23},
    {u"TessaryPhotoGalleryPopup", 1050, 24},
    {u"DornelFormObject", 1050, 26},
    {u"DornelAnnotationObject", 1050, 27},
    {u"TextStoryView", 1054, 1},
    {u"DornelFrame", 1054, 2},
    {u"DornelSpell", 1054, 3},
    {u"DornelArtText", 1054, 4},
    {u"DornelTable", 1054, 5},
    {u"TableColumn", 1054, 6},
    {u"TableRow", 1054, 7},
    {u"PathText", 1054, 9},
    {u"DornelDockTabGeneric", 1048, 0},
    {u"DornelDockTabFill", 1048, 1},
    {u"DornelDockTabColour", 1048, 2},
    {u"DornelDockTabSchemes", 1048, 3},
    {u"DornelDockTabSite", 1048, 4},
    {u"DornelDockTabStyles", 1048, 5},
    {u"DornelDockTabGallery", 1048, 6},
    {u"DornelDockTabLayers", 1048, 7},
    {u"DornelDockTabSwatches", 1048, 8},
    {u"DornelDockTabMediaBar", 1048, 9},
    {u"DornelDockTabFont", 1048, 10},
    {u"DornelDockTabTextStyles", 1048, 11},
    {u"FontStyles", 1048, 12},
    {u"DornelLayersCtrl", 1048, 13},
    {u"TessaryLayersCtrl", 1048, 14},
    {u"DornelFillSwatch", 1053, 0},
    {u"DornelTransSwatch", 1053, 1},
    {u"DornelSchemeSwatch", 1053, 2},
    {u"DornelBitmapFillSwatch", 1053, 3},
    {u"DornelObjectStyleSwatch", 1053, 4},
    {u"DornelObjectStyleCategory", 1053, 5},
    {u"DornelPortfolioCategory", 1053, 6},
    {u"DornelPortfolioDesign", 1053, 7},
    {u"TessarySiteNavigation", 1053, 8},
    {u"TessarySiteMasterPage", 1053, 9},
    {u"TessaryAddNewPage", 1053, 10},
    {u"TessaryErrorMgrPrimary", 1055, 0},
    {u"TessaryErrorMgrSecondary", 1055, 1},
    {u"TessaryHyperlinkMgr", 1052, 0},
    {u"TessaryTextMgr", 1052, 1},
    {u"TessaryFontMgr", 1052, 2},
    {u"TessaryResourceMgr", 1052, 3},
    {u"TessaryPageMgr", 1052, 4},
    {u"TessaryECommMgr", 1052, 5},
    {u"TessaryNavBarMgr", 1052, 6},
    {u"TessaryNavTreeMgr", 1052, 7},
    {u"TessaryNavBarStyleMgr", 1052, 8},
    {u"TessaryHtmlPageMgr", 1052, 9},
    {u"TessaryPreviewDefault", 1051, 0},
    {u"TessaryPreviewImage", 1051, 1},
    {u"Snapping", 1029, 5},
};

// Past the rulers, a little way into the page.
constexpr int kKeyboardMenuInset = 20;

// Null while there is no application object or main frame, so callers check the result before
// using it.
VUICommandBars* GetCommandBars()
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    return frame ? frame->GetCommandBars() : nullptr;
}

} // namespace

// The names registered here are the ones GetDefaultContextMenu looks up. ShowContextMenu relies on
// the "DornelView" row for its fallback, so renaming that row means changing both places.
void DornelView::RegisterContextMenus()
{
    VUIMenuMgr* menus = VUIMenuMgr::Instance();
    for (const NamedMenu& entry : kContextMenus)
        menus->RegisterDefaultMenu(CString(entry.name), entry.menu, entry.position);
}

// Without command bars the result is null and the menu manager is not asked, since it needs the
// bars to make the menu.
QMenu* DornelView::GetDefaultContextMenu(const CString& name)
{
    VUICommandBars* bars = GetCommandBars();
    return bars ? VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(name, *bars, this) : nullptr;
}

// ShowContextMenu sets the pointer and does not reset it when the menu closes, so visibility is
// tested as well.
QMenu* DornelView::GetShownContextMenu() const
{
    return m_pShownMenu && m_pShownMenu->isVisible() ? m_pShownMenu.data() : nullptr;
}

void DornelView::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu key press has no click point, so (-1, -1) stands for "from the keyboard" down to
    // ShowContextMenu, which picks the place.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : event->globalPos();
    OnContextMenuAt(viewport(), at);
    // Accepting keeps Qt from passing the event on to the parent widget, even when no menu was
    // shown.
    event->accept();
}

void DornelView::OnContextMenuAt(QWidget*, const QPoint& screen)
{
    // The ruler windows show their own menu, with the rulers.
    Tool* tool = GetCurrentTool();
    // A right click during a drag shows nothing, so no popup interrupts the drag.
    if (tool && tool->IsDragging())
        return;
    QMenu* menu = nullptr;
    QPoint at = screen;
    // Only the active view asks its tool. An inactive one leaves the menu null and gets the view's
    // own.
    if (m_bActive && tool) {
        const bool fromKeyboard = screen == QPoint(-1, -1);
        CPoint client = fromKeyboard ? CPoint(-1, -1) : [&] {
            const QPoint local = viewport()->mapFromGlobal(screen);
            return CPoint(local.x(), local.y());
        }();
        menu = tool->GetContextMenu(client);
        // This differs from null: null falls back to the view's menu, while NoContextMenu means
        // that nothing is shown.
        if (menu == Tool::NoContextMenu())
            return;
        // A keyboard request whose point is still (-1, -1) after the tool was asked keeps the
        // marker. If the tool chose a point, that client point is mapped to the screen instead.
        if (!fromKeyboard || client != CPoint(-1, -1))
            at = viewport()->mapToGlobal(QPoint(client.x, client.y));
    }
    ShowContextMenu(menu, at);
}

void DornelView::ShowContextMenu(QMenu* menu, QPoint screen)
{
    // With borders of 16 pixels at the left and top, the menu opens at client point (36, 36).
    if (screen == QPoint(-1, -1)) {
        const CRect borders = GetBorderSizes();
        screen = viewport()->mapToGlobal(
            QPoint(borders.left + kKeyboardMenuInset, borders.top + kKeyboardMenuInset));
    }
    if (!menu)
        menu = GetDefaultContextMenu(CString(u"DornelView"));
    if (!menu)
        return;
    VUICommandBars* bars = GetCommandBars();
    // Only a menu that was passed in can get here, because the fallback is null when there are no
    // bars. It is deleted so that it does not leak, so callers must pass a menu they no longer
    // need.
    if (!bars) {
        delete menu;
        return;
    }
    // Stored before the popup starts, so GetShownContextMenu can find the menu while
    // TrackPopupMenu is still running.
    m_pShownMenu = menu;
    bars->TrackPopupMenu(menu, screen);
}
