#pragma once

#include "gallery/ui/dialogs/CGalleryPreviewDlg.h"

class CGalleryPhotoTabCtrl;
class CPhotoGalleryBrowserWnd;
class DornelDoc;
class PhotoGalleryObject;
class PhotoGallery_Standard;
class PhotoGallery_ThumbGrid;

namespace VorelUiGdi {
class CGridCtrl;
}

// The editor's last page for a JavaScript gallery: the eleven gallery
// types, the live preview in a browser and the settings tabs. The page
// keeps a style object of each family: the gallery's own and a spare of
// the other, so that switching back and forth loses only what a new type
// resets.
class CGalleryPreviewPhotoDlg : public CGalleryPreviewDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20159,
        IDC_BROWSER = 27798,
    };
    static constexpr int kTypeCount = 11;
    static constexpr int kNoType = 99999;
    // A click this close to the browser's right or bottom edge is on its
    // scroll bars.
    static constexpr int kScrollMargin = 20;

    CGalleryPreviewPhotoDlg(DornelDoc* document, PhotoGalleryObject* gallery, QWidget* parent = nullptr);
    ~CGalleryPreviewPhotoDlg() override;

    void BuildPreview(bool forPreview) override;
    void LayoutPage() override;
    void ClearPreview() override {}
    void OnFinish() override;
    void Activate() override;

    // The browser's place in the preview area for a gallery of that size;
    // needScroll when the gallery does not fit.
    static QRect BrowserRect(const QRect& area, int width, int height, bool& needScroll);
    void Relayout(bool force);
    // The picker shows the type chosen.
    void SelectStyleCell(int type);
    void OnTypePicked(int index);
    // A press in the preview, in the browser's client coordinates.
    void OnBrowserPress(const QPoint& client);

    PhotoGallery_Standard* GetStandard() const { return m_pStandard; }
    PhotoGallery_ThumbGrid* GetGrid() const { return m_pGrid; }
    CPhotoGalleryBrowserWnd* GetBrowser() const { return m_pBrowser; }
    VorelUiGdi::CGridCtrl* GetStylePicker() const { return m_pStylePicker; }
    CGalleryPhotoTabCtrl* GetTabs() const { return m_pTabs; }
    int GetChosenType() const { return m_nChosenType; }
    bool IsScrolling() const { return m_bScrolling; }

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DornelDoc* m_pDocument;
    PhotoGalleryObject* m_pGallery;
    PhotoGallery_Standard* m_pStandard;
    PhotoGallery_ThumbGrid* m_pGrid;
    CPhotoGalleryBrowserWnd* m_pBrowser = nullptr;
    VorelUiGdi::CGridCtrl* m_pStylePicker;
    int m_nChosenType = kNoType;
    bool m_bScrolling = false;
    CGalleryPhotoTabCtrl* m_pTabs;
    bool m_bInitialised = false;
};
