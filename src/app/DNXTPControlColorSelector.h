#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "platform/mfc/CRect.h"
#include "platform/ui/commandbars/CXTPControl.h"

class DornelDoc;
class QRect;
class QPoint;

namespace VorelGDI {
class CFill;
}

// A grid of colour swatches drawn inside a colour popup, eight to a row:
// the scheme and palette selectors fill it from the active site each time
// the popup opens. A click (or Enter on the hot cell) selects the cell and
// hands its fill to the popup's owner.
class DNXTPControlColorSelector : public CXTPControl
{
public:
    static constexpr int kColumns = 8;
    static constexpr int kCellSize = 18;
    static constexpr int kMargin = 2;
    static constexpr int kSwatchInset = 3;
    static constexpr int kWidth = kColumns * kCellSize + 2 * kMargin;

    // Toolkit selection states of OnSetSelected.
    enum SelectState
    {
        kNotSelected = 0,
        kSelectedByMouse = 1,
        kEnteredForward = 2,
        kEnteredBackward = 3,
    };

    DNXTPControlColorSelector(UINT id, const QString& caption);
    ~DNXTPControlColorSelector() override;

    // The fill of the selected cell; null when none is selected.
    const VorelGDI::CFill* GetSelectedFill() const;
    // Selects the first cell whose fill equals this one (none for null or
    // no match).
    void SelectFill(const VorelGDI::CFill* fill);
    int GetSelectedIndex() const { return m_nSelected; }
    int GetHotIndex() const { return m_nHot; }
    int GetCellCount() const { return int(m_cells.size()); }
    const VorelGDI::CFill* GetCell(int index) const;

    // In the control's own pixels.
    CRect GetCellRect(int index) const;
    // The cell under the point, -1 outside every cell.
    int HitTest(const CPoint& point) const;
    // Measures the caption; no height until there are cells to show.
    CSize GetSize();
    int GetCaptionHeight() const { return m_captionSize.cy; }

    // The site whose colours fill the grid: the one given, else the main
    // window's active site.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    DornelDoc* GetActiveDocument() const;
    // What a pick runs (the popup's owner).
    void SetOnPicked(std::function<void(const VorelGDI::CFill&)> picked) { m_picked = std::move(picked); }

    // Mouse and keys, in the control's pixels.
    void OnMouseMove(const CPoint& point);
    void OnLButtonUp(const CPoint& point);
    void OnClick(bool keyboard, const CPoint& point);
    // True when the key moved the hot cell; other keys move the focus on.
    bool OnHookKeyDown(int key);
    void OnSetSelected(int state);
    virtual QString GetTooltipAt(const CPoint& point, CRect& cell) const;

    QWidget* CreateWidget(QWidget* parent) override;
    // Paints the caption and the cells.
    void Draw(class QPainter& painter, bool enabled, bool focused) const;

protected:
    virtual int GetCellAreaHeight() const = 0;
    void ClearCells();
    void AddCell(std::unique_ptr<VorelGDI::CFill> fill);
    void Repaint();

private:
    void OnExecute();

    QString m_strCaption;
    CRect m_captionRect;
    CSize m_captionSize;
    std::vector<std::unique_ptr<VorelGDI::CFill>> m_cells;
    int m_nSelected = -1;
    int m_nHot = -1;
    int m_nExecuting = -1;
    DornelDoc* m_pDocument = nullptr;
    std::function<void(const VorelGDI::CFill&)> m_picked;
};
