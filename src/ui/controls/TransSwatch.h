#pragma once

#include "ui/controls/FillOrTranSwatch.h"

// The scrolling grid of transparency swatches of the transparency panel
// and dialogs. With the broadcast flag set its codes go with the pressed
// cell's transparency to the command families.
class TransSwatch : public FillOrTranSwatch
{
    Q_OBJECT

public:
    explicit TransSwatch(QWidget* parent = nullptr);
    ~TransSwatch() override;

    int DelCell(int position) override;
    void PaintBorder(QPainter& painter, const QRect& rect, VUISwatchCell& cell) override;
    long SendCmd(int code, VUISwatchCell* cell) override;
    void ShowContextMenu(const QPoint& client, const QPoint& screen) override;
    int FindFill(const VorelGDI::CFill& fill) const override;
    VUISwatchCell* CreateCell(int index, const VorelGDI::CFill& fill) const override;

protected:
    void OnContextMenu(const QPoint& client, const QPoint& screen) override;
    void RenumberFrom(int position) override;
};
