/*
 * Fits a single gallery into the general page preview, which does the selecting, dragging and
 * resizing by part number. The overrides describe that one part, and the setters pass pixel values
 * to the base class. Changes flow back through UpdateOwner, which reads the part's rectangle,
 * converts it to pixels and hands it to the owner.
 */
#include "gallery/ui/dialogs/PhotoGalleryPreviewWnd.h"

#include <cmath>

#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/IGalleryPositionOwner.h"

PhotoGalleryPreviewWnd::PhotoGalleryPreviewWnd(DornelDoc* document, IDornelView* view, Spread* spread,
                                               PhotoGalleryObject* gallery, QWidget* parent)
    : PopupPreviewWnd(document, view, spread, gallery, parent), m_pGallery(gallery)
{
    setObjectName(QString::number(IDC_PREVIEW));
}

int PhotoGalleryPreviewWnd::GetPartCount() const
{
    return m_pGallery ? 1 : 0;
}

// Parts are numbered from 1, as 0 stands for no selection; other numbers give null.
DrawObject* PhotoGalleryPreviewWnd::GetPart(int part) const
{
    return part == kGalleryPart ? m_pGallery : nullptr;
}

QRgb PhotoGalleryPreviewWnd::GetPartColour(int) const
{
    return qRgb(0, 255, 0);
}

// A negative answer from SetPartWidth is no height, so the present one is read from the part
// instead. The caller can thus put the result straight into its box.
int PhotoGalleryPreviewWnd::SetGalleryWidth(int pixels, bool keepAspect)
{
    const int height = SetPartWidth(pixels, keepAspect);
    if (height >= 0)
        return height;
    int top = 0, left = 0, width = 0;
    int now = 0;
    GetGalleryValues(top, left, width, now);
    return now;
}

int PhotoGalleryPreviewWnd::SetGalleryHeight(int pixels, bool keepAspect)
{
    const int width = SetPartHeight(pixels, keepAspect);
    if (width >= 0)
        return width;
    int top = 0, left = 0, now = 0, height = 0;
    GetGalleryValues(top, left, now, height);
    return now;
}

void PhotoGalleryPreviewWnd::SetView(IDornelView* view)
{
    m_pView = view;
    UpdateLayout();
}

void PhotoGalleryPreviewWnd::GetGalleryValues(int& top, int& left, int& width, int& height) const
{
    const CRect rect = GetPartRect(kGalleryPart);
    top = static_cast<int>(std::lround(rect.top / kUnitsPerPixel));
    left = static_cast<int>(std::lround(rect.left / kUnitsPerPixel));
    width = static_cast<int>(std::lround(rect.Width() / kUnitsPerPixel));
    height = static_cast<int>(std::lround(rect.Height() / kUnitsPerPixel));
}

// Values are sent only while the gallery is selected, so after a deselection the owner keeps the
// last ones and just has its controls switched off. Until SetOwner is called, nothing is reported.
void PhotoGalleryPreviewWnd::UpdateOwner()
{
    if (!m_pOwner)
        return;
    const bool selected = GetSelectedPart() == kGalleryPart;
    if (selected) {
        int top = 0, left = 0, width = 0, height = 0;
        GetGalleryValues(top, left, width, height);
        m_pOwner->ShowValues(top, left, width, height, true);
    }
    m_pOwner->EnableControls(selected, !CanResizePart(kGalleryPart));
}
