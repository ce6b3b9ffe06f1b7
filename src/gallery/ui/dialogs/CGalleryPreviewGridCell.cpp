/*
 * Loads a picker cell's picture from disk once, on construction, and hands each paint request with
 * that stored image to GalleryPreviewCellPainter.
 */
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"

#include "platform/common/ResourceStrings.h"
#include "ui/panels/GalleryPreviewCellPainter.h"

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
    // The delegated constructor has already loaded the picture and stored the name, so only the
    // text is added here; cells built without an id keep an empty tooltip.
    m_strToolTip = LoadResString(tooltipId);
}

void CGalleryPreviewGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    GalleryPreviewCellPainter::Paint(painter, cellRect, selected, m_picture);
}
