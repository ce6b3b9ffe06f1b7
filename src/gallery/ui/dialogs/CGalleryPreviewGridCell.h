#pragma once

#include <QImage>
#include <QString>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/grids/CGridCell.h"

// One picture of the gallery editor's pickers (the gallery kinds, the
// styles): the picture "<folder><name>.png", its name and a tooltip.
class CGalleryPreviewGridCell : public VorelUiGdi::CGridCell
{
public:
    // The folder ends with a separator. A picture that does not load
    // leaves the cell blank.
    CGalleryPreviewGridCell(const CString& folder, const CString& name, VorelUiGdi::CGridCtrl* grid);
    CGalleryPreviewGridCell(const CString& folder, const CString& name, UINT tooltipId,
                            VorelUiGdi::CGridCtrl* grid);

    QString GetToolTip() const override { return m_strToolTip.ToQString(); }
    const CString& GetName() const { return m_strName; }
    const QImage& GetPicture() const { return m_picture; }
    // Drawn as every gallery preview cell is (GalleryPreviewCellPainter).
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    QImage m_picture;
    CString m_strName;
    CString m_strToolTip;
};
