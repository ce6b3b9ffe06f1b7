/*
 * Lists the picture's tags that match the page's key prefix in two columns and stretches the list
 * over the page. The constructor only keeps the image, prefix and title number; OnInitDialog makes
 * and fills the list, so GetList is null before it.
 */
#include "gallery/ui/CImageEditItemsPage.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_VALUE = 5964;
constexpr int kInset = 7;
} // namespace

CImageEditItemsPage::CImageEditItemsPage(UINT templateId, const char16_t* caption, IAlbumImage* image,
                                         const char16_t* prefix, UINT keyTitle)
    : CPropertyPage(templateId), m_pImage(image), m_strPrefix(QString::fromUtf16(prefix)), m_nKeyTitle(keyTitle)
{
    // The flag makes the property sheet take the tab's text from pszTitle instead of the dialog
    // template.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(caption);
}

CImageEditItemsPage::~CImageEditItemsPage() = default;

BOOL CImageEditItemsPage::OnInitDialog()
{
    m_pList = new QTreeWidget(this);
    m_pList->setRootIsDecorated(false);
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({LoadResString(m_nKeyTitle).ToQString(), LoadResString(IDS_VALUE).ToQString()});
    IImageTagList* tags = m_pImage ? m_pImage->GetTags() : nullptr;
    // A missing image or tag list leaves the list empty.
    for (unsigned i = 0; tags && i < tags->GetCount(); ++i) {
        IImageTag* tag = tags->GetAt(i);
        if (tag->GetKey().ToQString().startsWith(m_strPrefix, Qt::CaseInsensitive))
            new QTreeWidgetItem(m_pList, {tag->GetKey().ToQString(), tag->GetValue().ToQString()});
    }
    return TRUE;
}

void CImageEditItemsPage::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    // A resize can come before OnInitDialog has made the list.
    if (!m_pList)
        return;
    m_pList->setGeometry(rect().adjusted(kInset, kInset, -kInset, -kInset));
    // Half of the viewport, not of the page, so the frame is not counted.
    const int half = m_pList->viewport()->width() / 2;
    m_pList->setColumnWidth(0, half);
    m_pList->setColumnWidth(1, half);
}
