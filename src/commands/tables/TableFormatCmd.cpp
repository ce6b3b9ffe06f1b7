/*
 * Applies fills and borders, an auto-format or the HTML table flag to a table, the mode picking
 * the path. The constructors clone the fills and styles they are given. Do stores the selection
 * and runs Redo, which settles an empty range, saves a snapshot, changes the cells and updates the
 * views before and after. Undo restores what the last Redo saved: the snapshot, or just the old
 * flag in HTML mode.
 */
#include "commands/tables/TableFormatCmd.h"

#include "commands/SelectionHints.h"
#include "commands/tables/TableAutoFormat.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"

IMPLEMENT_DYNAMIC(TableFormatCmd, TableSelectionCmd)

namespace {

constexpr UINT kCellFormattingText = 1722;
constexpr UINT kAutoFormatText = 1721;

// A null style stays null, so a border without a line style reaches SetBorder as null.
std::unique_ptr<VorelGDI::CLineStyle> CopyStyle(const VorelGDI::CLineStyle* style)
{
    return std::unique_ptr<VorelGDI::CLineStyle>(style ? style->Clone() : nullptr);
}

} // namespace

TableFormatCmd::TableFormatCmd(const Table::CRange& range, const VorelGDI::CFill* brushFill,
                               const VorelGDI::CFill* brushTransparency, const Fills& borderFills,
                               const LineStyles& borderStyles, int borderParts)
    : m_range(range),
      m_brushFill(Table::CopyFill(brushFill)),
      m_brushTransparency(Table::CopyFill(brushTransparency)),
      m_nBorderParts(borderParts)
{
    for (int i = 0; i < kBorders; ++i) {
        m_borderFills[size_t(i)] = Table::CopyFill(borderFills[size_t(i)]);
        m_borderStyles[size_t(i)] = CopyStyle(borderStyles[size_t(i)]);
    }
}

TableFormatCmd::TableFormatCmd(const Table::CRange& range, const VorelGDI::CFill* fill,
                               const VorelGDI::CLineStyle* style, bool apply)
    : m_range(range), m_nBorderParts(Table::BorderApply::All), m_bApplyOption(apply)
{
    for (int i = 0; i < kBorders; ++i) {
        m_borderFills[size_t(i)] = Table::CopyFill(fill);
        m_borderStyles[size_t(i)] = CopyStyle(style);
    }
}

// The border parts stay 0, so Redo leaves the borders alone; the transparency stays null and goes
// to SetFill together with the fill.
TableFormatCmd::TableFormatCmd(const Table::CRange& range, const VorelGDI::CFill* fill, bool apply)
    : m_range(range), m_brushFill(Table::CopyFill(fill)), m_bApplyOption(apply)
{
}

TableFormatCmd::TableFormatCmd(Kernel::CPtr<TableAutoFormat> autoFormat, const Table::CRange& range)
    : m_nMode(AutoFormat), m_range(range), m_autoFormat(std::move(autoFormat))
{
}

// Borrows the brush fill constructor and then switches the mode. The range stays empty, which is
// harmless to the result because HTML mode never reads it.
Kernel::CPtr<TableFormatCmd> TableFormatCmd::MakeHtmlTable(bool html)
{
    Kernel::CPtr<TableFormatCmd> command(new TableFormatCmd(Table::CRange(), nullptr, false));
    command->m_nMode = HtmlTable;
    command->m_bHtmlTable = html;
    return command;
}

TableFormatCmd::~TableFormatCmd() = default;

CString TableFormatCmd::GetDescription(int) const
{
    return LoadResString(m_nMode == AutoFormat ? kAutoFormatText : kCellFormattingText);
}

void TableFormatCmd::SetFillParts(bool fill, bool transparency)
{
    m_bSetBrushFill = fill;
    m_bSetTransparency = transparency;
}

