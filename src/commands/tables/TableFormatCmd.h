#pragma once

#include <array>
#include <memory>

#include "commands/tables/TableCellFormatSnapshot.h"
#include "commands/tables/TableSelectionCmd.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/kernel/CPtr.h"

class TableAutoFormat;

// Fills and borders given to a block of cells, or an auto-format applied
// to it; Undo puts the cells' formatting back as it was.
class TableFormatCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableFormatCmd)

public:
    enum Mode : int
    {
        FillsAndBorders = 0,
        AutoFormat = 1,
        HtmlTable = 2,
    };
    static constexpr int kBorders = 6;
    using Fills = std::array<const VorelGDI::CFill*, kBorders>;
    using LineStyles = std::array<const VorelGDI::CLineStyle*, kBorders>;

    // Every argument is copied; null stands for none. An empty range is
    // chosen at the first Redo: the cell selection, else the whole table.
    TableFormatCmd(const Table::CRange& range, const VorelGDI::CFill* brushFill,
                   const VorelGDI::CFill* brushTransparency, const Fills& borderFills,
                   const LineStyles& borderStyles, int borderParts);
    // One line for all six borders.
    TableFormatCmd(const Table::CRange& range, const VorelGDI::CFill* fill, const VorelGDI::CLineStyle* style,
                   bool apply);
    // A brush fill only.
    TableFormatCmd(const Table::CRange& range, const VorelGDI::CFill* fill, bool apply);
    // Always the whole table when the range is empty.
    TableFormatCmd(Kernel::CPtr<TableAutoFormat> autoFormat, const Table::CRange& range);
    // Makes the table an HTML table or a drawn one; the cells keep their
    // formatting.
    static Kernel::CPtr<TableFormatCmd> MakeHtmlTable(bool html);
    ~TableFormatCmd() override;

    CString GetDescription(int maxLength) const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

    const Table::CRange& GetRange() const { return m_range; }
    // Which of the brush fill and transparency are given to the cells (both
    // at construction); the other stays each cell's own.
    void SetFillParts(bool fill, bool transparency);

private:
    void SetFillPart(CTableProxy& table, const Table::CRange& range) const;

    int m_nMode = FillsAndBorders;
    Table::CRange m_range;
    std::unique_ptr<VorelGDI::CFill> m_brushFill;
    std::unique_ptr<VorelGDI::CFill> m_brushTransparency;
    std::array<std::unique_ptr<VorelGDI::CFill>, kBorders> m_borderFills;
    std::array<std::unique_ptr<VorelGDI::CLineStyle>, kBorders> m_borderStyles;
    Kernel::CPtr<TableAutoFormat> m_autoFormat;
    int m_nBorderParts = 0;
    TableCellFormatSnapshot m_snapshot;
    bool m_bApplyOption = true;
    bool m_bSetBrushFill = true;
    bool m_bSetTransparency = true;
    bool m_bHtmlTable = false;
    bool m_bWasHtmlTable = false;
};
