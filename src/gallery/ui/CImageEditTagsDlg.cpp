/*
 * Edits a picture's rating and keywords. OnInitDialog fills the stars and rows from the image's
 * tag list; SaveTags goes the other way, loading the file's metadata afresh, setting tags and
 * rating in it and saving it. The controls exist only from OnInitDialog on, which Layout and
 * SaveTags both test for.
 */
#include "gallery/ui/CImageEditTagsDlg.h"

#include <QLabel>

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/ui/CImageRatingWnd.h"
#include "gallery/ui/CTagListWnd.h"
#include "gallery/ui/ImageMetaDataFiles.h"
#include "gallery/ui/ImageMetaFunctor_Rating.h"
#include "model/resources/IAlbumImage.h"

namespace {
constexpr int kInset = 7;
}

CImageEditTagsDlg::CImageEditTagsDlg(IAlbumImage* image) : CPropertyPage(IDD), m_pImage(image)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"XMP");
}

CImageEditTagsDlg::~CImageEditTagsDlg() = default;

BOOL CImageEditTagsDlg::OnInitDialog()
{
    m_pLabel = new QLabel(QStringLiteral("Rating"), this);
    m_pRating = new CImageRatingWnd(this);
    m_pTags = new CTagListWnd(this);
    m_pRating->SetRating(0);
    IImageTagList* tags = m_pImage ? m_pImage->GetTags() : nullptr;
    for (unsigned i = 0; tags && i < tags->GetCount(); ++i) {
        IImageTag* tag = tags->GetAt(i);
        const QString key = tag->GetKey().ToQString();
        // Each key that begins with "xmp" becomes a row, except the rating, which goes to the
        // stars.
        if (!key.startsWith(u"xmp", Qt::CaseInsensitive))
            continue;
        if (key.compare(u"xmp.rating", Qt::CaseInsensitive) == 0) {
            // The number comes from the image through RatingOf, not from this tag's text.
            m_pRating->SetRating(ImageMetaFunctor_Rating::RatingOf(*m_pImage));
            continue;
        }
        auto* row = new QListWidgetItem(tag->GetValue().ToQString(), m_pTags);
        // List items are not editable by default.
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    m_pTags->AddPlaceholder();
    Layout();
    // Follows AddPlaceholder, so that the count takes in the row it may add.
    m_pTags->SelectOnly(m_pTags->count() - 1);
    m_pTags->setFocus();
    return TRUE;
}

void CImageEditTagsDlg::Layout()
{
    if (!m_pRating)
        return;
    const QSize label = m_pLabel->sizeHint();
    // QLabel centres its text vertically, so a label at least one star high lines up with the
    // stars.
    m_pLabel->setGeometry(kInset, kInset, label.width(), std::max(label.height(), CImageRatingWnd::kStar));
    m_pRating->setGeometry(kInset + label.width() + 4, kInset, m_pRating->sizeHint().width(), CImageRatingWnd::kStar);
    const QRect list = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // A QRect's bottom is its last pixel row, hence the 1. On a page 200 high the stars end at 26,
    // so the list starts at 34 and is 159 high, ending at 192.
    m_pTags->setGeometry(list.left(), m_pRating->geometry().bottom() + 1 + kInset, list.width(),
                         std::max(0, list.bottom() - m_pRating->geometry().bottom() - kInset));
}

void CImageEditTagsDlg::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    Layout();
}

bool CImageEditTagsDlg::SaveTags()
{
    if (!m_pImage || !m_pTags)
        return false;
    const CString path = m_pImage->GetPath();
    std::unique_ptr<ImageMeta::XmpMetaData> metadata = ImageMetaDataFiles::LoadImageMetaData(path);
    // A picture whose metadata cannot be loaded starts from an empty set.
    if (!metadata)
        metadata = std::make_unique<ImageMeta::XmpMetaData>();
    const QStringList tags = m_pTags->GetTags();
    metadata->SetTags(std::vector<QString>(tags.begin(), tags.end()));
    metadata->m_nRating = m_pRating->GetRating();
    return ImageMetaDataFiles::SaveImageMetaData(path, *metadata);
}

BOOL CImageEditTagsDlg::OnApply()
{
    SaveTags();
    return TRUE;
}
