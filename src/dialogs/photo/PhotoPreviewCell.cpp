/*
 * Paints one ready-made picture centred in a widget, frames it when selected, and reports clicks
 * and size changes by signal. The owner asks GetPictureSize, makes an image to fit and hands it to
 * SetPicture; painting does not scale, so after a resize the owner has to supply a new image.
 */
#include "dialogs/photo/PhotoPreviewCell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace {
// The selection frame and the gap inside it.
constexpr int kFrame = 3;
} // namespace

PhotoPreviewCell::PhotoPreviewCell(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 45);
}

void PhotoPreviewCell::SetPicture(const QImage& picture)
{
    m_picture = picture;
    // Drawn at once, as the scroll bar moves.
    repaint();
}

void PhotoPreviewCell::SetSelected(bool selected)
{
    if (m_bSelected == selected)
        return;
    m_bSelected = selected;
    update();
}

QSize PhotoPreviewCell::GetPictureSize() const
{
    // At 130 by 90 the room is 124 by 84; a tiny cell still gives 1 by 1, not an empty size.
    return (size() - QSize(2 * kFrame, 2 * kFrame)).expandedTo(QSize(1, 1));
}

QSize PhotoPreviewCell::sizeHint() const
{
    return QSize(130, 90);
}

void PhotoPreviewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_picture.isNull()) {
        const QSize room = GetPictureSize();
        const QPoint at(kFrame + (room.width() - m_picture.width()) / 2, kFrame + (room.height() - m_picture.height()) / 2);
        painter.drawImage(at, m_picture);
    }
    if (m_bSelected) {
        painter.setPen(QPen(palette().highlight().color(), kFrame - 1));
        // A pen 2 wide, centred 1 pixel in, covers the outer 2 pixels and leaves 1 of the 3 as the
        // gap.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PhotoPreviewCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked();
    QWidget::mousePressEvent(event);
}

void PhotoPreviewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit Resized();
}
