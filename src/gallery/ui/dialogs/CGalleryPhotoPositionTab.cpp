/*
 * Keeps the gallery's size, its image rectangle and the parts placed around it in step when the
 * user edits one of them. The size handlers note the old values, store the new size, fit the image
 * inside it, move the thumbnails and nav bar, and end in SizeChanged, which refreshes pages,
 * pictures and preview. The image handlers leave the gallery's size alone and so skip that chain.
 * Old values have to be read before the setters run, because the style holds only the present
 * ones.
 */
#include "gallery/ui/dialogs/CGalleryPhotoPositionTab.h"

#include <algorithm>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/ui/dialogs/PhotoGalleryPositionDlg.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {

// A clamp that never asserts when a small gallery leaves no room.
int Clamp(int value, int low, int high)
{
    // The low bound wins when the bounds cross: Clamp(150, 200, 120) gives 200. std::clamp has
    // undefined behaviour there.
    return std::max(low, std::min(value, high));
}

} // namespace

CGalleryPhotoPositionTab::CGalleryPhotoPositionTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                                   CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                                   PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : CGalleryPhotoTabBase(IDD, document, gallery, preview, standard, grid, parent)
{
    setObjectName(QStringLiteral("CGalleryPhotoPositionTab"));
    AddButton(QStringLiteral("Position..."), "Position", [this] { OnPosition(); });
    m_pWidth = AddNumber(QStringLiteral("Width:"), "Width", [this] { OnWidth(); });
    m_pHeight = AddNumber(QStringLiteral("Height:"), "Height", [this] { OnHeight(); });
    m_pImageWidth = AddNumber(QStringLiteral("Image Width:"), "ImageWidth", [this] { OnImageWidth(); });
    m_pImageHeight = AddNumber(QStringLiteral("Image Height:"), "ImageHeight", [this] { OnImageHeight(); });
    m_pLeft = AddNumber(QStringLiteral("Left:"), "Left", [this] { OnLeft(); });
    m_pTop = AddNumber(QStringLiteral("Top:"), "Top", [this] { OnTop(); });
}

void CGalleryPhotoPositionTab::LoadControls()
{
    const int w = m_pStandard->GetWidth();
    const int h = m_pStandard->GetHeight();
    const CRect image = m_pStandard->GetImageRect();
    // The limits here affect only what is shown; the style's rectangle is not written. In a
    // gallery 640 wide, an image 600 wide at left 100 shows left 40. In one 150 wide, the image
    // width shows 200 and left shows 0.
    const int imageWidth = Clamp(image.Width(), kMinImage, w);
    const int imageHeight = Clamp(image.Height(), kMinImage, h);
    ShowNumber(m_pWidth, w);
    ShowNumber(m_pHeight, h);
    ShowNumber(m_pImageWidth, imageWidth);
    ShowNumber(m_pImageHeight, imageHeight);
    ShowNumber(m_pLeft, Clamp(image.left, 0, w - imageWidth));
    ShowNumber(m_pTop, Clamp(image.top, 0, h - imageHeight));
}

// Needs the new width already in the style. Thumbnails placed beyond 100 move right by the growth:
// from 500 to 600 wide, a left of 420 becomes 520. A narrower gallery leaves them where they are.
void CGalleryPhotoPositionTab::FollowWidth(int oldWidth)
{
    const int growth = m_pStandard->GetWidth() - oldWidth;
    if (m_pStandard->GetThumbLeft() > 100 && growth > 0)
        m_pStandard->SetThumbLeft(m_pStandard->GetThumbLeft() + growth);
}

// Unlike the width, this follows shrinking too: from 400 to 350 high, a thumbnail top of 320
// becomes 270. A panel top of 30 or less counts as near the upper edge and stays.
void CGalleryPhotoPositionTab::FollowHeight(int oldHeight)
{
    const int change = m_pStandard->GetHeight() - oldHeight;
    if (m_pStandard->GetThumbTop() > 100)
        m_pStandard->SetThumbTop(m_pStandard->GetThumbTop() + change);
    if (m_pStandard->GetCtrlPanelTop() > 30)
        m_pStandard->SetCtrlPanelTop(m_pStandard->GetCtrlPanelTop() + change);
}

void CGalleryPhotoPositionTab::ImageAreaChanged(const CSize& before)
{
    const CSize now = m_pStandard->GetImageRect().Size();
    // Only the size counts. An image that merely moved keeps its pictures, which spares the
    // regeneration.
    if (now == before)
        return;
    if (CGalleryObject* set = m_pGallery ? m_pGallery->GetImageSet() : nullptr) {
        // Both sizes are set before the pictures are regenerated.
        set->SetBespokeImageSize(now);
        set->SetImageSize(now);
        set->RegenerateImages(true, false, true);
    }
}

// Comes last in a size change, when the image rectangle and the followers are already stored,
// since the other pages reload from the style first. The caller passes the image size from before
// the change; the present one would make ImageAreaChanged see no difference.
void CGalleryPhotoPositionTab::SizeChanged(const CSize& imageBefore)
{
    ReloadSizePages();
    ImageAreaChanged(imageBefore);
    LoadControls();
    NotifyChanged();
    RelayoutPreview();
}

