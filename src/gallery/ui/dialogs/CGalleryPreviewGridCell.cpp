#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"

#include <QPainter>

#include "platform/common/ResourceStrings.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"

CGalleryPreviewGridCell::CGalleryPreviewGridCell(const CString& folder, const CString& name,
                                                 VorelUiGdi::CGridCtrl* grid)
    : CGridCell(grid, true, false), m_picture(folder.ToQString() + name.ToQString() + QStringLiteral(".png")),
      m_strName(name)
{
}

CGalleryPreviewGridCell::CGalleryPreviewGridCell(const CString& folder, const CString& name, UINT tooltipId,
                                                 VorelUiGdi::CGridCtrl* grid)
    : CGalleryPreviewGridCell(folder, name, grid)
{
    m_strToolTip = LoadResString(tooltipId);
}

void CGalleryPreviewGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    painter.fillRect(cellRect, WebToolsCellPainter::ButtonFace());
    const QRect inner = cellRect.adjusted(4, 4, -4, -4);
    painter.fillRect(inner, selected ? QColor(0, 0, 128) : QColor(Qt::white));
    const QRect place = inner.adjusted(3, 3, -3, -3);
    if (m_picture.isNull() || place.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, m_picture);
}
