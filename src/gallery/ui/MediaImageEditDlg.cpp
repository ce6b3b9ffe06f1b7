/*
 * Builds a property sheet with three pages, for tags, IPTC and Exif, all working on the same
 * picture. The dialog owns the pages and the sheet gets plain pointers to them.
 */
#include "gallery/ui/MediaImageEditDlg.h"

#include "gallery/ui/CImageEditExifDlg.h"
#include "gallery/ui/CImageEditIPTCDlg.h"
#include "gallery/ui/CImageEditTagsDlg.h"

MediaImageEditDlg::MediaImageEditDlg(IAlbumImage* image, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent, 0), m_pImage(image)
{
    HideButtons(false, true, true);
    m_pages.push_back(std::make_unique<CImageEditTagsDlg>(image));
    m_pages.push_back(std::make_unique<CImageEditIPTCDlg>(image));
    m_pages.push_back(std::make_unique<CImageEditExifDlg>(image));
    for (const auto& page : m_pages)
        AddPage(page.get());
    RememberActivePage(&PageMemory());
}

MediaImageEditDlg::~MediaImageEditDlg() = default;

VUIPropSheet::ActivePageMemory& MediaImageEditDlg::PageMemory()
{
    // One memory serves every dialog until the program ends, so a later one can start from the
    // page last used.
    static ActivePageMemory memory;
    return memory;
}

BOOL MediaImageEditDlg::OnInitDialog()
{
    // The tags page puts the focus on its list itself.
    return VUIPropSheet::OnInitDialog();
}
