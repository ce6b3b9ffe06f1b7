/*
 * Draws one grid swatch from its own copy of a fill. Draw paints the face, frame and selection
 * ring, then hands the inner area to the virtual DrawSwatch, so a derived cell can replace the
 * picture and keep the border. The rendered picture is reused until the size changes, which works
 * because the fill is set only at construction.
 */
#include "platform/ui/grids/CGridFillCell.h"

#include <QPainter>
#include <QPalette>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/FillSample.h"

namespace VorelUiGdi {

CGridFillCell::CGridFillCell(CGridCtrl* owner, const VorelGDI::CFill* fill)
    : CGridCell(owner, true, false), m_pFill(fill ? fill->Clone() : nullptr)
{
}

CGridFillCell::~CGridFillCell() = default;

bool CGridFillCell::IsEqual(const CGridCell& other) const
{
    const auto* cell = dynamic_cast<const CGridFillCell*>(&other);
    if (!cell)
        return false;
    // Two cells without a fill are equal; past this test both pointers can be dereferenced.
    if (!m_pFill || !cell->m_pFill)
        return !m_pFill && !cell->m_pFill;
    return *m_pFill == *cell->m_pFill;
}

QString CGridFillCell::GetToolTip() const
{
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pFill.get()))
        return solid->GetColour().GetName().ToQString();
    return QString();
}

QRect CGridFillCell::SwatchArea(const QRect& cellRect)
{
    return cellRect.adjusted(3, 3, -3, -3);
}

void CGridFillCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette palette;
    painter.fillRect(cellRect, palette.color(QPalette::Button));
    // A one-pixel pen makes drawRect reach one pixel further right and down, hence the -2. In a 20
    // by 20 cell at 0 the frame lies on pixels 1 and 18, the inner ring on 2 and 17, and the
    // swatch fills 3 to 16.
    const QRect frame = cellRect.adjusted(1, 1, -2, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(IsDrawnHot() ? palette.color(QPalette::Highlight) : palette.color(QPalette::Dark));
    painter.drawRect(frame);
    if (selected) {
        painter.setPen(Qt::black);
        painter.drawRect(frame);
        painter.setPen(Qt::white);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
    DrawSwatch(painter, SwatchArea(cellRect), selected);
}

void CGridFillCell::DrawSwatch(QPainter& painter, const QRect& area, bool)
{
    if (!m_pFill || area.isEmpty())
        return;
    if (m_sample.size() != area.size())
        m_sample = RenderFillSample(*m_pFill, area.size(), VorelGDI::CFill::GetDefaultControlRect());
    painter.drawImage(area.topLeft(), m_sample);
}

} // namespace VorelUiGdi
