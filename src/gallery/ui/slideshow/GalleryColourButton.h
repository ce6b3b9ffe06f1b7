#pragma once

#include "platform/ui/swatches/VUIColourButton.h"

class DornelDoc;
class FlashSlideGalleryObject;

// The colour button of a slide-show settings page: it edits one colour key
// of the gallery's template, and while that key follows an entry of the
// site's colour scheme it shows the scheme's colour.
class GalleryColourButton : public VUIColourButton
{
    Q_OBJECT

public:
    static constexpr int kNoSlot = 9999;

    explicit GalleryColourButton(QWidget* parent = nullptr);

    void Bind(FlashSlideGalleryObject* gallery, DornelDoc* document, int slot);
    void ShowColour(COLORREF colour);
    int GetSlot() const { return m_nSlot; }

private:
    FlashSlideGalleryObject* m_pGallery = nullptr;
    DornelDoc* m_pDocument = nullptr;
    int m_nSlot = kNoSlot;
};
