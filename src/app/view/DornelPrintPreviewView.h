#pragma once

#include <memory>

#include "app/view/DornelView.h"

class DNPrintLayoutFlyout;
struct CPrintPreviewState;

// Print preview: a view whose tile engine shows the document's printer
// sheets, with its own commands to zoom, pan, step through the sheets,
// choose how many show, print and close. It stands in its page view's
// window while it shows; it has no rulers and no context menu.
class DornelPrintPreviewView : public DornelView
{
    DECLARE_DYNCREATE(DornelPrintPreviewView)

public:
    enum Command : UINT
    {
        ID_PREVIEW_CLOSE = 34940,
        ID_PREVIEW_PRINT = 34941,
        ID_PREVIEW_NEXT = 34942,
        ID_PREVIEW_PAN = 34943,
        ID_PREVIEW_PREVIOUS = 34944,
        ID_PREVIEW_ACTUAL_SIZE = 34945,
        ID_PREVIEW_ZOOM_IN = 34947,
        ID_PREVIEW_ZOOM_OUT = 34948,
        ID_PREVIEW_ZOOM_TOOL = 34949,
        ID_PREVIEW_MULTISHEET = 34950,
        ID_PREVIEW_FIT_PAGE = 34951,
        // The control that reports a sheet grid chosen in the flyout.
        ID_SHEET_GRID = 31316,
        ID_FILE_PRINT = 57607,
        // The zoom box of the View bar.
        ID_ZOOM_COMBO = 34614,
    };
    // The keyboard-shortcut context of print preview.
    static constexpr int kShortcutContext = 6;

    DornelPrintPreviewView();
    ~DornelPrintPreviewView() override;

    // Takes the preview state and the view that started it; the preview's
    // keys are current from now on.
    void Attach(std::unique_ptr<CPrintPreviewState> state, DornelView* pageView);
    CPrintPreviewState* GetPreviewState() const { return m_pPreviewState.get(); }
    DornelView* GetPageView() const { return m_pPageView; }
    int GetSavedAcceleratorContext() const { return m_nSavedAcceleratorContext; }
    // Ends the preview as its frame would.
    void RunCloseProc();

    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    void EndPrintPreview() override;
    // No context menus in preview.
    void OnContextMenuAt(QWidget*, const QPoint&) override {}

    void OnNextSheet();
    void OnPreviousSheet();
    void OnZoomIn();
    void OnZoomOut();
    void OnFitPage();
    // The grid the sheet flyout reports (column and row indexes, -1 for
    // none): the engine shows sheets several at a time.
    void OnSheetGridChosen(int column, int row);
    // Multisheet: the sheet-grid flyout opens over its status-bar pane.
    void OnMultisheet();
    // The flyout shown last; null before the first.
    DNPrintLayoutFlyout* GetLayoutFlyout() const { return m_pLayoutFlyout.get(); }

protected:
    // Page Down and Page Up step through the sheets: the preview's shortcut
    // context carries no keys of its own.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPreviewMessageMap();
    // Makes the sheet current and scrolls it into view.
    void StepToSheet(bool next);
    // Zooms to the visible paper shrunk (in) or grown by an eighth a side.
    void ZoomByEighth(bool in);

    std::unique_ptr<CPrintPreviewState> m_pPreviewState;
    DornelView* m_pPageView = nullptr;
    int m_nSavedAcceleratorContext = 0;
    std::unique_ptr<DNPrintLayoutFlyout> m_pLayoutFlyout;
};
