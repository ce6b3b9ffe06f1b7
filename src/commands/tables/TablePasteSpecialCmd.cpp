/*
 * Pastes the clipboard in a format fixed when the command is made, so the data passed to
 * CreateImportFormat is not looked at.
 */
#include "commands/tables/TablePasteSpecialCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CImportFormat.h"

IMPLEMENT_DYNAMIC(TablePasteSpecialCmd, TablePasteCmdBase)

namespace {

constexpr UINT IDS_PASTE_FORMAT = 1727;

} // namespace

TablePasteSpecialCmd::TablePasteSpecialCmd(Table::CImportFormat* format, bool formatOption)
    : TablePasteCmdBase(formatOption, true, nullptr), m_pFormat(format)
{
}

TablePasteSpecialCmd::~TablePasteSpecialCmd() = default;

CString TablePasteSpecialCmd::GetDescription(int) const
{
    CString text = LoadResString(IDS_PASTE_FORMAT);
    // Without a format the placeholder is replaced by nothing.
    text.Replace(CString(u"%s"), m_pFormat ? m_pFormat->GetDescription() : CString());
    return text;
}

Table::CImportFormat* TablePasteSpecialCmd::CreateImportFormat(const COleDataObject&)
{
    // The base class deletes the format it is given, so it gets a clone and m_pFormat stays usable
    // for the description and another Do.
    return m_pFormat ? m_pFormat->Clone() : nullptr;
}
