#pragma once

#include <QImage>

#include "platform/ui/grids/CGridCategoryCell.h"

namespace VorelUiGdi {

// A sectioned grid's cell that shows a picture, scaled down to fit the cell
// keeping its proportions (never scaled up unless asked), centred.
class CBitmapCell : public CGridCategoryCell
{
public:
    // scaleUp: small pictures grow to fill the cell; frame: a thin frame is
    // drawn round the picture.
    CBitmapCell(bool scaleUp, bool frame);
    ~CBitmapCell() override;

    void SetBitmap(const QImage& picture);
    const QImage& GetBitmap() const { return m_bitmap; }
    bool HasBitmap() const { return !m_bitmap.isNull(); }

protected:
    void DrawPicture(QPainter& painter, const QRect& pictureRect) override;

private:
    bool m_bScaleUp;
    bool m_bFrame;
    QImage m_bitmap;
};

} // namespace VorelUiGdi
