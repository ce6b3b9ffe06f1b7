/*
 * A settings tab that adds no state to its base class, since its controls do not depend on one
 * another.
 */
#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// How the albums' music plays.
class CGallerySlideAudioTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20164,
    };

    CGallerySlideAudioTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideAudioTab() override;

    void UpdateControlStates() override;
};
