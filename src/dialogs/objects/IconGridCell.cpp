/*
 * Paints a grid cell that stands for one type number, with the type's icon centred above its name,
 * and compares such cells by that number. The picture and the name are both looked up from the
 * number at each draw, so the number is all this class adds to its base.
 */
#include "dialogs/objects/IconGridCell.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "model/CPageHint.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_NAME_FONT = 1237;
constexpr int kIconSide = 24;

} // namespace

IconGridCell::IconGridCell(VorelUiGdi::CGridCtrl* owner, int type) : CGridCell(owner, false), m_nType(type)
{
}

// The owner grid takes no part in the comparison. A cell of another class makes the cast give null
// and compares unequal.
bool IconGridCell::IsEqual(const VorelUiGdi::CGridCell& other) const
{
    const auto* cell = dynamic_cast<const IconGridCell*>(&other);
    return cell && cell->m_nType == m_nType;
}

void IconGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette& colours = QApplication::palette();
    painter.fillRect(cellRect, colours.color(QPalette::Button));
    painter.fillRect(cellRect.adjusted(2, 2, -2, -2), colours.color(QPalette::Button));
    // Sunken when chosen, the grid's plain frame otherwise.
    painter.setPen(selected ? colours.color(QPalette::Dark) : colours.color(QPalette::Mid));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the right and
    // bottom edges come in by one to stay inside the cell.
    painter.drawRect(cellRect.adjusted(0, 0, -1, -1));
    if (selected) {
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(cellRect.bottomLeft(), cellRect.bottomRight());
        painter.drawLine(cellRect.topRight(), cellRect.bottomRight());
    }
    // The icon and the text are placed as one block 40 high. In a 64 by 64 cell at 0,0 the icon
    // lands at 20,12 and the name starts at y 44.
    const QPoint icon(cellRect.left() + (cellRect.width() - kIconSide) / 2,
                      cellRect.top() + (cellRect.height() - 40) / 2);
    const QImage picture(GetPageHintIconResource(m_nType).ToQString());
    if (!picture.isNull())
        painter.drawImage(QRect(icon, QSize(kIconSide, kIconSide)), picture);
    CString name;
    GetIconDisplayName(name, m_nType);
    QFont font(LoadResString(IDS_NAME_FONT).ToQString());
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect text(cellRect.left(), icon.y() + 32, cellRect.width(), cellRect.bottom() - icon.y() - 32);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name.ToQString());
}
