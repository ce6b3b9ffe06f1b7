/*
 * Adapts RSSMediaLinkDlg to a podcast picture by supplying its texts, history names, address check
 * and file filters, while the base class runs the dialog and builds the link.
 */
#include "web/rss/ui/RSSImageDlg.h"

#include <QComboBox>

#include "platform/common/VCFileDialog.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"

namespace
{
const RSSMediaLinkDlg::Texts kTexts{u"RSS PodCast Image", u"Select an image to identify this PodCast:",
                                    u"Enter URL of image file (PNG or JPG format only):",
                                    u"Choose image file from my hard disk", u"RSSImageUrlHistory%d",
                                    u"RSSImageFileHistory%d"};
} // namespace

RSSImageDlg::RSSImageDlg(DornelDoc* document, const Hyperlink* link, QWidget* parent)
    : RSSMediaLinkDlg(IDD, kTexts, document, link, parent)
{
    setObjectName(QStringLiteral("RSSImageDlg"));
}

bool RSSImageDlg::CheckAddress(const CString& url)
{
    // The base class passes trimmed text, so blanks alone count as empty. Returning false makes
    // its OnOK stop before anything is stored, and the dialog stays open.
    if (!url.IsEmpty())
        return true;
    MessageBoxService::Show(IDS_ENTER_IMAGE_URL, MB_OK | MB_ICONWARNING, this);
    GetUrlBox()->setFocus();
    return false;
}

void RSSImageDlg::AddBrowseFilters(VCFileDialog& dialog) const
{
    dialog.AddFilter(CString(u"JPG or PNG Files"), CString(u"*.jpg;*.png"));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
}
