/*
 * Applies number formats to table cells, from ready-made ones to a custom pattern and single steps
 * of decimal places. BuildNumberFormatMessageMap ties the command ids to these actions, and each
 * of them ends in ApplyNumberFormat, which changes the cells of the command range in a
 * transaction. A null format stands for removing the number format.
 */
#include <algorithm>
#include <memory>

#include "app/view/DornelView.h"
#include "commands/tables/CTableFormatAdjustCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/tables/INumberFormatDlg.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/table/CCell.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/CTableFormatter.h"
#include "tools/table/TableEditTool.h"

namespace {

// Past these the places no longer step.
constexpr int kMostPlacesToStepFrom = 8;
constexpr int kMostPlacesTogether = 39;
constexpr int kMostPlaces = 9;
// The custom pattern's length limit.
constexpr int kPatternLimit = 64;

} // namespace

// Does nothing without a view, a selection or a table, so callers need not check first. The
// conversion has to come before the format command, which works on the fields it creates.
void TableEditTool::ApplyNumberFormat(const Table::CTableFormat* format)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || !GetTable())
        return;
    // Formats show through fields: plain numbers become them first.
    ConvertNumbersToFields();
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new CTableFormatAdjustCmd(GetCommandRange(), format)),
                               selection);
    transaction.FastUpdate();
}

// Takes the current cell's format as the model, changes its places by one and applies the result
// to the whole command range, so the other cells there get this format too.
void TableEditTool::StepDecimalPlaces(bool increase)
{
    CTableProxy* table = GetTable();
    const Table::CCell* cell = GetCurrentCell();
    if (!table || !cell)
        return;
    const Table::CTableFormat* format = cell->GetFormat();
    const int places = format ? format->GetDecimalPlaces() : Table::CTableFormat::kAutoPlaces;
    if (format) {
        if (increase && (places > kMostPlacesToStepFrom || places + format->GetSecondPlaces() > kMostPlacesTogether))
            return;
        if (!increase && places < 1)
            return;
    }
    // A negative count means the places follow the value. Errors and strings give no number to
    // count from, so the step is dropped.
    const bool automatic = places < 0;
    const Table::CValue value = table->GetCellValue(cell->GetX(), cell->GetY());
    if (automatic && (value.IsError() || value.IsString()))
        return;
    std::unique_ptr<Table::CTableFormat> stepped(format ? format->Clone() : new Table::CTableFormat(CString(), false));
    if (automatic) {
        // Automatic places are first turned into the count for the cell's value; if that is 2, an
        // increase gives 3 and a decrease 1. A value that is not a number counts as 0.
        stepped->SetDecimalPlaces(Table::CTableFormat::kAutoPlaces);
        stepped->SetDecimalPlaces(
            Table::CTableFormatter::GetAutoDecimalPlaces(value.IsNumber() ? value.GetNumber() : 0));
    }
    // The clamp also covers cells without a format, which skip the limits above. Without it, a
    // decrease from 0 would store -1, which reads as automatic.
    stepped->SetDecimalPlaces(std::clamp(stepped->GetDecimalPlaces() + (increase ? 1 : -1), 0, kMostPlaces));
    ApplyNumberFormat(stepped.get());
}

void TableEditTool::CustomNumberFormat()
{
    const Table::CCell* cell = GetCurrentCell();
    if (!GetTable())
        return;
    std::unique_ptr<INumberFormatDlg> dialog(CreateDialogByName<INumberFormatDlg>("NumberFormatRequest"));
    const CString pattern = cell && cell->GetFormat() ? cell->GetFormat()->GetPattern() : CString();
    // Cancel leaves the formats as they are, whereas confirming an empty pattern below removes
    // them.
    if (!dialog || !dialog->Run(pattern, kPatternLimit))
        return;
    const CString chosen = dialog->GetFormat();
    if (chosen.IsEmpty()) {
        ApplyNumberFormat(nullptr);
        return;
    }
    const Table::CTableFormat format(chosen, false);
    ApplyNumberFormat(&format);
}

void TableEditTool::BuildNumberFormatMessageMap()
{
    CMessageMap& map = GetMessageMap();
    const auto always = [](CCmdUI* ui) { ui->Enable(TRUE); };
    map.OnCommand(35085, [this] { ApplyNumberFormat(nullptr); });
    map.OnCommand(35078, [this] {
        const Table::CTableFormat currency(Table::CTableFormat::Currency, 2);
        ApplyNumberFormat(&currency);
    });
    map.OnCommand(35086, [this] {
        const Table::CTableFormat percent(CString(u"0.#%"), true);
        ApplyNumberFormat(&percent);
    });
    map.OnCommand(35077, [this] {
        const Table::CTableFormat comma(CString(u"#,##"), true);
        ApplyNumberFormat(&comma);
    });
    map.OnCommand(35084, [this] { StepDecimalPlaces(true); });
    map.OnCommand(35080, [this] { StepDecimalPlaces(false); });
    map.OnCommand(35079, [this] { CustomNumberFormat(); });
    // The commands stay enabled everywhere because their handlers return by themselves when there
    // is no table. A new command needs its id in this list as well as a handler above.
    for (const UINT id : {35085u, 35078u, 35086u, 35077u, 35084u, 35080u, 35079u})
        map.OnUpdate(id, always);
}
