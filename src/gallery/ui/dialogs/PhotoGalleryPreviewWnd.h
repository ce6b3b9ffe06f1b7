#pragma once

#include "web/objects/ui/PopupPreviewWnd.h"

class IGalleryPositionOwner;
class PhotoGalleryObject;

// The picture of a JavaScript gallery's page in which the gallery (its
// only part) is selected, dragged and resized; its owner is told the
// gallery's place and size in pixels.
class PhotoGalleryPreviewWnd : public PopupPreviewWnd
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PREVIEW = 31175,
    };
    static constexpr int kGalleryPart = 1;

    PhotoGalleryPreviewWnd(DornelDoc* document, IDornelView* view, Spread* spread,
                           PhotoGalleryObject* gallery, QWidget* parent = nullptr);

    void SetOwner(IGalleryPositionOwner* owner) { m_pOwner = owner; }

    void SetGalleryLeft(int pixels) { SetPartLeft(pixels); }
    void SetGalleryTop(int pixels) { SetPartTop(pixels); }
    // The other side in pixels as it now is.
    int SetGalleryWidth(int pixels, bool keepAspect);
    int SetGalleryHeight(int pixels, bool keepAspect);
    // 0 deselects the gallery, 1 selects it.
    void SetSelection(int index) { SelectPart(index ? kGalleryPart : 0); }
    void SetView(IDornelView* view);
    void Zoom(bool in) { ZoomBy(in); }
    // The gallery's place and size in pixels.
    void GetGalleryValues(int& top, int& left, int& width, int& height) const;

protected:
    int GetPartCount() const override;
    DrawObject* GetPart(int part) const override;
    QRgb GetPartColour(int part) const override;
    void UpdateOwner() override;

private:
    PhotoGalleryObject* m_pGallery;
    IGalleryPositionOwner* m_pOwner = nullptr;
};