void CGalleryPhotoPositionTab::OnPosition()
{
    if (!m_pGallery)
        return;
    // Taken before the dialog opens, as SyncStyleToBounds brings the gallery's new bounds into the
    // style.
    const CRect oldImage = m_pStandard->GetImageRect();
    const int oldWidth = m_pStandard->GetWidth();
    const int oldHeight = m_pStandard->GetHeight();
    PhotoGalleryPositionDlg dialog(m_pDocument, nullptr, nullptr, m_pGallery, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_pGallery->SyncStyleToBounds();
    const int w = m_pStandard->GetWidth();
    const int h = m_pStandard->GetHeight();
    CRect image = oldImage;
    // The right and bottom edges take up the whole change while left and top stay: a gallery going
    // from 600 to 700 wide moves a right edge of 580 to 680, so the image itself grows.
    image.right = Clamp(oldImage.right + w - oldWidth, 100, w);
    image.bottom = Clamp(oldImage.bottom + h - oldHeight, 100, h);
    // A shrunken image keeps at least 100 by moving its near edge back: left 80 and right 150
    // become 50 and 150.
    if (image.Width() < 100)
        image.left = image.right - 100;
    if (image.Height() < 100)
        image.top = image.bottom - 100;
    image.left = std::max(0, int(image.left));
    image.top = std::max(0, int(image.top));
    m_pStandard->SetImageRect(image);
    FollowWidth(oldWidth);
    FollowHeight(oldHeight);
    SizeChanged(oldImage.Size());
}

void CGalleryPhotoPositionTab::OnWidth()
{
    const int oldWidth = m_pStandard->GetWidth();
    int width = 0;
    if (!ReadNumber(m_pWidth, kMinGallery, kMaxGallery, oldWidth, OutOfRange::Reset, width))
        return;
    const CSize before = m_pStandard->GetImageRect().Size();
    m_pStandard->SetGalleryWidth(oldWidth, width);
    // Read again because SetGalleryWidth gets both widths and may have altered the rectangle.
    CRect image = m_pStandard->GetImageRect();
    const int imageWidth = Clamp(image.Width(), 100, width);
    // Moves the image before it would stick out: at width 400, an image 300 wide at left 150 goes
    // to left 100 and right 400.
    image.left = Clamp(image.left, 0, width - imageWidth);
    image.right = image.left + imageWidth;
    m_pStandard->SetImageRect(image);
    FollowWidth(oldWidth);
    SizeChanged(before);
}

void CGalleryPhotoPositionTab::OnHeight()
{
    const int oldHeight = m_pStandard->GetHeight();
    int height = 0;
    if (!ReadNumber(m_pHeight, kMinGallery, kMaxGallery, oldHeight, OutOfRange::Reset, height))
        return;
    const CSize before = m_pStandard->GetImageRect().Size();
    m_pStandard->SetGalleryHeight(oldHeight, height);
    CRect image = m_pStandard->GetImageRect();
    const int imageHeight = Clamp(image.Height(), 100, height);
    // The same fit as in OnWidth, turned upright: the image height is settled first, since the
    // room left for the top depends on it.
    image.top = Clamp(image.top, 0, height - imageHeight);
    image.bottom = image.top + imageHeight;
    m_pStandard->SetImageRect(image);
    FollowHeight(oldHeight);
    SizeChanged(before);
}

void CGalleryPhotoPositionTab::OnImageWidth()
{
    const CRect image = m_pStandard->GetImageRect();
    const int w = m_pStandard->GetWidth();
    int width = 0;
    if (!ReadNumber(m_pImageWidth, kMinImage, w, image.Width(), OutOfRange::Reset, width))
        return;
    m_pStandard->ScaleImageLeft(image.Width(), width);
    CRect scaled = m_pStandard->GetImageRect();
    // Keeps the far edge inside the gallery: in one 640 wide, an image of 500 at left 200 moves to
    // left 140 and ends at 640.
    scaled.left = Clamp(scaled.left, 0, w - width);
    scaled.right = scaled.left + width;
    m_pStandard->SetImageRect(scaled);
    // The left edge may have moved with the width. Showing it does not run OnLeft, as setText
    // raises no textEdited.
    ShowNumber(m_pLeft, scaled.left);
    ImageAreaChanged(image.Size());
    NotifyChanged();
}

void CGalleryPhotoPositionTab::OnImageHeight()
{
    const CRect image = m_pStandard->GetImageRect();
    const int h = m_pStandard->GetHeight();
    int height = 0;
    if (!ReadNumber(m_pImageHeight, kMinImage, h, image.Height(), OutOfRange::Reset, height))
        return;
    m_pStandard->ScaleImageTop(image.Height(), height);
    CRect scaled = m_pStandard->GetImageRect();
    scaled.top = Clamp(scaled.top, 0, h - height);
    scaled.bottom = scaled.top + height;
    m_pStandard->SetImageRect(scaled);
    // Only the top can have changed along with the height, so no other edit is refreshed.
    ShowNumber(m_pTop, scaled.top);
    ImageAreaChanged(image.Size());
    NotifyChanged();
}

void CGalleryPhotoPositionTab::OnLeft()
{
    CRect image = m_pStandard->GetImageRect();
    int left = 0;
    if (!ReadNumber(m_pLeft, 0, m_pStandard->GetWidth() - image.Width(), image.left, OutOfRange::Reset, left))
        return;
    // Width() is right minus left, so the right edge has to be worked out before left is
    // overwritten. For 10 to 210 moved to 50, right becomes 250; in the other order the width
    // would read as 160.
    image.right = left + image.Width();
    image.left = left;
    m_pStandard->SetImageRect(image);
    NotifyChanged();
}

void CGalleryPhotoPositionTab::OnTop()
{
    CRect image = m_pStandard->GetImageRect();
    int top = 0;
    if (!ReadNumber(m_pTop, 0, m_pStandard->GetHeight() - image.Height(), image.top, OutOfRange::Reset, top))
        return;
    // Bottom before top, for the same reason as right before left in OnLeft.
    image.bottom = top + image.Height();
    image.top = top;
    m_pStandard->SetImageRect(image);
    NotifyChanged();
}
