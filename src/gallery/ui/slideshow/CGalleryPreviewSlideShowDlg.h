#pragma once

#include "gallery/ui/dialogs/CGalleryPreviewDlg.h"

class CGallerySlideTabCtrl;
class DornelDoc;
class FlashSlideGalleryObject;
class QLabel;

namespace VorelUiGdi {
class CGridCtrl;
}

// The editor's last page for a slide-show gallery: the player's styles in
// a strip, the preview, and thirteen settings pages in tabs. Every change
// on a page is written to the preview files at once.
//
// No Flash player runs in this program: the preview area shows the notice
// that the player is missing, and the settings still work.
class CGalleryPreviewSlideShowDlg : public CGalleryPreviewDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20172,
        IDC_NO_FLASH = 24985,
    };

    CGalleryPreviewSlideShowDlg(DornelDoc* document, FlashSlideGalleryObject* gallery, QWidget* parent = nullptr);
    ~CGalleryPreviewSlideShowDlg() override;

    void BuildPreview(bool forPreview) override;
    void LayoutPage() override;
    void ClearPreview() override;
    void Activate() override;

    void ReloadTabs();
    void UpdateTabStates();
    // The audio pages follow the albums' music.
    void RefreshTabSet();
    void SetShowAdvanced(bool show);
    void ClearStyleSelection();
    void OnStyleChosen();
    bool IsNavBarVisible() const { return m_bNavBarVisible; }
    void SetNavBarVisible(bool visible) { m_bNavBarVisible = visible; }

    // Kept for the program's run, shared by every slide-show page.
    static bool GetShowAdvancedSlideOptions();
    static bool HasAudio();
    static void SetProgramFlags(bool showAdvanced, bool hasAudio);

    bool IsFlashMissing() const { return m_bNoFlash; }
    QLabel* GetNoFlashNotice() const { return m_pNoFlash; }
    VorelUiGdi::CGridCtrl* GetStyleGrid() const { return m_pStyleGrid; }
    CGallerySlideTabCtrl* GetTabCtrl() const { return m_pTabCtrl; }
    int GetLastStyleIndex() const { return m_nLastStyleIndex; }
    FlashSlideGalleryObject* GetGallery() const { return m_pGallery; }

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DornelDoc* m_pDocument;
    FlashSlideGalleryObject* m_pGallery;
    bool m_bNavBarVisible = true;
    int m_nLastStyleIndex = 99999;
    bool m_bNoFlash = true;
    bool m_bReady = false;
    VorelUiGdi::CGridCtrl* m_pStyleGrid;
    CGallerySlideTabCtrl* m_pTabCtrl;
    QLabel* m_pNoFlash;
};
