#pragma once

#include "ui/controls/FillOrTranSwatch.h"

// The scrolling grid of fill swatches of the colour and swatch panels, the
// fill dialogs and the colour flyout. With the broadcast flag set its codes
// go with the cell's fill to the command families.
class FillSwatch : public FillOrTranSwatch
{
    Q_OBJECT

public:
    explicit FillSwatch(QWidget* parent = nullptr);
    ~FillSwatch() override;

    long SendCmd(int code, VUISwatchCell* cell) override;
    void ShowContextMenu(const QPoint& client, const QPoint& screen) override;
    VUISwatchCell* CreateCell(int index, const VorelGDI::CFill& fill) const override;

protected:
    const VorelGDI::CFill* FillOf(const VUISwatchCell* cell) const override;
    void SetCellIndex(VUISwatchCell& cell, int index) const override;
};
