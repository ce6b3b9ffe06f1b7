/*
 * Shows the picture's tags whose keys begin with "iptc", using the list of its base class.
 */
#pragma once

#include "gallery/ui/CImageEditItemsPage.h"

// The tag editor's "IPTC" page.
class CImageEditIPTCDlg : public CImageEditItemsPage
{
public:
    enum : UINT
    {
        IDD = 20200,
    };
    explicit CImageEditIPTCDlg(IAlbumImage* image) : CImageEditItemsPage(IDD, u"IPTC", image, u"iptc", 3846) {}
};
