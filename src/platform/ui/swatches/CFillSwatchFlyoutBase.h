#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "platform/ui/VUIFlyout.h"

class QGridLayout;
class QPushButton;
class QToolButton;

namespace VorelGDI {
class CFill;
}

namespace VorelUiGdi {

// A flyout with a grid of fill swatches and an optional "more" button. A
// subclass fills the grid (AddCells) and gives the "more" action. Picking a
// swatch makes the chosen fill a copy of the swatch's fill, tells the notify
// window (Chosen) and closes the flyout. The chosen fill starts as none, so
// a flyout closed without a pick gives none.
class CFillSwatchFlyoutBase : public VUIFlyout
{
    Q_OBJECT

public:
    // withMore: the grid has the "more" button (GetMoreText) under it.
    explicit CFillSwatchFlyoutBase(bool withMore = true, QWidget* parent = nullptr);
    ~CFillSwatchFlyoutBase() override;

    // The control id, the flyout's size (its width and height), the window
    // told of a pick, and the fill that is current where the flyout was
    // opened (may be null; the flyout keeps a copy).
    void Init(UINT id, const CRect& size, QWidget* notify, const VorelGDI::CFill* current);
    // Flat swatches without frames.
    void SetXPMode(bool xp);
    bool IsXPMode() const { return m_bXPMode; }

    UINT GetControlId() const { return m_nId; }
    QWidget* GetNotifyWindow() const { return m_pNotify; }
    const VorelGDI::CFill* GetCurrentFill() const { return m_pCurrent.get(); }
    // The chosen fill, kept by the flyout; null when none was chosen.
    const VorelGDI::CFill* GetChosenFill() const { return m_pChosen.get(); }

    // The grid's positions (after the flyout was built). A position may be
    // empty (null fill).
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    const VorelGDI::CFill* GetCellFill(int position) const;
    // Picks the swatch at the position, as a click on it does; false for an
    // empty or missing position.
    bool ChooseCell(int position);
    QPushButton* GetMoreButton() const { return m_pMore; }
    // The position shown checked (the fill in use), -1 for none.
    int GetMarkedCell() const { return m_nMarked; }

signals:
    // A fill was chosen (a swatch or the "more" action).
    void Chosen(UINT controlId);

protected:
    // Adds the cells from the first position on; answers the position after
    // the last one used.
    virtual int AddCells(int first) = 0;
    // The "more" action; a subclass that gets a fill calls SetChosenFill
    // and EndFlyout(true).
    virtual void OnMore() {}
    // The "more" button's text.
    virtual QString GetMoreText() const { return QString(); }

    // Puts a cell with the fill (the flyout takes it) at the position.
    void AddCell(int position, VorelGDI::CFill* fill);
    // Shows the cell at the position checked (after AddCells).
    void MarkCell(int position) { m_nMarked = position; }
    // Takes the fill as the chosen one and tells the notify window.
    void SetChosenFill(VorelGDI::CFill* fill);

    bool OnInitFlyout() override;

private:
    void BuildContent();

    UINT m_nId = 0;
    QWidget* m_pNotify = nullptr;
    std::unique_ptr<VorelGDI::CFill> m_pCurrent;
    std::unique_ptr<VorelGDI::CFill> m_pChosen;
    bool m_bXPMode = false;
    bool m_bWithMore;
    bool m_bBuilt = false;
    std::vector<std::unique_ptr<VorelGDI::CFill>> m_cells;
    std::vector<QToolButton*> m_buttons;
    QGridLayout* m_pGrid = nullptr;
    QPushButton* m_pMore = nullptr;
    int m_nMarked = -1;
};

} // namespace VorelUiGdi
