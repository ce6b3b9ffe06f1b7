/*
 * Renders a style to a square picture once, keeps it and paints it centred. A null m_picture means
 * it must be made again: SetStyle, Redraw and a resize clear it, and GetPicture renders it when
 * next asked.
 */
#include "ui/panels/ObStyleAttPreview.h"

#include <QPainter>
#include <QPalette>

#include "ui/panels/ObjectStyleCell.h"

namespace {

constexpr int kSmallest = 16;
constexpr int kMargin = 4;

} // namespace

ObStyleAttPreview::ObStyleAttPreview(UINT controlId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(controlId));
    setMinimumSize(120, 120);
}

ObStyleAttPreview::~ObStyleAttPreview() = default;

void ObStyleAttPreview::SetStyle(ObStyle* style)
{
    m_pStyle = style;
    Redraw();
}

void ObStyleAttPreview::Redraw()
{
    m_picture = QPixmap();
    update();
}

const QPixmap& ObStyleAttPreview::GetPicture()
{
    if (m_picture.isNull() && m_pStyle) {
        // A window of 120 by 150 gives a side of 120 - 8 = 112; one only 20 high would give 12 and
        // is raised to 16.
        const int side = std::max(kSmallest, std::min(width(), height()) - 2 * kMargin);
        m_picture = ObjectStyleCell::RenderPreview(*m_pStyle, side);
    }
    return m_picture;
}

void ObStyleAttPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QPixmap& picture = GetPicture();
    if (picture.isNull())
        return;
    const QRect target(rect().center() - QPoint(picture.width() / 2, picture.height() / 2), picture.size());
    painter.drawPixmap(target, picture);
}

void ObStyleAttPreview::resizeEvent(QResizeEvent*)
{
    // The side depends on the window's size, so the old picture no longer fits.
    m_picture = QPixmap();
}
