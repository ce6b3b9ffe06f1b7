/*
 * Edits one PhotoGallery_ThumbGrid through number edits, a combo and a button that opens a
 * position dialog. LoadControls copies the grid's values into the controls; the number handlers go
 * the other way, reading an edit, storing the value in m_pGrid and calling NotifyChanged, directly
 * or through SizeChanged. Changes to the gallery's outer width and height pass through
 * SizeChanged, which also refreshes the size pages and the preview layout. m_pGallery and
 * m_pPreview may be null and are tested before use, while m_pGrid is used untested and must be
 * valid.
 */
#include "gallery/ui/dialogs/CGalleryPhotoThumbGridPositionTab.h"

#include <QComboBox>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "gallery/ui/dialogs/CGalleryPhotoPositionTab.h"
#include "gallery/ui/dialogs/CGalleryPreviewPhotoDlg.h"
#include "gallery/ui/dialogs/PhotoGalleryPositionDlg.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

CGalleryPhotoThumbGridPositionTab::CGalleryPhotoThumbGridPositionTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                                                     CGalleryPreviewPhotoDlg* preview,
                                                                     PhotoGallery_Standard* standard,
                                                                     PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : CGalleryPhotoTabBase(IDD, document, gallery, preview, standard, grid, parent)
{
    setObjectName(QStringLiteral("CGalleryPhotoThumbGridPositionTab"));
    AddButton(QStringLiteral("Position..."), "Position", [this] { OnPosition(); });
    m_pWidth = AddNumber(QStringLiteral("Width:"), "Width", [this] { OnWidth(); });
    m_pHeight = AddNumber(QStringLiteral("Height:"), "Height", [this] { OnHeight(); });
    m_pSize = AddNumber(QStringLiteral("Size:"), "ThumbSize", [this] { OnSize(); });
    m_pHorizontal = AddNumber(QStringLiteral("Horizontal spacing:"), "HorizSpace", [this] { OnHorizontalSpacing(); });
    m_pVertical = AddNumber(QStringLiteral("Vertical spacing:"), "VertSpace", [this] { OnVerticalSpacing(); });
    // The entry order matters: the chosen index is itself the stored link target, and OnLinkTarget
    // also derives the gallery type from it.
    m_pTarget = AddCombo(QStringLiteral("Hyperlink target:"), "LinkTarget",
                         {QStringLiteral("No popup"), QStringLiteral("Individual popup"),
                          QStringLiteral("Recycled popup"), QStringLiteral("Lightbox")},
                         [this](int target) { OnLinkTarget(target); });
}

void CGalleryPhotoThumbGridPositionTab::LoadControls()
{
    ShowNumber(m_pWidth, m_pGrid->GetWidth());
    ShowNumber(m_pHeight, m_pGrid->GetHeight());
    ShowNumber(m_pSize, m_pGrid->GetThumbSize());
    ShowNumber(m_pHorizontal, m_pGrid->GetHorizSpace());
    ShowNumber(m_pVertical, m_pGrid->GetVertSpace());
    m_pTarget->setCurrentIndex(m_pGrid->GetLinkTarget());
}

// Both edits are refreshed from m_pGrid whichever of the two changed, so the grid must already
// hold the new size when this is called.
void CGalleryPhotoThumbGridPositionTab::SizeChanged()
{
    ShowNumber(m_pWidth, m_pGrid->GetWidth());
    ShowNumber(m_pHeight, m_pGrid->GetHeight());
    ReloadSizePages();
    NotifyChanged();
    RelayoutPreview();
}

void CGalleryPhotoThumbGridPositionTab::OnPosition()
{
    if (!m_pGallery)
        return;
    PhotoGalleryPositionDlg dialog(m_pDocument, nullptr, nullptr, m_pGallery, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog was given the gallery, not the grid. SizeChanged reads its numbers from m_pGrid,
    // so the sync has to come before it.
    m_pGallery->SyncStyleToBounds();
    SizeChanged();
}

void CGalleryPhotoThumbGridPositionTab::OnWidth()
{
    const int old = m_pGrid->GetWidth();
    int width = 0;
    if (!ReadNumber(m_pWidth, CGalleryPhotoPositionTab::kMinGallery, CGalleryPhotoPositionTab::kMaxGallery, old,
                    OutOfRange::Ignore, width))
        return;
    // The setter takes the old width beside the new one, which is why old is read before anything
    // is stored.
    m_pGrid->SetGalleryWidth(old, width);
    SizeChanged();
}

void CGalleryPhotoThumbGridPositionTab::OnHeight()
{
    const int old = m_pGrid->GetHeight();
    int height = 0;
    if (!ReadNumber(m_pHeight, CGalleryPhotoPositionTab::kMinGallery, CGalleryPhotoPositionTab::kMaxGallery, old,
                    OutOfRange::Ignore, height))
        return;
    m_pGrid->SetGalleryHeight(old, height);
    SizeChanged();
}

void CGalleryPhotoThumbGridPositionTab::OnSize()
{
    int size = 0;
    if (!ReadNumber(m_pSize, 10, 200, m_pGrid->GetThumbSize(), OutOfRange::Ignore, size))
        return;
    m_pGrid->SetThumbSize(size);
    // The size lives in two places, the style and the gallery's image set. The set gets a square,
    // so 120 becomes 120 by 120, and its images are regenerated; without a gallery or a set only
    // the style changes.
    if (CGalleryObject* set = m_pGallery ? m_pGallery->GetImageSet() : nullptr) {
        set->SetThumbSize(CSize(size, size));
        set->RegenerateImages(false, true, true);
    }
    NotifyChanged();
}

void CGalleryPhotoThumbGridPositionTab::OnHorizontalSpacing()
{
    int space = 0;
    if (!ReadNumber(m_pHorizontal, 0, 200, m_pGrid->GetHorizSpace(), OutOfRange::Ignore, space))
        return;
    m_pGrid->SetHorizSpace(space);
    NotifyChanged();
}

void CGalleryPhotoThumbGridPositionTab::OnVerticalSpacing()
{
    int space = 0;
    if (!ReadNumber(m_pVertical, 0, 200, m_pGrid->GetVertSpace(), OutOfRange::Ignore, space))
        return;
    m_pGrid->SetVertSpace(space);
    NotifyChanged();
}

void CGalleryPhotoThumbGridPositionTab::OnLinkTarget(int target)
{
    m_pGrid->SetLinkTarget(target);
    if (m_pGallery) {
        // The four targets map to consecutive gallery types: No popup gives 7 + 0 = 7 and Lightbox
        // gives 7 + 3 = 10. The preview then selects the cell of that type.
        m_pGallery->SetGalleryType(kFirstGridType + target);
        if (m_pPreview)
            m_pPreview->SelectStyleCell(m_pGallery->GetGalleryType());
    }
    NotifyChanged();
}
