/*
 * Supplies the base paste with a reader that CImporter picks to suit the data and the wish to keep
 * formatting.
 */
#include "commands/tables/TablePasteCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CImporter.h"

IMPLEMENT_DYNAMIC(TablePasteCmd, TablePasteCmdBase)

TablePasteCmd::TablePasteCmd(bool keepFormatting, bool formatOption, bool importOption, const COleDataObject* data)
    : TablePasteCmdBase(formatOption, importOption, data), m_bKeepFormatting(keepFormatting)
{
}

CString TablePasteCmd::GetDescription(int) const
{
    return LoadResString(m_bKeepFormatting ? 1688 : 1689);
}

Table::CImportFormat* TablePasteCmd::CreateImportFormat(const COleDataObject& data)
{
    // The base class takes ownership of the returned format and deletes it after the import.
    return Table::CImporter().NewOleFormat(data, m_bKeepFormatting, m_bFormatOption);
}
