#pragma once

#include <memory>

#include <QPoint>

#include "platform/ui/CFillSwatchFlyoutBase.h"

class DornelDoc;

namespace VorelGDI {
class CColour;
}

// The colour swatch flyout behind every colour button: an optional "none"
// swatch, then the palette, and "More Colors..." for the colour selector. After TrackFlyout the chosen colour is the
// picked swatch's colour, none after picking the "none" swatch, and the
// initial colour when nothing was picked.
class FillSwatchFlyout : public VorelUiGdi::CFillSwatchFlyoutBase
{
    Q_OBJECT

public:
    // The two base flags and the last value are those every caller passes
    // (1, 1 and 0 or 1); the flyout has no use for them.
    FillSwatchFlyout(DornelDoc* owner, int baseFlagA, int baseFlagB, int showScheme, int showNone,
                     int ignored = 0);
    ~FillSwatchFlyout() override;

    // The control id, the flyout's size, the window told of a pick and the
    // initial colour (may be null; the chosen colour starts as a copy).
    void Init(UINT id, const CRect& size, QWidget* notify, const VorelGDI::CColour* initial);

    // The flyout of a plain colour button (no scheme, no "none"), opened at
    // the screen point from the colour; true with the colour replaced when
    // one was picked.
    static bool PickColour(DornelDoc* owner, UINT id, COLORREF& colour, const QPoint& screen, QWidget* parent);

    // Kept by the flyout; null when none.
    const VorelGDI::CColour* GetChosenColour() const { return m_pChosenColour.get(); }
    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    int AddCells(int first) override;
    // "More Colors...": the colour selector, from the initial colour.
    void OnMore() override;
    QString GetMoreText() const override;

private:
    void OnChosen();

    DornelDoc* m_pDocument;
    bool m_bShowScheme;
    bool m_bShowNone;
    std::unique_ptr<VorelGDI::CColour> m_pChosenColour;
    std::unique_ptr<VorelGDI::CColour> m_pInitialColour;
};
