#pragma once

#include <QPixmap>

#include "platform/ui/services/VCResourceDialog.h"

// What a click on a published thumbnail of a grid gallery opens, told with
// a picture: the same window, a new pop-up each time, one recycled pop-up,
// or the lightbox.
class CGalleryPreviewPopupDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20767,
        IDC_PICTURE = 27807,
        IDC_TEXT = 27808,
    };

    // A grid type, 7 to 10.
    explicit CGalleryPreviewPopupDlg(int galleryType, QWidget* parent = nullptr);

    UINT GetTextId() const { return m_nTextId; }
    UINT GetPictureId() const { return m_nPictureId; }
    const QPixmap& GetPicture() const { return m_picture; }

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    UINT m_nTextId = 0;
    UINT m_nPictureId = 0;
    QPixmap m_picture;
};