// Meant for exactly one of the two flags being set: with the brush fill off, the transparency is
// written without a further test. The range is clipped to the table first, and places without a
// cell are skipped.
void TableFormatCmd::SetFillPart(CTableProxy& table, const Table::CRange& range) const
{
    Table::CRange cells = range;
    cells.Clip(table.GetCellRange());
    for (int y = cells.GetY1(); y < cells.GetY2(); ++y)
        for (int x = cells.GetX1(); x < cells.GetX2(); ++x)
            if (Table::CCell* cell = table.GetCell(x, y)) {
                if (m_bSetBrushFill)
                    cell->SetBrushFill(m_brushFill.get());
                else
                    cell->SetBrushTransparency(m_brushTransparency.get());
            }
}

void TableFormatCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void TableFormatCmd::Redo()
{
    TableObject* object = GetTableObject();
    CTableProxy* table = GetTable();
    if (!object || !table)
        return;
    // Returns before the range is settled and the snapshot taken: the old flag is all that Undo
    // needs here.
    if (m_nMode == HtmlTable) {
        UpdateViews(SelectionHint::BeforeChange);
        m_bWasHtmlTable = object->IsHtmlTable();
        object->SetHtmlTable(m_bHtmlTable);
        object->InvalidateBounds(DrawObject::InvalidateDelay);
        UpdateViews(SelectionHint::AfterChange);
        return;
    }
    // The choice is kept in m_range, so a later Redo works on the same cells even if the selection
    // has changed. An auto-format passes over the selection and takes the whole table.
    if (m_range.IsEmpty()) {
        const Table::CRange selected = GetCellRange();
        m_range = m_nMode != AutoFormat && !selected.IsEmpty() ? selected : table->GetCellRange();
    }
    // Fills given to whole merges reach cells outside the range: the
    // snapshot covers them too.
    const Table::CRange touched = m_bApplyOption ? table->GrowToBroken(m_range) : m_range;
    // Must come before any change to the cells. It is taken anew at each Redo, so Undo returns to
    // the state just before the latest one.
    m_snapshot.Save(*object, touched, true, m_bApplyOption);
    UpdateViews(SelectionHint::BeforeChange);
    if (m_nMode == FillsAndBorders) {
        // SetFill writes both parts at once, so it serves only when both are wanted. For a single
        // part SetFillPart gets the grown range, since it goes cell by cell and does not extend to
        // whole merges itself.
        if (m_bSetBrushFill && m_bSetTransparency)
            table->SetFill(m_range, m_brushFill.get(), m_brushTransparency.get(), m_bApplyOption);
        else if (m_bSetBrushFill || m_bSetTransparency)
            SetFillPart(*table, touched);
        // Plain pointers for the SetBorder call; the members keep ownership.
        const VorelGDI::CFill* fills[kBorders];
        const VorelGDI::CLineStyle* styles[kBorders];
        for (int i = 0; i < kBorders; ++i) {
            fills[i] = m_borderFills[size_t(i)].get();
            styles[i] = m_borderStyles[size_t(i)].get();
        }
        if (m_nBorderParts)
            table->SetBorder(m_range, m_nBorderParts, fills, styles);
    } else if (m_autoFormat) {
        // The cells take the whole style: nothing of their own is kept.
        m_autoFormat->SetKeepFills(false);
        m_autoFormat->SetKeepBorders(false);
        if (object->IsCalendar())
            m_autoFormat->ApplyToCalendar(*object, m_range);
        else
            m_autoFormat->ApplyToTable(*object, m_range);
        RelayoutTable();
    }
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    UpdateViews(SelectionHint::AfterChange);
}

void TableFormatCmd::Undo()
{
    TableObject* object = GetTableObject();
    if (!object)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    if (m_nMode == HtmlTable)
        object->SetHtmlTable(m_bWasHtmlTable);
    else
        m_snapshot.Restore(*object);
    // Only an auto-format laid the table out again in Redo, so only its Undo has to do the same.
    if (m_nMode == AutoFormat)
        RelayoutTable();
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    UpdateViews(SelectionHint::AfterChange);
}
