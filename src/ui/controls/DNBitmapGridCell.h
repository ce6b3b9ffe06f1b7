#pragma once

#include <QString>

#include "platform/kernel/CPtr.h"
#include "platform/ui/grids/CGridCell.h"

namespace VorelGDI {
class CLtBitmap;
}

// A picture grid's cell showing a bitmap at its own size with a caption
// under it; with both flags set it is drawn on the grid's gradient and has
// a hot arrow.
class DNBitmapGridCell : public VorelUiGdi::CGridCell
{
public:
    // The bitmap may be null; the text is also the tooltip.
    DNBitmapGridCell(VorelUiGdi::CGridCtrl* grid, const Kernel::CPtr<VorelGDI::CLtBitmap>& bitmap,
                     const QString& text, bool flag1, bool flag2);
    ~DNBitmapGridCell() override;

    QString GetToolTip() const override { return m_text; }
    bool IsHotClick(const QRect& cellRect, const QPoint& point) const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    bool HasHotArrow() const { return CanDrag() && TracksHot(); }

    Kernel::CPtr<VorelGDI::CLtBitmap> m_pBitmap;
    QString m_text;
};
