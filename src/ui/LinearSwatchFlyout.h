#pragma once

#include "platform/ui/swatches/CFillSwatchFlyoutBase.h"

class DornelDoc;
class FillTable;

// The flyouts of linear gradients: the linear entries of a table as
// swatches, and the gradient editor as the "more" action. After tracking
// the chosen fill is the picked (or edited) linear fill, or none.
class LinearSwatchFlyoutBase : public VorelUiGdi::CFillSwatchFlyoutBase
{
    Q_OBJECT

public:
    // hasCurrent: the fill given to Init is the one in use, and its swatch
    // is shown checked. flags are the caller's; no flag changes the flyout.
    LinearSwatchFlyoutBase(DornelDoc* document, FillTable* table, bool hasCurrent, int flags, bool transparency);

    // When set, each entry's control points are moved to the corners of
    // the control square before it is shown.
    void SetResetControls(bool reset) { m_bResetControls = reset; }
    bool GetResetControls() const { return m_bResetControls; }
    int GetFlags() const { return m_nFlags; }

protected:
    int AddCells(int first) override;
    void OnMore() override;
    QString GetMoreText() const override;

private:
    DornelDoc* m_pDocument;
    FillTable* m_pTable;
    bool m_bHasCurrent;
    int m_nFlags;
    bool m_bTransparency;
    bool m_bResetControls = false;
};

class LinearFillSwatchFlyout : public LinearSwatchFlyoutBase
{
    Q_OBJECT

public:
    LinearFillSwatchFlyout(DornelDoc* document, FillTable* table, bool hasCurrent, int flags)
        : LinearSwatchFlyoutBase(document, table, hasCurrent, flags, false)
    {
    }
};

class LinearTransSwatchFlyout : public LinearSwatchFlyoutBase
{
    Q_OBJECT

public:
    LinearTransSwatchFlyout(DornelDoc* document, FillTable* table, bool hasCurrent, int flags)
        : LinearSwatchFlyoutBase(document, table, hasCurrent, flags, true)
    {
    }
};
