/*
 * Paints one bar of segments beside a table and remembers which part of it is under the pointer.
 * Geometry, tags and the number of segments come from virtual methods, so the same painting serves
 * columns and rows. SetHot records the hot part and raises a flag when it changes; NeedsRedraw
 * reports that flag or a bar rectangle that differs from the painted one. Draw stores the
 * rectangle and lowers the flag, so the request stands until the bar has been painted.
 */
#include "tools/table/TableEditControl.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"

namespace {

QRectF ToQt(const CRect& rect)
{
    return QRectF(rect.left, rect.top, rect.Width(), rect.Height());
}

QColor Blend(const QColor& a, const QColor& b, double weight)
{
    // The weight is the share of the first colour: white (255) over 240 at 0.7 gives about 250.
    // The alpha is fixed at about half, whatever the alphas of the two colours are.
    return QColor::fromRgbF(float(a.redF() * weight + b.redF() * (1 - weight)),
                            float(a.greenF() * weight + b.greenF() * (1 - weight)),
                            float(a.blueF() * weight + b.blueF() * (1 - weight)), 128.0f / 255.0f);
}

// The bar's gradient: the blends at 0 and 42 per cent, 50, then the first
// colour from 58 per cent on.
QLinearGradient Gradient(const QColor& a, const QColor& b, const QPointF& from, const QPointF& to)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, Blend(a, b, 0.7));
    gradient.setColorAt(0.42, Blend(a, b, 0.7));
    gradient.setColorAt(0.5, Blend(a, b, 0.3));
    // The pure colour gets the same alpha as the blends, so that the bar is equally translucent
    // along the whole gradient.
    QColor first = a;
    first.setAlpha(128);
    gradient.setColorAt(0.58, first);
    gradient.setColorAt(1.0, first);
    return gradient;
}

} // namespace

TableEditControl::TableEditControl(TableObject* object) : m_pObject(object)
{
}

TableEditControl::~TableEditControl() = default;

CRect TableEditControl::GetTableBox() const
{
    const CTableProxy* table = m_pObject ? m_pObject->GetTable() : nullptr;
    return table ? table->GetBBox() : CRect();
}

void TableEditControl::SetHot(int part, int index)
{
    // The flag is raised here but not lowered: a change that is taken back before the next paint
    // still causes one redraw.
    if (part != m_nHotPart || index != m_nHotIndex)
        m_bChanged = true;
    m_nHotPart = part;
    m_nHotIndex = index;
}

bool TableEditControl::NeedsRedraw() const
{
    // Comparing with the rectangle of the last Draw catches a bar moved by zoom, scrolling or a
    // resized table without a notification.
    return GetBarRect() != m_barRect || m_bChanged;
}

void TableEditControl::Draw(QPainter& painter, const Table::CRange& selected, bool showTags)
{
    m_barRect = GetBarRect();
    m_bChanged = false;
    const CRect bar = m_barRect;
    // The direction is read from the geometry: a column bar's corner button begins exactly where
    // the bar ends on the right. A subclass that left a gap there would be painted as a row bar.
    const bool columns = bar.Width() > 0 && GetCornerRect().left == bar.right;
    QPointF from, to;
    if (columns) {
        // The gradient runs across the bar and is five times as long as the bar is thick. The bar
        // therefore shows its part from 40 to 60 per cent, where the stops at 42, 50 and 58 lie.
        const double middle = (bar.top + bar.bottom) / 2.0;
        from = QPointF(bar.left, middle - 2.5 * bar.Height());
        to = QPointF(bar.left, middle + 2.5 * bar.Height());
    } else {
        const double middle = (bar.left + bar.right) / 2.0;
        from = QPointF(middle - 2.5 * bar.Width(), bar.top);
        to = QPointF(middle + 2.5 * bar.Width(), bar.top);
    }
    const QColor highlight(255, 255, 255), face(240, 240, 240), shadow(160, 160, 160);
    const QLinearGradient normal = Gradient(highlight, face, from, to);
    const QLinearGradient chosen = Gradient(face, shadow, from, to);
    const QLinearGradient hot = Gradient(QColor(200, 220, 250), QColor(182, 202, 234), from, to);
    QColor outline = shadow, bevel = highlight;
    outline.setAlpha(235);
    bevel.setAlpha(235);
    // A third of a screen pixel, 250 units at the default scale. It is kept at 1 or more because
    // Qt takes a pen width of 0 as a cosmetic one-pixel line.
    const double line = std::max(m_nPixel / 3, 1);
    painter.save();
    for (int i = 0; i < GetCount(); ++i) {
        const CRect cell = GetCellRect(i);
        const bool isSelected = IsSelected(selected, i);
        const bool isHot = i == m_nHotIndex && (m_nHotPart == PartSegment || m_nHotPart == PartKnob);
        painter.setPen(QPen(outline, line));
        painter.setBrush(isSelected ? chosen : isHot ? hot : normal);
        painter.drawRect(ToQt(cell));
        // The brush is translucent, so filling a row's knob a second time makes it stand out from
        // its segment.
        if (isHot && !columns) {
            painter.setPen(Qt::NoPen);
            painter.drawRect(ToQt(GetKnobRect(i)));
        }
        // Sunken for a chosen segment, raised for the others.
        painter.setPen(QPen(bevel, line));
        // The bevel runs one pixel inside the cell, so it does not cover the outline.
        const int px = m_nPixel;
        if (isSelected) {
            painter.drawLine(QPointF(cell.right - px, cell.top), QPointF(cell.right - px, cell.bottom));
            painter.drawLine(QPointF(cell.left, cell.bottom - px), QPointF(cell.right, cell.bottom - px));
        } else {
            painter.drawLine(QPointF(cell.left + px, cell.top), QPointF(cell.left + px, cell.bottom));
            painter.drawLine(QPointF(cell.left, cell.top + px), QPointF(cell.right, cell.top + px));
        }
        const CString tag = GetTag(i);
        if (showTags && !tag.IsEmpty()) {
            QFont font = painter.font();
            // The painter's transform scales the font as well, so its size is given in object
            // units to stay ten pixels high on the screen.
            font.setPixelSize(std::max(1, Pixels(10)));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(ToQt(cell), Qt::AlignCenter, tag.ToQString());
        }
        if (isHot && showTags) {
            const CRect knob = GetKnobRect(i);
            painter.setPen(QPen(Qt::black, line));
            const QPointF c = ToQt(knob).center();
            // A chevron half as wide as the knob and a quarter as high: 6 by 3 pixels in a knob of
            // 12.
            const double r = knob.Width() / 4.0;
            painter.drawLine(QPointF(c.x() - r, c.y() - r / 2), QPointF(c.x(), c.y() + r / 2));
            painter.drawLine(QPointF(c.x(), c.y() + r / 2), QPointF(c.x() + r, c.y() - r / 2));
        }
    }
    if (showTags) {
        painter.setPen(QPen(outline, line));
        // The add button belongs to no segment, so it is highlighted by its part alone and the hot
        // index is not asked.
        painter.setBrush(m_nHotPart == PartAdd ? hot : normal);
        const CRect corner = GetCornerRect();
        painter.drawRect(ToQt(corner));
        const QPointF c = ToQt(corner).center();
        const double r = std::min(corner.Width(), corner.Height()) / 4.0;
        painter.setPen(QPen(Qt::black, line));
        painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    }
    painter.restore();
}
