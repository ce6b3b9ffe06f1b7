#pragma once

#include <QString>

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/swatches/VUISwatchCell.h"

class QColor;

namespace VorelGDI {
class CFill;
}

// A fill swatch: its index in the grid, a name, and its own copy of the
// fill, painted as a sample; a solid scheme colour is labelled with its
// scheme entry.
class FillSwatchCell : public VUISwatchCell
{
public:
    // The name is the colour's for a solid fill, "None" for no fill.
    FillSwatchCell(int index, const VorelGDI::CFill& fill);
    FillSwatchCell(int index, const VorelGDI::CFill& fill, const CString& name);
    ~FillSwatchCell() override;

    void Paint(QPainter& painter, const QRect& rect, const tagPaintInfo& info) override;
    bool ToolTip(QString& text) const override;
    bool StatusHint(QString& text) const override;
    void OnContextMenu(const QPoint& client, const QPoint& screen) override;
    void OnRButtonUp(const QPoint& client) override;
    bool operator==(const VUISwatchCell& other) const override;
    long SendCmd(int code) override;

    void SetName(const CString& name) { m_strName = name; }
    // False when the cell has no name.
    bool GetName(CString& name) const;
    const VorelGDI::CFill& GetFill() const { return *m_pFill; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }

    // The label of a scheme entry: "H", "F", "B", "A", "R", "O" for entries
    // 5 to 10, otherwise the entry's number counted from one.
    static CString SchemeLabel(int entry);

    // What both kinds of swatch paint: the state's background, then either
    // the "none" pattern or the sample, framed. Answers the swatch area.
    static QRect PaintSwatch(QPainter& painter, const QRect& rect, const tagPaintInfo& info,
                             const VUISwatchCell& cell, const VorelGDI::CFill& fill, bool transparency);
    // Sends the code with the fill to the command families when the grid
    // broadcasts; otherwise as a plain swatch does.
    static long SendCmdOf(VUISwatchCell& cell, int code, const VorelGDI::CFill& fill);

private:
    int m_nIndex;
    CString m_strName;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
};
