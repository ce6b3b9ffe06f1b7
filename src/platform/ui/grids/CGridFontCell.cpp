/*
 * Shows a font face name drawn in that face and turns it into a logical font on request. Equality
 * and order both compare the name without regard to case, so names that differ only in case are
 * equal and neither sorts before the other. Draw builds its own QFont from the name and does not
 * use GetPointFont.
 */
#include "platform/ui/grids/CGridFontCell.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

#include "platform/gdi/fonts/VCInstalledFonts.h"

namespace VorelUiGdi {

CGridFontCell::CGridFontCell(CGridCtrl* owner, const CString& face)
    : CGridCell(owner, false, true), m_face(face)
{
}

CGridFontCell::~CGridFontCell() = default;

LOGFONT CGridFontCell::GetPointFont() const
{
    LOGFONT font{};
    if (VCInstalledFonts::GetLogFont(m_face, font))
        return font;
    // Starts from zero again, so nothing a failed lookup may have written gets into the fallback.
    font = LOGFONT{};
    font.lfFaceName = m_face;
    font.lfHeight = -10000;
    return font;
}

bool CGridFontCell::IsEqual(const CGridCell& other) const
{
    const auto* cell = dynamic_cast<const CGridFontCell*>(&other);
    return cell && cell->m_face.CompareNoCase(m_face) == 0;
}

bool CGridFontCell::IsLess(const CGridCell& other) const
{
    const auto* cell = dynamic_cast<const CGridFontCell*>(&other);
    return cell && m_face.CompareNoCase(cell->m_face) < 0;
}

void CGridFontCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette palette;
    painter.fillRect(cellRect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    if (IsDrawnHot()) {
        painter.setPen(palette.color(QPalette::Highlight));
        painter.drawRect(cellRect.adjusted(0, 0, -1, -1));
    }
    QFont face(m_face.ToQString());
    face.setPointSize(10);
    painter.setFont(face);
    painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The 8 is the 4-pixel margin on both sides. The text is measured after setFont because
    // fontMetrics follows the painter's current font.
    painter.drawText(
        cellRect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(m_face.ToQString(), Qt::ElideRight, cellRect.width() - 8));
}

} // namespace VorelUiGdi
