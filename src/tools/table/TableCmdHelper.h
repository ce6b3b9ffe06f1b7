#pragma once

#include "text/commands/TextCmdHelper.h"

class TableEditTool;

// The table edit tool's command helper: Clear, Copy, Cut and Paste act on
// cells while cells rather than text are edited, else on the text.
class TableCmdHelper : public TextCmdHelper
{
    DECLARE_DYNAMIC(TableCmdHelper)

public:
    TableCmdHelper(TextCmdHelperOwner* owner, TableEditTool& tool);

    // No text selected, or a block of more than one cell.
    bool IsCellMode() const;
    // The caret's cell holds a formula or a number: copied as a cell even
    // while text is edited.
    bool IsCaretCellValue() const;
    // The clipboard holds what the table can read.
    static bool CanPasteClipboard();

private:
    bool ClearCells();
    bool CopyCells();
    bool CutCells();
    bool PasteCells();
    // Paste Special: the forms the clipboard can be read in, one chosen.
    bool PasteSpecialCells();
    bool IsMultipleSelection() const;

    TableEditTool& m_tool;
};
