/*
 * Rewrites cells that hold a typed number as formulas of the same value. Apply tests a cell with
 * IsPlainNumber and sets the text from FormulaFor; cells that fail the test stay as they are.
 */
#include "commands/tables/TableNumbersToFieldsCmd.h"

#include "model/tables/CTableProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "platform/table/CTableFormatter.h"

IMPLEMENT_DYNAMIC(TableNumbersToFieldsCmd, TableCellAttributeCmd)

CString TableNumbersToFieldsCmd::GetDescription(int) const
{
    return LoadResString(1726);
}

bool TableNumbersToFieldsCmd::IsPlainNumber(const Table::CCell& cell, double& number)
{
    // A cell that already has a formula is refused, so running the command again does not convert
    // it twice.
    if (cell.ContainsExpression() || !cell.GetStory() || cell.IsBrokenInto())
        return false;
    // Surrounding spaces do not count, and a cell of nothing but spaces is no number.
    const CString text(cell.GetText().ToQString().trimmed());
    return !text.IsEmpty() && Table::CTableFormatter::ParseInput(text, number);
}

CString TableNumbersToFieldsCmd::FormulaFor(double number)
{
    // Formulas are locale-free: "2,5" typed in German becomes "=2.5".
    return CString(u'=' + Table::CTableFormatter::WriteNumber(number).ToQString());
}

void TableNumbersToFieldsCmd::Apply(Table::CCell& cell)
{
    double number = 0;
    if (!IsPlainNumber(cell, number))
        return;
    cell.SetText(FormulaFor(number));
    if (CTableProxy* table = GetTable())
        table->RefreshChangedCells();
    cell.ReCompose();
}
