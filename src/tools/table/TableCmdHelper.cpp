#include "tools/table/TableCmdHelper.h"

#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/tables/TableClearCmd.h"
#include "commands/tables/TableCopyCmd.h"
#include "commands/tables/TablePasteCmd.h"
#include "commands/tables/TablePasteSpecialCmd.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/selection/CSelection.h"
#include "platform/table/CCell.h"
#include "platform/table/CImportFormat.h"
#include "platform/table/CImporter.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/VCUnicowsOlePasteSpecialDialog.h"
#include "platform/ui/CView.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "tools/table/TableEditTool.h"

IMPLEMENT_DYNAMIC(TableCmdHelper, TextCmdHelper)

namespace {

enum : UINT
{
    kClear = 57632,
    kCopy = 57634,
    kCut = 57635,
    kPaste = 57637,
    kPasteSpecial = 57639,
    kCutDescription = 1723,
};

bool ShiftHeld()
{
    return GetKeyState(VK_SHIFT) < 0;
}

// An empty range: the commands take the tool's cell selection.
const Table::CRange kSelected(-1, -1, -1, -1);

} // namespace

TableCmdHelper::TableCmdHelper(TextCmdHelperOwner* owner, TableEditTool& tool) : TextCmdHelper(owner), m_tool(tool)
{
    CMessageMap& map = GetMessageMap();
    map.OnCommandEx(kClear, [this](UINT) { return ClearCells(); });
    map.OnCommandEx(kCopy, [this](UINT) { return CopyCells(); });
    map.OnCommandEx(kCut, [this](UINT) { return CutCells(); });
    map.OnCommandEx(kPaste, [this](UINT) { return PasteCells(); });
    map.OnCommandEx(kPasteSpecial, [this](UINT) { return PasteSpecialCells(); });
    for (UINT id : {kClear, kCopy, kCut})
        map.OnUpdate(id, [this, id](CCmdUI* ui) {
            if (m_tool.GetTable() && IsCellMode()) {
                ui->Enable(TRUE);
                return;
            }
            // Outside cell mode the text's rules decide.
            Story::CSelection* selection = GetSelection();
            if (!CanEditText() || !selection || selection->IsEmpty() ||
                (id == kCut && GetOwner()->HasObjectSelection()))
                ui->ContinueRouting();
            else
                ui->Enable(TRUE);
        });
    for (UINT id : {kPaste, kPasteSpecial})
        map.OnUpdate(id, [this](CCmdUI* ui) {
            if (m_tool.GetTable() && CanPasteClipboard())
                ui->Enable(TRUE);
            else
                ui->ContinueRouting();
        });
}

bool TableCmdHelper::IsCellMode() const
{
    Story::CSelection* text = GetSelection();
    const Table::CRange cells = m_tool.GetCellSelection();
    return !text || text->IsEmpty() || cells.GetWidth() * cells.GetHeight() > 1;
}

bool TableCmdHelper::IsCaretCellValue() const
{
    CTableProxy* table = m_tool.GetTable();
    if (!table)
        return false;
    const CPoint current = m_tool.GetCurrentPosition();
    const Table::CCell* cell = table->GetCell(current.x, current.y);
    return cell && !cell->IsBrokenInto() && (cell->ContainsExpression() || cell->IsNumeric());
}

bool TableCmdHelper::CanPasteClipboard()
{
    COleDataObject data;
    if (!data.AttachClipboard())
        return false;
    std::unique_ptr<Table::CImportFormat> format(Table::CImporter().NewOleFormat(data, true, true));
    return format != nullptr;
}

bool TableCmdHelper::IsMultipleSelection() const
{
    const Selection* selection = m_tool.GetSelection();
    return selection && selection->GetCount() > 1;
}

bool TableCmdHelper::ClearCells()
{
    DornelDoc* document = GetDocument();
    Selection* selection = m_tool.GetSelection();
    if (!document || !selection || !m_tool.GetTable())
        return false;
    if (IsMultipleSelection()) {
        GetOwner()->DeleteObjectSelection();
        return true;
    }
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableClearCmd(!ShiftHeld(), kSelected)), selection);
    transaction.FastUpdate();
    return true;
}

bool TableCmdHelper::CopyCells()
{
    DornelDoc* document = GetDocument();
    Selection* selection = m_tool.GetSelection();
    if (!document || !selection || !m_tool.GetTable() || IsMultipleSelection())
        return false;
    if (!IsCellMode() && !IsCaretCellValue())
        return Copy();
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableCopyCmd), selection);
    return true;
}

bool TableCmdHelper::CutCells()
{
    DornelDoc* document = GetDocument();
    Selection* selection = m_tool.GetSelection();
    if (!document || !selection || !m_tool.GetTable() || IsMultipleSelection())
        return false;
    if (!IsCellMode() && !IsCaretCellValue())
        return Cut();
    CmdTransaction transaction(document, LoadResString(kCutDescription));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableCopyCmd), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableClearCmd(!ShiftHeld(), kSelected)), selection);
    transaction.FastUpdate();
    return true;
}

bool TableCmdHelper::PasteCells()
{
    DornelDoc* document = GetDocument();
    Selection* selection = m_tool.GetSelection();
    if (!document || !selection || !m_tool.GetTable() || !CanPasteClipboard())
        return false;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TablePasteCmd(!ShiftHeld(), true, true)), selection);
    transaction.FastUpdate();
    return true;
}

bool TableCmdHelper::PasteSpecialCells()
{
    DornelDoc* document = GetDocument();
    Selection* selection = m_tool.GetSelection();
    if (!document || !selection || !m_tool.GetTable())
        return false;
    COleDataObject data;
    if (!data.AttachClipboard())
        return false;
    std::vector<std::unique_ptr<Table::CImportFormat>> formats = Table::CImporter().NewOleFormats(data);
    if (formats.empty())
        return false;
    CView* view = GetOwner() ? GetOwner()->GetView() : nullptr;
    VCUnicowsOlePasteSpecialDialog dialog(view ? view->GetWidget() : nullptr);
    for (size_t i = 0; i < formats.size(); ++i)
        dialog.AddEntry({0, formats[i]->GetDescription().ToQString(), int(i)});
    if (dialog.DoModal() != IDOK)
        return true;
    const VCUnicowsOlePasteSpecialDialog::Entry* chosen = dialog.GetChosen();
    if (!chosen || chosen->index < 0 || size_t(chosen->index) >= formats.size())
        return true;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new TablePasteSpecialCmd(formats[size_t(chosen->index)].release(), true)),
        selection);
    transaction.FastUpdate();
    return true;
}
