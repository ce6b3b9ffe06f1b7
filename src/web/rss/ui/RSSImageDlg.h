#pragma once

#include "web/rss/ui/RSSMediaLinkDlg.h"

// A podcast's image: the address of a PNG or JPG picture, or a picture
// file of the computer.
class RSSImageDlg : public RSSMediaLinkDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20430,
        IDS_ENTER_IMAGE_URL = 5165,
    };

    RSSImageDlg(DornelDoc* document, const Hyperlink* link, QWidget* parent = nullptr);

protected:
    bool CheckAddress(const CString& url) override;
    void AddBrowseFilters(VCFileDialog& dialog) const override;
};
