#pragma once

#include <QImage>

#include <memory>

#include "platform/ui/grids/CGridCell.h"

namespace VorelGDI {
class CFill;
}

namespace VorelUiGdi {

// A swatch: a cell that shows a copy of a fill framed in the face colour,
// a selected swatch with a black and white ring, and the solid colour's
// name as its tooltip.
class CGridFillCell : public CGridCell
{
public:
    // Keeps a copy of the fill; null is a cell of no fill.
    CGridFillCell(CGridCtrl* owner, const VorelGDI::CFill* fill);
    ~CGridFillCell() override;

    const VorelGDI::CFill* GetFill() const { return m_pFill.get(); }

    bool IsEqual(const CGridCell& other) const override;
    QString GetToolTip() const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

protected:
    // The swatch's own area inside the frame and ring.
    static QRect SwatchArea(const QRect& cellRect);
    virtual void DrawSwatch(QPainter& painter, const QRect& area, bool selected);

private:
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    QImage m_sample;
};

} // namespace VorelUiGdi
