#pragma once

#include <QImage>

#include "platform/ui/grids/CGridFillCell.h"

namespace VorelUiGdi {

// A transparency swatch: black seen through the transparency over white,
// framed and ringed as the fill swatches are. It keeps a copy of the
// transparency, which GetFill answers.
class CGridTransCell : public CGridFillCell
{
public:
    CGridTransCell(CGridCtrl* owner, const VorelGDI::CFill* transparency);

    QString GetToolTip() const override;

protected:
    void DrawSwatch(QPainter& painter, const QRect& area, bool selected) override;

private:
    QImage m_sample;
};

} // namespace VorelUiGdi
