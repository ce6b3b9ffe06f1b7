/*
 * Cuts a block to the table and saves the cells under it before an import overwrites them.
 */
#include "platform/table/CImportFormat.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/table/CUndoCells.h"

namespace Table {

CRange CImportFormat::PrepareImport(CTable& table, CUndoCells* undo, const CRange& at, int width, int height)
{
    CRange written(at.GetX1(), at.GetY1(), at.GetX1() + width, at.GetY1() + height);
    written.Clip(table.GetCellRange());
    if (written.IsEmpty())
        return CRange();
    // Stored after clipping, so the undo copy gets exactly the cells the caller will write.
    if (undo)
        undo->StoreCells(table, written);
    return written;
}

} // namespace Table
