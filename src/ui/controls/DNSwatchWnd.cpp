/*
 * Creates the swatch window in three ways and shows a picture of the dragged cell beside the
 * pointer. The creation overloads share one path: they refuse a second creation, keep the
 * broadcast flag, build an appearance record and hand it to the base class. A drag needs
 * InitDragImage first, which paints the pressed cell into a hidden label; MoveDrag then shows,
 * moves or hides that label according to the answer to a notification.
 */
#include "ui/controls/DNSwatchWnd.h"

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPainter>

#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/swatches/VUISwatchCell.h"

DNSwatchWnd::DNSwatchWnd(QWidget* parent) : VUISwatchWnd(parent)
{
}

DNSwatchWnd::~DNSwatchWnd() = default;

// The margins are zero, so the cell size and the number of positions are what the callers vary.
VUISwatchWnd::tagCreateAppearance DNSwatchWnd::Appearance(int positions, int scrollLook, const QSize& cellSize)
{
    tagCreateAppearance appearance;
    appearance.nMarginX = 0;
    appearance.nMarginY = 0;
    appearance.nCellWidth = cellSize.width();
    appearance.nCellHeight = cellSize.height();
    appearance.nPositions = positions;
    appearance.bShowSelection = 1;
    appearance.nScrollLook = scrollLook;
    return appearance;
}

int DNSwatchWnd::Create(QWidget* parent, const QPoint& position, int count, int secondCount, int scrollLook,
                        UINT id, int broadcast)
{
    if (IsCreated())
        return 0;
    // The flag is stored before the base creates the window, so code that runs during creation
    // already reads the new value.
    m_nBroadcast = broadcast;
    m_nCreated = 1;
    return VUISwatchWnd::Create(parent, position, count,
                                Appearance(secondCount, scrollLook, QSize(kDefaultCellSize, kDefaultCellSize)), id);
}

int DNSwatchWnd::Create(QWidget* parent, const QPoint& position, const QRect& size, int count, int scrollLook,
                        UINT id, int broadcast)
{
    if (IsCreated())
        return 0;
    m_nBroadcast = broadcast;
    m_nCreated = 1;
    return VUISwatchWnd::Create(parent, QRect(position, size.size()),
                                Appearance(count, scrollLook, QSize(kDefaultCellSize, kDefaultCellSize)), id);
}

int DNSwatchWnd::Create(QWidget* parent, const QPoint&, const QRect& rect, int count, int scrollLook, UINT id,
                        const QSize& cellSize, int broadcast)
{
    if (IsCreated())
        return 0;
    m_nBroadcast = broadcast;
    m_nCreated = 1;
    return VUISwatchWnd::Create(parent, rect, Appearance(count, scrollLook, cellSize), id);
}

void DNSwatchWnd::InitDragImage(const QPoint& client)
{
    // The cell comes from the point where the button went down, since the pointer may have moved
    // on by now. With no cell there, the method leaves before touching the picture, mask or label.
    VUISwatchCell* cell = CellFromPoint(GetPressPoint());
    const QSize size = GetCellSize();
    if (!cell)
        return;
    QPixmap& picture = DragPicture();
    picture = QPixmap(size);
    picture.fill(Qt::transparent);
    VUISwatchCell::tagPaintInfo info;
    info.nTarget = 1;
    const Qt::MouseButtons buttons = QApplication::mouseButtons();
    // Packs the held buttons as bits: left 1, middle 2, right 4, so left and right together give
    // 5.
    info.nButtons = (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::MiddleButton ? 2 : 0) |
                    (buttons & Qt::RightButton ? 4 : 0);
    info.nFlags = VUISwatchCell::kPaintNoHot;
    {
        // The inner block ends the painter before setMask below, because a pixmap must not be
        // changed that way while it is being painted on.
        QPainter painter(&picture);
        cell->Paint(painter, QRect(QPoint(0, 0), size), info);
    }
    QImage mask(size, QImage::Format_Mono);
    // Black keeps a pixel of the picture, white leaves it out.
    mask.fill(GetMaskMode() == 1 ? Qt::color1 : Qt::color0);
    if (GetMaskMode() == 1) {
        cell->EditDragMask(mask, QRect(QPoint(0, 0), size));
        DragMask() = QBitmap::fromImage(mask);
        picture.setMask(DragMask());
    } else {
        // An empty bitmap replaces a mask that an earlier drag may have left.
        DragMask() = QBitmap();
    }
    QLabel& image = DragImage();
    image.setPixmap(picture);
    image.resize(size);
    image.move(viewport()->mapToGlobal(client) + QPoint(size.width(), 0));
    image.hide();
}

void DNSwatchWnd::MoveDrag(const QPoint& client)
{
    // A nonzero answer is the number of the cursor to load; zero hides the picture and falls back
    // to the drag cursor set below.
    const long answer = SendCmd(SWN_DRAGCURSOR, GetRecordedCell(kCurrent));
    QLabel* image = GetDragImage();
    if (answer) {
        viewport()->setCursor(CXTPCursorManager::LoadCursorW(UINT(answer)));
        if (image) {
            image->show();
            image->move(viewport()->mapToGlobal(client) + QPoint(GetCellSize().width(), 0));
        }
    } else {
        if (image)
            image->hide();
        SetDragCursor(1);
    }
}
