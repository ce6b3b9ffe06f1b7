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

    long SendCmd(int code, VUISwatchCell* cell) override;
    void ShowContextMenu(const QPoint& client, const QPoint& screen) override;
    VUISwatchCell* CreateCell(int index, const VorelGDI::CFill& fill) const override;

protected:
    const VorelGDI::CFill* FillOf(const VUISwatchCell* cell) const override;
    void SetCellIndex(VUISwatchCell& cell, int index) const override;
};
