#pragma once

#include <memory>

#include <QPoint>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "platform/ui/VUIFlyout.h"

class DornelDoc;
class FillSwatch;
class QPushButton;
class VUISwatchCell;

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// The colour swatch flyout behind every colour button: a grid of swatches
// (an optional "none" swatch, the site's scheme colours when asked for,
// then the site's palette) over "More Colors..." for the colour selector.
// After TrackFlyout the chosen colour is the picked swatch's colour, none
// after the "none" swatch, and the initial colour when nothing was picked.
class FillSwatchFlyout : public VUIFlyout
{
    Q_OBJECT

public:
    static constexpr UINT kMoreColoursId = 31001;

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
    static bool PickColour(DornelDoc* owner, UINT id, COLORREF& colour, const QPoint& screen,
                           QWidget* parent);

    // Kept by the flyout; null when none.
    const VorelGDI::CColour* GetChosenColour() const { return m_pChosenColour.get(); }
    DornelDoc* GetDocument() const { return m_pDocument; }
    UINT GetControlId() const { return m_nId; }
    QWidget* GetNotifyWindow() const { return m_pNotify; }
    // 11 for a document of kind 1, 5 for the others, 0 without show-scheme.
    int GetSchemeColourCount() const;

    // The grid, null until the flyout was first shown.
    FillSwatch* GetGrid() const { return m_pGrid; }
    // The grid's positions and the fill at one (null for an empty one).
    int GetCellCount() const;
    const VorelGDI::CFill* GetCellFill(int position) const;
    // Selects the swatch at the position as a click on it does; false for
    // an empty or missing position.
    bool ChooseCell(int position);
    QPushButton* GetMoreButton() const { return m_pMore; }
    // Whether the screen point lies on the grid's scroll bar: a click there
    // keeps the flyout open.
    bool IsOnGridScrollBar(const QPoint& screen) const;

signals:
    // A colour (or none) was chosen: from a swatch or the colour selector.
    void Chosen(UINT controlId);

protected:
    bool OnInitFlyout() override;

private:
    // Once: the button, then the grid above it with its cells.
    void BuildContent();
    long OnSwatchCmd(int code, VUISwatchCell* cell);
    void OnMore();
    void TellChosen();

    DornelDoc* m_pDocument;
    FillSwatch* m_pGrid = nullptr;
    std::unique_ptr<VorelGDI::CColour> m_pChosenColour;
    std::unique_ptr<VorelGDI::CColour> m_pInitialColour;
    QWidget* m_pNotify = nullptr;
    UINT m_nId = 0;
    bool m_bShowScheme;
    bool m_bShowNone;
    QPushButton* m_pMore = nullptr;
};
