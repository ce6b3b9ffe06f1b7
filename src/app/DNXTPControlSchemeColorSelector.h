#pragma once

#include "app/DNXTPControlColorSelector.h"

// The site's scheme colours, one row each from darkest to lightest: shades
// 50, 30, 20 and 10, the colour, then tints.
class DNXTPControlSchemeColorSelector : public DNXTPControlColorSelector
{
public:
    static constexpr UINT kId = 31303;
    static constexpr int kShades[kColumns] = {-50, -30, -20, -10, 0, 20, 30, 50};

    DNXTPControlSchemeColorSelector();

    // Refills from the active site; without one the cells stay as they were.
    void OnCalcDynamicSize() override;
    // The colour's name and its shade or tint.
    QString GetTooltipAt(const CPoint& point, CRect& cell) const override;
    int GetSchemeColourCount() const { return m_nSchemeColours; }

protected:
    int GetCellAreaHeight() const override;

private:
    int m_nSchemeColours = 0;
};
