#pragma once

#include <memory>

#include "platform/ui/swatches/VUISwatchCell.h"

namespace VorelGDI {
class CFill;
}

// A transparency swatch: its index in the grid and its own copy of the
// transparency, painted dark where it is opaque. It has no name.
class TransSwatchCell : public VUISwatchCell
{
public:
    TransSwatchCell(int index, const VorelGDI::CFill& transparency);
    ~TransSwatchCell() override;

    void Paint(QPainter& painter, const QRect& rect, const tagPaintInfo& info) override;
    bool ToolTip(QString& text) const override;
    bool StatusHint(QString& text) const override;
    void OnContextMenu(const QPoint& client, const QPoint& screen) override;
    bool operator==(const VUISwatchCell& other) const override;
    long SendCmd(int code) override;

    const VorelGDI::CFill& GetFill() const { return *m_pTransparency; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }

private:
    int m_nIndex;
    std::unique_ptr<VorelGDI::CFill> m_pTransparency;
};
