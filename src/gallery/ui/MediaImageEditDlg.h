#pragma once

#include <memory>
#include <vector>

#include "platform/ui/VUIPropSheet.h"

class CPropertyPage;
class IAlbumImage;

// "Edit Image Tags": the picture's rating and keywords (written into it),
// its IPTC and its Exif items; it reopens on the page last shown.
class MediaImageEditDlg : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 2236,
    };
    explicit MediaImageEditDlg(IAlbumImage* image, QWidget* parent = nullptr);
    ~MediaImageEditDlg() override;

    IAlbumImage* GetImage() const { return m_pImage; }
    static ActivePageMemory& PageMemory();

protected:
    BOOL OnInitDialog() override;

private:
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
    IAlbumImage* m_pImage;
};
