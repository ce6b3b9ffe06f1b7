/*
 * Shows the picture's tags whose keys begin with "exif", using the list of its base class.
 */
#pragma once

#include "gallery/ui/CImageEditItemsPage.h"

// The tag editor's "Exif" page.
class CImageEditExifDlg : public CImageEditItemsPage
{
public:
    enum : UINT
    {
        IDD = 20199,
    };
    explicit CImageEditExifDlg(IAlbumImage* image) : CImageEditItemsPage(IDD, u"Exif", image, u"exif", 2352) {}
};
