#pragma once

#include "app/DNXTPControlColorSelector.h"

// "None", then the site's palette: at most 39 colours in five rows.
class DNXTPControlPaletteColorSelector : public DNXTPControlColorSelector
{
public:
    static constexpr UINT kId = 31302;
    static constexpr int kMaxRows = 5;
    static constexpr int kMaxPaletteColours = 39;

    DNXTPControlPaletteColorSelector();

    void OnCalcDynamicSize() override;

protected:
    int GetCellAreaHeight() const override;
};
