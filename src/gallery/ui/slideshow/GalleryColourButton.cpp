/*
 * A colour button that can follow the site's colour scheme; Bind must come first, or ShowColour
 * shows just the colour it is given.
 */
#include "gallery/ui/slideshow/GalleryColourButton.h"

#include "document/DornelDoc.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"

GalleryColourButton::GalleryColourButton(QWidget* parent) : VUIColourButton(parent) {}

void GalleryColourButton::Bind(FlashSlideGalleryObject* gallery, DornelDoc* document, int slot)
{
    m_pGallery = gallery;
    m_pDocument = document;
    m_nSlot = slot;
    SetFlat(true);
}

void GalleryColourButton::ShowColour(COLORREF colour)
{
    // A negative entry means the key is not linked. That case, a missing scheme and a missing
    // scheme colour all end at the passed colour.
    if (m_nSlot != kNoSlot && m_pGallery && m_pDocument) {
        const int entry = m_pGallery->GetColourSlot(m_nSlot);
        ColourScheme* scheme = entry >= 0 ? m_pDocument->GetColourScheme() : nullptr;
        if (const VorelGDI::CColour* linked = scheme ? scheme->GetColour(UINT(entry)) : nullptr) {
            SetColour(COLORREF(linked->GetRGB()));
            return;
        }
    }
    SetColour(colour);
}
