#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"
#include "platform/mfc/CRect.h"

class CCmdUI;
class TZDockTabManager;
class DornelDoc;
class DornelView;
struct CmdNotifyInfo;

// The view commands: zooms, page navigation, rulers, the status bar,
// snapping and the show-and-hide settings of guides, frames, bleed, the
// dot grid, trimmed pages and special characters.
class ViewCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ViewCmdTarget)

public:
    enum : UINT
    {
        ID_ZOOM_IN = 35443,
        ID_ZOOM_OUT = 35444,
        ID_ZOOM_50 = 35436,
        ID_ZOOM_75 = 35437,
        ID_ZOOM_ACTUAL = 35438,
        ID_ZOOM_200 = 35439,
        ID_ZOOM_400 = 35440,
        ID_ZOOM_800 = 35441,
        ID_ZOOM_FULL_PAGE = 35450,
        ID_ZOOM_PAGE_WIDTH = 35445,
        ID_ZOOM_SELECTION = 35447,
        ID_ZOOM_COMBO = 34614,
        ID_MULTI_PAGE = 35449,
        ID_MULTI_PAGE_FLYOUT = 31324,
        ID_GO_TO_PAGE = 35301,
        ID_PAGE_CONTROL = 34611,
        ID_MASTER_PAGE_MANAGER = 35307,
        ID_PAGE_COMBO = 34612,
        ID_NEXT_PAGE = 35306,
        ID_PREVIOUS_PAGE = 35308,
        ID_TOP_OF_PAGE = 35338,
        ID_BOTTOM_OF_PAGE = 35337,
        ID_VIEW_RULERS = 35311,
        ID_VIEW_HINTLINE = 59393,
        ID_SNAPPING = 35037,
        ID_DOT_GRID = 35299,
        ID_SHOW_BLEED = 35297,
        ID_FRAME_EDGES = 35300,
        ID_GUIDE_LINES = 35302,
        ID_CROP_PREVIEW = 34118,
        ID_STICKY_GUIDES = 34065,
        ID_SPECIAL_CHARACTERS = 35029,
        ID_SPECIAL_CHARACTERS_DROPDOWN = 35027,
        ID_SPACES = 35028,
        ID_PUBLICATIONS_TOOLBAR_0 = 35427,
        ID_PUBLICATIONS_TOOLBAR_1 = 35429,
        ID_PUBLICATIONS_TOOLBAR_2 = 35428,
        ID_FIRST_STUDIO_TAB = 38000,
        ID_LAST_STUDIO_TAB = 38099,
        ID_SAVE_WORKSPACE = 34188,
        ID_LOAD_WORKSPACE = 34187,
        ID_DEFAULT_WORKSPACE = 34186,
        ID_VIEW_CLOSE = 35298,
    };
    // The zoom combo's notifications: chosen or typed, and its list closed.
    static constexpr int kComboExecuted = 100;
    static constexpr int kComboClosed = 8;
    // The status bar's page list: a page chosen (the list carried along).
    static constexpr int kPageComboChosen = 1;
    // The page control's notification that opens the master page manager.
    static constexpr int kPageControlMasters = 1;
    // The multi-page flyout's choice; it carries the flyout, whose selected
    // row and column are -1 when not set.
    static constexpr int kMultiPageChosen = 1026;
    // Pixels of margin around a rectangle zoomed to.
    static constexpr int kZoomMarginPixels = 4;
    // A tenth of an inch kept free beside a page scrolled to.
    static constexpr int kPageScrollMargin = 7200;

    ViewCmdTarget();

    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;

    // The visible area grown (Zoom Out) or shrunk (Zoom In) on each side
    // by numerator/denominator of its size.
    void ZoomStep(int numerator, int denominator);
    // The zoom in percent, about the centre of what was shown; below 1 is
    // ignored.
    void FixedZoom(int percent);
    void OnZoomFullPage();
    void OnZoomPageWidth();
    void OnZoomSelection();
    // The combo's text: a fitted zoom by its name (any letter case), else
    // a percentage.
    void OnZoomComboText(const QString& text);
    void OnMultiPageChoice(int rows, int columns);
    // The zoom box shows the view's zoom as a percentage, unless it is being
    // typed into; all of it selected stays selected.
    static void ShowZoomInCombo(CCmdUI* ui, const DornelView* view);
    // The page of the index in the site's page order.
    void OnPageChosen(int index);
    void OnNextPage();
    void OnPreviousPage();
    void OnTopOfPage(bool top);
    void OnViewRulers();
    void OnSpecialCharacters();
    void OnSpaces();

private:
    DornelView* GetPageView() const;
    // The main frame's studio tabs, or null.
    TZDockTabManager* GetDockTabs() const;
    DornelDoc* GetDornelDocument() const;
    // The rectangle plus the margin step, zoomed to.
    void ZoomWithMargin(CRect rect);
    // The union of the selected objects' boxes in view paper coordinates;
    // empty without a selection.
    CRect GetSelectionViewBounds() const;
    // The current spread's pages in view paper coordinates; empty without
    // a current spread.
    CRect GetCurrentPagesRect(bool bounds) const;
    void GoToNeighbourPage(bool next);
    void RunIdleUpdate();
    void ToggleSetting(const char16_t* key, bool fallback, bool redraw);
    void UpdateSetting(CCmdUI* ui, const char16_t* key, bool fallback, bool disabledByCropPreview);
    void OnCropPreview();
    void OnUpdateZoomCombo(CCmdUI* ui);
    void OnZoomComboExecuted(CmdNotifyInfo& info);
    void OnUpdateSpecialCharacters(CCmdUI* ui);
    void OnUpdateSpaces(CCmdUI* ui);
    void SetPublicationsToolbar(int value);
};
