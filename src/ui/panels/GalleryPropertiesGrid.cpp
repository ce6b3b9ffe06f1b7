/*
 * Paints a tinted background with a wrapped, centred hint in place of an empty grid, when that is
 * switched on. The colours are mixed from the application palette at each paint, so they follow a
 * palette change.
 */
#include "ui/panels/GalleryPropertiesGrid.h"

#include <QApplication>
#include <QPainter>

#include "platform/common/ResourceStrings.h"

namespace {

// An amount of 0 gives a and 1 gives b; 0.4 takes 60 percent of a and 40 percent of b.
QColor Blend(const QColor& a, const QColor& b, double amount)
{
    return QColor::fromRgbF(float(a.redF() * (1 - amount) + b.redF() * amount),
                            float(a.greenF() * (1 - amount) + b.greenF() * amount),
                            float(a.blueF() * (1 - amount) + b.blueF() * amount));
}

// Channels are capped at 1.0, the top of the range fromRgbF takes: 0.9 times 1.2 gives 1.0, not
// 1.08.
QColor Shade(const QColor& colour, double factor)
{
    return QColor::fromRgbF(float(std::min(1.0, colour.redF() * factor)), float(std::min(1.0, colour.greenF() * factor)),
                            float(std::min(1.0, colour.blueF() * factor)));
}

constexpr UINT kEmptyHint = 2095;

} // namespace

GalleryPropertiesGrid::GalleryPropertiesGrid(QWidget* parent) : CGridCategoryCtrl(parent) {}

GalleryPropertiesGrid::~GalleryPropertiesGrid() = default;

void GalleryPropertiesGrid::SetShowEmptyHint(bool show)
{
    m_bShowEmptyHint = show;
    viewport()->update();
    // The inner widget lies over the viewport and needs its own repaint.
    if (widget())
        widget()->update();
}

int GalleryPropertiesGrid::GetClientHeight() const
{
    return viewport()->height();
}

bool GalleryPropertiesGrid::DrawEmpty(QPainter& painter, const QRect& rect)
{
    if (!m_bShowEmptyHint)
        return false;
    const QPalette colours = QApplication::palette();
    const QColor base = Blend(colours.color(QPalette::Highlight), colours.color(QPalette::Mid), 0.4);
    painter.fillRect(rect, Blend(Shade(base, 1.2), colours.color(QPalette::Base), 0.4));
    painter.setPen(Qt::black);
    painter.setFont(QApplication::font());
    // A tenth is left free on each side: 200 pixels leave 160 for the text.
    const int margin = rect.width() / 10;
    painter.drawText(rect.adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     LoadResString(kEmptyHint).ToQString());
    return true;
}
