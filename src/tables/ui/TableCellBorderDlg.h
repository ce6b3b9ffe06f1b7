#pragma once

#include <array>
#include <memory>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/ui/CPropertyPage.h"

class QLabel;
class QPushButton;
class TableCellEdgeControl;

// The cell properties' Border page: the six edges of a block (left, top,
// right, bottom, inner vertical, inner horizontal), set by presets or
// selected on the edge picture. Only the edges the user changed are given
// back: an edge on which the cells disagree keeps each cell's own line.
class TableCellBorderDlg : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr int kEdges = 6;
    // A set edge without a line of its own.
    static constexpr int kDefaultWidth = 750;

    enum : UINT
    {
        IDD = 20464,
        IDC_EDGES = 24765,
        IDS_HINT = 25132,
        IDC_LINE_STYLE = 25405,
        IDC_ALL = 24346,
        IDC_OUTER = 24352,
        IDC_INNER = 24349,
        IDC_VERTICAL = 24355,
        IDC_HORIZONTAL = 24348,
        IDC_NONE = 24351,
        IDC_TOP = 24354,
        IDC_BOTTOM = 24347,
        IDC_LEFT = 24350,
        IDC_RIGHT = 24353,
    };

    TableCellBorderDlg();
    ~TableCellBorderDlg() override;

    // Before the page shows: an edge's common line and fill; null (cells
    // that disagree, or no line) leaves the edge as it is.
    void SetEdge(int edge, const VorelGDI::CLineStyle* style, const VorelGDI::CFill* fill);
    // After OK; null for none.
    const VorelGDI::CLineStyle* GetLineStyle(int edge) const { return m_styles[size_t(edge)].get(); }
    const VorelGDI::CFill* GetFill(int edge) const { return m_fills[size_t(edge)].get(); }
    // The border-apply bits of the edges the user set or cleared.
    int GetChangedParts() const;
    static int ApplyBitOf(int edge);

    TableCellEdgeControl* GetEdgeControl() const { return m_pEdges; }
    QPushButton* GetPreset(UINT id) const;
    QPushButton* GetLineStyleButton() const { return m_pLineStyle; }

private:
    void ApplyPreset(UINT id);
    void SetLine(int edge);
    void ClearLine(int edge);
    bool HasLine(int edge) const;
    void ShowEdges();
    void UpdateLineStyleButton();
    // The line and border sheet's line page on the selected edges.
    void OnLineStyle();

    TableCellEdgeControl* m_pEdges;
    QLabel* m_pHint;
    QPushButton* m_pLineStyle;
    std::array<QPushButton*, 10> m_presets{};
    std::array<std::unique_ptr<VorelGDI::CLineStyle>, kEdges> m_styles;
    std::array<std::unique_ptr<VorelGDI::CFill>, kEdges> m_fills;
    std::array<bool, kEdges> m_changed{};
};
