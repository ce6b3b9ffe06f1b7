#pragma once

#include <memory>

#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CCell.h"
#include "platform/table/CUndoCells.h"

class COleDataObject;
namespace Table {
class CImportFormat;
}

// Base of the pastes into table cells, from the clipboard or from dropped
// data: a block larger than the table asks whether the table is to grow.
// Undo and Redo exchange the cells and the table's size.
class TablePasteCmdBase : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TablePasteCmdBase)

public:
    // Null data: the clipboard.
    TablePasteCmdBase(bool formatOption, bool importOption, const COleDataObject* data);
    ~TablePasteCmdBase() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The way of reading the data; null when none fits.
    virtual Table::CImportFormat* CreateImportFormat(const COleDataObject& data) = 0;

protected:
    bool m_bFormatOption;
    bool m_bImportOption;

private:
    void BackToOldSize();

    const COleDataObject* m_pData;
    Table::CUndoCells m_snapshot;
    int m_nOldColumns = 0;
    int m_nOldRows = 0;
};
