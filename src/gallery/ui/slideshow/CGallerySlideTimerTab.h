#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

class CGalleryFlyoutButton;

// The timer shown while the slide show plays and the downloader shown
// while images arrive: their look, place and alignment.
class CGallerySlideTimerTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20175,
        IDC_PRELOADER = 24915,
        IDB_PRELOADERS = 15033,
    };
    static constexpr int kBeam = 1;

    CGallerySlideTimerTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
                          QWidget* parent);
    ~CGallerySlideTimerTab() override;

    void UpdateControlStates() override;
    // The downloader keyword equal to the value, ignoring case, else Beam.
    void SelectPreloaderStyle(const CString& value);
    void OnPreloader();
    CGalleryFlyoutButton* GetPreloaderButton() const;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
