/*
 * Lets the user pick the gallery kind from a two-cell grid and shows a matching description
 * picture below it. The choice lives in m_nGalleryType, which both the grid's notify handler and
 * SetGalleryType change before asking the picture frame to repaint. The two frames have no classes
 * of their own: this page's event filter paints the picture frame and refits the grid when the
 * type frame is resized. The grid is filled in OnInitDialog, and m_bGridReady holds back layout
 * and selection until then.
 */
#include "gallery/ui/dialogs/CGallerySelectDlg.h"

#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_SELECTS_FLASH = 7058,
    IDS_SELECTS_JAVASCRIPT = 7059,
};

struct TypePictures
{
    int small;
    int large;
};
// Indexed by GalleryType, so the order must stay none, Flash, JavaScript. The first pair is shown
// while nothing is chosen.
constexpr std::array<TypePictures, 3> kPictures{{{15362, 15363}, {15360, 15361}, {15484, 15485}}};

QImage Picture(int id)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(id));
}

} // namespace

CGallerySelectDlg::CGallerySelectDlg(DornelDoc* document, CGalleryObject* imageSet, QWidget* parent)
    : VUIPageDlg(IDD, parent), m_pDocument(document), m_pImageSet(imageSet)
{
    setObjectName(QStringLiteral("CGallerySelectDlg"));
    auto* layout = new QVBoxLayout(this);
    m_pTypeFrame = new QGroupBox(DialogText(IDC_TYPE_FRAME), this);
    m_pTypeFrame->setObjectName(QString::number(IDC_TYPE_FRAME));
    // The extra 20 matches the height LayoutGrid takes off: a frame 120 high leaves exactly 100
    // for one row of cells.
    m_pTypeFrame->setMinimumHeight(kCellSize + 20);
    layout->addWidget(m_pTypeFrame);
    m_pPictureFrame = new QWidget(this);
    m_pPictureFrame->setObjectName(QString::number(IDC_PICTURE_FRAME));
    m_pPictureFrame->installEventFilter(this);
    m_pTypeFrame->installEventFilter(this);
    layout->addWidget(m_pPictureFrame, 1);
    m_pGrid = new VorelUiGdi::CGridCtrl(this);
    for (std::size_t type = 0; type < kPictures.size(); ++type) {
        m_small[type] = Picture(kPictures[type].small);
        m_large[type] = Picture(kPictures[type].large);
    }
}

CGallerySelectDlg::~CGallerySelectDlg() = default;

BOOL CGallerySelectDlg::OnInitDialog()
{
    QString folder = GetGalleryCommonDir().ToQString();
    // The cell joins folder and name directly, so the separator has to be there. An empty folder
    // stays empty, since a lone slash would point to the file system's root.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    m_pGrid->setParent(m_pTypeFrame);
    m_pGrid->SetCellWidth(kCellSize, false);
    m_pGrid->SetCellHeight(kCellSize, false);
    // The order of the two AddItem calls fixes the cell indexes: 0 is Flash and 1 is JavaScript.
    // The notify handler and SetGalleryType both rely on it.
    m_pGrid->AddItem(new CGalleryPreviewGridCell(CString(folder), CString(u"FlashPhotoGallery"),
                                                 IDS_SELECTS_FLASH, m_pGrid));
    m_pGrid->AddItem(new CGalleryPreviewGridCell(CString(folder), CString(u"JScriptPhotoGallery"),
                                                 IDS_SELECTS_JAVASCRIPT, m_pGrid));
    m_pGrid->SetRowsCols(1, m_pGrid->GetItemCount());
    m_pGrid->SetNotifyHandler(
        [this](VorelUiGdi::CGridCtrl& grid, const VorelUiGdi::CGridCtrl::Notify& notify) {
            if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE) {
                const int current = grid.GetCurrentItem();
                // Any other current item, such as none, leaves the type as it was.
                if (current == 0)
                    m_nGalleryType = TypeFlash;
                else if (current == 1)
                    m_nGalleryType = TypeJavaScript;
                m_pPictureFrame->update();
            }
            return 0L;
        });
    m_pGrid->show();
    m_bGridReady = true;
    LayoutGrid();
    // Applies a type that was set before the grid was filled; until now SetGalleryType could only
    // record it.
    SetGalleryType(m_nGalleryType);
    return TRUE;
}

// The type is stored before the grid is touched, so a selection notice raised by SelectItem writes
// the same value again. A value other than Flash or JavaScript clears the selection.
void CGallerySelectDlg::SetGalleryType(int type)
{
    m_nGalleryType = type;
    if (m_bGridReady) {
        if (type == TypeFlash)
            m_pGrid->SelectItem(0);
        else if (type == TypeJavaScript)
            m_pGrid->SelectItem(1);
        else
            m_pGrid->ClearSelection();
    }
    m_pPictureFrame->update();
}

void CGallerySelectDlg::LayoutGrid()
{
    if (!m_bGridReady)
        return;
    const QRect box = m_pTypeFrame->rect();
    // The margins could make the size negative while the frame is still very small, hence the
    // lower bound of 0.
    m_pGrid->setGeometry(box.left() + 5, box.top() + 15, std::max(0, box.width() - 10),
                         std::max(0, box.height() - 20));
    m_pGrid->SetRowsCols(1, m_pGrid->GetItemCount());
}

void CGallerySelectDlg::resizeEvent(QResizeEvent* event)
{
    VUIPageDlg::resizeEvent(event);
    LayoutGrid();
}

const QImage& CGallerySelectDlg::GetDescriptionPicture() const
{
    // The clamp keeps the index inside the arrays whatever SetGalleryType was given: -1 reads
    // entry 0 and 5 reads entry 2.
    const std::size_t type = std::size_t(std::clamp(m_nGalleryType, 0, 2));
    const QImage& large = m_large[type];
    const QSize frame = m_pPictureFrame->size();
    // In a frame 400 x 300 the large picture may be up to 397 x 297. One that is bigger or did not
    // load gives way to the small picture, which is returned without any check, so the caller
    // tests it for null.
    if (!large.isNull() && large.width() <= frame.width() - 3 && large.height() <= frame.height() - 3)
        return large;
    return m_small[type];
}

bool CGallerySelectDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPictureFrame && event->type() == QEvent::Paint) {
        QPainter painter(m_pPictureFrame);
        const QRect frame = m_pPictureFrame->rect();
        painter.fillRect(frame, Qt::white);
        painter.setPen(palette().color(QPalette::Mid));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the reduction its right and bottom sides would fall outside the widget.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        const QImage& picture = GetDescriptionPicture();
        if (!picture.isNull())
            painter.drawImage(QPoint(frame.left() + (frame.width() - picture.width()) / 2,
                                     frame.top() + (frame.height() - picture.height()) / 2),
                              picture);
        // Stops the paint event here, so the frame's own painting does not run after this.
        return true;
    }
    // Follows the frame's own size, which the layout sets. The event then goes on to the base
    // class, so the group box still handles its resize.
    if (watched == m_pTypeFrame && event->type() == QEvent::Resize)
        LayoutGrid();
    return VUIPageDlg::eventFilter(watched, event);
}
