/*
 * Writes paragraph style names into a pane, level with the composed lines that start the
 * paragraphs. The constructor settles what one paint needs: font, pane width, transform and
 * visible rectangle. VisitColumn then turns line boxes into pane bands and draws the names of
 * those that meet the visible rectangle.
 */
#include "text/ui/StyleRenderer.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/common/ResourceStrings.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"

namespace {
constexpr UINT kStrFont = 1237;
constexpr int kFontPoints = 12;
constexpr int kTextLeft = 5;
} // namespace

StyleRenderer::StyleRenderer(QPainter& painter, int paneWidth, const V2DLtGeneral& columnToPane)
    : m_painter(painter), m_nWidth(paneWidth), m_transform(columnToPane), m_font(LoadResString(kStrFont).ToQString())
{
    m_font.setPointSize(kFontPoints);
    const QRectF clip = painter.clipBoundingRect();
    // An unclipped painter reports an empty rectangle, which would hide every band, so the whole
    // pane counts as visible then.
    m_visible = clip.isEmpty() ? QRect(0, 0, paneWidth, INT_MAX / 2) : clip.toRect();
}

void StyleRenderer::VisitColumn(const Story::CColumn& column)
{
    const auto composed = column.GetComposed();
    if (!composed)
        return;
    m_painter.save();
    m_painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    for (const Story::CLinePart& line : composed->lines) {
        if (!line.StartsParagraph() || !line.GetParagraph())
            continue;
        const CRect& box = line.GetLineRect();
        // Top and bottom are rounded separately, so lines that touch in the column also touch in
        // the pane. With a scale of 0.05 and an offset of 10, a top of 400 lands on 30.
        const int top = int(std::lround(m_transform.GetM22() * box.top + m_transform.GetDy()));
        const int bottom = int(std::lround(m_transform.GetM22() * box.bottom + m_transform.GetDy()));
        QRect band(kTextLeft, top, m_nWidth - kTextLeft, bottom - top);
        if (!band.intersects(m_visible))
            continue;
        band.adjust(1, 1, -1, -1);
        // A pane 6 wide leaves a band of 1, which the inset turns into -1; the width is held at 0.
        const QString name = metrics.elidedText(line.GetParagraph()->GetStyleName().ToQString(), Qt::ElideRight,
                                                std::max(0, band.width()));
        m_painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    }
    m_painter.restore();
}
